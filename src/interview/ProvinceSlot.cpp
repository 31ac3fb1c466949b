// The province slot: the page set of the province of residence, linked into
// the walk after the page "I4mn36".
#include "interview/Interview.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Taxpayer.h"

namespace qm {

bool linkProvPages(std::string_view code, int position, int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t && t->interviewPages && t->interviewPages->linkProvPages(code, position);
}

int provinceSlot(int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t && t->interviewPages ? t->interviewPages->provinceSlot() : -1;
}

}  // namespace qm

// The form editor's commands that change the forms of a return: open by name,
// delete the copy shown, the summary, split a joint slip with the spouse, and
// form search.
#include "ui/ViewEdit.h"

namespace qm {

void ViewEdit::mnuSummary_Click() {}
void ViewEdit::selector(const std::string&) {}
void ViewEdit::mnuFormDelete_Click() {}
void ViewEdit::mnuFormSpouse_Click() {}
int ViewEdit::split2Spouse(const std::string&, int) { return -1; }
void ViewEdit::mnuFormSearch_Click() {}
void ViewEdit::showViewSearch() {}

}  // namespace qm

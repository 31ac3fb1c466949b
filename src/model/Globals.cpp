/*
 * Defines the model's shared state and the small lookups that turn its indexes into returns and
 * copies. The names for the parts of the open returns are references into one object, so swapping
 * that object's contents changes what they show together. Work held back by a batch and the fault
 * list are kept private here and reached through functions.
 */
#include "model/Globals.h"

#include <cstdio>

#include "model/FormBase.h"
#include "model/Taxpayer.h"

namespace qm {

OpenReturns openReturns;
std::vector<std::unique_ptr<Taxpayer>>& taxpayers = openReturns.taxpayers;
int& taxpayerNumber = openReturns.taxpayerNumber;
int& currTaxpayer = openReturns.currTaxpayer;
int& localTaxpayer = openReturns.localTaxpayer;
std::string& currProvince = openReturns.currProvince;
int& calculationFormIndex = openReturns.calculationFormIndex;
std::string& currForm = openReturns.currForm;
int& currFormIndex = openReturns.currFormIndex;
int& currPageIndex = openReturns.currPageIndex;
int& interviewFormIndex = openReturns.interviewFormIndex;
bool& pageIndexChanged = openReturns.pageIndexChanged;
MutableOrderedDictionary<FieldData>& srcFieldList = openReturns.srcFieldList;
MutableOrderedDictionary<FieldData>& hiddenSrcFieldList = openReturns.hiddenSrcFieldList;
std::vector<FieldData*>& reviewFieldList = openReturns.reviewFieldList;
int counter = 0;
FieldData* currCalculationField = nullptr;
FormData* currInitForm = nullptr;
bool calculation_inited = false;
bool initDone = false;
bool inBatch = false;

namespace {
std::vector<std::function<void()>> heldBack;
}  // namespace

void afterBatch(std::function<void()> work) { heldBack.push_back(std::move(work)); }

void runAfterBatch() {
    // The work is moved out first: an item that opens a batch of its own comes back into this
    // function when that batch ends, and must not find the items already being run.
    std::vector<std::function<void()>> work;
    work.swap(heldBack);
    for (auto& w : work) w();
}
bool clearing = false;
bool initAllForm = false;
std::string validValue;
std::string currPrintForm;
int version = 1, subVersion = 1, miniVersion = 1, packageCode = 3;

Taxpayer* taxpayerAt(int index) {
    return index >= 0 && index < static_cast<int>(taxpayers.size()) ? taxpayers[static_cast<std::size_t>(index)].get() : nullptr;
}

Taxpayer* currentTaxpayer() { return taxpayerAt(currTaxpayer); }

FormData* shownCopy() {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(currForm) : nullptr;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return type && currFormIndex >= 0 ? type->copy(static_cast<std::size_t>(currFormIndex)) : nullptr;
}

static std::vector<std::string>& faults() {
    // Made on the first call, so a fault can be reported while other globals are still being
    // constructed.
    static std::vector<std::string> list;
    return list;
}

void reportFault(const std::string& text) {
    // The list stops growing at 1000 entries; later faults are still printed.
    if (faults().size() < 1000) faults().push_back(text);
    std::fprintf(stderr, "quillmark: %s\n", text.c_str());
}

const std::vector<std::string>& modelFaults() { return faults(); }
void clearModelFaults() { faults().clear(); }

}  // namespace qm

#include "model/Globals.h"

#include <cstdio>

#include "model/FormBase.h"
#include "model/Taxpayer.h"

namespace qm {

std::vector<std::unique_ptr<Taxpayer>> taxpayers;
int taxpayerNumber = 1;
int currTaxpayer = 0;
int localTaxpayer = 0;
std::string currProvince;
int counter = 0;
FieldData* currCalculationField = nullptr;
FormData* currInitForm = nullptr;
int calculationFormIndex = 0;
bool calculation_inited = false;
bool initDone = false;
bool inBatch = false;

namespace {
std::vector<std::function<void()>> heldBack;
}  // namespace

void afterBatch(std::function<void()> work) { heldBack.push_back(std::move(work)); }

void runAfterBatch() {
    std::vector<std::function<void()>> work;
    work.swap(heldBack);
    for (auto& w : work) w();
}
bool clearing = false;
bool initAllForm = false;
std::string validValue;
std::string currForm;
int currFormIndex = 0;
int currPageIndex = 1;
int interviewFormIndex = kNoInterviewCopy;
bool pageIndexChanged = false;
std::string currPrintForm;
int version = 1, subVersion = 1, miniVersion = 1, packageCode = 3;

Taxpayer* taxpayerAt(int index) {
    return index >= 0 && index < static_cast<int>(taxpayers.size()) ? taxpayers[static_cast<std::size_t>(index)].get() : nullptr;
}

Taxpayer* currentTaxpayer() { return taxpayerAt(currTaxpayer); }

FormData* shownCopy() {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(currForm) : nullptr;
    return type && currFormIndex >= 0 ? type->copy(static_cast<std::size_t>(currFormIndex)) : nullptr;
}

static std::vector<std::string>& faults() {
    static std::vector<std::string> list;
    return list;
}

void reportFault(const std::string& text) {
    if (faults().size() < 1000) faults().push_back(text);
    std::fprintf(stderr, "quillmark: %s\n", text.c_str());
}

const std::vector<std::string>& modelFaults() { return faults(); }
void clearModelFaults() { faults().clear(); }

}  // namespace qm

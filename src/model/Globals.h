// The process-wide state of the model. Everything runs on one thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/MutableOrderedDictionary.h"
#include "model/TaxYear.h"

namespace qm {

class Taxpayer;
class FieldData;
class FormData;
class WorkBook;

// The copy of the current interview page's form the interview works on;
// kNoInterviewCopy while none has been chosen (copy 0 is then read).
constexpr int kNoInterviewCopy = 2147483647;

// The returns open and where the program stands in them: the two returns, how
// many are in use, the one shown and calculated, the province they are worked
// in, the editor's and the interview's place, the calculation under way and
// the windows' lists of their fields. All of it belongs to the returns it
// points into, so it is kept as one: setting the returns aside (to work out
// another file beside them) swaps the whole of it, and nothing of the returns
// set aside leaks into the others or is left behind.
struct OpenReturns {
    std::vector<std::unique_ptr<Taxpayer>> taxpayers;  // index 0 the taxpayer, 1 the spouse
    int taxpayerNumber = 1;        // returns in use, 1 or 2
    int currTaxpayer = 0;          // the return shown and calculated
    int localTaxpayer = 0;         // saved by setLocalTaxpayer
    std::string currProvince;      // province of residence on December 31
    int calculationFormIndex = 0;  // the copy whose links are declared
    std::string currForm;          // the form shown, its copy and page
    int currFormIndex = 0;
    int currPageIndex = 1;
    int interviewFormIndex = kNoInterviewCopy;
    // Set when the interview's walk moved the editor back to the first page of a form.
    bool pageIndexChanged = false;
    // The calculation-source lists of the editor and the fields of the review items.
    MutableOrderedDictionary<FieldData> srcFieldList;
    MutableOrderedDictionary<FieldData> hiddenSrcFieldList;
    std::vector<FieldData*> reviewFieldList;
};
extern OpenReturns openReturns;

// The parts of the open returns by their own names.
extern std::vector<std::unique_ptr<Taxpayer>>& taxpayers;
extern int& taxpayerNumber;
extern int& currTaxpayer;
extern int& localTaxpayer;
extern std::string& currProvince;
extern int& calculationFormIndex;
extern std::string& currForm;
extern int& currFormIndex;
extern int& currPageIndex;
extern int& interviewFormIndex;
extern bool& pageIndexChanged;
extern MutableOrderedDictionary<FieldData>& srcFieldList;
extern MutableOrderedDictionary<FieldData>& hiddenSrcFieldList;
extern std::vector<FieldData*>& reviewFieldList;

extern int counter;               // nesting depth of stores
extern FieldData* currCalculationField;
extern FormData* currInitForm;
extern bool calculation_inited;
extern bool initDone;
extern bool inBatch;
extern bool clearing;
extern bool initAllForm;
extern std::string validValue;
extern std::string currPrintForm;
extern int version, subVersion, miniVersion, packageCode;

// The return at an index (0 or 1), or null when the model is not built.
Taxpayer* taxpayerAt(int index);
Taxpayer* currentTaxpayer();
// The copy shown in the editor (copy currFormIndex of currForm in the current
// return), or null when it does not exist.
FormData* shownCopy();

// While a file is read, the stored inputs' pushes wait until every input is in
// place, then run once each: the same lines result with far fewer recalculations.
void beginDeferredPush();
void endDeferredPush();
// Whether pushes wait (a DeferredPush lives).
bool pushesDeferred();
// Pushes wait while it lives, and run when it ends (however the scope is left).
struct DeferredPush {
    DeferredPush() { beginDeferredPush(); }
    ~DeferredPush() { endDeferredPush(); }
    DeferredPush(const DeferredPush&) = delete;
    DeferredPush& operator=(const DeferredPush&) = delete;
};

// The return at an index is the current one while it lives; the one current
// before comes back when it ends (however the scope is left).
class TaxpayerScope {
public:
    explicit TaxpayerScope(int taxpayer) : saved_(currTaxpayer) { currTaxpayer = taxpayer; }
    ~TaxpayerScope() { currTaxpayer = saved_; }
    TaxpayerScope(const TaxpayerScope&) = delete;
    TaxpayerScope& operator=(const TaxpayerScope&) = delete;

private:
    int saved_;
};

// Work a batch holds back (an entry above a limit that fell while the batch
// ran), done once when the outermost batch ends, in the order it was held.
void afterBatch(std::function<void()> work);
void runAfterBatch();

// Batch mode (the windows are not refreshed for each change) while it lives;
// the mode before comes back when it ends, so a batch inside a batch does not
// end the outer one; the end of the outermost one does the work it held back.
class BatchScope {
public:
    BatchScope() : saved_(inBatch) { inBatch = true; }
    ~BatchScope() {
        inBatch = saved_;
        if (!inBatch) runAfterBatch();
    }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    bool saved_;
};

// Faults of the form code (a method or link name no class has, an undeclared
// source read, a form or field that does not exist). They never stop the
// program; tests assert that none occurred.
void reportFault(const std::string& text);
const std::vector<std::string>& modelFaults();
void clearModelFaults();

}  // namespace qm

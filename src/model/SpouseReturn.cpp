/*
 * Turns a file of one return into one of two. addSpouseReturn checks the taxpayer's form ID, notes
 * the marital status and asks for consent; joinSpouseReturn then does the work. That work leans on
 * shared globals: taxpayerNumber and currTaxpayer are switched on the way, and currProvince picks
 * the couple's claim. Field calls name their return explicitly, so they can read one return and
 * write the other.
 */
#include "model/SpouseReturn.h"

#include <string>

#include "model/Access.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr int kTaxpayer = 0;
constexpr int kSpouse = 1;

// Any text in the field counts as a tick, which is why boxes are unticked here by writing "".
bool ticked(const char* field, const char* form, int ret) {
    return !getFieldValue(field, form, 0, ret).isEmptyText();
}

// Identification fields copied from the taxpayer's form into the spouse's:
// read, written. The date of birth goes as whole numbers; the last name is
// not copied.
struct IdCopy {
    const char* from;
    const char* to;
};
constexpr IdCopy kIdTexts[] = {
    {"dec31_province", "dec31_province"},
    {"spouse_SIN", "SIN"},
    {"spouse_first_name", "first_name"},
};
constexpr IdCopy kIdWholeNumbers[] = {
    {"spouse_DOB_year", "DOB_year"},
    {"spouse_DOB_month", "DOB_month"},
    {"spouse_DOB_day", "DOB_day"},
};
// The address: the same fields on both forms.
constexpr const char* kAddress[] = {"street", "PO_box", "RR", "city", "prov", "postal_code"};

// The amount of each province of residence that only one of a couple may claim.
struct CoupleClaim {
    const char* province;
    const char* form;
    const char* field;
};
// One row at most fits a province. AB, NU, QC, SK and YT have none, so nothing is settled for
// them.
constexpr CoupleClaim kCoupleClaims[] = {
    {"BC", "BC479", "line6033"},
    {"MB", "MB479", "line7"},
    {"NB", "NB428", "line6157"},
    {"NL", "NL428", "line6187"},
    {"NS", "NS428", "line6195"},
    {"NT", "NT479", "line7"},
    {"ON", "ON479", "line6033"},
    {"PE", "PE428", "line6339"},
};

// Whole numbers are written through "%i", so a birth month of 4 arrives as the text "4"; other
// fields carry over their text as it is.
void copyIdField(const char* from, const char* to, bool wholeNumber) {
    Value v = getFieldValue(from, "ID", 0, kTaxpayer);
    setFieldValue(wholeNumber ? format("%i", v.intValue()) : v.stringValue(), to, "ID", 0, kSpouse);
}

}  // namespace

void restartInterviewPages(Taxpayer* taxpayer) {
    if (!taxpayer || !taxpayer->interviewPages) return;
    InterviewPages* root = taxpayer->interviewPages.get();
    // If the tree has no such page, currPage keeps its old value, though setShowed is still
    // called.
    if (InterviewPages* page = root->findPage2("I2mn1")) root->currPage = page->pageName;
    root->setShowed("I2mn1");
}

SpouseReturnResult addSpouseReturn(const std::function<void()>& restartInterview) {
    // InUse is also the answer when there is no spouse object to fill. joinSpouseReturn uses that
    // object without testing it, so a caller that goes there directly must make sure it exists.
    if (taxpayerNumber != 1 || !taxpayerAt(kSpouse)) return SpouseReturnResult::InUse;

    const bool married = ticked("married", "ID", kTaxpayer);
    const bool commonLaw = ticked("common_law", "ID", kTaxpayer);
    if (!married && !commonLaw) {
        MsgBox("You should be married or living common-law to add your spouse's return.\n"
               "Enter your marital status in form ID.");
        return SpouseReturnResult::NotMarried;
    }
    if (currProvince.empty()) {
        MsgBox("Select your residence on December 31 on form ID. You cannot change the field after adding your "
               "spouse's return.");
        return SpouseReturnResult::NoProvince;
    }
    // This is stored before the question, so it stays even when the answer is No. With both boxes
    // ticked, common-law (2) wins. joinSpouseReturn later reads it to tick the spouse's own box.
    if (thisWorkBook) {
        if (married) thisWorkBook->maritalStatus = 1;
        if (commonLaw) thisWorkBook->maritalStatus = 2;
    }
    if (getMsgBox("To prepare your spouse's return with yours, you and your spouse or common-law partner need to "
                  "reside in the same province or territory on December 31. \n\nPlease confirm you want to add your "
                  "spouse's return.") != 1)
        return SpouseReturnResult::Declined;
    joinSpouseReturn(restartInterview);
    return SpouseReturnResult::Added;
}

void joinSpouseReturn(const std::function<void()>& restartInterview) {
    BatchScope batch;
    // Spouse amount: claimed when the spouse has no net income.
    if (getFieldValue("spouse_net_income", "ID", 0, kTaxpayer).doubleValue() == 0 &&
        !ticked("claim303", "S1", kTaxpayer))
        setFieldValue("X", "claim303", "S1", 0, kTaxpayer);

    // The count must change before claim303 is entered again below: the first "X" may have been
    // entered while only one return was in use. Clearing the box first makes the second entry a
    // real change of value.
    taxpayerNumber = 2;
    services().enableSpouseCommand(true);

    // Everything that depends on the spouse amount, worked out again for two returns.
    if (ticked("claim303", "S1", kTaxpayer)) {
        setFieldValue("", "claim303", "S1", 0, kTaxpayer);
        setFieldValue("X", "claim303", "S1", 0, kTaxpayer);
    }

    currTaxpayer = kSpouse;

    for (const IdCopy& c : kIdTexts) copyIdField(c.from, c.to, false);
    for (const IdCopy& c : kIdWholeNumbers) copyIdField(c.from, c.to, true);
    for (const char* f : kAddress) copyIdField(f, f, false);

    Taxpayer* spouse = taxpayerAt(kSpouse);
    // The spouse's provincial forms are chosen here, ahead of the couple claims further down that
    // write to them.
    spouse->useProvinceForms(getFieldValue("dec31_province", "ID", 0, kTaxpayer).stringValue());

    if (thisWorkBook && thisWorkBook->maritalStatus == 1) setFieldValue("X", "married", "ID", 0, kSpouse);
    else if (thisWorkBook && thisWorkBook->maritalStatus == 2) setFieldValue("X", "common_law", "ID", 0, kSpouse);

    // Working income tax benefit: one claim per couple.
    if (ticked("line391_yes", "S6", kTaxpayer)) {
        // When the taxpayer has ticked line391_yes, the spouse's tick is removed and line382_yes
        // is ticked on both returns.
        setFieldValue("", "line391_yes", "S6", 0, kSpouse);
        setFieldValue("X", "line382_yes", "S6", 0, kSpouse);
        setFieldValue("X", "line382_yes", "S6", 0, kTaxpayer);
    }

    // The taxpayer's claim wins: in ON, 120 on the taxpayer's line6033 of ON479 sets the spouse's
    // to "0". If the taxpayer's amount is 0, the spouse's field is left as it is.
    for (const CoupleClaim& c : kCoupleClaims) {
        if (currProvince != c.province) continue;
        if (getFieldValue(c.field, c.form, 0, kTaxpayer).doubleValue() != 0)
            setFieldValue("0", c.field, c.form, 0, kSpouse);
    }

    // A callback replaces the default restart, so it has to restart the page tree itself. It runs
    // with the spouse's return current and its identification already filled in.
    if (restartInterview) restartInterview();
    else restartInterviewPages(spouse);
    services().generateFormList();
    recal_spouse();

    // Both returns get the same flags, so their interviews agree that the couple files together:
    // spouse_together is set and disabled, and only_person is turned off.
    for (int r : {kTaxpayer, kSpouse}) {
        Taxpayer* t = taxpayerAt(r);
        if (!t) continue;
        setFlagChild(r, "spouse_together", true);
        if (InterviewFlags* f = t->interviewFlags("spouse_together")) f->disabled = true;
        if (InterviewFlags* f = t->interviewFlags("only_person")) f->flag = false;
    }
}

}  // namespace qm

/*
 * Holds the answers and detail amounts of the appendix, adds the details up into totals for lines
 * such as 104, 130, 232 and 256, and works out two indicators about a change of marital status.
 * Fields are created first, then linked to their sources, and the calculations read those same
 * sources and set the results. Some fields take a figure from the spouse's return instead. Entries
 * are checked against related amounts here and on other forms, and a changed status box is settled
 * within its own group of six.
 */
#include "forms/federal/FormAPPENDIX.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

void FormAPPENDIXs::init() {
    FormBase::init();
    add_formData();
}

void FormAPPENDIX::add_fields() {
    FormData::add_fields();
    // Internal: the indicators worked out from the answers.
    pageNum = 0;
    new_field("line5522", fieldTypeNumber);
    new_field("line5522_1", fieldTypeNumber);
    new_field("line5529", fieldTypeNumber);

    // The page number is set ahead of the fields that belong to it, so moving a field across this
    // line changes its page.
    pageNum = 1;
    // Change of marital status during the year.
    new_field("marriageChange", fieldTypeText);
    // The six answers for last year, and the six for this year below, are the groups that
    // Form_Change passes on. A status added here has to be added there too, and to line5522_cal
    // and its links if it should count for the indicator.
    new_field("marriedLastYear", fieldTypeText);
    new_field("commonLawLastYear", fieldTypeText);
    new_field("widowedLastYear", fieldTypeText);
    new_field("divorcedLastYear", fieldTypeText);
    new_field("separatedLastYear", fieldTypeText);
    new_field("singleLastYear", fieldTypeText);
    new_field("marriedThisYear", fieldTypeText);
    new_field("commonLawThisYear", fieldTypeText);
    new_field("widowedThisYear", fieldTypeText);
    new_field("divorcedThisYear", fieldTypeText);
    new_field("separatedThisYear", fieldTypeText);
    new_field("singleThisYear", fieldTypeText);
    new_field("decease_year", fieldTypeYear);
    new_field("decease_month", fieldTypeMonth);
    new_field("decease_day", fieldTypeDay);
    new_field("currYearSeparation", fieldTypeText);
    new_field("spouseNonResident", fieldTypeText);

    // Detail of line 104: other employment income.
    new_field("line104_1", fieldTypeMoney);
    new_field("line104_2", fieldTypeMoney);
    new_field("line104_3", fieldTypeMoney);
    new_field("line104_4", fieldTypeMoney);
    // Holds the excess of line104_2 over line104_3 again, and it is this field that goes into the
    // total line104_7.
    new_field("line104_41", fieldTypeMoney);
    new_field("line104_5", fieldTypeMoney);
    new_field("line104_6", fieldTypeMoney);
    new_field("line104_61", fieldTypeText);
    new_field("line104_7", fieldTypeMoney);
    // Detail of line 115: other pensions and superannuation.
    new_field("line115_1", fieldTypeMoney);
    new_field("line115_2", fieldTypeMoney);
    new_field("line115_3", fieldTypeMoney);
    // Detail of line 130: other income.
    new_field("otherIncome1", fieldTypeText);
    new_field("otherIncome2", fieldTypeText);
    new_field("line130_1", fieldTypeMoney);
    new_field("line130_2", fieldTypeMoney);
    new_field("line130_3", fieldTypeMoney);
    new_field("line145_1", fieldTypeMoney);
    new_field("line174_1", fieldTypeMoney, subTypeNegative);
    new_field("line212_1", fieldTypeMoney);
    new_field("line228_1", fieldTypeMoney);
    new_field("employmentExpense", fieldTypeText);
    new_field("line229_1", fieldTypeMoney);
    // Detail of line 232: other deductions.
    new_field("otherExpense1", fieldTypeText);
    new_field("otherExpense2", fieldTypeText);
    new_field("line232_1", fieldTypeMoney);
    new_field("line232_11", fieldTypeMoney);
    new_field("line232_2", fieldTypeMoney);
    new_field("line232_21", fieldTypeMoney);
    new_field("line232_22", fieldTypeMoney);
    new_field("line232_23", fieldTypeMoney);
    new_field("line232_3", fieldTypeMoney);
    new_field("line232_4", fieldTypeMoney);
    new_field("line232_5", fieldTypeMoney);
    // Detail of line 256: additional deductions.
    new_field("addDeduction1", fieldTypeText);
    new_field("addDeduction2", fieldTypeText);
    new_field("line256_0", fieldTypeMoney);
    new_field("line256_1", fieldTypeMoney);
    new_field("line256_2", fieldTypeMoney);
    new_field("line256_3", fieldTypeMoney);
    new_field("line256_4", fieldTypeMoney);
    new_field("line364_1", fieldTypeMoney);
    // Medical expenses moved between spouses.
    new_field("medicalToSpouse", fieldTypeMoney);
    // The last argument, true, is shared by medicalFromSpouse, line5230, line5344, line5537 and
    // line5538, the fields that take a figure from the other return.
    new_field("medicalFromSpouse", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    // Logging income and tax.
    new_field("BCLoggingIncome", fieldTypeMoney, subTypeNone, 0);
    new_field("BCLoggingTax", fieldTypeMoney, subTypeNone, 0);
    new_field("QCLoggingIncome", fieldTypeMoney, subTypeNone, 0);
    new_field("QCLoggingTax", fieldTypeMoney, subTypeNone, 0);
    new_field("line409_1", fieldTypeMoney);
    // Spouse amounts and amounts for filing.
    new_field("line5230", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("line5344", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("line5345", fieldTypeMoney);
    new_field("line5347", fieldTypeMoney);
    new_field("line5480", fieldTypeMoney);
    new_field("line5495", fieldTypeMoney);
    new_field("line5507", fieldTypeMoney);
    new_field("line5537", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("line5538", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("line9907", fieldTypeMoney);
    new_field("line9916", fieldTypeMoney);
    // Indicators.
    new_field("volunteer", fieldTypeText);
    new_field("refundCarry", fieldTypeText);
    new_field("spouseCreditZero", fieldTypeText);
    new_field("communalMember", fieldTypeText);
    new_field("noMBAssistance", fieldTypeText);
    new_field("noIncome", fieldTypeText);
    new_field("noOAS", fieldTypeText);
    new_field("spouseNoIncome", fieldTypeText);
}

// Each list names what the matching calculation reads. A source that is read but not linked would
// leave an old result standing when it changes, so the lists and the calculations have to be
// altered together.
void FormAPPENDIXs::add_cal_srcs() {
    links(*this, "line104_4", {"line104_2", "line104_3"});
    links(*this, "line104_41", {"line104_4"});
    links(*this, "line104_7", {"line104_1", "line104_41", "line104_5", "line104_6"});
    links(*this, "line115_3", {"line115_1", "line115_2"});
    links(*this, "line130_3", {"line130_1", "line130_2"});
    links(*this, "line232_5", {"line232_1", "line232_11", "line232_2", "line232_21", "line232_22", "line232_23", "line232_3",
                               "line232_4"});
    links(*this, "line256_4", {"line256_0", "line256_1", "line256_2", "line256_3"});
    // Spouse fields: the other return's figures.
    links(*this, "medicalFromSpouse", {"APPENDIX medicalToSpouse"});
    links(*this, "line5230", {"S3 line5230"});
    links(*this, "line5344", {"T1032 line5344"});
    links(*this, "line5522", {"marriageChange", "marriedLastYear", "commonLawLastYear", "marriedThisYear",
                              "commonLawThisYear", "widowedThisYear", "divorcedThisYear", "separatedThisYear",
                              "singleThisYear"});
    // A further call for the same field adds sources to those already linked; here they are the
    // status boxes on ID, which line5522_cal compares with the answers above.
    links(*this, "line5522", {"ID married", "ID common_law"});
    links(*this, "line5522_1", {"marriageChange", "marriedThisYear", "commonLawThisYear"});
    links(*this, "line5522_1", {"ID widowed", "decease_year", "decease_month", "S6 line382_yes"});
    links(*this, "line5537", {"T1 line125"});
    links(*this, "line5538", {"APPENDIX line232_23"});
}

// A calculated field needs its entry here, named after the field with _cal added, besides its
// links and its method.
QM_METHODS_BEGIN(FormAPPENDIX, FormData)
    QM_CAL(line104_4_cal)
    QM_CAL(line104_41_cal)
    QM_CAL(line104_7_cal)
    QM_CAL(line115_3_cal)
    QM_CAL(line130_3_cal)
    QM_CAL(line232_5_cal)
    QM_CAL(line256_4_cal)
    QM_CAL(medicalFromSpouse_cal)
    QM_CAL(line5230_cal)
    QM_CAL(line5344_cal)
    QM_CAL(line5522_cal)
    QM_CAL(line5522_1_cal)
    QM_CAL(line5537_cal)
    QM_CAL(line5538_cal)
QM_METHODS_END

// The appendix is never printed on its own.
int FormAPPENDIX::printNum() { return -1; }

// Line 104 detail: the excess of the second amount over the third, not below zero.
void FormAPPENDIX::line104_4_cal() { setResult(std::max(0.0, val("line104_2") - val("line104_3"))); }
// Passes the excess on unchanged. The total reads this field and leaves out line104_2, line104_3
// and line104_4, so the amount is counted once.
void FormAPPENDIX::line104_41_cal() { setResult(val("line104_4")); }
// Line 104: other employment income, the total of its detail.
void FormAPPENDIX::line104_7_cal() {
    // With line104_1 at 1,000, line104_2 at 500, line104_3 at 200 and the rest zero, the excess is
    // 300 and the total 1,300. If line104_3 were 600, the excess would be 0 and the total 1,000,
    // so a large third amount can't eat into the other income.
    setResult(val("line104_1") + val("line104_41") + val("line104_5") + val("line104_6"));
}
// Line 115: other pensions, the total of its detail.
void FormAPPENDIX::line115_3_cal() { setResult(val("line115_1") + val("line115_2")); }
// Line 130: other income, the total of its detail.
void FormAPPENDIX::line130_3_cal() { setResult(val("line130_1") + val("line130_2")); }
// Line 232: other deductions, the total of its detail.
void FormAPPENDIX::line232_5_cal() {
    // line232_23 is one of the parts added here for this person, and it is also the figure that
    // line5538 takes from the spouse's appendix.
    setResult(val("line232_1") + val("line232_11") + val("line232_2") + val("line232_21") +
              val("line232_22") + val("line232_23") + val("line232_3") + val("line232_4"));
}
// Line 256: additional deductions, the total of its detail.
void FormAPPENDIX::line256_4_cal() {
    setResult(val("line256_0") + val("line256_1") + val("line256_2") + val("line256_3"));
}
// Spouse figures.
void FormAPPENDIX::medicalFromSpouse_cal() { setResult(val("medicalToSpouse", "APPENDIX")); }
// The source has the same name as the field being set, so the form has to be given: without "S3"
// the calculation would read its own field.
void FormAPPENDIX::line5230_cal() { setResult(val("line5230", "S3")); }
void FormAPPENDIX::line5344_cal() { setResult(val("line5344", "T1032")); }

// Line 5522: the marital status changed in the year in a way that matters for the spouse amount.
void FormAPPENDIX::line5522_cal() {
    // Without a change of status the answers below don't count, so boxes left ticked from before
    // can't set the indicator.
    if (!ticked("marriageChange")) {
        setResultText("0");
        return;
    }
    // This is the status on ID, while the next three come from the boxes of the appendix; the
    // indicator rests on how the two compare.
    const bool couple = ticked("married", "ID") || ticked("common_law", "ID");
    const bool coupleLastYear = ticked("marriedLastYear") || ticked("commonLawLastYear");
    const bool coupleThisYear = ticked("marriedThisYear") || ticked("commonLawThisYear");
    // This only decides the result when the person was in a couple last year and is in one on ID.
    // In the other cases the first test, or the lack of a couple last year, has settled it.
    const bool endedThisYear = ticked("widowedThisYear") || ticked("divorcedThisYear") ||
                               ticked("separatedThisYear") || ticked("singleThisYear");
    // Married last year and separated on ID gives 1 by the first test. Single last year and
    // married on ID gives 1 by the second, and single last year and divorced this year gives 0,
    // since no couple is involved at either end. Common-law last year and married now gives 0, as
    // the person stayed in a couple. Married last year, separated this year and common-law on ID
    // gives 1, because the first couple ended in between.
    if ((coupleLastYear || coupleThisYear) && !couple)
        setResultText("1");
    else if (!coupleLastYear || endedThisYear)
        setResultText(couple ? "1" : "0");
    else
        setResultText("0");
}

// Line 5522, second indicator: the spouse died in the second half of the year.
void FormAPPENDIX::line5522_1_cal() {
    // Every condition has to hold together: the box for this year still says married or common-law
    // while ID says widowed. The month must be above 6, so a death in June gives 0 and one in July
    // gives 1; the day isn't read.
    const bool died = ticked("marriageChange") && (ticked("marriedThisYear") || ticked("commonLawThisYear")) &&
                      ticked("widowed", "ID") && fieldValue("decease_year").intValue() == currTaxYear &&
                      fieldValue("decease_month").intValue() > 6 && ticked("line382_yes", "S6");
    setResultText(died ? "1" : "0");
}

void FormAPPENDIX::line5537_cal() { setResult(val("line125", "T1")); }
// Names its own form on purpose, as medicalFromSpouse does: the figure wanted is line232_23 of the
// other return's appendix.
void FormAPPENDIX::line5538_cal() { setResult(val("line232_23", "APPENDIX")); }

// Judges the entry in validValue against amounts already held in other fields. Returning false
// refuses it, after a message that tells the user why.
bool FormAPPENDIX::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const double entry = doubleValue(validValue);
    auto number = [this](const char* f) { return this->field(f)->numValue; };

    // The pair is checked from both sides, since either amount may be the one being entered. With
    // an income of 1,000 a tax of 1,000 passes and 1,001 is refused; with that tax in place,
    // lowering the income to 900 is refused as well. The income therefore has to be entered before
    // the tax, and the tax lowered before the income.
    if ((name == "BCLoggingIncome" && number("BCLoggingTax") > entry) ||
        (name == "BCLoggingTax" && entry > number("BCLoggingIncome"))) {
        setMsgBox("BC logging tax can't exceed BC logging income.");
        return false;
    }
    if ((name == "QCLoggingIncome" && number("QCLoggingTax") > entry) ||
        (name == "QCLoggingTax" && entry > number("QCLoggingIncome"))) {
        setMsgBox("QC logging tax can't exceed QC logging income.");
        return false;
    }
    if (name == "spouseNonResident") {
        const int me = taxpayerIndex();
        auto entered = [me](const char* form) {
            // Looks for text, not for an amount, so a line that holds "0" still counts as entered.
            for (const char* f : {"line6089", "line6089_1", "line6089_2"})
                if (!getFieldValue(f, form, 0, me).stringValue().empty()) return true;
            return false;
        };
        // Only the form of the current province is looked at; entries on the other province's form
        // don't block the answer.
        if (currProvince == "ON" && entered("ON479")) {
            setMsgBox("You've entered line 6089 on form ON479, so you can't select that spouse is non-resident.");
            return false;
        }
        if (currProvince == "MB" && entered("MB479")) {
            setMsgBox("You've entered line 6089 on form MB479, so you can't select that spouse is non-resident.");
            return false;
        }
        return true;
    }
    if (name == "noMBAssistance") {
        if (getFieldValue("line6114", "MB479", 0, taxpayerIndex()).doubleValue() != 0) {
            setMsgBox("You've entered line 6114 on form MB479, so you can't set line 9914 to 7");
            return false;
        }
        return true;
    }
    if (name == "medicalToSpouse") {
        // The ceiling is the sum of the totals on this taxpayer's own MEDICAL form, and an amount
        // equal to it is accepted.
        if (entry > getFieldSumValue("total", "MEDICAL", taxpayerIndex())) {
            setMsgBox("The amount transferred to your spouse can't be greater than the total medical expenses on form "
                      "MEDICAL.");
            return false;
        }
        return true;
    }
    // Fields without a rule above are accepted, as are logging amounts that passed both pair
    // checks.
    return true;
}

// Status last year and status this year are each one of six.
void FormAPPENDIX::Form_Change(FieldData* field) {
    // Last year and this year go in separate calls because one status of each may be ticked at the
    // same time; a single list of twelve would allow only one answer for both years.
    multiOptionBox("marriedLastYear", "commonLawLastYear", "widowedLastYear", "divorcedLastYear", "separatedLastYear",
                   "singleLastYear", field);
    multiOptionBox("marriedThisYear", "commonLawThisYear", "widowedThisYear", "divorcedThisYear", "separatedThisYear",
                   "singleThisYear", field);
}

}  // namespace qm

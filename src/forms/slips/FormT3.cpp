#include "forms/slips/FormT3.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The other-information codes, in the order of their distribution.
#define T3_CODES {"22", "24", "25", "31", "33", "34", "35", "37", "38", "40", "41", "42", "45", "46", "47", "48"}
constexpr int t3Rows = 6;

}  // namespace

void FormT3s::init() {
    FormBase::init();
    add_formData();
}

void FormT3::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);  // never holds a value: distributes the other-information rows
    new_field("box22", fieldTypeMoney);
    new_field("box24", fieldTypeMoney, subTypePercentage);
    new_field("box25", fieldTypeMoney, subTypePercentage);
    new_field("box31", fieldTypeMoney);  // pension income
    new_field("box33", fieldTypeMoney, subTypePercentage);
    new_field("box34", fieldTypeMoney, subTypePercentage);
    new_field("box35", fieldTypeMoney);
    new_field("box37", fieldTypeMoney, subTypePercentage);
    new_field("box38", fieldTypeMoney, subTypePercentage);
    for (const char* b : {"box40", "box41", "box42", "box45", "box46", "box47", "box48"}) new_field(b, fieldTypeMoney);
    new_field("line130", fieldTypeMoney);
    new_field("line176", fieldTypeMoney);
    new_field("trigger1", fieldTypeMoney);  // never holds a value: fills the country slots
    declareForeignSlip(*this, t3Foreign);
    new_field("percentage_internal", fieldTypePercent, subTypeNone, 2);  // the share applied to the amounts
    pageNum = 1;
    new_field("year", fieldTypeText);
    for (const char* b : {"box49", "box50", "box51", "box23", "box32", "box39"})
        new_field(b, fieldTypeMoney, subTypePercentage);
    new_field("box21", fieldTypeMoney, subTypePercentageNegative);  // capital gains
    new_field("box21_foreign", fieldTypeMoney, subTypePercentageNegative);  // its foreign part, by the footnotes
    new_field("box30", fieldTypeMoney, subTypePercentage);
    new_field("box26", fieldTypeMoney, subTypePercentage);  // other income
    new_field("trust_year_ending_year", fieldTypeText);
    new_field("trust_year_ending_month", fieldTypeText);
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"box14", "box16", "box18"}) new_field(f, fieldTypeText);
    declareOtherInfoRows(*this, t3Rows, fieldTypeNumber);
    for (int i = 1; i <= 5; ++i) new_field(format("footnotes%d", i), fieldTypeText);
    for (int i = 1; i <= 9; ++i) new_field(format("trust_name%d", i), fieldTypeText);
    new_field("recipient_name", fieldTypeText);
    new_field("foreign_country", fieldTypeText);                    // foreign-country number, 0 to 4
    new_field("percentage", fieldTypePercent, subTypeNone, 2);      // the taxpayer's share; blank is the whole slip
}

void FormT3s::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    linkOtherInfoRows(*this, "trigger", t3Rows);
    links(*this, "trigger", {"percentage_internal"});
    linkOtherInfoBoxes(*this, T3_CODES);
    linkForeignSlip(*this, t3Foreign, "trigger1");
    links(*this, "line130", {"box22", "box26", "box31", "box35"});
    links(*this, "line176", {"box21", "box30", "box37"});
    links(*this, "percentage_internal", {"percentage"});
}

QM_METHODS_BEGIN(FormT3, FormData)
    QM_CAL(trigger_cal)
    for (const char* c : T3_CODES) addFilledByTrigger(t, {std::string("box") + c});
    QM_CAL(line130_cal)
    QM_CAL(line176_cal)
    QM_CAL(trigger1_cal)
    addForeignSlipSlots(t, t3Foreign);
    QM_CAL(foreignTaxAbove15_cal)
    QM_CAL(percentage_internal_cal)
    QM_CAL(box12_cal)
QM_METHODS_END

// The slip starts as the taxpayer's whole slip.
void FormT3::init_value() { field("percentage_internal")->setFieldValue("100"); }

// Other information: each row's amount into the box of its code.
void FormT3::trigger_cal() { distributeNumericRows(*this, T3_CODES, t3Rows); }

// Line 130: other income (box 26 at the share) less pension income and death
// benefits, each floored at 0, plus boxes 22 and 35.
void FormT3::line130_cal() {
    double x = std::max(0.0, val("box26") - val("box31"));
    x = std::max(0.0, x - val("box35"));
    setResult(x + val("box22") + val("box35"));
}

// Schedule 3 line 176: capital gains less boxes 30 and 37, at the share.
void FormT3::line176_cal() { setResult(val("box21") - val("box30") - val("box37")); }

// Foreign income and tax into the slots of the slip's country, the non-business tax as far as it counts for the
// credit.
void FormT3::trigger1_cal() { routeCountrySlots(*this, t3Foreign); }

// The foreign non-business tax above 15% of the foreign non-business income: deducted on line 232, not credited.
void FormT3::foreignTaxAbove15_cal() { setResult(foreignTaxAbove15(t3Foreign)); }

// The share of the slip.
void FormT3::percentage_internal_cal() { storeShare(); }

// Box 12: the recipient's social insurance number.
void FormT3::box12_cal() { storeIdSIN(); }

bool FormT3::form_validate(FieldData* entered) {
    if (!validateShare(entered)) return false;
    const std::string_view name = entered->fieldName;
    if (name.rfind("add_box", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, "_num") == 0 &&
        trim(validValue) == "35")
        setMsgBox(deathBenefitMessage(""));
    return true;
}

void FormT3::Form_Change(FieldData* changed) { jointSlipChange(*this, changed, "T3"); }

// The country number names one of the five countries.
const WordList* FormT3::wordList(const FieldData& field) const { return countryNumbers(*this, field); }

}  // namespace qm

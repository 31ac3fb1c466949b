#include "forms/slips/FormT5.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// The other-information codes, in the order of their distribution. Box 17 is
// split by the line that takes it: T1 line 104, Schedule 4 line 121, neither;
// box 191 holds box 19 received because of the death of a spouse.
#define T5_CODES {"14", "15", "16", "17-104", "17-121", "17-other", "19", "20", "40", "41", "191"}
constexpr int t5Rows = 3;

}  // namespace

void FormT5s::init() {
    FormBase::init();
    add_formData();
}

void FormT5::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);  // never holds a value: distributes the other-information rows
    for (const char* b : {"box14", "box15", "box16", "box17-104", "box17-121", "box17-other"})
        new_field(b, fieldTypeMoney, subTypePercentage);
    for (const char* b : {"box19", "box191", "box20"}) new_field(b, fieldTypeMoney);
    new_field("box40", fieldTypeMoney, subTypePercentage);
    new_field("box41", fieldTypeMoney, subTypePercentage);
    new_field("line174", fieldTypeMoney);
    new_field("trigger1", fieldTypeMoney);  // never holds a value: fills the country slots
    declareForeignSlip(*this, t5Foreign);
    new_field("percentage_internal", fieldTypePercent, subTypeNone, 2);  // the share applied to the amounts
    pageNum = 1;
    new_field("year", fieldTypeText);
    for (const char* b : {"box24", "box25", "box26", "box10", "box11", "box12", "box13"})
        new_field(b, fieldTypeMoney, subTypePercentage);
    new_field("box18", fieldTypeMoney, subTypePercentageNegative);  // capital gains or losses
    new_field("box21", fieldTypeText);
    new_field("box22", fieldTypeSIN);
    new_field("box23", fieldTypeText);
    declareOtherInfoRows(*this, t5Rows, fieldTypeText);
    for (int i = 1; i <= 10; ++i) new_field(format("recipient_name%d", i), fieldTypeText);
    for (int i = 1; i <= 10; ++i) new_field(format("payer_name%d", i), fieldTypeText);
    for (const char* f : {"box27", "box28", "box29", "death_of_spouse"}) new_field(f, fieldTypeText);
    new_field("foreign_country", fieldTypeText);                // foreign-country number, 0 to 4
    new_field("percentage", fieldTypePercent, subTypeNone, 2);  // the taxpayer's share; blank is the whole slip
}

void FormT5s::add_cal_srcs() {
    links(*this, "box22", {"ID SIN"});
    linkOtherInfoRows(*this, "trigger", t5Rows);
    links(*this, "trigger", {"death_of_spouse", "percentage_internal"});
    linkOtherInfoBoxes(*this, T5_CODES);
    linkForeignSlip(*this, t5Foreign, "trigger1");
    links(*this, "line174", {"box18", "box40", "box41"});
    links(*this, "percentage_internal", {"percentage"});
}

QM_METHODS_BEGIN(FormT5, FormData)
    QM_CAL(trigger_cal)
    for (const char* c : T5_CODES) addFilledByTrigger(t, {std::string("box") + c});
    QM_CAL(line174_cal)
    QM_CAL(trigger1_cal)
    addForeignSlipSlots(t, t5Foreign);
    QM_CAL(foreignTaxAbove15_cal)
    QM_CAL(percentage_internal_cal)
    QM_CAL(box22_cal)
QM_METHODS_END

// The slip starts as the taxpayer's whole slip.
void FormT5::init_value() { field("percentage_internal")->setFieldValue("100"); }

// Other information: each row's amount into the box of its code text; box 19
// received because of the death of a spouse moves to box 191.
void FormT5::trigger_cal() {
    distributeTextRows(*this, T5_CODES, t5Rows);
    FieldData* box19 = field("box19");
    if (ticked("death_of_spouse") && box19->numValue != 0) {
        field("box191")->setFieldValue(formatF(box19->numValue));
        box19->setFieldValue(formatF0(0));
    }
}

// Schedule 3 line 174: capital gains of boxes 18, 40 and 41, at the share.
void FormT5::line174_cal() { setResult(val("box18") + val("box40") + val("box41")); }

// Foreign income and tax into the slots of the slip's country, the tax as far as it counts for the credit.
void FormT5::trigger1_cal() { routeCountrySlots(*this, t5Foreign); }

// The foreign tax above 15% of the foreign income: deducted on line 232, not credited.
void FormT5::foreignTaxAbove15_cal() { setResult(foreignTaxAbove15(t5Foreign)); }

// The share of the slip.
void FormT5::percentage_internal_cal() { storeShare(); }

// Box 22: the recipient's social insurance number.
void FormT5::box22_cal() { storeIdSIN(); }

bool FormT5::form_validate(FieldData* entered) { return validateShare(entered); }

void FormT5::Form_Change(FieldData* changed) { jointSlipChange(*this, changed, "T5"); }

// The country number names one of the five countries.
const WordList* FormT5::wordList(const FieldData& field) const { return countryNumbers(*this, field); }

}  // namespace qm

#include "forms/federal/FormS2.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

void FormS2s::init() {
    FormBase::init();
    add_formData();
}

void FormS2::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    auto spouse = [this](const char* name, int decimals) {
        new_field(name, fieldTypeMoney, subTypeNone, decimals, nullptr, false, true);
    };
    spouse("line353", 0);  // spouse's age amount
    spouse("line361", 0);  // spouse's amount for children
    spouse("line355", 0);  // spouse's pension income amount
    spouse("line357", 0);  // spouse's disability amount
    spouse("line360", 0);  // tuition the spouse transfers
    new_field("line6", fieldTypeMoney);
    spouse("line7", -1);  // spouse's taxable income
    spouse("line8", -1);  // spouse's own credit amounts
    new_field("line351", fieldTypeMoney, subTypeNone, 0);
    new_field("line351_1", fieldTypeMoney);
    new_field("line10", fieldTypeMoney);  // amount transferred from the spouse
}

void FormS2s::add_cal_srcs() {
    FormBase& t = *this;
    // The spouse fields read copy 0 of the other return's forms.
    links(t, "line353", {"S1 line301"});
    links(t, "line361", {"S1 line367"});
    links(t, "line355", {"S1 line314"});
    links(t, "line357", {"S1 line316"});
    links(t, "line360", {"S11 line327_1", "S11 line327"});
    links(t, "line6", {"line353", "line361", "line355", "line357", "line360"});
    links(t, "line7", {"T1 line260"});
    links(t, "line8", {"S1 line300", "S1 line308", "S1 line310", "S1 line312", "S1 line363", "S1 line364",
                       "S1 line365", "S1 line368", "S1 line369", "S1 line313", "S1 line323",
                       "ID dec31_province_internal", "S1 line375", "S1 line376", "S1 line378", "RC269 line5120"});
    links(t, "line351", {"line7", "line8"});
    links(t, "line351_1", {"line351"});
    links(t, "line10", {"line6", "line351_1", "S1 line335_noSpouse", "S1 line404"});
}

QM_METHODS_BEGIN(FormS2, FormData)
    QM_CAL(line353_cal)
    QM_CAL(line361_cal)
    QM_CAL(line355_cal)
    QM_CAL(line357_cal)
    QM_CAL(line360_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line351_cal)
    QM_CAL(line351_1_cal)
    QM_CAL(line10_cal)
QM_METHODS_END

// Line 353: the spouse's age amount.
void FormS2::line353_cal() { setResult(val("line301", "S1")); }
// Line 361: the spouse's amount for children.
void FormS2::line361_cal() { setResult(val("line367", "S1")); }
// Line 355: the spouse's pension income amount.
void FormS2::line355_cal() { setResult(val("line314", "S1")); }
// Line 357: the spouse's disability amount.
void FormS2::line357_cal() { setResult(val("line316", "S1")); }
// Line 360: tuition the spouse transfers, unless designated to someone else.
void FormS2::line360_cal() { setResult(ticked("line327_1", "S11") ? 0 : val("line327", "S11")); }
// Line 6: total of the amounts.
void FormS2::line6_cal() {
    setResult(val("line353") + val("line361") + val("line355") + val("line357") + val("line360"));
}
// Line 7: the spouse's taxable income.
void FormS2::line7_cal() { setResult(val("line260", "T1")); }

// Line 8: the spouse's own credit amounts; the PPIP lines count for Quebec residents only.
void FormS2::line8_cal() {
    double sum = 0;
    for (const char* f : {"line300", "line308", "line310", "line312", "line363", "line364", "line365", "line368",
                          "line369", "line313", "line323"})
        sum += val(f, "S1");
    sum += val("line5120", "RC269");
    if (province("QC")) sum += val("line375", "S1") + val("line376", "S1") + val("line378", "S1");
    setResult(sum);
}

// Line 351: the spouse's taxable income left after line 8.
void FormS2::line351_cal() { setResult(pos(val("line7") - val("line8"))); }
void FormS2::line351_1_cal() { setResult(val("line351")); }

// Line 10: amount transferred; with both returns only when this return has federal tax above its own credits.
void FormS2::line10_cal() {
    double amount = pos(val("line6") - val("line351_1"));
    if (taxpayerNumber == 2 && !(val("line404", "S1") > year::creditRate * val("line335_noSpouse", "S1"))) amount = 0;
    setResult(amount);
}

bool FormS2::married() {
    if (!getFieldValue("married", "ID").stringValue().empty() ||
        !getFieldValue("common_law", "ID").stringValue().empty() ||
        !getFieldValue("marriageChange", "APPENDIX").stringValue().empty())
        return true;
    setMsgBox(
        "You must be married or living common-law to claim the credit (form ID).\nIf your marital status changed in "
        "this tax year, designate it in form APPENDIX.");
    return false;
}

bool FormS2::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const double value = doubleValue(validValue);
    const int spouseYear = getFieldValue("spouse_DOB_year", "ID").intValue();
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    if (name == "line353") {
        if (spouseYear == 0) return refuse("Date of birth for your spouse in form ID has not been entered.");
        if (spouseYear > currTaxYear - 65) return refuse("Your spouse must be 65 or older to claim the credit. (Form ID)");
        if (value > year::ageAmount) return refuse(lineCapMessage("353", year::ageAmount));
        return married();
    }
    if (name == "line361") {
        if (getFieldValue("line366", "S1").doubleValue() != 0)
            return refuse("You can't claim line 361 since you have claimed line 366. (Form S1)");
        return married();
    }
    if (name == "line355") {
        if (value > year::pensionAmount) return refuse(lineCapMessage("355", year::pensionAmount));
        return married();
    }
    if (name == "line357") {
        if (spouseYear == 0) return refuse("Date of birth for your spouse in form ID has not been entered.");
        if (spouseYear >= currTaxYear - 18 && value > year::disabilityMaximum) return refuse(lineCapMessage("357", year::disabilityMaximum));
        if (spouseYear < currTaxYear - 18 && value > year::disabilityAmount) return refuse(lineCapMessage("357", year::disabilityAmount));
        return married();
    }
    if (name == "line360") {
        if (value > year::s11MaxTransfer) return refuse(lineCapMessage("360", year::s11MaxTransfer));
        return married();
    }
    if (name == "line7" || name == "line8") return married();
    return true;
}

int FormS2::printNum() { return field("line10")->numValue != 0 ? 0 : -1; }

}  // namespace qm

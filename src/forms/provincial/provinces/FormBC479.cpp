#include "forms/provincial/provinces/FormBC479.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr auto& own = year::bc::row.own;  // the figures of the province's own lines
// The family net income block: the spouse's column left out for a spouse in prison.
constexpr FamilyIncomeBlock family{1, "line6", true, "spouse_in_prison", {}};
constexpr double salesTaxCredit = own.bc479Line6033Credit;        // lines 6033 and 6035, each
constexpr double thresholdCouple = own.bc479Line7Couple;    // line 7
constexpr double thresholdSingle = own.bc479Line7Single;
constexpr double reductionRate = own.bc479Line12Rate;       // line 12
constexpr double ventureCapitalCap = own.bc479Line17Cap;  // line 17
}  // namespace

void FormBC479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormBC479::add_fields() {
    FormData::add_fields();
    new_field("forceSave", fieldTypeNumber, subTypeNone, -1, "1");
    pageNum = 1;
    new_field("line23", fieldTypeMoney);  // British Columbia credits
}

void FormBC479::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    family.declare(*this);
    money("line7");
    money("line8");
    money("line6033", 0);  // sales tax credit for the taxpayer, one claim per couple
    money("line6035", 0);
    for (const char* line : {"line11", "line12", "line12_1", "line13", "line6049", "line6050", "line16", "line17_1",
                             "line17", "line6051"})
        money(line);
    money("line6053", 0);
    for (const char* line : {"line6055", "line6056", "line22", "line22_1"}) money(line);
    new_field("spouse_in_prison", fieldTypeText);
}

void FormBC479::init_value() {
    if (FieldData* claim = field("line6033")) claim->setFieldValue(formatF0(salesTaxCredit));
}

void FormBC479s::add_internal_srcs() {
    FormBase& t = *this;
    family.link(t);
    links(t, "line7", {"APPENDIX spouseNonResident", "ID married", "ID common_law"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line6035", {"spouse_in_prison", "line6033", "S1 claim303", "S1 spouse_claim303",
                          "APPENDIX spouseNonResident"});
    links(t, "line11", {"line6033", "line6035"});
    links(t, "line12_1", {"line8"});
    links(t, "line12", {"line12_1"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line17_1", {"line6049", "line6050", "line16"});
    links(t, "line17", {"line17_1"});
    linkIfPresent(t, "line6051", "line23", "T88");
    linkIfPresent(t, "line6053", "line22", "T88");
    linkIfPresent(t, "line6055", "line18", "T1014");
    linkIfPresent(t, "line6056", "line4", "T1014-1");
    links(t, "line22_1", {"line6055", "line6056"});
    links(t, "line22", {"line22_1"});
    links(t, "line23", {"line13", "line17", "line6051", "line22"});
}

QM_METHODS_BEGIN(FormBC479, FormData)
    addFamilyIncome<family>(t);
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line6035_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_1_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line17_1_cal)
    QM_CAL(line17_cal)
    QM_CAL(line6051_cal)
    QM_CAL(line6053_cal)
    QM_CAL(line6055_cal)
    QM_CAL(line6056_cal)
    QM_CAL(line22_1_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
QM_METHODS_END

// Line 7: the income threshold, higher for a resident spouse or partner.
void FormBC479::line7_cal() {
    const bool couple = ticked("married", "ID") || ticked("common_law", "ID");
    setResult(couple && !ticked("spouseNonResident", "APPENDIX") ? thresholdCouple : thresholdSingle);
}
void FormBC479::line8_cal() { setResult(pos(val("line6") - val("line7"))); }

// Line 6035: the spouse's sales tax credit, when a spouse amount is claimed in either return.
void FormBC479::line6035_cal() {
    const bool spouseClaimed = ticked("claim303", "S1") || ticked("spouse_claim303", "S1");
    if (!ticked("spouse_in_prison") && val("line6033") != 0 && spouseClaimed && !ticked("spouseNonResident", "APPENDIX"))
        setResult(salesTaxCredit);
    else
        setResult(0);
}
void FormBC479::line11_cal() { setResult(val("line6033") + val("line6035")); }
// Line 12: 2 % of the family net income above the threshold.
void FormBC479::line12_1_cal() { setResult(val("line8")); }
void FormBC479::line12_cal() { setResult(val("line12_1") * reductionRate); }
// Line 13: basic sales tax credit.
void FormBC479::line13_cal() { setResult(pos(val("line11") - val("line12"))); }

// Line 17: venture capital tax credit, at most 60,000.
void FormBC479::line17_1_cal() {
    setResult(std::min(val("line6049") + val("line6050") + val("line16"), ventureCapitalCap));
}
void FormBC479::line17_cal() { setResult(val("line17_1")); }

// Lines 6051 and 6053: mining exploration tax credit (form T88).
void FormBC479::line6051_cal() { setResult(linkedValue("line23", "T88")); }
void FormBC479::line6053_cal() { setResult(linkedValue("line22", "T88")); }
// Line 22: training tax credits (forms T1014 and T1014-1).
void FormBC479::line6055_cal() { setResult(linkedValue("line18", "T1014")); }
void FormBC479::line6056_cal() { setResult(linkedValue("line4", "T1014-1")); }
void FormBC479::line22_1_cal() { setResult(val("line6055") + val("line6056")); }
void FormBC479::line22_cal() { setResult(val("line22_1")); }

// Line 23: British Columbia credits, to line 479 of the return.
void FormBC479::line23_cal() { setResult(val("line13") + val("line17") + val("line6051") + val("line22")); }

bool FormBC479::form_validate(FieldData* entry) {
    const std::string_view name = entry->fieldName;
    const double amount = doubleValue(validValue);
    std::string message;
    if (name == "line6051" && field("line6053")->numValue > amount)
        message = "Line 6053 can't be greater than line 6051.";
    else if (name == "line6053" && amount > field("line6051")->numValue)
        message = "Line 6053 can't be greater than line 6051.";
    else if (name == "line6033" && getFieldValue("DOB_year", "ID").doubleValue() > currTaxYear - 14)
        message = "You must be 14 or older to claim line 6033.";
    if (message.empty()) return true;
    setMsgBox(message);
    return false;
}

// The sales tax credit is claimed by one of a couple only.
void FormBC479::Form_Change(FieldData* changed) {
    if (changed->fieldName != "line6033" || changed->numValue == 0 || taxpayerNumber != 2) return;
    if (getFieldValue("line6033", "BC479", 0, getSavedTaxpayer()).doubleValue() == 0) return;
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    changed->setFieldValue("0");
}

}  // namespace qm

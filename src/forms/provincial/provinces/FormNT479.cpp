#include "forms/provincial/provinces/FormNT479.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr auto& own = year::nt::row.own;  // the figures of the province's own lines
// The cost of living credit: at most this in all.
constexpr double creditCap = own.nt479Line6250Cap;
// The supplement brings a person's credits up to this, a couple's up to twice it.
constexpr double supplementAmount = own.nt479Line7;
// The cost of living table's results on the worksheet.
constexpr const char* tableResults[] = {"line6250_col1_line7", "line6250_col2_line7", "line6250_col3_line7"};

}  // namespace

void FormNT479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The fields the other return, the worksheet and T1 read exist from start-up.
void FormNT479::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("forceSave", fieldTypeNumber, subTypeNone, -1, "1");
    new_field("loop_line7", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the spouse's line 7
    pageNum = 1;
    new_field("line5", fieldTypeMoney);  // adjusted net income
    new_field("line7", fieldTypeMoney);  // the amount for the supplement
    new_field("line6250", fieldTypeMoney, subTypeNone, 0);  // basic cost of living credit
    new_field("line6251", fieldTypeMoney, subTypeNone, 0);  // Northwest Territories credits
    // Public too: the identification form clears it when the spouse goes.
    new_field("line6248", fieldTypeMoney, subTypeNone, 0, nullptr, false, true);  // the spouse's basic credit
}

void FormNT479::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    declareAdjustedIncome(0);
    money("line6247", 0);
    money("line9_1");
    money("line9");
    money("line6250_1");
    money("line12_1");
    money("line12");
    money("line6249", 0);
    money("line6249_1");
}

void FormNT479s::add_cal_srcs() {
    // The spouse fields follow the other return from the start.
    add_field_src("loop_line7", "line7");
    add_field_src("line6248", "loop_line7");
    add_field_src("line6248", "line6250");
}

void FormNT479s::add_internal_srcs() {
    FormBase& t = *this;
    TerritorialCreditsForm::linkAdjustedIncome(t);
    for (const char* f : tableResults) links(t, "line6250", {std::string("NT(WS) ") + f});
    links(t, "line6247", {"line7", "ID married", "ID common_law"});
    links(t, "line9_1", {"line7", "line6247"});
    links(t, "line9", {"line9_1"});
    links(t, "line6250_1", {"line6250"});
    links(t, "line12_1", {"line6250_1", "line6248"});
    links(t, "line12", {"line12_1"});
    links(t, "line6249", {"line9", "line12"});
    links(t, "line6249_1", {"line6249", "ID DOB_year"});
    links(t, "line6251", {"line6250", "line6249_1"});
}

QM_METHODS_BEGIN(FormNT479, TerritorialCreditsForm)
    QM_CAL(loop_line7_cal)
    QM_CAL(line6250_cal)
    QM_CAL(line6247_cal)
    QM_CAL(line9_1_cal)
    QM_CAL(line9_cal)
    QM_CAL(line6248_cal)
    QM_CAL(line6250_1_cal)
    QM_CAL(line12_1_cal)
    QM_CAL(line12_cal)
    QM_CAL(line6249_cal)
    QM_CAL(line6249_1_cal)
    QM_CAL(line6251_cal)
QM_METHODS_END

// The supplement's start value, claimed once per couple: not when the other
// return in use already claims it.
void FormNT479::init_value() {
    const bool spouseClaims = [this] {
        if (taxpayerNumber != 2) return false;
        FieldData* other = findField("line7", "NT479", 0, taxpayerIndex() == 0 ? 1 : 0);
        return other && other->numValue != 0;
    }();
    field("line7")->setFieldValue(spouseClaims ? "0" : year::figureText(supplementAmount));
}

// The spouse's line 7, which tells whether the spouse claims the supplement.
void FormNT479::loop_line7_cal() { setResult(val("line7")); }


// Line 6250: basic cost of living credit, from the worksheet's table, at most 942.
void FormNT479::line6250_cal() {
    double total = 0;
    for (const char* f : tableResults) total += val(f, "NT(WS)");
    setResult(std::min(creditCap, total));
}

// Lines 6247 to 9: the supplement's amounts, the spouse's too with a spouse.
void FormNT479::line6247_cal() {
    const bool couple = ticked("married", "ID") || ticked("common_law", "ID");
    if (val("line7") != 0 && couple) setResult(supplementAmount); else setResult0(0);
}
void FormNT479::line9_1_cal() { setResult(val("line7") + val("line6247")); }
void FormNT479::line9_cal() { setResult(val("line9_1")); }

// Line 6248: the spouse's basic credit, counted when this return claims line 7
// (the spouse's loop_line7).
void FormNT479::line6248_cal() {
    if (val("loop_line7") != 0) setResult(val("line6250")); else setResult0(0);
}

// Lines 6250_1 to 6249: the supplement, what the basic credits leave of line 9.
void FormNT479::line6250_1_cal() { setResult(val("line6250")); }
void FormNT479::line12_1_cal() { setResult(val("line6250_1") + val("line6248")); }
void FormNT479::line12_cal() { setResult(val("line12_1")); }
void FormNT479::line6249_cal() { setResult(pos(val("line9") - val("line12"))); }
// For a person 18 or older (a blank birth year passes).
void FormNT479::line6249_1_cal() {
    if (val("DOB_year", "ID") <= currTaxYear - 18) setResult(val("line6249")); else setResult0(0);
}

// Line 6251: Northwest Territories cost of living credit, at most 942.
void FormNT479::line6251_cal() { setResult(std::min(creditCap, val("line6250") + val("line6249_1"))); }

bool FormNT479::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    if (name == "line6248" && getFieldValue("married", "ID").isEmptyText() &&
        getFieldValue("common_law", "ID").isEmptyText()) {
        setMsgBox("You must be married or living common-law. (form ID)");
        return false;
    }
    if (name != "line7") return true;
    if (taxpayerNumber == 2 && getFieldValue("line7", "NT479", 0, taxpayerIndex() == 0 ? 1 : 0).doubleValue() != 0) {
        setMsgBox("You can't claim the credit since your spouse has claimed.");
        return false;
    }
    if (getFieldValue("DOB_year", "ID").doubleValue() > currTaxYear - 18) {
        setMsgBox("You must be 18 or older to claim line 7.");
        return false;
    }
    return true;
}

}  // namespace qm

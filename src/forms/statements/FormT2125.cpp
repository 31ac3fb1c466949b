#include "forms/statements/FormT2125.h"

#include <algorithm>
#include <vector>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

// Line M, the share of line 9369, with line 9974 to line O, less line 9943 to line Q; five other amounts.
const PartnerShare businessOrProfessionShare{"line9369", "line_M", "line_O", "line_Q", "other_partnership_expense%i",
                                             "other_partnership_expense_amount%i", "other_partnership_expense_total", 5};
// The net income reaches T1 line 135 or 139 from part 1 by line_in_T1, line 137 from part 2.
const BusinessIncomeLines businessPartLines{"part1"};

void FormT2125s::init() {
    FormBase::init();
    formAlias = "Business/Commission or Professional Activity";
    internalField = !initAllForm;
    add_formData();
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT2125::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 0;
    for (const char* f : {"netfile", "netfile135", "netfile139", "netfile137"}) new_field(f, fieldTypeText);
    // To Schedule 6, the summary and T778, and T1 lines 135 to 139 and 162 to 166.
    for (const char* f : {"only_income", "earnedIncome", "line135", "line139", "line137", "line162", "line166", "line164"})
        new_field(f, fieldTypeMoney);
    new_field("T1139_lineJ", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("T1139_lineE", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("line_in_T1", fieldTypeText);
    new_field("reconciliation", fieldTypeText);
    new_field("fiscal_to_month", fieldTypeMonth);
    new_field("fiscal_to_day", fieldTypeDay);
    new_field("part1", fieldTypeText);
    new_field("part2", fieldTypeText);
    new_field("line8299", fieldTypeMoney, subTypeNone, 0);  // gross business or professional income
    pageNum = 2;
    new_field("line9946", fieldTypeMoney, subTypeNone, 0);  // net income (loss)
}

void FormT2125::add_internal_fields() {
    pageNum = 0;
    new_field("net_income", fieldTypeMoney);
    new_field("capitalGain_deduction", fieldTypeMoney);
    new_field("motor_expense", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    declareBusinessIdentification(*this);
    for (const char* f : {"line_A", "line_B_1", "line_B_2", "line_B_3", "line_B", "line_C", "line_D", "line_E_1",
                          "line_E_2", "line_E_3", "line_E", "subtotal", "WIP", "line_F"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"line8000", "line8290", "line8230"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line_H_1", fieldTypeMoney);
    new_field("line_H", fieldTypeMoney);
    pageNum = 2;
    new_field("line_I", fieldTypeMoney);
    for (const char* f : {"line8300", "line8320", "line8360", "line8340", "line8450"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("income_subtotal", fieldTypeMoney);
    new_field("line8500", fieldTypeMoney, subTypeNone, 0);
    new_field("line8518", fieldTypeMoney, subTypeNone, 0);
    new_field("line_J", fieldTypeMoney);
    new_field("line8519", fieldTypeMoney, subTypeNone, 0);
    new_field("line_K", fieldTypeMoney);
    for (const char* f : businessOrProfessionExpenses)
        if (std::string_view(f) != "line9270") new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("other_expenses", fieldTypeText);
    new_field("line9270", fieldTypeMoney, subTypeNone, 0);
    new_field("line9368", fieldTypeMoney, subTypeNone, 0);
    new_field("line_L", fieldTypeMoney);
    new_field("line9369", fieldTypeMoney, subTypeNone, 0);
    businessOrProfessionShare.declareShare(*this);
    new_field("line9974", fieldTypeMoney, subTypeNone, 0);
    new_field("line_O_1", fieldTypeMoney);
    new_field("line_O", fieldTypeMoney);
    businessOrProfessionShare.declareDeduction(*this);
    pageNum = 3;
    businessOrProfessionShare.declareOtherAmounts(*this);
    declareHomeBlock(*this, true);
    declarePartners(*this, true);
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    pageNum = 4;
    declareBusinessCca(*this);
    pageNum = 5;
    declareMotorCharts(*this, true);
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

void FormT2125s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "only_income", {"line135", "line139", "line137"});
    businessPartLines.link(t);
    links(t, "line164", {"part2", "line8299"});
    links(t, "line137", {"part2"});
    linkReconciledIncome(t, "line137");
    links(t, "earnedIncome", {"part1", "part2", "line_in_T1", "line135", "line139", "line137"});
    if (!internalField) add_internal_srcs();
}

void FormT2125s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "line_B_3", {"line_B_1", "line_B_2"});
    links(t, "line_B", {"line_B_3"});
    links(t, "line_C", {"part1", "line_A", "line_B"});
    links(t, "line_E_3", {"line_E_1", "line_E_2"});
    links(t, "line_E", {"line_E_3"});
    links(t, "subtotal", {"line_D", "line_E"});
    links(t, "line_F", {"part2", "subtotal", "WIP"});
    links(t, "line8000", {"line_C", "line_F"});
    links(t, "line_H_1", {"line8290", "line8230"});
    links(t, "line_H", {"line_H_1"});
    links(t, "line8299", {"line8000", "line_H"});
    links(t, "line_I", {"line8299"});
    links(t, "income_subtotal", {"line8300", "line8320", "line8360", "line8340", "line8450"});
    links(t, "line8518", {"income_subtotal", "line8500"});
    links(t, "line_J", {"line8518"});
    links(t, "line8519", {"line_I", "line_J"});
    links(t, "line_K", {"part1", "line8519", "part2", "line8299"});
    links(t, "line9281", {"chartA_line15", "motor", "motor_expense"});
    for (const char* f : businessOrProfessionExpenses) add_field_src("line9368", f);
    links(t, "line_L", {"line9368"});
    links(t, "line9369", {"line_K", "line_L"});
    links(t, "line_O_1", {"line_M", "line9974"});
    links(t, "line_O", {"line_O_1"});
    businessOrProfessionShare.link(t);
    linkBusinessCca(t);
    linkMotorCharts(t, true);
    links(t, "capitalGain_deduction", {"T1 line254"});
    links(t, "netfile", {"line8000", "line8299", "income_subtotal", "line8519", "line9369", "line_O", "line9946"});
    businessPartLines.linkFilingFlags(t);
    links(t, "netfile137", {"netfile", "part2"});
}

QM_METHODS_BEGIN(FormT2125, FormStatement)
    QM_TEXT(line8299)
    QM_TEXT(line9369)
    QM_CAL(line_B_3_cal)
    QM_CAL(line_B_cal)
    QM_CAL(line_C_cal)
    QM_CAL(line_E_3_cal)
    QM_CAL(line_E_cal)
    QM_CAL(subtotal_cal)
    QM_CAL(line_F_cal)
    QM_CAL(line8000_cal)
    QM_CAL(line_H_1_cal)
    QM_CAL(line_H_cal)
    QM_CAL(line8299_cal)
    QM_CAL(line_I_cal)
    QM_CAL(income_subtotal_cal)
    QM_CAL(line8518_cal)
    QM_CAL(line_J_cal)
    QM_CAL(line8519_cal)
    QM_CAL(line_K_cal)
    QM_CAL(line9281_cal)
    QM_CAL(line9368_cal)
    QM_CAL(line_L_cal)
    QM_CAL(line9369_cal)
    QM_CAL(line_O_1_cal)
    QM_CAL(line_O_cal)
    addBusinessIncomeLines<businessPartLines>(t);
    QM_CAL(line137_cal)
    QM_CAL(line164_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(netfile_cal)
    QM_CAL(netfile137_cal)
    QM_TEXT(type_of_business_code)
    t.addText("line8300", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8300"); });
    t.addText("line8320", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8320"); });
    t.addText("line8360", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8360"); });
    t.addText("line8340", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8340"); });
    t.addText("line8450", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8450"); });
    t.addText("line8500", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8500"); });
    t.addText("line8518", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8518"); });
    t.addText("line8519", [](FormData& f) { return static_cast<Self&>(f).costOfGoods("line8519"); });
    addPartnerShare<businessOrProfessionShare>(t);
    addHomeBlock(t);
    addBusinessCca(t);
    addMotorCharts(t);
QM_METHODS_END

// Part 1, line B: the two amounts taken off the business income.
void FormT2125::line_B_3_cal() { setResult(val("line_B_1") + val("line_B_2")); }
void FormT2125::line_B_cal() { setResult(val("line_B_3")); }
// Line C: business income, line A less line B.
void FormT2125::line_C_cal() { ticked("part1") ? setResult(val("line_A") - val("line_B")) : setResult0(0); }
// Part 2, line E: the two amounts taken off the professional fees.
void FormT2125::line_E_3_cal() { setResult(val("line_E_1") + val("line_E_2")); }
void FormT2125::line_E_cal() { setResult(val("line_E_3")); }
// Fees less line E.
void FormT2125::subtotal_cal() { setResult(val("line_D") - val("line_E")); }
// Line F: professional income, with the work in progress.
void FormT2125::line_F_cal() { ticked("part2") ? setResult(val("subtotal") + val("WIP")) : setResult0(0); }
// Line 8000: adjusted gross sales or professional fees.
void FormT2125::line8000_cal() { setResult(val("line_C") + val("line_F")); }
// Line H: other income, lines 8290 and 8230.
void FormT2125::line_H_1_cal() { setResult(val("line8290") + val("line8230")); }
void FormT2125::line_H_cal() { setResult(val("line_H_1")); }
// Line 8299: gross business or professional income.
void FormT2125::line8299_cal() { setResult(val("line8000") + val("line_H")); }
void FormT2125::line_I_cal() { setResult(val("line8299")); }
// Cost of goods sold: opening inventory, purchases, labour, materials and other costs.
void FormT2125::income_subtotal_cal() { setResult(total({"line8300", "line8320", "line8360", "line8340", "line8450"})); }
// Line 8518: cost of goods sold, less the closing inventory.
void FormT2125::line8518_cal() { setResult(val("income_subtotal") - val("line8500")); }
void FormT2125::line_J_cal() { setResult(val("line8518")); }
// Line 8519: gross profit.
void FormT2125::line8519_cal() { setResult(val("line_I") - val("line_J")); }
// Line K: the gross profit of a business, the gross income of a profession.
void FormT2125::line_K_cal() {
    if (ticked("part1"))
        setResult(val("line8519"));
    else if (ticked("part2"))
        setResult(val("line8299"));
    else
        setResult0(0);
}
// Line 9281: motor vehicle expenses, the MOTOR child's and chart A's.
void FormT2125::line9281_cal() { setResult(businessMotorExpenses()); }
// Line 9368: total expenses.
void FormT2125::line9368_cal() { setResult(total(businessOrProfessionExpenses)); }
void FormT2125::line_L_cal() { setResult(val("line9368")); }
// Line 9369: net income before adjustments.
void FormT2125::line9369_cal() { setResult(val("line_K") - val("line_L")); }
// Line O: line M plus line 9974.
void FormT2125::line_O_1_cal() { setResult(val("line_M") + val("line9974")); }
void FormT2125::line_O_cal() { setResult(val("line_O_1")); }
// T1 line 137: professional income.
void FormT2125::line137_cal() { ticked("part2") ? setResult(reconciledIncome()) : setResult0(0); }
// T1 line 164: the gross professional income.
void FormT2125::line164_cal() { ticked("part2") ? setResult(val("line8299")) : setResult0(0); }
// Working income for Schedule 6: the income sent to the T1, when positive.
void FormT2125::only_income_cal() { setPositiveResult(val("line135") + val("line137") + val("line139")); }
// Earned income: the income sent to the T1, when not negative.
void FormT2125::earnedIncome_cal() {
    if (businessPartLines.earnedIncomeCal())
        return;
    if (ticked("part2"))
        setNonNegativeResult(val("line137"));
    else
        setResult0(0);
}
// The copy is filed when it holds income or a net amount.
void FormT2125::netfile_cal() {
    setFlagResult(anyAmount({"line8000", "line8299", "income_subtotal", "line8519", "line9369", "line_O", "line9946"}));
}
// Filed copies whose income goes to T1 line 137 (those of lines 135 and 139 are the block's).
void FormT2125::netfile137_cal() { setFlagResult(ticked("netfile") && ticked("part2")); }

void FormT2125::add_netfile_fields() {
    addMapRows({"8000", "8290", "8230", "8299", "8300", "8320", "8360", "8340", "8450", "8500", "8518", "8519",
                "8521", "8590", "8760", "9275", "9224", "8690", "8710", "8960", "8871", "8523", "9281", "8810",
                "8811", "8860", "9180", "8910", "9060", "9200", "9220", "9270", "9935", "9936", "9368", "9369",
                "9943", "9945", "9946", "9931", "9932", "9933", "9925", "9927", "9926", "9928", "9923", "9924"},
               {"8299", "8300", "8320", "8360", "8340", "8450", "8500", "8518", "8519", "9369", "9946"});
}

// A cost-of-goods-sold line is filed for a business only; a profession files 0.
std::string FormT2125::costOfGoods(const char* field) { return isTicked("part1") ? formatF0(number(field)) : "0"; }

std::string FormT2125::type_of_business_code() {
    if (isTicked("part1")) return "2";
    return isTicked("part2") ? "3" : "";
}

void FormT2125::init_value() {
    startTemplateValues();
    if (FieldData* f = field("line_in_T1")) f->setFieldValue(businessT1Lines[0].number);  // business income
}

bool FormT2125::form_validate(FieldData* field) { return industryCodeValid(field, {1, 4}); }

void FormT2125::Form_Change(FieldData* field) {
    optionBox("last_year_business_yes", "last_year_business_no", field);
    optionBox("part1", "part2", field);
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
    coupleChild(field, "motor", "MOTOR", childSlotMotor);
    untickedPartNotice(field);
}

// The amounts of a part count only while its box is ticked: the first amount
// typed into a part whose box is not ticked says so.
void FormT2125::untickedPartNotice(FieldData* field) {
    struct Part {
        const char* box;
        std::vector<const char*> amounts;
        const char* text;
    };
    static const Part parts[] = {
        {"part1", {"line_A", "line_B_1", "line_B_2"},
         "The business income of Part 1 counts only once the box \"Tick this box for business income\" is ticked: "
         "tick it for a business."},
        {"part2", {"line_D", "line_E_1", "line_E_2", "WIP"},
         "The professional income of Part 2 counts only once the box \"Tick this box for professional income\" is "
         "ticked: tick it for a profession."}};
    if (inBatch || field->numValue == 0) return;
    for (const Part& p : parts) {
        if (std::find(p.amounts.begin(), p.amounts.end(), field->fieldName) == p.amounts.end()) continue;
        if (isTicked(p.box)) return;
        for (const char* other : p.amounts)
            if (other != field->fieldName && number(other) != 0) return;
        MsgBox(p.text);
    }
}

int FormT2125::printNum() {
    if (parent && parent->internalField) return -1;
    return number("line8299") != 0 || number("line_L") != 0 ? 0 : -1;
}

}  // namespace qm

#include "forms/statements/FormT2124.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

// Line h, the share of line g, less line 9943 to line j; five other amounts.
const PartnerShare businessShare{"line_g", "line_h", "line_h", "line_j", "other_partnership_expense%i",
                                 "other_partnership_expense_amount%i", "other_partnership_expense_total", 5};
// The net income reaches T1 line 135 or 139 by line_in_T1.
const BusinessIncomeLines businessLines{};

void FormT2124s::init() {
    FormBase::init();
    formAlias = "Business/Commission Activity";
    internalField = !initAllForm;
    add_formData();
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT2124::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 0;
    for (const char* f : {"netfile", "netfile135", "netfile139"}) new_field(f, fieldTypeText);
    // To Schedule 6, the summary and T778, and T1 lines 135, 139, 162 and 166.
    for (const char* f : {"only_income", "earnedIncome", "line135", "line139", "line162", "line166"})
        new_field(f, fieldTypeMoney);
    new_field("T1139_lineJ", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("T1139_lineE", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("line_in_T1", fieldTypeText);
    new_field("reconciliation", fieldTypeText);
    new_field("fiscal_to_month", fieldTypeMonth);
    new_field("fiscal_to_day", fieldTypeDay);
    new_field("line8299", fieldTypeMoney, subTypeNone, 0);  // gross business income
    pageNum = 2;
    new_field("line9946", fieldTypeMoney, subTypeNone, 0);  // net income (loss)
}

void FormT2124::add_internal_fields() {
    pageNum = 0;
    new_field("net_income", fieldTypeMoney);
    new_field("capitalGain_deduction", fieldTypeMoney);
    new_field("motor_expense", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    declareBusinessIdentification(*this);
    for (const char* f : {"line_a", "line_b_1", "line_b_2", "line_b_3", "line_b"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"line8000", "line8290", "line8230", "line8300", "line8320", "line8360", "line8340", "line8450"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("income_subtotal", fieldTypeMoney);
    new_field("line8500", fieldTypeMoney, subTypeNone, 0);
    new_field("line8518", fieldTypeMoney, subTypeNone, 0);
    new_field("line_d", fieldTypeMoney);
    new_field("line8519", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : businessExpenses) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("expense_subtotal", fieldTypeMoney);
    new_field("other_expenses", fieldTypeText);
    for (const char* f : {"line9935", "line9936", "line9368"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line_f", fieldTypeMoney);
    new_field("line9369", fieldTypeMoney, subTypeNone, 0);
    pageNum = 2;
    new_field("line_g", fieldTypeMoney);
    businessShare.declareLines(*this);
    businessShare.declareOtherAmounts(*this);
    declareHomeBlock(*this, false);
    declarePartners(*this, true);
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    pageNum = 3;
    declareBusinessCca(*this);
    pageNum = 4;
    declareMotorCharts(*this, true);
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

void FormT2124s::add_cal_srcs() {
    FormBase& t = *this;
    businessLines.link(t);
    links(t, "only_income", {"line135", "line139"});
    links(t, "earnedIncome", {"line_in_T1", "line135", "line139"});
    if (!internalField) add_internal_srcs();
}

void FormT2124s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "capitalGain_deduction", {"T1 line254"});
    links(t, "income_subtotal", {"line8300", "line8320", "line8360", "line8340", "line8450"});
    links(t, "line8518", {"income_subtotal", "line8500"});
    links(t, "line9281", {"chartA_line15", "motor", "motor_expense"});
    linkBusinessCca(t);
    linkMotorCharts(t, true);
    links(t, "line_b_3", {"line_b_1", "line_b_2"});
    links(t, "line_b", {"line_b_3"});
    links(t, "line8000", {"line_a", "line_b"});
    links(t, "line8299", {"line8000", "line8290", "line8230"});
    links(t, "line_d", {"line8518"});
    links(t, "line8519", {"line8299", "line_d"});
    for (const char* f : businessExpenses) add_field_src("expense_subtotal", f);
    links(t, "line9368", {"expense_subtotal", "line9935", "line9936"});
    links(t, "line_f", {"line9368"});
    links(t, "line9369", {"line8519", "line_f"});
    links(t, "line_g", {"line9369"});
    businessShare.link(t);
    links(t, "netfile", {"line_a", "line8000", "line8299", "income_subtotal", "line8519", "line9369", "line_j", "line9946"});
    businessLines.linkFilingFlags(t);
}

QM_METHODS_BEGIN(FormT2124, FormStatement)
    QM_TEXT(line8299)
    QM_TEXT(line9369)
    QM_CAL(line_b_3_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line8000_cal)
    QM_CAL(line8299_cal)
    QM_CAL(income_subtotal_cal)
    QM_CAL(line8518_cal)
    QM_CAL(line_d_cal)
    QM_CAL(line8519_cal)
    QM_CAL(line9281_cal)
    QM_CAL(expense_subtotal_cal)
    QM_CAL(line9368_cal)
    QM_CAL(line_f_cal)
    QM_CAL(line9369_cal)
    QM_CAL(line_g_cal)
    addBusinessIncomeLines<businessLines>(t);
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(netfile_cal)
    addPartnerShare<businessShare>(t);
    addHomeBlock(t);
    addBusinessCca(t);
    addMotorCharts(t);
QM_METHODS_END

// Line b: the two amounts taken off the sales.
void FormT2124::line_b_3_cal() { setResult(val("line_b_1") + val("line_b_2")); }
void FormT2124::line_b_cal() { setResult(val("line_b_3")); }
// Line 8000: adjusted gross sales, line a less line b.
void FormT2124::line8000_cal() { setResult(val("line_a") - val("line_b")); }
// Line 8299: gross business income, lines 8000, 8290 and 8230.
void FormT2124::line8299_cal() { setResult(val("line8000") + val("line8290") + val("line8230")); }
// Cost of goods sold: opening inventory, purchases, labour, materials and other costs.
void FormT2124::income_subtotal_cal() { setResult(total({"line8300", "line8320", "line8360", "line8340", "line8450"})); }
// Line 8518: cost of goods sold, less the closing inventory.
void FormT2124::line8518_cal() { setResult(val("income_subtotal") - val("line8500")); }
void FormT2124::line_d_cal() { setResult(val("line8518")); }
// Line 8519: gross profit.
void FormT2124::line8519_cal() { setResult(val("line8299") - val("line_d")); }
// Line 9281: motor vehicle expenses, the MOTOR child's and chart A's.
void FormT2124::line9281_cal() { setResult(businessMotorExpenses()); }
// The twenty expense lines.
void FormT2124::expense_subtotal_cal() { setResult(total(businessExpenses)); }
// Line 9368: total expenses.
void FormT2124::line9368_cal() { setResult(val("expense_subtotal") + val("line9935") + val("line9936")); }
void FormT2124::line_f_cal() { setResult(val("line9368")); }
// Line 9369: net income before adjustments.
void FormT2124::line9369_cal() { setResult(val("line8519") - val("line_f")); }
void FormT2124::line_g_cal() { setResult(val("line9369")); }
// Working income for Schedule 6: the income sent to the T1, when positive.
void FormT2124::only_income_cal() { setPositiveResult(val("line135") + val("line139")); }
// Earned income: the income sent to the T1, when not negative.
void FormT2124::earnedIncome_cal() {
    if (!businessLines.earnedIncomeCal()) setResult0(0);
}
// The copy is filed when it holds income or a net amount.
void FormT2124::netfile_cal() {
    setFlagResult(anyAmount({"line_a", "line8000", "line8299", "income_subtotal", "line8519", "line9369", "line_j", "line9946"}));
}

// The codes of the business statement's map, each filed from its own field but
// for the gross income, the net income before adjustments and the net income.
void FormT2124::add_netfile_fields() {
    addMapRows({"8000", "8290", "8230", "8299", "8300", "8320", "8360", "8340", "8450", "8500", "8518", "8519",
                "8521", "8590", "8760", "9275", "9224", "8690", "8710", "8960", "8871", "8523", "9281", "8810",
                "8811", "8860", "9180", "8910", "9060", "9200", "9220", "9270", "9935", "9936", "9368", "9369",
                "9943", "9945", "9946", "9931", "9932", "9933", "9925", "9927", "9926", "9928", "9923", "9924"},
               {"8299", "9369", "9946"});
}

void FormT2124::init_value() {
    startTemplateValues();
    if (FieldData* f = field("line_in_T1")) f->setFieldValue(businessT1Lines[0].number);  // business income
}

bool FormT2124::form_validate(FieldData* field) { return industryCodeValid(field, {4}); }

void FormT2124::Form_Change(FieldData* field) {
    optionBox("last_year_business_yes", "last_year_business_no", field);
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
    coupleChild(field, "motor", "MOTOR", childSlotMotor);
}

int FormT2124::printNum() {
    if (parent && parent->internalField) return -1;
    return number("line8299") != 0 || number("line_f") != 0 ? 0 : -1;
}

}  // namespace qm

/*
 * Computes a professional activity statement and passes its net income on to other forms. Amounts
 * run from the fees in line_a through line8000 and line8299, less the expenses in line9368, to
 * line9369, from which the partner share works; line137 takes the outcome, and only_income and
 * earnedIncome follow it. Fields and links come in two stages, an outer set and an internal set
 * that can wait. Calculations find their operands by field name, so declaration, link and method
 * must agree on each name.
 */
#include "forms/statements/FormT2032.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

// Line e, the share of line 9369, less line 9943 to line g; five other amounts.
const PartnerShare professionalShare{"line9369", "line_e", "line_e", "line_g", "expense%i", "expense_amount%i",
                                     "expense_total", 5, true};

void FormT2032s::init() {
    FormBase::init();
    formAlias = "Professional Activity";
    // Set before add_formData because add_cal_srcs tests it: when initAllForm is true this is
    // false, and the internal links are made together with the outer ones.
    internalField = !initAllForm;
    add_formData();
}

const StatementNames& FormT2032::names() const {
    // Built on the first call and shared by all copies; members other than taxShelter keep their
    // defaults.
    static const StatementNames names{.taxShelter = "tax_shelter_id"};
    return names;
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT2032::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    declareTemplateFlows(*this, "line137");  // line 8299 reaches T1 line 164
}

void FormT2032::add_internal_fields() {
    declareTemplateIdentity(*this);
    for (const char* f : {"last_year_business_yes", "last_year_business_no", "business_name", "business_address",
                          "industry_code", "main_product", "city"})
        new_field(f, fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    for (const char* f : {"partnership_id_number", "person_preparing_form", "tax_shelter_id", "business_number"})
        new_field(f, fieldTypeText);
    new_field("percentage_of_partnership", fieldTypePercent, subTypeNone, 4);
    new_field("accounting_method_cash", fieldTypeText);
    new_field("accounting_method_accrual", fieldTypeText);
    for (const char* f : {"line_a", "line_b_1", "line_b_2", "line_b_3", "line_b", "income_subtotal", "work_in_progress"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"line8000", "line8290", "line8230"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    // The same list drives the links into expenses_subtotal and its sum, so a line added to
    // businessExpenses is declared, linked and totalled together.
    for (const char* f : businessExpenses) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("expenses_subtotal", fieldTypeMoney);
    new_field("other_expenses", fieldTypeText);
    for (const char* f : {"line9935", "line9936", "line9368"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line9368_1", fieldTypeMoney);
    new_field("line9369", fieldTypeMoney, subTypeNone, 0);
    professionalShare.declareLines(*this);
    // pageNum holds for the fields declared after it, so the order of these blocks matters: the
    // share's lines above stay on the earlier page, its other amounts go to page 2.
    pageNum = 2;
    professionalShare.declareOtherAmounts(*this);
    declareHomeBlock(*this, false);
    declarePartners(*this, true);
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    pageNum = 3;
    declareBusinessCca(*this);
    pageNum = 4;
    declareMotorCharts(*this, false);
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

void FormT2032s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "only_income", {"line137"});
    linkReconciledIncome(t, "line137");
    links(t, "earnedIncome", {"line137"});
    // While internalField is set, the internal links are left to a separate run of
    // add_internal_srcs, since the fields they name are declared only once the form is in use.
    if (!internalField) add_internal_srcs();
}

void FormT2032s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    // A T1139 child copies this amount from its parent into cal_line_ii, where it caps that form's
    // cal_lineB.
    links(t, "capitalGain_deduction", {"T1 line254"});
    links(t, "line_b_3", {"line_b_1", "line_b_2"});
    links(t, "line_b", {"line_b_3"});
    links(t, "income_subtotal", {"line_a", "line_b"});
    links(t, "line8000", {"income_subtotal", "work_in_progress"});
    links(t, "line8299", {"line8000", "line8290", "line8230"});
    links(t, "line9281", {"chartA_line15"});
    for (const char* f : businessExpenses) add_field_src("expenses_subtotal", f);
    links(t, "line9368", {"expenses_subtotal", "line9935", "line9936"});
    links(t, "line9368_1", {"line9368"});
    links(t, "line9369", {"line8299", "line9368_1"});
    professionalShare.link(t);
    linkBusinessCca(t);
    linkMotorCharts(t, false);
    // The same seven fields that netfile_cal tests; keep both lists equal, or the flag can miss a
    // change in an amount.
    links(t, "netfile", {"line_a", "income_subtotal", "line8000", "line8299", "line9369", "line_g", "line9946"});
}

QM_METHODS_BEGIN(FormT2032, FormStatement)
    QM_TEXT(line8299)
    QM_TEXT(line9369)
    QM_CAL(line_b_3_cal)
    QM_CAL(line_b_cal)
    QM_CAL(income_subtotal_cal)
    QM_CAL(line8000_cal)
    QM_CAL(line8299_cal)
    QM_CAL(line9281_cal)
    QM_CAL(expenses_subtotal_cal)
    QM_CAL(line9368_cal)
    QM_CAL(line9368_1_cal)
    QM_CAL(line9369_cal)
    QM_CAL(line137_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(netfile_cal)
    addPartnerShare<professionalShare>(t);
    addHomeBlock(t);
    addBusinessCca(t);
    addMotorCharts(t);
QM_METHODS_END

// Line b: the two amounts taken off the fees.
void FormT2032::line_b_3_cal() { setResult(val("line_b_1") + val("line_b_2")); }
// With line_b_1 at 300 and line_b_2 at 200, line_b_3 and line_b are both 500; fees of 10,000 then
// leave an income_subtotal of 9,500.
void FormT2032::line_b_cal() { setResult(val("line_b_3")); }
// Fees less line b.
void FormT2032::income_subtotal_cal() { setResult(val("line_a") - val("line_b")); }
// Line 8000: adjusted professional fees, with the work in progress.
void FormT2032::line8000_cal() { setResult(val("income_subtotal") + val("work_in_progress")); }
// Line 8299: gross professional income, lines 8000, 8290 and 8230.
void FormT2032::line8299_cal() { setResult(val("line8000") + val("line8290") + val("line8230")); }
// Line 9281: motor vehicle expenses, from chart A.
void FormT2032::line9281_cal() { setResult(val("chartA_line15")); }
// The twenty expense lines.
void FormT2032::expenses_subtotal_cal() { setResult(total(businessExpenses)); }
// Line 9368: total expenses.
void FormT2032::line9368_cal() { setResult(val("expenses_subtotal") + val("line9935") + val("line9936")); }
// Carries total expenses over to be subtracted: with line8299 at 10,500 and line9368 at 4,750,
// line9369 becomes 5,750; larger expenses make it negative.
void FormT2032::line9368_1_cal() { setResult(val("line9368")); }
// Line 9369: net income before adjustments.
void FormT2032::line9369_cal() { setResult(val("line8299") - val("line9368_1")); }
// T1 line 137: the net income, or the reconciled income of the T1139 child.
void FormT2032::line137_cal() { setResult(reconciledIncome()); }
// Working income for Schedule 6: line 137 when positive.
void FormT2032::only_income_cal() { setPositiveResult(val("line137")); }
// Earned income: line 137 when not negative.
void FormT2032::earnedIncome_cal() { setNonNegativeResult(val("line137")); }
// The copy is filed when it holds income or a net amount.
void FormT2032::netfile_cal() {
    setFlagResult(anyAmount({"line_a", "income_subtotal", "line8000", "line8299", "line9369", "line_g", "line9946"}));
}

void FormT2032::add_netfile_fields() {
    addMapRows({"8000", "8290", "8230", "8299", "8521", "8590", "8760", "9275", "9224", "8690", "8710", "8960", "8871",
                "8523", "9281", "8810", "8811", "8860", "9180", "8910", "9060", "9200", "9220", "9270", "9935", "9936",
                "9368", "9369", "9943", "9945", "9946", "9931", "9932", "9933", "9925", "9927", "9926", "9928", "9923",
                "9924"},
               {"8299", "9369", "9946"});
}

void FormT2032::init_value() { startTemplateValues(); }

bool FormT2032::form_validate(FieldData* field) { return industryCodeValid(field, {1}); }

void FormT2032::Form_Change(FieldData* field) {
    optionBox("last_year_business_yes", "last_year_business_no", field);
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    // The T1139 child tied to this field stores its results in this copy as T1139_lineE and
    // T1139_lineJ.
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
}

int FormT2032::printNum() {
    // Tested first, so a form whose internal fields are still held back gives -1 before any amount
    // is read. After that a nonzero amount of either sign gives 0: line8299 at 0 with line9946 at
    // -200 gives 0, both at 0 give -1.
    if (parent && parent->internalField) return -1;
    return number("line8299") != 0 || number("line9946") != 0 ? 0 : -1;
}

}  // namespace qm

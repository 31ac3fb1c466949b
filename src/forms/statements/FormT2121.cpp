#include "forms/statements/FormT2121.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

// Six classes in area A, three rows in each of areas B to E.
const CcaClassChart fishingClassChart{"areaA_class_number", "areaA_start_UCC", "areaA_cost_of_addition",
                                      "areaA_proceeds_of_disposition", "areaA_after_UCC", "areaA_adjustment",
                                      "areaA_base_amount", "areaA_rate", "areaA_CCA", "areaA_end_UCC", 6};
// Areas B and C name a total cost in the third position and areas D and E a proceed, so one
// structure serves additions and dispositions alike. The initialisers are positional, so a swapped
// name would compile and attach to the wrong column.
const CcaPartArea fishingAreaB{"areaB_class_number", "areaB_property", "areaB_total_cost", "areaB_personal_part",
                               "areaB_business_part", "line9925", 3, 0};
const CcaPartArea fishingAreaC{"areaC_class_number", "areaC_property", "areaC_total_cost", "areaC_personal_part",
                               "areaC_business_part", "line9927", 3, 0};
const CcaPartArea fishingAreaD{"areaD_class_number", "areaD_property", "areaD_proceed", "areaD_personal_part",
                               "areaD_business_part", "line9926", 3, 0};
const CcaPartArea fishingAreaE{"areaE_class_number", "areaE_property", "areaE_proceed", "areaE_personal_part",
                               "areaE_business_part", "line9928", 3, 0};

// Line c, the share of line 9369, less line 9943 to line e; three other amounts.
const PartnerShare fishingShare{"line9369", "line_c", "line_c", "line_e", "other_partnership_expense%i",
                                "other_partnership_expense_amount%i", "other_partnership_expense_total", 3, true};

// internalField has to be settled before the sources are linked, because add_cal_srcs reads it to
// decide whether the internal links are added. It is true when initAllForm is off.
void FormT2121s::init() {
    FormBase::init();
    formAlias = "Fishing Activity";
    internalField = !initAllForm;
    add_formData();
}

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid and is shared by all copies.
const StatementNames& FormT2121::names() const {
    static const StatementNames names{.lastYearYes = "final_year_fishing_yes"};
    return names;
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT2121::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    // add_cal_srcs links line143, only_income and earnedIncome even for an internal copy, so these
    // fields belong to this early stage and not to add_internal_fields.
    declareTemplateFlows(*this, "line143");  // line 8299 reaches T1 line 170
}

// The order matters: pageNum is running state that applies to the declarations after it, so moving
// a field across one of its assignments changes the field's page.
void FormT2121::add_internal_fields() {
    declareTemplateIdentity(*this);
    for (const char* f : {"final_year_fishing_yes", "final_year_fishing_no", "boat_name", "CFV_licence", "industry_code",
                          "main_species"})
        new_field(f, fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    for (const char* f : {"partnership_id_number", "person_preparing_form1", "person_preparing_form2",
                          "person_preparing_form3", "tax_shelter_id_number", "business_number"})
        new_field(f, fieldTypeText);
    new_field("percentage_of_partnership", fieldTypePercent, subTypeNone, 4);
    new_field("accounting_method_cash", fieldTypeText);
    new_field("accounting_method_accrual", fieldTypeText);
    for (const char* f : {"income1_1", "income1", "income2", "income3", "income4", "income5", "income6", "income7"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"sharesperson_income1", "sharesperson_income2", "other_income"}) new_field(f, fieldTypeText);
    new_field("income8", fieldTypeMoney);
    // The final 0 makes these whole-dollar lines, unlike the income amounts above, which are
    // declared without it.
    for (const char* f : {"line9138", "line9062", "line9224", "line9136", "line8690", "line8710", "line8523", "line8760",
                          "line9281", "line8810", "line9137", "line8860", "line9060"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"expense1", "expense2", "expense3", "expense_subtotal1", "expense5"}) new_field(f, fieldTypeMoney);
    new_field("line8963", fieldTypeMoney, subTypeNone, 0);
    new_field("line8963_1", fieldTypeMoney);
    new_field("other_expense1", fieldTypeText);
    new_field("other_expense2", fieldTypeText);
    new_field("line9270", fieldTypeMoney, subTypeNone, 0);
    new_field("expense_subtotal2", fieldTypeMoney);
    for (const char* f : {"line9936", "line9935", "line9368"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line_b", fieldTypeMoney);
    new_field("line9369", fieldTypeMoney, subTypeNone, 0);
    fishingShare.declareLines(*this);
    pageNum = 2;
    // The share is declared in two steps because its lines belong with the income statement and
    // its other amounts on page 2.
    fishingShare.declareOtherAmounts(*this);
    declareHomeBlock(*this, false);
    for (const char* f : {"line9931", "line9932", "line9933"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    fishingClassChart.declare(*this);
    new_field("personal_part", fieldTypeMoney);
    new_field("areaA_total_CCA", fieldTypeMoney);
    pageNum = 3;
    // Declares the four areas from the same objects that link them and register their methods, so
    // a changed row count needs editing in one place.
    for (const CcaPartArea* area : {&fishingAreaB, &fishingAreaC, &fishingAreaD, &fishingAreaE}) area->declare(*this);
    new_field("line9923", fieldTypeMoney, subTypeNone, 0);
    new_field("line9924", fieldTypeMoney, subTypeNone, 0);
    declarePartners(*this, true);
    pageNum = 4;
    declareMotorCharts(*this, false);
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

// Links the amounts that leave the form, whether or not the copy is internal. The detailed links
// follow just for a copy that is not internal, whose detail fields exist.
void FormT2121s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "only_income", {"line143"});
    linkReconciledIncome(t, "line143");
    links(t, "earnedIncome", {"line143"});
    if (!internalField) add_internal_srcs();
}

// Each link lists what a calculation reads. An input used in a _cal method but left out here would
// not trigger a recalculation, and the result would go stale.
void FormT2121s::add_internal_srcs() {
    FormBase& t = *this;
    // A source with a form name in front, such as T4 box78, lies on another form; a bare name is a
    // field of this one.
    links(t, "income1_1", {"T4 box78", "T4 box79", "T4 box80", "T4F box14"});
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "capitalGain_deduction", {"T1 line254"});
    // These nine names must match the list in line8299_cal.
    links(t, "line8299", {"income1_1", "income1", "income2", "income3", "income4", "income5", "income6", "income7", "income8"});
    links(t, "line9281", {"chartA_line15"});
    links(t, "expense_subtotal1", {"expense1", "expense2", "expense3"});
    links(t, "line8963", {"expense_subtotal1", "expense5"});
    links(t, "line8963_1", {"line8963"});
    // The loop runs over the same fishingExpenses list that expense_subtotal2_cal adds, so an
    // expense added to the list is both linked and counted.
    for (const char* f : fishingExpenses) add_field_src("expense_subtotal2", f);
    // allowanceClaimed is given just the total's name, so the two deductions it takes off,
    // personal_part and home_expense11, show up as inputs here and not in line9936_cal.
    links(t, "line9936", {"areaA_total_CCA", "personal_part", "home_expense11"});
    links(t, "line9368", {"expense_subtotal2", "line9935", "line9936"});
    links(t, "line_b", {"line9368"});
    links(t, "line9369", {"line8299", "line_b"});
    fishingShare.link(t);
    fishingClassChart.link(t, "areaA_total_CCA");
    for (const CcaPartArea* area : {&fishingAreaB, &fishingAreaC, &fishingAreaD, &fishingAreaE}) area->link(t);
    // Takes the same false as declareMotorCharts, so that the links fit the charts that were
    // declared; change the two together.
    linkMotorCharts(t, false);
    // The five amounts are those tested in netfile_cal; a change to one list needs the same change
    // in the other.
    links(t, "netfile", {"line8299", "line8963", "line9369", "line_e", "line9946"});
}

// Ties the calculations and text values to their names; a _cal method carries the name of the
// field it fills, as line8963_cal does for line8963. The shared blocks at the end add the methods
// for the share, home, class, area and motor fields.
QM_METHODS_BEGIN(FormT2121, FormStatement)
    QM_TEXT(line8299)
    QM_TEXT(line9369)
    QM_CAL(income1_1_cal)
    QM_CAL(line8299_cal)
    QM_CAL(line9281_cal)
    QM_CAL(expense_subtotal1_cal)
    QM_CAL(line8963_cal)
    QM_CAL(line8963_1_cal)
    QM_CAL(expense_subtotal2_cal)
    QM_CAL(line9936_cal)
    QM_CAL(line9368_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line9369_cal)
    QM_CAL(areaA_total_CCA_cal)
    QM_CAL(line143_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(netfile_cal)
    QM_TEXT(business_name)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    QM_BOOL(IsBusinessAddress)
    addPartnerShare<fishingShare>(t);
    // The share, chart and area objects are template arguments, so they need static storage and
    // cannot become locals of a function.
    addHomeBlock(t);
    addCcaClassChart<fishingClassChart>(t);
    addCcaPartAreas<fishingAreaB, fishingAreaC, fishingAreaD, fishingAreaE>(t);
    addMotorCharts(t);
QM_METHODS_END

// Fishing income from the slips: T4 boxes 78, 79 and 80 and T4F box 14, over all their copies.
void FormT2121::income1_1_cal() {
    // With two T4 slips showing 3,000 and 2,000 in box 78 and a T4F showing 1,500 in box 14, the
    // result is 6,500.
    setResult(fieldSumValue("box78", "T4") + fieldSumValue("box79", "T4") + fieldSumValue("box80", "T4") +
              fieldSumValue("box14", "T4F"));
}
// Line 8299: gross fishing income.
void FormT2121::line8299_cal() {
    setResult(total({"income1_1", "income1", "income2", "income3", "income4", "income5", "income6", "income7", "income8"}));
}
// Line 9281: motor vehicle expenses, from chart A.
void FormT2121::line9281_cal() { setResult(val("chartA_line15")); }
// Nets, traps and gear.
void FormT2121::expense_subtotal1_cal() { setResult(total({"expense1", "expense2", "expense3"})); }
// Line 8963: their subtotal less line 5.
void FormT2121::line8963_cal() { setResult(val("expense_subtotal1") - val("expense5")); }
void FormT2121::line8963_1_cal() { setResult(val("line8963")); }
// The fishing expenses.
void FormT2121::expense_subtotal2_cal() { setResult(total(fishingExpenses)); }
// Line 9936: capital cost allowance, less the personal part and the part among the home expenses.
void FormT2121::line9936_cal() { setResult(allowanceClaimed("areaA_total_CCA")); }
// Line 9368: total expenses.
void FormT2121::line9368_cal() { setResult(val("expense_subtotal2") + val("line9935") + val("line9936")); }
// Carries total expenses to the income side. With line8299 at 50,000 and line_b at 62,000,
// line9369 becomes -12,000, and the loss keeps its sign.
void FormT2121::line_b_cal() { setResult(val("line9368")); }
// Line 9369: net income before adjustments.
void FormT2121::line9369_cal() { setResult(val("line8299") - val("line_b")); }
// Total capital cost allowance of the classes.
void FormT2121::areaA_total_CCA_cal() { setResult(fishingClassChart.allowances()); }
// T1 line 143: the net income, or the reconciled income of the T1139 child.
void FormT2121::line143_cal() { setResult(reconciledIncome()); }
// Working income for Schedule 6: line 143 when positive.
void FormT2121::only_income_cal() { setPositiveResult(val("line143")); }
// Earned income: line 143 when not negative.
void FormT2121::earnedIncome_cal() { setNonNegativeResult(val("line143")); }
// The copy is filed when it holds income or a net amount.
void FormT2121::netfile_cal() { setFlagResult(anyAmount({"line8299", "line8963", "line9369", "line_e", "line9946"})); }

// Rows go by bare line number, without the "line" of the field names. Working amounts such as
// income1 to income8 have no row of their own and count through 8299.
void FormT2121::add_netfile_fields() {
    addMapRows({"8299", "9138", "9062", "9224", "9136", "8690", "8710", "8523", "8760", "9281", "8810", "9137", "8860",
                "9060", "8963", "9270", "9936", "9935", "9368", "9369", "9943", "9945", "9946", "9931", "9932", "9933",
                "9925", "9927", "9926", "9928", "9923", "9924"},
               {"8299", "9369", "9946"});
}

// The boat's name stands for the business name.
std::string FormT2121::business_name() { return cut30(text("boat_name")); }
// The three lines of the person preparing the form stand for the address.
std::string FormT2121::business_address_long() {
    // The separators are added even around empty lines, so three empty lines give two spaces and
    // not an empty string.
    return text("person_preparing_form1") + " " + text("person_preparing_form2") + " " + text("person_preparing_form3");
}
std::string FormT2121::business_address() { return cut30(business_address_long()); }
std::string FormT2121::street_address() { return cut30(text("person_preparing_form1")); }
// A postal code alone is enough for true, although business_address_long does not include it.
bool FormT2121::IsBusinessAddress() {
    return isTicked("person_preparing_form1") || isTicked("person_preparing_form2") ||
           isTicked("person_preparing_form3") || isTicked("postal_code");
}

void FormT2121::init_value() { startTemplateValues(); }

bool FormT2121::form_validate(FieldData* field) { return industryCodeValid(field, {3}); }

void FormT2121::Form_Change(FieldData* field) {
    optionBox("final_year_fishing_yes", "final_year_fishing_no", field);
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
}

// Gives 0 when there is gross income or expense and -1 otherwise, so a copy with no income but a
// line_b of 450 still gets 0. A copy under an internal parent gives -1 whatever its amounts; the
// null test comes first because a copy may have no parent.
int FormT2121::printNum() {
    if (parent && parent->internalField) return -1;
    return number("line8299") != 0 || number("line_b") != 0 ? 0 : -1;
}

}  // namespace qm

#include "forms/statements/FormT2042.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

namespace {

// The income lines added in line 9659, in the order of the printed form.
const std::initializer_list<const char*> kIncome = {
    "line9371", "line9372", "line9373", "line9374", "line9375", "line9376", "line9377", "line9378",
    "line9370", "line9421", "line9422", "line9423", "line9424", "line9420", "line9425", "line9426",
    "line9471", "line9472", "line9473", "line9474", "line9470", "line9476", "line9477", "line9520",
    "line9541", "line9542", "line9540", "line9570", "line9601", "line9604", "line9605", "line9600"};

// Area E: six classes of part XI, and four properties of part XVII whose allowance is entered.
const CcaClassChart farmClassChart{"areaE_partXI_class_number", "areaE_partXI_start_UCC",
                                   "areaE_partXI_cost_of_addition", "areaE_partXI_proceeds_of_disposition",
                                   "areaE_partXI_after_UCC", "areaE_partXI_adjustment", "areaE_partXI_base_amount",
                                   "areaE_partXI_rate", "areaE_partXI_CCA", "areaE_partXI_end_UCC", 6};
const char* const kPartXVII = "areaE_partXVII_CCA%i";
const int kPartXVIIRows = 4;

// Areas A to D: four rows each of additions and dispositions.
const CcaPartArea farmAreaA{"areaA_class_number", "areaA_property", "areaA_total_cost", "areaA_personal_part",
                            "areaA_business_part", "line9925", 4, 0};
const CcaPartArea farmAreaB{"areaB_class_number", "areaB_property", "areaB_total_cost", "areaB_personal_part",
                            "areaB_business_part", "line9927", 4, 0};
const CcaPartArea farmAreaC{"areaC_class_number", "areaC_property", "areaC_proceed", "areaC_personal_part",
                            "areaC_business_part", "line9926", 4, 0};
const CcaPartArea farmAreaD{"areaD_class_number", "areaD_property", "areaD_proceed", "areaD_personal_part",
                            "areaD_business_part", "line9928", 4, 0};

void wholeDollars(FormData& copy, std::initializer_list<const char*> names) {
    for (const char* f : names) copy.new_field(f, fieldTypeMoney, subTypeNone, 0);
}

}  // namespace

// Line d, the share of line c, less line 9943 to line f; three other amounts.
const PartnerShare farmShare{"line_c", "line_d", "line_d", "line_f", "other_partnership_expense%i",
                             "other_partnership_expense_amount%i", "other_partnership_expense_total", 3};

void FormT2042s::init() {
    FormBase::init();
    formAlias = "Farming Activity";
    internalField = !initAllForm;
    add_formData();
}

const StatementNames& FormT2042::names() const {
    static const StatementNames names{.lastYearYes = "last_year_farming_yes"};
    return names;
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT2042::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 0;
    new_field("netfile", fieldTypeText);
    // To Schedule 6, T1 line 141, the loss carry-back, the summary and T778.
    for (const char* f : {"only_income", "earnedIncome", "line141"}) new_field(f, fieldTypeMoney);
    // The restricted farm loss, which line 141's method works out and stores.
    new_field("line141_1", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("T1139_lineJ", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("T1139_lineE", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("reconciliation", fieldTypeText);
    new_field("farm_loss_type", fieldTypeText);
    new_field("fiscal_to_month", fieldTypeMonth);
    new_field("fiscal_to_day", fieldTypeDay);
    new_field("line9659", fieldTypeMoney, subTypeNone, 0);  // gross farming income, to T1 line 168
    pageNum = 2;
    new_field("line9946", fieldTypeMoney, subTypeNone, 0);  // net income (loss)
    new_field("line5495", fieldTypeMoney, subTypeNone, 0);  // restricted farm loss
}

void FormT2042::add_internal_fields() {
    declareTemplateIdentity(*this);
    pageNum = 0;
    new_field("motor_expense", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    new_field("motor", fieldTypeText);
    for (const char* f : {"last_year_farming_yes", "last_year_farming_no", "farm_name", "farm_address"})
        new_field(f, fieldTypeText);
    new_field("acres_owned", fieldTypeNumber);
    new_field("acres_farmed", fieldTypeNumber);
    for (const char* f : {"industry_code", "main_product", "township"}) new_field(f, fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    for (const char* f : {"partnership_id_number", "person_preparing_form1", "person_preparing_form2", "business_number"})
        new_field(f, fieldTypeText);
    new_field("percentage_of_partnership", fieldTypePercent, subTypeNone, 4);
    new_field("accounting_method_cash", fieldTypeText);
    new_field("accounting_method_accrual", fieldTypeText);
    // The eight grain and oilseed lines carry cents; the other income lines are whole dollars.
    int line = 0;
    for (const char* f : kIncome)
        if (std::string_view(f) != "line9600") new_field(f, fieldTypeMoney, subTypeNone, ++line <= 8 ? -1 : 0);
    for (const char* f : {"other_income1", "other_income2", "other_income3"}) new_field(f, fieldTypeText);
    wholeDollars(*this, {"line9600"});
    pageNum = 2;
    new_field("line_a", fieldTypeMoney);
    wholeDollars(*this, farmExpenses);
    new_field("other_expense1", fieldTypeText);
    new_field("other_expense2", fieldTypeText);
    new_field("other_expense_amount1", fieldTypeMoney);
    new_field("other_expense_amount2", fieldTypeMoney);
    wholeDollars(*this, {"line9790"});
    new_field("line9790_1", fieldTypeMoney);
    new_field("expenses_subtotal", fieldTypeMoney);
    wholeDollars(*this, {"line9935", "line9936", "line9898"});
    new_field("line_b", fieldTypeMoney);
    wholeDollars(*this, {"line9899", "line9941", "line9942"});
    new_field("line_c", fieldTypeMoney);
    farmShare.declareLines(*this);
    farmAreaA.declare(*this);
    pageNum = 3;
    for (const CcaPartArea* area : {&farmAreaB, &farmAreaC, &farmAreaD}) area->declare(*this);
    farmClassChart.declare(*this);
    new_field("areaE_partXI_total_CCA", fieldTypeMoney);
    new_field("CCA_on_home_expenses", fieldTypeMoney);
    for (int i = 1; i <= kPartXVIIRows; ++i) {
        new_field(format("areaE_partXVII_year%i", i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("areaE_partXVII_property%i", i), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(format("areaE_partXVII_month%i", i), fieldTypeNumber, subTypeNone, -1, nullptr, true);
        new_field(format("areaE_partXVII_cost%i", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(format("areaE_partXVII_rate%i", i), fieldTypePercent, subTypeNone, 2, nullptr, true);
        new_field(format(kPartXVII, i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(format("areaE_partXVII_total_CCA%i", i), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    new_field("areaE_partXVII_total_CCA", fieldTypeMoney);
    pageNum = 4;
    wholeDollars(*this, {"line9923", "line9924", "line9929", "line9930"});
    farmShare.declareOtherAmounts(*this);
    declareHomeBlock(*this, false);
    wholeDollars(*this, {"line9931", "line9932", "line9933"});
    declarePartners(*this, true);
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

void FormT2042s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "only_income", {"line141"});
    linkRestrictedFarmIncome(t, "line141");
    links(t, "earnedIncome", {"line141"});
    links(t, "line5495", {"farm_loss_type", "line9946"});
    if (!internalField) add_internal_srcs();
}

void FormT2042s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    for (const char* f : kIncome) add_field_src("line9659", f);
    links(t, "line_a", {"line9659"});
    links(t, "line9790", {"other_expense_amount1", "other_expense_amount2"});
    links(t, "line9790_1", {"line9790"});
    links(t, "line9819", {"motor", "motor_expense"});
    for (const char* f : farmExpenses) add_field_src("expenses_subtotal", f);
    links(t, "expenses_subtotal", {"line9790_1"});
    links(t, "line9936", {"areaE_partXI_total_CCA", "CCA_on_home_expenses", "areaE_partXVII_total_CCA"});
    links(t, "line9898", {"expenses_subtotal", "line9935", "line9936"});
    links(t, "line_b", {"line9898"});
    links(t, "line9899", {"line_a", "line_b"});
    links(t, "line_c", {"line9899", "line9941", "line9942"});
    farmShare.link(t);
    for (const CcaPartArea* area : {&farmAreaA, &farmAreaB, &farmAreaC, &farmAreaD}) area->link(t);
    farmClassChart.link(t, "areaE_partXI_total_CCA");
    for (int i = 1; i <= kPartXVIIRows; ++i) add_field_src("areaE_partXVII_total_CCA", format(kPartXVII, i));
    links(t, "capitalGain_deduction", {"T1 line254"});
    links(t, "netfile", {"line9659", "line9946"});
}

QM_METHODS_BEGIN(FormT2042, FormStatement)
    QM_CAL(line9659_cal)
    QM_CAL(line_a_cal)
    QM_CAL(line9790_cal)
    QM_CAL(line9790_1_cal)
    QM_CAL(line9819_cal)
    QM_CAL(expenses_subtotal_cal)
    QM_CAL(line9936_cal)
    QM_CAL(line9898_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line9899_cal)
    QM_CAL(line_c_cal)
    QM_CAL(areaE_partXI_total_CCA_cal)
    QM_CAL(areaE_partXVII_total_CCA_cal)
    QM_CAL(line141_cal)
    QM_CAL(line5495_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(netfile_cal)
    QM_TEXT(line9659)
    QM_TEXT(line9899)
    QM_TEXT(business_name)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    QM_BOOL(IsAcresFarmed)
    QM_BOOL(IsAcresOwned)
    addPartnerShare<farmShare>(t);
    addHomeBlock(t);
    addCcaClassChart<farmClassChart>(t);
    addCcaPartAreas<farmAreaA, farmAreaB, farmAreaC, farmAreaD>(t);
QM_METHODS_END

// Line 9659: gross income, the income lines added.
void FormT2042::line9659_cal() { setResult(total(kIncome)); }
// Line a: line 9659.
void FormT2042::line_a_cal() { setResult(val("line9659")); }
// Line 9790: other expenses, the two described amounts.
void FormT2042::line9790_cal() { setResult(val("other_expense_amount1") + val("other_expense_amount2")); }
void FormT2042::line9790_1_cal() { setResult(val("line9790")); }
// Line 9819: motor vehicle expenses, the MOTOR child's total while the motor box is ticked.
void FormT2042::line9819_cal() { setResult(ticked("motor") ? val("motor_expense") : 0); }
// The expenses added, with other expenses.
void FormT2042::expenses_subtotal_cal() { setResult(total(farmExpenses) + val("line9790_1")); }
// Line 9936: capital cost allowance, part XI less the part among the home expenses, plus part XVII.
void FormT2042::line9936_cal() {
    setResult(val("areaE_partXI_total_CCA") - val("CCA_on_home_expenses") + val("areaE_partXVII_total_CCA"));
}
// Line 9898: total farm expenses, the subtotal, eligible capital property and capital cost allowance.
void FormT2042::line9898_cal() { setResult(val("expenses_subtotal") + val("line9935") + val("line9936")); }
// Line b: line 9898.
void FormT2042::line_b_cal() { setResult(val("line9898")); }
// Line 9899: net income (loss) before adjustments, line a less line b.
void FormT2042::line9899_cal() { setResult(val("line_a") - val("line_b")); }
// Line c: line 9899 with the two adjustments, lines 9941 and 9942.
void FormT2042::line_c_cal() { setResult(val("line9899") + val("line9941") + val("line9942")); }
// Area E, part XI: total capital cost allowance of the classes.
void FormT2042::areaE_partXI_total_CCA_cal() { setResult(farmClassChart.allowances()); }
// Area E, part XVII: total capital cost allowance of the properties.
void FormT2042::areaE_partXVII_total_CCA_cal() { setResult(sumRows(kPartXVII, 1, kPartXVIIRows)); }
// T1 line 141: the income the T1 receives, limited by the restricted farm loss rule.
void FormT2042::line141_cal() { setRestrictedFarmIncome(*this); }
// Line 5495: the whole loss of a farming business that is not the chief source of income.
void FormT2042::line5495_cal() {
    const double net = val("line9946");
    setResult0(textOf("farm_loss_type").starts_with('P') && net < 0 ? -net : 0);
}
// Working income for Schedule 6: line 141 when positive.
void FormT2042::only_income_cal() { setPositiveResult(val("line141")); }
// Earned income: line 141 when not negative.
void FormT2042::earnedIncome_cal() { setNonNegativeResult(val("line141")); }
// The copy is filed when it holds gross income or a net amount.
void FormT2042::netfile_cal() { setFlagResult(anyAmount({"line9659", "line9946"})); }

void FormT2042::add_netfile_fields() {
    addMapRows({"9371", "9372", "9373", "9374", "9375", "9376", "9377", "9378", "9370", "9421", "9422", "9423", "9424",
                "9420", "9425", "9426", "9471", "9472", "9473", "9474", "9470", "9476", "9477", "9520", "9541", "9542",
                "9540", "9570", "9601", "9604", "9605", "9600", "9659", "9661", "9662", "9663", "9664", "9711", "9712",
                "9713", "9760", "9764", "9795", "9796", "9797", "9798", "9799", "9802", "9803", "9804", "9805", "9808",
                "9809", "9810", "9811", "9814", "9819", "9820", "9937", "9938", "9790", "9935", "9936", "9898", "9899",
                "9941", "9942", "9943", "9945", "9946", "9925", "9927", "9926", "9928", "9923", "9924", "9929", "9930",
                "9931", "9932", "9933"},
               {"9659", "9899", "9946"});
}

std::string FormT2042::line9659() { return mapAmount("line9659"); }
std::string FormT2042::line9899() { return mapAmount("line9899"); }

// The farm's name and location stand for the business name and address.
std::string FormT2042::business_name() { return cut30(text("farm_name")); }
std::string FormT2042::business_address_long() { return text("farm_address") + " " + text("township"); }
std::string FormT2042::business_address() { return cut30(business_address_long()); }
std::string FormT2042::street_address() { return cut30(text("farm_address")); }
bool FormT2042::IsAcresFarmed() { return number("acres_farmed") != 0; }
bool FormT2042::IsAcresOwned() { return number("acres_owned") != 0; }

void FormT2042::init_value() { startTemplateValues(); }

bool FormT2042::form_validate(FieldData* field) { return industryCodeValid(field, {2}); }

void FormT2042::Form_Change(FieldData* field) {
    optionBox("last_year_farming_yes", "last_year_farming_no", field);
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
    coupleChild(field, "motor", "MOTOR", childSlotMotor);
}

int FormT2042::printNum() {
    if (parent && parent->internalField) return -1;
    return number("line9659") != 0 || number("line_b") != 0 || number("line9946") != 0 ? 0 : -1;
}

}  // namespace qm

#include "forms/statements/FormT776.h"

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"

namespace qm {

namespace {

std::string portion(const char* expense) { return std::string(expense) + "_1"; }

}  // namespace

// Four classes in area A, three rows in each of areas B to E with their rental portions.
const CcaClassChart rentalClassChart{"areaA_class_number", "areaA_start_UCC", "areaA_cost_of_addition",
                                     "areaA_proceed_of_disposition", "areaA_after_UCC", "areaA_adjustment",
                                     "areaA_base_amount", "areaA_rate", "areaA_CCA", "areaA_end_UCC", 4};
const CcaPartArea rentalAreaB{"areaB_class_number", "areaB_property", "areaB_total_cost", "areaB_personal_portion",
                              "areaB_rental_portion", "line9925", 3, 2};
const CcaPartArea rentalAreaC{"areaC_class_number", "areaC_property", "areaC_total_cost", "areaC_personal_portion",
                              "areaC_rental_portion", "line9927", 3, 2};
const CcaPartArea rentalAreaD{"areaD_class_number", "areaD_property", "areaD_proceed", "areaD_personal_portion",
                              "areaD_rental_portion", "line9926", 3, 2};
const CcaPartArea rentalAreaE{"areaE_class_number", "areaE_property", "areaE_proceed", "areaE_personal_portion",
                              "areaE_rental_portion", "line9928", 3, 2};

void FormT776s::init() {
    FormBase::init();
    formAlias = "Rental Property";
    internalField = !initAllForm;
    add_formData();
}

const StatementNames& FormT776::names() const {
    static const StatementNames names{.period = "", .lastYearYes = "final_year_operation_yes", .sixDecimalAmounts = true};
    return names;
}

// Fields read by other forms exist from the start; the rest once the form is in use.
void FormT776::add_fields() {
    FormDataSFD::add_fields();
    hasChildForm = true;
    pageNum = 0;
    new_field("netfile", fieldTypeText);
    pageNum = 1;
    new_field("line8299", fieldTypeMoney);  // gross rental income, to T1 line 160
    new_field("line9946", fieldTypeMoney);  // net rental income (loss), to T1 line 126
    // What the copy gives the allowance pool of the return's rental statements.
    pageNum = 0;
    new_field(rentalPoolIncomeField, fieldTypeMoney);
    new_field(rentalPoolClaimedField, fieldTypeMoney);
}

void FormT776::add_internal_fields() {
    pageNum = 0;
    new_field("motor_expense", fieldTypeMoney, subTypeNone, -1, "0");
    pageNum = 1;
    for (const char* f : {"motor", "name", "business_name"}) new_field(f, fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("from_year", fieldTypeYear);
    new_field("from_month", fieldTypeMonth);
    new_field("from_day", fieldTypeDay);
    new_field("to_year", fieldTypeYear);
    new_field("to_month", fieldTypeMonth, subTypeNone, -1, "12");
    new_field("to_day", fieldTypeDay, subTypeNone, -1, "31");
    for (const char* f : {"final_year_operation_yes", "final_year_operation_no", "accounting_method_cash",
                          "accounting_method_accrual", "partnership_id_number", "person_preparing_form"})
        new_field(f, fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    for (const char* f : {"address_of_person_preparing_form", "tax_shelter_id_number", "business_number"})
        new_field(f, fieldTypeText);
    new_field("percentage_of_partnership", fieldTypePercent, subTypeNone, 4);
    declarePartners(*this, false);
    for (int i = 1; i <= 3; ++i) new_field(format("property%i_address", i), fieldTypeText);
    for (int i = 1; i <= 3; ++i) new_field(format("property%i_postal_code", i), fieldTypeText, subTypePostalCode);
    for (int i = 1; i <= 3; ++i) new_field(format("property%i_number_of_units", i), fieldTypeNumber);
    for (int i = 1; i <= 3; ++i) new_field(format("property%i_gross_rent", i), fieldTypeMoney);
    new_field("line8141", fieldTypeMoney);
    new_field("line8230", fieldTypeMoney);
    for (const char* f : rentalExpenses) {
        new_field(f, fieldTypeMoney);
        new_field(portion(f), fieldTypeMoney);
    }
    for (const char* f : {"line9949_1", "line9949", "line_b", "line9369", "line_c", "line9945", "subtotal1", "line9947",
                          "subtotal2", "line9948", "subtotal3", "line9936", "line_d"})
        new_field(f, fieldTypeMoney);
    new_field("line_d_1", fieldTypeMoney, subTypeNegative);
    new_field("line9974", fieldTypeMoney);
    new_field("line9943", fieldTypeMoney);
    pageNum = 2;
    rentalClassChart.declare(*this);
    new_field("areaA_total_CCA", fieldTypeMoney);
    new_field("your_share_of_CCA", fieldTypeMoney);
    for (const CcaPartArea* area : {&rentalAreaB, &rentalAreaC, &rentalAreaD, &rentalAreaE}) area->declare(*this);
    new_field("line9923", fieldTypeMoney);
    new_field("line9924", fieldTypeMoney);
}

// The rental statement has no links from the start: T1 reads its entered and deferred lines.
void FormT776s::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormT776s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "line8141", {"property1_gross_rent", "property2_gross_rent", "property3_gross_rent"});
    links(t, "line8299", {"line8141", "line8230"});
    links(t, "line9281", {"motor", "motor_expense"});
    for (const char* f : rentalExpenses) add_field_src("line9949_1", f);
    for (const char* f : rentalExpenses) add_field_src("line9949", portion(f));
    links(t, "line_b", {"line9949_1", "line9949"});
    links(t, "line9369", {"line8299", "line_b"});
    links(t, "line_c", {"percentage_of_partnership", "line9369"});
    links(t, "subtotal1", {"line_c", "line9945"});
    links(t, "subtotal2", {"subtotal1", "line9947"});
    links(t, "subtotal3", {"subtotal2", "line9948"});
    linkRentalAllowanceTaken(t, "line9936");
    links(t, "line_d", {"subtotal3", "line9936"});
    links(t, "line9946", {"line_d_1", "line_d", "line9974", "line9943"});
    rentalClassChart.link(t, "areaA_total_CCA");
    links(t, "areaA_total_CCA", {"your_share_of_CCA"});
    for (const CcaPartArea* area : {&rentalAreaB, &rentalAreaC, &rentalAreaD, &rentalAreaE}) area->link(t);
    links(t, "netfile", {"line8299", "line9369", "subtotal2", "subtotal3", "line_d"});
    links(t, rentalPoolIncomeField, {"subtotal3", "line_d_1", "line9974", "line9943"});
    links(t, rentalPoolClaimedField, {"areaA_total_CCA", "line_d_1"});
}

QM_METHODS_BEGIN(FormT776, FormStatement)
    QM_TEXT(line8299)
    QM_TEXT(line9369)
    QM_CAL(line8141_cal)
    QM_CAL(line8299_cal)
    QM_CAL(line9281_cal)
    QM_CAL(line9949_1_cal)
    QM_CAL(line9949_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line9369_cal)
    QM_CAL(line_c_cal)
    QM_CAL(subtotal1_cal)
    QM_CAL(subtotal2_cal)
    QM_CAL(subtotal3_cal)
    QM_CAL(line9936_cal)
    QM_CAL(line_d_cal)
    QM_CAL(line9946_cal)
    QM_CAL(areaA_total_CCA_cal)
    QM_CAL(netfile_cal)
    QM_CAL(pool_income_cal)
    QM_CAL(pool_allowance_cal)
    QM_TEXT(partnership_id_number)
    QM_TEXT(tax_shelter_id_number)
    QM_TEXT(business_name)
    QM_BOOL(IsBusinessAddress)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    addCcaClassChart<rentalClassChart>(t);
    addCcaPartAreas<rentalAreaB, rentalAreaC, rentalAreaD, rentalAreaE>(t);
QM_METHODS_END

// Line 8141: gross rents of the properties.
void FormT776::line8141_cal() { setResult(total({"property1_gross_rent", "property2_gross_rent", "property3_gross_rent"})); }
// Line 8299: gross rental income, with the other income.
void FormT776::line8299_cal() { setResult(val("line8141") + val("line8230")); }
// Line 9281: motor vehicle expenses, from the MOTOR child while the box is ticked.
void FormT776::line9281_cal() { setResult(ticked("motor") ? val("motor_expense") : 0); }
// Line 9949_1: total expenses.
void FormT776::line9949_1_cal() { setResult(total(rentalExpenses)); }
// Line 9949: total personal portion.
void FormT776::line9949_cal() {
    double sum = 0;
    for (const char* f : rentalExpenses) sum += val(portion(f));
    setResult(sum);
}
// Line b: deductible expenses, never below 0.
void FormT776::line_b_cal() { setResult(pos(val("line9949_1") - val("line9949"))); }
// Line 9369: net income (loss) before adjustments.
void FormT776::line9369_cal() { setResult(val("line8299") - val("line_b")); }
// Line c: your share of line 9369.
void FormT776::line_c_cal() { setResult(yourShare("line9369")); }
// Subtotals: less line 9945, plus recaptured allowance (9947), less the terminal loss (9948).
void FormT776::subtotal1_cal() { setResult(val("line_c") - val("line9945")); }
void FormT776::subtotal2_cal() { setResult(val("subtotal1") + val("line9947")); }
void FormT776::subtotal3_cal() { setResult(val("subtotal2") - val("line9948")); }
// Line 9936: capital cost allowance, which can neither create nor increase a loss
// of all the rental properties together.
void FormT776::line9936_cal() { setResult(rentalAllowanceTaken(*this)); }
// Line d: net income after the allowance.
void FormT776::line_d_cal() { setResult(val("subtotal3") - val("line9936")); }
// Line 9946: net rental income (loss); an amount on line d_1 replaces line d.
void FormT776::line9946_cal() { setResult(inRentalAllowancePool() ? val("line_d") : partnershipRentalIncome()); }
// Allowance of the classes, or your share of it when entered.
void FormT776::areaA_total_CCA_cal() {
    const double share = val("your_share_of_CCA");
    setResult(share != 0 ? share : rentalClassChart.allowances());
}
// The copy is filed when it holds income or a net amount.
void FormT776::netfile_cal() { setFlagResult(anyAmount({"line8299", "line9369", "subtotal2", "subtotal3", "line_d"})); }
// The income before the allowance and the allowance claimed that the copy
// brings to the return's allowance pool. A partnership's statement (line d_1
// entered) brings the partner's share, its line 9946, and no allowance: its own
// allowance is limited on it alone.
void FormT776::pool_income_cal() { setResult(inRentalAllowancePool() ? val("subtotal3") : partnershipRentalIncome()); }
void FormT776::pool_allowance_cal() { setResult(inRentalAllowancePool() ? pos(val("areaA_total_CCA")) : 0); }

void FormT776::add_netfile_fields() {
    addMapRows({"8141", "8230", "8299", "8521", "8690", "8710", "8960", "8871", "9281", "8810", "8860", "9180", "9060",
                "9200", "9220", "9270", "9949", "9369", "9945", "9947", "9948", "9936", "9974", "9943", "9946", "9925",
                "9927", "9926", "9928", "9923", "9924"},
               {"8299", "9369", "9946"});
}

std::string FormT776::partnerFirstName(int n) const {
    const std::string first = text(format("partner%i_first_name", n));
    return first.empty() && !text(format("partner%i_last_name", n)).empty() ? " " : first;
}

std::string FormT776::partnership_id_number() { return text("partnership_id_number"); }
std::string FormT776::tax_shelter_id_number() { return text("tax_shelter_id_number"); }
std::string FormT776::business_name() {
    const std::string name = text("business_name");
    return name.empty() ? " " : cut30(name);
}
bool FormT776::IsBusinessAddress() {
    return isTicked("address_of_person_preparing_form") || isTicked("postal_code");
}
std::string FormT776::business_address_long() { return text("address_of_person_preparing_form"); }
std::string FormT776::business_address() { return cut30(business_address_long()); }
// The street: the address up to its first comma.
std::string FormT776::street_address() {
    const std::string address = text("address_of_person_preparing_form");
    return cut30(address.substr(0, address.find(',')));
}

void FormT776::init_value() {
    if (FieldData* f = field("to_month")) f->setFieldValue("12");
    if (FieldData* f = field("to_day")) f->setFieldValue("31");
    keepPartnerNames(*this);
}

void FormT776::Form_Change(FieldData* field) {
    optionBox("accounting_method_cash", "accounting_method_accrual", field);
    optionBox("final_year_operation_yes", "final_year_operation_no", field);
    coupleChild(field, "motor", "MOTOR", childSlotMotor);
}

int FormT776::printNum() {
    if (parent && parent->internalField) return -1;
    for (const char* f : {"line8299", "line_b", "line9945", "line9947", "line9948", "line9936", "line_d_1", "line9974",
                          "line9943", "line9946"})
        if (number(f) != 0) return 0;
    return -1;
}

}  // namespace qm

#include "forms/statements/ProgrammeStatement.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/LifeCycle.h"
#include "model/ReferenceTables.h"
#include "model/Services.h"
#include "model/Validation.h"

namespace qm {

namespace {

// Income lines added into farming_income_totalB, in the order of the form.
const std::initializer_list<const char*> kOtherIncome = {"line9540", "line9544", "line9574", "line9575", "line9601",
                                                         "line9605", "line9607", "line9610", "line9611", "line9612",
                                                         "line9613", "line9614", "line9600"};
// The allowable expenses, total D.
const std::initializer_list<const char*> kAllowable = {"line9661", "line9662", "line9663", "line9665", "line9713",
                                                       "line9714", "line9764", "line9799", "line9801", "line9802",
                                                       "line9815", "line9822", "line9836", "line9953"};
// The non-allowable expenses, total E.
const std::initializer_list<const char*> kNonAllowable = {
    "line9760", "line9765", "line9792", "line9795", "line9796", "line9798", "line9804", "line9805", "line9807", "line9808",
    "line9809", "line9810", "line9811", "line9816", "line9819", "line9820", "line9821", "line9823", "line9824", "line9825",
    "line9826", "line9827", "line9829", "line9935", "line9936", "line9937", "line9938", "line9896"};
// The capital cost lines the T1175 child writes.
const std::initializer_list<const char*> kCcaLines = {"line9925", "line9927", "line9926", "line9928",
                                                      "line9923", "line9924", "line9929", "line9930",
                                                      "line9931", "line9932", "line9933"};
// Section 9's fixed lines, in the order of the form.
const char* const kSection9Lines[] = {"section9_line104", "section9_line123", "section9_line145", "section9_line105",
                                      "section9_line106", "section9_line125", "section9_line124", "section9_line141",
                                      "section9_line142", "section9_line113", "section9_line108", "section9_line109",
                                      "section9_line143", "section9_line144"};

// The exclusive box pairs of the change handler, in order; a kind handles those it has.
const char* const kPairs[][2] = {
    {"letter2contact_yes", "letter2contact_no"},
    {"last_year_farming_yes", "last_year_farming_no"},
    {"sole_proprietorship", "partnership"},
    {"cycle_once_yes", "cycle_once_no"},
    {"disaster_yes", "disaster_no"},
    {"public_yes", "public_no"},
    {"combined_operation_yes", "combined_operation_no"},
    {"add1", "remove1"},
    {"add2", "remove2"},
    {"add3", "remove3"},
    {"add4", "remove4"},
    {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
    {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
};

// Shown by sectionCodesValid when provinceBit gives 0. It informs the user but does not by itself
// refuse the value being checked.
const char* const kProvinceWarning =
    "Designate your resident province on form ID. Otherwise, you can't input inventory valuation code for "
    "AgriStability and AgriInvest Programs.\nIf your province of residence is not BC, SK, MB, NB, NS, NL or YT, use "
    "form T1163 instead of T1273.";
// Shared by sections 7 and 8, whose codes are both looked up by the bit of the current province.
const char* const kInventoryMessage =
    "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and AgriInvest "
    "Programs Harmonized Guide for current province.";
// Given when an ending inventory is entered in a section 8 row whose code is perishable.
// clearPerishableInventory covers the other order of entry, where the code comes after the
// inventory.
const char* const kPerishableMessage = "Perishable crop inventory valuation codes can't have an ending inventory value.";
// For sections 10 and 12, which accept a code from either of two lists.
const char* const kExpenseCommodityMessage =
    "Code can't be found in Expense Code List and Commodity List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
// For section 11, whose second list differs from the one used by sections 10 and 12.
const char* const kCommodityPaymentMessage =
    "Code can't be found in Commodity List and Program Payment Lists in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
const char* const kProductiveCapacityMessage =
    "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
// For the sale and purchase rows, whose codes are checked on harmonized and other statements
// alike.
const char* const kCommodityMessage = "Not a valid commodity code.";
// The type of farm loss: one of the letters its label names, in either case.
const WordList kFarmLossTypes{
    {"P", "N"}, "The type of farm loss can only be P (restricted farm loss), N (no loss claimed) or blank."};
// The purchase code of the point-of-sale adjustments, which the commodity list does not hold.
const char* const kSaleAdjustmentCode = "575";

// Builds the name of a numbered field, so row("other_PIN", 3) gives "other_PIN3". Declarations,
// links and accessors all use it, and a changed pattern would have to match the rows written out
// by hand, such as commodity_purchase1.
std::string row(const char* base, int n) { return format("%@%i", base, n); }
// A text shorter than the prefix is simply unequal, since substr stops at the end of the text.
// Rows match whatever their number: "commodity_sale_code12" starts with "commodity_sale_code".
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The number a text starts with (leading blanks skipped), 0 when it starts with none.
double leadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Filing formats of the supplementary sections.
std::string quantity(double x) { return x == 0 ? "0" : formatF0(x * year::filedQuantityScale); }
// Files a price in cents without a decimal point: 12.50 becomes "1250". Zero is written out as "0"
// rather than left empty.
std::string price(double x) { return x == 0 ? "0" : formatF0(x * 100); }
// Rounds to whole dollars before formatting, which matters on a statement B, whose sections 10 to
// 12 keep cents: 1234.56 becomes "1235".
std::string wholeAmount(double x) { return x == 0 ? "0" : formatF0(roundTo(x, 0)); }
// Pads a code to three digits, so "12" becomes "012". An empty code is filed as "000", and a code
// is read only as far as its leading number goes.
std::string sectionCode(const std::string& code) { return code.empty() ? "000" : zeroPad(leadingNumber(code), 3); }
// Turns a pair of boxes into one answer: "1" for yes, "2" for no and an empty text when neither is
// ticked. Yes is tested first and wins if both are set. Several presence tests rely on the empty
// text to mean that the question was not answered.
std::string yesNo(bool yes, bool no) { return yes ? "1" : no ? "2" : ""; }

// The province bit of the harmonized provinces; 0 for any other.
int provinceBit() {
    // Pairs each harmonized province with its bit in the code table. The province codes are
    // compared exactly, so another spelling or case falls through to 0.
    static const std::pair<const char*, int> bits[] = {
        {"BC", Industry_code::bitBC}, {"SK", Industry_code::bitSK}, {"MB", Industry_code::bitMB},
        {"NL", Industry_code::bitNL}, {"NB", Industry_code::bitNB}, {"NS", Industry_code::bitNS},
        {"YT", Industry_code::bitYT}};
    for (const auto& [code, bit] : bits)
        if (currProvince == code) return bit;
    // AB, ON and PE end here, as does a province not yet chosen. Callers treat 0 as having no
    // inventory lists to search.
    return 0;
}

// Tells whether a code is in one of the numbered lists. Without a code table the answer is false,
// so a validator that depends on it refuses the code instead of letting it through unchecked.
bool inList(int list, const std::string& code) {
    const Industry_code* codes = industryCodes();
    return codes && codes->code_found(list, code);
}

// The values whose presence files a copy in the AgriStability and AgriInvest
// group: the same names for every statement, put together once.
const std::vector<std::string>& caisSources() {
    // Built on the first call and kept for the life of the program. linkProgrammeStatement links
    // these names to CAIS and CAIS_cal tests the same names, so a source added here is both linked
    // and read. The list holds 74 names: 30 prices, 24 amounts, 14 fixed lines and 6 numbered
    // rows.
    static const std::vector<std::string> sources = [] {
        std::vector<std::string> out;
        for (int n = 1; n <= 15; ++n) out.push_back(row("section7_endofyear_price", n));
        for (int n = 1; n <= 15; ++n) out.push_back(row("section8_endofyear_price", n));
        // These three sections have eight rows each, against fifteen in sections 7 and 8. The
        // bounds must agree with the rows declared in add_internal_fields.
        for (const char* base : {"section10_endofyear_amount", "section11_ending_receivable", "section12_endofyear_amount"})
            for (int n = 1; n <= 8; ++n) out.push_back(row(base, n));
        for (const char* line : kSection9Lines) out.push_back(line);
        for (int n = 1; n <= 6; ++n) out.push_back(row("section9_number", n));
        return out;
    }();
    return sources;
}

}  // namespace

// ---------------------------------------------------------------- fields

void ProgrammeStatement::add_fields() {
    // The fields declared here are the ones that other forms or linkProgrammeFlows refer to, such
    // as line141, line9946 and participant_id. The remaining ones wait for add_internal_fields.
    // pageNum is state shared by the declarations: it is set before each group, so moving a
    // new_field call across an assignment changes the page in force when it is declared.
    FormDataSFD::add_fields();
    hasChildForm = true;
    const bool b = isStatementB();
    pageNum = 0;
    new_field("netfile", fieldTypeText);
    // A statement B keeps the test of its own amounts apart from the final flag, because netfile
    // also depends on the flag of its statement A.
    if (b) new_field("netfile1", fieldTypeText);
    if (harmonized()) new_field("CAIS", fieldTypeText);
    for (const char* f : {"only_income", "earnedIncome", "line141"}) new_field(f, fieldTypeMoney);
    // The restricted farm loss, which line 141's method works out and stores.
    new_field("line141_1", fieldTypeMoney, subTypeNone, -1, "0");
    // Both T1139 amounts start at "0", so they hold a number before a reconciliation child has
    // written to them.
    new_field("T1139_lineJ", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("T1139_lineE", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("line5495", fieldTypeMoney, subTypeNone, 0);
    pageNum = 1;
    new_field("farm_loss_type", fieldTypeText);
    new_field("reconciliation", fieldTypeText);
    // The harmonized statement A declares its PIN here, where its statement B can find it. The
    // other statement A declares participant_id in add_internal_fields, so each kind declares the
    // field once.
    if (harmonized() && !b) new_field("participant_id", fieldTypeNISAPIN);
    pageNum = 2;
    new_field("fiscal_to_month", fieldTypeMonth);
    new_field("fiscal_to_day", fieldTypeDay);
    pageNum = 4;
    new_field("line9959", fieldTypeMoney, subTypeNone, 0);
    new_field("line9946", fieldTypeMoney, subTypeNone, 0);
    if (harmonized()) {
        pageNum = 5;
        // The six contract numbers count towards the presence of section 8 as well, through
        // IsContractNumber.
        for (int n = 1; n <= 6; ++n) new_field(row("contract_number", n), fieldTypeText);
    }
}

// Declares the rest of the fields according to the two traits of the kind: b for a statement B, h
// for a harmonized one. The lambdas only shorten the declarations. A field that exists on one kind
// alone must also be linked under the same condition in linkProgrammeStatement.
void ProgrammeStatement::add_internal_fields() {
    const bool b = isStatementB(), h = harmonized();
    auto texts = [this](std::initializer_list<const char*> names) {
        for (const char* f : names) new_field(f, fieldTypeText);
    };
    // Money kept without decimals, used for the numbered filing lines. The totals between them go
    // through amounts and keep the default decimals.
    auto wholes = [this](std::initializer_list<const char*> names) {
        for (const char* f : names) new_field(f, fieldTypeMoney, subTypeNone, 0);
    };
    auto amounts = [this](std::initializer_list<const char*> names) {
        for (const char* f : names) new_field(f, fieldTypeMoney);
    };
    // Declares base1, base2 and so on, from first to last inclusive. The bounds can start above 1,
    // as for the purchase rows, where row 1 has its own declaration with starting values.
    auto rows = [this](const char* base, int first, int last, int type, int decimals = -1, bool chart = false) {
        for (int n = first; n <= last; ++n) new_field(row(base, n), type, subTypeNone, decimals, nullptr, chart);
    };
    // An operation number at the head of a page of a statement B (T1274 repeats two).
    auto operationNumbers = [&](int page) {
        // A harmonized statement B carries two numbers on a page, operation_num and
        // operation_number. A harmonized statement A has operation_number alone, a statement B
        // that is not harmonized has it on pages 2 to 4, and the remaining kind has neither.
        if (h && b) new_field(row("operation_num", page), fieldTypeText);
        if (h || (b && page < 5)) new_field(row("operation_number", page), fieldTypeText);
    };

    pageNum = 0;
    if (b) new_field("SIN", fieldTypeText);  // for the reconciliation child
    // These amounts start at "0" because line9936_cal adds and subtracts them as soon as the cca
    // box is ticked, perhaps before the T1175 child has supplied any.
    for (const char* f : {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8"})
        new_field(f, fieldTypeMoney, subTypeNone, -1, "0");
    amounts({"net_income", "capitalGain_deduction"});
    new_field("motor_expense", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("home_expense", fieldTypeMoney, subTypeNone, -1, "0");
    // Plain storage for the T1175 child's lines. They have no calculation here and go straight
    // into the filing map at the end of add_netfile_fields.
    wholes(kCcaLines);

    pageNum = 1;
    texts({"cca", "motor"});
    // Identification, contact and programme questions exist on a statement A alone. The accessors
    // of a statement B must therefore read them through the A, as idText does.
    if (!b) {
        new_field("telephone_day", fieldTypePhone);
        new_field("telephone_night", fieldTypePhone);
        new_field("fax", fieldTypePhone);
        texts({"first_name", "last_name"});
        // SIN, participant_id and province_of_main_farmstead sit at a different place in the order
        // on the two kinds of statement A. Each is declared under opposite tests of h, so exactly
        // one declaration takes effect, with the harmonized participant_id coming from add_fields.
        if (!h) new_field("SIN", fieldTypeSIN);
        texts({"contact_person"});
        if (h) texts({"letter2contact_yes", "letter2contact_no"});
        new_field("contact_first_name", fieldTypeText, subTypeName);
        new_field("contact_last_name", fieldTypeText, subTypeName);
        texts({"contact_business_name", "contact_address"});
        new_field("contact_city", fieldTypeText, subTypeCity);
        texts({"contact_province"});
        new_field("contact_postal_code", fieldTypeText, subTypePostalCode);
        new_field("contact_telephone_day", fieldTypePhone);
        new_field("contact_fax", fieldTypePhone);
        if (h) new_field("SIN", fieldTypeSIN);
        if (!h) new_field("participant_id", fieldTypeNISAPIN);
        texts({"industry_code"});
        new_field("number_of_years_farm", fieldTypeNumber);
        texts({"last_year_farming_yes", "last_year_farming_no"});
        if (h) texts({"province_of_main_farmstead"});
        texts({"cycle_once_yes", "cycle_once_no", "disaster_yes", "disaster_no"});
        if (!h) texts({"province_of_main_farmstead"});
    }
    if (h && !b) {
        texts({"public_yes", "public_no", "district_name", "district_number", "quarter", "section", "township", "range",
               "meridian", "combined_operation_yes", "combined_operation_no", "no_longer_combin"});
        rows("other_PIN", 1, 4, fieldTypeText);
        // Each add and remove box belongs to the other_PIN of the same number. Form_Change keeps
        // the two exclusive, and pin_indicator files them as one answer.
        for (int n = 1; n <= 4; ++n) {
            new_field(row("add", n), fieldTypeText);
            new_field(row("remove", n), fieldTypeText);
        }
        texts({"receipts", "information_worksheet", "other"});
        rows("other_detail", 1, 5, fieldTypeText);
    }

    pageNum = 2;
    // Page 2 holds the number that the user enters. The numbers on later pages are calculated
    // copies of it.
    operationNumbers(2);
    texts({"farm_name", "business_number", "address"});
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    texts({"sole_proprietorship", "partnership", "method_of_accounting"});
    new_field("fiscal_from_year", fieldTypeYear);
    new_field("fiscal_from_month", fieldTypeMonth);
    new_field("fiscal_from_day", fieldTypeDay);
    declareFiscalYearEnd(*this, taxYearText);
    texts({"member_of_feeder_association", "corp_share_landlord", "corp_share_tenant"});
    rows("commodity_sale", 1, 29, fieldTypeText);
    rows("commodity_sale_code", 1, 29, fieldTypeText);
    rows("commodity_sale_amount", 1, 29, fieldTypeMoney);
    wholes({"line9950"});
    // Declared from the same list that farming_income_totalB links and sums, so a line added to
    // kOtherIncome is declared, linked and totalled together. It still needs its own entry in
    // add_netfile_fields.
    wholes(kOtherIncome);
    rows("other_farming_income", 1, 5, fieldTypeText);
    rows("other_farming_income_line", 1, 5, fieldTypeText);
    rows("other_farming_income_amount", 1, 5, fieldTypeMoney);
    amounts({"farming_income_totalB", "summary_of_income_totalA", "summary_of_income_totalB", "gross_farming_income"});

    pageNum = 3;
    operationNumbers(3);
    // A statement A's first purchase row starts as the point-of-sale adjustments.
    const char* adjustment = kind().saleAdjustment;
    new_field("commodity_purchase1", fieldTypeText, subTypeNone, -1, adjustment);
    rows("commodity_purchase", 2, 14, fieldTypeText);
    // The code and the description of row 1 take their starting values from the same pointer, so
    // they are filled together or not at all. The code given here is outside the commodity list,
    // which is why commodityCodeValid accepts it separately for purchases.
    new_field("commodity_purchase_code1", fieldTypeText, subTypeNone, -1, adjustment ? kSaleAdjustmentCode : nullptr);
    rows("commodity_purchase_code", 2, 14, fieldTypeText);
    rows("commodity_purchase_amount", 1, 14, fieldTypeMoney);
    wholes({"line9960"});
    wholes(kNonAllowable);
    rows("other_non_allowable_expenses", 2, 15, fieldTypeText);
    rows("other_non_allowable_expenses_line", 2, 15, fieldTypeText);
    rows("other_non_allowable_expenses_amount", 2, 15, fieldTypeMoney);
    amounts({"non_allowable_expenses_totalE"});
    wholes(kAllowable);
    amounts({"allowable_expenses_totalD", "summary_of_expenses_totalC", "summary_of_expenses_totalD",
             "summary_of_expenses_totalE", "total_expenses"});

    pageNum = 4;
    operationNumbers(4);
    if (h) new_field("PIN4", fieldTypeNISAPIN);
    wholes({"line9968", "line9969"});
    amounts({h ? "subtotal1" : "subtotal"});
    wholes({"line9940"});
    if (h) amounts({"subtotal2"});
    wholes({"line9941", "line9942"});
    amounts({"inventory_adjustment_total", "inventory_adjustment_total_1", "line_a", "line_b"});
    wholes({"line9944", "line9934"});
    texts({"partnership_name"});
    new_field("partnership_number", fieldTypePartnerNum);
    texts({"your_name"});
    // The share is a percentage with four decimals. Left at 0, it means that the participant takes
    // the whole income, not that there is nothing to take.
    new_field("your_share", fieldTypePercent, subTypeNone, 4);
    new_field("your_PIN", fieldTypeNISAPIN);
    for (int n = 1; n <= 8; ++n) new_field(format("partner%i_first_name", n), fieldTypeText);
    for (int n = 1; n <= 8; ++n) new_field(format("partner%i_last_name", n), fieldTypeText);
    // A partner can be an individual or a corporation under the same number. The filing accessors
    // use the corporation name when both personal names are empty.
    for (int n = 1; n <= 8; ++n) new_field(format("corporation%i_name", n), fieldTypeText);
    for (int n = 1; n <= 8; ++n) new_field(format("partner%i_share", n), fieldTypePercent, subTypeNone, 4);
    for (int n = 1; n <= 8; ++n) new_field(format("partner%i_PIN", n), fieldTypeNISAPIN);
    if (h)
        for (int n = 1; n <= 8; ++n) new_field(format("partner%i_other", n), fieldTypeText);

    if (h) {
        pageNum = 5;
        operationNumbers(5);
        new_field("PIN5", fieldTypeNISAPIN);
        texts({"disaster_decrease_crops_yes", "disaster_decrease_crops_no", "disaster_decrease_livestock_yes",
               "disaster_decrease_livestock_no"});
        for (int n = 1; n <= 15; ++n) {
            new_field(row("section7_code", n), fieldTypeText, subTypeNone, -1, nullptr, true);
            new_field(row("section7_description", n), fieldTypeText, subTypeNone, -1, nullptr, true);
            // The decimals depend on the statement: three for this inventory on a statement A and
            // the default on a B. The price of section 8 is the other way round, with three on the
            // B.
            new_field(row("section7_ending_inventory", n), fieldTypeNumber, subTypeNone, b ? -1 : 3, nullptr, true);
            new_field(row("section7_endofyear_price", n), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        }
        for (int n = 1; n <= 15; ++n) {
            for (const char* f : {"section8_code", "section8_crop", "section8_unit"})
                new_field(row(f, n), fieldTypeText, subTypeNone, -1, nullptr, true);
            for (const char* f : {"section8_acres", "section8_quantity_produced", "section8_ending_inventory"})
                new_field(row(f, n), fieldTypeNumber, subTypeNone, 3, nullptr, true);
            new_field(row("section8_endofyear_price", n), fieldTypeMoney, subTypeNone, b ? 3 : -1, nullptr, true);
        }
        for (const char* f : {"section8_unseedable_acres", "section8_summerfallow_acres", "section8_pasture_acres",
                              "section8_wasteland_acres"})
            new_field(f, fieldTypeNumber, subTypeNone, 3);
        // Sections 9 and 10 to 12 are declared for harmonized statements alone, so the CAIS links
        // and the section accessors are registered for them alone too.
        for (const char* line : kSection9Lines) new_field(line, fieldTypeNumber, subTypeNone, 3);
        for (int n = 1; n <= 6; ++n) {
            for (const char* f : {"section9_code", "section9_desciption", "section9_unit"}) new_field(row(f, n), fieldTypeText);
            new_field(row("section9_number", n), fieldTypeNumber, subTypeNone, 3);
        }
        // Sections 10 to 12 in whole dollars on a statement A, with cents on a statement B.
        const int decimals = b ? -1 : 0;
        // The three sections have the same shape, a code, a description and an amount, but the
        // amount field is named differently in each. The misspelt "desciption" is part of the
        // field name and must be kept wherever the field is addressed.
        for (const auto& [code, description, amount] :
             {std::tuple{"section10_code", "section10_desciption", "section10_endofyear_amount"},
              std::tuple{"section11_code", "section11_desciption", "section11_ending_receivable"},
              std::tuple{"section12_code", "section12_desciption", "section12_endofyear_amount"}})
            for (int n = 1; n <= 8; ++n) {
                new_field(row(code, n), fieldTypeText);
                new_field(row(description, n), fieldTypeText);
                new_field(row(amount, n), fieldTypeMoney, subTypeDecimals, decimals);
            }
    }
    new_field("Dec31", fieldTypeString);
    new_field("fiscalYearChange", fieldTypeString);
}

// ---------------------------------------------------------------- links

void linkProgrammeFlows(FormBase& type) {
    // Links the results that leave the statement for the return. Every name written here is
    // declared by add_fields and none by add_internal_fields, so these links do not depend on the
    // detailed fields being there.
    links(type, "only_income", {"line141"});
    linkRestrictedFarmIncome(type, "line141");
    links(type, "earnedIncome", {"line141"});
    links(type, "line5495", {"farm_loss_type", "line9946"});
}

// Connects each result with the values that its _cal method reads, so a change to a formula has to
// be made in both places. The links follow the statement from top to bottom, but most conditions
// come from kind: a link must not name a field that the kind does not declare.
void linkProgrammeStatement(FormBase& t, const ProgrammeKind& kind) {
    const bool b = kind.statementA != nullptr, h = kind.harmonized;
    // Links a whole range of rows to one total. The bounds repeat those of the declarations and of
    // sumRows in the matching method.
    auto rowLinks = [&t](const char* dest, const char* base, int first, int last) {
        for (int n = first; n <= last; ++n) t.add_field_src(dest, row(base, n));
    };
    if (b) {
        links(t, "SIN", {"ID SIN"});
        const char* number = h ? "operation_num2" : "operation_number2";
        // Mirrors operationNumbers: a harmonized statement B copies operation_num2 to pages 3, 4
        // and 5, and the other B copies operation_number2 to pages 3 and 4.
        for (int page = 3; page <= (h ? 5 : 4); ++page) t.add_field_src(row(h ? "operation_num" : "operation_number", page), number);
    } else {
        links(t, "first_name", {"ID first_name"});
        links(t, "last_name", {"ID last_name"});
        links(t, "SIN", {"ID SIN"});
    }
    // The programme PIN: a statement B takes its statement A's.
    const std::string pinForm = b ? kind.statementA : "";
    // your_PIN exists on all kinds, while PIN4 and PIN5 exist on harmonized statements alone,
    // hence the test by name inside the loop.
    for (const char* pin : {"your_PIN", "PIN4", "PIN5"})
        if (h || std::string_view(pin) == "your_PIN") t.add_field_src(pin, "participant_id", pinForm);
    // Applies to a harmonized A and B alike. On the B it comes on top of the operation_num links
    // made above, as that statement shows both numbers.
    if (h)
        for (int page = 3; page <= 5; ++page) t.add_field_src(row("operation_number", page), "operation_number2");
    rowLinks("line9950", "commodity_sale_amount", 1, 29);
    rowLinks("line9600", "other_farming_income_amount", 1, 5);
    for (const char* f : kOtherIncome) t.add_field_src("farming_income_totalB", f);
    links(t, "summary_of_income_totalA", {"line9950"});
    links(t, "summary_of_income_totalB", {"farming_income_totalB"});
    links(t, "gross_farming_income", {"summary_of_income_totalA", "summary_of_income_totalB"});
    links(t, "line9959", {"gross_farming_income"});
    rowLinks("line9960", "commodity_purchase_amount", 1, 14);
    for (const char* f : kAllowable) t.add_field_src("allowable_expenses_totalD", f);
    // The box is a source along with the amount, because line9829_cal gives 0 while it is not
    // ticked. Linking the amount alone would tie the line to half of what decides it.
    links(t, "line9829", {"motor_expense", "motor"});
    links(t, "line9936", {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "cca"});
    rowLinks("line9896", "other_non_allowable_expenses_amount", 2, 15);
    links(t, "line9896", {"home_expense", "cca"});
    for (const char* f : kNonAllowable) t.add_field_src("non_allowable_expenses_totalE", f);
    links(t, "summary_of_expenses_totalC", {"line9960"});
    links(t, "summary_of_expenses_totalD", {"allowable_expenses_totalD"});
    links(t, "summary_of_expenses_totalE", {"non_allowable_expenses_totalE"});
    links(t, "total_expenses", {"summary_of_expenses_totalC", "summary_of_expenses_totalD", "summary_of_expenses_totalE"});
    links(t, "line9968", {"total_expenses"});
    links(t, "line9969", {"line9959", "line9968"});
    const char* subtotal = h ? "subtotal2" : "subtotal";
    if (h) links(t, "subtotal1", {"line9969"});
    links(t, subtotal, {"line9969", "line9940"});
    links(t, "inventory_adjustment_total", {"line9941", "line9942"});
    links(t, "inventory_adjustment_total_1", {"inventory_adjustment_total"});
    links(t, "line_a", {subtotal, "inventory_adjustment_total_1"});
    links(t, "line_b", {"your_share", "line_a"});
    // All three are sources because line9944_cal chooses between line a and line b by looking at
    // the share.
    links(t, "line9944", {"your_share", "line_a", "line_b"});
    links(t, "line9934", {"line9944", "cca", "home_expense"});
    links(t, "line9946", {"line9944", "line9934"});
    links(t, "net_income", {"line9946"});
    links(t, "your_name", {"ID first_name", "ID last_name"});
    links(t, "capitalGain_deduction", {"T1 line254"});
    if (b) {
        // The statement B first judges its own amounts in netfile1, then combines that with the
        // flag of its statement A in netfile. A statement A uses the same four amounts for netfile
        // directly.
        links(t, "netfile1", {"line9959", subtotal, "line_a", "line9946"});
        t.add_field_src("netfile", "netfile", kind.statementA);
        t.add_field_src("netfile", "netfile1");
    } else {
        links(t, "netfile", {"line9959", subtotal, "line_a", "line9946"});
    }
    if (h) {
        // CAIS depends on netfile as well as on the supplementary values, since a copy that is not
        // filed cannot enter the programme group.
        t.add_field_src("CAIS", "netfile");
        for (const std::string& f : caisSources()) t.add_field_src("CAIS", f);
    }
}

// ---------------------------------------------------------------- methods

QM_METHODS_BEGIN(ProgrammeStatement, FormDataSFD)
    QM_CAL(SIN_cal)
    QM_CAL(net_income_cal)
    QM_CAL(capitalGain_deduction_cal)
    QM_CAL(first_name_cal)
    QM_CAL(last_name_cal)
    QM_CAL(your_name_cal)
    QM_CAL(your_PIN_cal)
    t.addCalc("PIN4_cal", [](FormData& f) { static_cast<Self&>(f).your_PIN_cal(); });
    // PIN4, PIN5 and your_PIN share one method and so show the same number. The table finds a
    // calculation by the field name with "_cal" added, so each field needs an entry of its own
    // even where the method is shared.
    t.addCalc("PIN5_cal", [](FormData& f) { static_cast<Self&>(f).your_PIN_cal(); });
    // Three names lead to one method that reads page 2. Entries for fields that a kind does not
    // declare stay in the table as well, because the table is made for all kinds.
    for (const char* m : {"operation_number3_cal", "operation_number4_cal", "operation_number5_cal"})
        t.addCalc(m, [](FormData& f) { static_cast<Self&>(f).operation_number_cal(); });
    // Separate from the entries above because a harmonized statement B repeats operation_num2 next
    // to operation_number2.
    for (const char* m : {"operation_num3_cal", "operation_num4_cal", "operation_num5_cal"})
        t.addCalc(m, [](FormData& f) { static_cast<Self&>(f).operation_num_cal(); });
    QM_CAL(line9950_cal)
    QM_CAL(line9600_cal)
    QM_CAL(farming_income_totalB_cal)
    QM_CAL(summary_of_income_totalA_cal)
    QM_CAL(summary_of_income_totalB_cal)
    QM_CAL(gross_farming_income_cal)
    QM_CAL(line9959_cal)
    QM_CAL(line9960_cal)
    QM_CAL(allowable_expenses_totalD_cal)
    QM_CAL(line9829_cal)
    QM_CAL(line9936_cal)
    QM_CAL(line9896_cal)
    QM_CAL(non_allowable_expenses_totalE_cal)
    QM_CAL(summary_of_expenses_totalC_cal)
    QM_CAL(summary_of_expenses_totalD_cal)
    QM_CAL(summary_of_expenses_totalE_cal)
    QM_CAL(total_expenses_cal)
    QM_CAL(line9968_cal)
    QM_CAL(line9969_cal)
    QM_CAL(subtotal1_cal)
    QM_CAL(subtotal_cal)
    t.addCalc("subtotal2_cal", [](FormData& f) { static_cast<Self&>(f).subtotal_cal(); });
    QM_CAL(inventory_adjustment_total_cal)
    QM_CAL(inventory_adjustment_total_1_cal)
    QM_CAL(line_a_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line9944_cal)
    QM_CAL(line9934_cal)
    QM_CAL(line9946_cal)
    QM_CAL(line141_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(line5495_cal)
    QM_CAL(netfile_cal)
    QM_CAL(netfile1_cal)
    QM_CAL(CAIS_cal)
    // Map value methods.
    QM_TEXT(line9959)
    QM_TEXT(line9969)
    QM_TEXT(line9944)
    QM_TEXT(line9946)
    // Identification and business.
    QM_TEXT(BN)
    QM_BOOL(IsBN)
    QM_BOOL(IsPartnershipId)
    QM_TEXT(partnership_id_number)
    QM_TEXT(tax_shelter_id_number)
    QM_BOOL(IsTaxShelterId)
    QM_TEXT(period_from)
    QM_TEXT(period_to)
    QM_TEXT(business_name)
    QM_BOOL(IsBusinessAddress)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    QM_TEXT(last_year_business)
    QM_BOOL(IsLastYearBusiness)
    QM_TEXT(percentage_of_partnership)
    QM_BOOL(IsPercentageOfPartnership)
    QM_TEXT(business_type)
    // Contact person and programme answers.
    QM_BOOL(IsContact)
    QM_BOOL(IsContactFirstName)
    QM_BOOL(IsContactLastName)
    QM_BOOL(IsBusinessName)
    QM_BOOL(IsContactAddress)
    QM_BOOL(IsContactAddress1)
    QM_BOOL(IsContactPerson)
    QM_TEXT(contact_person)
    QM_BOOL(IsContactFax)
    QM_BOOL(IsContactTelephoneDay)
    QM_TEXT(member_of_feeder_association)
    QM_TEXT(corp_share_landlord)
    QM_TEXT(corp_share_tenant)
    QM_TEXT(number_of_years_farm)
    QM_TEXT(cycle_once)
    QM_BOOL(IsDisaster)
    QM_TEXT(disaster)
QM_METHODS_END

void addHarmonizedAccessors(MethodTable& t) {
    using Self = ProgrammeStatement;
    // These accessors serve the sections and questions of the harmonized statements. The lambdas
    // cast the form to ProgrammeStatement without a check, so the table may be used only for forms
    // derived from it.
    QM_BOOL(IsLetter2Contact)
    QM_TEXT(letter2contact)
    QM_TEXT(participant_id)
    QM_BOOL(IsFax)
    QM_BOOL(IsTelephoneNight)
    QM_TEXT(public_servant)
    QM_BOOL(IsDistrictName)
    QM_TEXT(district_name)
    QM_BOOL(IsDistrictNumber)
    t.addBool("IsMeridian", [](FormData& f) { return static_cast<Self&>(f).isLandPart("meridian"); });
    // The five parts of the land location share one rule in isLandPart. The names given here must
    // match the field names it reads.
    t.addBool("IsQuarter", [](FormData& f) { return static_cast<Self&>(f).isLandPart("quarter"); });
    t.addBool("IsRange", [](FormData& f) { return static_cast<Self&>(f).isLandPart("range"); });
    t.addBool("IsSection", [](FormData& f) { return static_cast<Self&>(f).isLandPart("section"); });
    t.addBool("IsTownship", [](FormData& f) { return static_cast<Self&>(f).isLandPart("township"); });
    QM_BOOL(IsInformationWorksheet)
    QM_TEXT(information_worksheet)
    QM_BOOL_N(IsPINIndicator)
    QM_TEXT_N(pin_indicator)
    QM_BOOL(IsCombinedOperation)
    QM_TEXT(combined_operation)
    QM_BOOL_N(IsOtherOperation)
    QM_BOOL(IsOther)
    QM_TEXT(other)
    t.addBool("IsOtherDetail1", [](FormData& f) { return static_cast<Self&>(f).isOtherDetail(1); });
    // The detail number is fixed inside each lambda, as these names carry their number and are
    // called without one, unlike the accessors registered with an _N macro.
    t.addBool("IsOtherDetail2", [](FormData& f) { return static_cast<Self&>(f).isOtherDetail(2); });
    t.addBool("IsOtherDetail3", [](FormData& f) { return static_cast<Self&>(f).isOtherDetail(3); });
    t.addBool("IsOtherDetail4", [](FormData& f) { return static_cast<Self&>(f).isOtherDetail(4); });
    t.addBool("IsOtherDetail5", [](FormData& f) { return static_cast<Self&>(f).isOtherDetail(5); });
    QM_BOOL(IsReceipts)
    QM_TEXT(receipts)
    QM_BOOL_N(IsContractNumber)
    QM_BOOL(IsDisasterDecreaseCrops)
    QM_TEXT(disaster_decrease_crops)
    QM_BOOL(IsDisasterDecreaseLivestock)
    QM_TEXT(disaster_decrease_livestock)
    QM_BOOL(IsSection7)
    QM_BOOL_N(IsSection7Code)
    QM_TEXT_N(section7_code)
    QM_BOOL_N(IsSection7EndingInventory)
    QM_TEXT_N(section7_ending_inventory)
    QM_BOOL_N(IsSection7EndofyearPrice)
    QM_TEXT_N(section7_endofyear_price)
    QM_BOOL(IsSection8)
    QM_BOOL_N(IsSection8Code)
    QM_TEXT_N(section8_code)
    QM_BOOL_N(IsSection8Unit)
    QM_TEXT_N(section8_unit)
    QM_BOOL_N(IsSection8Acres)
    QM_TEXT_N(section8_acres)
    QM_BOOL_N(IsSection8QuantityProduced)
    QM_TEXT_N(section8_quantity_produced)
    QM_BOOL_N(IsSection8EndingInventory)
    QM_TEXT_N(section8_ending_inventory)
    QM_BOOL_N(IsSection8EndofyearPrice)
    QM_TEXT_N(section8_endofyear_price)
    // The land totals of section 8: a test and a quantity each.
    static const std::pair<const char*, const char*> landTotals[] = {
        {"IsSection8UnseedableAcres", "section8_unseedable_acres"},
        {"IsSection8SummerfallowAcres", "section8_summerfallow_acres"},
        {"IsSection8PastureAcres", "section8_pasture_acres"},
        {"IsSection8WastelandAcres", "section8_wasteland_acres"}};
    // The array is static, so lambdas without a capture can refer to it. The index is written out
    // each time because a loop variable would have to be captured.
    t.addBool(landTotals[0].first, [](FormData& f) { return static_cast<Self&>(f).number(landTotals[0].second) != 0; });
    t.addBool(landTotals[1].first, [](FormData& f) { return static_cast<Self&>(f).number(landTotals[1].second) != 0; });
    t.addBool(landTotals[2].first, [](FormData& f) { return static_cast<Self&>(f).number(landTotals[2].second) != 0; });
    t.addBool(landTotals[3].first, [](FormData& f) { return static_cast<Self&>(f).number(landTotals[3].second) != 0; });
    // The filed quantity is registered under the name of the field itself, while the test above it
    // has its own name. Both read the same entry of landTotals, which keeps each pair together.
    t.addText(landTotals[0].second, [](FormData& f) { return quantity(static_cast<Self&>(f).number(landTotals[0].second)); });
    t.addText(landTotals[1].second, [](FormData& f) { return quantity(static_cast<Self&>(f).number(landTotals[1].second)); });
    t.addText(landTotals[2].second, [](FormData& f) { return quantity(static_cast<Self&>(f).number(landTotals[2].second)); });
    t.addText(landTotals[3].second, [](FormData& f) { return quantity(static_cast<Self&>(f).number(landTotals[3].second)); });
    QM_BOOL(IsSection9)
    QM_BOOL_N(IsSection9Line)
    QM_TEXT_N(section9_line)
    QM_BOOL_N(IsSection9Other)
    QM_TEXT_N(section9_number)
    QM_BOOL(IsSection10)
    QM_BOOL_N(IsSection10Line)
    QM_TEXT_N(section10_code)
    QM_TEXT_N(section10_endofyear_amount)
    QM_BOOL(IsSection11)
    QM_BOOL_N(IsSection11Line)
    QM_TEXT_N(section11_code)
    QM_TEXT_N(section11_ending_receivable)
    QM_BOOL(IsSection12)
    QM_BOOL_N(IsSection12Line)
    QM_TEXT_N(section12_code)
    QM_TEXT_N(section12_endofyear_amount)
}

namespace {

// The accessors of partner N. With the number as a template argument, each accessor is a plain
// static function that can be registered by address, with no state to carry the number along.
template <int N>
struct ProgrammePartner {
    static ProgrammeStatement& of(FormData& c) { return static_cast<ProgrammeStatement&>(c); }
    static std::string name(const char* what) { return format("partner%i_%@", N, what); }
    static std::string corporation(FormData& c) { return of(c).text(format("corporation%i_name", N)); }
    // Either personal name is enough to count as a person. The corporation's name is then left out
    // of the filed first and last names.
    static bool named(FormData& c) { return of(c).isTicked(name("first_name")) || of(c).isTicked(name("last_name")); }
    // A partner known only by a corporation's name is filed with a blank first name and that name as last name.
    static std::string first(FormData& c) {
        // For a partner with corporation2_name "Farm Ltd" and no personal names, first gives a
        // single blank and last gives "Farm Ltd". With neither names nor corporation, both are
        // empty.
        return !named(c) && !corporation(c).empty() ? " " : of(c).text(name("first_name"));
    }
    static std::string last(FormData& c) { return named(c) ? of(c).text(name("last_name")) : corporation(c); }
    // Scaled with the partners' own constant and no decimals, unlike the participant's share,
    // which percentage_of_partnership files with another scale and four.
    static std::string percentage(FormData& c) { return shareText(of(c).number(name("share")), year::filedPartnerShareScale, 0); }
    static std::string pin(FormData& c) { return of(c).partnerPIN(N); }
    static bool is(FormData& c) { return of(c).isPartner(N); }

    // Registers the partner's texts and tests. All the tests lead to isPartner, so name,
    // percentage and PIN are present or absent together. smallP3 changes the spelling for partner
    // 3 alone, and there only for the first and last name tests, which become
    // "Ispartner3FirstName" and "Ispartner3LastName".
    static void add(MethodTable& t, bool smallP3) {
        const char* is_ = smallP3 && N == 3 ? "Ispartner%i" : "IsPartner%i";
        t.addText(name("first_name"), &first);
        t.addText(name("last_name"), &last);
        t.addText(name("percentage"), &percentage);
        t.addText(name("PIN"), &pin);
        t.addBool(format("IsPartner%i", N), &is);
        t.addBool(format(is_, N) + "FirstName", &is);
        t.addBool(format(is_, N) + "LastName", &is);
        t.addBool(format("IsPartner%iPercentage", N), &is);
        t.addBool(format("IsPartner%iPIN", N), &is);
    }
};

}  // namespace

// Eight partners, matching the rows declared on page 4. The calls are written out because a
// template argument must be a constant at compile time.
void addProgrammePartners(MethodTable& t, bool smallP3) {
    ProgrammePartner<1>::add(t, smallP3);
    ProgrammePartner<2>::add(t, smallP3);
    ProgrammePartner<3>::add(t, smallP3);
    ProgrammePartner<4>::add(t, smallP3);
    ProgrammePartner<5>::add(t, smallP3);
    ProgrammePartner<6>::add(t, smallP3);
    ProgrammePartner<7>::add(t, smallP3);
    ProgrammePartner<8>::add(t, smallP3);
}

// ---------------------------------------------------------------- calculation methods

// The farmer's name and SIN, from the identification.
void ProgrammeStatement::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void ProgrammeStatement::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void ProgrammeStatement::your_name_cal() { name_cal(); }
// The programme PIN of the participant: a statement B's is its statement A's.
void ProgrammeStatement::your_PIN_cal() {
    // Both branches read participant_id, but from different forms. The links make the same choice
    // through pinForm.
    setResultText(isStatementB() ? textOf("participant_id", kind().statementA) : textOf("participant_id"));
}
// The operation number repeated at the head of the pages.
void ProgrammeStatement::operation_number_cal() { setResultText(textOf("operation_number2")); }
void ProgrammeStatement::operation_num_cal() { setResultText(textOf("operation_num2")); }
// Income: the commodity sales, the other farming income and the programme payments.
void ProgrammeStatement::line9950_cal() { setResult(sumRows("commodity_sale_amount%i", 1, 29)); }
void ProgrammeStatement::line9600_cal() { setResult(sumRows("other_farming_income_amount%i", 1, 5)); }
void ProgrammeStatement::farming_income_totalB_cal() { setResult(total(kOtherIncome)); }
void ProgrammeStatement::summary_of_income_totalA_cal() { setResult(val("line9950")); }
void ProgrammeStatement::summary_of_income_totalB_cal() { setResult(val("farming_income_totalB")); }
void ProgrammeStatement::gross_farming_income_cal() {
    setResult(val("summary_of_income_totalA") + val("summary_of_income_totalB"));
}
void ProgrammeStatement::line9959_cal() { setResult(val("gross_farming_income")); }
// Expenses: the commodity purchases, the allowable and the non-allowable expenses.
void ProgrammeStatement::line9960_cal() { setResult(sumRows("commodity_purchase_amount%i", 1, 14)); }
void ProgrammeStatement::allowable_expenses_totalD_cal() { setResult(total(kAllowable)); }
// Motor vehicle expenses of the MOTOR child, while its box is ticked.
void ProgrammeStatement::line9829_cal() { setResult(ticked("motor") ? val("motor_expense") : 0); }
// Capital cost allowance of the T1175 child, while its box is ticked, never below 0.
void ProgrammeStatement::line9936_cal() {
    // With T1175 amounts of 5,000 and 1,200 and an area B amount of 700, the line is 5,500. With
    // 500, 0 and 700 the difference is negative and the line is 0.
    setResult(ticked("cca") ? pos(val("T1175_line_i") + val("T1175_line_ii") - val("T1175_areaB_line8")) : 0);
}
// Other non-allowable expenses, with the T1175 child's business-use-of-home expenses.
void ProgrammeStatement::line9896_cal() {
    // The home expenses are deducted here in full, as part of total E, before it is known whether
    // they create a loss. line9934_cal corrects that once the participant's share has been worked
    // out. Both look at the cca box, so they are deducted and given back under the same condition.
    setResult(sumRows("other_non_allowable_expenses_amount%i", 2, 15) + (ticked("cca") ? val("home_expense") : 0));
}
void ProgrammeStatement::non_allowable_expenses_totalE_cal() { setResult(total(kNonAllowable)); }
void ProgrammeStatement::summary_of_expenses_totalC_cal() { setResult(val("line9960")); }
void ProgrammeStatement::summary_of_expenses_totalD_cal() { setResult(val("allowable_expenses_totalD")); }
void ProgrammeStatement::summary_of_expenses_totalE_cal() { setResult(val("non_allowable_expenses_totalE")); }
void ProgrammeStatement::total_expenses_cal() {
    setResult(val("summary_of_expenses_totalC") + val("summary_of_expenses_totalD") + val("summary_of_expenses_totalE"));
}
void ProgrammeStatement::line9968_cal() { setResult(val("total_expenses")); }
// Net income before the adjustments.
void ProgrammeStatement::line9969_cal() { setResult(val("line9959") - val("line9968")); }
void ProgrammeStatement::subtotal1_cal() { setResult(val("line9969")); }
// Less the adjustment of line 9940 (subtotal, subtotal2 on the harmonized statements).
void ProgrammeStatement::subtotal_cal() { setResult(val("line9969") - val("line9940")); }
void ProgrammeStatement::inventory_adjustment_total_cal() { setResult(val("line9941") + val("line9942")); }
void ProgrammeStatement::inventory_adjustment_total_1_cal() { setResult(val("inventory_adjustment_total")); }
// Net income before the participant's share.
void ProgrammeStatement::line_a_cal() { setResult(val(subtotal()) + val("inventory_adjustment_total_1")); }
// The participant's part of line a. A line a of 40,000 with a share of 0.25 gives 10,000. Without
// a share the line is 0, and line9944_cal then takes line a instead of this result.
void ProgrammeStatement::line_b_cal() {
    const double share = val("your_share");
    share == 0 ? setResult0(0) : setResult(val("line_a") * share);
}
// The participant's share of the net income: the whole of it without a share.
void ProgrammeStatement::line9944_cal() { setResult(val("your_share") == 0 ? val("line_a") : val("line_b")); }
// The business-use-of-home expenses never make or increase a loss: as much of
// them as the loss is added back.
void ProgrammeStatement::line9934_cal() {
    const double share = val("line9944");
    if (share < 0 && ticked("cca"))
        setResult(std::min(val("home_expense"), -share));
    else
        setResult0(0);
}
void ProgrammeStatement::line9946_cal() { setResult(val("line9944") + val("line9934")); }
// T1 line 141: the net income or the loss allowed this year, and in line141_1
// the restricted farm loss left for later years.
void ProgrammeStatement::line141_cal() { setRestrictedFarmIncome(*this); }
void ProgrammeStatement::only_income_cal() { setPositiveResult(val("line141")); }
void ProgrammeStatement::earnedIncome_cal() { setNonNegativeResult(val("line141")); }
// Filing line 5495: a restricted farm loss, as a positive amount.
void ProgrammeStatement::line5495_cal() {
    // The type is checked for being empty first, because front() may not be called on an empty
    // string. A type "P" with a net of -8,000 files 8,000, while a profit or type "N" files 0.
    const std::string type = textOf("farm_loss_type");
    const double net = val("line9946");
    setResult0(!type.empty() && type.front() == 'P' && net < 0 ? -net : 0);
}
// The copy is filed when it holds amounts; a statement B only with its statement A.
void ProgrammeStatement::netfile_cal() {
    // Both conditions are needed on a statement B: amounts of its own, and a statement A that is
    // itself filed. An A without a filing flag therefore holds back its B even when the B has
    // amounts.
    if (isStatementB())
        setFlagResult(ticked("netfile", kind().statementA) && ticked("netfile1"));
    else
        setFlagResult(anyAmount({"line9959", subtotal(), "line_a", "line9946"}));
}
// The same test of four amounts as a statement A uses for netfile. It is kept in a field of its
// own so that netfile_cal can combine it with the A.
void ProgrammeStatement::netfile1_cal() { setFlagResult(anyAmount({"line9959", subtotal(), "line_a", "line9946"})); }
// A filed copy with supplementary prices or amounts also goes to the AgriStability and AgriInvest group.
void ProgrammeStatement::CAIS_cal() {
    // The loop stops at the first source that is not 0, and a negative amount counts as present.
    // The codes of the rows are not looked at here.
    const std::vector<std::string>& sources = caisSources();
    const bool any = std::any_of(sources.begin(), sources.end(), [](const std::string& s) { return val(s) != 0; });
    // Reads netfile as text and compares it with "1", so CAIS must be worked out after the flag.
    // When either condition fails, the field is emptied rather than set to 0.
    setResultText(any && textOf("netfile") == "1" ? formatF0(3) : "");
}

// ---------------------------------------------------------------- form operations

void ProgrammeStatement::add_netfile_fields() {
    // Builds the map from filing codes to values, starting again from an empty count. The order of
    // the calls below is the order of the entries: income, purchases, expenses, totals,
    // adjustments and capital cost lines.
    fieldCount = 0;
    // Takes the amount straight from the field of the same number: code "9950" is mapped to
    // "(line9950)".
    auto line = [this](std::initializer_list<const char*> codes) {
        for (const char* code : codes) add_netfile_field(code, "$", format("(line%@)", code));
    };
    // Takes the value from a registered method instead of the field, as "$line9969" does. It is
    // used for the four lines whose filed text is prepared by an accessor, so these names must
    // stay registered among the map value methods.
    auto byMethod = [this](const char* code) { add_netfile_field(code, "$", format("$line%@", code)); };
    // Here the filing code is a reference too. Row 3 of the sales maps "(commodity_sale_code3)" to
    // "(commodity_sale_amount3)", so the code entered by the user decides where the amount is
    // filed.
    auto coded = [this](const char* code, const char* amount, int rows) {
        for (int n = 1; n <= rows; ++n) add_netfile_field(format("(%@%i)", code, n), "$", format("(%@%i)", amount, n));
    };
    line({"9950"});
    coded("commodity_sale_code", "commodity_sale_amount", 29);
    line({"9540", "9544", "9574", "9575", "9601", "9605", "9607", "9610", "9611", "9612", "9613", "9614", "9600", "9960"});
    coded("commodity_purchase_code", "commodity_purchase_amount", 14);
    // The allowable expenses come first and the non-allowable ones follow, in the order of
    // kAllowable and kNonAllowable. The codes are written out, so a line added to either list must
    // be added here as well.
    line({"9661", "9662", "9663", "9665", "9713", "9714", "9764", "9799", "9801", "9802", "9815", "9822", "9836", "9953",
          "9760", "9765", "9792", "9795", "9796", "9798", "9804", "9805", "9807", "9808", "9809", "9810", "9811", "9816",
          "9819", "9820", "9821", "9823", "9824", "9825", "9826", "9827", "9829", "9935", "9936", "9937", "9938", "9896"});
    byMethod("9959");
    line({"9968"});
    byMethod("9969");
    line({"9940", "9941", "9942"});
    byMethod("9944");
    line({"9934"});
    byMethod("9946");
    line({"9925", "9927", "9926", "9928", "9923", "9924", "9929", "9930", "9931", "9932", "9933"});
}

void ProgrammeStatement::init_value() { startTemplateValues(); }

bool ProgrammeStatement::form_validate(FieldData* field) {
    // sectionCodesValid makes the industry and commodity checks itself before its own, so neither
    // kind skips them.
    if (harmonized()) return sectionCodesValid(field);
    return industryCodeValid(field, {2}) && commodityCodeValid(field);
}

// The type of farm loss is typed into a box, not chosen, and held to its letters alike.
const WordList* ProgrammeStatement::wordList(const FieldData& field) const {
    // Other fields keep the word list they would have had without this override.
    return field.fieldName == "farm_loss_type" ? &kFarmLossTypes : FormStatement::wordList(field);
}

// A commodity code names the filing code of its row's amount: only a code of
// the commodity list (or, for a purchase, the point-of-sale adjustments) is taken.
bool ProgrammeStatement::commodityCodeValid(const FieldData* field) {
    // The check goes by the start of the field name and so covers all rows. Fields of other names
    // pass at once, which lets form_validate call it for whatever field is being left.
    const std::string_view name = field->fieldName;
    const bool sale = startsWith(name, "commodity_sale_code"), purchase = startsWith(name, "commodity_purchase_code");
    if (!sale && !purchase) return true;
    // The extra code is accepted for purchases alone. Entered in a sale row, it must be found in
    // the list like other codes.
    if (inList(7, validValue) || (purchase && validValue == kSaleAdjustmentCode)) return true;
    setMsgBox(kCommodityMessage);
    return false;
}

// Checks one entered value on a harmonized statement. The general checks run first and stop the
// method when they fail. After that the field name decides which code lists apply, and a field
// that belongs to none of the sections is accepted.
bool ProgrammeStatement::sectionCodesValid(const FieldData* field) {
    const int bit = provinceBit();
    if (bit == 0) MsgBox(kProvinceWarning);
    if (!industryCodeValid(field, {2}) || !commodityCodeValid(field)) return false;
    const std::string name(field->fieldName);
    const std::string& code = validValue;
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    // Inventory codes depend on the province: the code must be in one of two lists with the bit of
    // the current province. The exempt code is accepted before the table is needed. Without a
    // table, other codes are refused.
    auto inventory = [&](const char* exempt) {
        if (code == exempt) return true;
        const Industry_code* codes = industryCodes();
        const bool found =
            codes && (codes->province_bit_found(9, 1, code, bit) || codes->province_bit_found(10, 2, code, bit));
        return found || refuse(kInventoryMessage);
    };
    if (startsWith(name, "section7_code")) return inventory("4001");
    if (startsWith(name, "section8_code")) return inventory("4000");
    if (startsWith(name, "section8_ending_inventory")) {
        // Finds the code of the same row by replacing the 25 characters before the row number:
        // "section8_ending_inventory12" leads to "section8_code12". The prefix length and the name
        // must change together.
        const std::string rowCode = text("section8_code" + name.substr(25));
        const Industry_code* codes = industryCodes();
        // The code of the row decides, not the value typed. Unlike the code checks, this one
        // accepts the entry when there is no table, as nothing then shows the crop to be
        // perishable.
        return !(codes && codes->perishable_found(9, rowCode)) || refuse(kPerishableMessage);
    }
    // Takes off one character, the row number, so "section10_code3" becomes "section10_code". This
    // holds while sections 9 to 12 have at most nine rows. A row 12 would leave "section10_code1"
    // and match none of the tests below.
    const std::string base = name.empty() ? name : name.substr(0, name.size() - 1);
    // Accepts the section's exempt code or a code from either list, and otherwise shows the
    // section's own message. A second list of 0 stands for none, as section 9 uses it.
    auto coded = [&](const char* exempt, int list1, int list2, const char* message) {
        return code == exempt || inList(list1, code) || (list2 && inList(list2, code)) || refuse(message);
    };
    if (base == "section10_code") return coded("4002", 6, 7, kExpenseCommodityMessage);
    if (base == "section12_code") return coded("4004", 6, 7, kExpenseCommodityMessage);
    if (base == "section11_code") return coded("4003", 7, 8, kCommodityPaymentMessage);
    if (base == "section9_code") return coded("4005", 11, 0, kProductiveCapacityMessage);
    return true;
}

// Works after a section 8 code has changed: if the new code is perishable, the ending inventory of
// its row is set to "0". It keeps the rule that sectionCodesValid enforces when the inventory is
// entered last.
void ProgrammeStatement::clearPerishableInventory(const FieldData* field) {
    const std::string name(field->fieldName);
    if (!startsWith(name, "section8_code")) return;
    const Industry_code* codes = industryCodes();
    if (!codes || !codes->perishable_found(9, field->value)) return;
    // The 13 characters of "section8_code" are cut off to leave the row number. this-> is required
    // because the parameter field hides the method of the same name.
    if (FieldData* inventory = this->field("section8_ending_inventory" + name.substr(13))) inventory->setFieldValue("0");
}

void ProgrammeStatement::Form_Change(FieldData* field) {
    // One table of pairs serves all kinds. The first box of a pair is looked up before use, so
    // pairs that this statement does not declare are passed over.
    for (const auto& [a, b] : kPairs)
        if (this->field(a)) optionBox(a, b, field);
    // Each of these boxes belongs to a child form. line9829_cal, line9936_cal, line9896_cal and
    // line9934_cal read the motor and cca boxes again, so an amount left by a child has no effect
    // once its box is cleared.
    coupleChild(field, "reconciliation", "T1139", childSlotT1139);
    coupleChild(field, "cca", "T1175", childSlotT1175);
    coupleChild(field, "motor", "MOTOR", childSlotMotor);
    if (harmonized()) clearPerishableInventory(field);
}

int ProgrammeStatement::printNum() {
    // A copy under an internal parent is not printed. Otherwise gross income or net income is
    // enough, so a statement with expenses and no income still prints.
    if (parent && parent->internalField) return -1;
    return number("line9959") != 0 || number("line9969") != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- filing accessors

std::string ProgrammeStatement::idText(std::string_view name) const {
    // The identification fields are declared on the statement A alone, so a B looks them up there
    // for the same taxpayer. Asking the B for its own field would find none.
    if (!isStatementB()) return text(name);
    return getFieldValue(name, kind().statementA, 0, taxpayerIndex()).stringValue();
}

// Shorthand for a numbered field. Rows count from 1, as in the declarations.
std::string ProgrammeStatement::rowText(const char* base, int n) const { return text(row(base, n)); }
double ProgrammeStatement::rowNumber(const char* base, int n) const { return number(row(base, n)); }

std::string ProgrammeStatement::line9959() { return mapAmount("line9959"); }
std::string ProgrammeStatement::line9944() { return mapAmount("line9944"); }
// Net income before adjustments: "1" for an amount that rounds to 0 beside a gross income.
std::string ProgrammeStatement::line9969() {
    // With a gross income of 5,000 and expenses of 5,000 the net is 0 and "1" is filed. Both
    // amounts are rounded before the comparison, so a net of 0.30 is treated alike. Without gross
    // income the net is filed as it is.
    const double net = number("line9969");
    if (roundTo(net, 0) == 0 && roundTo(number("line9959"), 0) != 0) return formatF0(1);
    return formatF0(net);
}

std::string ProgrammeStatement::business_name() { return cut30(text("farm_name")); }
std::string ProgrammeStatement::business_address() { return cut30(text("address")); }
std::string ProgrammeStatement::street_address() {
    const std::string address = text("address");
    // "12 Main St, Regina" gives "12 Main St". Without a comma, find returns npos and substr keeps
    // the whole address. The cut to filing length comes last, so it applies to the street and not
    // to the full address.
    return cut30(address.substr(0, address.find(',')));
}
std::string ProgrammeStatement::business_address_long() { return text("address"); }
bool ProgrammeStatement::IsBusinessAddress() { return isTicked("address") || isTicked("postal_code"); }
bool ProgrammeStatement::IsPartnershipId() { return isTicked("partnership_number"); }
std::string ProgrammeStatement::partnership_id_number() {
    // The filing form of a missing number is eight zeros. IsPartnershipId is the test to use for
    // presence, as this text is not empty in either case.
    return IsPartnershipId() ? text("partnership_number") : "00000000";
}
// Reads only the yes box, so an unanswered question is filed as "2", the same as no. The result is
// therefore not empty for any copy, and the presence test below holds throughout.
std::string ProgrammeStatement::last_year_business() { return idTicked("last_year_farming_yes") ? "1" : "2"; }
bool ProgrammeStatement::IsLastYearBusiness() { return !last_year_business().empty(); }
std::string ProgrammeStatement::business_type() {
    // The sole proprietorship box is looked at first. The result "2" is what the share, PIN and
    // partner rules below use to recognise a partnership.
    return isTicked("sole_proprietorship") ? "1" : isTicked("partnership") ? "2" : "";
}
std::string ProgrammeStatement::percentage_of_partnership() { return shareText(number("your_share"), year::filedShareScale, 4); }
// The harmonized statement B reads the filed share as a number: "0000" is no share.
bool ProgrammeStatement::IsPercentageOfPartnership() {
    // A partnership files its percentage even when no share has been entered. For other businesses
    // it depends on the filed text of the share.
    if (business_type() == "2") return true;
    const std::string share = percentage_of_partnership();
    return harmonized() && isStatementB() ? leadingNumber(share) != 0 : !share.empty();
}
// A missing PIN is filed as eight zeros, except for partners 2 to 8 of a
// partnership on the harmonized statement A, whose empty PIN stays empty.
std::string ProgrammeStatement::partnerPIN(int n) {
    // An entered PIN is filed as it stands for all partners. The zeros and the exception for an
    // empty one apply only after that.
    const std::string pin = text(format("partner%i_PIN", n));
    if (!pin.empty()) return pin;
    const bool keepEmpty = harmonized() && !isStatementB() && n >= 2 && business_type() == "2";
    return keepEmpty ? "" : "00000000";
}
// Partner 1 is present in every partnership; the others when they have a name or a share.
bool ProgrammeStatement::isPartner(int n) {
    // For partner 1 of a partnership the tests below are not reached, so an entry without a name
    // can be filed for that partner. Outside a partnership, partner 1 is judged like the others.
    if (n == 1 && business_type() == "2") return true;
    for (const char* f : {"partner%i_first_name", "partner%i_last_name", "corporation%i_name"})
        if (isTicked(format(f, n))) return true;
    // Tests the share in its filed form and with the same scale as the percentage accessor, so
    // presence and filed value are decided from the same text.
    return !shareText(number(format("partner%i_share", n)), year::filedPartnerShareScale, 0).empty();
}

bool ProgrammeStatement::IsContact() {
    // One filled field makes the contact present. Telephone, fax and city are not among them, so a
    // contact with nothing but a telephone number does not count.
    for (const char* f : {"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                          "contact_province", "contact_postal_code"})
        if (idTicked(f)) return true;
    return false;
}
bool ProgrammeStatement::IsContactFirstName() { return idTicked("contact_first_name"); }
bool ProgrammeStatement::IsContactLastName() { return idTicked("contact_last_name"); }
bool ProgrammeStatement::IsBusinessName() { return idTicked("contact_business_name"); }
bool ProgrammeStatement::IsContactAddress() { return idTicked("contact_address"); }
// Province and postal code are filed as one part of the address, so either of them makes it
// present.
bool ProgrammeStatement::IsContactAddress1() { return idTicked("contact_province") || idTicked("contact_postal_code"); }
bool ProgrammeStatement::IsContactTelephoneDay() { return idTicked("contact_telephone_day"); }
bool ProgrammeStatement::IsContactFax() { return idTicked("contact_fax"); }
bool ProgrammeStatement::IsContactPerson() { return idTicked("contact_person"); }
// An unticked box is filed as "2" here, while the three accessors that follow file "0" for it.
std::string ProgrammeStatement::contact_person() { return IsContactPerson() ? "1" : "2"; }
std::string ProgrammeStatement::member_of_feeder_association() { return isTicked("member_of_feeder_association") ? "1" : "0"; }
std::string ProgrammeStatement::corp_share_landlord() { return isTicked("corp_share_landlord") ? "1" : "0"; }
std::string ProgrammeStatement::corp_share_tenant() { return isTicked("corp_share_tenant") ? "1" : "0"; }
std::string ProgrammeStatement::number_of_years_farm() {
    // Filed with two digits: 7 years becomes "07". Zero, an empty field and a text that does not
    // start with a number all give an empty result.
    const double years = leadingNumber(idText("number_of_years_farm"));
    return years == 0 ? "" : zeroPad(years, 2);
}
// The statements of Alberta, Ontario and Prince Edward Island file a production
// cycle answered once when neither box is ticked, and no disaster unless ticked.
std::string ProgrammeStatement::cycle_once() {
    // On a harmonized statement the unanswered question stays empty. The default of "1" applies
    // only after yesNo has found no answer, so a ticked no is kept as "2".
    const std::string answer = yesNo(idTicked("cycle_once_yes"), idTicked("cycle_once_no"));
    return answer.empty() && !harmonized() ? "1" : answer;
}
// The disaster question follows from the one before it and is present only when the cycle was
// answered no.
bool ProgrammeStatement::IsDisaster() { return idTicked("cycle_once_no"); }
std::string ProgrammeStatement::disaster() {
    // The two kinds treat silence differently. Outside the harmonized statements anything but a
    // ticked yes is "2", while a harmonized statement files an empty text when neither box is
    // ticked.
    if (!harmonized()) return idTicked("disaster_yes") ? "1" : "2";
    return yesNo(idTicked("disaster_yes"), idTicked("disaster_no"));
}

bool ProgrammeStatement::IsLetter2Contact() { return idTicked("letter2contact_yes") || idTicked("letter2contact_no"); }
// With neither box ticked this gives "2", so it has to be read together with IsLetter2Contact,
// which tells whether there is an answer.
std::string ProgrammeStatement::letter2contact() { return idTicked("letter2contact_yes") ? "1" : "2"; }
bool ProgrammeStatement::IsFax() { return idTicked("fax"); }
bool ProgrammeStatement::IsTelephoneNight() { return idTicked("telephone_night"); }
std::string ProgrammeStatement::participant_id() {
    const std::string pin = idText("participant_id");
    return pin.empty() ? "00000000" : pin;
}
std::string ProgrammeStatement::public_servant() { return yesNo(idTicked("public_yes"), idTicked("public_no")); }
bool ProgrammeStatement::IsInformationWorksheet() { return idTicked("information_worksheet"); }
std::string ProgrammeStatement::information_worksheet() { return IsInformationWorksheet() ? "1" : ""; }
bool ProgrammeStatement::IsReceipts() { return idTicked("receipts"); }
std::string ProgrammeStatement::receipts() { return IsReceipts() ? "1" : ""; }
bool ProgrammeStatement::IsOther() { return idTicked("other"); }
std::string ProgrammeStatement::other() { return IsOther() ? "1" : ""; }
// A detail counts only while the "other" box is ticked. Text left in a detail row after the box is
// cleared is not filed.
bool ProgrammeStatement::isOtherDetail(int k) { return IsOther() && idTicked(row("other_detail", k)); }

// The district: on the statement A by the province of residence, on the B when the A names one.
bool ProgrammeStatement::IsDistrictName() {
    if (isStatementB()) return idTicked("district_name");
    // On a statement A the province alone decides, so the district part is present even when its
    // name is empty.
    return currProvince == "BC" || currProvince == "SK" || currProvince == "MB" || currProvince == "NB" ||
           currProvince == "NS" || currProvince == "YT";
}
bool ProgrammeStatement::IsDistrictNumber() { return isStatementB() ? idTicked("district_number") : IsDistrictName(); }
std::string ProgrammeStatement::district_name() { return cutChars(idText("district_name"), 24); }
// A part of the legal land location. The statement A files it in Saskatchewan
// and Manitoba when given, and files every part when none is given; the B
// files each part the statement A gives.
bool ProgrammeStatement::isLandPart(const char* part) {
    // In Saskatchewan with only the section given, "section" is present and the other four parts
    // are not. With none of the five given, all are present. The check of the part itself comes
    // before the loop, because the loop returns false as soon as it finds any part filled in.
    if (isStatementB()) return idTicked(part);
    if (currProvince != "SK" && currProvince != "MB") return false;
    if (idTicked(part)) return true;
    for (const char* p : {"meridian", "quarter", "range", "section", "township"})
        if (idTicked(p)) return false;
    return true;
}
bool ProgrammeStatement::IsCombinedOperation() {
    // The operation is combined as soon as one of the four PIN rows is filled. The yes and no
    // boxes are filed separately by combined_operation.
    for (int n = 1; n <= 4; ++n)
        if (IsPINIndicator(n)) return true;
    return false;
}
std::string ProgrammeStatement::combined_operation() {
    return yesNo(idTicked("combined_operation_yes"), idTicked("combined_operation_no"));
}
bool ProgrammeStatement::IsPINIndicator(int n) { return idTicked(row("other_PIN", n)); }
// An empty text means that neither box of the row is ticked, and IsOtherOperation uses it in that
// sense.
std::string ProgrammeStatement::pin_indicator(int n) { return yesNo(idTicked(row("add", n)), idTicked(row("remove", n))); }
// Another operation of the combination: every one while the operation is
// combined with no other PIN given, else the one whose PIN is added or removed.
bool ProgrammeStatement::IsOtherOperation(int n) {
    // Counts the PINs in the rows other than n. With the combined box at yes and no PIN at all,
    // each row is present. With a PIN in row 2 alone, row 2 is present because it sees no others,
    // while rows 1 and 3 see one and are left out unless their own add or remove box is ticked.
    int others = 0;
    for (int k = 1; k <= 4; ++k) others += k != n && IsPINIndicator(k);
    const bool no = idTicked("combined_operation_no");
    // An answer of no can still describe a combination that is ending. A statement B accepts it
    // for each row, while a statement A wants the remove box of row n to be ticked.
    const bool combined = idTicked("combined_operation_yes") || (no && (isStatementB() || idTicked(row("remove", n))));
    return (combined && others == 0) || !pin_indicator(n).empty();
}
bool ProgrammeStatement::IsContractNumber(int n) { return !rowText("contract_number", n).empty(); }
bool ProgrammeStatement::IsDisasterDecreaseCrops() { return !disaster_decrease_crops().empty(); }
// Read from the statement's own fields and not through the statement A, because page 5 exists on a
// harmonized B too.
std::string ProgrammeStatement::disaster_decrease_crops() {
    return yesNo(isTicked("disaster_decrease_crops_yes"), isTicked("disaster_decrease_crops_no"));
}
bool ProgrammeStatement::IsDisasterDecreaseLivestock() { return !disaster_decrease_livestock().empty(); }
std::string ProgrammeStatement::disaster_decrease_livestock() {
    return yesNo(isTicked("disaster_decrease_livestock_yes"), isTicked("disaster_decrease_livestock_no"));
}

namespace {

// A section is present when one of rows 1 to `rows` passes its row test.
template <class Test>
bool anyRow(int rows, Test test) {
    // Rows count from 1 and the search stops at the first one that passes. The test is passed in
    // by the caller, so a section is present on the same terms as its rows.
    for (int n = 1; n <= rows; ++n)
        if (test(n)) return true;
    return false;
}

}  // namespace

bool ProgrammeStatement::IsSection7() { return anyRow(10, [this](int n) { return IsSection7Code(n); }); }
// The harmonized statement B takes a row whose code reads as a number.
bool ProgrammeStatement::IsSection7Code(int n) {
    const std::string code = rowText("section7_code", n);
    // On a statement B a code of "0" or one starting with a letter does not make a row, while a
    // statement A accepts any code that is not empty.
    return isStatementB() ? leadingNumber(code) != 0 : !code.empty();
}
std::string ProgrammeStatement::section7_code(int n) { return rowText("section7_code", n); }
bool ProgrammeStatement::IsSection7EndingInventory(int n) {
    // An amount without a code is not filed. The code test is shared by the inventory and the
    // price, so they follow the same rule for the statement's kind.
    return IsSection7Code(n) && rowNumber("section7_ending_inventory", n) != 0;
}
std::string ProgrammeStatement::section7_ending_inventory(int n) { return quantity(rowNumber("section7_ending_inventory", n)); }
bool ProgrammeStatement::IsSection7EndofyearPrice(int n) {
    return IsSection7Code(n) && rowNumber("section7_endofyear_price", n) != 0;
}
std::string ProgrammeStatement::section7_endofyear_price(int n) { return price(rowNumber("section7_endofyear_price", n)); }

bool ProgrammeStatement::IsSection8() {
    // Section 8 also carries the contract numbers and the two answers about a decrease, so it can
    // be present without a crop. An answer of no counts as well, since it is filed as "2" and is
    // not empty.
    return anyRow(10, [this](int n) { return IsSection8Code(n); }) ||
           anyRow(6, [this](int n) { return IsContractNumber(n); }) || IsDisasterDecreaseCrops() ||
           IsDisasterDecreaseLivestock();
}
bool ProgrammeStatement::IsSection8Code(int n) { return !rowText("section8_code", n).empty(); }
std::string ProgrammeStatement::section8_code(int n) { return rowText("section8_code", n); }
bool ProgrammeStatement::IsSection8Unit(int n) {
    // The unit is stored as text but must read as a number other than 0. section8_unit applies the
    // same reading and files "0" for the rest.
    return IsSection8Code(n) && leadingNumber(rowText("section8_unit", n)) != 0;
}
std::string ProgrammeStatement::section8_unit(int n) {
    const std::string unit = rowText("section8_unit", n);
    // The unit is filed as entered when it is valid, not reformatted from the number read.
    return leadingNumber(unit) == 0 ? "0" : unit;
}
bool ProgrammeStatement::IsSection8Acres(int n) { return IsSection8Code(n) && rowNumber("section8_acres", n) != 0; }
std::string ProgrammeStatement::section8_acres(int n) { return quantity(rowNumber("section8_acres", n)); }
bool ProgrammeStatement::IsSection8QuantityProduced(int n) {
    return IsSection8Code(n) && rowNumber("section8_quantity_produced", n) != 0;
}
std::string ProgrammeStatement::section8_quantity_produced(int n) {
    return quantity(rowNumber("section8_quantity_produced", n));
}
bool ProgrammeStatement::IsSection8EndingInventory(int n) {
    return IsSection8Code(n) && rowNumber("section8_ending_inventory", n) != 0;
}
std::string ProgrammeStatement::section8_ending_inventory(int n) { return quantity(rowNumber("section8_ending_inventory", n)); }
bool ProgrammeStatement::IsSection8EndofyearPrice(int n) {
    return IsSection8Code(n) && rowNumber("section8_endofyear_price", n) != 0;
}
std::string ProgrammeStatement::section8_endofyear_price(int n) { return price(rowNumber("section8_endofyear_price", n)); }

bool ProgrammeStatement::IsSection9() {
    // Looks at the fixed lines first and then at the six free rows. One quantity other than 0 is
    // enough.
    for (const char* line : kSection9Lines)
        if (number(line) != 0) return true;
    return anyRow(6, [this](int n) { return IsSection9Other(n); });
}
// The argument is the line number printed in the field name, not a position in the list: 104 reads
// section9_line104. A number without such a field has nothing to read, so callers must use those
// of kSection9Lines.
bool ProgrammeStatement::IsSection9Line(int line) { return rowNumber("section9_line", line) != 0; }
std::string ProgrammeStatement::section9_line(int line) { return quantity(rowNumber("section9_line", line)); }
bool ProgrammeStatement::IsSection9Other(int n) {
    // A free row needs both its code and its quantity, whereas a fixed line is identified by its
    // name and needs a quantity alone.
    return !rowText("section9_code", n).empty() && rowNumber("section9_number", n) != 0;
}
std::string ProgrammeStatement::section9_number(int n) { return quantity(rowNumber("section9_number", n)); }

bool ProgrammeStatement::IsSection10() { return anyRow(8, [this](int n) { return IsSection10Line(n); }); }
// Sections 10 and 12 have the same rule: a code of any form and an amount other than 0. The
// section is present when one of its eight rows is.
bool ProgrammeStatement::IsSection10Line(int n) {
    return !rowText("section10_code", n).empty() && rowNumber("section10_endofyear_amount", n) != 0;
}
// The filed code always has at least three characters, and "000" stands for an empty one. Use the
// row test for presence, not this text.
std::string ProgrammeStatement::section10_code(int n) { return sectionCode(rowText("section10_code", n)); }
std::string ProgrammeStatement::section10_endofyear_amount(int n) {
    // Negative amounts are filed too, since only 0 has a special form. The rounding has an effect
    // on a statement B, whose amounts are declared with the default decimals.
    return wholeAmount(rowNumber("section10_endofyear_amount", n));
}
bool ProgrammeStatement::IsSection11() { return anyRow(8, [this](int n) { return IsSection11Line(n); }); }
// The statement A wants a code that reads as a number, the B any code.
bool ProgrammeStatement::IsSection11Line(int n) {
    const std::string code = rowText("section11_code", n);
    // The roles are the reverse of section 7, where the statement B is the one that wants a
    // number. The two tests cannot be merged into one helper without passing that difference
    // along.
    const bool coded = isStatementB() ? !code.empty() : leadingNumber(code) != 0;
    return coded && rowNumber("section11_ending_receivable", n) != 0;
}
std::string ProgrammeStatement::section11_code(int n) { return sectionCode(rowText("section11_code", n)); }
std::string ProgrammeStatement::section11_ending_receivable(int n) {
    return wholeAmount(rowNumber("section11_ending_receivable", n));
}
bool ProgrammeStatement::IsSection12() { return anyRow(8, [this](int n) { return IsSection12Line(n); }); }
bool ProgrammeStatement::IsSection12Line(int n) {
    // The same field, section12_endofyear_amount, is a source of CAIS, but there it counts without
    // its code.
    return !rowText("section12_code", n).empty() && rowNumber("section12_endofyear_amount", n) != 0;
}
std::string ProgrammeStatement::section12_code(int n) { return sectionCode(rowText("section12_code", n)); }
std::string ProgrammeStatement::section12_endofyear_amount(int n) {
    return wholeAmount(rowNumber("section12_endofyear_amount", n));
}

}  // namespace qm

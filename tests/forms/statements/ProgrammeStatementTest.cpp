// The AgriStability and AgriInvest programme statements: the income chain and
// the restricted farm loss, the filing flags, the form's checks of typed codes,
// the filing map and the rule accessors with their formats, and which accessor
// names each statement answers.
#include "forms/statements/ProgrammeStatement.h"
#include "forms/statements/StatementTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

// Shared fixture for the programme statement tests. Tests enter values through the inherited
// model, then read back fields, filing flags, alerts and rule accessors. The helpers here cover
// what needs the copy itself: its concrete type, a write that stands in for a child form, and
// lookups in its method table. In all of them k is the copy index, counted from 0, with the first
// copy as the default.
class Programme : public StatementTestModel {
protected:
    // BC is one of the provinces that the T1273 warning names as its own, so entries on T1273
    // raise no province alert unless a test changes the province. Tests for T1163 and T1164
    // overwrite it with ON or AB before they start.
    void SetUp() override {
        StatementTestModel::SetUp();
        type("ID", "dec31_province", "BC");
    }
    // Yields null when the copy is not a ProgrammeStatement, because the cast is checked at run
    // time. It is needed to reach the filing map methods, which the tests call on the concrete
    // type.
    static ProgrammeStatement* statement(const char* form, int k = 0) {
        return dynamic_cast<ProgrammeStatement*>(copy(form, k));
    }
    // A value written as a child form writes it into its parent copy.
    static void write(const char* form, const char* field, const char* value, int k = 0) {
        // A field that the copy does not have is skipped without a failure, so a misspelt name
        // shows up later, as a wrong computed line.
        if (FieldData* x = at(form, field, k)) x->setFieldValue(value);
    }
    static std::string accessorN(const char* form, const char* name, int n, int k = 0) {
        TextNFn fn = copy(form, k)->methods().findTextN(std::string(name) + ":");
        EXPECT_NE(fn, nullptr) << form << " " << name;
        return fn ? fn(*copy(form, k), n) : "<none>";
    }
    // The yes/no counterpart of accessorN, with the same added colon. A missing name returns
    // false, which would satisfy an EXPECT_FALSE in the caller; the expectation on fn is what
    // makes the test fail in that case.
    static bool testN(const char* form, const char* name, int n, int k = 0) {
        BoolNFn fn = copy(form, k)->methods().findBoolN(std::string(name) + ":");
        EXPECT_NE(fn, nullptr) << form << " " << name;
        return fn && fn(*copy(form, k), n);
    }
    // Whether a copy answers a rule accessor of that name, of any kind.
    static bool answers(const char* form, const std::string& name) {
        // The name is looked up exactly as given, with no colon added, so a numbered accessor has
        // to be passed with its own colon. "IsSection7Code:" and "IsSection7Code" are therefore
        // two different questions.
        const MethodTable& m = copy(form)->methods();
        return m.findText(name) || m.findBool(name) || m.findTextN(name) || m.findBoolN(name);
    }
    // Alerts pile up during a test, so callers clear ui.alerts before the entry they are
    // interested in. Otherwise the message of an earlier entry would be returned here. With no
    // alert the result is the empty string, which the tables use for "none".
    std::string lastAlert() const { return ui.alerts.empty() ? "" : ui.alerts.back().message; }
};

}  // namespace

// Sales, other income, purchases and expenses, the inventory adjustments and the
// participant's share reach line 9946 and T1 lines 141 and 168; the copy is filed and printed.
TEST_F(Programme, HarmonizedIncomeChainReachesTheReturn) {
    // Until an amount is entered both flags are empty and the print number is -1. The end of the
    // test checks the same copy again after the entries, when netfile is "1" and the print number
    // 0.
    use("T1273");
    EXPECT_EQ(text("T1273", "netfile"), "");
    EXPECT_EQ(text("T1273", "CAIS"), "");
    EXPECT_EQ(copy("T1273")->printNum(), -1);
    ASSERT_TRUE(put("T1273", "commodity_sale_code1", "003"));
    put("T1273", "commodity_sale_amount1", "30000");
    put("T1273", "commodity_sale_amount2", "5000");
    put("T1273", "line9540", "1000");
    put("T1273", "other_farming_income_amount3", "500");
    put("T1273", "commodity_purchase_amount1", "2000");
    put("T1273", "line9661", "1500");
    put("T1273", "line9760", "700");
    put("T1273", "other_non_allowable_expenses_amount15", "300");
    put("T1273", "line9940", "1000");
    put("T1273", "line9941", "400");
    put("T1273", "line9942", "100");
    EXPECT_EQ(num("T1273", "line9950"), 35000);
    EXPECT_EQ(num("T1273", "farming_income_totalB"), 1500);
    EXPECT_EQ(num("T1273", "line9959"), 36500);
    EXPECT_EQ(num("T1273", "total_expenses"), 4500);
    EXPECT_EQ(num("T1273", "line9969"), 32000);
    EXPECT_EQ(num("T1273", "subtotal2"), 31000);
    EXPECT_EQ(num("T1273", "line_a"), 31500);
    EXPECT_EQ(num("T1273", "line9946"), 31500);
    put("T1273", "your_share", "50");
    EXPECT_EQ(num("T1273", "line_b"), 15750);
    EXPECT_EQ(num("T1273", "line9946"), 15750);
    EXPECT_EQ(num("T1273", "line141"), 15750);
    EXPECT_EQ(text("T1273", "line141_1"), "0");
    EXPECT_EQ(num("T1273", "only_income"), 15750);
    EXPECT_EQ(num("T1273", "earnedIncome"), 15750);
    EXPECT_EQ(f("T1", "line141")->numValue, 15750);
    EXPECT_EQ(f("T1", "line168")->numValue, 36500);
    EXPECT_EQ(text("T1273", "netfile"), "1");
    EXPECT_EQ(copy("T1273")->printNum(), 0);
}

// The restricted farm loss rule, through the form: the allowed loss on line 141,
// the rest on line141_1, and line 5495 for a restricted loss.
TEST_F(Programme, RestrictedFarmLossFollowsTheLossType) {
    struct Case {
        const char* loss;
        const char* type;
        double line141, line141_1, line5495;
    } cases[] = {
        {"2000", "P", -2000, 0, 2000},       {"2500", "P", -2500, 0, 2500},
        {"10000", "P", -6250, -3750, 10000}, {"15000", "Prestricted", -8750, -6250, 15000},
        {"30000", "P", -8750, -21250, 30000}, {"30000", "N", 0, 0, 0},
        {"20000", "", -20000, 0, 0},
    };
    use("T1273");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loss) + " " + c.type);
        // The type is stored directly, since the check made on a typed entry refuses longer texts
        // and one case uses "Prestricted". It goes in ahead of the loss, so the loss entered next
        // is worked out under this case's type.
        store("T1273", "farm_loss_type", c.type);
        put("T1273", "line9953", c.loss);
        EXPECT_EQ(num("T1273", "line141"), c.line141);
        EXPECT_EQ(num("T1273", "line141_1"), c.line141_1);
        EXPECT_EQ(num("T1273", "line5495"), c.line5495);
        // A loss gives no farming income to count, so both income fields are 0 whatever the type,
        // even where the whole loss is allowed.
        EXPECT_EQ(text("T1273", "only_income"), "0");
        EXPECT_EQ(num("T1273", "earnedIncome"), 0);
    }
}

// The type of farm loss takes the letters its label names, in either case,
// kept as the capital letter; any other text is refused in the label's words.
// A loss of 20,000 is restricted to 8,750, not claimed, or allowed whole.
TEST_F(Programme, FarmLossTypeTakesTheLettersItsLabelNames) {
    const char* const refusal = "The type of farm loss can only be P (restricted farm loss), N (no loss claimed) or blank.";
    struct Case {
        const char* typed;
        bool accepted;
        const char* kept;
        double line141;
    } cases[] = {
        {"P", true, "P", -8750},      {"p", true, "P", -8750},      {"N", true, "N", 0},
        {"n", true, "N", 0},          {"", true, "", -20000},       {"F", false, "", -20000},
        {"f", false, "", -20000},     {"partial", false, "", -20000}, {"x", false, "", -20000},
        {"PN", false, "", -20000},
    };
    for (const char* form : {"T1163", "T1164", "T1273", "T1274"}) {
        // The fourth character tells the two families apart: '7' in T1273 and T1274, '6' in T1163
        // and T1164. The province is then set to one that suits the form, so that no province
        // warning takes the place of the message under test.
        const bool harmonized = form[3] == '7';
        store("ID", "dec31_province", harmonized ? "BC" : "ON");
        put(form, "line9953", "20000");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form) + " \"" + c.typed + "\"");
            // Going back to blank before each case makes the expected "" after a refusal
            // meaningful; otherwise a letter accepted in the previous case would still be there.
            // The alerts are cleared after this reset, so that just the case's own entry is
            // judged.
            put(form, "farm_loss_type", "");
            ui.alerts.clear();
            EXPECT_EQ(put(form, "farm_loss_type", c.typed), c.accepted);
            EXPECT_EQ(lastAlert(), c.accepted ? "" : refusal);
            EXPECT_EQ(text(form, "farm_loss_type"), c.kept);
            EXPECT_EQ(num(form, "line141"), c.line141);
        }
        // An entry over a kept letter in the other case is kept as the capital too.
        put(form, "farm_loss_type", "P");
        // Here the field already holds "P" and is not blanked first, unlike in the loop above. The
        // entry must be accepted and the stored text must not turn into the small letter.
        EXPECT_TRUE(put(form, "farm_loss_type", "p"));
        EXPECT_EQ(text(form, "farm_loss_type"), "P");
        // The loss and the type are removed again, so the next form is tested on a return that
        // does not carry this form's loss.
        put(form, "line9953", "");
        put(form, "farm_loss_type", "");
    }
}

// With the fiscal period reconciled, line 141 follows the T1139 child's line E
// for a period ending December 31, else its line J; line 5495 keeps line 9946.
TEST_F(Programme, ReconciledIncomeTakesTheChildLines) {
    use("T1273");
    store("T1273", "farm_loss_type", "P");
    put("T1273", "line9953", "4000");
    // December 31 is the condition for taking line E. Month and day are set before the child's
    // lines are written, so the choice between E and J is already settled when they arrive.
    put("T1273", "fiscal_to_month", "12");
    put("T1273", "fiscal_to_day", "31");
    put("T1273", "reconciliation", "X");
    write("T1273", "T1139_lineE", "-1000");
    write("T1273", "T1139_lineJ", "7000");
    // Without the reconciliation a restricted loss of 4000 would give 2500 + 750 = 3250. The
    // child's -1000 replaces that figure, so the restricted loss rule is not applied on top of it.
    EXPECT_EQ(num("T1273", "line141"), -1000);
    write("T1273", "fiscal_to_day", "30");
    write("T1273", "T1139_lineJ", "7000");
    EXPECT_EQ(num("T1273", "line141"), 7000);
    EXPECT_EQ(num("T1273", "line5495"), 4000);
}

// The business-use-of-home expenses of the T1175 child bring a loss down to 0 at most.
TEST_F(Programme, HomeExpensesNeverMakeALoss) {
    use("T1273");
    put("T1273", "line9953", "1000");
    put("T1273", "cca", "X");
    write("T1273", "home_expense", "600");
    EXPECT_EQ(num("T1273", "line9896"), 600);
    EXPECT_EQ(num("T1273", "line9944"), -1600);
    EXPECT_EQ(num("T1273", "line9934"), 600);
    EXPECT_EQ(num("T1273", "line9946"), -1000);
    // Income of 500 against expenses of 1,000 and home expenses of 1,500: the
    // home expenses bring the net income to 0, no lower.
    put("T1273", "commodity_sale_amount1", "500");
    write("T1273", "home_expense", "1500");
    EXPECT_EQ(num("T1273", "line9944"), -2000);
    EXPECT_EQ(num("T1273", "line9934"), 1500);
    EXPECT_EQ(num("T1273", "line9946"), -500);
    // With the 1000 of other expenses gone, 500 of income less 1500 of home expenses is -1000.
    // This time the loss is the smaller figure, so 1000 is added back and the result is exactly 0.
    // In effect 500 of the home expenses is used.
    put("T1273", "line9953", "");
    EXPECT_EQ(num("T1273", "line9944"), -1000);
    EXPECT_EQ(num("T1273", "line9934"), 1000);
    EXPECT_EQ(num("T1273", "line9946"), 0);
    put("T1273", "cca", "");
    EXPECT_EQ(num("T1273", "line9896"), 0);
    EXPECT_EQ(text("T1273", "line9934"), "0");
}

// CAIS: a filed copy with a supplementary price or amount; quantities alone do not count.
TEST_F(Programme, CaisFlagWantsAFiledCopyWithSupplementaryAmounts) {
    use("T1273");
    // The supplementary entry is made first, so that the missing filing amount is the one thing
    // keeping the flag empty. The sale of 100 then supplies it, and the flag becomes "3" without
    // the section 9 entry being touched.
    put("T1273", "section9_line104", "12");
    EXPECT_EQ(text("T1273", "CAIS"), "") << "not filed";
    put("T1273", "commodity_sale_amount1", "100");
    EXPECT_EQ(text("T1273", "CAIS"), "3");
    // The copy is still filed through its sale of 100, so the flag has to be cleared by the
    // removal of the supplementary entry alone.
    put("T1273", "section9_line104", "");
    EXPECT_EQ(text("T1273", "CAIS"), "");
    put("T1273", "section7_code1", "4001");
    // A code and an ending quantity of 40 are in the row, but the flag stays empty until the price
    // of 2.50 joins them.
    put("T1273", "section7_ending_inventory1", "40");
    EXPECT_EQ(text("T1273", "CAIS"), "") << "a quantity without a price";
    put("T1273", "section7_endofyear_price1", "2.50");
    EXPECT_EQ(text("T1273", "CAIS"), "3");
}

// The form's checks of typed codes, with their messages; the province warning
// outside the harmonized provinces refuses nothing by itself.
TEST_F(Programme, TypedCodesAreCheckedAgainstTheirLists) {
    // The same code can pass in one field and fail in another, so the pairs matter more than the
    // codes. 580 is refused in section 10 and taken in section 11, 9661 the other way round; 4000
    // is refused in section 7 and taken in section 8; 5368 passes in section 7 for MB and fails
    // for BC.
    struct Case {
        const char* province;
        const char* field;
        const char* value;
        bool accepted;
        const char* message;  // the last alert, "" for none
    } cases[] = {
        {"BC", "industry_code", "111110", true, ""},
        {"BC", "industry_code", "541110", false, "Not a valid industry code."},
        {"BC", "commodity_sale_code2", "003", true, ""},
        {"BC", "commodity_sale_code2", "999", false, "Not a valid commodity code."},
        {"BC", "commodity_purchase_code3", "575", true, ""},
        {"BC", "commodity_purchase_code3", "580", false, "Not a valid commodity code."},
        {"MB", "section7_code1", "5368", true, ""},
        {"BC", "section7_code1", "5368", false,
         "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and AgriInvest "
         "Programs Harmonized Guide for current province."},
        {"BC", "section7_code2", "4001", true, ""},
        {"BC", "section7_code2", "4000", false,
         "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and AgriInvest "
         "Programs Harmonized Guide for current province."},
        {"BC", "section8_code2", "4000", true, ""},
        {"BC", "section10_code1", "9661", true, ""},
        {"BC", "section10_code1", "580", false,
         "Code can't be found in Expense Code List and Commodity List in Farming Income and the AgriStability and "
         "AgriInvest Programs Harmonized Guide."},
        {"BC", "section11_code1", "580", true, ""},
        {"BC", "section11_code1", "9661", false,
         "Code can't be found in Commodity List and Program Payment Lists in Farming Income and the AgriStability and "
         "AgriInvest Programs Harmonized Guide."},
        {"BC", "section12_code8", "4004", true, ""},
        {"BC", "section9_code6", "100", true, ""},
        {"BC", "section9_code6", "4004", false,
         "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the AgriStability and "
         "AgriInvest Programs Harmonized Guide."},
    };
    use("T1273");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.field + " " + c.value);
        // The section 7 check depends on the current province, so the province is set before the
        // entry. The ones used here are both harmonized provinces, which is why an accepted code
        // can expect no alert at all.
        store("ID", "dec31_province", c.province);
        ui.alerts.clear();
        EXPECT_EQ(put("T1273", c.field, c.value), c.accepted);
        EXPECT_EQ(lastAlert(), c.message);
    }
    // Alberta: every entry warns, and the entry is stored all the same.
    store("ID", "dec31_province", "AB");
    ui.alerts.clear();
    // A plain text field is used on purpose: the warning comes from the province and not from a
    // code check, and the entry still returns true and is kept.
    EXPECT_TRUE(put("T1273", "farm_name", "Prairie Acres"));
    EXPECT_EQ(lastAlert(), "Designate your resident province on form ID. Otherwise, you can't input inventory valuation "
                           "code for AgriStability and AgriInvest Programs.\nIf your province of residence is not BC, SK, "
                           "MB, NB, NS, NL or YT, use form T1163 instead of T1273.");
    EXPECT_EQ(text("T1273", "farm_name"), "Prairie Acres");
    // The code that MB accepted in the table is refused here, so a province outside the harmonized
    // ones has no inventory list of its own to match against.
    EXPECT_FALSE(put("T1273", "section7_code3", "5368")) << "no province: only the exempt codes";
}

// A perishable crop code empties its row's ending inventory and refuses a new one.
TEST_F(Programme, PerishableCropsHaveNoEndingInventory) {
    use("T1273");
    // The quantity is entered before the code, while the row still allows it. That order is what
    // lets the next step show that entering a perishable code resets an existing amount to "0".
    put("T1273", "section8_ending_inventory4", "40");
    ASSERT_TRUE(put("T1273", "section8_code4", "5000"));
    EXPECT_EQ(text("T1273", "section8_ending_inventory4"), "0");
    ui.alerts.clear();
    // With the code now in place the check works in the other direction, from the quantity to the
    // code of the same row. Row 5 accepts the same 12, so one perishable code does not block its
    // neighbours.
    EXPECT_FALSE(put("T1273", "section8_ending_inventory4", "12"));
    EXPECT_EQ(lastAlert(), "Perishable crop inventory valuation codes can't have an ending inventory value.");
    EXPECT_TRUE(put("T1273", "section8_ending_inventory5", "12")) << "a row without a code";
}

// The 120 rows of the filing map, built anew each time.
TEST_F(Programme, FilingMapHas120RowsInOrder) {
    use("T1273");
    ProgrammeStatement* c = statement("T1273");
    // The second call would leave 240 entries if the map were appended to and not rebuilt. The
    // count is asserted and not just expected, because the rows below are read by index.
    c->add_netfile_fields();
    c->add_netfile_fields();
    ASSERT_EQ(c->fieldCount, 120);
    // Rows are numbered from 1 here and from 0 in the map, hence the r.row - 1 below. A name in
    // parentheses refers to a field of the copy, for the code as well as for the value: sale n
    // sits in row n + 1, so sale 29 is in row 30. A name after $ is one that the statement also
    // answers as an accessor, such as line9959.
    struct Row {
        int row;
        const char* code;
        const char* source;
    } rows[] = {{1, "9950", "(line9950)"},
                {2, "(commodity_sale_code1)", "(commodity_sale_amount1)"},
                {30, "(commodity_sale_code29)", "(commodity_sale_amount29)"},
                {31, "9540", "(line9540)"},
                {44, "9960", "(line9960)"},
                {45, "(commodity_purchase_code1)", "(commodity_purchase_amount1)"},
                {59, "9661", "(line9661)"},
                {100, "9896", "(line9896)"},
                {101, "9959", "$line9959"},
                {103, "9969", "$line9969"},
                {107, "9944", "$line9944"},
                {109, "9946", "$line9946"},
                {110, "9925", "(line9925)"},
                {120, "9933", "(line9933)"}};
    for (const Row& r : rows) {
        EXPECT_EQ(c->getNetfileFieldName(r.row - 1), r.code) << r.row;
        EXPECT_EQ(c->getNetfileFieldType(r.row - 1), "$") << r.row;
        EXPECT_EQ(c->getNetfileFieldValueType(r.row - 1), r.source) << r.row;
    }
}

// The formats of the identification, share, partner and map value accessors.
TEST_F(Programme, IdentificationAccessorFormats) {
    use("T1273");
    EXPECT_EQ(accessor("T1273", "percentage_of_partnership"), "");
    EXPECT_EQ(accessor("T1273", "period_from"), "");
    EXPECT_EQ(accessor("T1273", "participant_id"), "00000000");
    EXPECT_EQ(accessor("T1273", "line9959"), "1");
    EXPECT_EQ(accessor("T1273", "line9969"), "0");
    put("T1273", "your_share", "100");
    EXPECT_EQ(accessor("T1273", "percentage_of_partnership"), "");
    put("T1273", "your_share", "150");
    EXPECT_EQ(accessor("T1273", "percentage_of_partnership"), "5000");
    // The share is written in hundredths of a percent, padded to four digits: 1.5 becomes 150 and
    // then "0150". No share and a share of 100 both give an empty answer.
    put("T1273", "your_share", "1.5");
    EXPECT_EQ(accessor("T1273", "percentage_of_partnership"), "0150");
    put("T1273", "fiscal_from_year", "2009");
    put("T1273", "fiscal_from_month", "1");
    // A date needs year, month and day; with the day missing the whole answer is empty. Once
    // complete, month and day are padded to two digits, so January 1 becomes "0101" after the
    // year.
    EXPECT_EQ(accessor("T1273", "period_from"), "");
    put("T1273", "fiscal_from_day", "1");
    EXPECT_EQ(accessor("T1273", "period_from"), "20090101");
    put("T1273", "farm_name", "Thirty characters exactly here");
    EXPECT_EQ(accessor("T1273", "business_name"), "Thirty characters exactly here");
    put("T1273", "address", "12 Range Road, Box 4");
    // The street address stops at the first comma, while the long form keeps the full text.
    EXPECT_EQ(accessor("T1273", "street_address"), "12 Range Road");
    EXPECT_EQ(accessor("T1273", "business_address_long"), "12 Range Road, Box 4");
    EXPECT_EQ(accessor("T1273", "partnership_id_number"), "00000000");
    put("T1273", "number_of_years_farm", "5");
    EXPECT_EQ(accessor("T1273", "number_of_years_farm"), "05");

    // Partners: partner 1 is present in every partnership; partner 2 once named.
    put("T1273", "partnership", "X");
    EXPECT_EQ(accessor("T1273", "business_type"), "2");
    EXPECT_TRUE(test("T1273", "IsPartner1"));
    EXPECT_TRUE(test("T1273", "IsPercentageOfPartnership"));
    EXPECT_FALSE(test("T1273", "IsPartner2"));
    // The two empty PINs differ in meaning: partner 1 is present, so the missing PIN is filed as
    // eight zeros; partner 2 is not yet present, so the answer is empty.
    EXPECT_EQ(accessor("T1273", "partner1_PIN"), "00000000");
    EXPECT_EQ(accessor("T1273", "partner2_PIN"), "");
    // A corporation's name is enough to make partner 2 present. The name is given as the last
    // name, and the first name becomes a single space instead of an empty text.
    put("T1273", "corporation2_name", "Bar Holdings Ltd");
    EXPECT_TRUE(test("T1273", "IsPartner2PIN"));
    EXPECT_EQ(accessor("T1273", "partner2_first_name"), " ");
    EXPECT_EQ(accessor("T1273", "partner2_last_name"), "Bar Holdings Ltd");
    put("T1273", "partner2_share", "50");
    // Partner shares carry four decimals, so 50 becomes 500000. The participant's own share
    // carries two, so the two formats cannot be swapped.
    EXPECT_EQ(accessor("T1273", "partner2_percentage"), "500000");
    // Ticking this box clears the partnership box, yet partner 2 still answers with zeros, because
    // the corporation name entered above keeps that partner present.
    put("T1273", "sole_proprietorship", "X");
    EXPECT_EQ(text("T1273", "partnership"), "") << "exclusive boxes";
    EXPECT_EQ(accessor("T1273", "partner2_PIN"), "00000000");

    // Map values: an amount that rounds to 0 is filed as 1.
    put("T1273", "commodity_sale_amount1", "0.40");
    EXPECT_EQ(accessor("T1273", "line9959"), "1");
    put("T1273", "commodity_sale_amount1", "1234");
    EXPECT_EQ(accessor("T1273", "line9959"), "1234");
    // Expenses equal to the income of 1234 bring the net to 0, which is then filed as "1". The
    // untouched copy at the start of this test answered "0" for the same line.
    put("T1273", "line9953", "1234");
    EXPECT_EQ(accessor("T1273", "line9969"), "1");
}

// The contact person and the programme answers.
TEST_F(Programme, ContactAndProgrammeAnswers) {
    use("T1273");
    // Answers with nothing ticked: the contact person is "2", the two programme questions are
    // empty and the feeder association is "0". T1163 answers the same two programme questions with
    // "1" and "2" when no box is ticked.
    EXPECT_FALSE(test("T1273", "IsContact"));
    EXPECT_EQ(accessor("T1273", "contact_person"), "2");
    EXPECT_EQ(accessor("T1273", "cycle_once"), "");
    EXPECT_EQ(accessor("T1273", "disaster"), "");
    EXPECT_EQ(accessor("T1273", "member_of_feeder_association"), "0");
    // A province alone counts as a contact and also as a contact address.
    put("T1273", "contact_province", "BC");
    EXPECT_TRUE(test("T1273", "IsContact"));
    EXPECT_TRUE(test("T1273", "IsContactAddress1"));
    // A "no" is an answer too: it makes IsDisaster true and is filed as "2", where an unticked
    // pair gave an empty text.
    put("T1273", "cycle_once_no", "X");
    EXPECT_TRUE(test("T1273", "IsDisaster"));
    EXPECT_EQ(accessor("T1273", "cycle_once"), "2");
    put("T1273", "public_no", "X");
    EXPECT_EQ(accessor("T1273", "public_servant"), "2");
    // The detail text is already there but does not count until its "other" box is ticked, so the
    // same test is repeated on both sides of that tick.
    put("T1273", "other_detail2", "Bank letter");
    EXPECT_FALSE(test("T1273", "IsOtherDetail2"));
    put("T1273", "other", "X");
    EXPECT_TRUE(test("T1273", "IsOtherDetail2"));
    EXPECT_EQ(accessor("T1273", "other"), "1");
}

// District, land location and the other operations of a combined operation.
TEST_F(Programme, DistrictLandAndCombinedOperations) {
    use("T1273");
    // Whether the district applies is decided by the province before anything is typed: NL gives
    // no, YT gives yes with the district fields still empty.
    store("ID", "dec31_province", "NL");
    EXPECT_FALSE(test("T1273", "IsDistrictName"));
    store("ID", "dec31_province", "YT");
    EXPECT_TRUE(test("T1273", "IsDistrictNumber"));
    put("T1273", "district_name", "Twenty-four characters x");  // its box's 24 characters
    EXPECT_EQ(accessor("T1273", "district_name"), "Twenty-four characters x");

    const char* parts[] = {"IsMeridian", "IsQuarter", "IsRange", "IsSection", "IsTownship"};
    store("ID", "dec31_province", "MB");
    // In MB the five parts are all reported while the land location is blank. As soon as one is
    // filled, the blank ones drop out and just the township remains.
    for (const char* p : parts) EXPECT_TRUE(test("T1273", p)) << p;
    put("T1273", "township", "12");
    for (const char* p : parts) EXPECT_EQ(test("T1273", p), std::string(p) == "IsTownship") << p;
    store("ID", "dec31_province", "BC");
    // The township of 12 is still stored, so the false answers come from the province and not from
    // an empty field.
    for (const char* p : parts) EXPECT_FALSE(test("T1273", p)) << p;

    put("T1273", "combined_operation_yes", "X");
    // With the combined operation answered, row 1 counts because it has a PIN. Row 2 has none and
    // stays out until one of its boxes is ticked, so a row can be present without a PIN.
    put("T1273", "other_PIN1", "12345678");
    EXPECT_TRUE(test("T1273", "IsCombinedOperation"));
    EXPECT_EQ(accessor("T1273", "combined_operation"), "1");
    EXPECT_TRUE(testN("T1273", "IsOtherOperation", 1));
    EXPECT_FALSE(testN("T1273", "IsOtherOperation", 2));
    put("T1273", "remove2", "X");
    EXPECT_TRUE(testN("T1273", "IsOtherOperation", 2));
    EXPECT_EQ(accessorN("T1273", "pin_indicator", 2), "2");
    // Adding clears the remove box of the same row, and the indicator changes from "2" to "1".
    put("T1273", "add2", "X");
    EXPECT_EQ(text("T1273", "remove2"), "") << "exclusive boxes";
    EXPECT_EQ(accessorN("T1273", "pin_indicator", 2), "1");
}

// The supplementary sections: group tests over rows 1 to 10 (8 for sections 10
// to 12) and the row formats.
TEST_F(Programme, SupplementarySectionFormats) {
    use("T1273");
    for (const char* g : {"IsSection7", "IsSection8", "IsSection9", "IsSection10", "IsSection11", "IsSection12"})
        EXPECT_FALSE(test("T1273", g)) << g;
    // Row 12 lies beyond the ten rows that the group test looks at, so the row answers true while
    // the section as a whole answers false.
    put("T1273", "section8_code12", "4000");
    EXPECT_FALSE(test("T1273", "IsSection8"));
    EXPECT_TRUE(testN("T1273", "IsSection8Code", 12));
    // A contract number is enough to make section 8 present, even though rows 1 to 10 hold no code
    // at this point.
    put("T1273", "contract_number3", "C-77");
    EXPECT_TRUE(test("T1273", "IsSection8"));
    EXPECT_TRUE(testN("T1273", "IsContractNumber", 3));
    EXPECT_FALSE(testN("T1273", "IsContractNumber", 7));

    put("T1273", "section8_code3", "4000");
    put("T1273", "section8_ending_inventory3", "40");
    EXPECT_TRUE(testN("T1273", "IsSection8EndingInventory", 3));
    // Quantities are written in thousandths, so 40 becomes 40000. Prices are written in
    // hundredths, so 3.25 becomes 325. Neither carries a decimal point.
    EXPECT_EQ(accessorN("T1273", "section8_ending_inventory", 3), "40000");
    EXPECT_FALSE(testN("T1273", "IsSection8EndofyearPrice", 3));
    put("T1273", "section8_endofyear_price3", "3.25");
    EXPECT_EQ(accessorN("T1273", "section8_endofyear_price", 3), "325");
    // A unit counts when it starts with a number. "bu" does not, so it is reported as absent and
    // its value is "0"; "12t" does, and is returned as typed with its letter.
    put("T1273", "section8_unit3", "bu");
    EXPECT_FALSE(testN("T1273", "IsSection8Unit", 3));
    EXPECT_EQ(accessorN("T1273", "section8_unit", 3), "0");
    put("T1273", "section8_unit3", "12t");
    EXPECT_TRUE(testN("T1273", "IsSection8Unit", 3));
    EXPECT_EQ(accessorN("T1273", "section8_unit", 3), "12t");
    put("T1273", "section8_pasture_acres", "12.5");
    EXPECT_TRUE(test("T1273", "IsSection8PastureAcres"));
    EXPECT_EQ(accessor("T1273", "section8_pasture_acres"), "12500");

    // An empty code is filed as "000" and not as an empty text, while an entered code is returned
    // unchanged.
    EXPECT_EQ(accessorN("T1273", "section10_code", 1), "000");
    put("T1273", "section10_code1", "4002");
    put("T1273", "section10_endofyear_amount1", "100.50");
    EXPECT_EQ(accessorN("T1273", "section10_code", 1), "4002");
    // Amounts are rounded to whole dollars and not scaled like quantities and prices: 100.50
    // becomes 101.
    EXPECT_EQ(accessorN("T1273", "section10_endofyear_amount", 1), "101");
    EXPECT_TRUE(test("T1273", "IsSection10"));

    put("T1273", "section9_line145", "3");
    // The number passed for section 9 is the line number from the field's name, 145, and not a row
    // position. The value follows the quantity format, so 3 becomes 3000.
    EXPECT_TRUE(testN("T1273", "IsSection9Line", 145));
    EXPECT_EQ(accessorN("T1273", "section9_line", 145), "3000");
    EXPECT_TRUE(test("T1273", "IsSection9"));
}

// Which accessor names each programme statement answers (names are matched
// exactly, case included).
TEST_F(Programme, EachStatementAnswersItsOwnAccessorNames) {
    // Names that the four statements share. Partner 8 stands for the partners here, since the
    // spelling for partner 3 is not the same on T1274 and has its own check below.
    const std::vector<std::string> common = {
        "BN", "IsBN", "IsPartnershipId", "partnership_id_number", "tax_shelter_id_number", "IsTaxShelterId",
        "period_from", "period_to", "business_name", "IsBusinessAddress", "business_address_long",
        "business_address", "street_address", "last_year_business", "IsLastYearBusiness",
        "percentage_of_partnership", "IsPercentageOfPartnership", "business_type", "partner8_first_name",
        "IsPartner8FirstName", "partner8_last_name", "IsPartner8LastName", "partner8_percentage",
        "IsPartner8Percentage", "IsPartner8", "IsPartner8PIN", "partner8_PIN", "IsContact", "IsContactFirstName",
        "IsContactLastName", "IsBusinessName", "IsContactAddress", "IsContactAddress1", "IsContactPerson",
        "contact_person", "IsContactFax", "IsContactTelephoneDay", "member_of_feeder_association",
        "corp_share_landlord", "corp_share_tenant", "number_of_years_farm", "cycle_once", "IsDisaster", "disaster",
        "line9959", "line9969", "line9944", "line9946"};
    // Names that T1273 and T1274 answer and the other two must not. Those ending in a colon take a
    // row or line number and are found under that exact name.
    const std::vector<std::string> harmonized = {
        "IsLetter2Contact", "letter2contact", "participant_id", "IsFax", "IsTelephoneNight", "public_servant",
        "IsDistrictName", "district_name", "IsDistrictNumber", "IsMeridian", "IsQuarter", "IsRange", "IsSection",
        "IsTownship", "IsInformationWorksheet", "information_worksheet", "IsPINIndicator:", "pin_indicator:",
        "IsCombinedOperation", "combined_operation", "IsOtherOperation:", "IsOther", "other", "IsOtherDetail5",
        "IsReceipts", "receipts", "IsContractNumber:", "IsDisasterDecreaseCrops", "disaster_decrease_crops",
        "IsDisasterDecreaseLivestock", "disaster_decrease_livestock", "IsSection7", "IsSection7Code:",
        "section7_endofyear_price:", "IsSection8", "IsSection8Unit:", "section8_unit:", "IsSection8WastelandAcres",
        "section8_wasteland_acres", "IsSection9", "IsSection9Line:", "section9_line:", "IsSection9Other:",
        "section9_number:", "IsSection10", "IsSection10Line:", "section10_code:", "section10_endofyear_amount:",
        "IsSection11", "IsSection11Line:", "section11_code:", "section11_ending_receivable:", "IsSection12",
        "IsSection12Line:", "section12_code:", "section12_endofyear_amount:"};
    // Names of the other statements, which no programme statement answers.
    const std::vector<std::string> none = {"line8299", "line9369", "accounting_method", "IsPartner1SIN", "partner1_SIN",
                                           "isSection7", "IsSection7Code"};
    for (const char* form : {"T1273", "T1163", "T1164", "T1274"}) {
        SCOPED_TRACE(form);
        const bool h = std::string(form) == "T1273" || std::string(form) == "T1274";
        for (const std::string& n : common) EXPECT_TRUE(answers(form, n)) << n;
        for (const std::string& n : harmonized) EXPECT_EQ(answers(form, n), h) << n;
        for (const std::string& n : none) EXPECT_FALSE(answers(form, n)) << n;
        // T1274 answers this name with a small p and the other three with a capital P. The first
        // line, which compares for difference, demands the capital form from the three and refuses
        // it on T1274; the second demands the reverse.
        EXPECT_NE(answers(form, "IsPartner3FirstName"), std::string(form) == "T1274");
        EXPECT_EQ(answers(form, "Ispartner3FirstName"), std::string(form) == "T1274");
    }
}

// T1163: 14 fields from start-up and 372 once set up; the net income runs
// through `subtotal`; no province warning and no supplementary sections.
TEST_F(Programme, StatementAOfAlbertaOntarioAndPrinceEdwardIsland) {
    type("ID", "dec31_province", "ON");
    // The field count is checked on both sides of use(), since the bulk of the fields is added by
    // that call: 14 + 372 = 386.
    EXPECT_EQ(copy("T1163")->fields().size(), 14u);
    EXPECT_EQ(copy("T1163")->printNum(), -1);
    use("T1163");
    ASSERT_EQ(copy("T1163")->fields().size(), 386u);
    EXPECT_EQ(copy("T1163")->field("participant_id")->pageNum, 1);
    EXPECT_EQ(copy("T1163")->field("section7_code1"), nullptr);
    EXPECT_EQ(copy("T1163")->field("CAIS"), nullptr);
    // The first purchase row is filled in by the form itself, with name and code; on T1164 the
    // same name field starts empty.
    EXPECT_EQ(text("T1163", "commodity_purchase1"), "Point of Sale Adjustment");
    EXPECT_EQ(text("T1163", "commodity_purchase_code1"), "575");
    EXPECT_EQ(text("T1163", "fiscal_to_year"), "2009");

    ui.alerts.clear();
    EXPECT_TRUE(put("T1163", "farm_name", "Home Quarter"));
    EXPECT_TRUE(ui.alerts.empty()) << "no province warning";
    EXPECT_FALSE(put("T1163", "industry_code", "541110"));
    EXPECT_EQ(lastAlert(), "Not a valid industry code.");
    EXPECT_FALSE(put("T1163", "commodity_sale_code1", "12"));

    // A loss of 5000 allows 2500 + 2500 / 2 = 3750 and leaves 1250. The type is entered after the
    // loss here, so a change of type has to rework lines that were already computed.
    put("T1163", "line9953", "5000");
    put("T1163", "farm_loss_type", "P");
    EXPECT_EQ(num("T1163", "subtotal"), -5000);
    EXPECT_EQ(num("T1163", "line141"), -3750);
    EXPECT_EQ(num("T1163", "line141_1"), -1250);
    EXPECT_EQ(text("T1163", "netfile"), "1");
    EXPECT_EQ(copy("T1163")->printNum(), 0);
    EXPECT_EQ(f("T1", "line141")->numValue, -3750);

    EXPECT_EQ(accessor("T1163", "cycle_once"), "1") << "neither box ticked";
    EXPECT_EQ(accessor("T1163", "disaster"), "2") << "neither box ticked";
    put("T1163", "partnership", "X");
    // No partner 8 has been named, and the PIN is still filed as zeros. T1273 gives an empty
    // answer for a partner who is not present.
    EXPECT_EQ(accessor("T1163", "partner8_PIN"), "00000000") << "whatever the business type";
    // The entry is asserted because your_PIN is filled from it.
    ASSERT_TRUE(put("T1163", "participant_id", "12345674"));
    EXPECT_EQ(text("T1163", "your_PIN"), "12345674");
}

// T1164 used before T1163: its copies still follow T1163's programme PIN and
// filing flag, and file T1163's identification.
TEST_F(Programme, StatementBFollowsItsStatementA) {
    type("ID", "dec31_province", "AB");
    EXPECT_EQ(copy("T1164")->fields().size(), 15u);
    use("T1164");
    ASSERT_EQ(copy("T1164")->fields().size(), 365u);
    EXPECT_EQ(copy("T1164")->field("industry_code"), nullptr);
    EXPECT_EQ(text("T1164", "commodity_purchase1"), "");
    // Two more copies make three. Copy 0 gets income, copy 2 gets a loss and copy 1 stays without
    // amounts, so the flags can be told apart.
    tp(0)->addForm("T1164");
    tp(0)->addForm("T1164");
    ASSERT_EQ(tp(0)->form("T1164")->copyCount(), 3u);

    put("T1164", "commodity_sale_amount1", "800", 0);
    put("T1164", "line9953", "300", 2);
    // netfile1 reports whether the copy has amounts of its own. netfile also needs T1163 to be
    // filed, so it stays empty until T1163 gets its amount further down.
    EXPECT_EQ(text("T1164", "netfile1", 0), "1");
    EXPECT_EQ(text("T1164", "netfile", 0), "") << "T1163 not filed";
    EXPECT_EQ(text("T1164", "netfile1", 1), "");

    ASSERT_TRUE(put("T1163", "participant_id", "12345674"));
    put("T1163", "commodity_sale_amount1", "1000");
    for (int k : {0, 1, 2}) EXPECT_EQ(text("T1164", "your_PIN", k), "12345674") << k;
    EXPECT_EQ(text("T1164", "netfile", 0), "1");
    EXPECT_EQ(text("T1164", "netfile", 1), "") << "no amounts of its own";
    EXPECT_EQ(text("T1164", "netfile", 2), "1");
    EXPECT_EQ(f("T1", "line141")->numValue, 1000 + 800 - 300);

    // The operation number typed once is repeated in the other number fields of the same copy;
    // copy 0 stays empty.
    put("T1164", "operation_number2", "2", 1);
    EXPECT_EQ(text("T1164", "operation_number3", 1), "2");
    EXPECT_EQ(text("T1164", "operation_number4", 1), "2");
    EXPECT_EQ(text("T1164", "operation_number4", 0), "");

    // The identification and programme answers are T1163's.
    EXPECT_EQ(accessor("T1164", "cycle_once", 1), "1");
    EXPECT_EQ(accessor("T1164", "disaster", 1), "2");
    EXPECT_EQ(accessor("T1164", "last_year_business", 1), "2");
    // The entries are made on T1163 and read through copies 1 and 2 of T1164, to show that the
    // answers are looked up there at the time of the call.
    put("T1163", "contact_person", "X");
    put("T1163", "last_year_farming_yes", "X");
    put("T1163", "number_of_years_farm", "12");
    EXPECT_TRUE(test("T1164", "IsContactPerson", 1));
    EXPECT_EQ(accessor("T1164", "last_year_business", 1), "1");
    EXPECT_EQ(accessor("T1164", "number_of_years_farm", 2), "12");
    EXPECT_EQ(accessor("T1164", "period_to", 1), "") << "its own fiscal period";

    EXPECT_TRUE(put("T1164", "farm_name", "North Quarter", 1)) << "no check of its own";
    // The commodity code check still applies on a second statement, although its farm name goes in
    // without one.
    EXPECT_FALSE(put("T1164", "commodity_purchase_code2", "9999", 1));
}

// T1274: its PINs and filing flag follow T1273, its identification accessors
// read T1273, and its own rules for districts, land, shares, partners and sections.
TEST_F(Programme, HarmonizedStatementBFollowsT1273) {
    // The pointer is taken before the form is set up and used again after it, so both looks are at
    // the same copy. participant_id is not a field here, yet the accessor of that name answers
    // further down, from T1273.
    FormData* first = copy("T1274");
    EXPECT_NE(first->field("netfile1"), nullptr);
    EXPECT_NE(first->field("contract_number6"), nullptr);
    EXPECT_EQ(first->field("participant_id"), nullptr);
    use("T1274");
    EXPECT_EQ(first->field("district_name"), nullptr);
    // The number of decimals differs by kind of field: two for an amount, none for an ending
    // quantity, three for a section 8 price.
    EXPECT_EQ(at("T1274", "section10_endofyear_amount1")->fieldDec, 2);
    EXPECT_EQ(at("T1274", "section7_ending_inventory1")->fieldDec, 0);
    EXPECT_EQ(at("T1274", "section8_endofyear_price1")->fieldDec, 3);
    tp(0)->addForm("T1274");

    // Copy 1 has a loss and a section 9 entry, which is enough for netfile1. Both netfile and CAIS
    // wait for T1273 to be filed, which the sale of 5000 brings about below.
    put("T1274", "line9953", "2000", 1);
    put("T1274", "section9_number3", "2", 1);
    EXPECT_EQ(text("T1274", "netfile1", 1), "1");
    EXPECT_EQ(text("T1274", "netfile", 1), "");
    EXPECT_EQ(text("T1274", "CAIS", 1), "");
    put("T1273", "commodity_sale_amount1", "5000");
    ASSERT_TRUE(put("T1273", "participant_id", "12345674"));
    EXPECT_EQ(text("T1274", "netfile", 1), "1");
    EXPECT_EQ(text("T1274", "CAIS", 1), "3");
    EXPECT_EQ(text("T1274", "netfile", 0), "") << "no amounts of its own";
    for (const char* pin : {"your_PIN", "PIN4", "PIN5"}) EXPECT_EQ(text("T1274", pin, 1), "12345674") << pin;
    EXPECT_EQ(accessor("T1274", "participant_id", 0), "12345674");
    // operation_num and operation_number are two separate sets. Different values are used, 7 and
    // B, so that a mix-up between them would show.
    put("T1274", "operation_num2", "7", 1);
    put("T1274", "operation_number2", "B", 1);
    EXPECT_EQ(text("T1274", "operation_num5", 1), "7");
    EXPECT_EQ(text("T1274", "operation_number5", 1), "B");

    // Districts and land by T1273's fields alone, in any province.
    store("ID", "dec31_province", "ON");
    // ON is outside the harmonized provinces, and the answers still change as soon as T1273's
    // fields are filled. On T1273 itself the province decides.
    EXPECT_FALSE(test("T1274", "IsDistrictName"));
    put("T1273", "district_name", "Red River");
    put("T1273", "meridian", "W1");
    EXPECT_TRUE(test("T1274", "IsDistrictName"));
    EXPECT_FALSE(test("T1274", "IsDistrictNumber"));
    EXPECT_TRUE(test("T1274", "IsMeridian"));
    EXPECT_FALSE(test("T1274", "IsTownship"));
    // Answering "no" gives "2", and row 1 is still reported as another operation. T1273 needed a
    // PIN or a ticked box in the row for that.
    put("T1273", "combined_operation_no", "X");
    EXPECT_EQ(accessor("T1274", "combined_operation"), "2");
    EXPECT_TRUE(testN("T1274", "IsOtherOperation", 1)) << "combined either way, no other PIN";

    // Shares and partners.
    put("T1274", "your_share", "100");
    EXPECT_FALSE(test("T1274", "IsPercentageOfPartnership"));
    // In hundredths of a percent 0.001 comes to nothing, so the text is four zeros and the share
    // does not count as one.
    put("T1274", "your_share", "0.001");
    EXPECT_EQ(accessor("T1274", "percentage_of_partnership"), "0000");
    EXPECT_FALSE(test("T1274", "IsPercentageOfPartnership"));
    put("T1274", "partnership", "X");
    // Partner 2 gets zeros without having been named, whereas T1273 gives an empty text until a
    // name is entered.
    EXPECT_EQ(accessor("T1274", "partner2_PIN"), "00000000");
    EXPECT_TRUE(answers("T1274", "Ispartner3FirstName"));
    EXPECT_TRUE(answers("T1274", "Ispartner3LastName"));
    EXPECT_FALSE(answers("T1274", "IsPartner3FirstName"));

    // Section rows: a code that reads as a number; section 11 with any code.
    put("T1274", "section7_code2", "4001");
    EXPECT_TRUE(testN("T1274", "IsSection7Code", 2));
    EXPECT_FALSE(testN("T1274", "IsSection7Code", 3));
    put("T1274", "section11_code4", "4003");
    put("T1274", "section11_ending_receivable4", "12.34");
    EXPECT_TRUE(testN("T1274", "IsSection11Line", 4));
    // A receivable of 12.34 is rounded to whole dollars, so 12 is filed.
    EXPECT_EQ(accessorN("T1274", "section11_ending_receivable", 4), "12");

    // Its own copy's perishable crops; the T1273 warning outside the harmonized provinces.
    put("T1274", "section8_ending_inventory4", "40", 1);
    // The province is moved from ON to SK before the code is typed, as SK is one of those the
    // T1273 warning lists. The quantity of 40 is already in copy 1, and the perishable code must
    // reset it in that same copy.
    store("ID", "dec31_province", "SK");
    ASSERT_TRUE(put("T1274", "section8_code4", "5000", 1));
    EXPECT_EQ(text("T1274", "section8_ending_inventory4", 1), "0");
}

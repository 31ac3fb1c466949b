// The farming statement T2042 (its income chain to T1 line 141, the restricted
// farm loss rule, its filing map and rule accessors) and the farm capital cost
// allowance child form T1175 with the parent fields it writes.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "forms/statements/StatementTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class Farming : public StatementTestModel {
protected:
    void SetUp() override {
        StatementTestModel::SetUp();
        use("T2042");
    }
    // A net farming loss: an expense with no income.
    static void netLoss(const char* amount, int k = 0) {
        put("T2042", "line9661", amount, k);
        ASSERT_EQ(num("T2042", "line9946", k), -std::atof(amount));
    }
    // A farm's net income (loss), as an income or an expense line; "" empties both.
    static void enterNet(const char* net, int k) {
        const bool loss = net[0] == '-';
        EXPECT_TRUE(put("T2042", "line9520", loss ? "" : net, k));
        EXPECT_TRUE(put("T2042", "line9661", loss ? net + 1 : "", k));
    }
};

// The parent of a T1175 child: a programme statement copy holding the fifteen
// fields the child writes, declared here where the statement does not declare them yet.
const char* const kT1175ParentFields[] = {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense",
                                          "line9925", "line9927", "line9926", "line9928", "line9923", "line9924",
                                          "line9929", "line9930", "line9931", "line9932", "line9933"};

class FarmCca : public Farming {
protected:
    void SetUp() override {
        Farming::SetUp();
        use("T1163");
        parent = copy("T1163");
        FormData* saved = currInitForm;
        currInitForm = nullptr;
        for (const char* f : kT1175ParentFields)
            if (!parent->field(f)) parent->new_field(f, fieldTypeMoney);
        currInitForm = saved;
        coupleForms(parent, "X", "T1175", childSlotT1175);
        ASSERT_NE(child("T1163", childSlotT1175), nullptr);
    }
    double parentAmount(const char* f) const { return parent->field(f)->numValue; }
    void putT1175(const char* f, const char* value) { putChild("T1163", childSlotT1175, f, value); }
    double t1175(const char* f) { return childNum("T1163", childSlotT1175, f); }

    FormData* parent = nullptr;
};

}  // namespace

// Income, expenses, capital cost allowance, the partner's share and the home
// claim give the net income, which reaches T1 line 141; gross income line 168.
TEST_F(Farming, IncomeChainReachesT1Line141) {
    EXPECT_EQ(copy("T2042")->printNum(), -1);
    EXPECT_EQ(num("T2042", "line141"), 0);
    EXPECT_EQ(text("T2042", "netfile"), "");
    EXPECT_EQ(at("T2042", "line9371")->fieldDec, 2);
    EXPECT_EQ(at("T2042", "line9370")->fieldDec, 0);

    put("T2042", "line9371", "1000.25");
    put("T2042", "line9372", "499.75");
    put("T2042", "line9471", "20000");
    EXPECT_EQ(num("T2042", "line9659"), 21500);
    put("T2042", "line9661", "2000");
    put("T2042", "other_expense_amount1", "300");
    EXPECT_EQ(num("T2042", "line9790"), 300);
    EXPECT_EQ(num("T2042", "expenses_subtotal"), 2300);
    // Part XI: the half-year rule on net additions; a row whose dispositions
    // exceed its additions has no adjustment and may fall below its opening balance.
    put("T2042", "areaE_partXI_start_UCC1", "1000");
    put("T2042", "areaE_partXI_cost_of_addition1", "500");
    put("T2042", "areaE_partXI_proceeds_of_disposition1", "100");
    put("T2042", "areaE_partXI_CCA1", "240");
    EXPECT_EQ(num("T2042", "areaE_partXI_after_UCC1"), 1400);
    EXPECT_EQ(num("T2042", "areaE_partXI_adjustment1"), 200);
    EXPECT_EQ(num("T2042", "areaE_partXI_base_amount1"), 1200);
    EXPECT_EQ(num("T2042", "areaE_partXI_end_UCC1"), 1160);
    put("T2042", "areaE_partXI_start_UCC6", "300");
    put("T2042", "areaE_partXI_cost_of_addition6", "100");
    put("T2042", "areaE_partXI_proceeds_of_disposition6", "500");
    put("T2042", "areaE_partXI_CCA6", "60");
    EXPECT_EQ(num("T2042", "areaE_partXI_adjustment6"), 0);
    EXPECT_EQ(num("T2042", "areaE_partXI_after_UCC6"), -100);
    put("T2042", "CCA_on_home_expenses", "50");
    put("T2042", "areaE_partXVII_CCA4", "150");
    EXPECT_EQ(num("T2042", "areaE_partXI_total_CCA"), 300);
    EXPECT_EQ(num("T2042", "line9936"), 400);
    put("T2042", "line9935", "100");
    EXPECT_EQ(num("T2042", "line9898"), 2800);
    EXPECT_EQ(num("T2042", "line9899"), 18700);
    put("T2042", "line9941", "300");
    EXPECT_EQ(num("T2042", "line_c"), 19000);
    EXPECT_EQ(num("T2042", "line_d"), 19000);
    put("T2042", "percentage_of_partnership", "50");
    EXPECT_EQ(num("T2042", "line_d"), 9500);
    put("T2042", "other_partnership_expense_amount3", "500");
    EXPECT_EQ(num("T2042", "line_f"), 9000);
    put("T2042", "home_expense1", "4000");
    EXPECT_EQ(num("T2042", "line9945"), 4000);
    EXPECT_EQ(num("T2042", "line9946"), 5000);

    EXPECT_EQ(num("T2042", "line141"), 5000);
    EXPECT_EQ(text("T2042", "line141_1"), "0");
    EXPECT_EQ(num("T2042", "only_income"), 5000);
    EXPECT_EQ(num("T2042", "earnedIncome"), 5000);
    EXPECT_EQ(num("T1", "line141"), 5000);
    EXPECT_EQ(num("T1", "line168"), 21500);
    EXPECT_EQ(num("S6", "line5_col1"), 5000);
    EXPECT_EQ(text("T2042", "netfile"), "1");
    EXPECT_EQ(copy("T2042")->printNum(), 0);

    // The home claim is limited to the income left: none when line f is a loss.
    put("T2042", "other_partnership_expense_amount3", "10500");
    EXPECT_EQ(num("T2042", "line_f"), -1000);
    EXPECT_EQ(num("T2042", "home_expense16"), 0);
    EXPECT_EQ(num("T2042", "home_expense15"), 4000);
    EXPECT_EQ(num("T2042", "line9946"), -1000);
    EXPECT_EQ(text("T2042", "only_income"), "0");
    EXPECT_EQ(text("T2042", "earnedIncome"), "0");

    // A second farm adds its income to the T1 lines.
    addCopy("T2042");
    put("T2042", "line9520", "2500", 1);
    EXPECT_EQ(num("T1", "line141"), 1500);
    EXPECT_EQ(num("T1", "line168"), 24000);
}

// Areas A to D: the business part of a cost or of proceeds never falls below 0.
TEST_F(Farming, AdditionsAndDispositionsAreas) {
    put("T2042", "areaA_total_cost1", "1000");
    put("T2042", "areaA_personal_part1", "1500");
    put("T2042", "areaA_total_cost4", "800");
    put("T2042", "areaA_personal_part4", "300");
    EXPECT_EQ(num("T2042", "areaA_business_part1"), 0);
    EXPECT_EQ(num("T2042", "line9925"), 500);
    put("T2042", "areaC_proceed2", "100");
    put("T2042", "areaC_personal_part2", "500");
    put("T2042", "areaD_proceed3", "700");
    EXPECT_EQ(num("T2042", "line9926"), 0);
    EXPECT_EQ(num("T2042", "line9928"), 700);
}

// The restricted farm loss rule on line 141, the part not allowed on line
// 141_1 (which the loss carry-back form takes) and the whole loss on line 5495.
// A word of the type's list in another case is that word.
TEST_F(Farming, RestrictedFarmLossTable) {
    use("T1A");
    struct Case {
        const char *net, *type;
        double allowed, notAllowed, line5495;
    };
    const Case cases[] = {
        {"-2000", "Partial", -2000, 0, 2000},   {"-2500", "Partial", -2500, 0, 2500},
        {"-10000", "Partial", -6250, -3750, 10000}, {"-15000", "Partial", -8750, -6250, 15000},
        {"-20000", "Partial", -8750, -11250, 20000}, {"-5000", "Nil", 0, 0, 0},
        {"-5000", "partial", -3750, -1250, 5000}, {"-5000", "Full", -5000, 0, 0},
        {"-5000", "", -5000, 0, 0},             {"3000", "Partial", 3000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.net) + " " + c.type);
        put("T2042", "farm_loss_type", c.type);
        put("T2042", "line9520", c.net[0] == '-' ? "" : c.net);
        put("T2042", "line9661", c.net[0] == '-' ? c.net + 1 : "");
        EXPECT_EQ(num("T2042", "line141"), c.allowed);
        EXPECT_EQ(num("T2042", "line141_1"), c.notAllowed);
        if (c.allowed >= 0) {
            EXPECT_EQ(text("T2042", "line141_1"), "0");
        }
        EXPECT_EQ(num("T2042", "line5495"), c.line5495);
        EXPECT_EQ(num("T1", "line141"), c.allowed);
        EXPECT_EQ(num("T1A", "sectionV_line1"), -c.notAllowed);
    }
}

// The statements whose loss type is "Partial" are limited together: their
// incomes added give one allowed loss, a profit stays whole on its statement,
// and each loss gives up its loss's fraction of the whole part not allowed,
// in cents. Every case is entered in every order of the copies: each figure
// is the same to the cent the rounding moves, no farm with a loss shows a
// profit, the T1 line is the total allowed and section V of the loss
// carry-back form takes the whole part not allowed, as the shares add up.
TEST_F(Farming, RestrictedLossesOfAllFarmsAreLimitedTogether) {
    use("T1A");
    const int kCopies = 4;
    for (int k = 1; k < kCopies; ++k) addCopy("T2042");
    struct Farm {
        const char *net, *type;
        double line141;
    };
    struct Case {
        std::vector<Farm> farms;
        double t1, sectionV;
    };
    const Case cases[] = {
        // A loss of 20,000 and an income of 10,000: a combined loss of 10,000 allows 6,250.
        {{{"-20000", "Partial", -16250}, {"10000", "Partial", 10000}}, -6250, 3750},
        // Two losses: 8,750 allowed of 30,000, the 21,250 not allowed shared two to one.
        {{{"-20000", "Partial", -5833.33}, {"-10000", "Partial", -2916.67}}, -8750, 21250},
        // Small losses: 2,500 and half of the other 500.
        {{{"-2000", "Partial", -1833.33}, {"-1000", "Partial", -916.67}}, -2750, 250},
        // An income larger than the loss: nothing is restricted.
        {{{"-20000", "Partial", -20000}, {"25000", "Partial", 25000}}, 5000, 0},
        // The income of a farm outside the restriction is not counted with it.
        {{{"-20000", "Partial", -8750}, {"10000", "Full", 10000}}, 1250, 11250},
        {{{"-20000", "Partial", -8750}, {"-4000", "Nil", 0}}, -8750, 11250},
        // Three losses of 20,000, 20,000 and 1,000: the 32,250 not allowed shared 20:20:1.
        {{{"-20000", "Partial", -4268.29}, {"-20000", "Partial", -4268.29}, {"-1000", "Partial", -213.42}},
         -8750,
         32250},
        // Three equal losses: 7,083.33 of each not allowed, and the cent left over.
        {{{"-10000", "Partial", -2916.67}, {"-10000", "Partial", -2916.67}, {"-10000", "Partial", -2916.67}},
         -8750,
         21250},
        // Four, a profit among them: a combined loss of 20,000 leaves 11,250 to the three losses.
        {{{"-20000", "Partial", -13571.43},
          {"-10000", "Partial", -6785.71},
          {"15000", "Partial", 15000},
          {"-5000", "Partial", -3392.86}},
         -8750,
         11250},
        // Four, one outside the restriction and one with nothing allowed.
        {{{"-30000", "Partial", -7291.67},
          {"-6000", "Partial", -1458.33},
          {"8000", "Full", 8000},
          {"-4000", "Nil", 0}},
         -750,
         27250},
        // A loss of 0.50 beside one of 1,000,000 gives itself up whole: its 0.50
        // is part of the 991,250.50 not allowed.
        {{{"-1000000", "Partial", -8750}, {"-0.50", "Partial", 0}}, -8750, 991250.50},
    };
    for (const Case& c : cases) {
        std::vector<int> order(c.farms.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        do {
            std::string trace;
            for (int i : order) trace += std::string(c.farms[i].net) + " " + c.farms[i].type + ", ";
            SCOPED_TRACE(trace);
            for (int k = 0; k < kCopies; ++k) {
                put("T2042", "farm_loss_type", "", k);
                enterNet("", k);
            }
            for (std::size_t k = 0; k < order.size(); ++k) {
                const Farm& farm = c.farms[order[k]];
                enterNet(farm.net, static_cast<int>(k));
                put("T2042", "farm_loss_type", farm.type, static_cast<int>(k));
            }
            double notAllowed = 0;
            for (std::size_t k = 0; k < order.size(); ++k) {
                const Farm& farm = c.farms[order[k]];
                const int copy = static_cast<int>(k);
                const double net = std::atof(farm.net);
                EXPECT_NEAR(num("T2042", "line141", copy), farm.line141, 0.0101) << k;
                const bool givenUp = farm.line141 < 0 || (net < 0 && farm.type[0] == 'P');
                EXPECT_NEAR(num("T2042", "line141_1", copy), givenUp ? net - farm.line141 : 0, 0.0101) << k;
                if (net < 0) {
                    EXPECT_LE(num("T2042", "line141", copy), 0) << k;
                    EXPECT_EQ(num("T2042", "earnedIncome", copy), 0) << k;
                }
                notAllowed += num("T2042", "line141_1", copy);
            }
            EXPECT_NEAR(num("T1", "line141"), c.t1, 0.001);
            EXPECT_NEAR(num("T1A", "sectionV_line1"), c.sectionV, 0.001);
            EXPECT_NEAR(-notAllowed, c.sectionV, 0.001);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A copy deleted and added back with the same amounts takes the same share
// (to the cent the rounding moves): the shares follow the losses, not the
// place of the copies. Deleting the farm with the income leaves the loss
// limited on its own.
TEST_F(Farming, SharesFollowTheLossesWhenACopyIsDeletedAndAddedBack) {
    use("T1A");
    addCopy("T2042");
    addCopy("T2042");
    const char* const nets[] = {"-20000", "-20000", "-1000"};
    for (int k = 0; k < 3; ++k) {
        enterNet(nets[k], k);
        put("T2042", "farm_loss_type", "Partial", k);
    }
    ASSERT_NEAR(num("T2042", "line141", 0), -4268.29, 0.001);
    currTaxpayer = 0;
    deleForm("T2042", 0);
    EXPECT_NEAR(num("T2042", "line141", 0), -8333.33, 0.001);
    EXPECT_NEAR(num("T2042", "line141", 1), -416.67, 0.001);
    EXPECT_NEAR(num("T1A", "sectionV_line1"), 12250, 0.001);
    addCopy("T2042");
    enterNet("-20000", 2);
    put("T2042", "farm_loss_type", "Partial", 2);
    const double expected[] = {-4268.29, -213.42, -4268.29};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(num("T2042", "line141", k), expected[k], 0.0101) << k;
    EXPECT_NEAR(num("T1", "line141"), -8750, 0.001);
    EXPECT_NEAR(num("T1A", "sectionV_line1"), 32250, 0.001);

    // The farm with the income goes, and the loss is limited on its own.
    enterNet("10000", 1);
    enterNet("", 2);
    ASSERT_NEAR(num("T1", "line141"), -6250, 0.001);
    deleForm("T2042", 1);
    EXPECT_EQ(num("T2042", "line141"), -8750);
    EXPECT_EQ(num("T2042", "line141_1"), -11250);
    EXPECT_EQ(num("T1", "line141"), -8750);
    EXPECT_EQ(num("T1A", "sectionV_line1"), 11250);
}

// Every source of another farm's income moves the shares: here the T1139
// child's line J of a farm whose fiscal period does not end on 31 December.
TEST_F(Farming, AnotherFarmsReconciledIncomeMovesTheShares) {
    use("T1A");
    addCopy("T2042");
    netLoss("20000");
    put("T2042", "farm_loss_type", "Partial");
    netLoss("1000", 1);
    put("T2042", "farm_loss_type", "Partial", 1);
    at("T2042", "T1139_lineJ", 1)->setFieldValue("-20000");
    at("T2042", "reconciliation", 1)->setFieldValue("X");
    // Two losses of 20,000: 31,250 not allowed, half each.
    EXPECT_EQ(num("T2042", "line141"), -4375);
    EXPECT_EQ(num("T2042", "line141", 1), -4375);
    at("T2042", "T1139_lineJ", 1)->setFieldValue("-10000");
    EXPECT_NEAR(num("T2042", "line141"), -5833.33, 0.001);
    EXPECT_NEAR(num("T2042", "line141", 1), -2916.67, 0.001);
    EXPECT_NEAR(num("T1A", "sectionV_line1"), 21250, 0.001);
}

// 999 equal losses share alike: each gives up its fraction of the 990,250
// not allowed to the cent, however many cents the rounding leaves, so every
// copy keeps about 8.76 of its 1,000 loss and the shares add up whole.
TEST_F(Farming, ManyEqualLossesShareAlike) {
    use("T1A");
    const int kCopies = 999;
    {
        DeferredPush batch;
        for (int k = 1; k < kCopies; ++k) tp(0)->addForm("T2042");
        for (int k = 0; k < kCopies; ++k) {
            at("T2042", "line9661", k)->setFieldValue("1000");
            at("T2042", "farm_loss_type", k)->setFieldValue("Partial");
        }
    }
    double notAllowed = 0;
    for (int k = 0; k < kCopies; ++k) {
        EXPECT_NEAR(num("T2042", "line141", k), -8750.0 / kCopies, 0.01) << k;
        notAllowed += num("T2042", "line141_1", k);
    }
    EXPECT_NEAR(num("T1", "line141"), -8750, 0.001);
    EXPECT_NEAR(num("T1A", "sectionV_line1"), 990250, 0.001);
    EXPECT_NEAR(-notAllowed, 990250, 0.001);
    // An entry on one of them moves every share.
    put("T2042", "line9661", "2000", 500);
    EXPECT_NEAR(num("T2042", "line141", 500), -2 * 8750.0 / (kCopies + 1), 0.01);
    EXPECT_NEAR(num("T2042", "line141", 998), -8750.0 / (kCopies + 1), 0.01);
    EXPECT_NEAR(num("T1A", "sectionV_line1"), 991250, 0.001);
}

// Line 141 takes the reconciled income of the T1139 child while the box is
// ticked: line E for a period ending on December 31, else line J; line 5495
// still looks at the statement's own net income.
TEST_F(Farming, ReconciledIncomeFeedsTheLossRule) {
    netLoss("1000");
    store("T2042", "T1139_lineE", "700");
    store("T2042", "T1139_lineJ", "-10000");
    store("T2042", "farm_loss_type", "Partial");
    EXPECT_EQ(num("T2042", "line141"), -1000);
    store("T2042", "reconciliation", "X");
    EXPECT_EQ(num("T2042", "line141"), -6250);
    store("T2042", "fiscal_to_month", "12");
    EXPECT_EQ(num("T2042", "line141"), -6250);
    store("T2042", "fiscal_to_day", "31");
    EXPECT_EQ(num("T2042", "line141"), 700);
    EXPECT_EQ(num("T2042", "line5495"), 1000);

    // Through the child itself: ticking the box attaches T1139 to this copy.
    store("T2042", "reconciliation", "");
    put("T2042", "reconciliation", "X");
    ASSERT_NE(child("T2042", childSlotT1139), nullptr);
    putChild("T2042", childSlotT1139, "business1_lineA", "400");
    EXPECT_EQ(num("T2042", "T1139_lineE"), -600);
    EXPECT_EQ(num("T1", "line141"), -600);
}

// Line 9819 takes the MOTOR child's total only while the motor box is ticked.
TEST_F(Farming, MotorVehicleExpensesFromTheChild) {
    store("T2042", "motor_expense", "900");
    EXPECT_EQ(num("T2042", "line9819"), 0);
    put("T2042", "motor", "X");
    putChild("T2042", childSlotMotor, "chartA_line1", "100");
    putChild("T2042", childSlotMotor, "chartA_line2", "100");
    putChild("T2042", childSlotMotor, "chartA_line3", "1200");
    EXPECT_EQ(num("T2042", "line9819"), 1200);
    EXPECT_EQ(num("T2042", "line9946"), -1200);
    put("T2042", "motor", "");
    EXPECT_EQ(num("T2042", "line9819"), 0);
    EXPECT_EQ(text("T2042", "motor_expense"), "0");
}

TEST_F(Farming, IndustryCodeFromTheFarmingList) {
    EXPECT_FALSE(put("T2042", "industry_code", "541110"));
    EXPECT_EQ(lastMessage(), "Not a valid industry code.");
    EXPECT_EQ(text("T2042", "industry_code"), "");
    ui.alerts.clear();
    EXPECT_TRUE(put("T2042", "industry_code", "111110"));
    EXPECT_TRUE(ui.alerts.empty());
}

// The 81 rows of the filing map, the filing flag and the map value methods.
TEST_F(Farming, FilingMapAndFlag) {
    auto* map = dynamic_cast<FormDataSFD*>(copy("T2042"));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->fieldCount, 81);
    std::vector<std::string> byMethod;
    for (int row = 0; row < map->fieldCount; ++row) {
        const std::string code = map->getNetfileFieldName(row);
        EXPECT_EQ(map->getNetfileFieldType(row), "$") << row;
        const std::string source = map->getNetfileFieldValueType(row);
        if (source.front() == '$')
            byMethod.push_back(source);
        else
            EXPECT_EQ(source, "(line" + code + ")") << row;
        EXPECT_EQ(map->getNetfileFieldMandatory(row) + map->getNetfileFieldMsg(row) + map->getNetfileFieldLocation(row), "");
    }
    EXPECT_EQ(byMethod, (std::vector<std::string>{"$line9659", "$line9899", "$line9946"}));
    const std::pair<int, const char*> rows[] = {{0, "9371"}, {8, "9370"}, {31, "9600"}, {32, "9659"}, {33, "9661"},
                                                {59, "9938"}, {60, "9790"}, {64, "9899"}, {69, "9946"}, {70, "9925"},
                                                {80, "9933"}};
    for (auto [row, code] : rows) EXPECT_EQ(map->getNetfileFieldName(row), code) << row;

    // Filed with gross income or a net amount: a loss equal to the income still counts.
    put("T2042", "line9604", "1000");
    put("T2042", "line9661", "2000");
    EXPECT_EQ(text("T2042", "netfile"), "1");
    put("T2042", "line9604", "");
    put("T2042", "line9661", "");
    EXPECT_EQ(text("T2042", "netfile"), "");
    EXPECT_EQ(accessor("T2042", "line9946"), "1");
    netLoss("5000");
    EXPECT_EQ(accessor("T2042", "line9946"), "-5000");
    EXPECT_EQ(accessor("T2042", "line9899"), "-5000");
    put("T2042", "line9371", "1234.40");
    put("T2042", "line9661", "");
    EXPECT_EQ(accessor("T2042", "line9659"), "1234");
}

// The identification, share and partner texts the rule table asks for.
TEST_F(Farming, RuleAccessorTexts) {
    EXPECT_EQ(accessor("T2042", "tax_shelter_id_number"), "00000000");
    EXPECT_FALSE(test("T2042", "IsTaxShelterId"));
    EXPECT_EQ(accessor("T2042", "partnership_id_number"), "000000000");
    EXPECT_EQ(accessor("T2042", "last_year_business"), "2");
    EXPECT_TRUE(test("T2042", "IsLastYearBusiness"));
    put("T2042", "last_year_farming_yes", "X");
    EXPECT_EQ(accessor("T2042", "last_year_business"), "1");
    put("T2042", "last_year_farming_no", "X");
    EXPECT_EQ(text("T2042", "last_year_farming_yes"), "");
    EXPECT_EQ(accessor("T2042", "accounting_method"), "");
    put("T2042", "accounting_method_accrual", "X");
    EXPECT_EQ(accessor("T2042", "accounting_method"), "1");

    put("T2042", "farm_name", "Prairie Sunrise Grain and Catt");  // its box's 30 characters
    EXPECT_EQ(accessor("T2042", "business_name"), "Prairie Sunrise Grain and Catt");
    put("T2042", "farm_address", "Section 14 Range Road 212");
    put("T2042", "township", "Vegreville");
    EXPECT_EQ(accessor("T2042", "business_address_long"), "Section 14 Range Road 212 Vegreville");
    EXPECT_EQ(accessor("T2042", "business_address"), "Section 14 Range Road 212 Vegr");
    EXPECT_EQ(accessor("T2042", "street_address"), "Section 14 Range Road 212");

    EXPECT_FALSE(test("T2042", "IsAcresFarmed"));
    put("T2042", "acres_farmed", "640");
    EXPECT_TRUE(test("T2042", "IsAcresFarmed"));
    EXPECT_FALSE(test("T2042", "IsAcresOwned"));

    struct Share {
        const char* entry;
        std::string filed;
    };
    for (const Share& s : {Share{"100", ""}, Share{"50", "5000"}, Share{"1.25", "0125"}}) {
        SCOPED_TRACE(s.entry);
        put("T2042", "percentage_of_partnership", s.entry);
        EXPECT_EQ(accessor("T2042", "percentage_of_partnership"), s.filed);
        EXPECT_EQ(test("T2042", "IsPercentageOfPartnership"), !s.filed.empty());
    }
    put("T2042", "partner3_percentage", "33.3333");
    EXPECT_EQ(accessor("T2042", "partner3_percentage"), "333333");
    EXPECT_FALSE(test("T2042", "IsPartner3Percentage"));
    put("T2042", "partner3_last_name", "Lavoie");
    EXPECT_TRUE(test("T2042", "IsPartner3Percentage"));
    EXPECT_EQ(accessor("T2042", "partner3_SIN"), "00000000");
    put("T2042", "fiscal_from_year", "2009");
    put("T2042", "fiscal_from_month", "4");
    EXPECT_EQ(accessor("T2042", "period_from"), "");
    put("T2042", "fiscal_from_day", "1");
    EXPECT_EQ(accessor("T2042", "period_from"), "20090401");
}

// The statement answers every accessor name of its rule table, and no name of
// another statement's.
TEST_F(Farming, AccessorNamesAnswered) {
    const MethodTable& t = copy("T2042")->methods();
    std::vector<std::string> text = {"line9659", "line9899", "line9946", "BN", "partnership_id_number",
                                     "tax_shelter_id_number", "period_from", "period_to", "business_name",
                                     "business_address_long", "business_address", "street_address",
                                     "accounting_method", "last_year_business", "percentage_of_partnership"};
    std::vector<std::string> yesNo = {"IsBN", "IsPartnershipId", "IsTaxShelterId", "IsLastYearBusiness",
                                      "IsPercentageOfPartnership", "IsAcresFarmed", "IsAcresOwned"};
    for (int n = 1; n <= 8; ++n) {
        const std::string p = "partner" + std::to_string(n);
        const std::string P = "IsPartner" + std::to_string(n);
        for (const char* s : {"_first_name", "_last_name", "_SIN", "_percentage"}) text.push_back(p + s);
        for (const char* s : {"FirstName", "LastName", "", "SIN", "Percentage"}) yesNo.push_back(P + s);
    }
    for (const std::string& name : text) EXPECT_NE(t.findText(name), nullptr) << name;
    for (const std::string& name : yesNo) EXPECT_NE(t.findBool(name), nullptr) << name;
    for (const char* name : {"line8299", "line9369", "type_of_business_code", "line8300"})
        EXPECT_EQ(t.findText(name), nullptr) << name;
    EXPECT_EQ(t.findBool("IsBusinessAddress"), nullptr);
    // The statements with lines 8299 and 9369 still file them.
    for (const char* form : {"T2032", "T2121", "T2124", "T2125", "T776"})
        for (const char* name : {"line8299", "line9369"})
            EXPECT_NE(copy(form)->methods().findText(name), nullptr) << form << " " << name;
}

// Part XI and part XVII allowances, area B and the area lines reach the parent
// statement copy at once.
TEST_F(FarmCca, ChildWritesItsParentCopy) {
    EXPECT_EQ(copy("T1163")->childForms[childSlotT1175 - 1]->printNum(), -1);
    putT1175("partXI_col2_line1", "1000");
    putT1175("partXI_col3_line1", "500");
    putT1175("partXI_col4_line1", "100");
    putT1175("partXI_col9_line1", "240");
    EXPECT_EQ(t1175("partXI_col5_line1"), 1400);
    EXPECT_EQ(t1175("partXI_col6_line1"), 200);
    EXPECT_EQ(t1175("partXI_col7_line1"), 1200);
    EXPECT_EQ(t1175("partXI_col10_line1"), 1160);
    putT1175("partXI_col3_line9", "100");
    putT1175("partXI_col4_line9", "500");
    putT1175("partXI_col9_line9", "60");
    EXPECT_EQ(t1175("partXI_col6_line9"), 0);
    EXPECT_EQ(t1175("partXI_col5_line9"), -400);
    putT1175("partXVII_col6_line5", "150");
    EXPECT_EQ(t1175("line_i"), 300);
    EXPECT_EQ(parentAmount("T1175_line_i"), 300);
    EXPECT_EQ(parentAmount("T1175_line_ii"), 150);

    putT1175("areaB_line1", "1000");
    putT1175("areaB_line8", "250");
    putT1175("areaB_line10", "100");
    EXPECT_EQ(t1175("areaB_total"), 1350);
    EXPECT_EQ(parentAmount("T1175_areaB_line8"), 250);
    EXPECT_EQ(parentAmount("home_expense"), 1350);

    putT1175("areaC_col3_line7", "100");
    putT1175("areaC_col4_line7", "500");
    putT1175("areaC_col3_line1", "900");
    putT1175("areaE_col3_line7", "300");
    putT1175("areaF_col3_line3", "400");
    putT1175("areaD_col3_line3", "200");
    EXPECT_EQ(t1175("areaC_col5_line7"), 0);
    const std::pair<const char*, double> lines[] = {{"line9925", 900}, {"line9927", 200}, {"line9926", 300},
                                                    {"line9928", 400}};
    for (auto [line, amount] : lines) EXPECT_EQ(parentAmount(line), amount) << line;
    for (const char* line : {"line9923", "line9924", "line9929", "line9930", "line9931", "line9932", "line9933"}) {
        putT1175(line, "75");
        EXPECT_EQ(parentAmount(line), 75) << line;
    }
    EXPECT_EQ(copy("T1163")->childForms[childSlotT1175 - 1]->printNum(), 0);
}

// Clearing the box resets all fifteen parent fields, line 9924 included; the
// child keeps its values and writes them again when attached anew.
TEST_F(FarmCca, DetachResetsEveryParentField) {
    putT1175("partXI_col9_line1", "240");
    putT1175("partXVII_col6_line1", "150");
    putT1175("areaB_line8", "250");
    putT1175("areaC_col3_line1", "900");
    putT1175("areaD_col3_line1", "900");
    putT1175("areaE_col3_line1", "900");
    putT1175("areaF_col3_line1", "900");
    for (const char* line : {"line9923", "line9924", "line9929", "line9930", "line9931", "line9932", "line9933"})
        putT1175(line, "75");
    for (const char* f : kT1175ParentFields) EXPECT_NE(parentAmount(f), 0) << f;

    FormDataChild* kept = child("T1163", childSlotT1175);
    coupleForms(parent, "", "T1175", childSlotT1175);
    for (const char* f : kT1175ParentFields) EXPECT_EQ(parent->field(f)->value, "0") << f;
    auto* type = dynamic_cast<FormBaseChild*>(tp(0)->form("T1175"));
    EXPECT_TRUE(type->formDatas.empty());
    ASSERT_EQ(type->hideFormDatas.size(), 1u);
    EXPECT_EQ(type->hideFormDatas[0], kept);
    EXPECT_EQ(kept->field("line9924")->numValue, 75);

    // Detaching a copy that is no longer attached changes nothing.
    parent->field("line9924")->setFieldValue("12");
    type->delete_formData(kept);
    EXPECT_EQ(parentAmount("line9924"), 12);
}

// Only allowances or home expenses make the child worth printing.
TEST_F(FarmCca, PrintedForAllowancesOrHomeExpenses) {
    putT1175("areaC_col3_line1", "900");
    putT1175("line9933", "75");
    FormData* t1175 = child("T1163", childSlotT1175);
    EXPECT_EQ(t1175->printNum(), -1);
    putT1175("areaB_line10", "10");
    EXPECT_EQ(t1175->printNum(), 0);
}

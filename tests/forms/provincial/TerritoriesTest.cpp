// The territories' sets: what Northwest Territories, Nunavut and Yukon do
// beyond the shared kinds (their lines after the tax, the Yukon First Nations
// tax, the credits forms, the long tuition schedule and Nunavut's amount for
// young children), worked by hand.
#include <cmath>
#include <string>

#include "forms/provincial/ProvincialTestModel.h"
#include "forms/provincial/provinces/FormYT432.h"
#include "model/LifeCycle.h"

namespace qmtest {
namespace {

class Territories : public ProvincialTestModel {};

// The income on a bound stays in the lower column, whose rounded base tax the
// next column starts from.
TEST_F(Territories, NorthwestTerritoriesTaxAcrossTheFirstBound) {
    live("NT");
    put("T1", "line260", "36885");
    EXPECT_NEAR(num("NT428", "col1_line7"), 2176.215, 0.006);
    EXPECT_EQ(num("NT428", "col2_line1"), 0);
    put("T1", "line260", "36885.01");
    EXPECT_EQ(num("NT428", "col1_line1"), 0);
    EXPECT_NEAR(num("NT428", "line37"), 2176, 0.001);
}

// The worksheets' age, dependant and disability blocks in the two territories
// that have them; a half year halves the amounts and thresholds, not the rate.
TEST_F(Territories, WorksheetAgeDependantAndDisabilityBlocks) {
    struct Case {
        const char* code;
        double age, zeroAt, dependant;
    };
    ASSERT_TRUE(type("ID", "DOB_year", "1944"));
    tp(0)->addForm("S5");
    tp(0)->addForm("S5");
    for (int k = 0; k < 2; ++k) {
        FormData* dependant = tp(0)->form("S5")->copy(static_cast<std::size_t>(k));
        dependant->field("chart2_net_income")->setFieldValue(k == 0 ? "3000" : "5000");
        dependant->field("chart2_claim305")->setFieldValue("X");
    }
    for (const Case& c : {Case{"NT", 6195, 73612, 7664}, Case{"NU", 8733, 90532, 6644}}) {
        live(c.code);
        put("WS", "line316_line1", "4198");
        put("WS", "line316_line2", "3000");
        const std::string ws = std::string(c.code) + "(WS)";
        put("T1", "line236", "32312");
        EXPECT_NEAR(num(ws, "line5808_line7"), c.age, 0.001) << c.code;
        put("T1", "line236", formatF(c.zeroAt));
        EXPECT_EQ(num(ws, "line5808_line7"), 0) << c.code;
        EXPECT_NEAR(num(ws, "line5816_line3"), c.dependant, 0.001) << c.code;
        EXPECT_NEAR(num(ws, "line5844_line5"), 4198 - (3000 - 2459), 0.001) << c.code;
        put("ID", "rate", "0.5");
        put("T1", "line236", "16156");
        EXPECT_NEAR(num(ws, "line5808_line7"), c.age / 2, 0.001) << c.code;
        EXPECT_NEAR(num(ws, "line5844_line3"), 1229.5, 0.001) << c.code;
        put("ID", "rate", "1");
    }
    // Born in 1945: no age amount whatever the income.
    ASSERT_TRUE(type("ID", "DOB_year", "1945"));
    put("T1", "line236", "0");
    EXPECT_EQ(num("NU(WS)", "line5808_line7"), 0);
}

// Half a year's residence halves the basic and disability amounts.
TEST_F(Territories, CreditsFollowThePartYearFactor) {
    put("ID", "rate", "0.5");
    put("S1", "claim316", "X");
    struct Case {
        const char* code;
        double basic, disability;
    };
    for (const Case& c : {Case{"NT", 6332, 5135}, Case{"NU", 5822, 5822}}) {
        live(c.code);
        const std::string tax = std::string(c.code) + "428";
        EXPECT_NEAR(num(tax, "line5804"), c.basic, 0.001) << c.code;
        EXPECT_NEAR(num(tax, "line5844"), c.disability, 0.001) << c.code;
    }
    live("YT");
    EXPECT_NEAR(num("YT428", "line5804"), 5160, 0.001);
    // The federal amount as it stands: 7,196 for half a year, 3,598.
    EXPECT_NEAR(num("S1", "line316"), 3598, 0.001);
    EXPECT_NEAR(num("YT428", "line5844"), 3598, 0.001);
}

// Political contributions: the amount itself up to 100, the worksheet's table up
// to 900, 500 above; line 53 at most 30,000.
TEST_F(Territories, NorthwestTerritoriesPoliticalCreditAndLine53) {
    live("NT");
    // Tax 2,176 + (60,000 - 36,885) x 8.6 % = 4,163.89, less the credits 12,664 x
    // 5.9 % = 747.18: 3,416.71 on line 49.
    put("T1", "line260", "60000");
    EXPECT_NEAR(num("NT428", "line49"), 3416.71, 0.001);
    struct Case {
        const char* given;
        double table, credit, line52;
    };
    for (const Case& c : {Case{"100", 0, 100, 3316.71}, Case{"500", 300, 300, 3116.71}, Case{"900", 500, 500, 2916.71},
                          Case{"900.01", 0, 500, 2916.71}}) {
        ASSERT_TRUE(type("NT428", "line6255", c.given));
        EXPECT_NEAR(num("NT(WS)", "line51_line7"), c.table, 0.001) << c.given;
        EXPECT_NEAR(num("NT428", "line51"), c.credit, 0.001) << c.given;
        EXPECT_NEAR(num("NT428", "line52"), c.line52, 0.001) << c.given;  // 3,416.71 less the credit
    }
    EXPECT_EQ(refusal("NT428", "line53", "30000"), "");
    EXPECT_EQ(refusal("NT428", "line53", "30000.01"), "Line 53 can't be greater than $30,000.");
    EXPECT_EQ(num("NT428", "line53"), 30000);
    EXPECT_EQ(num("NT428", "line54"), 0);
    ASSERT_TRUE(type("NT428", "line53", "1000"));
    EXPECT_NEAR(num("NT428", "line54"), 1916.71, 0.001);  // 2,916.71 - 1,000
}

// The lines after the tax: the credits, the federal shares at 45 % and the
// minimum tax, each territory under its own numbers.
TEST_F(Territories, LinesAfterTheTaxUnderEachTerritorysNumbers) {
    struct Case {
        const char* code;
        const char* credits;  // the credits added up
        const char* minimum;  // the share of T691 line 117
        const char* net;      // the tax less the foreign tax credit
        double share;
        double total;  // the basic amount at the lowest rate plus the overseas share
    };
    // The basic amounts at the lowest rates: 12,664 x 5.9 % = 747.18, 11,644 x 4 % =
    // 465.76 and 10,320 x 7.04 % = 726.53, each with the share of the federal 1,000.
    for (const Case& c : {Case{"NT", "line44", "line46", "line49", 0.45, 747.18 + 450},
                          Case{"NU", "line45", "line47", "line50", 0.45, 465.76 + 450},
                          Case{"YT", "line49", "line51", "line60", 0.44, 726.53 + 440}}) {
        live(c.code);
        const std::string tax = std::string(c.code) + "428";
        put("T1", "line260", "50000");
        put("S1", "line426", "1000");
        EXPECT_NEAR(num(tax, "line6153"), 1000 * c.share, 0.001) << c.code;
        EXPECT_NEAR(num(tax, c.credits), c.total, 0.001) << c.code;
        put(tax, std::string(c.minimum) + "_1", "100");
        EXPECT_NEAR(num(tax, c.minimum), 100 * c.share, 0.001) << c.code;
        put("S1", "line426", "0");
    }
    // Yukon takes no floor under line 60; its net tax stays at 0.
    put("YT428", "line59", "100000");
    EXPECT_LT(num("YT428", "line60"), 0);
    EXPECT_EQ(num("YT428", "line75"), 0);
}

// Nunavut's amount for young children is claimed on NU428 or transferred on
// NU(S2), never both.
TEST_F(Territories, NunavutYoungChildrenOnOneLineOnly) {
    live("NU");
    ASSERT_TRUE(type("NU428", "line6371", "3"));
    EXPECT_NEAR(num("NU428", "line5823"), 3600, 0.001);
    EXPECT_NEAR(num("NU428", "line5880_noSpouse"), 11644 + 3600, 0.001);
    put("ID", "married", "X");
    EXPECT_EQ(refusal("NU(S2)", "line5900", "1200"), "You have claimed line 6371 of NU428. You can't claim line 5900.");
    ASSERT_TRUE(type("NU428", "line6371", ""));
    EXPECT_EQ(num("NU428", "line5823"), 0);
    EXPECT_EQ(refusal("NU(S2)", "line5900", "1200"), "");
    EXPECT_EQ(refusal("NU428", "line6371", "0"), "You have claimed line 5900 of NU(S2). You can't claim line 6371.");
    EXPECT_EQ(refusal("NU428", "line6371", "1"), "You have claimed line 5900 of NU(S2). You can't claim line 6371.");
    EXPECT_EQ(refusal("NU428", "line6371", ""), "");
    // The transferred amount counts in the spouse schedule's total.
    EXPECT_NEAR(num("NU(S2)", "line6"), 1200, 0.001);
    // Unmarried: the marital status is tested first.
    put("ID", "married", "");
    put("ID", "single", "X");
    put("NU(S2)", "line5900", "");
    EXPECT_EQ(refusal("NU(S2)", "line5900", "1200"),
              "You must be married or living common-law to claim the credit (form ID).\n"
              "If your marital status changed in this tax year, designate it in form APPENDIX.");
}

// Yukon: the credits are the federal amounts; the surtax takes 5 % above 6,000;
// the low-income family credit goes to the higher income of a couple.
TEST_F(Territories, YukonSurtaxAndLowIncomeFamilyCredit) {
    live("YT");
    put("S1", "line314", "2000");
    EXPECT_EQ(num("YT428", "line5836"), 2000);
    put("YT428", "line52", "6000");
    EXPECT_EQ(num("YT428", "line57"), 0);
    put("YT428", "line52", "7000");
    EXPECT_NEAR(num("YT428", "line57"), 50, 0.001);
    EXPECT_NEAR(num("YT428", "line58"), 7050, 0.001);

    put("T1", "line236", "20000");
    EXPECT_EQ(num("YT428", "line6384"), 300);
    EXPECT_NEAR(num("YT428", "line71"), 150, 0.001);
    EXPECT_NEAR(num("YT428", "line72"), 150, 0.001);
    put("YT428", "line60", "100");
    EXPECT_NEAR(num("YT428", "line73"), 80, 0.001);
    EXPECT_NEAR(num("YT428", "line74"), 80, 0.001);
    EXPECT_NEAR(num("YT428", "line75"), 20, 0.001);
    put("T1", "line236", "25000");
    EXPECT_EQ(num("YT428", "line6384"), 300);
    put("T1", "line236", "25000.01");
    EXPECT_EQ(num("YT428", "line6384"), 0);
    // A couple: only the higher net income takes it, equal incomes neither.
    put("T1", "line236", "20000");
    put("ID", "married", "X");
    ASSERT_TRUE(type("ID", "spouse_net_income", "20000"));
    EXPECT_EQ(num("YT428", "line6384"), 0);
    ASSERT_TRUE(type("ID", "spouse_net_income", "19999.99"));
    EXPECT_EQ(num("YT428", "line6384"), 300);
}

TEST_F(Territories, FirstNationRateByCode) {
    struct Case {
        double code;
        int rate;
    };
    for (const Case& c : {Case{11001, 75}, Case{11002, 95}, Case{11003, 75}, Case{11004, 75}, Case{11005, 0},
                          Case{11006, 95}, Case{11007, 95}, Case{11008, 0}, Case{11009, 95}, Case{11010, 75},
                          Case{11011, 95}, Case{11012, 95}, Case{11013, 95}, Case{11000, 0}, Case{11014, 0},
                          Case{0, 0}, Case{11002.5, 0}})
        EXPECT_EQ(firstNationRate(c.code), c.rate) << c.code;
}

// YT432: the abatement at the First Nation's share and 95 % of the Yukon tax
// the Yukon credits leave, to T1 lines 432 and 441.
TEST_F(Territories, YukonFirstNationsTax) {
    EXPECT_TRUE(tp(0)->form("YT432")->internalField);
    live("YT");
    EXPECT_FALSE(tp(0)->form("YT432")->internalField);
    EXPECT_EQ(tp(0)->form("YT432")->copy(0)->printNum(), -1);
    put("S1", "line429", "10000");
    put("YT428", "line75", "3000");
    put("YT479", "line26", "500");
    EXPECT_EQ(num("YT432", "line9"), 0);
    put("ID", "YT_first_nation_ID", "11002");
    EXPECT_NEAR(num("YT432", "line3"), 9500, 0.001);
    EXPECT_NEAR(num("YT432", "line6"), 2500, 0.001);
    EXPECT_NEAR(num("YT432", "line8"), 2375, 0.001);
    EXPECT_NEAR(num("YT432", "line9"), 11875, 0.001);
    EXPECT_NEAR(num("T1", "line432"), 11875, 0.001);
    EXPECT_NEAR(num("YT479", "line6386"), 2375, 0.001);
    EXPECT_EQ(tp(0)->form("YT432")->copy(0)->printNum(), 0);
    // A code without a share still pays the territorial part.
    put("ID", "YT_first_nation_ID", "11005");
    EXPECT_EQ(num("YT432", "line3"), 0);
    EXPECT_NEAR(num("YT432", "line9"), 2375, 0.001);
    // Minimum tax: T691 line 102 instead of the basic federal tax.
    put("ID", "YT_first_nation_ID", "11001");
    put("T691", "line102", "8000");
    put("YT428", "line51", "10");
    EXPECT_NEAR(num("YT432", "line3"), 6000, 0.001);
}

// YT479: the political credit within the Yukon tax, the two claimed credits
// within the tax left and their carry-backs within the worksheet's room.
TEST_F(Territories, YukonCreditsAndCarryBacks) {
    live("YT");
    put("YT428", "line75", "40000");
    ASSERT_TRUE(type("YT479", "line6385", "1150.01"));
    EXPECT_EQ(num("YT479", "line2"), 500);
    ASSERT_TRUE(type("YT479", "line6385", "1150"));
    EXPECT_NEAR(num("YT479", "line4"), 499.98, 0.001);
    put("YT428", "line75", "200");
    EXPECT_EQ(num("YT479", "line4"), 200);
    put("YT428", "line75", "40000");
    ASSERT_TRUE(type("YT479", "line6385", ""));

    EXPECT_EQ(refusal("YT479", "line6387", "100"), "You must be 19 years or older to claim the credit. (form ID)");
    ASSERT_TRUE(type("ID", "DOB_year", "1991"));
    EXPECT_EQ(refusal("YT479", "line6387", "100"), "You must be 19 years or older to claim the credit. (form ID)");
    ASSERT_TRUE(type("ID", "DOB_year", "1990"));
    EXPECT_EQ(refusal("YT479", "line6387", "20000"), "");
    ASSERT_TRUE(type("YT479", "line6", "10000"));
    EXPECT_EQ(num("YT479", "line11"), 25000);
    EXPECT_EQ(num("YT(WS)", "line12_14_line3"), 5000);
    EXPECT_EQ(refusal("YT479", "line6380", "2000"), "");
    EXPECT_EQ(refusal("YT479", "line6381", "2000"), "");
    EXPECT_EQ(refusal("YT479", "line6382", "1000"), "");
    EXPECT_EQ(refusal("YT479", "line6382", "1000.01"), "Check form YT(WS) for the amount available to carry back.");
    EXPECT_EQ(refusal("YT479", "line6382", ""), "");

    EXPECT_EQ(refusal("YT479", "line6383", "1250.01"), "Line 6383 can't be more than $1,250.");
    EXPECT_EQ(refusal("YT479", "line6383", "1250"), "");
    EXPECT_NEAR(num("YT479", "line21"), 1250, 0.001);
    EXPECT_EQ(refusal("YT479", "line6352", "0.01"), "Check form YT(WS) for the amount available to carry back.");
    EXPECT_NEAR(num("YT479", "line28"), 26250, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 26250, 0.001);
}

// NT479: the basic cost of living credit from the worksheet's table and the
// supplement up to 350; the table's bands hold just above a bound.
TEST_F(Territories, NorthwestTerritoriesCostOfLivingCredit) {
    live("NT");
    use("NT479");
    EXPECT_EQ(num("NT479", "line7"), 350);
    put("T1", "line236", "10000");
    EXPECT_NEAR(num("NT479", "line6250"), 260, 0.001);
    EXPECT_NEAR(num("NT479", "line6249"), 90, 0.001);
    EXPECT_NEAR(num("NT479", "line6251"), 350, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 350, 0.001);
    put("T1", "line236", "12000.01");
    EXPECT_NEAR(num("NT(WS)", "line6250_col2_line7"), 312, 0.001);
    EXPECT_EQ(num("NT(WS)", "line6250_col1_line7"), 0);
    put("T1", "line236", "60000");
    EXPECT_NEAR(num("NT(WS)", "line6250_col3_line7"), 882, 0.001);
    put("T1", "line236", "66000");
    EXPECT_EQ(num("NT479", "line6250"), 942);
    EXPECT_EQ(num("NT479", "line6251"), 942);
    // Deductions above the net income leave no adjusted income.
    put("T1", "line250", "70000");
    EXPECT_EQ(num("NT479", "line5"), 0);
    // Under 18: line 7 is refused and the supplement not paid.
    ASSERT_TRUE(type("ID", "DOB_year", "1992"));
    EXPECT_EQ(num("NT479", "line6249_1"), 0);
    EXPECT_EQ(refusal("NT479", "line7", "350"), "You must be 18 or older to claim line 7.");
    EXPECT_EQ(refusal("NT479", "line6248", "10"), "You must be married or living common-law. (form ID)");
}

// A couple: the supplement is claimed once, by typing or by the start value
// (the spouse's form set up while both returns are in use starts without it),
// and the claiming return counts both basic credits.
TEST_F(Territories, NorthwestTerritoriesSupplementOncePerCouple) {
    put("ID", "married", "X");
    put("ID", "married", "X", 1);
    live("NT", 0);
    EXPECT_EQ(num("NT479", "line7", 0), 350);
    taxpayerNumber = 2;
    live("NT", 1);
    recal_spouse();
    EXPECT_EQ(num("NT479", "line7", 1), 0);
    EXPECT_EQ(refusal("NT479", "line7", "350", 1), "You can't claim the credit since your spouse has claimed.");
    put("T1", "line236", "10000", 0);
    put("T1", "line236", "20000", 1);
    EXPECT_NEAR(num("NT479", "line6248", 0), 412, 0.001);
    EXPECT_NEAR(num("NT479", "line6249", 0), 700 - 260 - 412, 0.001);
    EXPECT_EQ(num("NT479", "line6248", 1), 0);
    EXPECT_EQ(num("NT479", "line6249", 1), 0);
}

// NU479: the cost of living credit with the single parents' part, the
// political credit within the tax and the risk capital credit after it.
TEST_F(Territories, NunavutCredits) {
    live("NU");
    use("NU479");
    put("T1", "line236", "40000");
    EXPECT_NEAR(num("NU479", "line8"), 800, 0.001);
    EXPECT_EQ(num("NU479", "line6394"), 0);
    put("T1", "line236", "65000");
    ASSERT_TRUE(type("NU479", "claim_single_parent", "X"));
    EXPECT_NEAR(num("NU479", "line6394"), 100, 0.001);
    EXPECT_NEAR(num("NU479", "line6390"), 1300, 0.001);
    put("T1", "line236", "80000");
    EXPECT_NEAR(num("NU479", "line6390"), 1455.12, 0.001);
    put("T1", "line236", "40000");
    ASSERT_TRUE(type("NU479", "claim_single_parent", ""));
    for (auto [given, credit] : {std::pair{"100", 100.0}, {"500", 300.0}, {"900", 500.0}, {"1000", 500.0}}) {
        ASSERT_TRUE(type("NU479", "line6391", given));
        EXPECT_NEAR(num("NU479", "line16"), credit, 0.001) << given;
    }
    ASSERT_TRUE(type("NU479", "line6391", "500"));
    put("NU428", "line52", "1000");
    EXPECT_NEAR(num("NU479", "line19"), 200, 0.001);
    EXPECT_NEAR(num("NU479", "line20"), 200, 0.001);
    EXPECT_EQ(refusal("NU479", "line21", "30000.01"), "Line 21 can't be greater than $30,000.");
    EXPECT_EQ(refusal("NU479", "line21", "30000"), "");
    EXPECT_EQ(num("NU479", "line25"), 0);
    EXPECT_NEAR(num("NU479", "line27"), 1000, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 1000, 0.001);
}

// The long tuition schedule: full-time months first, part-time months within
// the rest of the year, each at both monthly amounts.
TEST_F(Territories, LongTuitionScheduleMonthsAndTransfer) {
    live("NU");
    put("S11", "line6_1", "8");
    put("S11", "line3_1", "6");
    EXPECT_EQ(num("NU(S11)", "line6_1"), 8);
    EXPECT_EQ(num("NU(S11)", "line3_1"), 4);
    EXPECT_NEAR(num("NU(S11)", "line5918"), 8 * 465, 0.001);
    EXPECT_NEAR(num("NU(S11)", "line5916"), 4 * 140, 0.001);
    EXPECT_NEAR(num("NU(S11)", "line9"), 4280, 0.001);
    EXPECT_NEAR(num("NU(S11)", "line21"), 4280, 0.001);
    // No tax: nothing claimed, the transfer limit is this year's amounts.
    EXPECT_EQ(num("NU(S11)", "line17"), 0);
    EXPECT_NEAR(num("NU(S11)", "line23"), 4280, 0.001);
    EXPECT_EQ(refusal("NU(S11)", "line5920", "4280.01"), "Line 5920 can't be greater than line 23.");
    EXPECT_EQ(refusal("NU(S11)", "line5920", "4280"), "");
    EXPECT_EQ(num("NU(S11)", "line25"), 0);
    // Enough tax to claim it all: the transfer is lowered to the new limit.
    put("T1", "line260", "40000");
    EXPECT_NEAR(num("NU(S11)", "line17"), 4280, 0.001);
    EXPECT_EQ(num("NU(S11)", "line5920"), 0);
    EXPECT_NEAR(num("NU428", "line5856"), 4280, 0.001);
    // Over two copies of Schedule 11, 13 full-time months count as 12.
    live("YT");
    tp(0)->addForm("S11");
    tp(0)->form("S11")->copy(1)->field("line6_1")->setFieldValue("5");
    EXPECT_EQ(num("YT(S11)", "line6_1"), 12);
    EXPECT_EQ(num("YT(S11)", "line3_1"), 0);
}

// Two returns in the Northwest Territories: the spouse's age amount passes when
// the own tax is more than the own credits at 5.9 %.
TEST_F(Territories, SpouseAmountWithTwoReturns) {
    put("ID", "married", "X");
    ASSERT_TRUE(type("ID", "DOB_year", "1940", 1));
    twoReturns("NT");
    EXPECT_NEAR(num("NT428", "line5808", 1), 6195, 0.001);
    put("T1", "line260", "40000");
    EXPECT_NEAR(num("NT(S2)", "line5902"), 6195, 0.001);
    EXPECT_NEAR(num("NT(S2)", "line9"), 6195, 0.001);
    EXPECT_NEAR(num("NT428", "line5864"), 6195, 0.001);
    put("T1", "line260", "10000");  // 590 of tax, under 12,664 x 5.9 %
    EXPECT_EQ(num("NT(S2)", "line9"), 0);
}

// Yukon's own line: the return's own S2 line 361, the spouse's Schedule 1 line 367.
TEST_F(Territories, YukonSpouseScheduleTakesTheFitnessAmount) {
    put("ID", "married", "X");
    twoReturns("YT");
    put("S2", "line361", "2089");
    EXPECT_NEAR(num("YT(S2)", "line5904"), 2089, 0.001);
    EXPECT_EQ(num("YT(S2)", "line5902"), 0);  // the spouse gave no birth year: no age amount
    EXPECT_NEAR(num("YT(S2)", "line6"), 2089, 0.001);  // the fitness amount alone
}

// The spouse's pension amount: capped at 1,000 in the Northwest Territories,
// taken whole in Nunavut and Yukon, whose pension lines have no cap.
TEST_F(Territories, SpousePensionAmountByTerritory) {
    put("ID", "married", "X");
    put("S1", "line314", "2000");
    for (auto [code, amount] : {std::pair{"NT", 1000.0}, {"NU", 1500.0}, {"YT", 1500.0}}) {
        live(code);
        put("S2", "line355", "1500");
        EXPECT_NEAR(num(std::string(code) + "(S2)", "line5905"), amount, 0.001) << code;
        EXPECT_NEAR(num(std::string(code) + "428", "line5836"), std::string(code) == "NT" ? 1000 : 2000, 0.001) << code;
    }
}

// Switching away and back keeps the typed amounts of a territory's set.
TEST_F(Territories, SwitchingTheTerritoryKeepsTypedAmounts) {
    live("YT");
    ASSERT_TRUE(type("YT479", "line6385", "300"));
    ASSERT_TRUE(type("ID", "DOB_year", "1960"));
    ASSERT_TRUE(type("YT479", "line6387", "400"));
    live("NT");
    EXPECT_FALSE(used("YT428"));
    put("T1", "line260", "30000");
    EXPECT_EQ(num("YT428", "line34"), 0);  // another territory's set is left alone
    live("YT");
    EXPECT_EQ(num("YT428", "line34"), 30000);
    EXPECT_EQ(num("YT479", "line6385"), 300);
    EXPECT_EQ(num("YT479", "line6387"), 400);
    EXPECT_NEAR(num("YT479", "line2"), 175, 0.001);
}

}  // namespace
}  // namespace qmtest

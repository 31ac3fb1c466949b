// The Western provinces' own lines on the provincial kinds: Alberta's flat
// rate, dependant amount, donation table and two political credits;
// Saskatchewan's own credits, its lines after the tax and their limits.
#include <algorithm>
#include <string>

#include "forms/federal/IDTestModel.h"

namespace qmtest {
namespace {

class Western : public IDTestModel {
protected:
    static double num(const char* form, const char* field, int ret = 0) { return f(form, field, ret)->numValue; }
    static void live(const char* code) { ASSERT_TRUE(type("ID", "dec31_province", code)); }
    // Types an entry and gives the message it raised ("" when accepted silently).
    std::string entryMessage(const char* form, const char* field, const char* text) {
        ui.alerts.clear();
        type(form, field, text);
        return lastMessage();
    }
};

// Ten per cent of taxable income, less the credits, the political credits of
// both lines (each at most 1,000) and line 6006.
TEST_F(Western, AlbertaTaxDownToTheNetTax) {
    live("AB");
    store("T1", "line260", "50000");
    EXPECT_NEAR(num("AB428", "line30"), 5000, 0.001);
    EXPECT_NEAR(num("AB428", "line6150"), 1677.50, 0.001);
    EXPECT_NEAR(num("AB428", "line38"), 3322.50, 0.001);
    store("AB428", "line6003", "2300");
    store("AB428", "line6004", "2300.01");
    EXPECT_NEAR(num("AB428", "line44"), 999.96, 0.001);
    EXPECT_NEAR(num("AB428", "line46"), 1000, 0.001);
    EXPECT_NEAR(num("AB(WS)", "line46_chart2_col3_line7"), 0, 0.001);
    store("AB428", "line6006_1", "1000");
    EXPECT_NEAR(num("AB428", "line6006"), 100, 0.001);
    EXPECT_NEAR(num("AB428", "line50"), 3322.50 - 1999.96 - 100, 0.001);
    store("AB428", "line6003", "5000");
    store("AB428", "line6004", "5000");
    EXPECT_NEAR(num("AB428", "line47"), 2000, 0.001);
    // Credits above the tax leave nothing, never a negative tax.
    store("T1", "line260", "10000");
    EXPECT_EQ(num("AB428", "line38"), 0);
    EXPECT_EQ(num("AB428", "line50"), 0);
}

// The dependant amount is worked out on AB428 and follows the Schedule 5 mark alone.
TEST_F(Western, AlbertaEligibleDependantFollowsTheClaimMark) {
    live("AB");
    FormData* dependant = tp(0)->form("S5")->copy(0);
    use("S5");
    dependant->field("chart2_net_income")->setFieldValue("2000");
    EXPECT_EQ(num("AB428", "line5816_3"), 0);
    dependant->field("chart2_claim305")->setFieldValue("X");
    EXPECT_NEAR(num("AB428", "line5816_1"), 16775, 0.001);
    EXPECT_NEAR(num("AB428", "line5816_3"), 14775, 0.001);
    dependant->field("chart2_claim305")->setFieldValue("");
    EXPECT_EQ(num("AB428", "line5816_3"), 0);
}

// Gifts of 1,000: the first 200 at 10 %, the gifts of line 5895 above them at
// 12.75 %, the rest at 21 %.
TEST_F(Western, AlbertaDonationTable) {
    live("AB");
    store("S9", "line344", "1000");
    struct Case {
        const char* line5895;
        double credit;
    };
    for (const Case& c : {Case{"300", 179.75}, Case{"0", 188}, Case{"150", 188}}) {
        store("AB428", "line5895", c.line5895);
        EXPECT_NEAR(num("AB(WS)", "line5896_line11"), c.credit, 0.001) << c.line5895;
        EXPECT_NEAR(num("AB428", "line5896"), c.credit, 0.001) << c.line5895;
    }
    EXPECT_NEAR(num("AB428", "line6150"), 1677.50 + 188, 0.001);
    // Line 5895 itself: the first three rows of the donation chart, at most the eligible gifts.
    use("DONATION");
    store("DONATION", "chart03_amount1", "700");
    store("DONATION", "chart03_amount3", "600");
    EXPECT_NEAR(num("AB428", "line5895"), 1000, 0.001);
}

// The children's amount is not prorated; the senior supplement needs the federal age amount.
TEST_F(Western, SaskatchewanOwnCredits) {
    live("SK");
    store("ID", "rate", "0.5");
    ASSERT_TRUE(type("SK428", "line6370", "3"));
    EXPECT_NEAR(num("SK428", "line5821"), 14745, 0.001);
    EXPECT_EQ(num("SK428", "line5822"), 0);
    ASSERT_TRUE(type("ID", "DOB_year", "1940"));
    EXPECT_NEAR(num("SK428", "line5822"), 1146, 0.001);
    ASSERT_TRUE(type("SK428", "line5879", "100"));
    // Half of the basic 13,269 and of the age amount 4,340, then the children's
    // 14,745, the supplement 1,146 and the 100 typed: 24,795.50.
    EXPECT_NEAR(num("SK428", "line5804"), 6634.50, 0.001);
    EXPECT_NEAR(num("SK428", "line5808"), 2170, 0.001);
    EXPECT_NEAR(num("SK428", "line5880"), 24795.50, 0.001);
}

// The children's amount is claimed on SK428 or taken from the spouse on SK(S2), never both.
TEST_F(Western, SaskatchewanChildrenClaimedOnOneFormOnly) {
    live("SK");
    store("ID", "married", "X");
    ASSERT_TRUE(type("SK428", "line6370", "1"));
    EXPECT_EQ(entryMessage("SK(S2)", "line5901", "0"),
              "Your spouse can't claim this credit since you have claimed line 5821 in form SK428.");
    ASSERT_TRUE(type("SK428", "line6370", ""));
    EXPECT_EQ(entryMessage("SK(S2)", "line5901", "4915"), "");
    EXPECT_EQ(entryMessage("SK428", "line6370", "1"),
              "You can't claim the credit since your spouse has claimed. (Line 5901 in form SK(S2))");
    EXPECT_EQ(num("SK428", "line6370"), 0);
    // One return: the typed amounts less the spouse's income above the spouse's own credits.
    ASSERT_TRUE(type("SK(S2)", "line8", "20000"));
    ASSERT_TRUE(type("SK(S2)", "line9", "16000"));
    EXPECT_NEAR(num("SK(S2)", "line11"), 915, 0.001);
    EXPECT_NEAR(num("SK428", "line5864"), 915, 0.001);
}

// The lines after the tax: an entered reduction may go below 0, lines 60 and 61
// are capped together, lines 6361 to 6363 stay within line 78.
TEST_F(Western, SaskatchewanLinesAfterTheTax) {
    live("SK");
    store("T1", "line260", "30000");
    EXPECT_NEAR(num("SK428", "line50"), 3300 - 1459.59, 0.001);
    store("SK428", "line55", "840.41");
    EXPECT_NEAR(num("SK428", "line56"), 1000, 0.001);
    EXPECT_EQ(entryMessage("SK428", "line60", "1000.01"), "Line 60 can't be greater than $1,000.");
    EXPECT_EQ(entryMessage("SK428", "line60", "800"), "");
    EXPECT_EQ(entryMessage("SK428", "line61", "1000.01"), "Line 61 can't be greater than $1,000.");
    EXPECT_EQ(entryMessage("SK428", "line61", "800"), "");
    EXPECT_NEAR(num("SK428", "line6374"), 1000, 0.001);
    EXPECT_EQ(num("SK428", "line63"), 0);
    store("SK428", "line61", "");
    store("SK428", "line60", "");
    EXPECT_NEAR(num("SK428", "line75"), 1000, 0.001);
    store("SK428", "line6360", "1500");
    EXPECT_EQ(num("SK428", "line75"), 0);
    EXPECT_NEAR(num("SK428", "line78"), 500, 0.001);
    EXPECT_EQ(entryMessage("SK428", "line6361", "300"), "");
    EXPECT_EQ(entryMessage("SK428", "line6362", "200"), "");
    EXPECT_EQ(entryMessage("SK428", "line6363", "1"), "Sum of lines 6361, 6362 and 6363 can't be greater than line 78.");
    store("SK428", "line55", "2000");
    EXPECT_LT(num("SK428", "line56"), 0);
    EXPECT_EQ(num("SK428", "line59"), 0);
}

// Saskatchewan's worksheet is whole from start-up, whatever the province.
TEST_F(Western, SaskatchewanWorksheetIsBuiltAtStartUp) {
    live("ON");
    EXPECT_FALSE(tp(0)->form("SK(WS)")->internalField);
    EXPECT_EQ(shown("SK(WS)", "line5808_line3"), "32,312.00");
    EXPECT_TRUE(tp(0)->form("AB(WS)")->internalField);
    ASSERT_TRUE(type("ID", "DOB_year", "1940"));
    store("T1", "line236", "40000");
    live("SK");
    EXPECT_NEAR(num("SK(WS)", "line5808_line4"), 7688, 0.001);
    EXPECT_NEAR(num("SK428", "line5808"), 3186.80, 0.001);
    store("T1", "line236", "70000");
    EXPECT_EQ(num("SK428", "line5808"), 0);
}

// The British Columbia tax reduction: 389 less 3.2 % of net income above 17,285,
// for a net income below 29,441 only.
TEST_F(Western, BritishColumbiaTaxReductionAtItsCutOff) {
    live("BC");
    struct Case {
        const char* netIncome;
        double reduction;
    };
    for (const Case& c : {Case{"20000", 302.12}, Case{"29440", 0.04}, Case{"29441", 0}, Case{"17285", 389}}) {
        store("T1", "line236", c.netIncome);
        EXPECT_NEAR(num("BC428", "line57"), c.reduction, 0.001) << c.netIncome;
    }
    // The reduction comes off the tax, never below 0.
    store("T1", "line236", "20000");
    store("T1", "line260", "20000");
    // Tax 20,000 x 5.06 % = 1,012, less the credits 9,373 x 5.06 % = 474.27: 537.73.
    EXPECT_NEAR(num("BC428", "line50"), 537.73, 0.001);
    EXPECT_NEAR(num("BC428", "line58"), 235.61, 0.001);  // 537.73 - 302.12
}

TEST_F(Western, BritishColumbiaCreditsAfterTheReduction) {
    live("BC");
    store("T1", "line260", "90000");
    store("BC428", "line6040", "1150.01");
    EXPECT_NEAR(num("BC428", "line62"), 500, 0.001);
    store("BC428", "line6045", "2500");
    store("BC428", "line6047", "500");
    EXPECT_NEAR(num("BC428", "line66"), 2000, 0.001);
    // Tax 5,668 + (90,000 - 82,014) x 12.29 % = 6,649.48, less the credits 474.27
    // and the whole reduction of 389 (no net income entered): 5,786.21.
    EXPECT_NEAR(num("BC428", "line60"), 5786.21, 0.001);
    EXPECT_NEAR(num("BC428", "line69"), 3286.21, 0.001);  // less the 500 and the 2,000
    // The overseas employment credit needs federal tax before it: none, none.
    EXPECT_EQ(num("BC(WS)", "BC_overseas_employment_credit"), 0);
}

// Manitoba's family tax reduction: 2,065 less 9 % of net income.
TEST_F(Western, ManitobaFamilyTaxReductionAndLimits) {
    live("MB");
    store("T1", "line236", "22944");
    EXPECT_NEAR(num("MB428", "line12"), 0.04, 0.001);
    EXPECT_NEAR(num("MB428", "line6147"), 0.04, 0.001);
    store("T1", "line236", "22945");
    EXPECT_EQ(num("MB428", "line6147"), 0);
    ASSERT_TRUE(type("MB428", "line6072", "3"));
    EXPECT_NEAR(num("MB428", "line6072_1"), 8256, 0.001);
    EXPECT_EQ(entryMessage("MB428", "line6080", "1800.01"), "Line 6080 can't be more than $1,800.");
    EXPECT_EQ(entryMessage("MB428", "line6080", "1800"), "");
    // Political contributions above the table take the maximum.
    store("MB428", "line6140", "1276");
    EXPECT_NEAR(num("MB428", "line52"), 650, 0.001);
    // The credits chain: each line floored at 0.
    store("T1", "line260", "50000");
    // The family tax reduction 2,065 + 3 x 2,752 = 10,321 less 9 % of 22,945 =
    // 8,255.95; credits (8,134 + 8,255.95) x 10.8 % = 1,770.11. Tax 3,348 +
    // (50,000 - 31,000) x 12.75 % = 5,770.50, less the credits and the political
    // 650: 3,350.39; less the 1,800 of line 6080: 1,550.39.
    EXPECT_NEAR(num("MB428", "line53"), 3350.39, 0.001);
    EXPECT_NEAR(num("MB428", "line55"), 1550.39, 0.001);
    EXPECT_NEAR(num("MB428", "line65"), 1550.39, 0.001);
}

// Saskatchewan's credits: the lesser amount of each programme at 10 %, and the
// children's benefit at most 150 each, on line 479 of the return.
TEST_F(Western, SaskatchewanCreditsReachLine479) {
    live("SK");
    use("SK479");
    store("SK479", "line5971", "20000");
    store("SK479", "line5972", "3000");
    store("SK479", "line5974", "500");  // only one amount of programme 2: nothing
    store("SK479", "line1", "25");
    EXPECT_NEAR(num("SK479", "line5979"), 325, 0.001);
    store("SK479", "amount_paid2", "90");
    store("SK479", "amount_paid4", "400");
    EXPECT_NEAR(num("SK479", "line5980"), 240, 0.001);
    EXPECT_NEAR(num("SK479", "line11"), 565, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 565, 0.001);
}

// British Columbia's sales tax credit: 75 each, less 2 % of family income above the threshold.
TEST_F(Western, BritishColumbiaSalesTaxCredit) {
    live("BC");
    use("BC479");
    store("T1", "line236", "20000");
    EXPECT_NEAR(num("BC479", "line6"), 20000, 0.001);
    EXPECT_NEAR(num("BC479", "line12"), 100, 0.001);
    EXPECT_EQ(num("BC479", "line13"), 0);
    store("T1", "line236", "18000");
    store("ID", "married", "X");
    store("S1", "claim303", "X");
    EXPECT_NEAR(num("BC479", "line6035"), 75, 0.001);
    EXPECT_NEAR(num("BC479", "line13"), 150, 0.001);
    store("BC479", "spouse_in_prison", "X");
    EXPECT_EQ(num("BC479", "line6035"), 0);
    EXPECT_NEAR(num("BC479", "line7"), 18000, 0.001);
    store("BC479", "line6049", "50000");
    store("BC479", "line6050", "20000");
    EXPECT_NEAR(num("BC479", "line17"), 60000, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 60075, 0.001);
    ASSERT_TRUE(type("ID", "DOB_year", "1996"));
    EXPECT_EQ(entryMessage("BC479", "line6033", "75"), "You must be 14 or older to claim line 6033.");
}

// Manitoba's credits: the personal credits less 1 % of family income, the
// education property credit with its floor of 650, the school tax credit.
TEST_F(Western, ManitobaCredits) {
    live("MB");
    use("MB479");
    store("T1", "line236", "20000");
    EXPECT_NEAR(num("MB479", "line7"), 195, 0.001);
    EXPECT_NEAR(num("MB479", "line18"), 200, 0.001);
    EXPECT_EQ(num("MB479", "line19"), 0);
    store("T1", "line236", "10000");
    store("MB479", "line6110", "3000");
    EXPECT_NEAR(num("MB479", "line6116"), 600, 0.001);
    EXPECT_NEAR(num("MB479", "line28"), 650, 0.001);
    EXPECT_NEAR(num("MB479", "line31"), 350, 0.001);
    // School tax: 175 less 2 for each full 100 above 15,000, within the tax paid less 160.
    ASSERT_TRUE(type("ID", "DOB_year", "1949"));
    store("T1", "line236", "16250");
    store("MB479", "line6122", "300");
    EXPECT_NEAR(num("MB479", "line6120"), 151, 0.001);
    // The occupancy cost above 250 (350) is all used by the property credit: no room.
    EXPECT_NEAR(num("MB479", "line36"), 0, 0.001);
    EXPECT_NEAR(num("MB479", "line6124"), 0, 0.001);
    store("T1", "line236", "23800");
    EXPECT_EQ(num("MB479", "line6120"), 0);
    // A caregiver's full year, and the entries refused.
    ASSERT_TRUE(type("MB479", "day1", "365"));
    EXPECT_NEAR(num("MB479", "line6125"), 1020, 0.001);
    EXPECT_EQ(entryMessage("MB479", "day2", "366"), "Can't be more than 365 days.");
    EXPECT_EQ(entryMessage("MB479", "line6114", "651"), "Line 6114 can't be greater than $650.");
    // The property credit 350 and the caregiver's 1,020; 195 less 1 % of 23,800 leaves no personal credit.
    EXPECT_NEAR(num("MB479", "line56"), 1370, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 1370, 0.001);
    // Social assistance for part of the year keeps the slip's share of the credits.
    store("ID", "married", "X");
    use("T5007");
    store("T5007", "box14", "40");
    EXPECT_NEAR(num("MB479", "line6130"), 0.40, 0.0001);
    EXPECT_NEAR(num("MB479", "line42"), 350, 0.001);
    EXPECT_NEAR(num("MB479", "line44"), 140, 0.001);  // 40 % of 350
    store("MB479", "MBBenefit", "X");
    EXPECT_EQ(num("MB479", "line44"), 0);
}

// Two returns: Saskatchewan's own transfer lines follow the spouse's children's
// and senior amounts; the transfer stands only while the own tax exceeds the own
// credits at 11 %.
TEST_F(Western, SaskatchewanSpouseTransfersWithTwoReturns) {
    store("ID", "married", "X");
    store("ID", "married", "X", 1);
    ASSERT_TRUE(type("ID", "DOB_year", "1940", 1));
    twoReturns("SK");
    ASSERT_TRUE(type("SK428", "line6370", "1", 1));
    EXPECT_NEAR(num("SK(S2)", "line5901"), 4915, 0.001);
    EXPECT_NEAR(num("SK(S2)", "line5903"), 1146, 0.001);
    EXPECT_NEAR(num("SK(S2)", "line5902"), 4340, 0.001);
    store("T1", "line260", "40000");
    EXPECT_NEAR(num("SK(S2)", "line11"), 4915 + 1146 + 4340, 0.001);
    EXPECT_NEAR(num("SK428", "line5864"), 4915 + 1146 + 4340, 0.001);
    // Own tax at or below the own credits at the lowest rate: nothing passes.
    store("T1", "line260", "13269");
    // 13,269 x 11 % = 1,459.59 of tax, the same as the basic amount 13,269 at 11 %.
    EXPECT_NEAR(num("SK428", "line44"), 1459.59, 0.001);
    EXPECT_NEAR(num("SK428", "line5880_noSpouse"), 13269, 0.001);
    EXPECT_EQ(num("SK(S2)", "line11"), 0);
}

// Alberta's tuition schedule: its own monthly amounts, and the room the flat
// tax leaves, the tax divided by the flat rate.
TEST_F(Western, AlbertaTuitionScheduleOnTheFlatRate) {
    live("AB");
    store("S11", "line6_1", "8");
    store("S11", "line3_1", "2");
    EXPECT_NEAR(num("AB(S11)", "line5918"), 5216, 0.001);
    EXPECT_NEAR(num("AB(S11)", "line5916"), 392, 0.001);
    store("T1", "line260", "20000");
    EXPECT_NEAR(num("AB(S11)", "line7"), 20000, 0.01);
    EXPECT_NEAR(num("AB(S11)", "line9"), 20000 - 16775, 0.01);
    EXPECT_NEAR(num("AB(S11)", "line13"), 3225, 0.01);
    EXPECT_NEAR(num("AB428", "line5856"), 3225, 0.01);
    // A rate typed as 0 leaves no room rather than dividing by it.
    store("AB428", "line29", "0");
    EXPECT_EQ(num("AB(S11)", "line7"), 0);
}

}  // namespace
}  // namespace qmtest

// The Western provinces' own lines on the provincial kinds: Alberta's flat
// rate, dependant amount, donation table and two political credits;
// Saskatchewan's own credits, its lines after the tax and their limits.
#include <string>

#include "forms/federal/IDTestModel.h"

namespace qmtest {
namespace {

class Western : public IDTestModel {
protected:
    void TearDown() override {
        for (const std::string& fault : modelFaults())
            for (const char* p : {" AB", " SK", " BC", " MB"})
                if (fault.find(p) != std::string::npos) ADD_FAILURE() << "model fault: " << fault;
        clearModelFaults();
        IDTestModel::TearDown();
    }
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
    const double own = num("SK428", "line5804") + num("SK428", "line5808") + 14745 + 1146 + 100;
    EXPECT_NEAR(num("SK428", "line5880"), own, 0.001);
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

}  // namespace
}  // namespace qmtest

// The provincial and territorial credit forms: each credit from its form's own
// lines, limited by its province's tax, and reaching its line of the tax form.
#include <algorithm>
#include <string>

#include "forms/federal/IDTestModel.h"

namespace qmtest {
namespace {

class CreditForms : public IDTestModel {
protected:
    static double num(const char* form, const char* field, int ret = 0) { return f(form, field, ret)->numValue; }
    static void live(const char* code) { ASSERT_TRUE(type("ID", "dec31_province", code)); }
    // Types an entry and gives the message it raised ("" when accepted silently).
    std::string entryMessage(const char* form, const char* field, const char* text) {
        ui.alerts.clear();
        type(form, field, text);
        return lastMessage();
    }
    // Stores a box of copy k of a slip form, adding copies up to it.
    static void slip(const char* form, std::size_t k, const char* box, const char* text) {
        while (tp(0)->form(form)->copyCount() <= k) tp(0)->addForm(form);
        tp(0)->form(form)->copy(k)->field(box)->setFieldValue(text);
    }
    static int printed(const char* form) { return tp(0)->form(form)->copy(0)->printNum(); }
};

// Saskatchewan farm and small business gains: the gains left in taxable income
// taxed at 11 % instead of in their brackets. A capital gains deduction as large
// as the gains, or larger, leaves no credit.
TEST_F(CreditForms, SaskatchewanCapitalGainsCredit) {
    struct Case {
        const char* name;
        const char* province;
        const char* gains;      // Schedule 3 line 107
        const char* deduction;  // T1 line 254
        const char* income;     // T1 line 260
        double line17, line25, line28, credit;
        int print;
    };
    const Case cases[] = {
        {"no gains", "SK", "0", "0", "100000", 0, 0, 0, 0, -1},
        {"gains left in income", "SK", "200000", "60000", "100000", 60000, 6997.31, 4400, 800, 0},
        {"first bracket's top stays in it", "SK", "200000", "60000", "80113", 40113, 4412.43, 4400, 799.57, 0},
        {"deduction equal to the gains", "SK", "200000", "100000", "100000", 0, 0, 0, 0, -1},
        {"deduction above the gains", "SK", "200000", "120000", "100000", 0, 0, -2200, 0, -1},
        {"another province", "ON", "200000", "60000", "100000", 60000, 6997.31, 4400, 800, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        live(c.province);
        store("S3", "line107", c.gains);
        store("T1", "line127", "100000");
        store("T1", "line254", c.deduction);
        store("T1", "line260", c.income);
        EXPECT_NEAR(num("T1237", "line17"), c.line17, 0.001);
        EXPECT_NEAR(num("T1237", "line25"), c.line25, 0.001);
        EXPECT_NEAR(num("T1237", "line28"), c.line28, 0.001);
        EXPECT_NEAR(num("T1237", "line32"), c.credit, 0.001);
        EXPECT_EQ(printed("T1237"), c.print);
        if (std::string(c.province) == "SK") {
            EXPECT_NEAR(num("SK428", "line6355"), c.credit, 0.001);
        }
    }
}

// One cent above the first bracket's top is taxed in the second column.
TEST_F(CreditForms, SaskatchewanCapitalGainsBracketBoundary) {
    live("SK");
    store("S3", "line107", "200000");
    store("T1", "line127", "100000");
    store("T1", "line254", "60000");
    store("T1", "line260", "80113.01");
    EXPECT_EQ(num("T1237", "col1_line24"), 0);
    EXPECT_NEAR(num("T1237", "col2_line18"), 40113.01, 0.001);
    EXPECT_NEAR(num("T1237", "col2_line24"), 4412, 0.01);
    EXPECT_EQ(shown("T1237", "col2_line23"), "4,412.00");
    EXPECT_EQ(shown("T1237", "col3_line19"), "114,610.00");
}

// British Columbia mining flow-through shares: 20 % of box 141 of every slip,
// limited by the tax of BC428 line 67 and by a lower amount claimed; a negative
// slip amount gives no negative credit.
TEST_F(CreditForms, BritishColumbiaMiningCredit) {
    live("BC");
    slip("T5013A", 0, "box141", "10000");
    slip("T5013A", 1, "box141", "5000");
    slip("T101", 0, "box141", "2500");
    EXPECT_NEAR(num("T1231", "line1"), 17500, 0.001);
    EXPECT_NEAR(num("T1231", "line6880"), 3500, 0.001);
    EXPECT_EQ(printed("T1231"), 0);
    store("T1", "line260", "60000");
    // Tax 1,807 + (60,000 - 35,716) x 7.7 % = 3,676.87, less the credits 9,373 x
    // 5.06 % = 474.27 and the whole reduction of 389 (no net income entered): 2,813.60.
    const double tax = 2813.60;
    EXPECT_NEAR(num("BC428", "line67"), tax, 0.001);
    EXPECT_NEAR(num("T1231", "line7"), tax, 0.001);
    EXPECT_NEAR(num("T1231", "line9"), tax, 0.001);
    EXPECT_NEAR(num("BC428", "line6881"), tax, 0.001);
    EXPECT_NEAR(num("T1231", "line12"), 686.40, 0.001);  // 3,500 - 2,813.60
    ASSERT_TRUE(type("T1231", "line9_1", "400"));
    EXPECT_NEAR(num("T1231", "line9"), 400, 0.001);
    EXPECT_NEAR(num("T1231", "line12"), 3100, 0.001);
    ASSERT_TRUE(type("T1231", "line9_1", "0"));
    EXPECT_NEAR(num("T1231", "line9"), tax, 0.001);
    ASSERT_TRUE(type("T1231", "line9_1", "1000"));
    EXPECT_NEAR(num("T1231", "line12"), 2500, 0.001);

    EXPECT_EQ(entryMessage("T1231", "line6882", "1000"), "");
    EXPECT_EQ(entryMessage("T1231", "line6883", "1000"), "");
    EXPECT_EQ(entryMessage("T1231", "line6884", "500"), "");
    EXPECT_EQ(entryMessage("T1231", "line6884", "500.01"), "Total can't be more than line 12.");
    EXPECT_NEAR(num("T1231", "line6884"), 500, 0.001);
    EXPECT_EQ(num("T1231", "line17"), 0);

    slip("T5013A", 0, "box141", "-30000");
    EXPECT_EQ(num("T1231", "line6880"), 0);
    EXPECT_EQ(num("T1231", "line9"), 0);
    live("ON");
    EXPECT_EQ(printed("T1231"), -1);
}

// Manitoba mineral exploration: 20 % of box 144 of every slip plus the amount
// carried forward, limited by MB428 line 61; an entered 0 claims nothing, a
// blank line 8_1 sets no limit, and a negative slip amount gives no negative credit.
TEST_F(CreditForms, ManitobaMineralExplorationCredit) {
    live("MB");
    slip("T5013A", 0, "box144", "5000");
    slip("T101", 0, "box144", "1000000");
    store("T1", "line260", "60000");
    const double tax = num("MB428", "line61");
    ASSERT_GT(tax, 0);
    EXPECT_NEAR(num("T1241", "line6885"), 201000, 0.001);
    EXPECT_NEAR(num("T1241", "line8"), tax, 0.001);
    EXPECT_NEAR(num("MB428", "line6083"), tax, 0.001);
    EXPECT_EQ(printed("T1241"), 0);
    ASSERT_TRUE(type("T1241", "line8_1", "0"));
    EXPECT_EQ(num("T1241", "line8"), 0);
    EXPECT_NEAR(num("T1241", "line5"), 201000, 0.001);
    EXPECT_NEAR(num("T1241", "line11"), 201000, 0.001);  // all of it carried forward
    ASSERT_TRUE(type("T1241", "line8_1", ""));
    EXPECT_NEAR(num("T1241", "line8"), tax, 0.001);

    slip("T5013A", 0, "box144", "-2000000");
    ASSERT_TRUE(type("T1241", "line1", "100"));
    EXPECT_EQ(num("T1241", "line6885"), 0);
    EXPECT_NEAR(num("T1241", "line5"), 100, 0.001);
    EXPECT_NEAR(num("T1241", "line8"), std::min(100.0, num("MB428", "line61")), 0.001);
    slip("T5013A", 0, "box144", "5000");
    live("SK");
    EXPECT_EQ(printed("T1241"), -1);
}

// Ontario focused flow-through shares: a row per slip with a box 145 amount,
// T101 slips first, each row with its own slip's identification number; the rows
// move up when a slip's amount goes, and only ten count.
TEST_F(CreditForms, OntarioFlowThroughRows) {
    live("ON");
    const char* t101[][2] = {{"TS1", "1000"}, {"TS2", "0"}, {"TS3", "2000"}};
    for (std::size_t k = 0; k < 3; ++k) {
        slip("T101", k, "id_number", t101[k][0]);
        slip("T101", k, "box145", t101[k][1]);
    }
    slip("T5013A", 0, "box03", "TS4");
    slip("T5013A", 0, "box145", "500");
    slip("T5013A", 1, "box145", "700");
    auto rows = [] {
        std::string r;
        for (int k = 1; k <= 5; ++k)
            r += value("T1221", ("ID" + std::to_string(k)).c_str()) + "=" +
                 std::to_string(static_cast<int>(num("T1221", ("line" + std::to_string(k)).c_str()))) + " ";
        return r;
    };
    EXPECT_EQ(rows(), "TS1=1000 TS3=2000 TS4=500 =700 =0 ");
    EXPECT_NEAR(num("T1221", "line11"), 4200, 0.001);
    EXPECT_NEAR(num("ON479", "line6266"), 4200, 0.001);
    EXPECT_EQ(printed("T1221"), 0);

    slip("T101", 0, "box145", "0");
    EXPECT_EQ(rows(), "TS3=2000 TS4=500 =700 =0 =0 ");
    EXPECT_NEAR(num("T1221", "line11"), 3200, 0.001);

    for (std::size_t k = 2; k < 11; ++k) slip("T5013A", k, "box145", "100");  // twelve slips with an amount
    EXPECT_NEAR(num("T1221", "line10"), 100, 0.001);
    EXPECT_NEAR(num("T1221", "line11"), 2000 + 500 + 700 + 7 * 100, 0.001);
    live("MB");
    EXPECT_EQ(printed("T1221"), -1);
}

// Manitoba tuition rebate: 60 % of the fees within 25,000, 16.67 % of it at
// most 2,500, within the pool and MB428 line 63; the year of line 6084.
TEST_F(CreditForms, ManitobaTuitionRebate) {
    live("MB");
    use("T1005");
    store("T1", "line260", "60000");
    // The same 5,944.01 as above reaches line 63: no other credit comes before.
    EXPECT_NEAR(num("MB428", "line63"), 5944.01, 0.001);
    ASSERT_TRUE(type("T1005", "line6087", "10000"));
    EXPECT_NEAR(num("T1005", "line4"), 6000, 0.001);
    EXPECT_NEAR(num("T1005", "line7"), 1000.2, 0.001);
    EXPECT_NEAR(num("T1005", "line13"), 6000, 0.001);
    EXPECT_NEAR(num("T1005", "line15"), 1000.2, 0.001);
    EXPECT_NEAR(num("T1005", "line18"), 4999.8, 0.001);
    EXPECT_NEAR(num("MB428", "line6086"), 1000.2, 0.001);
    EXPECT_EQ(printed("T1005"), 0);
    ASSERT_TRUE(type("T1005", "line6087", "50000"));
    EXPECT_NEAR(num("T1005", "line5"), 25000, 0.001);
    EXPECT_NEAR(num("T1005", "line7"), 2500, 0.001);  // at most 2,500, under the tax
    ASSERT_TRUE(type("T1005", "line1", "25000"));
    ASSERT_TRUE(type("T1005", "line8", "300"));
    EXPECT_EQ(num("T1005", "line12"), 0);
    EXPECT_NEAR(num("T1005", "line13"), 300, 0.001);
    EXPECT_NEAR(num("T1005", "line15"), 300, 0.001);

    struct Year {
        const char* text;
        const char* message;
    };
    for (const Year& y : {Year{"06", "Line 6084 can't be prior to 2007."}, Year{"00", "Line 6084 can't be prior to 2007."},
                          Year{"07", ""}, Year{"09", ""},
                          Year{"10", "Line 6084 can't be greater than the current tax year."}, Year{"", ""}})
        EXPECT_EQ(entryMessage("T1005", "line6084", y.text), y.message) << y.text;
    live("SK");
    EXPECT_EQ(printed("T1005"), -1);
}

}  // namespace
}  // namespace qmtest

// The provincial credits of one form each, or of a form with its worksheets:
// each from its own lines, within its caps and its province's tax, reaching
// its line of the province's forms, and printed only for its province.
#include <string>

#include "forms/provincial/ProvincialTestModel.h"

namespace qmtest {
namespace {

class SingleCredits : public ProvincialTestModel {
protected:
    SingleCredits()
        : ProvincialTestModel({"T1014", "T1014-1", "T1014WS", "BC479"}) {}
    static int printed(const char* form, std::size_t copy = 0) { return tp(0)->form(form)->copy(copy)->printNum(); }
    // Types an entry into copy k of a form with several copies, adding copies up to it.
    static void enterCopy(const char* form, std::size_t k, const char* field, const char* text) {
        while (tp(0)->form(form)->copyCount() <= k || !used(form)) tp(0)->addForm(form);
        ASSERT_TRUE(enter(form, field, text, static_cast<int>(k)));
    }
    static double copyNum(const char* form, std::size_t k, const char* field) {
        return tp(0)->form(form)->copy(k)->field(field)->numValue;
    }
};

// The individual's credit: the amounts entered, and half of each again for an
// Indian or a person who claims the disability amount; line 6344 is entered,
// not calculated, and still counts.
TEST_F(SingleCredits, BritishColumbiaTrainingCreditOfTheIndividual) {
    live("BC");
    EXPECT_EQ(printed("T1014"), -1);  // not set up
    ASSERT_TRUE(type("T1014", "line1", "1000"));
    EXPECT_EQ(num("T1014", "line9"), 0);
    EXPECT_NEAR(num("T1014", "line18"), 1000, 0.001);
    EXPECT_EQ(printed("T1014"), 0);
    ASSERT_TRUE(type("T1014", "indian", "X"));
    EXPECT_NEAR(num("T1014", "line9"), 500, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1500, 0.001);
    ASSERT_TRUE(type("T1014", "indian", ""));
    EXPECT_NEAR(num("T1014", "line18"), 1000, 0.001);
    ASSERT_TRUE(type("S1", "claim316", "X"));
    EXPECT_NEAR(num("T1014", "line9"), 500, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1500, 0.001);

    ASSERT_TRUE(type("T1014", "line6344", "2000"));
    ASSERT_TRUE(type("T1014", "line5", "300"));
    ASSERT_TRUE(type("T1014", "line6", "100"));
    EXPECT_NEAR(num("T1014", "line8"), 2400, 0.001);
    EXPECT_NEAR(num("T1014", "line11"), 1000, 0.001);
    EXPECT_NEAR(num("T1014", "line6346"), 500 + 1000 + 150 + 50, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1000 + 2400 + 1700, 0.001);
    EXPECT_NEAR(num("BC479", "line6055"), 5100, 0.001);
    EXPECT_NEAR(num("BC479", "line22_1"), 5100, 0.001);
    live("ON");
    EXPECT_EQ(printed("T1014"), -1);
}

// The employer's worksheets: each amount at 15 % within its own cap, half of
// lines 3 and 10 again, and T1014-1 adding every worksheet's results.
TEST_F(SingleCredits, BritishColumbiaTrainingWorksheets) {
    live("BC");
    struct Cap {
        const char* amount;
        const char* text;
        const char* result;
        double expected;
    };
    for (const Cap& c : {Cap{"line1", "30000", "line3", 3008}, Cap{"line1", "20000", "line3", 3000},
                         Cap{"line4", "20000", "line6", 2500}, Cap{"line4", "10000", "line6", 1500},
                         Cap{"line7", "30000", "line9", 3000}, Cap{"line7", "10000", "line9", 1500},
                         Cap{"line16", "10000", "line18", 1000}, Cap{"line16", "6000", "line18", 900}}) {
        enterCopy("T1014WS", 0, c.amount, c.text);
        EXPECT_NEAR(copyNum("T1014WS", 0, c.result), c.expected, 0.001) << c.amount << " " << c.text;
    }
    // Line 1 20,000, lines 4 and 7 10,000, line 16 6,000.
    EXPECT_NEAR(copyNum("T1014WS", 0, "line10"), 3000, 0.001);
    EXPECT_NEAR(copyNum("T1014WS", 0, "line15"), 3000, 0.001);
    EXPECT_NEAR(copyNum("T1014WS", 0, "line19"), 3900, 0.001);
    EXPECT_EQ(printed("T1014WS"), 0);

    enterCopy("T1014WS", 1, "line1", "10000");
    EXPECT_NEAR(copyNum("T1014WS", 1, "line3"), 1500, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6347"), 4500, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6348"), 3000, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6349"), 3900 + 750, 0.001);
    EXPECT_NEAR(num("T1014-1", "line4"), 12150, 0.001);
    EXPECT_NEAR(num("BC479", "line6056"), 12150, 0.001);
    enterCopy("T1014WS", 0, "line1", "0");
    EXPECT_NEAR(num("T1014-1", "line6347"), 1500, 0.001);
    EXPECT_EQ(printed("T1014-1"), 0);
    live("AB");
    EXPECT_EQ(printed("T1014-1"), -1);
    EXPECT_EQ(printed("T1014WS", 1), -1);
}

}  // namespace
}  // namespace qmtest

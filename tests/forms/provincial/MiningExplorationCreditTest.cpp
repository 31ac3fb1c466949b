// The British Columbia mining exploration tax credit: the individual's form T88
// and the partnership schedule T1249, their table at 20 % and 10 %, the share of
// the partnership's credit and the total that reaches BC479.
#include <string>

#include "forms/provincial/ProvincialTestModel.h"

namespace qmtest {
namespace {

class MiningExploration : public ProvincialTestModel {
protected:
    static int printed(const char* form) { return tp(0)->form(form)->copy(0)->printNum(); }
};

// A partnership share with T88 never opened reaches its lines 22 and 23 and
// BC479; T88 prints only once it is set up.
TEST_F(MiningExploration, PartnershipShareBeforeTheIndividualFormIsUsed) {
    live("BC");
    ASSERT_TRUE(type("T1249", "col1_line1", "10000"));
    ASSERT_TRUE(type("T1249", "col2_line2", "10000"));
    EXPECT_NEAR(num("T1249", "line20"), 3000, 0.001);
    EXPECT_EQ(num("T1249", "line22"), 0);  // no share entered
    EXPECT_EQ(printed("T1249"), -1);
    ASSERT_TRUE(type("T1249", "line21", "33.333"));
    EXPECT_NEAR(num("T1249", "line22"), 999.99, 0.001);
    EXPECT_NEAR(num("T88", "line22"), 999.99, 0.001);
    EXPECT_NEAR(num("T88", "line23"), 999.99, 0.001);
    EXPECT_NEAR(num("BC479", "line6051"), 999.99, 0.001);
    EXPECT_NEAR(num("BC479", "line6053"), 999.99, 0.001);
    EXPECT_EQ(printed("T1249"), 0);
    EXPECT_EQ(printed("T88"), -1);
    use("T88");
    EXPECT_NEAR(num("T88", "line23"), 999.99, 0.001);
    EXPECT_EQ(printed("T88"), 0);
    // Amounts of the other-expense rows count nowhere.
    ASSERT_TRUE(type("T1249", "amount1", "5000"));
    EXPECT_NEAR(num("T1249", "col1_line6"), 10000, 0.001);
    EXPECT_NEAR(num("T1249", "line22"), 999.99, 0.001);
    live("AB");
    EXPECT_EQ(printed("T88"), -1);
    EXPECT_EQ(printed("T1249"), -1);
    EXPECT_NEAR(num("T88", "line23"), 999.99, 0.001);
}

// The table of each form: each column's amounts less its assistance, never
// below 0, at its rate; T88 adds the partnership share.
TEST_F(MiningExploration, TableOfBothForms) {
    struct Step {
        const char* field;
        const char* text;
        double line14, line19;
    };
    const Step steps[] = {
        {"col1_line1", "10000", 2000, 0},
        {"col2_line3", "10000", 2000, 1000},
        {"col1_line5", "2500", 2500, 1000},
        {"col1_line7", "4000", 1700, 1000},
        {"col1_line8", "5000", 2500, 1000},    // more repaid than received: line 9 is 0
        {"col1_line8", "", 1700, 1000},
        {"col1_line7", "20000", 0, 1000},      // line 11 above line 10: line 12 is 0
        {"col2_line7", "10000.01", 0, 0},
    };
    live("BC");
    for (const char* form : {"T88", "T1249"}) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(form) + " " + s.field + " " + s.text);
            ASSERT_TRUE(type(form, s.field, s.text));
            EXPECT_NEAR(num(form, "line14"), s.line14, 0.001);
            EXPECT_NEAR(num(form, "line19"), s.line19, 0.001);
        }
        EXPECT_EQ(num(form, "col1_line9"), 20000);
        EXPECT_EQ(num(form, "line12"), 0);
        EXPECT_EQ(num(form, "line17"), 0);
    }
    ASSERT_TRUE(type("T88", "col2_line7", ""));
    ASSERT_TRUE(type("T88", "col1_line7", ""));
    ASSERT_TRUE(type("T1249", "col2_line7", ""));
    ASSERT_TRUE(type("T1249", "col1_line7", ""));
    ASSERT_TRUE(type("T1249", "line21", "50"));
    EXPECT_NEAR(num("T1249", "line22"), 1750, 0.001);
    EXPECT_NEAR(num("T88", "line20"), 2500, 0.001);
    EXPECT_NEAR(num("T88", "line21"), 1000, 0.001);
    EXPECT_NEAR(num("T88", "line23"), 5250, 0.001);
    EXPECT_NEAR(num("BC479", "line6051"), 5250, 0.001);
}

// The name and number come from the identification form.
TEST_F(MiningExploration, NameAndNumberFromTheIdentification) {
    ASSERT_TRUE(type("ID", "first_name", "Anna"));
    ASSERT_TRUE(type("ID", "last_name", "Berg"));
    use("T88");
    use("T1249");
    EXPECT_EQ(value("T88", "name"), "Anna Berg");
    EXPECT_EQ(value("T1249", "name"), "Anna Berg");
    EXPECT_EQ(value("T88", "SIN"), value("ID", "SIN"));
}

}  // namespace
}  // namespace qmtest

// T1206: the tax on split income of a person under 18, federal and provincial,
// and the path of every province's net tax to T1 line 428.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class SplitIncome : public SpecialFormTestModel {
protected:
    SplitIncome() : SpecialFormTestModel("T1206", "1995") {}
};

}  // namespace

// Whatever the province's tax form holds on its net tax line reaches line 428
// through line 33, with or without split income; outside the twelve it is 0.
TEST_F(SplitIncome, NetProvincialTaxReachesLine428) {
    struct Case {
        const char *province, *form, *line;
    };
    const Case cases[] = {
        {"NL", "NL428", "line80"}, {"PE", "PE428", "line77"}, {"NS", "NS428", "line82"}, {"NB", "NB428", "line77"},
        {"ON", "ON428", "line69"}, {"MB", "MB428", "line65"}, {"SK", "SK428", "line75"}, {"AB", "AB428", "line50"},
        {"BC", "BC428", "line69"}, {"YT", "YT428", "line75"}, {"NT", "NT428", "line54"}, {"NU", "NU428", "line52"},
    };
    type("ID", "DOB_year", "1970");  // no split income: entries are not counted
    type("T1206", "line3", "10000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        type("ID", "dec31_province", c.province);
        store(c.form, c.line, "1234.5");
        EXPECT_EQ(num("line6836"), 0);
        EXPECT_EQ(num("line31"), 0);
        EXPECT_DOUBLE_EQ(num("line32"), 1234.5);
        EXPECT_DOUBLE_EQ(num("line33"), 1234.5);
        EXPECT_DOUBLE_EQ(f("T1", "line428")->numValue, 1234.5);
        EXPECT_DOUBLE_EQ(f("T1", "line428_QC")->numValue, 1234.5);
        store(c.form, c.line, "0");
        EXPECT_EQ(f("T1", "line428")->numValue, 0);
    }
    // Quebec: no provincial rates and no net tax line, even with split income.
    type("ID", "DOB_year", "1995");
    type("ID", "dec31_province", "QC");
    for (const char* line : {"line20", "line23", "line26", "line30_1", "line32", "line33"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(num(line), 0);
    }
    EXPECT_EQ(f("T1", "line428")->numValue, 0);
}

// Split income of 10,000 without dividends in Ontario: 29 % federally, the top
// rate provincially, and line 33 the larger of that and the Ontario net tax.
TEST_F(SplitIncome, OtherSplitIncomeInOntario) {
    type("T1206", "line3", "10000");
    EXPECT_DOUBLE_EQ(num("line6836"), 10000);
    EXPECT_DOUBLE_EQ(num("line5"), 2900);
    EXPECT_DOUBLE_EQ(num("line12"), 2900);
    EXPECT_DOUBLE_EQ(num("line20"), 0.1116);
    EXPECT_DOUBLE_EQ(num("line21"), 1116);
    EXPECT_DOUBLE_EQ(num("line31"), 1116);
    EXPECT_DOUBLE_EQ(num("line33"), 1116);
    EXPECT_DOUBLE_EQ(f("T1", "line428")->numValue, 1116);
    EXPECT_DOUBLE_EQ(f("T1", "line232")->numValue, 10000);
    EXPECT_DOUBLE_EQ(f("S1", "line424")->numValue, 2900);
    EXPECT_DOUBLE_EQ(f("ON428", "line6151")->numValue, 1116);
    EXPECT_EQ(print(), 0);
    store("ON428", "line69", "1500");
    EXPECT_DOUBLE_EQ(num("line33"), 1500);
    // Born in 1991: nothing is split income any more.
    type("ID", "DOB_year", "1991");
    EXPECT_EQ(value("T1206", "line6836"), "0");
    EXPECT_EQ(num("line5"), 0);
    EXPECT_EQ(num("line21"), 0);
    EXPECT_EQ(f("S1", "line424")->numValue, 0);
    EXPECT_EQ(print(), -1);
}

// Dividends in split income: the federal and provincial dividend credits by
// rate, and a lower-rate part above the dividends crediting only that part.
TEST_F(SplitIncome, DividendCredits) {
    struct Case {
        const char *province, *dividends, *lowerRate;
        double line8, line11, line12, line21, line28, line29;
    };
    const Case cases[] = {
        {"ON", "4000", "1000", 3000, 702.30, 457.70, 446.4, 273.3, 173.1},
        {"BC", "4000", "1000", 3000, 702.30, 457.70, 588, 372, 216},
        {"AB", "1000", "1500", 0, 200, 90, 100, 52.5, 47.5},
    };
    type("S4", "dividend6", "5000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        type("ID", "dec31_province", c.province);
        ASSERT_TRUE(type("T1206", "line6835", c.dividends));
        ASSERT_TRUE(type("T1206", "line6834", c.lowerRate));
        EXPECT_NEAR(num("line8"), c.line8, 0.005);  // amounts are read to the cent
        EXPECT_NEAR(num("line11"), c.line11, 0.005);
        EXPECT_NEAR(num("line12"), c.line12, 0.005);
        EXPECT_NEAR(num("line21"), c.line21, 0.005);
        EXPECT_NEAR(num("line28"), c.line28, 0.005);
        EXPECT_NEAR(num("line29"), c.line29, 0.005);
        // Without foreign income, line 13 and line 30 are 0 whatever line 6837 holds.
        type("T1206", "line6837", "500");
        EXPECT_EQ(value("T1206", "line13"), "0");
        EXPECT_EQ(value("T1206", "line30"), "0");
        EXPECT_NEAR(num("line14"), c.line12, 0.005);  // line 12 less a line 13 of 0
        // The ordinary federal tax is nothing: the basic 10,320 x 15 % = 1,548 alone
        // is more than the tax on the 5,000 of dividends less the split part.
        EXPECT_EQ(num("line17"), 0);
        EXPECT_NEAR(num("line18"), c.line12, 0.005);  // the larger of line 14 and line 17
    }
}

// Line 6835 is refused above T1 line 120 and lowered when line 120 falls.
TEST_F(SplitIncome, DividendsCappedByLine120) {
    type("S4", "dividend6", "4000");
    EXPECT_FALSE(type("T1206", "line6835", "5000"));
    EXPECT_EQ(lastMessage(), "Line 6835 can't be greater than line 120 in form T1.");
    EXPECT_EQ(num("line6835"), 0);
    EXPECT_TRUE(type("T1206", "line6835", "4000"));
    type("S4", "dividend6", "3000");
    EXPECT_EQ(num("line6835"), 3000);
    EXPECT_DOUBLE_EQ(num("line6836"), 3000);
}

// The lines of the Ontario, Prince Edward Island, New Brunswick, Newfoundland
// and Labrador and Nova Scotia tax forms after the tax on taxable income, the
// Ontario credits form and the family net income block they share.
#include <string>

#include "forms/federal/IDTestModel.h"

namespace qmtest {
namespace {

class Atlantic : public IDTestModel {
protected:
    void SetUp() override {
        IDTestModel::SetUp();
        ui.alerts.clear();
    }
    static double num(const char* form, const std::string& field, int ret = 0) {
        FieldData* x = tp(ret)->form(form)->copy(0)->field(field);
        EXPECT_NE(x, nullptr) << form << " " << field;
        return x ? x->numValue : -1e9;
    }
    static void put(const char* form, const std::string& field, const std::string& text, int ret = 0) {
        tp(ret)->form(form)->copy(0)->field(field)->setFieldValue(text);
    }
    static void live(const char* code, int ret = 0) { ASSERT_TRUE(type("ID", "dec31_province", code, ret)); }
    // Stores each amount in turn and checks one line after it.
    struct Step {
        const char* amount;
        double expected;
    };
    static void walk(const char* form, const char* in, const char* out, std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            put(form, in, s.amount);
            EXPECT_NEAR(num(form, out), s.expected, 0.005) << form << " " << in << " = " << s.amount << ": " << out;
        }
    }
};

// The Ontario surtax on line 48, and the same on the tax before the dividend credit.
TEST_F(Atlantic, OntarioSurtaxAtBothThresholds) {
    live("ON");
    walk("ON428", "line48", "line51", {{"4257", 0}, {"5370", 222.60}, {"6000", 575.40}});
    EXPECT_NEAR(num("ON428", "line49"), 348.60, 0.005);
    EXPECT_NEAR(num("ON428", "line50"), 226.80, 0.005);
    EXPECT_NEAR(num("ON428", "line52"), 6575.40, 0.005);
    EXPECT_NEAR(num("ON428", "line52Foreign"), 6575.40, 0.005);
}

TEST_F(Atlantic, OntarioTaxReduction) {
    live("ON");
    EXPECT_EQ(value("ON428", "line53"), "205");
    walk("ON428", "line48", "line60", {{"300", 190}, {"410", 410}, {"150", 0}});
    EXPECT_NEAR(num("ON428", "line59"), 260, 0.005);
    ASSERT_TRUE(type("ON428", "line6269", "2"));
    ASSERT_TRUE(type("ON428", "line6097", "1"));
    EXPECT_NEAR(num("ON428", "line56"), 1342, 0.005);
    EXPECT_NEAR(num("ON428", "line57"), 2684, 0.005);
}

// The twin chain starts before the dividend credit and the overseas share, so it
// is never smaller, and its reduction uses the same line 57.
TEST_F(Atlantic, OntarioTaxForTheForeignTaxCreditAddsBackTheDividendCredit) {
    live("ON");
    put("ON428", "line6152", "100");
    put("ON428", "line48", "300");
    EXPECT_NEAR(num("ON428", "line48Foreign"), 400, 0.005);
    EXPECT_NEAR(num("ON428", "line59Foreign"), 10, 0.005);
    EXPECT_NEAR(num("ON428", "line60Foreign"), 390, 0.005);
    EXPECT_NEAR(num("ON428", "line60"), 190, 0.005);
}

TEST_F(Atlantic, OntarioLabourSponsoredFundCreditsAndTheirRule) {
    live("ON");
    put("ON428", "line60", "5000");
    EXPECT_FALSE(type("ON428", "line6276_1", "1000"));
    EXPECT_EQ(lastMessage(), "An entry in line 6276 requires an entry in field 6275.");
    ASSERT_TRUE(type("ON428", "line6275_1", "10000"));
    ASSERT_TRUE(type("ON428", "line6276_1", "10000"));
    EXPECT_NEAR(num("ON428", "line6275"), 1125, 0.005);
    EXPECT_NEAR(num("ON428", "line6276"), 375, 0.005);
    EXPECT_NEAR(num("ON428", "line67"), 3500, 0.005);
    ASSERT_TRUE(type("ON428", "line6275_1", "0"));
    EXPECT_EQ(num("ON428", "line6276_1"), 0);
    EXPECT_NEAR(num("ON428", "line67"), 5000, 0.005);
    // A credit above the tax leaves nothing, never less.
    put("ON428", "line62", "6000");
    EXPECT_NEAR(num("ON428", "line63"), -1000, 0.005);
    EXPECT_EQ(num("ON428", "line67"), 0);
}

// The health premium: flat between the bands, continuous at each band's top.
TEST_F(Atlantic, OntarioHealthPremiumAtEachBandEdge) {
    live("ON");
    const std::pair<const char*, double> cases[] = {
        {"20000", 0},      {"20000.01", 0},   {"22000", 120},    {"25000", 300},    {"36000", 300},
        {"37000", 360},    {"38500", 450},    {"48000", 450},    {"48300", 525},    {"48600", 600},
        {"72000", 600},    {"72300", 675},    {"72600", 750},    {"200000", 750},   {"200300", 825},
        {"200600", 900},   {"1000000", 900},
    };
    for (auto [income, premium] : cases) {
        put("T1", "line260", income);
        EXPECT_NEAR(num("ON428", "line68"), premium, 0.005) << income;
    }
    put("ON428", "line67", "100");
    EXPECT_NEAR(num("ON428", "line69"), 1000, 0.005);
}

TEST_F(Atlantic, PrinceEdwardIslandChildrenChartAndSchoolSupplies) {
    live("PE");
    ASSERT_TRUE(type("PE428", "child1_months", "12"));
    ASSERT_TRUE(type("PE428", "child3_months", "6"));
    EXPECT_EQ(num("PE428", "line6372"), 18);
    EXPECT_NEAR(num("PE428", "line5823"), 1800, 0.005);
    EXPECT_TRUE(type("PE428", "line5850", "500"));
    EXPECT_FALSE(type("PE428", "line5850", "500.01"));
    EXPECT_EQ(lastMessage(), "Line 5850 can't be greater than $500.");
    EXPECT_NEAR(num("PE428", "line5850"), 500, 0.005);
}

TEST_F(Atlantic, PrinceEdwardIslandSurtaxAndPoliticalCredit) {
    live("PE");
    walk("PE428", "line49", "line50", {{"12000", 0}, {"12500", 0}, {"13500", 100}});
    walk("PE428", "line6338", "line76", {{"0", 0}, {"1150", 499.98}, {"1150.01", 500}});
}

// The reduction: the basic 250, 250 for a spouse and for an eligible dependant and
// 200 a child, less 5 % of the family income above 15,000; what the tax after the
// surtax cannot absorb is left for the spouse.
TEST_F(Atlantic, PrinceEdwardIslandLowIncomeReduction) {
    live("PE");
    ASSERT_TRUE(type("ID", "single", "X"));
    put("PE428", "line51", "300");
    put("PE428", "line59", "0");
    put("PE428", "line6339", "500");
    EXPECT_NEAR(num("PE428", "line72"), 0, 0.005);
    EXPECT_NEAR(num("PE428", "line80"), 200, 0.005);
    ASSERT_TRUE(type("PE428", "line6099", "2"));
    EXPECT_NEAR(num("PE428", "line6099_1"), 400, 0.005);
    put("PE428", "line6339", "0");
    EXPECT_EQ(num("PE428", "line6099_1"), 0);
    EXPECT_EQ(num("PE428", "line65"), 0);
}

TEST_F(Atlantic, PrinceEdwardIslandSpouseReductionAndFamilyIncome) {
    live("PE");
    ASSERT_TRUE(type("ID", "married", "X"));
    ASSERT_TRUE(type("ID", "spouse_net_income", "10000"));
    put("S1", "claim303", "X");
    put("T1", "line236", "5000");
    ASSERT_TRUE(type("PE428", "line6099", "2"));
    EXPECT_NEAR(num("PE428", "line59"), 15000, 0.005);
    EXPECT_NEAR(num("PE428", "line65"), 900, 0.005);
    ASSERT_TRUE(type("PE428", "spouse_in_prison", "X"));
    EXPECT_NEAR(num("PE428", "line59"), 5000, 0.005);
    EXPECT_EQ(num("PE428", "line6340"), 0);
}

// The spouse's left-over reduction and one's own basic reduction exclude each
// other, and the left-over one is for a spouse or common-law partner.
TEST_F(Atlantic, LeftOverReductionAndBasicClaimExcludeEachOther) {
    struct Case {
        const char* code;
        const char* claim;
        const char* leftover;
        const char* both;
    };
    const Case cases[] = {
        {"PE", "line6339", "line6342", "You can't claim both line 6339 and 6342."},
        {"NB", "line6157", "line6156", "You can't claim both line 6156 and 6157."},
        {"NL", "line6187", "line6186", "You can't claim both line 6186 and 6187."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        live(c.code);
        const std::string form = std::string(c.code) + "428";
        ASSERT_TRUE(type("ID", "single", "X"));
        ASSERT_TRUE(type(form.c_str(), c.claim, "100"));
        EXPECT_FALSE(type(form.c_str(), c.leftover, "100"));
        EXPECT_EQ(lastMessage(), c.both);
        ASSERT_TRUE(type(form.c_str(), c.claim, "0"));
        EXPECT_FALSE(type(form.c_str(), c.leftover, "100"));
        EXPECT_EQ(lastMessage(), "You must be married or living common law to claim the credit. (form ID)");
        ASSERT_TRUE(type("ID", "married", "X"));
        ASSERT_TRUE(type(form.c_str(), c.leftover, "100"));
        EXPECT_FALSE(type(form.c_str(), c.claim, "0"));
        EXPECT_EQ(lastMessage(), c.both);
        ASSERT_TRUE(type(form.c_str(), c.leftover, "0"));
    }
}

// One claim per couple of the basic reduction, and the spouse's left-over
// reduction reaching the other return.
TEST_F(Atlantic, PrinceEdwardIslandTwoReturns) {
    twoReturns("PE");
    // Both have tax to absorb their reductions: nothing is left over for the other.
    put("PE428", "line51", "1000", 0);
    put("PE428", "line51", "1000", 1);
    EXPECT_EQ(value("PE428", "line6339", 1), "250");
    ASSERT_TRUE(type("PE428", "line6339", "0", 0));
    put("PE428", "line59", "0", 1);
    put("PE428", "line51", "100", 1);
    EXPECT_NEAR(num("PE428", "line80", 1), 150, 0.005);
    EXPECT_NEAR(num("PE428", "line6342", 0), 150, 0.005);
}

// A spouse not resident in Prince Edward Island transfers the whole pension
// amount and higher age and disability amounts; clearing the switch lowers them.
TEST_F(Atlantic, PrinceEdwardIslandSpouseNotResident) {
    live("PE");
    ASSERT_TRUE(type("ID", "married", "X"));
    ASSERT_TRUE(type("ID", "spouse_DOB_year", "1940"));
    put("S2", "line355", "2000");
    EXPECT_NEAR(num("PE(S2)", "line5905"), 1000, 0.005);
    EXPECT_FALSE(type("PE(S2)", "line5902", "5000"));
    EXPECT_EQ(lastMessage(), "Line 5902 can't be more than $3,764.");
    ASSERT_TRUE(type("PE(S2)", "spouse_not_PE", "X"));
    EXPECT_NEAR(num("PE(S2)", "line5905"), 2000, 0.005);
    ASSERT_TRUE(type("PE(S2)", "line5902", "5000"));
    EXPECT_FALSE(type("PE(S2)", "line5902", "6408.01"));
    EXPECT_EQ(lastMessage(), "Line 5902 can't be more than $6,408.");
    ASSERT_TRUE(type("PE(S2)", "line5907", "9000"));
    ASSERT_TRUE(type("PE(S2)", "spouse_not_PE", ""));
    EXPECT_NEAR(num("PE(S2)", "line5902"), 3764, 0.005);
    EXPECT_NEAR(num("PE(S2)", "line5907"), 6890, 0.005);
    EXPECT_NEAR(num("PE(S2)", "line5905"), 1000, 0.005);
}

// New Brunswick's reduction: 556 each for the taxpayer, a spouse and an eligible
// dependant, at most 1,112, less 4 % of the family income above 14,361.
TEST_F(Atlantic, NewBrunswickLowIncomeReduction) {
    live("NB");
    ASSERT_TRUE(type("ID", "single", "X"));
    put("T1", "line236", "10000");
    put("NB428", "line50", "300");
    EXPECT_EQ(num("NB428", "line70"), 0);
    EXPECT_NEAR(num("NB428", "line80"), 256, 0.005);  // 556 less the 300 of tax, left over
    put("T1", "line236", "20000");
    EXPECT_NEAR(num("NB428", "line66"), 5639, 0.005);
    EXPECT_NEAR(num("NB428", "line68"), 225.56, 0.005);
    ASSERT_TRUE(type("ID", "married", "X"));
    put("S1", "claim303", "X");
    put("S1", "line305", "1000");
    put("T1", "line236", "15000");
    EXPECT_NEAR(num("NB428", "line6158"), 556, 0.005);
    EXPECT_NEAR(num("NB428", "line63_1"), 1112, 0.005);
    EXPECT_NEAR(num("NB428", "line69"), 1086.44, 0.005);
    ASSERT_TRUE(type("NB428", "line6157", "0"));
    EXPECT_EQ(num("NB428", "line6158"), 0);
    EXPECT_EQ(num("NB428", "line6159"), 0);
    EXPECT_EQ(num("NB428", "line69"), 0);
}

TEST_F(Atlantic, NewBrunswickCreditsAfterTheReduction) {
    live("NB");
    walk("NB428", "line6155", "line72", {{"1075", 499.98}, {"1075.01", 500}});
    EXPECT_TRUE(type("NB428", "line6167", "2000"));
    EXPECT_FALSE(type("NB428", "line6167", "2000.01"));
    EXPECT_EQ(lastMessage(), "Line 6167 can't be greater than $2000.");
    put("NB428", "line73", "1500");
    EXPECT_EQ(num("NB428", "line75"), 0);
}

TEST_F(Atlantic, NewBrunswickTwoReturns) {
    live("NB");
    twoReturns("NB");
    put("NB428", "line50", "1000", 1);
    ASSERT_TRUE(type("NB428", "line6157", "0", 0));
    // The spouse's reduction left over lowers this return's tax.
    put("T1", "line236", "10000", 1);
    put("NB428", "line50", "300", 1);
    put("NB428", "line50", "1000", 0);
    EXPECT_NEAR(num("NB428", "line80", 1), 256, 0.005);
    EXPECT_NEAR(num("NB428", "line6156", 0), 256, 0.005);
    EXPECT_NEAR(num("NB428", "line52", 0), 744, 0.005);
}

// Newfoundland and Labrador's reduction: 558, and 280 each for a spouse and an
// eligible dependant, which raise the threshold; 16 % of the income above it.
TEST_F(Atlantic, NewfoundlandAndLabradorLowIncomeReduction) {
    live("NL");
    ASSERT_TRUE(type("ID", "single", "X"));
    put("T1", "line236", "15911");
    put("NL428", "line60", "1000");
    EXPECT_NEAR(num("NL428", "line80"), 442, 0.005);  // 1,000 of tax less the 558
    put("T1", "line236", "20000");
    EXPECT_NEAR(num("NL428", "line76"), 4089, 0.005);
    EXPECT_NEAR(num("NL428", "line78"), 654.24, 0.005);
    ASSERT_TRUE(type("ID", "married", "X"));
    put("S1", "claim303", "X");
    EXPECT_NEAR(num("NL428", "line6188"), 280, 0.005);
    EXPECT_NEAR(num("NL428", "line75"), 26625, 0.005);
    EXPECT_NEAR(num("NL428", "line73"), 838, 0.005);
    ASSERT_TRUE(type("NL428", "line6187", "0"));
    EXPECT_EQ(num("NL428", "line6188"), 0);
    EXPECT_NEAR(num("NL428", "line75"), 15911, 0.005);
    // A spouse marked non-resident leaves the spouse's column out.
    ASSERT_TRUE(type("ID", "spouse_net_income", "5000"));
    EXPECT_NEAR(num("NL428", "line68"), 25000, 0.005);
    put("APPENDIX", "spouseNonResident", "X");
    EXPECT_NEAR(num("NL428", "line68"), 20000, 0.005);
}

TEST_F(Atlantic, NewfoundlandAndLabradorCreditsAndTheirRules) {
    live("NL");
    walk("NL428", "line6175", "line52", {{"1150", 499.98}, {"1151", 500}});
    ASSERT_TRUE(type("ID", "DOB_year", ""));
    EXPECT_FALSE(type("NL428", "line6176", "100"));
    EXPECT_EQ(lastMessage(), "To claim the credit, you must be 18 years or older. (form ID)");
    ASSERT_TRUE(type("ID", "DOB_year", "1991"));
    EXPECT_TRUE(type("NL428", "line6176", "2000"));
    EXPECT_FALSE(type("NL428", "line6176", "2000.01"));
    EXPECT_EQ(lastMessage(), "Line 6176 can't be greater than $2,000.");
}

TEST_F(Atlantic, NewfoundlandAndLabradorLeftOverReduction) {
    live("NL");
    ASSERT_TRUE(type("ID", "married", "X"));
    ASSERT_TRUE(type("NL428", "line6187", "0"));
    ASSERT_TRUE(type("NL428", "line6186", "100"));
    put("NL428", "line60", "500");
    EXPECT_NEAR(num("NL428", "line62"), 400, 0.005);
    ASSERT_TRUE(type("NL428", "line6186", "0"));

    twoReturns("NL");
    put("NL428", "line60", "1000", 1);
    put("NL428", "line60", "200", 1);
    EXPECT_NEAR(num("NL428", "line83", 1), 358, 0.005);
    EXPECT_NEAR(num("NL428", "line6186", 0), 358, 0.005);
}

TEST_F(Atlantic, NovaScotiaSurtaxAndCredits) {
    live("NS");
    walk("NS428", "line49", "line50", {{"10000", 0}, {"10100", 10}, {"9999.99", 0}});
    walk("NS428", "line6210", "line73", {{"800", 600}, {"1000", 750}, {"1500", 750}});
    walk("NS428", "line6238_1", "line6238", {{"5000", 1000}, {"12000", 2000}});
}

// Nova Scotia's reduction: 300 each for the taxpayer, a spouse and an eligible
// dependant and 165 a dependant, less 5 % of the family income above 15,000;
// the part above the tax is lost.
TEST_F(Atlantic, NovaScotiaLowIncomeReduction) {
    live("NS");
    ASSERT_TRUE(type("ID", "married", "X"));
    put("S1", "claim303", "X");
    ASSERT_TRUE(type("NS428", "line6099", "2"));
    put("NS428", "line59", "0");
    EXPECT_NEAR(num("NS428", "line65"), 930, 0.005);
    ASSERT_TRUE(type("NS428", "spouse_in_prison", "X"));
    EXPECT_EQ(num("NS428", "line6197"), 0);
    ASSERT_TRUE(type("NS428", "line6195", "0"));
    EXPECT_NEAR(num("NS428", "line65"), 330, 0.005);
}

TEST_F(Atlantic, NovaScotiaBasicClaimAge) {
    live("NS");
    ASSERT_TRUE(type("ID", "DOB_year", "1996"));
    EXPECT_FALSE(type("NS428", "line6195", "300"));
    EXPECT_EQ(lastMessage(), "You must be 14 or older to claim line 6195.");
    ASSERT_TRUE(type("ID", "DOB_year", "1995"));
    EXPECT_TRUE(type("NS428", "line6195", "0"));
    EXPECT_TRUE(type("NS428", "line6195", "300"));
    EXPECT_NEAR(num("NS428", "line6195"), 300, 0.005);
}

// The low-income reduction of a single person: the basic claim the form starts
// with, less a share of the family income above the threshold.
TEST_F(Atlantic, LowIncomeReductionOfASinglePerson) {
    struct Case {
        const char* code;
        const char* claim;        // the basic claim and the amount the form starts with
        const char* basic;
        const char* incomeForm;   // where the family income is put
        const char* incomeField;
        const char* income;
        const char* reductionLine;
        double reduction;
    };
    const Case cases[] = {
        // 250 less 5 % of the income above 15,000.
        {"PE", "line6339", "250", "PE428", "line59", "18000", "line71", 100},
        {"PE", "line6339", "250", "PE428", "line59", "20000", "line71", 0},
        {"PE", "line6339", "250", "PE428", "line59", "15000", "line71", 250},
        // 556 less 4 % of the income above 14,361: 556 - 225.56 = 330.44 at 20,000.
        {"NB", "line6157", "556", "T1", "line236", "10000", "line69", 556},
        {"NB", "line6157", "556", "T1", "line236", "20000", "line69", 330.44},
        // 558 less 16 % of the income above 15,911: 654.24 at 20,000 takes it all.
        {"NL", "line6187", "558", "T1", "line236", "15911", "line79", 558},
        {"NL", "line6187", "558", "T1", "line236", "20000", "line79", 0},
        // 300 less 5 % of the income above 15,000.
        {"NS", "line6195", "300", "NS428", "line59", "15000", "line71", 300},
        {"NS", "line6195", "300", "NS428", "line59", "20000", "line71", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.income);
        live(c.code);
        ASSERT_TRUE(type("ID", "single", "X"));
        const std::string form = std::string(c.code) + "428";
        EXPECT_EQ(value(form.c_str(), c.claim), c.basic);
        put(c.incomeForm, c.incomeField, c.income);
        EXPECT_NEAR(num(form.c_str(), c.reductionLine), c.reduction, 0.005);
    }
}

// A foreign tax credit above the tax leaves the tax below 0, and nothing after it.
TEST_F(Atlantic, ForeignTaxCreditAboveTheTax) {
    struct Case {
        const char* code;
        const char* tax;     // the tax before the credit
        const char* credit;  // the foreign tax credit
        const char* net;     // the tax less the credit, not floored
        const char* after;   // the next line that is floored
    };
    const Case cases[] = {
        {"NB", "line48", "line49", "line50", "line52"},
        {"NL", "line48", "line49", "line50", "line53"},
        {"NS", "line51", "line52", "line53", "line72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        live(c.code);
        const std::string form = std::string(c.code) + "428";
        put(form.c_str(), c.tax, "100");
        put(form.c_str(), c.credit, "300");
        EXPECT_NEAR(num(form.c_str(), c.net), -200, 0.005);  // 100 - 300
        EXPECT_EQ(num(form.c_str(), c.after), 0);
    }
}

class OntarioCredits : public Atlantic {
protected:
    void SetUp() override {
        Atlantic::SetUp();
        live("ON");
        use("ON479");
    }
    static void senior(bool yes) { put("WS", "line301_line1", yes ? "6408" : "0"); }
};

TEST_F(OntarioCredits, PropertyCreditAndTheCaps) {
    ASSERT_TRUE(type("ID", "single", "X"));
    EXPECT_EQ(value("ON479", "forceSave"), "1");
    EXPECT_EQ(value("ON479", "line6033"), "100");
    ASSERT_TRUE(type("ON479", "line6110", "15000"));
    EXPECT_NEAR(num("ON479", "line11"), 250, 0.005);
    EXPECT_NEAR(num("ON479", "line12"), 300, 0.005);
    EXPECT_NEAR(num("ON479", "line19"), 550, 0.005);
    EXPECT_NEAR(num("ON479", "line25"), 650, 0.005);
    // Not a senior: 2 % of the family income above 4,000.
    put("T1", "line236", "10000");
    EXPECT_NEAR(num("ON479", "line26"), 120, 0.005);
    put("T1", "line236", "4000");
    EXPECT_EQ(num("ON479", "line26"), 0);
    put("ON479", "line25", "1200");
    EXPECT_NEAR(num("ON479", "line28"), 1000, 0.005);
    senior(true);
    EXPECT_NEAR(num("ON479", "line11"), 625, 0.005);
    put("ON479", "line25", "1200");
    EXPECT_NEAR(num("ON479", "line28"), 1125, 0.005);
    // A single senior's income is measured on line 26_2, above 22,000.
    EXPECT_NEAR(num("ON479", "line26_2"), 4000, 0.005);
    EXPECT_EQ(num("ON479", "line26_1"), 0);
}

// The spouse column and the spouse's sales credit only for a spouse who counts;
// a confined spouse moves a senior's income to line 26_2, a non-resident does not.
TEST_F(OntarioCredits, SpouseColumnTest) {
    senior(true);
    ASSERT_TRUE(type("ID", "married", "X"));
    ASSERT_TRUE(type("ID", "spouse_net_income", "8000"));
    put("T1", "line236", "20000");
    EXPECT_NEAR(num("ON479", "line6"), 28000, 0.005);
    EXPECT_NEAR(num("ON479", "line6035"), 100, 0.005);
    EXPECT_NEAR(num("ON479", "line26_3"), 28000, 0.005);
    ASSERT_TRUE(type("ON479", "spouse_in_prison", "X"));
    EXPECT_NEAR(num("ON479", "line6"), 20000, 0.005);
    EXPECT_EQ(num("ON479", "line6035"), 0);
    EXPECT_NEAR(num("ON479", "line26_2"), 20000, 0.005);
    ASSERT_TRUE(type("ON479", "spouse_in_prison", ""));
    put("APPENDIX", "spouseNonResident", "X");
    EXPECT_NEAR(num("ON479", "line6"), 20000, 0.005);
    EXPECT_EQ(num("ON479", "line6035"), 0);
    EXPECT_NEAR(num("ON479", "line26_3"), 20000, 0.005);
    EXPECT_FALSE(type("ON479", "line6089", "X"));
    EXPECT_EQ(lastMessage(),
              "You've indicated in form APPENDIX that your spouse is non-resident therefore you can't enter line 6089.");
}

TEST_F(OntarioCredits, PoliticalFlowThroughAndSelfEmployedCredits) {
    walk("ON479", "line6310", "line30", {{"2821", 1239.95}, {"2821.01", 1240}, {"0", 0}});
    EXPECT_FALSE(type("ON479", "line6320", "1000"));
    EXPECT_EQ(lastMessage(), "An entry on line 6325 is required;");
    ASSERT_TRUE(type("ON479", "line6324", "2"));
    EXPECT_TRUE(type("ON479", "line6322", "20000"));
    EXPECT_FALSE(type("ON479", "line6322", "20000.01"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $10,000 for each eligible apprentice on line 6324.");
    ASSERT_TRUE(type("ON479", "line6324", "1"));
    EXPECT_NEAR(num("ON479", "line6322"), 10000, 0.005);
    EXPECT_FALSE(type("ON479", "line6327", "12345678"));
    EXPECT_EQ(lastMessage(), "Enter 9 digits.");
    EXPECT_FALSE(type("ON479", "line6327", "12345678a"));
    EXPECT_FALSE(type("ON479", "line6327", "123456789"));
    EXPECT_EQ(lastMessage(), "Select Yes in line 6326.");
    ASSERT_TRUE(type("ON479", "line6326_yes", "X"));
    ASSERT_TRUE(type("ON479", "line6327", "123456789"));
    ASSERT_TRUE(type("ON479", "line6326_no", "X"));
    EXPECT_EQ(value("ON479", "line6326_yes"), "");
    EXPECT_EQ(value("ON479", "line6327"), "");
    ASSERT_TRUE(type("ON479", "line6325", "1"));
    EXPECT_TRUE(type("ON479", "line6320", "3000"));
    EXPECT_FALSE(type("ON479", "line6320", "3000.01"));
    EXPECT_EQ(lastMessage(), "You can claim maximum $3,000 for each eligible work placement on line 6325.");
}

TEST_F(OntarioCredits, SalesCreditAge) {
    ASSERT_TRUE(type("ID", "DOB_year", "1994"));
    ASSERT_TRUE(type("ON479", "line6033", "0"));
    ASSERT_TRUE(type("ON479", "line6033", "100"));
    EXPECT_EQ(lastMessage(), "You must be 16 or older to claim the credit.");
    EXPECT_EQ(num("ON479", "line6033"), 0);
    ASSERT_TRUE(type("ID", "DOB_year", "1993"));
    ASSERT_TRUE(type("ON479", "line6033", "100"));
    EXPECT_NEAR(num("ON479", "line6033"), 100, 0.005);
}

}  // namespace
}  // namespace qmtest

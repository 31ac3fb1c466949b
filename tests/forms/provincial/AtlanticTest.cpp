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

}  // namespace
}  // namespace qmtest

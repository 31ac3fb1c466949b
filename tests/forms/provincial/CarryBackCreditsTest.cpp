// The carry-back credit forms: the credit of the year within its annual cap and
// the province's tax, the credit claimed read back by the tax form, the amounts
// carried back within the credit not used, and the print decision.
#include <stdexcept>
#include <string>

#include "forms/provincial/ProvincialTestModel.h"
#include "platform/Foundation.h"

namespace qmtest {
namespace {

class CarryBackCredits : public ProvincialTestModel {
protected:
    CarryBackCredits() : ProvincialTestModel({"NB", "MB", "NL", "NS", "T1258", "T1256", "T1272", "T1285", "T1297"}) {}
    void SetUp() override {
        ProvincialTestModel::SetUp();
        ASSERT_TRUE(type("ID", "DOB_year", "1970"));
    }
    static int printed(const char* form) { return tp(0)->form(form)->copy(0)->printNum(); }
};

// One form of the family with the figures of one case worked by hand: the
// credit and second amount typed, the tax left on the province's form stored.
struct Member {
    const char* form;
    const char* province;
    const char* credit;
    const char* creditText;
    const char* second;
    const char* secondText;
    const char* taxForm;
    const char* taxLine;
    const char* tax;
    const char* reader;  // the tax form's line that takes the credit claimed
    double line4, line6, line9;
    const char* carryBacks[3];
};

const Member members[] = {
    // Above the annual cap: the part above it stays in the credit not used.
    {"T1258", "NB", "line6169", "100000", "line2", "0", "NB428", "line75", "5000", "line76", 75000, 5000, 95000,
     {"line6170", "line6171", "line6172"}},
};

TEST_F(CarryBackCredits, CreditWithinItsCapAndTheProvincesTax) {
    for (const Member& m : members) {
        SCOPED_TRACE(m.form);
        live(m.province);
        EXPECT_EQ(num(m.taxForm, m.reader), 0);
        EXPECT_EQ(printed(m.form), -1);  // not set up yet
        ASSERT_TRUE(type(m.form, m.credit, m.creditText));
        ASSERT_TRUE(type(m.form, m.second, m.secondText));
        put(m.taxForm, m.taxLine, m.tax);
        EXPECT_NEAR(num(m.form, "line5"), doubleValue(m.tax), 0.001);
        EXPECT_NEAR(num(m.form, "line4"), m.line4, 0.001);
        EXPECT_NEAR(num(m.form, "line6"), m.line6, 0.001);
        EXPECT_NEAR(num(m.form, "line9"), m.line9, 0.001);
        EXPECT_NEAR(num(m.taxForm, m.reader), m.line6, 0.001);
        EXPECT_EQ(printed(m.form), 0);
        live(m.province == std::string("NB") ? "NS" : "NB");
        EXPECT_EQ(printed(m.form), -1);
    }
}

// The amounts carried back, typed in turn: each accepted or refused with its
// message, a refused amount leaving the one before. A row with a new line 9
// starts again with no amount carried back.
struct CarryBack {
    const char* form;
    const char* line9;  // the credit not used: the credit of the year, no tax left to use it
    const char* field;
    const char* text;
    const char* message;
};

const CarryBack carryBacks[] = {
    {"T1258", "30000", "line6170", "24000", ""},
    {"T1258", "30000", "line6171", "7000",
     "Total cannot be more than line 9. Line 6171 cannot be more than $24,000.00."},
    {"T1258", "30000", "line6171", "6000", ""},
    {"T1258", "100000", "line6170", "24000.01",
     "Total cannot be more than line 9. Line 6170 cannot be more than $24,000.00."},
    {"T1258", "100000", "line6172", "15000", ""},
    {"T1258", "100000", "line6172", "15000.01",
     "Total cannot be more than line 9. Line 6172 cannot be more than $15,000.00."},
    {"T1258", "100000", "line6171", "24,000.01",
     "Total cannot be more than line 9. Line 6171 cannot be more than $24,000.00."},
};

const Member& member(const std::string& form) {
    for (const Member& m : members)
        if (form == m.form) return m;
    throw std::logic_error("no member " + form);
}

TEST_F(CarryBackCredits, AmountsCarriedBack) {
    std::string group;
    for (const CarryBack& c : carryBacks) {
        SCOPED_TRACE(std::string(c.form) + " " + c.field + " " + c.text);
        const Member& m = member(c.form);
        if (group != std::string(c.form) + c.line9) {
            group = std::string(c.form) + c.line9;
            for (const char* line : m.carryBacks)
                if (line) put(c.form, line, "");
            ASSERT_TRUE(type(c.form, m.credit, c.line9));
            put(m.taxForm, m.taxLine, "0");
            ASSERT_NEAR(num(c.form, "line9"), doubleValue(c.line9), 0.001);
        }
        const double before = num(c.form, c.field);
        EXPECT_EQ(refusal(c.form, c.field, c.text), c.message);
        EXPECT_NEAR(num(c.form, c.field), *c.message ? before : doubleValue(c.text), 0.001);
    }
}

// Amounts carried back above what line 9 later becomes stay, and leave no credit.
TEST_F(CarryBackCredits, CreditLeftAfterTheCarryBack) {
    live("NB");
    ASSERT_TRUE(type("T1258", "line6169", "30000"));
    put("NB428", "line75", "0");
    ASSERT_TRUE(type("T1258", "line6170", "24000"));
    ASSERT_TRUE(type("T1258", "line6172", "5000"));
    EXPECT_NEAR(num("T1258", "line13"), 29000, 0.001);
    EXPECT_NEAR(num("T1258", "line14"), 1000, 0.001);
    put("NB428", "line75", "2000");
    EXPECT_NEAR(num("T1258", "line9"), 28000, 0.001);
    EXPECT_NEAR(num("T1258", "line6170"), 24000, 0.001);
    EXPECT_EQ(num("T1258", "line14"), 0);
}

}  // namespace
}  // namespace qmtest

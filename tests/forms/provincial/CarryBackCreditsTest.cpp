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
    {"T1256", "MB", "line6846", "9000", "line1", "11000", "MB428", "line57", "15000", "line6085", 9000, 9000, 11000,
     {"line6847", "line6848", "line6849"}},
    {"T1272", "NL", "line6177", "60000", "line2", "0", "NL428", "line55", "3000", "line56", 50000, 3000, 57000,
     {"line6178", "line6179", "line6180"}},
    {"T1285", "NS", "line6220", "10000", "line2", "8000", "NS428", "line76", "20000", "line81", 15000, 15000, 3000,
     {"line6225", "line6226", "line6227"}},
    {"T1297", "NL", "line6174", "1000", "line2", "500", "NL428", "line57", "800", "line58", 1500, 800, 700,
     {"line6183", "line6184", "line6185"}},
    // Within the annual cap; the entry above it stays in line 9.
    {"T1256-1", "MB", "line6093", "135000", "line1", "0", "MB428", "line59", "50000", "line6092", 45000, 45000, 90000,
     {}},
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

// Each return has its own form, limited by its own tax form.
TEST_F(CarryBackCredits, SpouseReturnHasItsOwnCredit) {
    twoReturns("NB");
    ASSERT_TRUE(type("T1258", "line6169", "3000", 1));
    put("NB428", "line75", "2000", 1);
    put("NB428", "line75", "9000", 0);
    EXPECT_NEAR(num("T1258", "line5", 1), 2000, 0.001);
    EXPECT_NEAR(num("NB428", "line76", 1), 2000, 0.001);
    EXPECT_NEAR(num("T1258", "line9", 1), 1000, 0.001);
    EXPECT_EQ(num("NB428", "line76", 0), 0);
    EXPECT_EQ(num("T1258", "line3", 0), 0);
}

// The amounts carried back, typed in turn: each accepted or refused with its
// message, a refused amount leaving the one before. A row with a new line 9
// starts again with no amount carried back.
struct CarryBack {
    const char* form;
    const char* line9;  // the credit not used: the second amount, no tax left to use it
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
    {"T1256", "20000", "line6847", "9000", ""},
    {"T1256", "20000", "line6848", "9000.01",
     "Total can't be more than line 9. Line 6848 can't be more than $9,000.00"},
    {"T1256", "20000", "line6849", "9000", ""},
    {"T1256", "20000", "line6848", "2000.01",
     "Total can't be more than line 9. Line 6848 can't be more than $9,000.00"},
    {"T1256", "20000", "line6848", "2000", ""},
    // No cap on each amount, one message for the three.
    {"T1272", "100000", "line6178", "90000", ""},
    {"T1272", "100000", "line6179", "10000.01", "Total can't be more than line 9."},
    {"T1272", "100000", "line6180", "10000", ""},
    {"T1285", "50000", "line6225", "15000", ""},
    {"T1285", "50000", "line6226", "15000.01",
     "Total cannot be more than line 9. Line 6226 cannot be more than $15,000.00."},
    {"T1285", "20000", "line6225", "15000", ""},
    {"T1285", "20000", "line6227", "5000.01",
     "Total cannot be more than line 9. Line 6227 cannot be more than $15,000.00."},
    {"T1297", "200000", "line6183", "50000", ""},
    {"T1297", "200000", "line6184", "50000.01",
     "Total can't be more than line 9. Line 6184 can't be more than $50,000.00"},
    {"T1297", "200000", "line6185", "50000", ""},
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
            ASSERT_TRUE(type(c.form, m.second, c.line9));
            put(c.form, m.credit, "");
            for (const char* line : m.carryBacks)
                if (line) put(c.form, line, "");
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

// An entered lower claim on line 6_1: blank sets no limit, an entered 0 claims
// nothing, and an amount above the credit the form allows changes nothing.
TEST_F(CarryBackCredits, LowerClaimEntered) {
    struct Claim {
        const char* form;
        const char* taxForm;
        const char* taxLine;
        const char* entry;
        double line6;
    };
    // Line 3 of 10,000 and a tax of 4,000: at most 4,000 claimed.
    const Claim claims[] = {
        {"T1256", "MB428", "line57", "", 4000},   {"T1256", "MB428", "line57", "0", 0},
        {"T1256", "MB428", "line57", "2500", 2500}, {"T1256", "MB428", "line57", "4000.01", 4000},
        {"T1297", "NL428", "line57", "", 4000},   {"T1297", "NL428", "line57", "0", 0},
        {"T1297", "NL428", "line57", "2500", 2500}, {"T1297", "NL428", "line57", "9000", 4000},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(std::string(c.form) + " line6_1 \"" + c.entry + "\"");
        const Member& m = member(c.form);
        live(std::string(c.taxForm, 2).c_str());
        ASSERT_TRUE(type(c.form, m.second, "10000"));
        put(c.taxForm, c.taxLine, "4000");
        ASSERT_TRUE(type(c.form, "line6_1", c.entry));
        EXPECT_EQ(shown(c.form, "line6_1").empty(), !*c.entry);
        EXPECT_NEAR(num(c.form, "line6"), c.line6, 0.001);
        EXPECT_NEAR(num(c.form, "line9"), 10000 - c.line6, 0.001);
    }
}

// The credit of the year within its own limit: an amount, or the age of the person.
TEST_F(CarryBackCredits, CreditOfTheYearEntry) {
    struct Entry {
        const char* birthYear;  // typed on the identification form first, when set
        const char* form;
        const char* field;
        const char* text;
        const char* message;
    };
    const char* age = "To claim the credit, you must be 18 years or older. (form ID)";
    const Entry entries[] = {
        {nullptr, "T1256", "line6846", "9000", ""},
        {nullptr, "T1256", "line6846", "9000.01", "Can't be more than $9,000.00."},
        {nullptr, "T1256-1", "line6093", "135000", ""},
        {nullptr, "T1256-1", "line6093", "135000.01", "Can't be more than $135,000.00."},
        {nullptr, "T1258", "line6169", "200000", ""},
        {"1991", "T1272", "line6177", "5000", ""},
        {"1992", "T1272", "line6177", "5000", age},
        {"", "T1272", "line6177", "5000", age},
        {"1950", "T1272", "line6177", "0", ""},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.form) + " " + e.text + " born " + (e.birthYear ? e.birthYear : "-"));
        if (e.birthYear) {
            ASSERT_TRUE(type("ID", "DOB_year", e.birthYear));
        }
        EXPECT_EQ(refusal(e.form, e.field, e.text), e.message);
    }
    // A birth year that makes the person too young takes the credit back.
    ASSERT_TRUE(type("T1272", "line6177", "5000"));
    ASSERT_TRUE(type("ID", "DOB_year", "1995"));
    EXPECT_EQ(num("T1272", "line6177"), 0);
}

// The credits of one province in their fixed order: each limited by the tax
// the one before it left.
TEST_F(CarryBackCredits, ProvincialChains) {
    live("MB");
    ASSERT_TRUE(type("T1256", "line6846", "9000"));
    ASSERT_TRUE(type("T1256-1", "line6093", "5000"));
    put("MB428", "line57", "12000");
    EXPECT_NEAR(num("MB428", "line6085"), 9000, 0.001);
    EXPECT_NEAR(num("T1256-1", "line5"), 3000, 0.001);
    EXPECT_NEAR(num("MB428", "line6092"), 3000, 0.001);
    EXPECT_EQ(num("MB428", "line61"), 0);
    EXPECT_NEAR(num("T1256-1", "line9"), 2000, 0.001);

    live("NL");
    ASSERT_TRUE(type("T1272", "line6177", "2500"));
    ASSERT_TRUE(type("T1297", "line6174", "2500"));
    put("NL428", "line55", "4000");
    EXPECT_NEAR(num("NL428", "line56"), 2500, 0.001);
    EXPECT_NEAR(num("T1297", "line5"), 1500, 0.001);
    EXPECT_NEAR(num("NL428", "line58"), 1500, 0.001);
    EXPECT_EQ(num("NL428", "line59"), 0);
}

// T1272 prints on the credit claimed, the others on the credit available: with
// no tax to use it, T1272 is left out and T1297 is printed.
TEST_F(CarryBackCredits, DirectEquityCreditPrintsOnTheCreditClaimed) {
    live("NL");
    ASSERT_TRUE(type("T1272", "line6177", "2500"));
    ASSERT_TRUE(type("T1297", "line6174", "2500"));
    put("NL428", "line55", "0");
    EXPECT_EQ(num("T1272", "line6"), 0);
    EXPECT_NEAR(num("T1272", "line9"), 2500, 0.001);
    EXPECT_EQ(printed("T1272"), -1);
    EXPECT_EQ(printed("T1297"), 0);
    put("NL428", "line55", "100");
    EXPECT_EQ(printed("T1272"), 0);
}

// The odour-control credit: 10 % of the cost with the amount of line 1, within
// the Manitoba tax left at MB428 line 65 raised by line 6133, to MB479.
TEST_F(CarryBackCredits, OdourControlCredit) {
    live("MB");
    EXPECT_EQ(printed("T4164"), -1);
    ASSERT_TRUE(type("T4164", "line6132", "20000"));
    ASSERT_TRUE(type("T4164", "line1", "500"));
    ASSERT_TRUE(type("T4164", "line6133", "700"));
    put("MB428", "line65", "1000");
    EXPECT_NEAR(num("T4164", "line4"), 2000, 0.001);
    EXPECT_NEAR(num("T4164", "line5"), 2500, 0.001);
    EXPECT_NEAR(num("T4164", "line9"), 1700, 0.001);
    EXPECT_NEAR(num("T4164", "line10"), 1700, 0.001);
    EXPECT_NEAR(num("MB479", "line6134"), 1700, 0.001);
    EXPECT_NEAR(num("T4164", "line13"), 800, 0.001);
    EXPECT_EQ(printed("T4164"), 0);
    EXPECT_EQ(refusal("T4164", "line6127", "500"), "");
    EXPECT_EQ(refusal("T4164", "line6129", "300.01"), "Total can't be more than line 13.");
    EXPECT_EQ(refusal("T4164", "line6128", "300"), "");
    EXPECT_EQ(refusal("T4164", "line6141", "5000"), "");
    EXPECT_EQ(num("T4164", "line18"), 0);
    put("MB428", "line65", "5000");
    EXPECT_NEAR(num("T4164", "line10"), 2500, 0.001);
    EXPECT_EQ(num("T4164", "line13"), 0);
    live("SK");
    EXPECT_EQ(printed("T4164"), -1);
}

}  // namespace
}  // namespace qmtest

// T2209: the federal foreign tax credit by country, its slots read by Schedule 1
// and the minimum-tax column, and the refusal of a country number outside the five.
#include <tuple>
#include <utility>
#include <vector>

#include "forms/federal/SpecialFormTestModel.h"
#include "model/FormCommands.h"
#include "model/LifeCycle.h"

using namespace qm;
using namespace qmtest;

namespace {

class ForeignTaxCredit : public SpecialFormTestModel {
protected:
    ForeignTaxCredit() : SpecialFormTestModel("T2209") {}
    void SetUp() override {
        SpecialFormTestModel::SetUp();
        ASSERT_TRUE(type("T4", "box14", "60000"));
    }
    static double at(const char* field, int copy) { return tp(0)->form("T2209")->copy(copy)->field(field)->numValue; }
    static bool typeIn(int copy, const char* field, const char* text) { return enter("T2209", field, text, copy); }
};

}  // namespace

// A T5 slip of country 0 gives a credit through copy 0 without any entry on the form.
TEST_F(ForeignTaxCredit, SlipOfTheFirstCountry) {
    ASSERT_TRUE(type("T5", "box15", "2000"));
    ASSERT_TRUE(type("T5", "box16", "300"));
    EXPECT_DOUBLE_EQ(num("line433"), 2000);
    EXPECT_DOUBLE_EQ(num("line431"), 300);
    // Net income 60,000 + 2,000 = 62,000. Federal tax: 6,109 + (62,000 - 40,726) x
    // 22 % = 10,789.28; less the credits (10,320 + 1,044) x 15 % = 1,704.60: basic
    // federal tax 9,084.68.
    EXPECT_NEAR(num("line2_2"), 62000, 0.001);
    EXPECT_NEAR(num("line2_3"), 9084.68, 0.001);
    EXPECT_NEAR(num("line2"), 293.05, 0.001);  // 2,000 / 62,000 x 9,084.68 = 293.05
    EXPECT_NEAR(num("line3"), 293.05, 0.001);  // the least of 300, 293.05 and 9,084.68
    EXPECT_EQ(num("line6"), 0);  // no business income
    EXPECT_EQ(num("line9"), 0);
    EXPECT_NEAR(num("line10"), 293.05, 0.001);
    EXPECT_NEAR(num("amountCountry0"), 293.05, 0.001);
    EXPECT_NEAR(f("S1", "line405")->numValue, 293.05, 0.001);
    EXPECT_DOUBLE_EQ(f("T1206", "line6838")->numValue, 2000);
    EXPECT_DOUBLE_EQ(f("T691", "line80")->numValue, 2000);
    EXPECT_EQ(print(), 0);
    // The same slip for country 2: no copy is numbered 2, so no credit.
    ASSERT_TRUE(type("T5", "foreign_country", "2"));
    EXPECT_EQ(num("line433"), 0);
    EXPECT_EQ(f("S1", "line405")->numValue, 0);
    EXPECT_EQ(print(), -1);
}

// Two countries, and two copies that share a country: Schedule 1 takes the
// largest credit of each country once, the minimum tax form adds every copy.
TEST_F(ForeignTaxCredit, CopiesCombineByCountry) {
    while (tp(0)->form("T2209")->copyCount() < 3) tp(0)->addForm("T2209");
    ASSERT_TRUE(typeIn(0, "foreign_other_income_not_from_slips", "1000"));
    ASSERT_TRUE(typeIn(0, "foreign_tax_not_from_slips", "100"));
    ASSERT_TRUE(typeIn(1, "foreign_country", "1"));
    ASSERT_TRUE(typeIn(1, "foreign_other_income_not_from_slips", "1000"));
    ASSERT_TRUE(typeIn(1, "foreign_tax_not_from_slips", "140"));
    ASSERT_TRUE(typeIn(2, "foreign_country", "1"));
    ASSERT_TRUE(typeIn(2, "foreign_other_income_not_from_slips", "1000"));
    ASSERT_TRUE(typeIn(2, "foreign_tax_not_from_slips", "120"));
    EXPECT_DOUBLE_EQ(at("amountCountry0", 0), 100);
    EXPECT_EQ(at("amountCountry1", 0), 0);
    EXPECT_DOUBLE_EQ(at("amountCountry1", 1), 140);
    EXPECT_EQ(at("amountCountry0", 1), 0);
    EXPECT_DOUBLE_EQ(f("S1", "line405")->numValue, 240);
    EXPECT_DOUBLE_EQ(f("T691", "line80")->numValue, 3000);
    EXPECT_DOUBLE_EQ(f("T691", "line84_1")->numValue, 360);
    // Moving a copy to country 3 moves its results and empties its old slot.
    ASSERT_TRUE(typeIn(1, "foreign_country", "3"));
    EXPECT_EQ(at("amountCountry1", 1), 0);
    EXPECT_DOUBLE_EQ(at("amountCountry3", 1), 140);
    EXPECT_DOUBLE_EQ(at("line1_country3", 1), 140);
    EXPECT_DOUBLE_EQ(at("line2_1_country3", 1), 1000);
    EXPECT_DOUBLE_EQ(f("S1", "line405")->numValue, 360);
}

// Business income: the credit is the least of the tax paid, the income's share of the basic federal tax (line 7)
// and the basic federal tax less the non-business credit (line 8). Line 6 adds nothing: the income of a resident
// of a province is earned in it.
TEST_F(ForeignTaxCredit, BusinessIncome) {
    ASSERT_TRUE(type("T2209", "net_foreign_business_income_not_from_slips", "5000"));
    ASSERT_TRUE(type("T2209", "foreign_business_tax_not_from_slips", "900"));
    // Net income 60,000 (the business income is not on the return here). Federal
    // tax: 6,109 + (60,000 - 40,726) x 22 % = 10,349.28; less the credits of
    // 1,704.60: 8,644.68.
    EXPECT_NEAR(num("line5_2"), 60000, 0.001);
    EXPECT_NEAR(num("line5_3"), 8644.68, 0.001);
    EXPECT_EQ(value("T2209", "line6"), "0");
    EXPECT_NEAR(num("line5"), 720.39, 0.001);   // 5,000 / 60,000 x 8,644.68 = 720.39
    EXPECT_NEAR(num("line7"), 720.39, 0.001);
    EXPECT_NEAR(num("line8"), 8644.68, 0.001);  // less line 3 of 0
    EXPECT_NEAR(num("line9"), 720.39, 0.001);   // the least of 900, 720.39 and 8,644.68
    EXPECT_NEAR(num("line10"), 720.39, 0.001);
    EXPECT_DOUBLE_EQ(f("T691", "line79")->numValue, 5000);
}

// A trust's foreign business income (T3 box 24) and tax (box 33), with and without minimum tax. The limit of line 7
// is the income's share of the basic federal tax, and the minimum tax adds no tax for the income (lines 67 and 104):
// the additional tax on income not earned in a province falls on no income of a resident of one. Nor is the income
// self-employment: no contributions on line 421.
namespace {

struct TrustBusinessCase {
    const char* name;
    const char* province;
    const char* share;       // of the joint slip, blank for the whole slip
    std::vector<std::pair<const char*, const char*>> rows;  // other-information code and amount
    bool qsbcGain;  // 400,000 on shares of a qualified small business corporation
    double line5, line9, line405, line95, line420;
};
std::ostream& operator<<(std::ostream& os, const TrustBusinessCase& c) { return os << c.name; }

// Each with employment income of 50,000 and the CPP and EI at their maxima: credits of 15 % of
// (10,320 + 2,118.60 + 731.79 + 1,044) = 2,132.16.
const TrustBusinessCase trustBusinessCases[] = {
    // Half of a slip: 4,000 of foreign interest with 800 of tax, 3,000 of business income with 900 of tax. Net
    // income 57,000; federal tax 6,109 + 22 % of 16,274 = 9,689.28, basic 7,557.12. Line 5: 3,000 / 57,000 of it,
    // 397.74. Non-business credit: 4,000 / 57,000 x 7,557.12 = 530.32 (of the 600 counted). Net federal tax
    // 7,557.12 - 928.06.
    {"NoMinimumTax", "NB", "50", {{"25", "8000"}, {"34", "1600"}, {"24", "6000"}, {"33", "1800"}}, false, 397.74, 397.74,
     928.06, 0, 6629.06},
    // A gain of 400,000 on the shares, the half taxed all deducted (line 254): taxable income 51,000, federal tax
    // 6,109 + 22 % of 10,274 = 8,369.28, basic 6,237.12, line 5 1,000 / 51,000 of it, 122.30. Adjusted taxable
    // income 51,000 + 30 % of 400,000 = 171,000: minimum amount 15 % of 131,000 less the credits, 17,517.84, less
    // the special foreign tax credit of 150 (the least of 15 % of 1,000 and the business tax): 17,367.84. Regular
    // tax 6,237.12 less the foreign credit of 122.30: line 95 11,253.02.
    {"MinimumTax", "ON", "", {{"24", "1000"}, {"33", "150"}}, true, 122.30, 122.30, 122.30, 11253.02, 17367.84},
};

class TrustBusinessIncome : public SpecialFormTestModel, public ::testing::WithParamInterface<TrustBusinessCase> {
protected:
    TrustBusinessIncome() : SpecialFormTestModel("T2209") {}
};

}  // namespace

TEST_P(TrustBusinessIncome, LimitsAndMinimumTax) {
    const TrustBusinessCase& c = GetParam();
    ASSERT_TRUE(type("ID", "dec31_province", c.province));
    ASSERT_TRUE(type("T4", "box14", "50000"));
    ASSERT_TRUE(type("T4", "box16", "2118.60"));
    ASSERT_TRUE(type("T4", "box18", "731.79"));
    if (*c.share) {
        ASSERT_TRUE(type("T3", "percentage", c.share));
    }
    int row = 1;
    for (const auto& [code, amount] : c.rows) {
        ASSERT_TRUE(type("T3", format("add_box%d_num", row).c_str(), code));
        ASSERT_TRUE(type("T3", format("add_box%d_amount", row).c_str(), amount));
        ++row;
    }
    if (c.qsbcGain) {
        ASSERT_TRUE(type("S3", "first_no_of_shares", "1000"));
        ASSERT_TRUE(type("S3", "first_proceeds", "500000"));
        ASSERT_TRUE(type("S3", "first_ACB", "100000"));
    }
    EXPECT_NEAR(num("line5"), c.line5, 0.005);
    EXPECT_EQ(value("T2209", "line6"), "0");
    EXPECT_NEAR(num("line7"), c.line5, 0.005);
    EXPECT_NEAR(num("line9"), c.line9, 0.005);
    EXPECT_NEAR(f("S1", "line405")->numValue, c.line405, 0.005);
    EXPECT_EQ(f("T691", "line67")->numValue, 0);
    EXPECT_EQ(f("T691", "line104")->numValue, 0);
    EXPECT_NEAR(f("T691", "line95")->numValue, c.line95, 0.005);
    EXPECT_NEAR(f("T1", "line420")->numValue, c.line420, 0.005);
    EXPECT_EQ(f("T1", "line421")->numValue, 0);
}

INSTANTIATE_TEST_SUITE_P(T3, TrustBusinessIncome, ::testing::ValuesIn(trustBusinessCases),
                         [](const ::testing::TestParamInfo<TrustBusinessCase>& info) { return std::string(info.param.name); });

// Foreign capital gains and losses (T4PS box 38 within box 34, the foreign part of a T3's box 21) count in the
// foreign income at their taxable half, as the gains count in net income; a foreign loss lowers it only as far as
// it lowers net income. Their share of the slip's tax counts whole, not held to 15 %.
namespace {

struct ForeignGainCase {
    const char* name;
    const char* province;
    bool maxima;  // CPP and EI at their maxima on the T4
    std::vector<std::tuple<const char*, const char*, const char*>> entries;
    double line431, line433, line405;
    double provincial = -1;  // the province's foreign tax credit, where checked
};
std::ostream& operator<<(std::ostream& os, const ForeignGainCase& c) { return os << c.name; }

const ForeignGainCase foreignGainCases[] = {
    // Net income 65,000: basic federal tax 6,109 + 22 % of 24,274 - 1,704.60 = 9,744.68, x 5 / 65.
    {"T4PSGain", "ON", false,
     {{"T4", "box14", "60000"}, {"T4PS", "box34", "10000"}, {"T4PS", "box38", "10000"}, {"T4PS", "box39", "1500"}},
     1500, 5000, 749.59},
    // Net income 74,000: 6,109 + 22 % of 33,274 - 2,132.16 = 11,297.12, x 4 / 74 = 610.66. Ontario's credit is the
    // rest of the 1,200, 589.34, held to its limit: 4,000 / 74,000 of the Ontario tax with its surtax, 5,058.54:
    // 273.43.
    {"T4PSGainBesideProvincialLimit", "ON", true,
     {{"T4", "box14", "70000"}, {"T4", "box22", "15000"}, {"T4PS", "box34", "8000"}, {"T4PS", "box38", "8000"},
      {"T4PS", "box39", "1200"}},
     1200, 4000, 610.66, 273.43},
    // The loss is beyond the year's taxable gains (none): a net capital loss, not in net income, and line 433 keeps
    // box 37. Net income 63,000: 6,109 + 22 % of 22,274 - 1,704.60 = 9,304.68, x 3 / 63 = 443.08.
    {"T4PSLossBesideBox37", "ON", false,
     {{"T4", "box14", "60000"}, {"T4PS", "box34", "-4000"}, {"T4PS", "box38", "-4000"}, {"T4PS", "box35", "3000"},
      {"T4PS", "box37", "3000"}, {"T4PS", "box39", "450"}},
     450, 3000, 443.08},
    // A gain of 2,000 elsewhere: 1,000 of the 2,000 taxable loss lowers net income, line 433 is 2,000. Net income
    // 63,000 again, x 2 / 63 = 295.39.
    {"T4PSLossBesideAGain", "ON", false,
     {{"T4", "box14", "60000"}, {"T5", "box18", "2000"},
      {"T4PS", "box34", "-4000"}, {"T4PS", "box38", "-4000"}, {"T4PS", "box35", "3000"}, {"T4PS", "box37", "3000"},
      {"T4PS", "box39", "450"}},
     450, 2000, 295.39},
    // Box 38 that box 34 does not hold is in no income: no foreign income, no credit.
    {"T4PSGainOutsideBox34", "ON", false,
     {{"T4", "box14", "60000"}, {"T4PS", "box38", "10000"}, {"T4PS", "box39", "1500"}}, 1500, 0, 0},
    // Net income 55,000: 6,109 + 22 % of 14,274 - 2,132.16 = 7,117.12, x 5 / 55 = 647.01.
    {"T3Gain", "AB", true,
     {{"T4", "box14", "50000"}, {"T3", "box21", "10000"}, {"T3", "box21_foreign", "10000"}, {"T3", "add_box1_num", "34"},
      {"T3", "add_box1_amount", "1500"}},
     1500, 5000, 647.01},
};

class ForeignGains : public SpecialFormTestModel, public ::testing::WithParamInterface<ForeignGainCase> {
protected:
    ForeignGains() : SpecialFormTestModel("T2209", "1970") {}
};

}  // namespace

TEST_P(ForeignGains, CountAtTheirTaxableHalf) {
    const ForeignGainCase& c = GetParam();
    ASSERT_TRUE(type("ID", "dec31_province", c.province));
    for (const auto& [form, field, text] : c.entries) {
        if (!used(form)) use(form);
        ASSERT_TRUE(type(form, field, text)) << form << " " << field;
    }
    if (c.maxima) {
        ASSERT_TRUE(type("T4", "box16", "2118.60"));
        ASSERT_TRUE(type("T4", "box18", "731.79"));
    }
    EXPECT_NEAR(num("line431"), c.line431, 0.005);
    EXPECT_NEAR(num("line433"), c.line433, 0.005);
    EXPECT_NEAR(f("S1", "line405")->numValue, c.line405, 0.005);
    if (c.provincial >= 0) {
        EXPECT_NEAR(f("T2036", "line5")->numValue, c.provincial, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Slips, ForeignGains, ::testing::ValuesIn(foreignGainCases),
                         [](const ::testing::TestParamInfo<ForeignGainCase>& info) { return std::string(info.param.name); });

// A trust's business income alone earns no contributions: line 135 holds it, Schedule 8 does not.
TEST_F(ForeignTaxCredit, TrustBusinessIncomeEarnsNoContributions) {
    ASSERT_TRUE(type("T4", "box14", "0"));
    ASSERT_TRUE(type("T3", "add_box1_num", "24"));
    ASSERT_TRUE(type("T3", "add_box1_amount", "4800"));
    EXPECT_DOUBLE_EQ(f("T1", "line135")->numValue, 4800);
    EXPECT_EQ(f("S8", "line1")->numValue, 0);
    EXPECT_EQ(f("T1", "line421")->numValue, 0);
}

// The minimum-tax column takes off the Quebec abatement; Schedule 1 then reads it.
TEST_F(ForeignTaxCredit, QuebecColumn) {
    ASSERT_TRUE(type("T2209", "foreign_other_income_not_from_slips", "10000"));
    ASSERT_TRUE(type("T2209", "foreign_tax_not_from_slips", "3000"));
    type("ID", "dec31_province", "QC");
    // Net income 70,000. Federal tax: 6,109 + (70,000 - 40,726) x 22 % = 12,549.28.
    // A Quebec resident pays the parental insurance premium on the employment
    // income of a slip from outside Quebec, 60,000 x 0.484 % = 290.40, which
    // joins the credits: (10,320 + 1,044 + 290.40) x 15 % = 1,748.16. Basic federal
    // tax 10,801.12, less the abatement of 16.5 %, 1,782.18: 9,018.94.
    EXPECT_NEAR(num("line2_2"), 70000, 0.001);
    EXPECT_NEAR(f("S1", "line376")->numValue, 290.40, 0.001);
    EXPECT_NEAR(num("Mline2_3"), 9018.94, 0.001);
    EXPECT_NEAR(num("Mline2"), 1288.42, 0.001);   // 10,000 / 70,000 x 9,018.94 = 1,288.42
    EXPECT_NEAR(num("Mline10"), 1288.42, 0.001);  // less than the 3,000 paid
    EXPECT_NEAR(f("S1", "line405")->numValue, 1288.42, 0.001);
    type("ID", "dec31_province", "YT");  // no First Nation: no deduction
    EXPECT_NEAR(num("Mline2_3"), 10844.68, 0.001);
    EXPECT_NEAR(num("Mline2"), 1549.24, 0.001);  // 10,000 / 70,000 x 10,844.68 = 1,549.24
    EXPECT_NEAR(f("S1", "line405")->numValue, 1549.24, 0.001);
}

TEST_F(ForeignTaxCredit, CountryNumberOutsideTheFiveIsRefused) {
    for (const char* text : {"5", "1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(type("T2209", "foreign_country", text));
        EXPECT_EQ(lastMessage(), "The foreign country number must be 0, 1, 2, 3 or 4.");
    }
    EXPECT_FALSE(type("T2209", "foreign_country", "-1"));  // refused by the number field itself
    EXPECT_FALSE(type("T2209", "foreign_country", "x"));
    EXPECT_TRUE(type("T2209", "foreign_country", "4"));
    // A number that reaches the copy some other way (an old file) names no slot.
    store("T2209", "foreign_country", "7");
    ASSERT_TRUE(type("T2209", "foreign_tax_not_from_slips", "100"));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(num(format("amountCountry%d", k).c_str()), 0);
    EXPECT_EQ(num("line431"), 100);
}

// T2036: the provincial credit of each country from the federal form's slots.
namespace {

class ProvincialForeignTaxCredit : public SpecialFormTestModel {
protected:
    ProvincialForeignTaxCredit() : SpecialFormTestModel("T2036") {}
    void SetUp() override {
        SpecialFormTestModel::SetUp();
        ASSERT_TRUE(type("T4", "box14", "60000"));
        ASSERT_TRUE(type("T5", "box15", "2000"));
        ASSERT_TRUE(type("T5", "box16", "400"));
    }
    static double at(const char* field, int copy) { return tp(0)->form("T2036")->copy(copy)->field(field)->numValue; }
    static std::string text(const char* form, const char* field, int copy) {
        return tp(0)->form(form)->copy(copy)->field(field)->value;
    }
};

}  // namespace

TEST_F(ProvincialForeignTaxCredit, FirstCountryFromTheSlips) {
    // Of the 400 withheld, 15% of the 2,000 counts: 300, the rest is no credit here either.
    EXPECT_DOUBLE_EQ(num("line1"), 300);
    // The federal credit: 2,000 / 62,000 x 9,084.68 = 293.05 (net income 62,000,
    // basic federal tax 9,084.68 as on the federal form's own test).
    EXPECT_NEAR(num("line2"), 293.05, 0.001);
    EXPECT_NEAR(num("line3"), 6.95, 0.001);  // 300 - 293.05
    EXPECT_DOUBLE_EQ(num("line4_1"), 2000);
    EXPECT_NEAR(num("line4_2"), 62000, 0.001);
    // Ontario tax: 2,229 + (62,000 - 36,848) x 9.15 % = 4,530.41, less the credits
    // 8,881 x 6.05 % = 537.30: 3,993.11, under the surtax and the reduction.
    EXPECT_NEAR(num("line4_3"), 3993.11, 0.001);
    EXPECT_NEAR(num("line4"), 128.81, 0.001);  // 2,000 / 62,000 x 3,993.11 = 128.81
    EXPECT_NEAR(num("line5"), 6.95, 0.001);  // the smaller of 6.95 and 128.81
    EXPECT_NEAR(num("amountCountry0"), 6.95, 0.001);
    EXPECT_NEAR(f("ON428", "line62")->numValue, 6.95, 0.001);
    // Quebec has no provincial form here.
    type("ID", "dec31_province", "QC");
    EXPECT_EQ(num("line4_3"), 0);
    EXPECT_EQ(num("line5"), 0);
}

// Each copy takes the country number of its copy of T2209: a country with no
// slips gets nothing, a copy of the first country publishes in its slot, and a
// number that names no country (an old file's) publishes nothing.
TEST_F(ProvincialForeignTaxCredit, CopiesByCountry) {
    while (tp(0)->form("T2209")->copyCount() < 2) tp(0)->addForm("T2209");  // the first puts it in use
    ASSERT_EQ(tp(0)->form("T2036")->copyCount(), 2u);
    ASSERT_TRUE(enter("T2209", "foreign_country", "3", 1));
    EXPECT_EQ(text("T2036", "foreign_country", 1), "3");
    EXPECT_EQ(at("line1", 1), 0);
    EXPECT_EQ(at("line4_1", 1), 0);
    EXPECT_EQ(at("line5", 1), 0);
    ASSERT_TRUE(enter("T2209", "foreign_country", "0", 1));  // the first country, as blank is
    EXPECT_EQ(text("T2036", "foreign_country", 1), "");
    EXPECT_DOUBLE_EQ(at("line1", 1), 300);
    EXPECT_NEAR(at("line5", 1), 6.95, 0.001);  // as copy 0 works it out
    EXPECT_NEAR(at("amountCountry0", 1), 6.95, 0.001);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(at(format("amountCountry%d", k).c_str(), 1), 0);
    EXPECT_NEAR(f("ON428", "line62")->numValue, 6.95, 0.001);  // one country, counted once
    tp(0)->form("T2209")->copy(1)->field("foreign_country")->setFieldValue("7");
    EXPECT_EQ(text("T2036", "foreign_country", 1), "7");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(at(format("amountCountry%d", k).c_str(), 1), 0);
}

// An Alberta resident with foreign income from two countries, each on its copy
// of T2209: the second copy brings its copy of T2036, numbered as it is, and
// the province's credit takes both countries; deleting a copy of T2209 takes
// its copy of T2036 with it, and a copy of T2036 cannot go alone.
TEST_F(ProvincialForeignTaxCredit, CopiesFollowTheFederalCopies) {
    type("ID", "dec31_province", "AB");
    type("T5", "box15", "");
    type("T5", "box16", "");
    FormBase* federal = tp(0)->form("T2209");
    FormBase* provincial = tp(0)->form("T2036");
    auto country = [&](int copy, const char* number, const char* income, const char* tax) {
        while (federal->copyCount() <= static_cast<std::size_t>(copy)) tp(0)->addForm("T2209");
        if (*number) {
            ASSERT_TRUE(enter("T2209", "foreign_country", number, copy));
        }
        ASSERT_TRUE(enter("T2209", "foreign_investment_income_not_from_slips", income, copy));
        ASSERT_TRUE(enter("T2209", "foreign_tax_not_from_slips", tax, copy));
    };
    country(0, "", "2000", "300");
    country(1, "1", "1000", "250");
    ASSERT_EQ(provincial->copyCount(), 2u);
    EXPECT_EQ(text("T2036", "foreign_country", 1), "1");
    // Net income 63,000. Basic federal tax: 6,109 + (63,000 - 40,726) x 22 % =
    // 11,009.28, less (10,320 + 1,044) x 15 % = 1,704.60: 9,304.68. Alberta tax:
    // 63,000 x 10 % = 6,300 less 16,775 x 10 % = 1,677.50: 4,622.50.
    EXPECT_NEAR(f("AB428", "line40")->numValue, 4622.50, 0.001);
    // First country: 300 less the federal credit 2,000 / 63,000 x 9,304.68 =
    // 295.39 leaves 4.61, under 2,000 / 63,000 x 4,622.50 = 146.75.
    EXPECT_NEAR(at("line5", 0), 4.61, 0.001);
    // Second country: 250 less 1,000 / 63,000 x 9,304.68 = 147.69 leaves 102.31,
    // over 1,000 / 63,000 x 4,622.50 = 73.37.
    EXPECT_NEAR(at("line3", 1), 102.31, 0.001);
    EXPECT_NEAR(at("line5", 1), 73.37, 0.001);
    EXPECT_NEAR(at("amountCountry1", 1), 73.37, 0.001);
    EXPECT_NEAR(f("AB428", "line41")->numValue, 77.98, 0.001);
    EXPECT_TRUE(formVisible(0, "T2036"));

    EXPECT_FALSE(deleteFormCopy("T2036", 1));
    EXPECT_EQ(lastMessage(),
              "You cannot directly delete form T2036 (2). To remove it, delete form T2209 (2), which it follows.");
    EXPECT_EQ(provincial->copyCount(), 2u);

    // A third country, then the first copy deleted twice: the copies of T2036
    // go with theirs, and the ones left keep following.
    country(2, "2", "1000", "250");
    ASSERT_EQ(provincial->copyCount(), 3u);
    for (int left = 2; left >= 1; --left) {
        ui.answers.push_back(0);  // Yes
        ASSERT_TRUE(deleteFormCopy("T2209", 0));
        ASSERT_EQ(federal->copyCount(), static_cast<std::size_t>(left));
        ASSERT_EQ(provincial->copyCount(), static_cast<std::size_t>(left));
        for (int c = 0; c < left; ++c)
            EXPECT_EQ(text("T2036", "foreign_country", c), text("T2209", "foreign_country", c)) << c;
    }
    // The third country alone: net income 61,000, basic federal tax 6,109 +
    // 20,274 x 22 % - 1,704.60 = 8,864.68; Alberta tax 6,100 - 1,677.50 =
    // 4,422.50. 250 less 1,000 / 61,000 x 8,864.68 = 145.32 leaves 104.68, over
    // 1,000 / 61,000 x 4,422.50 = 72.50.
    EXPECT_NEAR(at("line3", 0), 104.68, 0.001);
    EXPECT_NEAR(at("line5", 0), 72.50, 0.001);
    EXPECT_NEAR(f("AB428", "line41")->numValue, 72.50, 0.001);
}

// A copy of T2036 comes only with a copy of T2209, and T2036 is put in use only
// with T2209: adding it alone is refused whether it is in use or not, with
// one copy of T2209 or more.
TEST_F(ProvincialForeignTaxCredit, AddingTheProvincialFormAloneIsRefused) {
    const std::string refusal = "You cannot directly add form T2036. To add it, add form T2209, which it follows.";
    Taxpayer* t = tp(0);
    const int federalRow = t->formList.indexOf("T2209"), provincialRow = t->formList.indexOf("T2036");
    t->formList.setFormUsed(federalRow, false);
    t->formList.setFormUsed(provincialRow, false);
    auto addAlone = [&](std::size_t copies) {
        const std::size_t shown = ui.alerts.size();
        t->addForm("T2036");
        ASSERT_EQ(ui.alerts.size(), shown + 1);
        EXPECT_EQ(lastMessage(), refusal);
        EXPECT_EQ(t->form("T2036")->copyCount(), copies);
    };
    addAlone(1);
    EXPECT_FALSE(formVisible(0, "T2036"));
    // T2209 put in use brings T2036 with it; a copy of T2036 alone is still refused.
    t->addForm("T2209");
    EXPECT_TRUE(formVisible(0, "T2209"));
    EXPECT_TRUE(formVisible(0, "T2036"));
    addAlone(1);
    t->addForm("T2209");
    ASSERT_EQ(t->form("T2036")->copyCount(), 2u);
    addAlone(2);
    // A file of an earlier build may hold T2209 in use and T2036 not.
    t->formList.setFormUsed(provincialRow, false);
    addAlone(2);
    EXPECT_FALSE(formVisible(0, "T2036"));
}

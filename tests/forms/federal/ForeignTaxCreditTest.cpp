// T2209: the federal foreign tax credit by country, its slots read by Schedule 1
// and the minimum-tax column, and the refusal of a country number outside the five.
#include "forms/federal/ScheduleTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class ForeignTaxCredit : public ScheduleTestModel {
protected:
    ForeignTaxCredit() : ScheduleTestModel("T2209") {}
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "single", "X");
        type("ID", "DOB_year", "1960");
        type("ID", "dec31_province", "ON");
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
    const double line2 = num("line433") / num("line2_2") * num("line2_3");
    EXPECT_NEAR(num("line2"), line2, 0.01);
    EXPECT_DOUBLE_EQ(num("line3"), std::min({300.0, num("line2"), f("S1", "line429")->numValue}));
    EXPECT_EQ(value("T2209", "line6"), "0");  // no business income
    EXPECT_EQ(num("line9"), 0);
    EXPECT_DOUBLE_EQ(num("line10"), num("line3"));
    EXPECT_DOUBLE_EQ(num("amountCountry0"), num("line10"));
    EXPECT_DOUBLE_EQ(f("S1", "line405")->numValue, num("line10"));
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

// Business income: line 6 is 48 % of the net federal tax and the credit the least of lines 4, 7 and 8.
TEST_F(ForeignTaxCredit, BusinessIncome) {
    ASSERT_TRUE(type("T2209", "net_foreign_business_income_not_from_slips", "5000"));
    ASSERT_TRUE(type("T2209", "foreign_business_tax_not_from_slips", "400"));
    EXPECT_NEAR(num("line6"), 0.48 * f("S1", "line429")->numValue, 0.01);
    EXPECT_NEAR(num("line5"), 5000 / num("line5_2") * num("line5_3"), 0.01);
    EXPECT_DOUBLE_EQ(num("line9"), std::min({400.0, num("line7"), num("line8")}));
    EXPECT_DOUBLE_EQ(num("line10"), num("line9"));
    EXPECT_DOUBLE_EQ(f("T691", "line79")->numValue, 5000);
}

// The minimum-tax column takes off the Quebec abatement; Schedule 1 then reads it.
TEST_F(ForeignTaxCredit, QuebecColumn) {
    ASSERT_TRUE(type("T2209", "foreign_other_income_not_from_slips", "10000"));
    ASSERT_TRUE(type("T2209", "foreign_tax_not_from_slips", "3000"));
    type("ID", "dec31_province", "QC");
    const double s1 = f("S1", "line425")->numValue + f("S1", "line426")->numValue + f("S1", "line429")->numValue;
    EXPECT_NEAR(num("Mline2_3"), s1 - 0.165 * f("S1", "line429")->numValue, 0.01);
    EXPECT_NEAR(num("Mline2"), num("line433") / num("line2_2") * num("Mline2_3"), 0.01);
    EXPECT_DOUBLE_EQ(f("S1", "line405")->numValue, num("MamountCountry0"));
    type("ID", "dec31_province", "YT");  // no First Nation: no deduction
    EXPECT_NEAR(num("Mline2_3"), f("S1", "line425")->numValue + f("S1", "line426")->numValue +
                                     f("S1", "line429")->numValue, 0.01);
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

class ProvincialForeignTaxCredit : public ScheduleTestModel {
protected:
    ProvincialForeignTaxCredit() : ScheduleTestModel("T2036") {}
    void SetUp() override {
        IDTestModel::SetUp();
        type("ID", "single", "X");
        type("ID", "DOB_year", "1960");
        type("ID", "dec31_province", "ON");
        ASSERT_TRUE(type("T4", "box14", "60000"));
        ASSERT_TRUE(type("T5", "box15", "2000"));
        ASSERT_TRUE(type("T5", "box16", "400"));
    }
    static double at(const char* field, int copy) { return tp(0)->form("T2036")->copy(copy)->field(field)->numValue; }
};

}  // namespace

TEST_F(ProvincialForeignTaxCredit, FirstCountryFromTheSlips) {
    EXPECT_DOUBLE_EQ(num("line1"), 400);
    EXPECT_DOUBLE_EQ(num("line2"), f("T2209", "line3")->numValue);
    EXPECT_DOUBLE_EQ(num("line3"), 400 - num("line2"));
    EXPECT_DOUBLE_EQ(num("line4_1"), 2000);
    EXPECT_DOUBLE_EQ(num("line4_2"), f("T2209", "line2_2")->numValue);
    // The provincial tax that limits the credit: a share of it, never more than line 3.
    EXPECT_NEAR(num("line4"), 2000 / num("line4_2") * num("line4_3"), 0.01);
    EXPECT_DOUBLE_EQ(num("line5"), std::min(num("line3"), num("line4")));
    EXPECT_DOUBLE_EQ(num("amountCountry0"), num("line5"));
    // Quebec has no provincial form here.
    type("ID", "dec31_province", "QC");
    EXPECT_EQ(num("line4_3"), 0);
    EXPECT_EQ(num("line5"), 0);
}

// A country with no federal copy gets nothing; two copies of one country publish in their slot.
TEST_F(ProvincialForeignTaxCredit, CopiesByCountry) {
    while (tp(0)->form("T2036")->copyCount() < 2) tp(0)->addForm("T2036");
    ASSERT_TRUE(enter("T2036", "foreign_country", "3", 1));
    EXPECT_EQ(at("line1", 1), 0);
    EXPECT_EQ(at("line4_1", 1), 0);
    EXPECT_EQ(at("line5", 1), 0);
    ASSERT_TRUE(enter("T2036", "foreign_country", "0", 1));  // the first country, as blank is
    EXPECT_DOUBLE_EQ(at("line1", 1), 400);
    EXPECT_DOUBLE_EQ(at("amountCountry0", 1), at("line5", 1));
    for (int k = 1; k < 5; ++k) EXPECT_EQ(at(format("amountCountry%d", k).c_str(), 1), 0);
    EXPECT_FALSE(enter("T2036", "foreign_country", "5", 1));
    EXPECT_EQ(lastMessage(), "The foreign country number must be 0, 1, 2, 3 or 4.");
    EXPECT_FALSE(enter("T2036", "foreign_country", "Spain", 1));
    EXPECT_EQ(lastMessage(), "The foreign country number must be 0, 1, 2, 3 or 4.");
}

// The summary form through the model: its set-up on first use, the 48 items of
// the comparison with their five columns and links, the province rules of two
// items, the derived-column guard and the links of the estimate pages.
#include <gtest/gtest.h>

#include "support/Entry.h"
#include "support/ModelTest.h"

#include <map>
#include <string>
#include <vector>

#include "forms/federal/FormSUM.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"

namespace {

using namespace qm;

// The summary items in form order, with the form and lines their columns 1 and 2 add up.
struct Item {
    const char* base;
    const char* form;
    std::vector<const char*> lines;
};
const std::vector<Item> kItems = {
    {"employment_income", "T1", {"line101", "line104"}},
    {"pension_income", "T1", {"line113", "line114", "line115", "line116"}},
    {"EI", "T1", {"line119"}},
    {"investment_income", "T1", {"line120", "line121"}},
    {"partner_income", "T1", {"line122"}},
    {"rental_income", "T1", {"line126"}},
    {"capital_gain", "T1", {"line127"}},
    {"support_payment", "T1", {"line128"}},
    {"RRSP_income", "T1", {"line129"}},
    {"other_income", "T1", {"line130", "line117", "line125"}},
    {"selfEmployment_income", "T1", {"line135", "line137", "line139", "line141", "line143"}},
    {"social_assistance", "T1", {"line147"}},
    {"total_income", "T1", {"line150"}},
    {"RPP_deduction", "T1", {"line207", "line208", "line209", "line210"}},
    {"union", "T1", {"line212"}},
    {"child_care", "T1", {"line214"}},
    {"disability_support", "T1", {"line215"}},
    {"ABIL", "T1", {"line217"}},
    {"moving", "T1", {"line219"}},
    {"supportPayment", "T1", {"line220"}},
    {"carrying_charge", "T1", {"line221"}},
    {"selfEmploy_CPP", "T1", {"line222"}},
    {"EDE", "T1", {"line224"}},
    {"employment_expenses", "T1", {"line229"}},
    {"clergy_residence", "T1", {"line231"}},
    {"social_benefits", "T1", {"line235"}},
    {"net_income", "T1", {"line236"}},
    {"security_options", "T1", {"line249"}},
    // Stored in the order they hold each other: line 253 holds line 251, both hold line 252.
    {"other_year_losses", "T1", {"line253", "line251", "line252"}},
    {"capital_gains_deduction", "T1", {"line254"}},
    {"northern_residents", "T1", {"line255"}},
    {"other_deductions", "T1", {"line232", "line244", "line248", "line250", "line256", "line213"}},
    {"taxable_income", "T1", {"line260"}},
    {"federal_credits", "S1", {"line350"}},
    {"provincial_credits", "ON428", {"line6150"}},
    {"federal_tax", "T1", {"line420"}},
    {"selfEmployment_CPP", "T1", {"line421"}},
    {"socialBenefits_repayment", "T1", {"line422"}},
    {"provincial_tax", "T1", {"line428"}},
    {"total_payable", "T1", {"line435"}},
    {"tax_deducted", "T1", {"line437"}},
    {"cppEI_overpayment", "T1", {"line448", "line450"}},
    {"medial_supplement", "T1", {"line452"}},
    {"other_credits", "T1", {"line441", "line453", "line454", "line456", "line457"}},
    {"instalments", "T1", {"line476"}},
    {"provincal_credits", "T1", {"line479"}},
    {"total_credits", "T1", {"line482"}},
    {"balance", "T1", {"line484_485"}},
};

class SummaryForm : public qmtest::ModelTest {
protected:
    static FormBase* sumType(int ret = 0) { return taxpayerAt(ret)->form("SUM"); }
    static FormData* sum(int ret = 0) { return sumType(ret)->copy(0); }
    // Puts the summary form in use, as the Summary command does: the first use sets it up.
    static void open(int ret = 0) { qmtest::use("SUM", ret); }
    static void type(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        qmtest::enter(form, name, text, 0, ret);
    }
    // Stores straight into a field, as a calculation of that form would.
    static void store(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        FieldData* f = findField(name, form, 0, ret);
        ASSERT_NE(f, nullptr) << form << " " << name;
        f->setFieldValue(text);
    }
    static double num(const std::string& name, int ret = 0) {
        FieldData* f = sum(ret)->field(name);
        EXPECT_NE(f, nullptr) << "SUM " << name;
        return f ? f->numValue : 0;
    }
};

TEST_F(SummaryForm, BeforeSetUpHoldsOnlyTheChildCareFieldAndNoLinks) {
    ASSERT_TRUE(sumType()->internalField);
    ASSERT_EQ(sum()->fields().size(), 1u);
    EXPECT_EQ(sum()->fields()[0]->fieldName, "childCare_deduction_1");
    EXPECT_EQ(sum()->fields()[0]->pageNum, 3);
    // No other form's change reaches it, and the field access treats it as empty.
    store("T1", "line101", "1000");
    EXPECT_EQ(getFieldValue("employment_income1", "SUM").stringValue(), "");
    setFieldValue("5", "employment_income4", "SUM");
    EXPECT_EQ(sum()->field("employment_income4"), nullptr);
    EXPECT_EQ(sum()->printNum(), -1);
}

TEST_F(SummaryForm, SetUpDeclaresTheComparisonColumnByColumn) {
    open();
    ASSERT_FALSE(sumType()->internalField);
    const auto& fields = sum()->fields();
    // childCare_deduction_1, then the three fields of no page, then the 240 comparison fields.
    ASSERT_GE(fields.size(), 4u + 240u);
    EXPECT_EQ(fields[1]->fieldName, "childNumber");
    EXPECT_TRUE(fields[2]->spouse_field);
    EXPECT_TRUE(fields[3]->spouse_field);
    for (int c = 1; c <= 5; ++c)
        for (std::size_t i = 0; i < kItems.size(); ++i) {
            const FieldData* f = fields[4 + (c - 1) * kItems.size() + i].get();
            SCOPED_TRACE(f->fieldName);
            EXPECT_EQ(f->fieldName, std::string(kItems[i].base) + std::to_string(c));
            EXPECT_EQ(f->fieldType, fieldTypeMoney);
            EXPECT_EQ(f->fieldSubType, subTypeNegative);
            EXPECT_EQ(f->fieldDec, 2);
            EXPECT_TRUE(f->inChart);
            EXPECT_EQ(f->spouse_field, c == 2);
            EXPECT_EQ(f->pageNum, 1);
            // Last year's column is written, never calculated.
            EXPECT_EQ(f->calculationLocal.srcField.empty(), c == 4);
        }
    EXPECT_EQ(num("line1"), 248);
    EXPECT_EQ(sum()->field("line15")->value, "32312");
}

// Every line of every item reaches columns 1, 3 and 5 of this return and column 2
// of the other return's summary.
TEST_F(SummaryForm, EachItemAddsUpItsLinesInBothReturns) {
    type("ID", "dec31_province", "ON", 0);
    type("ID", "dec31_province", "ON", 1);
    taxpayerNumber = 2;
    open(0);
    open(1);
    // What the spouse's return holds with nothing entered: the basic federal amount
    // 10,320 x 15 % = 1,548, the Ontario basic amount 8,881 x 6.05 % = 537.30 and
    // the Ontario sales tax credit of 100, refunded.
    const std::map<std::string, double> spouseHolds = {{"federal_credits", 1548},   {"provincial_credits", 537.30},
                                                       {"provincal_credits", 100}, {"total_credits", 100},
                                                       {"balance", -100}};
    for (const Item& item : kItems) {
        const std::string base = item.base;
        SCOPED_TRACE(base);
        double expected = 0;
        double step = 10;
        for (const char* line : item.lines) {
            store(item.form, line, std::to_string(step));
            expected += step;
            step += 1;
        }
        EXPECT_DOUBLE_EQ(num(base + "1"), expected);
        const double other = spouseHolds.count(base) ? spouseHolds.at(base) : 0;
        EXPECT_NEAR(num(base + "2"), other, 0.001);
        EXPECT_NEAR(num(base + "3"), expected + other, 0.001);
        EXPECT_DOUBLE_EQ(num(base + "5"), expected);
        EXPECT_DOUBLE_EQ(num(base + "2", 1), expected);
        // A negative amount is kept in every column.
        store(item.form, item.lines[0], "-1000");
        EXPECT_LT(num(base + "1"), 0);
        EXPECT_LT(num(base + "2", 1), 0);
        for (const char* line : item.lines) store(item.form, line, "");
        EXPECT_EQ(num(base + "1"), 0);
    }
}

TEST_F(SummaryForm, QuebecAddsLine223AndHasNoProvincialCredits) {
    type("ID", "dec31_province", "QC");
    open();
    store("T1", "line222", "100");
    store("T1", "line223", "50");
    EXPECT_DOUBLE_EQ(num("selfEmploy_CPP1"), 150);
    EXPECT_EQ(num("provincial_credits1"), 0);

    type("ID", "dec31_province", "ON");
    store("T1", "line222", "100");
    store("T1", "line223", "50");
    EXPECT_DOUBLE_EQ(num("selfEmploy_CPP1"), 100);
    store("ON428", "line6150", "987.65");
    EXPECT_DOUBLE_EQ(num("provincial_credits1"), 987.65);
    // Another province's credits are not this return's.
    store("BC428", "line6150", "12");
    EXPECT_DOUBLE_EQ(num("provincial_credits1"), 987.65);
}

TEST_F(SummaryForm, NoProvinceMeansNoProvincialCredits) {
    open();
    store("ON428", "line6150", "500");
    EXPECT_EQ(num("provincial_credits1"), 0);
    EXPECT_EQ(sum()->field("provincial_credits1")->dispValue(), "");
}

TEST_F(SummaryForm, OnlyColumnsThreeAndFiveDerive) {
    open();
    auto* form = static_cast<FormSUM*>(sum());
    FieldData* col4 = form->field("balance4");
    col4->calculate();  // no link asks for this; the guard answers 0 with its message
    ASSERT_FALSE(headless.alerts.empty());
    EXPECT_EQ(headless.alerts.back().message, "Invalid column number: 4");
    EXPECT_EQ(col4->numValue, 0);
}

// Last year's column changes only the change column.
TEST_F(SummaryForm, LastYearColumnMovesTheChange) {
    open();
    store("T1", "line150", "40000");
    setFieldValue("45000.25", "total_income4", "SUM");
    EXPECT_DOUBLE_EQ(num("total_income5"), -5000.25);
    EXPECT_EQ(sum()->field("total_income5")->dispValue(), "-5,000.25");
    EXPECT_DOUBLE_EQ(num("total_income3"), 40000);
}

TEST_F(SummaryForm, SpouseFieldsWaitForTheSecondReturn) {
    open();
    store("S1", "disability_child", "1", 1);
    store("T1", "line101", "20000", 1);
    EXPECT_EQ(num("disability_child_spouse"), 0);
    EXPECT_EQ(num("spouse_working_income"), 0);
    EXPECT_EQ(num("employment_income2"), 0);
    // The second return comes into use: the spouse fields fill from it.
    taxpayerNumber = 2;
    recal_spouse();
    EXPECT_EQ(num("disability_child_spouse"), 1);
    EXPECT_EQ(num("spouse_working_income"), 20000);
    EXPECT_EQ(num("employment_income2"), 20000);
    EXPECT_EQ(num("family_working_income"), 20000);
    EXPECT_EQ(num("total_CDB"), 2455);
}

// Working income counts the statements and partnership slips, every copy, floored at 0 per person.
TEST_F(SummaryForm, WorkingIncomeAddsEarnedIncomeOfStatements) {
    type("ID", "dec31_province", "AB");
    open();
    store("T1", "line101", "10000");
    store("T2125", "earnedIncome", "2500");
    store("T5013", "earnedIncome", "500");
    EXPECT_DOUBLE_EQ(num("family_working_income"), 13000);
    EXPECT_DOUBLE_EQ(num("working_difference"), 13000 - 2760);
    store("T2125", "earnedIncome", "-20000");
    EXPECT_EQ(num("family_working_income"), 0);
    // The spouse's statements count in the spouse's half, which is floored on its own.
    taxpayerNumber = 2;
    recal_spouse();
    store("T2125", "earnedIncome", "4000", 1);
    EXPECT_DOUBLE_EQ(num("spouse_working_income"), 4000);
    EXPECT_DOUBLE_EQ(num("family_working_income"), 4000);
    store("T2125", "earnedIncome", "-9000", 1);
    EXPECT_EQ(num("spouse_working_income"), 0);
    EXPECT_EQ(num("family_working_income"), 0);
}


// The income blocks of the provincial benefits follow the province of residence
// and the number of children; a province without a benefit has none.
TEST_F(SummaryForm, IncomeBlocksFollowTheProvinceAndTheChildren) {
    struct Case {
        const char *province, *children;
        double baseAmount4, difference4;
        const char* rate4;
        double baseAmount5;
        const char* rate5;
    };
    const Case cases[] = {
        {"AB", "0", 33873, 6127, "4.0000%", 0, "0.0%"},
        {"BC", "3", 20500, 19500, "18.0000%", 21480, "7.6%"},
        {"NB", "1", 20000, 20000, "2.5000%", 20921, "0.0%"},
        {"ON", "2", 20000, 20000, "0.6667%", 0, "0.0%"},
        {"NT", "2", 0, 40000, "0.0000%", 20921, "5.0%"},
        // Saskatchewan counts at most 5,000 over its threshold.
        {"SK", "0", 15921, 5000, "0.0000%", 20921, "0.0%"},
        {"SK", "3", 15921, 5000, "0.0000%", 20921, "5.0%"},
        {"QC", "2", 0, 40000, "0.0000%", 0, "0.0%"},
    };
    open();
    store("T1", "line236", "40000");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.children);
        type("ID", "dec31_province", c.province);
        type("SUM", "under18", c.children);
        EXPECT_DOUBLE_EQ(num("base_amount4"), c.baseAmount4);
        EXPECT_DOUBLE_EQ(num("difference4"), c.difference4);
        EXPECT_EQ(sum()->field("deduction_rate4")->dispValue(), c.rate4);
        EXPECT_DOUBLE_EQ(num("base_amount5"), c.baseAmount5);
        EXPECT_EQ(sum()->field("deduction_rate5")->dispValue(), c.rate5);
    }
}

}  // namespace

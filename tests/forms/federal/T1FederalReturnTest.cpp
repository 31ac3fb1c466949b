// The federal return through the model: the T1, Schedule 1 and the federal
// worksheet reached from typed entries, with the checks, the capped inputs and
// the couplings of the two returns that the scenario scripts cannot show.
#include <gtest/gtest.h>

#include "support/Entry.h"
#include "support/ModelTest.h"

#include <string>
#include <vector>

#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"

namespace {

using namespace qm;

// Each test drives the model from the outside: it types entries or stores values straight into
// fields, then reads back the calculated lines and the alerts shown. Both ways in matter, because
// typing can be refused with a message, while a direct store stands for a value that simply
// arrives. The return index picks the taxpayer, 0 for the first and 1 for the spouse. A test that
// needs the spouse's return calls bothReturns before relying on it. Alerts pile up in the headless
// services, so a test that compares them exactly must clear earlier ones first.
class FederalReturn : public qmtest::ModelTest {
protected:

    // Types a value into a field as the editor does; false when it was refused.
    bool type(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        return qmtest::enter(form, name, text, 0, ret);
    }
    // A missing field records a failure and reads as 0, so the rest of the test still runs.
    double num(const std::string& form, const std::string& name, int ret = 0) {
        FieldData* f = findField(name, form, 0, ret);
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f ? f->numValue : 0;
    }
    // Unlike num, a missing field is not reported here: it reads as an empty string, so a misspelt
    // name looks like an empty field.
    std::string text(const std::string& form, const std::string& name, int ret = 0) {
        FieldData* f = findField(name, form, 0, ret);
        return f ? f->value : std::string();
    }
    // Copies the alert texts in the order they were raised, since the last clear.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& a : headless.alerts) out.push_back(a.message);
        return out;
    }
    // Faults of the links and readers of the federal return's three forms.
    static std::vector<std::string> federalFaults() {
        std::vector<std::string> out;
        // The space after each form name keeps T1 from also matching T1206 or T1032. The break
        // lists a fault once even when it names two of the three forms.
        for (const std::string& f : modelFaults())
            for (const char* form : {"T1 ", "S1 ", "WS "})
                if (f.find(std::string("to ") + form) != std::string::npos ||
                    f.find(std::string("by ") + form) != std::string::npos ||
                    f.find(std::string("for ") + form) != std::string::npos) {
                    out.push_back(f);
                    break;
                }
        return out;
    }
    // The count of returns must be 2 before the recalculation, which is what brings the spouse's
    // values across.
    void bothReturns() {
        taxpayerNumber = 2;
        recal_spouse();
    }
};

// Looks for faults twice: on the untouched model, and again after entries for age, income, medical
// costs, disability and a spouse have set calculations going in both returns. The field counts pin
// the T1's make-up, so adding a field or a calculation to it means changing them here.
TEST_F(FederalReturn, EveryLinkAndReadIsDeclared) {
    EXPECT_EQ(federalFaults(), std::vector<std::string>{});
    FormData* t1 = taxpayerAt(0)->form("T1")->copy(0);
    int calculated = 0;
    for (const auto& f : t1->fields()) calculated += f->isCalculated();
    EXPECT_EQ(t1->fields().size(), 150u);
    EXPECT_EQ(calculated, 121);
    type("ID", "single", "X");
    type("ID", "DOB_year", "1944");
    type("T4", "box14", "60000");
    type("T4", "box22", "9000");
    type("T4A(OAS)", "box18", "6000");
    type("APPENDIX", "line409_1", "500");
    type("MEDICAL", "amount1", "3000");
    type("S1", "claim316", "X");
    bothReturns();
    type("T4", "box14", "20000", 1);
    EXPECT_EQ(federalFaults(), std::vector<std::string>{});
}

TEST_F(FederalReturn, RefundAndBalanceOwingFollowTheSign) {
    type("ID", "DOB_year", "1970");
    type("T4", "box14", "40726");
    ASSERT_DOUBLE_EQ(num("T1", "line435"), 4404.30);
    type("T4", "box22", "5000");
    EXPECT_DOUBLE_EQ(num("T1", "line484_485"), -595.70);
    EXPECT_DOUBLE_EQ(num("T1", "line484"), 595.70);
    EXPECT_DOUBLE_EQ(num("T1", "line485"), 0);
    // Tax withheld equal to the tax payable leaves neither a refund nor a balance.
    type("T4", "box22", "4404.30");
    EXPECT_DOUBLE_EQ(num("T1", "line484_485"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line484"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line485"), 0);
}

TEST_F(FederalReturn, OntarioFundTakesTheRefundLessTheDonation) {
    type("ID", "DOB_year", "1970");
    type("T4", "box14", "40726");
    type("T4", "box22", "20000");
    ASSERT_GT(num("T1", "line484"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "ON_fund1"), 0);  // no province
    type("ID", "dec31_province", "ON");
    ASSERT_EQ(currProvince, "ON");
    // Read again after the province is set, since the earlier refund was worked out without one.
    double refund = num("T1", "line484");
    ASSERT_GT(refund, 400);
    EXPECT_DOUBLE_EQ(num("T1", "ON_fund1"), refund);
    type("T1", "line465", "50");
    EXPECT_NEAR(num("T1", "line466"), refund - 50, 0.005);
    // A donation 100 above the refund leaves 0 for the fund, not -100.
    type("T1", "line465", formatF(refund + 100));
    EXPECT_DOUBLE_EQ(num("T1", "line466"), 0);
    // Another province: nothing for the fund.
    type("ID", "dec31_province", "BC");
    EXPECT_DOUBLE_EQ(num("T1", "ON_fund1"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line466"), 0);
}

TEST_F(FederalReturn, RefusalsShowTheirMessages) {
    struct Case {
        const char* form;
        const char* field;
        const char* refused;
        const char* accepted;
        const char* message;
    };
    const Case cases[] = {
        {"T1", "line116", "1000", "0",
         "To claim line 116, you must first add your spouse tax return (as joint spousal tax returns).\nAdd form T1032 "
         "in your spouse's tax return to split his/her pension income to you."},
        {"T1", "line209", "600.01", "600", "Line 209 can't be more than $600."},
        {"T1", "line460", "1234", "12345", "Line 460 must be 5 digits."},
        {"T1", "line461", "1234", "123", "Line 461 must be 3 digits."},
        {"T1", "line462", "1234567890123", "123456789012", "Line 462 can only be maximum 12 digits."},
        {"S1", "line369", "5000.01", "5000", "Line 369 can't be greater than $5,000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.field);
        // Cleared before each attempt, so that the refusal must give exactly one message and the
        // accepted value none.
        headless.alerts.clear();
        std::string before = text(c.form, c.field);
        EXPECT_FALSE(type(c.form, c.field, c.refused));
        // A refused entry must leave the old value in place.
        EXPECT_EQ(text(c.form, c.field), before);
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        headless.alerts.clear();
        EXPECT_TRUE(type(c.form, c.field, c.accepted));
        EXPECT_TRUE(headless.alerts.empty());
    }
}

TEST_F(FederalReturn, UccbClaimedBySpouseIsRefused) {
    type("ID", "married", "X");
    findField("spouse_UCCB", "ID")->setFieldValue("1200");  // typed with one return
    EXPECT_FALSE(type("T1", "line117", "100"));
    EXPECT_EQ(messages().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the opening
    // of the message.
    EXPECT_EQ(messages()[0].rfind("You can't claim UCCB since your spouse has claimed it.\n", 0), 0u);
    EXPECT_NE(messages()[0].find("\"Information about your spouse or common-law partner\""), std::string::npos);
    headless.alerts.clear();
    type("ID", "single", "X");
    EXPECT_TRUE(type("T1", "line117", "100"));
}

TEST_F(FederalReturn, QuebecLine438IsKeptWithin45PercentOfLine437) {
    type("ID", "dec31_province", "QC");
    ASSERT_EQ(currProvince, "QC");
    type("T4", "box22", "1000");
    ASSERT_DOUBLE_EQ(num("T1", "line437_QC"), 1000);
    EXPECT_FALSE(type("T1", "line438_QC", "450.01"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Line 438 cannot exceed 45% of line 437."});
    EXPECT_TRUE(type("T1", "line438_QC", "450"));
    EXPECT_DOUBLE_EQ(num("T1", "line439_QC"), 550);
    // A fall of line 437 lowers line 438 to 45 % of it.
    type("T4", "box22", "800");
    EXPECT_DOUBLE_EQ(num("T1", "line438_QC"), 360);
    // Quebec residents take the Quebec variants: no line 421, no line 448.
    EXPECT_DOUBLE_EQ(num("T1", "line421"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line448"), 0);
}

TEST_F(FederalReturn, CappedInputsFollowTheT1LinesOutsideBulkOperations) {
    // Other than eligible dividends entered on Schedule 4 make its line 120.
    FieldData* dividends = findField("dividend6", "S4");
    dividends->setFieldValue("8000");
    ASSERT_DOUBLE_EQ(num("T1", "line120"), 8000);
    type("T1206", "line6835", "5000");
    ASSERT_DOUBLE_EQ(num("T1206", "line6835"), 5000);
    // Line 120 falls: the split income from dividends falls with it.
    dividends->setFieldValue("3000");
    EXPECT_DOUBLE_EQ(num("T1206", "line6835"), 3000);
    // It does not rise again on its own.
    dividends->setFieldValue("8000");
    EXPECT_DOUBLE_EQ(num("T1206", "line6835"), 3000);
    // During a bulk operation nothing is lowered.
    {
        // The scope closes before the checks, so they also show that leaving it does not catch up
        // on the lowering.
        BatchScope batch;
        dividends->setFieldValue("1000");
    }
    EXPECT_DOUBLE_EQ(num("T1", "line120"), 1000);
    EXPECT_DOUBLE_EQ(num("T1206", "line6835"), 3000);
}

TEST_F(FederalReturn, MinimumTaxLinesAreLoweredToTheT1Deductions) {
    FieldData* t691line2 = findField("line2", "T691");
    FieldData* t691line12 = findField("line12", "T691");
    findField("interest_expenses", "S4")->setFieldValue("9000");
    // Both lines are filled while the expenses still stand at 9,000, so only the later fall to
    // 7,000 can bring them down.
    t691line2->setFieldValue("9000");
    t691line12->setFieldValue("9000");
    findField("interest_expenses", "S4")->setFieldValue("7000");
    EXPECT_DOUBLE_EQ(t691line2->numValue, 7000);
    EXPECT_DOUBLE_EQ(t691line12->numValue, 7000);
}

TEST_F(FederalReturn, MedicalTransferIsLoweredToTheMedicalTotal) {
    type("T4", "box14", "30000");
    type("MEDICAL", "amount1", "3000");
    findField("medicalToSpouse", "APPENDIX")->setFieldValue("2000");
    // The part given to the spouse comes off the medical total: 3,000 - 2,000 = 1,000.
    EXPECT_DOUBLE_EQ(num("S1", "line330"), 1000);
    type("MEDICAL", "amount1", "1000");
    // With a total of 1,000 the old transfer of 2,000 would exceed it; the transfer drops to 1,000
    // and leaves 0 here.
    EXPECT_DOUBLE_EQ(num("S1", "line330"), 0);
    EXPECT_DOUBLE_EQ(num("APPENDIX", "medicalToSpouse"), 1000);
}

TEST_F(FederalReturn, SpouseAmountNeedsTheSpouseIncomeAndTheClaim) {
    type("ID", "married", "X");
    type("S1", "claim303", "X");
    EXPECT_DOUBLE_EQ(num("S1", "line303"), 0);  // spouse's net income not entered
    // An entered 0 differs from an empty field: it gives the full 10,320. From there the income
    // comes off, so 4,000 leaves 6,320 and 12,000 leaves nothing.
    type("ID", "spouse_net_income", "0");
    EXPECT_DOUBLE_EQ(num("S1", "line303"), 10320);
    type("ID", "spouse_net_income", "12000");
    EXPECT_DOUBLE_EQ(num("S1", "line303"), 0);
    type("ID", "spouse_net_income", "4000");
    EXPECT_DOUBLE_EQ(num("S1", "line303"), 6320);
    // The spouse amount excludes the eligible dependant amount.
    EXPECT_DOUBLE_EQ(num("S1", "line305"), 0);
    type("S1", "claim303", "");
    EXPECT_DOUBLE_EQ(num("S1", "line303"), 0);
}

TEST_F(FederalReturn, OnlyOneSpouseClaimsTheSpouseAmount) {
    type("ID", "married", "X");
    bothReturns();
    type("S1", "claim303", "X", 1);
    ASSERT_EQ(text("S1", "claim303", 1), "X");
    headless.alerts.clear();
    // The outcome is judged by the message and by the box staying empty, not by the result of the
    // entry.
    type("S1", "claim303", "X", 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"You cannot claim the credit since your spouse has claimed. (form S1)"});
    EXPECT_EQ(text("S1", "claim303", 0), "");
}

TEST_F(FederalReturn, SocialAssistanceGoesToTheHigherIncome) {
    type("ID", "married", "X");
    bothReturns();
    type("T4", "box14", "30000", 0);
    type("T5007", "box11", "2000", 0);
    type("T4", "box14", "20000", 1);
    type("T5007", "box11", "1000", 1);
    // The first return has the higher income, so it reports both amounts, 2,000 + 1,000, and the
    // spouse's return none.
    EXPECT_DOUBLE_EQ(num("T1", "line145", 0), 3000);
    EXPECT_DOUBLE_EQ(num("T1", "line145", 1), 0);
    // With equal incomes neither is higher, and each return keeps its own amount.
    type("T4", "box14", "30000", 1);
    EXPECT_DOUBLE_EQ(num("T1", "line145", 0), 2000);
    EXPECT_DOUBLE_EQ(num("T1", "line145", 1), 1000);
    // Line 150_2 leaves out line 145.
    EXPECT_DOUBLE_EQ(num("T1", "line150", 0), 32000);  // 30,000 + 2,000
    EXPECT_DOUBLE_EQ(num("T1", "line150_2", 0), 30000);
}

TEST_F(FederalReturn, DeductionsNeverTakeIncomeBelowZero) {
    type("T4", "box14", "50000");
    type("T1", "line209", "600");
    type("T4", "box44", "60000");  // union dues
    // Deductions of 60,600 against 50,000 would give -10,600; each of these lines has to stop at
    // 0.
    EXPECT_DOUBLE_EQ(num("T1", "line234"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line236"), 0);
    EXPECT_DOUBLE_EQ(num("T1", "line260"), 0);
    EXPECT_DOUBLE_EQ(num("S1", "line37"), 0);
}

TEST_F(FederalReturn, DisabilityAmountWithTheSupplementUnder18) {
    type("ID", "DOB_year", "1995");
    type("S1", "claim316", "X");
    EXPECT_DOUBLE_EQ(num("WS", "line316_line5"), 4198);
    // The base amount of 7,196 plus the supplement of 4,198. The 3,000 typed below cuts the
    // supplement by 541 to 3,657, and the total falls by the same 541.
    EXPECT_DOUBLE_EQ(num("S1", "line316"), 11394);
    type("WS", "line316_line2", "3000");
    EXPECT_DOUBLE_EQ(num("WS", "line316_line5"), 3657);
    EXPECT_DOUBLE_EQ(num("S1", "line316"), 10853);
    type("S1", "claim316", "");
    EXPECT_DOUBLE_EQ(num("S1", "line316"), 0);
    // Dropping the claim also empties the supplement on the worksheet, although its 3,000 is still
    // entered.
    EXPECT_DOUBLE_EQ(num("WS", "line316_line5"), 0);
}

TEST_F(FederalReturn, DividendCreditAndChildAmount) {
    type("T4", "box14", "50000");
    // Other than eligible dividends 1,000 and eligible dividends 1,000.
    findField("dividend2", "S4")->setFieldValue("1000");  // line 180, within line 120
    findField("dividend6", "S4")->setFieldValue("1000");
    EXPECT_DOUBLE_EQ(num("S1", "line425"), 322.99);
    type("S1", "line366", "3");
    // Three children at 2,089 each.
    EXPECT_DOUBLE_EQ(num("S1", "line367"), 6267);
    type("S1", "line413", "6000");
    EXPECT_DOUBLE_EQ(num("S1", "line414"), 750);
    type("S1", "line413", "2000");
    EXPECT_DOUBLE_EQ(num("S1", "line414"), 300);
}

TEST_F(FederalReturn, PartYearResidentScalesTheAmounts) {
    type("ID", "DOB_year", "1940");
    // The rate halves both the amounts and the income threshold: 10,320 to 5,160, 6,408 to 3,204
    // and 32,312 to 16,156. The birth year of 1940 makes the age amount apply.
    findField("rate", "ID")->setFieldValue("0.5");
    EXPECT_DOUBLE_EQ(num("S1", "line300"), 5160);
    EXPECT_DOUBLE_EQ(num("WS", "line301_line1"), 3204);
    EXPECT_DOUBLE_EQ(num("WS", "line301_line3"), 16156);
}

}  // namespace

// T691: the adjusted taxable income, the minimum tax against the regular tax,
// the carry-over, the refusals and the print rule. The lines of other forms
// that feed it are set directly where a whole return would take pages to reach
// the same figure.
#include "forms/federal/SpecialFormTestModel.h"

using namespace qm;
using namespace qmtest;

namespace {

class MinimumTax : public SpecialFormTestModel {
protected:
    MinimumTax() : SpecialFormTestModel("T691") {}
    // The regular federal tax before credits, with no credits to take off it.
    static void regularTax(const char* tax) {
        store("S1", "line350", "0");
        store("S1", "line404", tax);
    }
};

}  // namespace

TEST_F(MinimumTax, AnEmptyReturnOwesNone) {
    EXPECT_EQ(num("line48"), 40000);
    EXPECT_DOUBLE_EQ(num("line51"), 0.15);
    EXPECT_DOUBLE_EQ(num("line150"), 0.8);
    for (const char* line : {"line47", "line58", "line91", "line95", "line6791", "line108", "line117", "line124"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(num(line), 0);
    }
    EXPECT_EQ(print(), -1);
}

// Adjusted taxable income of 100,000: a basic minimum tax of 9,000 (15 % of 60,000)
// against a regular tax of 5,000 leaves 4,000 to pay, which Schedule 1 and the
// provincial base take.
TEST_F(MinimumTax, MinimumTaxAboveTheRegularTax) {
    store("T1", "line234", "100000");
    regularTax("5000");
    EXPECT_DOUBLE_EQ(num("line47"), 100000);
    EXPECT_DOUBLE_EQ(num("line52"), 9000);
    EXPECT_DOUBLE_EQ(num("line58"), 9000);
    EXPECT_DOUBLE_EQ(num("line78"), 5000);
    EXPECT_DOUBLE_EQ(num("line94"), 5000);
    EXPECT_DOUBLE_EQ(num("line95"), 4000);
    EXPECT_DOUBLE_EQ(num("line6791"), 9000);
    EXPECT_DOUBLE_EQ(num("line108"), 9000);
    EXPECT_DOUBLE_EQ(num("line117"), 4000);
    EXPECT_DOUBLE_EQ(f("S1", "line417")->numValue, 9000);
    EXPECT_EQ(print(), 0);  // line 94 is not 0
    // A regular tax above the minimum tax: nothing more to pay, the base lines fall back to 0.
    regularTax("12000");
    EXPECT_EQ(num("line95"), 0);
    EXPECT_EQ(value("T691", "line103"), "0");
    EXPECT_EQ(num("line6791"), 0);
    EXPECT_EQ(num("line117"), 0);
}

// Line 24 by the sign of lines 23 and 17.
TEST_F(MinimumTax, CapitalGainsAdjustment) {
    struct Case {
        const char *line197, *line6787, *line127;
        double line23, line24;
    };
    const Case cases[] = {
        {"5000", "15000", "2000", -10000, -2000},
        {"5000", "15000", "5000", -10000, -3000},
        {"5000", "0", "5000", 5000, 1500},
        {"-100", "0", "0", -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line197 + std::string(" ") + c.line6787 + " " + c.line127);
        store("S3", "line197", c.line197);
        store("T1", "line127", c.line127);
        ASSERT_TRUE(type("T691", "line6787", c.line6787));
        EXPECT_DOUBLE_EQ(num("line23"), c.line23);
        EXPECT_DOUBLE_EQ(num("line24"), c.line24);
        EXPECT_DOUBLE_EQ(num("line25") - num("line1"), c.line24);
    }
}

// The carry-over claimed is the least of the balance, the room of line 123 and the amount chosen.
TEST_F(MinimumTax, CarryOverClaimed) {
    regularTax("2000");
    store("CARRY", "AMT1", "3000");
    struct Case {
        const char* chosen;
        double line124, line125;
    };
    for (const Case& c : {Case{"", 2000, 1000}, Case{"500", 500, 2500}, Case{"5000", 2000, 1000}}) {
        SCOPED_TRACE(c.chosen);
        ASSERT_TRUE(type("T691", "line124_1", c.chosen));
        EXPECT_DOUBLE_EQ(num("line123"), 2000);
        EXPECT_DOUBLE_EQ(num("line124"), c.line124);
        EXPECT_DOUBLE_EQ(num("line125"), c.line125);
        EXPECT_DOUBLE_EQ(num("line66"), 2000 - c.line124);
        EXPECT_DOUBLE_EQ(f("S1", "line427")->numValue, c.line124);
        EXPECT_DOUBLE_EQ(f("CARRY", "AMT2")->numValue, c.line124);
    }
    ASSERT_TRUE(type("T691", "line128", "400"));
    EXPECT_DOUBLE_EQ(num("line129"), 600);
    EXPECT_DOUBLE_EQ(f("CARRY", "AMT3")->numValue, 600);
}

TEST_F(MinimumTax, NetCapitalLossWorksheet) {
    for (const char* f : {"capital_amount1_1", "capital_amount2_1", "capital_amount3_1", "capital_amount4_1",
                          "capital_amount5_1"})
        store("LOSS", f, "300");
    EXPECT_DOUBLE_EQ(num("line133"), 600);
    EXPECT_DOUBLE_EQ(num("line134"), 450);
    EXPECT_DOUBLE_EQ(num("line135"), 400);
    EXPECT_EQ(value("T691", "line136"), "0");  // no inclusion rate
    EXPECT_DOUBLE_EQ(num("line138"), 2050);
    store("CARRY", "IR", "50");
    EXPECT_DOUBLE_EQ(num("line136"), 600);
    EXPECT_DOUBLE_EQ(num("line148"), 2650);
    ASSERT_TRUE(type("T691", "line140_1", "500"));
    EXPECT_DOUBLE_EQ(num("line147"), 1000);
    EXPECT_DOUBLE_EQ(num("line151"), 800);
    EXPECT_DOUBLE_EQ(num("line152"), 800);
    ASSERT_TRUE(type("T691", "line140_1", "3000"));
    EXPECT_DOUBLE_EQ(num("line149"), 2650);  // line 148 limits it
    EXPECT_DOUBLE_EQ(num("line151"), 2120);
    EXPECT_DOUBLE_EQ(num("line152"), 2000);
    EXPECT_EQ(print(), -1);
    ASSERT_TRUE(type("T691", "line128", "1"));
    EXPECT_EQ(print(), 0);
}

// Amounts of other years go by the inclusion rate of their years: T691 lines
// 133 to 137 (LOSS's periods) and 140 to 145, and ABIL's deductions of earlier
// years. Those of 2000 go by the person's own rate on CARRY, and count for
// nothing while it is blank, 0 or a figure no 2000 return could have (as a
// file may hold it); the others never read it.
TEST_F(MinimumTax, AmountsOfOtherYearsGoByTheInclusionRateOfTheirYears) {
    for (const char* f : {"capital_amount1_1", "capital_amount2_1", "capital_amount3_1", "capital_amount5_1"})
        store("LOSS", f, "300");
    store("LOSS", "capital_amount4_1", "720");
    for (const char* f : {"line140_1", "line141_1", "line143_1", "line144_1", "line145_1"}) store("T691", f, "300");
    store("T691", "line142_1", "720");
    for (const char* f : {"line1_1", "line2_1", "line3_1", "line4_1", "line6_1"}) store("ABIL", f, "300");
    store("ABIL", "line5_1", "720");
    struct Case {
        const char* rate;  // CARRY IR as saved
        double full;       // 720 of 2000 made full at that rate
    } cases[] = {{"", 0}, {"0", 0}, {"40", 0}, {"49.99", 0}, {"75.01", 0}, {"150", 0},
                 {"50", 1440}, {"72", 1000}, {"75", 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        store("CARRY", "IR", c.rate);
        // Before 1988 and after 2000 one half, 1988 and 1989 two thirds, 1990 to 1999 three quarters.
        const double fixed[] = {num("line133"), num("line134"), num("line135"), num("line137"), num("line140"),
                                num("line141"), num("line143"), num("line144"), num("line145")};
        const double fixedWant[] = {600, 450, 400, 600, 600, 600, 400, 450, 600};
        for (std::size_t i = 0; i < std::size(fixed); ++i) EXPECT_DOUBLE_EQ(fixed[i], fixedWant[i]) << i;
        for (const char* line : {"line136", "line142"}) {
            EXPECT_DOUBLE_EQ(num(line), c.full) << line;
            if (c.full == 0) {
                EXPECT_EQ(value("T691", line), "0") << line;
            }
        }
        EXPECT_DOUBLE_EQ(num("line138"), 2050 + c.full);
        EXPECT_DOUBLE_EQ(num("line146"), 2050 + c.full);
        // ABIL: 1985 to 1987, 1988 and 1989, 1990 to 1999, 2000 before February 28, 2000, 2001 on.
        const double abil[] = {f("ABIL", "line1")->numValue, f("ABIL", "line2")->numValue, f("ABIL", "line3")->numValue,
                               f("ABIL", "line4")->numValue, f("ABIL", "line5")->numValue, f("ABIL", "line6")->numValue};
        const double abilWant[] = {600, 450, 400, 400, c.full, 600};
        for (std::size_t i = 0; i < std::size(abil); ++i) EXPECT_DOUBLE_EQ(abil[i], abilWant[i]) << "ABIL line" << i + 1;
        EXPECT_DOUBLE_EQ(f("ABIL", "line7")->numValue, 2450 + c.full);
        // LOSS: 720 of 2000 at the current rate of one half.
        EXPECT_DOUBLE_EQ(f("LOSS", "capital_amount4")->numValue, c.full / 2);
    }
}

TEST_F(MinimumTax, EntriesAboveTheT1DeductionsAreRefused) {
    store("T1", "line221", "600");
    store("T1", "line232", "400");
    EXPECT_FALSE(type("T691", "line2", "1500"));
    EXPECT_EQ(lastMessage(), "Line 2 can't be greater than the sum of line 221 and 232 in form T1.");
    EXPECT_TRUE(type("T691", "line2", "1000"));
    EXPECT_FALSE(type("T691", "line12", "1001"));
    EXPECT_EQ(lastMessage(), "Line 12 can't be greater than the sum of line 221, 224 and 232 in form T1.");
    store("T1", "line224", "1");
    EXPECT_TRUE(type("T691", "line12", "1001"));
}

// Net capital losses of other years: taxable income has taken line 253 off, and
// line 45 takes only the part of 80 % of the losses applied that line 253 has
// not (line 156), so the minimum tax counts losses at 80 % as it counts gains.
TEST_F(MinimumTax, NetCapitalLossesComeOffOnceAt80Percent) {
    struct Case {
        const char* name;
        const char *smallBusinessGain, *listedGain;  // full gains on Schedule 3
        const char* balanceField;                      // LOSS, the period the loss is of
        const char *balance, *claim;
        bool balanceEmptied;  // after the claim
        double line253, line254, line156, line47;
    };
    const Case cases[] = {
        // 270,000 - 10,000 - 250,000 + 30 % of 540,000, less 80 % of 20,000 beyond the 10,000 taken.
        {"deduction and losses", "500000", "40000", "capital_amount5_1", "10000", "10000", false, 10000, 250000, 6000,
         166000},
        // 20,000 - 10,000 + 12,000 - 6,000: 80 % of the 40,000 gain less 80 % of the 20,000 loss.
        {"losses in full", "", "40000", "capital_amount5_1", "10000", "10000", false, 10000, 0, 6000, 16000},
        {"part of the losses claimed", "", "40000", "capital_amount5_1", "10000", "4000", false, 4000, 0, 12000, 16000},
        {"none claimed", "", "40000", "capital_amount5_1", "10000", "", false, 0, 0, 16000, 16000},
        // Losses above the gains: 80 % of the 10,000 gain, less as much of the losses.
        {"claim up to the gains", "", "10000", "capital_amount5_1", "10000", "5000", false, 5000, 0, 3000, 0},
        // The balance emptied after the claim: nothing on line 253, nothing on line 45.
        {"balance emptied", "", "40000", "capital_amount5_1", "10000", "10000", true, 0, 0, 0, 32000},
        // A loss of 1988 or 1989 is 3/4 of 8,000 on LOSS and 12,000 in full here.
        {"loss at three quarters", "", "40000", "capital_amount2_1", "8000", "6000", false, 6000, 0, 3600, 22400},
        // Small business gains only: the deduction is 50,000 less the 10,000 of losses.
        {"deduction limited by the losses", "100000", "", "capital_amount5_1", "10000", "10000", false, 10000, 40000,
         6000, 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(type("S3", "first_proceeds", c.smallBusinessGain));
        ASSERT_TRUE(type("S3", "third_proceeds", c.listedGain));
        ASSERT_TRUE(type("LOSS", c.balanceField, c.balance));
        ASSERT_TRUE(type("LOSS", "capital_thisyear", c.claim));
        if (c.balanceEmptied) {
            ASSERT_TRUE(type("LOSS", c.balanceField, ""));
        }
        EXPECT_DOUBLE_EQ(f("T1", "line253")->numValue, c.line253);
        EXPECT_DOUBLE_EQ(f("T1", "line254")->numValue, c.line254);
        EXPECT_DOUBLE_EQ(num("line155"), c.line253);
        EXPECT_DOUBLE_EQ(num("line156"), c.line156);
        EXPECT_DOUBLE_EQ(num("line45"), num("line156"));
        EXPECT_DOUBLE_EQ(num("line47"), c.line47);
        store("LOSS", "capital_thisyear", "");
        store("LOSS", c.balanceField, "");
    }
}

// The planners without windows: the best-value search on synthetic objectives,
// the guards against a zero range, and the summary chart's scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "file/TaxFile.h"
#include "model/Access.h"
#include "planner/Chart.h"
#include "model/SpouseReturn.h"
#include "model/WorkBook.h"
#include "planner/PlannerSheets.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

using namespace qm;

namespace {

struct SearchCase {
    const char* what;
    double low, high, start, step;
    double (*f)(double);
    double expected;
};

TEST(BestInputValue, FindsTheSmallestAndKeepsTheLowestAmongEquals) {
    const SearchCase cases[] = {
        {"a valley inside", 0, 10000, 3500, 500, [](double x) { return std::fabs(x - 3456.78); }, 3456.78},
        {"flat: the lowest input", 0, 10000, 0, 500, [](double) { return 7.0; }, 0},
        {"falling: the high bound", 0, 2000, 2000, 100, [](double x) { return -x; }, 2000},
        {"a start below the bound window", -500, 500, -100, 50, [](double x) { return std::fabs(x + 123); }, -123},
    };
    for (const SearchCase& c : cases) {
        std::vector<double> seen;
        double got = bestInputValue(c.low, c.high, c.start, c.step, [&](double x) {
            seen.push_back(x);
            return c.f(x);
        });
        EXPECT_NEAR(got, c.expected, 0.005) << c.what;
        for (double x : seen) {
            EXPECT_GE(x, c.low - 1e-9) << c.what;
            EXPECT_LE(x, c.high + 1e-9) << c.what;
        }
    }
}

TEST(BestInputValue, EndsOnTheEndOfTheRangeThroughTheRoundingOfCents) {
    // A result falling to the high end, whose rounding makes a split eight
    // cents short of it one cent better: the end is the best split.
    auto falling = [](double x) {
        double v = std::round((6000 - 0.09 * x) * 100) / 100;
        return std::fabs(x - 1999.92) < 0.045 ? v - 0.01 : v;
    };
    EXPECT_EQ(bestInputValue(0, 2000, 2000, 100, falling), 2000);
    // The same at the low end.
    auto rising = [](double x) {
        double v = std::round((6000 + 0.09 * x) * 100) / 100;
        return std::fabs(x - 0.03) < 0.005 ? v - 0.02 : v;
    };
    EXPECT_EQ(bestInputValue(0, 2000, 0, 100, rising), 0);
    // A valley a few cents from the end, deeper than the rounding, stays.
    EXPECT_NEAR(bestInputValue(0, 2000, 2000, 100, [](double x) { return std::fabs(x - 1999.9); }), 1999.9, 0.005);
}

TEST(BestInputValue, AZeroStepSearchesNothing) {
    int calls = 0;
    double got = bestInputValue(0, 0, 0, 0, [&](double) { return ++calls; });
    EXPECT_EQ(got, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bestInputValue(0, 0, 5, std::nan(""), [&](double) { return ++calls; }), 5);
}

TEST(BestSample, TheFirstOfEqualSmallestResults) {
    SampleList list{};
    for (std::size_t i = 0; i < 21; ++i) list[i] = {double(i), 10};
    list[7].y = list[12].y = 3;
    EXPECT_EQ(bestSample(list), 7);
}

// ----- the summary chart's scale -----

struct ScaleCase {
    const char* what;
    std::array<double, 7> totals;
    int lines;
    double step;
    int below;
    double bottom, top;
    const char* scaleLabel;
    double zeroLabelY, scaleLabelY;  // bottom edges, in a 200 high chart with 16 high labels
};

TEST(ChartScale, LinesStepAndLabels) {
    const ScaleCase cases[] = {
        {"a new return", {0, 0, 0, 0, 0, 0, 0}, 11, 0.1, 0, 0, 1, "1.00", -8, 200},
        {"a refund", {50000, 45000, 40000, 5000, 2000, 8000, -1000}, 12, 0.5, 1, -5000, 50000, "50,000.00", 10, 200},
        {"a balance owing", {50000, 45000, 40000, 5000, 2000, 8000, 3000}, 11, 0.5, 0, 0, 50000, "50,000.00", -8, 200},
        {"the negative side leads", {3000, 3000, 3000, 0, 0, 0, -50000}, 11, 0.5, 10, -50000, 0, "-50,000.00", 192, -16},
        {"two units", {120000, 90000, 85000, 15000, 7000, 25000, -3000}, 12, 0.2, 1, -20000, 200000, "200,000.00", 10, 200},
    };
    for (const ScaleCase& c : cases) {
        Chart chart;
        chart.value = c.totals;
        ChartScale s = chart.calUnit();
        EXPECT_EQ(s.lines, c.lines) << c.what;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.what;
        EXPECT_EQ(s.below, c.below) << c.what;
        EXPECT_DOUBLE_EQ(s.bottom(), c.bottom) << c.what;
        EXPECT_NEAR(s.top(), c.top, 1e-6) << c.what;
        std::array<ChartLabel, 7> amounts;
        std::array<ChartLabel, 2> units;
        Drawing d = chart.draw(amounts, units);
        EXPECT_EQ(units[1].text, c.scaleLabel) << c.what;
        EXPECT_DOUBLE_EQ(units[0].y, c.zeroLabelY) << c.what;
        EXPECT_DOUBLE_EQ(units[1].y, c.scaleLabelY) << c.what;
        // The background, one line per grid line and seven bars.
        EXPECT_EQ(d.size(), 1u + static_cast<std::size_t>(c.lines) + 7u) << c.what;
        for (const Stroke& st : d) EXPECT_TRUE(std::isfinite(st.y1) && std::isfinite(st.y2)) << c.what;
    }
}

TEST(ChartScale, AmountLabelsAndTheScaleLabelBelowTheChart) {
    Chart chart;
    chart.value = {3000, 3000, 3000, 0, 0, 0, -50000};
    std::array<ChartLabel, 7> amounts;
    std::array<ChartLabel, 2> units;
    chart.draw(amounts, units);
    EXPECT_EQ(amounts[6].text, "-50,000.00");
    EXPECT_TRUE(amounts[6].red);
    EXPECT_EQ(amounts[0].text, "3,000.00");
    EXPECT_FALSE(amounts[0].red);
    EXPECT_LT(units[1].y, 0);  // under the chart's bottom edge
}

TEST(ChartScale, DigitsOfTheWholePart) {
    EXPECT_EQ(Chart::getDigit(0.5), 0);
    EXPECT_EQ(Chart::getDigit(1), 1);
    EXPECT_EQ(Chart::getDigit(99999), 5);
    EXPECT_EQ(Chart::getDigit(100000), 6);
    EXPECT_EQ(Chart::getDigit(1e12), 10);
}

// ----- the planners over the whole model -----

class PlannerModelTest : public qmtest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        qmtest::enter("ID", "single", "X");
        qmtest::enter("ID", "DOB_year", "1970");
        qmtest::enter("ID", "dec31_province", "ON");
    }
    void TearDown() override {
        plannerSheets().shown.reset();
        ModelTest::TearDown();
    }
};

TEST_F(PlannerModelTest, ChartReadsTheTotalsAndSaysWhenOneChanged) {
    Chart chart;
    qmtest::enter("T4", "box14", "30000");
    EXPECT_TRUE(chart.setValues());
    EXPECT_EQ(chart.value[0], 30000);
    EXPECT_FALSE(chart.setValues());
}

TEST_F(PlannerModelTest, RRSPOverContributionColourAndRates) {
    qmtest::enter("T4", "box14", "50000");
    qmtest::enter("S7", "RRSPLimit", "1000");
    PlannerSheets& sheets = plannerSheets();
    ASSERT_TRUE(sheets.command(Planner::RRSP));
    Picture1& v = sheets.picture1;
    ASSERT_EQ(v.scrollRate, 50);
    // 3,000 is 2,000 over the limit: black; one step more is red.
    sheets.slider(60);
    EXPECT_EQ(v.text[3].text, "2,000.00");
    EXPECT_FALSE(v.text[3].red);
    sheets.slider(61);
    EXPECT_TRUE(v.text[3].red);
    // At 0 nothing is saved and the average rate is the first segment's marginal rate.
    sheets.slider(0);
    EXPECT_EQ(v.text[4].text, "0.00");
    EXPECT_EQ(v.text[2].text, v.text[1].text);
    // At the right end the estimate is the last sample.
    sheets.slider(1000);
    EXPECT_EQ(v.text[6].text, money(v.valueList[20].y));
    sheets.close();
    EXPECT_FALSE(sheets.shown);
}

TEST_F(PlannerModelTest, AZeroRangeShowsNumbersAndNoNaN) {
    // A contribution maximum of 0: every sample at 0.
    Picture1 v;
    v.genList();
    EXPECT_EQ(v.maxValue, 0);
    v.slider.setValue(0);
    v.changeScroll();
    for (std::size_t f = 1; f <= 6; ++f) EXPECT_EQ(v.text[f].text.find("nan"), std::string::npos) << f;
    for (const Stroke& s : v.draw()) EXPECT_TRUE(std::isfinite(s.x2) && std::isfinite(s.y2));
    EXPECT_TRUE(std::isfinite(v.yValue(0)));
}

TEST_F(PlannerModelTest, DonationWithOneReturnAndNoRangeStaysFinite) {
    Picture4 v;
    v.genList();  // no donations: M20 = 0, every level and split at 0
    EXPECT_EQ(v.maxValue, 0);
    v.slider2.setValue(0);
    v.changeScroll2();
    v.changeScroll();
    for (std::size_t f = 1; f <= 8; ++f) EXPECT_EQ(v.text[f].text.find("nan"), std::string::npos) << f;
    auto [x, m] = v.getBestInputValue(0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(m, 0);
}

TEST_F(PlannerModelTest, RRSPCloseRestoresEmptyLinesAsEmpty) {
    qmtest::enter("T4", "box14", "40000");
    qmtest::enter("S7", "RRSPLimit", "5000");
    thisWorkBook->saved = true;
    PlannerSheets& sheets = plannerSheets();
    ASSERT_TRUE(sheets.command(Planner::RRSP));
    sheets.slider(40);
    sheets.evaluate();
    EXPECT_NE(findField("line3", "S7")->dispValue(), "");
    sheets.close();
    EXPECT_EQ(findField("line2", "S7")->dispValue(), "");
    EXPECT_EQ(findField("line3", "S7")->dispValue(), "");
    // Only Apply marks the file unsaved.
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_TRUE(headless.hasEvent("restoreValue:"));
    EXPECT_TRUE(headless.hasEvent("refreshChart:"));
}

}  // namespace

namespace {

// The donation planner's allocation of a point, on amounts set by hand.
TEST(DonationAllocation, CanadianDonationsCarriedAndTransferredByWhatEachMay) {
    Picture4 v;
    v.two = true;
    v.transferAmount1 = {1000, 0, 0};
    v.transferAmount2 = {200, 0, 0};
    v.carryAmount1 = {1000, 0};
    v.carryAmount2 = {200, 0};
    v.maxValue = 600;  // half of the 1,200 the couple can claim
    v.setVarValues(0, 300);
    // The couple carries 600 forward, shared 5 to 1; R1 claims 300 and passes 200 to R2.
    EXPECT_DOUBLE_EQ(v.vcarry1Amount1[0], 500);
    EXPECT_DOUBLE_EQ(v.vcarry1Amount2[0], 100);
    EXPECT_DOUBLE_EQ(v.vtoAmount1[0], 200);
    EXPECT_DOUBLE_EQ(v.vtoAmount2[0], 0);
    // The largest claim, all of it on R2: R1 passes everything it has.
    v.setVarValues(600, 600);
    EXPECT_DOUBLE_EQ(v.vcarry1Amount1[0], 0);
    EXPECT_DOUBLE_EQ(v.vtoAmount1[0], 1000);
    // R1 claiming more than it has left: it transfers nothing.
    v.setVarValues(-600, 600);
    EXPECT_DOUBLE_EQ(v.vtoAmount1[0], 0);
}

TEST(DonationAllocation, USDonationsAboveTheLimitsCarryTheExcess) {
    Picture4 v;
    v.two = true;
    v.transferAmount1 = {0, 500, 0};
    v.transferAmount2 = {0, 300, 0};
    v.carryAmount1 = {0, 500};
    v.carryAmount2 = {0, 300};
    v.USLimit1 = v.USLimit2 = 200;
    v.maxValueUS = 400;
    v.USOverLimit1 = 250;  // the excess of 400 by what each may transfer
    v.USOverLimit2 = 150;
    v.maxValue = 200;
    v.setVarValues(0, 200);
    EXPECT_DOUBLE_EQ(v.vcarry1Amount1[1], 250);
    EXPECT_DOUBLE_EQ(v.vcarry1Amount2[1], 150);
    // R1 keeps 200 of its 250 and passes 50 so that R2 claims 200 too.
    EXPECT_DOUBLE_EQ(v.vtoAmount1[1], 50);
    EXPECT_DOUBLE_EQ(v.vtoAmount2[1], 0);
}

TEST(DonationAllocation, AmongEqualTotalsTheBestGridPointHasTheLowerLevel) {
    Picture4 v;
    for (std::size_t i = 0; i < 21; ++i) {
        v.levels[i] = 10.0 * static_cast<double>(i);
        for (std::size_t j = 0; j < 21; ++j) v.valueList[i][j] = {double(j), 5};
    }
    v.valueList[14][3].y = v.valueList[6][9].y = 1;
    auto [split, level] = v.bestGridPoint();
    EXPECT_EQ(level, 60);
    EXPECT_EQ(split, 9);
}

TEST_F(PlannerModelTest, MedicalApplyAtTheReturnsOwnTotalMovesNothing) {
    PlannerSheets& sheets = plannerSheets();
    Picture3& v = sheets.picture3;
    sheets.shown = Planner::Medical;
    v.maxValue = 2000;
    v.medicalTotal1 = 1500;
    v.currValue = 500;  // the return shown claims 1,500: its own total
    v.toAmount1 = v.toAmount2 = 99;
    headless.answers.push_back(0);  // Yes
    sheets.apply();
    EXPECT_EQ(v.toAmount1, 0);
    EXPECT_EQ(v.toAmount2, 0);
    EXPECT_FALSE(thisWorkBook->saved);
    // No changes nothing.
    thisWorkBook->saved = true;
    v.currValue = 0;
    headless.answers.push_back(1);
    sheets.apply();
    EXPECT_EQ(v.toAmount1, 0);
    EXPECT_TRUE(thisWorkBook->saved);
    sheets.shown.reset();
}

TEST_F(PlannerModelTest, PensionBestWithEqualResultsIsZero) {
    // One return in use: the split changes nothing on the other return's result.
    Picture2 v;
    v.shown = 0;
    v.other = 1;
    v.maxValue = 1000;
    EXPECT_EQ(v.getBestInputValue(0, 1000, 0, 50), 0);
}

}  // namespace

namespace {

// A couple of Ontario: the taxpayer's return shown, the spouse's joined.
class PlannerCoupleTest : public PlannerModelTest {
protected:
    void SetUp() override {
        PlannerModelTest::SetUp();
        qmtest::enter("ID", "single", "");
        qmtest::enter("ID", "married", "X");
        headless.answers.push_back(0);
        ASSERT_EQ(addSpouseReturn(), SpouseReturnResult::Added);
        const std::pair<const char*, const char*> spouse[] = {
            {"married", "X"}, {"DOB_year", "1962"}, {"dec31_province", "ON"}};
        for (const auto& [field, text] : spouse) qmtest::enter("ID", field, text, 0, 1);
        currTaxpayer = 0;
    }
};

TEST_F(PlannerCoupleTest, MedicalBestValueMakesTheClaimWholeOnOneReturn) {
    qmtest::enter("T4", "box14", "60000");
    qmtest::enter("T4", "box14", "15000", 0, 1);
    qmtest::enter("MEDICAL", "amount1", "3000");
    qmtest::enter("MEDICAL", "amount1", "1000", 0, 1);
    PlannerSheets& sheets = plannerSheets();
    sheets.medicalPlanner();
    Picture3& v = sheets.picture3;
    ASSERT_EQ(v.maxValue, 2000);
    sheets.best();
    // The spouse, with the lower income, claims all of it.
    EXPECT_EQ(v.currValue, v.maxValue);
    EXPECT_EQ(v.text[7].text, "0.00");
    EXPECT_EQ(v.text[8].text, "4,000.00");
    EXPECT_EQ(amountOf("medicalToSpouse", "APPENDIX", 0), 3000);
    sheets.close();
}

// The pension splitter over the taxpayer's pension of a senior and the
// spouse's salary of 20,000, with line E as typed.
Picture2& openPensionSplitter(const char* pension, const char* lineE) {
    qmtest::enter("ID", "DOB_year", "1944");
    qmtest::enter("T4A", "box16", pension);
    qmtest::enter("T4", "box14", "20000", 0, 1);
    qmtest::enter("T1032", "lineE", lineE);
    plannerSheets().pensionSplitter();
    return plannerSheets().picture2;
}

TEST_F(PlannerCoupleTest, PensionPlannerOpensAtLineE) {
    PlannerSheets& sheets = plannerSheets();
    Picture2& v = openPensionSplitter("45000", "5000");
    ASSERT_EQ(v.maxValue, 22500);
    ASSERT_NE(std::fmod(5000.0, v.scrollRate), 0) << "the slider has no step at 5,000";
    EXPECT_EQ(v.currValue, 5000);
    EXPECT_EQ(v.text[7].text, "5,000.00");
    sheets.evaluate();
    EXPECT_EQ(amountOf("lineE", "T1032", 0), 5000);
    sheets.close();
}

TEST_F(PlannerCoupleTest, PensionBestReachesLineD) {
    PlannerSheets& sheets = plannerSheets();
    Picture2& v = openPensionSplitter("40000", "");
    ASSERT_EQ(v.maxValue, 20000);
    sheets.best();
    EXPECT_EQ(v.currValue, 20000);
    EXPECT_EQ(v.text[7].text, "20,000.00");
    EXPECT_EQ(amountOf("lineE", "T1032", 0), 20000);
    sheets.close();
}

TEST_F(PlannerModelTest, RRSPPlannerOpensAtTheContributionHeld) {
    qmtest::enter("T4", "box14", "43000");
    qmtest::enter("S7", "RRSPLimit", "9000");
    qmtest::enter("S7", "line3", "5000");
    PlannerSheets& sheets = plannerSheets();
    ASSERT_TRUE(sheets.command(Planner::RRSP));
    Picture1& v = sheets.picture1;
    ASSERT_NE(std::fmod(5000.0, v.scrollRate), 0) << "the slider has no step at 5,000";
    EXPECT_EQ(v.currValue, 5000);
    EXPECT_EQ(v.text[5].text, "5,000.00");
    // Moving the slider takes its steps again.
    sheets.slider(v.slider.intValue());
    EXPECT_EQ(v.currValue, v.slider.intValue() * v.scrollRate);
    sheets.close();
}

}  // namespace

namespace {

TEST_F(PlannerModelTest, DonationApplySaysInWordsWhetherTheTaxRisesOrFalls) {
    qmtest::enter("T4", "box14", "60000");
    qmtest::enter("DONATION", "chart01_amount1", "1500");
    PlannerSheets& sheets = plannerSheets();
    sheets.donationPlanner();
    Picture4& v = sheets.picture4;
    const std::string rises = "(It will increase your tax owing / reduce your tax refund by: ";
    const std::string falls = "(It will reduce your tax owing / increase your tax refund by: ";
    auto question = [&] {
        headless.answers.push_back(1);  // No
        sheets.apply();
        return headless.alerts.back().message;
    };
    // Everything carried forward: this year's tax rises, by an amount without a sign.
    sheets.slider2(v.slider2.minValue);
    std::string asked = question();
    ASSERT_NE(asked.find(rises), std::string::npos) << asked;
    const std::string amount = asked.substr(asked.find(rises) + rises.size(), 1);
    EXPECT_NE(amount, "-") << asked;
    EXPECT_NE(amount, "0") << asked;
    // The largest claim, as the return stood: the words as they are, nothing gained.
    sheets.slider2(v.slider2.maxValue);
    asked = question();
    EXPECT_NE(asked.find(falls + "0.00\n"), std::string::npos) << asked;
    sheets.close();
}

}  // namespace

namespace {

// The tax file as it would be saved now.
std::string savedBytes() {
    std::string bytes;
    bool reported = false;
    EXPECT_TRUE(taxFileBytes(bytes, reported));
    return bytes;
}

// A planner opened and closed, with or without Evaluate, leaves every return as
// it found it: the file it would save is the same byte for byte and no change
// is marked, whichever return lacked the planner's forms.
void expectOpenAndCloseChangeNothing(const std::vector<Planner>& planners) {
    PlannerSheets& sheets = plannerSheets();
    for (Planner p : planners)
        for (bool evaluate : {false, true}) {
            SCOPED_TRACE(std::string(plannerHelpPage(p)) + (evaluate ? ", Evaluate" : ""));
            thisWorkBook->saved = true;
            const std::string before = savedBytes();
            ASSERT_TRUE(sheets.command(p));
            if (evaluate) {
                sheets.slider(sheets.view(p).slider.minValue);
                sheets.evaluate();
            }
            sheets.close();
            const std::string after = savedBytes();
            // Where the two first differ, with a little of what follows.
            const auto at = static_cast<std::size_t>(
                std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
            EXPECT_EQ(after.substr(at, 160), before.substr(at, 160)) << "at byte " << at;
            EXPECT_TRUE(thisWorkBook->saved);
        }
}

TEST_F(PlannerModelTest, OpenedAndClosedChangesNothingInASinglesFile) {
    qmtest::enter("T4", "box14", "60000");
    qmtest::enter("S7", "RRSPLimit", "9000");
    qmtest::enter("DONATION", "chart01_amount1", "1500");
    expectOpenAndCloseChangeNothing({Planner::RRSP, Planner::Donation});
}

TEST_F(PlannerCoupleTest, OpenedAndClosedChangesNothingInACouplesFile) {
    // Everything the planners work on is the taxpayer's (the forms each shows
    // among them): the spouse has a salary alone.
    qmtest::enter("ID", "DOB_year", "1944");
    qmtest::enter("T4", "box14", "60000");
    qmtest::enter("T4A", "box16", "30000");
    qmtest::enter("T1032", "lineE", "5000");
    qmtest::enter("S7", "RRSPLimit", "9000");
    qmtest::enter("MEDICAL", "amount1", "3000");
    qmtest::enter("DONATION", "chart01_amount1", "1500");
    qmtest::enter("T4", "box14", "15000", 0, 1);
    expectOpenAndCloseChangeNothing({Planner::RRSP, Planner::Pension, Planner::Medical, Planner::Donation});
    // And from the spouse's return, where none of them is in use.
    currTaxpayer = 1;
    qmtest::enter("DONATION", "chart01_amount1", "700", 0, 1);
    qmtest::enter("MEDICAL", "amount1", "400", 0, 1);
    expectOpenAndCloseChangeNothing({Planner::Medical, Planner::Donation});
}

}  // namespace

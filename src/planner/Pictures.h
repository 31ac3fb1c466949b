// The chart views of the RRSP, pension-splitting and medical-expense planners.
// Each samples the live returns at 21 amounts when its planner opens, keeps the
// amounts the planner writes back when it closes, and estimates the result at
// the slider's amount from the samples without writing anything.
#pragma once

#include "planner/PlannerView.h"

namespace qm {

// The RRSP planner: the refund or balance owing of the return shown against
// the contribution claimed on Schedule 7 (line 3, with line 2 held at 0).
// Result fields: 1 marginal rate, 2 average rate, 3 over-contribution, 4 tax
// saved, 5 contribution, 6 estimate.
class Picture1 : public PlannerChartView {
public:
    Picture1();
    int taxpayer = 0;        // the return shown when the planner opened
    double lineValue2 = 0;   // kept values: Schedule 7 lines 2 and 3 at opening
    double lineValue3 = 0;
    double RRSPLimit = 0;    // the contribution limit marked on the chart
    KeptText kept2, kept3;   // the lines' texts at opening

    void genList() override;
    void changeScroll() override;
    Drawing draw() const override;
};

// A view that charts both returns: the sum in valueList, the return shown in
// valueList1, the other return in valueList2.
class CoupleChartView : public PlannerChartView {
public:
    using PlannerChartView::PlannerChartView;
    int shown = 0;   // the return shown when the planner opened
    int other = 1;   // the other return
    SampleList valueList1{};
    SampleList valueList2{};
    double maxValue1 = 0;  // the largest absolute result sampled

    // Writes an input amount into the returns.
    virtual void setReturnValues(double input) = 0;
    // The sum of both returns' results at an input (written into the returns).
    double objective(double input);
    // The best-value search over this view's input.
    double getBestInputValue(double low, double high, double start, double step);

protected:
    // Writes sample i's input and reads both results into the three lists.
    void sampleAt(std::size_t i, double input);
    // The three estimates at sample k of step d into result fields 1 to 3
    // (fields 4 to 6 emptied).
    void showEstimates(int k, double d);
    void drawCurves(Drawing& d) const;
};

// The pension-splitting planner: against the pension split to the other
// return (T1032 line E of the return shown). Result fields 1 to 3 estimates,
// 4 to 6 computed results, 7 the split.
class Picture2 : public CoupleChartView {
public:
    Picture2();
    double lineValueE = 0;  // kept value: T1032 line E at opening, then as applied
    KeptText keptE;

    void genList() override;
    void changeScroll() override;
    Drawing draw() const override;
    void setReturnValues(double split) override;
};

// The medical-expense planner: against the split x of the couple's medical
// expenses (the return shown claims M - x, the other M + x, M half of them).
// Result fields 1 to 6 as the pension planner's, 7 and 8 the two claims;
// labels 1 to 6 name the returns.
class Picture3 : public CoupleChartView {
public:
    Picture3();
    double toAmount1 = 0;     // kept values: APPENDIX medicalToSpouse of each return
    double toAmount2 = 0;
    KeptText kept1, kept2;
    double medicalTotal1 = 0;  // MEDICAL total of the return shown
    double medicalTotal2 = 0;  // and of the other return

    void genList() override;
    void changeScroll() override;
    Drawing draw() const override;
    void setReturnValues(double split) override;
};

}  // namespace qm

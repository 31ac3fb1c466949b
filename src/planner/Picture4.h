// The donation and gift planner: the couple's (or one return's) refund or
// balance owing against two inputs at once, the level m of donations claimed
// this year rather than carried forward (the couple claims 2m) and the split x
// of that claim between the returns (the return shown claims m - x, the other
// m + x). It samples a grid of 21 levels by 21 splits, finds the best point by
// a two-dimensional search and writes the transfers and carry-forward amounts
// of the DONATION forms.
#pragma once

#include <array>
#include <utility>

#include "planner/PlannerView.h"

namespace qm {

class Picture4 : public PlannerChartView {
public:
    Picture4();

    int shown = 0;  // R1, the return shown
    int other = 1;  // R2, used only while two returns are in use
    bool two = false;

    // The grid: [level][split].
    std::array<SampleList, 21> valueList{};
    std::array<SampleList, 21> valueList1{};
    std::array<SampleList, 21> valueList2{};
    // Kept values (by donation kind 0 Canadian, 1 U.S., 2 gifts; by carry kind 0 Canadian, 1 U.S.).
    std::array<double, 3> toAmount1{}, toAmount2{}, fromAmount1{};
    std::array<double, 3> transferAmount1{}, transferAmount2{};
    std::array<double, 2> carry1Amount1{}, carry1Amount2{};
    std::array<double, 2> carryAmount1{}, carryAmount2{};
    // The amounts computed for the last point allocated.
    std::array<double, 3> vtoAmount1{}, vtoAmount2{};
    std::array<double, 2> vcarry1Amount1{}, vcarry1Amount2{};
    // Baselines of Apply's question.
    double returnTotal1 = 0, returnTotal2 = 0;
    double carryCTotal1 = 0, carryCTotal2 = 0, carryUTotal1 = 0, carryUTotal2 = 0;
    double maxValueUS = 0;
    double USLimit1 = 0, USLimit2 = 0;
    double USOverLimit1 = 0, USOverLimit2 = 0;
    std::array<double, 21> levels{};  // the levels m_0 to m_20
    double maxValue1 = 0;
    double nonCarryAmount = 0, nonCarryAmount1 = 0, nonCarryAmount2 = 0;
    double progressBarTotal = 0;
    double progressBarCount = 0;
    // The texts of the fields the planner writes, as found when it opened.
    std::array<KeptText, 3> keptTo1, keptTo2, keptFrom1;
    std::array<KeptText, 2> keptCarry1, keptCarry2;

    // The view: the claim slider and its blend between two levels.
    SliderState slider2;
    double currMaxValue = 0;
    bool HScrooll1Inited = false;
    double initHScroll1Left = 0, initHScroll1Width = 0;
    int currMaxStage = 0;
    double currMaxRate = 1;

    void genList() override;
    void changeScroll() override;
    void changeScroll2();
    Drawing draw() const override;

    // The transfers and carry-forward amounts of a point, into the v... amounts.
    void setVarValues(double split, double level);
    // setVarValues, then writes the amounts into the returns.
    void setReturnValues(double split, double level);
    // The two-dimensional search; answers (split, level).
    std::pair<double, double> getBestInputValue(double lx, double hx, double sx, double tx, double lm, double hm,
                                                double sm, double tm);
    // Close: the kept transfers and carry-forward amounts written back.
    void writeKeptValues();
    // The start of Best value: the grid point with the smallest total (among
    // equal totals the lower level), as (split, level).
    std::pair<double, double> bestGridPoint() const;

    // A value of the row shown, blended between two levels: column j, coordinate k (0 split, 1 result).
    double c_valueList(int j, int k) const;
    double c_valueList1(int j, int k) const;
    double c_valueList2(int j, int k) const;
    double yValueBlended(double v) const;

private:
    double total();
    double blend(const std::array<SampleList, 21>& grid, int j, int k) const;
    void showBlendedEstimates(int k);
    void advanceProgress();
};

}  // namespace qm

// The summary chart of the main window: seven totals of the return shown, from
// total income to the refund or balance owing, as bars over a scale of
// horizontal grid lines. The totals and the scale are computed here; the
// window draws the strokes and places the labels.
#pragma once

#include <array>
#include <string>

#include "planner/PlannerView.h"

namespace qm {

// The scale: c lines, the step s as a fraction of the leading unit 10^(d-1),
// and k lines below zero.
struct ChartScale {
    int lines = 0;
    double step = 0;
    int digits = 0;
    int below = 0;
    double unit() const;   // the leading unit U
    double grid() const;   // the grid step U x s
    double bottom() const; // the value of the lowest line
    double top() const;    // the value of the highest line
};

// An amount label: its text, red for a negative amount.
struct ChartLabel {
    std::string text;
    bool red = false;
    double y = 0;  // the scale labels' bottom edge in the view (y upward)
};

class Chart {
public:
    std::array<double, 7> value{};
    double width = 320;
    double height = 200;
    double labelHeight = 16;

    // Reads the seven totals of the return shown; true when one changed.
    bool setValues();
    // The number of digits of the whole part (0 below 1).
    static int getDigit(double x);
    double findMaxPositive() const;
    double findMinNegative() const;
    ChartScale calUnit() const;

    // The draw pass: the grid, the bars, the amount labels and the two scale
    // labels ([0] the zero line's, [1] the scale's, placed by their bottom
    // edge relative to the chart's own bottom).
    Drawing draw(std::array<ChartLabel, 7>& amounts, std::array<ChartLabel, 2>& units) const;
};

}  // namespace qm

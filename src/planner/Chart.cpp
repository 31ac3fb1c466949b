/*
 * Turns seven totals of the current return into bars over a scale of round grid steps. setValues
 * stores the totals and tells whether one changed. calUnit derives the step and the line counts
 * from the largest and the most negative total, and draw calls it afresh on each pass to convert
 * amounts into view heights. draw reads only the stored totals, so setValues has to run first.
 */
#include "planner/Chart.h"

#include <algorithm>
#include <cmath>

#include "forms/federal/FormT1.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Truncation that forgives the last bit of a quotient such as 2 / 0.2.
double truncNear(double x) { return truncWhole(x + 1e-9 * std::max(1.0, std::fabs(x))); }

// Powers below 1 give 1, so a side without digits still has a unit to divide by.
double tenTo(int power) { return power <= 0 ? 1 : std::pow(10.0, power); }

const char* const kBarColours[7] = {"blue", "brown", "orange", "cyan", "purple", "red", "green"};

}  // namespace

double ChartScale::unit() const { return tenTo(digits - 1); }
double ChartScale::grid() const { return unit() * step; }
double ChartScale::bottom() const { return truncWhole(-below * unit() * step); }
double ChartScale::top() const { return (lines - 1) * unit() * step + bottom(); }

bool Chart::setValues() {
    const int t = currTaxpayer;
    const bool quebec = currProvince == "QC";
    std::array<double, 7> now = {
        amountOf("line150", "T1", t),
        amountOf("line236", "T1", t),
        amountOf("line260", "T1", t),
        amountOf("line420", "T1", t),
        provincialTaxLessCredits(t, currProvince),
        quebec ? amountOf("line437_QC", "T1", t) + amountOf("line476_QC", "T1", t)
               : amountOf("line437", "T1", t) + amountOf("line476", "T1", t),
        amountOf("line484_485", "T1", t),
    };
    bool changed = false;
    for (std::size_t i = 0; i < 7; ++i)
        if (now[i] != value[i]) {
            value[i] = now[i];
            changed = true;
        }
    return changed;
}

int Chart::getDigit(double x) {
    int digits = 0;
    // Totals of a billion or more count as ten digits at most.
    for (double power = 1; digits < 10 && std::isfinite(x) && x / power >= 1; power *= 10) ++digits;
    return digits;
}

// Starts at 1, so calUnit gets a positive count even when no total is above zero.
double Chart::findMaxPositive() const {
    double p = 1;
    for (double v : value)
        if (v >= 0 && v > p) p = v;
    return p;
}

double Chart::findMinNegative() const {
    double n = 0;
    for (double v : value)
        if (v < n) n = v;
    return n;
}

// For p = 45000 and n = 3000 the units are 10000 and 1000, so the positive side decides: count is
// 5, s is 0.5 and the grid step 5000. One line lies below zero, and 11 + 1 lines run from -5000 to
// 50000.
ChartScale Chart::calUnit() const {
    const double p = findMaxPositive(), n = -findMinNegative();
    const int dP = getDigit(p), dN = getDigit(n);
    const double uP = tenTo(dP - 1), uN = tenTo(dN - 1);
    const double nP = std::ceil(p / uP), nN = std::ceil(n / uN);
    double count;
    int d;
    if (uN < uP) {
        count = nP, d = dP;
    } else if (uN > uP) {
        count = nN, d = dN;
    } else {
        // With equal units both sides add up: 45000 and -12000 count as 5 + 2 = 7 units.
        count = nP + nN, d = dP;
    }
    double s = count <= 1 ? 0.1 : count <= 3 ? 0.2 : count <= 7 ? 0.5 : count <= 15 ? 1 : 2;
    ChartScale scale;
    scale.step = s;
    scale.digits = d;
    const double g = tenTo(d - 1) * s;
    while (scale.below * g < n && scale.below < 1000) ++scale.below;
    double c = truncNear(count / s) + 1;
    if (n > 0 && uN < uP) c += truncNear(1 + n / (s * uP));
    if (uN > uP) c += truncNear(p / (uN * s));
    scale.lines = static_cast<int>(c);
    return scale;
}

Drawing Chart::draw(std::array<ChartLabel, 7>& amounts, std::array<ChartLabel, 2>& units) const {
    Drawing d;
    d.push_back({Stroke::Kind::Rect, "lightgray", 0, 0, 0, width, height});
    const ChartScale sc = calUnit();
    const double h = sc.lines > 1 ? truncWhole(height / (sc.lines - 1)) : height;
    for (int j = 0; j < sc.lines; ++j)
        d.push_back({Stroke::Kind::Line, "black", 0.1, 0, j * h, width - 1, j * h});
    units[0].y = sc.below * h - truncWhole(labelHeight / 2);
    const double top = sc.top();
    if (top != 0) {
        units[1].text = money(top);
        units[1].y = height;
    } else {
        units[1].text = money(sc.bottom());
        units[1].y = -labelHeight;
    }
    const double g = sc.grid(), y0 = h * sc.below;
    for (std::size_t i = 0; i < 7; ++i) {
        const double v = value[i];
        // With a grid step of 5000 and h = 20, a total of 12500 gives a bar 50 high.
        const double b = truncWhole(std::fabs(v) / g * h);
        const double x = (static_cast<double>(i) + 1) * width / 8;
        if (v >= 0)
            d.push_back({Stroke::Kind::Line, kBarColours[i], width / 8, x, y0 + b, x, y0});
        else
            d.push_back({Stroke::Kind::Line, kBarColours[i], width / 8, x, y0, x, y0 - b});
        amounts[i].text = money(v);
        amounts[i].red = v < 0;
    }
    return d;
}

}  // namespace qm

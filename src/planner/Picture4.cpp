/*
 * Finds by trial how much of the donations to claim now and how to split the claim between two
 * returns. A level m is half of the total claim and x is the split: the shown return claims m - x,
 * the other m + x. genList fills a grid of 21 levels by 21 splits by writing each trial into the
 * DONATION forms and reading refundOf back. The sliders and draw only blend that grid, while
 * getBestInputValue runs further live trials. genList must come first, and writeKeptValues puts
 * the entries it kept back into the forms.
 */
#include "planner/Picture4.h"

#include <algorithm>
#include <cmath>

#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "planner/Pictures.h"

namespace qm {

namespace {

const char* const kTransferTo[3] = {"transferTo1", "transferTo1_1", "transferTo2"};
const char* const kTransferFrom[3] = {"transferFrom1", "transferFrom1_1", "transferFrom2"};
const char* const kTransferAvailable[3] = {"transfer1_available", "transfer1_available_1", "transfer2_available"};
const char* const kCarry[2] = {"chart04_carry", "chart04_carry_1"};
const char* const kCarryAvailable[2] = {"chart04_available", "chart04_available_1"};

double donation(const char* field, int taxpayer) { return amountOf(field, "DONATION", taxpayer); }

// The transfers of one return whose claim is d, after its carry-forward vc:
// what it does not claim goes to the other return, U.S. donations first.
void transfers(const std::array<double, 3>& ta, const std::array<double, 2>& vc, double nc, double d,
               std::array<double, 3>& vto) {
    // Both branches leave f + gifts = ta[0] + ta[2] - vc[0]; only the split differs. The
    // carry-forward comes out of kind 0 until nc is left there, then out of gifts: ta = {500, 0,
    // 300}, vc[0] = 400 and nc = 200 give g = 200, so f = 200 and gifts = 200.
    double g = ta[0] + ta[2] - vc[0] - nc;
    double f, gifts;
    if (ta[2] > g) {
        f = nc;
        gifts = g;
    } else {
        f = ta[0] - vc[0];
        gifts = ta[2];
    }
    double h = ta[1] - vc[1];
    // The U.S. donations alone cover the claim, so their rest and everything else can go to the
    // other return.
    if (h > d) {
        vto = {f, h - d, gifts};
        return;
    }
    vto[1] = 0;
    double n = d - h;  // the rest of the claim, from gifts first, then kind 0
    if (n > f + gifts) {
        vto[0] = vto[2] = 0;
    } else if (n > gifts) {
        // With f = 200, gifts = 200 and n = 250, the gifts are used up and 50 more comes from kind
        // 0, which leaves 150 to transfer.
        vto[0] = f - (n - gifts);
        vto[2] = 0;
    } else {
        vto[0] = f;
        vto[2] = gifts - n;
    }
}

}  // namespace

Picture4::Picture4() : PlannerChartView(8, 6) {
    slider.width = 300;
}

// The search makes this figure as small as it can.
double Picture4::total() { return refundOf(shown) + (two ? refundOf(other) : 0); }

void Picture4::advanceProgress() {
    progressBarCount += 1;
    services().progress(true, 0, progressBarTotal, progressBarCount);
}

// The order matters: keep the entries, zero them, read what is available, size the levels, run the
// trials, and only then set up the sliders. On return the forms still hold the last trial, not the
// kept entries.
void Picture4::genList() {
    services().info("Generating Donations and Gifts Chart...");
    shown = currTaxpayer;
    other = getSpouse();
    two = taxpayerNumber == 2;
    for (std::size_t l : {1u, 3u, 5u}) label[l] = returnTitle(shown);
    for (std::size_t l : {2u, 4u, 6u}) label[l] = two ? returnTitle(other) : std::string();
    if (two)
        legend = {{"red", "Both returns"}, {"blue", returnTitle(shown)}, {"green", returnTitle(other)}};
    else
        legend = {{"blue", returnTitle(shown)}};
    useForm(shown, "DONATION");
    if (two) useForm(other, "DONATION");
    // Gives 0 without a second return, so the sums that use it need no branch.
    auto r2 = [this](const char* field) { return two ? donation(field, other) : 0.0; };

    // Baselines and kept values, before anything is written.
    returnTotal1 = refundOf(shown);
    returnTotal2 = two ? refundOf(other) : 0;
    carryCTotal1 = donation("chart04_carry", shown);
    carryUTotal1 = donation("chart04_carry_1", shown);
    carryCTotal2 = r2("chart04_carry");
    carryUTotal2 = r2("chart04_carry_1");
    for (std::size_t k = 0; k < 3; ++k) {
        keptTo1[k] = keepText(kTransferTo[k], "DONATION", shown);
        keptTo2[k] = keepText(kTransferTo[k], "DONATION", other);
        toAmount1[k] = donation(kTransferTo[k], shown);
        toAmount2[k] = r2(kTransferTo[k]);
    }
    for (const char* f : kTransferTo) writeAmount(0, f, "DONATION", shown);
    if (two)
        for (const char* f : kTransferTo) writeAmount(0, f, "DONATION", other);
    for (std::size_t k = 0; k < 3; ++k) {
        keptFrom1[k] = keepText(kTransferFrom[k], "DONATION", shown);
        fromAmount1[k] = donation(kTransferFrom[k], shown);
    }
    // The carry-forwards are kept before the zeros go in; kept afterwards, they would come back as
    // 0.
    for (std::size_t c = 0; c < 2; ++c) {
        keptCarry1[c] = keepText(kCarry[c], "DONATION", shown);
        keptCarry2[c] = keepText(kCarry[c], "DONATION", other);
        carry1Amount1[c] = donation(kCarry[c], shown);
        carry1Amount2[c] = r2(kCarry[c]);
    }
    for (const char* f : kCarry) writeAmount(0, f, "DONATION", shown);
    if (two)
        for (const char* f : kCarry) writeAmount(0, f, "DONATION", other);

    // What can be moved, with no transfer and no carry-forward left in the returns.
    for (std::size_t k = 0; k < 3; ++k) {
        transferAmount1[k] = donation(kTransferAvailable[k], shown);
        transferAmount2[k] = r2(kTransferAvailable[k]);
    }
    for (std::size_t c = 0; c < 2; ++c) {
        carryAmount1[c] = donation(kCarryAvailable[c], shown);
        carryAmount2[c] = r2(kCarryAvailable[c]);
    }
    USLimit1 = donation("US_donation_limit", shown);
    USLimit2 = r2("US_donation_limit");
    double us = donation("chart01_total_1", shown) + donation("chart03_total_1", shown) + r2("chart01_total_1") +
                r2("chart03_total_1");
    maxValueUS = std::min(us, USLimit1 + USLimit2);
    USOverLimit1 = USOverLimit2 = 0;
    if (us > USLimit1 + USLimit2) {
        double excess = us - (USLimit1 + USLimit2);
        // The excess is shared by what each return can move: U.S. donations of 1000 against limits
        // of 300 + 300 exceed them by 400, and movable amounts of 600 and 200 split that into 300
        // and 100.
        double movable = transferAmount1[1] + transferAmount2[1];
        if (movable != 0) {
            USOverLimit1 = excess * transferAmount1[1] / movable;
            USOverLimit2 = excess * transferAmount2[1] / movable;
        } else if (two) {
            // No U.S. donation may move: the excess is shared equally.
            USOverLimit1 = USOverLimit2 = excess / 2;
        } else {
            USOverLimit1 = excess;
        }
    }
    nonCarryAmount = donation("chart03_amount1", shown) + donation("chart03_amount1_1", shown) +
                     r2("chart03_amount1") + r2("chart03_amount1_1");
    nonCarryAmount1 = donation("chart03_amount1", shown);
    nonCarryAmount2 = r2("chart03_amount1");

    // Levels: from half of what cannot be carried forward to half of all that can be claimed.
    double t = transferAmount1[0] + transferAmount1[2] + transferAmount2[0] + transferAmount2[2];
    double m20 = std::max(0.0, (t + maxValueUS) * 0.5);
    double m0 = nonCarryAmount * 0.5;
    // With nonCarryAmount = 200 and 1200 claimable, the levels run from 100 to 600 in steps of 25;
    // level 10 is 350, a total claim of 700.
    for (std::size_t i = 0; i < 21; ++i) levels[i] = m0 + static_cast<double>(i) * (m20 - m0) / 20;
    // Set exactly, so that rounding leaves no stray carry-forward at the top level, where
    // setVarValues works with maxValue - m.
    levels[20] = m20;
    maxValue = m20;

    // The grid.
    maxValue1 = 0;
    for (auto* grid : {&valueList, &valueList1, &valueList2})
        for (auto& row : *grid) row.fill({});
    progressBarTotal = 441;
    progressBarCount = 0;
    services().progress(true, 0, progressBarTotal, 0);
    for (std::size_t i = 0; i < 21; ++i) {
        const double m = levels[i];
        for (std::size_t j = 0; j < 21; ++j) {
            // Column 0 gives the whole claim to the shown return, column 10 splits it evenly and
            // column 20 gives it all to the other. Without a second return every column is column
            // 0.
            double x = two ? static_cast<double>(j) * m / 10 - m : -m;
            setReturnValues(x, m);
            double a = refundOf(shown), b = two ? refundOf(other) : 0;
            valueList[i][j] = {x, a + b};
            valueList1[i][j] = {x, a};
            valueList2[i][j] = {x, b};
            // The largest magnitude of the three curves sets the vertical scale, so they share one
            // axis.
            maxValue1 = std::max({maxValue1, std::fabs(a), std::fabs(b), std::fabs(a + b)});
            advanceProgress();
        }
    }
    services().progress(false, 0, progressBarTotal, 0);

    // The view: layout and both sliders, the planner opening at the largest claim.
    xbase = static_cast<int>(truncWhole(0.5 * width));
    ybase = static_cast<int>(truncWhole(0.45 * height));
    // The claim bar that draw puts on the axis can reach from -2 * m20 to 2 * m20, hence the 4.
    xrate = m20 > 0 ? 0.9 * width / (4 * m20) : 0;
    yrate = maxValue1 > 0 ? 0.5 * height / maxValue1 * 0.8 : 0;
    // One slider notch stands for this many whole dollars: m20 = 5400 gives 5, and the split
    // slider then runs from -1081 to 1081.
    scrollRate = m20 > 1000 ? static_cast<int>(truncWhole(m20 / 1000)) : 1;
    slider.minValue = truncWhole(valueList[20][0].x / scrollRate) - 1;
    slider.maxValue = truncWhole(valueList[20][20].x / scrollRate) + 1;
    slider.setValue(slider.minValue);
    // The first frame is taken once, because changeScroll2 narrows the slider; taken again later,
    // the narrowed frame would become the new base.
    if (!HScrooll1Inited) {
        initHScroll1Left = slider.left;
        initHScroll1Width = slider.width;
        HScrooll1Inited = true;
    }
    slider2.minValue = std::max(0.0, 0.5 * nonCarryAmount / scrollRate - 1);
    slider2.maxValue = m20 / scrollRate + 1;
    slider2.setValue(truncWhole(slider2.maxValue));
    // This goes first, since changeScroll relies on the currMaxValue, stage and rate it sets.
    changeScroll2();
    changeScroll();
    services().info("");
}

// Works out the carry-forwards first and the transfers after them, because transfers subtracts the
// carry-forward from what may move. Nothing is written to the forms here.
void Picture4::setVarValues(double x, double m) {
    const double o1 = USOverLimit1, o2 = USOverLimit2;
    // The U.S. carry-forward starts at each return's share of the excess over the limits;
    // what the claim leaves of the claimable U.S. donations is carried beyond the Canadian below.
    vcarry1Amount1[1] = o1;
    vcarry1Amount2[1] = two ? o2 : 0;

    // The Canadian carry-forward, shared by what each may carry.
    const double k = 2 * (maxValue - m);
    const double b = carryAmount1[0] + carryAmount2[0];
    if (b == 0) {
        vcarry1Amount1[0] = vcarry1Amount2[0] = 0;
    } else {
        double c = std::min(k, b);
        vcarry1Amount1[0] = c * carryAmount1[0] / b;
        vcarry1Amount2[0] = two ? c * carryAmount2[0] / b : 0;
    }
    // The U.S. carry-forward beyond the Canadian.
    const double cu = carryAmount1[1] + carryAmount2[1];
    // With no U.S. carry-forward available, the shares of the excess set above are dropped as
    // well.
    if (cu == 0) {
        vcarry1Amount1[1] = vcarry1Amount2[1] = 0;
    } else {
        double e = b > k ? 0 : k - b;
        vcarry1Amount1[1] += e * carryAmount1[1] / cu;
        if (two) vcarry1Amount2[1] += e * carryAmount2[1] / cu;
    }

    // The two claims, m - x and m + x, always add up to 2 * m, so x moves the claim between the
    // returns without changing its size.
    transfers(transferAmount1, vcarry1Amount1, nonCarryAmount1, m - x, vtoAmount1);
    if (two)
        transfers(transferAmount2, vcarry1Amount2, nonCarryAmount2, m + x, vtoAmount2);
    else
        vtoAmount2 = {};

    if (!two) {
        // A single return counts the transfers it had before genList zeroed them, since no second
        // return supplies them.
        double t1 = transferAmount1[1] - carryAmount1[1] - toAmount1[1] + fromAmount1[1];
        if (t1 > USLimit1) vcarry1Amount1[1] = fromAmount1[1] + transferAmount1[1] - toAmount1[1] - USLimit1;
    }
}

// Overwrites both carry-forwards and all three transfers of each return in use, so a following
// refundOf answers for this trial alone.
void Picture4::setReturnValues(double x, double m) {
    setVarValues(x, m);
    auto write = [](int t, const std::array<double, 2>& vc, const std::array<double, 3>& vto) {
        writeAmount(vc[0], "chart04_carry", "DONATION", t);
        writeAmount(vc[1], "chart04_carry_1", "DONATION", t);
        for (std::size_t k = 0; k < 3; ++k) writeAmount(vto[k], kTransferTo[k], "DONATION", t);
    };
    write(shown, vcarry1Amount1, vtoAmount1);
    if (two) write(other, vcarry1Amount2, vtoAmount2);
}

// Undoes the zeros of genList and the trials of setReturnValues, writing each amount together with
// its kept text. The second return is touched only when there is one.
void Picture4::writeKeptValues() {
    for (std::size_t k = 0; k < 3; ++k) writeKept(toAmount1[k], keptTo1[k]);
    if (two)
        for (std::size_t k = 0; k < 3; ++k) writeKept(toAmount2[k], keptTo2[k]);
    else
        for (std::size_t k = 0; k < 3; ++k) writeKept(fromAmount1[k], keptFrom1[k]);
    for (std::size_t c = 0; c < 2; ++c) writeKept(carry1Amount1[c], keptCarry1[c]);
    if (two)
        for (std::size_t c = 0; c < 2; ++c) writeKept(carry1Amount2[c], keptCarry2[c]);
}

// The lowest total wins. On a tie the lower level is taken, and within one level the first split
// found stays.
std::pair<double, double> Picture4::bestGridPoint() const {
    std::size_t bi = 0, bj = 0;
    for (std::size_t i = 0; i < 21; ++i)
        for (std::size_t j = 0; j < 21; ++j) {
            double v = valueList[i][j].y, best = valueList[bi][bj].y;
            if (v < best || (v == best && levels[i] < levels[bi])) bi = i, bj = j;
        }
    return {valueList[bi][bj].x, levels[bi]};
}

// Narrows the search around (sx, sm) pass by pass, each range 21 points wide. The l and h
// arguments bound the split and the level, s is the start and t the spacing of the grid it came
// from. Trials overwrite the forms, so the best point may not be the one they hold on return;
// setReturnValues has to write it if it is wanted there.
std::pair<double, double> Picture4::getBestInputValue(double lx, double hx, double sx, double tx, double lm,
                                                      double hm, double sm, double tm) {
    struct Best {
        double x, m, v;
    };
    auto evaluate = [this](double x, double m) {
        setReturnValues(x, m);
        return total();
    };
    auto better = [](double v, double m, const Best& b) { return v < b.v || (v == b.v && m < b.m); };
    for (int pass = 0; pass < 40; ++pass) {
        enum class Case { Low, High, Inside };
        auto window = [](double low, double high, double start, double step, double& a, double& u) {
            // At an edge there is a neighbour on one side only, so one step is cut into 20 parts.
            // Inside, the two steps around the start are: level 350 with step 25 is searched from
            // 325 to 375 in steps of 2.5.
            if (start == low) {
                a = low, u = step / 20;
                return Case::Low;
            }
            if (start == high) {
                a = high - step, u = step / 20;
                return Case::High;
            }
            a = start - step, u = step / 10;
            return Case::Inside;
        };
        double am, um, ax, ux;
        Case levelCase = window(lm, hm, sm, tm, am, um);
        window(lx, hx, sx, tx, ax, ux);
        // The start is tried first, so the result is never worse than the point the search came
        // from.
        Best best{sx, sm, evaluate(sx, sm)};
        int n = 20;
        // Level steps never get finer than a cent; 20 * um is below 0.2 here, so n becomes 1.
        if (um < 0.01) {
            n = static_cast<int>(20 * um + 1);
            um = 0.01;
        }
        double lastA = ax, lastW = ux;
        for (int i = 0; i <= n; ++i) {
            const double m = std::min(hm, am + um * i);
            // The split window widens and narrows with the level, within -m and m.
            double a, w;
            switch (levelCase) {
                case Case::Low:
                    // The split may go as low as -m, so the left end drops by um per level while
                    // the right end stays: a falls by um * i and 20 * w grows by the same.
                    a = ax - um * i, w = ux + um * i / 20;
                    break;
                case Case::High:
                    a = ax + (n - i) * um, w = ux + um - (n - i) * um / 20;
                    break;
                default:
                    a = ax + (n / 2 - i) * um, w = ux + um / 2 - (n / 2 - i) * um / 20;
                    break;
            }
            if (w < 0) w = 0;
            a = std::max(a, -m);
            // The window is shifted rather than cut, which keeps its 20 steps at the same width.
            if (a + 20 * w > m) a = m - 20 * w;
            lastA = a, lastW = w;
            if (w >= 0.01) {
                for (int j = 0; j <= 20; ++j) {
                    advanceProgress();
                    double x = a + w * j, v = evaluate(x, m);
                    if (better(v, m, best)) best = {x, m, v};
                }
                continue;
            }
            // The last pass: cents up to the window's end, which closes the search.
            const double e = a + 20 * w;
            for (int j = 0; j <= 25; ++j) {
                double x = a + 0.01 * j;
                if (j > 0 && x >= e) break;
                advanceProgress();
                double v = evaluate(x, m);
                if (better(v, m, best)) best = {x, m, v};
            }
            double v = evaluate(e, m);
            return better(v, m, best) ? std::pair{e, m} : std::pair{best.x, best.m};
        }
        // The next pass takes its split range from the last level tried, and its start from the
        // best point so far.
        lx = lastA, hx = lastA + 20 * lastW, sx = best.x, tx = lastW;
        lm = am, hm = am + 20 * um, sm = best.m, tm = um;
        if (pass == 39) return {best.x, best.m};
    }
    return {sx, sm};
}

// Weighs two neighbouring levels of the same column by currMaxRate: a level of 362.5 between 350
// and 375 takes half of each. The top level has no neighbour above and is returned as it is.
double Picture4::blend(const std::array<SampleList, 21>& grid, int j, int k) const {
    const std::size_t s = static_cast<std::size_t>(std::clamp(currMaxStage, 0, 20));
    const std::size_t c = static_cast<std::size_t>(std::clamp(j, 0, 20));
    auto at = [&](std::size_t level) { return k == 0 ? grid[level][c].x : grid[level][c].y; };
    if (s == 20) return at(20);
    return currMaxRate * at(s) + (1 - currMaxRate) * at(s + 1);
}

double Picture4::c_valueList(int j, int k) const { return blend(valueList, j, k); }
double Picture4::c_valueList1(int j, int k) const { return blend(valueList1, j, k); }
double Picture4::c_valueList2(int j, int k) const { return blend(valueList2, j, k); }

void Picture4::changeScroll2() {
    const double half = 0.5 * nonCarryAmount;
    double cm = slider2.intValue() * static_cast<double>(scrollRate);
    // The slider's notches are truncated and its range has a margin, so the level is pulled back
    // between half and maxValue.
    if (cm < half) cm = half;
    if (cm > maxValue) cm = maxValue;
    currMaxValue = cm;
    // Read before the range changes, so that the thumb keeps its relative place: 540 of 1081
    // becomes 270 when the new maximum is 541.
    const double p = slider.value * scrollRate, q = slider.maxValue * scrollRate;
    // The split slider narrows with the claim, around its first frame's centre.
    const double f = initHScroll1Left, w = initHScroll1Width, ratio = safeDiv(cm, maxValue);
    const double first = truncWhole(safeDiv(valueList[20][0].x, scrollRate) * ratio);
    if (!two) {
        // With one return the split cannot move: the slider keeps only the left half of its frame,
        // and its range shrinks to a single value.
        double v = (0.8 * w * ratio + 0.2 * w) * 0.5;
        slider.width = v;
        slider.left = f + 0.5 * w - v;
        slider.minValue = slider.maxValue = first;
        slider.setValue(first);
    } else {
        // A fifth of the width always remains, so the slider stays usable at small claims; at half
        // of the largest claim, 300 becomes 180.
        double v = 0.8 * w * ratio + 0.2 * w;
        slider.width = v;
        slider.left = f + 0.5 * w - 0.5 * v;
        slider.minValue = first - 1;
        slider.maxValue = truncWhole(safeDiv(valueList[20][20].x, scrollRate) * ratio) + 1;
        slider.setValue(p == 0 ? 0 : truncWhole(safeDiv(p, q) * slider.maxValue));
    }
    needsDisplay = true;
    currValue = std::max(-cm, std::min(cm, slider.intValue() * static_cast<double>(scrollRate)));
    // The grid column of the split: 0.55 * cm gives 5 + 10 = 15, and an even split gives 10.
    int k = cm == 0 ? 0 : static_cast<int>(truncWhole(currValue / (cm / 10))) + 10;
    const double step = (maxValue - half) / 20;
    currMaxStage = std::clamp(static_cast<int>(truncWhole(safeDiv(cm - half, step))), 0, 20);
    text[7].text = money(cm - currValue);
    text[8].text = money(currValue + cm);
    if (k > 20 || k < 0) return;
    // The share of the lower level in blend. It is 1 at the lowest and highest stage point, and
    // when the levels coincide, which also avoids a division by zero.
    currMaxRate = cm == half || step == 0 || currMaxStage == 20 ? 1 : 1 - (cm - half - currMaxStage * step) / step;
    showBlendedEstimates(k);
}

// Only the split moved, so the level, its stage and its rate stay as changeScroll2 left them.
void Picture4::changeScroll() {
    const double cm = currMaxValue;
    currValue = std::max(-cm, std::min(cm, slider.intValue() * static_cast<double>(scrollRate)));
    needsDisplay = true;
    int k = cm == 0 ? 0 : static_cast<int>(truncWhole(currValue / (cm / 10))) + 10;
    text[7].text = money(cm - currValue);
    text[8].text = money(currValue + cm);
    if (k > 20 || k < 0) return;
    showBlendedEstimates(k);
}

void Picture4::showBlendedEstimates(int k) {
    const double cm = currMaxValue;
    // The position between columns k and k + 1 as a fraction of a column's width; a split of 0.55
    // * cm lies halfway between columns 15 and 16.
    const double t = cm == 0 ? 0 : (currValue - c_valueList(k, 0)) / (cm / 10);
    auto est = [&](double (Picture4::*row)(int, int) const) {
        if (k >= 20) return (this->*row)(20, 1);
        double a = (this->*row)(k, 1), b = (this->*row)(k + 1, 1);
        return a + (b - a) * t;
    };
    text[1].text = money(est(&Picture4::c_valueList));
    text[2].text = money(est(&Picture4::c_valueList1));
    text[3].text = money(est(&Picture4::c_valueList2));
    for (std::size_t f = 4; f <= 6; ++f) text[f].text.clear();
}

// Finds the last column at or left of v and interpolates to the next one, which relies on the
// splits rising with the column. Equal ends return early, so the division never meets a zero
// width.
double Picture4::yValueBlended(double v) const {
    int a = 0;
    for (int i = 0; i <= 20; ++i)
        if (c_valueList(i, 0) <= v) a = i;
    if (a == 20) return c_valueList(20, 1);
    const int b = a + 1;
    double ya = c_valueList(a, 1), yb = c_valueList(b, 1), xa = c_valueList(a, 0), xb = c_valueList(b, 0);
    if (yb == ya) return ya;
    if (xb == xa) return yb;
    return ya + (yb - ya) * (v - xa) / (xb - xa);
}

Drawing Picture4::draw() const {
    Drawing d;
    drawGround(d, true);
    drawAxes(d);
    auto limitLine = [&](double at) {
        d.push_back({Stroke::Kind::Line, "cyan", 1, double(x(at)), 0.05 * height, double(x(at)), 0.9 * height});
    };
    if (!two) {
        // With one return the curve runs over the levels instead of the splits, each level sitting
        // at its own -m.
        for (std::size_t i = 0; i < 20; ++i)
            d.push_back({Stroke::Kind::Line, "blue", 1, double(x(valueList[i][0].x)), double(y(valueList[i][0].y)),
                         double(x(valueList[i + 1][0].x)), double(y(valueList[i + 1][0].y))});
        if (USLimit1 != 0) limitLine(-USLimit1);
    } else {
        if (USLimit1 != 0) limitLine(-USLimit1);
        if (USLimit2 != 0) limitLine(USLimit2);
        for (auto [row, colour] : {std::pair{&Picture4::c_valueList, "red"}, std::pair{&Picture4::c_valueList1, "blue"},
                                   std::pair{&Picture4::c_valueList2, "green"}})
            for (int j = 1; j <= 20; ++j)
                d.push_back({Stroke::Kind::Line, colour, 1, double(x((this->*row)(j - 1, 0))),
                             double(y((this->*row)(j - 1, 1))), double(x((this->*row)(j, 0))),
                             double(y((this->*row)(j, 1)))});
    }
    const double cm = currMaxValue;
    // The bar is as long as the total claim, and zero divides it: cm = 350 and a split of 50 run
    // from -300 to 400, the shown return's claim on the left and the other's on the right.
    d.push_back({Stroke::Kind::Line, "blue", 5, double(x(currValue - cm)), double(ybase), double(x(currValue + cm)),
                 double(ybase)});
    if (USLimit1 + USLimit2 != 0) {
        // The U.S. part is laid around zero in proportion to the two limits, then slid to stay
        // within the claim bar. With limits of 300 each and cm = 350, a split of 200 moves its
        // start from -300 to -150.
        double u = std::min(2 * cm, maxValueUS);
        double st = -u * USLimit1 / (USLimit1 + USLimit2);
        if (st < currValue - cm) st = currValue - cm;
        if (st + u > currValue + cm) st = currValue + cm - u;
        d.push_back({Stroke::Kind::Line, "cyan", 5, double(x(st)), double(ybase), x(st) + u * xrate, double(ybase)});
    }
    drawStem(d, currValue, yValueBlended(currValue), "blue");
    return d;
}

}  // namespace qm

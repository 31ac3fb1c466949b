/*
 * Turns the live returns into charts for three planners. genList keeps the texts of the fields it
 * will overwrite, writes 21 trial amounts, reads the refund after each, sets the scale and slider,
 * calls changeScroll once and puts the kept values back. After that a slider move works from the
 * stored samples alone, and the returns change again only through setReturnValues or the kept
 * values. The two views of a couple share sampling, search and curve drawing through
 * CoupleChartView, which reaches the returns by the setReturnValues of the view.
 */
#include "planner/Pictures.h"

#include <algorithm>
#include <cmath>

#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

// The slider of the RRSP and pension views: from the first to the last sample,
// at the starting amount.
static void setSlider(PlannerChartView& v, const SampleList& list) {
    // One slider step is worth scrollRate dollars. A maximum of 23,400 at a scrollRate of 23 puts
    // the right end at step 1017.
    v.slider.minValue = roundWhole(list[0].x / v.scrollRate);
    v.slider.maxValue = roundWhole(list[20].x / v.scrollRate);
    v.slider.setValue(roundWhole(v.valueBuff / v.scrollRate));
}

// The slider's amount, within -maxValue and maxValue (the amount held at
// opening while the slider stands on its step); the nearest sample at step d
// (0 when the step is 0: every sample then stands at 0).
static int takeSlider(PlannerChartView& v, double d, double offset) {
    v.currValue = v.slider.intValue() * static_cast<double>(v.scrollRate);
    // Going through whole steps loses precision: at a scrollRate of 23 an opening amount of 1,000
    // stands on step 43, which reads back as 989. The exact opening amount is used instead while
    // the slider is still on that step.
    if (v.opening && roundWhole(*v.opening / v.scrollRate) == v.slider.intValue()) v.currValue = *v.opening;
    // Good for one call, the one genList makes itself. Coming back to the same step later gives
    // the step's own amount.
    v.opening.reset();
    // The last step can lie past the maximum: 23,800 at a scrollRate of 24 ends on step 992, which
    // is 23,808.
    if (v.currValue > v.maxValue) v.currValue = v.maxValue;
    if (v.currValue < -v.maxValue) v.currValue = -v.maxValue;
    v.valueBuff = v.currValue;
    v.needsDisplay = true;
    // The offset moves a range that starts below zero onto indexes 0 to 20. With d = 500 and
    // offset 10, an amount of -1,200 rounds to -2 and gives sample 8.
    return static_cast<int>(roundWhole(safeDiv(v.currValue, d)) + offset);
}

// ----- RRSP -----

Picture1::Picture1() : PlannerChartView(6, 0) {}

void Picture1::genList() {
    services().info("Generating RRSP Chart...");
    taxpayer = currTaxpayer;
    const int t = taxpayer;
    // The largest contribution charted: what taxable income could absorb, or line 5 when larger.
    maxValue = amountOf("line260", "T1", t) + amountOf("line208", "T1", t) + amountOf("line246", "S7", t) +
               amountOf("line262", "S7", t);
    if (maxValue < 0) maxValue = 0;
    maxValue = std::max(maxValue, amountOf("line5", "S7", t));
    // Both texts must be kept before the trial writes below, which overwrite the two lines.
    kept2 = keepText("line2", "S7", t);
    kept3 = keepText("line3", "S7", t);
    lineValue2 = kept2.value;
    lineValue3 = kept3.value;
    FieldData* limit = findField("RRSPLimit", "S7", 0, t);
    if (limit && !limit->dispValue().empty()) {
        RRSPLimit = amountOf("RRSPLimit", "S7", t) - amountOf("line1", "S7", t) + amountOf("line246", "S7", t) +
                    amountOf("line262", "S7", t) + amountOf("line240", "S7", t);
        // Held within the charted range so that the limit mark falls on the axis.
        RRSPLimit = std::min(std::max(RRSPLimit, 0.0), maxValue);
    } else {
        // With no limit entered the limit equals maxValue. The slider amount is clamped there too,
        // so the over-contribution stays 0 and draw leaves out the limit mark.
        RRSPLimit = maxValue;
    }
    valueBuff = lineValue2 + lineValue3;
    legend = {{"red", "Balance owing / refund (-)"}, {"blue", "Contribution"}};

    if (lineValue2 != 0) writeAmount(0, "line2", "S7", t);
    for (std::size_t i = 0; i < 21; ++i) {
        double xi = static_cast<double>(i) * maxValue / 20;
        writeAmount(xi, "line3", "S7", t);
        valueList[i] = {xi, refundOf(t)};
    }
    xbase = static_cast<int>(truncWhole(0.05 * width));
    ybase = static_cast<int>(truncWhole(0.45 * height));
    xrate = maxValue > 0 ? 0.9 * width / maxValue : 0;
    // Half the largest contribution fills 40% of the height: with a maximum of 20,000, a result of
    // 10,000 reaches that far from the axis.
    yrate = maxValue > 0 ? 0.4 * height / (0.5 * maxValue) : 0;
    scrollRate = maxValue > 1000 ? static_cast<int>(roundWhole(maxValue / 1000)) : 1;
    setSlider(*this, valueList);
    opening = valueBuff;
    changeScroll();
    writeKept(lineValue2, kept2);
    writeKept(lineValue3, kept3);
    services().info("");
}

void Picture1::changeScroll() {
    const double d = maxValue / 20;
    int k = takeSlider(*this, d, 0);
    text[5].text = money(currValue);
    if (k > 20 || k < 0) return;
    const double e = estimate(valueList, k, d, currValue);
    text[6].text = money(e);
    // Refunds are negative, so a falling result is tax saved: 2,000 owing at no contribution and
    // an estimate of -500 give 2,500.
    text[4].text = money(valueList[0].y - e);
    // The marginal rate of the segment right of the nearest sample (the last segment at the end).
    double marginal = k == 20 ? safeDiv(valueList[19].y - valueList[20].y, d)
                              : safeDiv(valueList[static_cast<std::size_t>(k)].y - valueList[static_cast<std::size_t>(k + 1)].y, d);
    if (marginal < 0) marginal = 0;
    text[1].text = percent(marginal);
    // At a contribution of 0 there is no average to take, so the marginal rate stands in.
    text[2].text = percent(currValue > 0 ? safeDiv(valueList[0].y - e, currValue) : marginal);
    double over = std::max(0.0, currValue - RRSPLimit);
    text[3].text = money(over);
    // An excess within the allowance is shown but not in red.
    text[3].red = over > year::rrspOverContributionAllowance;
}

Drawing Picture1::draw() const {
    Drawing d;
    drawGround(d, false);
    drawAxes(d);
    drawCurve(d, valueList, "red");
    for (std::size_t i = 0; i < 20; ++i)
        d.push_back({Stroke::Kind::Line, "cyan", 1, double(x(valueList[i + 1].x)), double(ybase),
                     double(x(valueList[i + 1].x)), double(y(valueList[i + 1].y))});
    // The red key dot keys the curve in the legend.
    const auto [keyX, keyY] = legendKey(0);
    d.push_back({Stroke::Kind::Circle, "red", 4, keyX, keyY, 0, 0});
    d.push_back({Stroke::Kind::Line, "blue", 5, double(xbase), double(ybase), double(x(valueBuff)), double(ybase)});
    drawStem(d, valueBuff, yValue(valueBuff), "blue");
    if (RRSPLimit != maxValue) d.push_back({Stroke::Kind::Circle, "red", 4, double(x(RRSPLimit)), double(ybase), 0, 0});
    return d;
}

// ----- both returns -----

double CoupleChartView::objective(double input) {
    // Writes into the returns and leaves them at this input; nothing is restored here.
    setReturnValues(input);
    return refundOf(shown) + refundOf(other);
}

// After the search the returns hold the last input tried, which need not be the best one. The
// caller has to write the answer itself.
double CoupleChartView::getBestInputValue(double low, double high, double start, double step) {
    return bestInputValue(low, high, start, step, [this](double input) { return objective(input); });
}

void CoupleChartView::sampleAt(std::size_t i, double input) {
    setReturnValues(input);
    double a = refundOf(shown), b = refundOf(other);
    valueList[i] = {input, a + b};
    valueList1[i] = {input, a};
    valueList2[i] = {input, b};
    // A running maximum over all three curves, so that one vertical scale fits them. genList must
    // set it to 0 before the first sample.
    maxValue1 = std::max({maxValue1, std::fabs(a), std::fabs(b), std::fabs(a + b)});
}

void CoupleChartView::showEstimates(int k, double d) {
    text[1].text = money(estimate(valueList, k, d, currValue));
    text[2].text = money(estimate(valueList1, k, d, currValue));
    text[3].text = money(estimate(valueList2, k, d, currValue));
    // These were computed for an earlier amount and no longer match the slider.
    for (int f = 4; f <= 6; ++f) text[static_cast<std::size_t>(f)].text.clear();
}

void CoupleChartView::drawCurves(Drawing& d) const {
    drawAxes(d);
    drawCurve(d, valueList, "red");
    drawCurve(d, valueList1, "blue");
    drawCurve(d, valueList2, "green");
}

// ----- pension splitting -----

Picture2::Picture2() : CoupleChartView(7, 0) {}

void Picture2::setReturnValues(double split) { writeAmount(split, "lineE", "T1032", shown); }

void Picture2::genList() {
    services().info("Generating Pension Chart...");
    shown = currTaxpayer;
    other = getSpouse();
    legend = {{"red", "Both returns"}, {"blue", returnTitle(shown)}, {"green", returnTitle(other)}};
    maxValue = std::max(0.0, amountOf("lineD", "T1032", shown));
    keptE = keepText("lineE", "T1032", shown);
    lineValueE = keptE.value;
    valueBuff = std::min(maxValue, lineValueE);
    // The view object outlives a planner session, so the maximum of the last opening must be
    // cleared.
    maxValue1 = 0;
    for (std::size_t i = 0; i < 21; ++i) sampleAt(i, static_cast<double>(i) * maxValue / 20);
    xbase = static_cast<int>(truncWhole(0.05 * width));
    ybase = static_cast<int>(truncWhole(0.45 * height));
    xrate = maxValue > 0 ? 0.9 * width / maxValue : 0;
    // The largest absolute result takes 40% of the height, which keeps it inside the 45% above the
    // axis.
    yrate = maxValue1 > 0 ? 0.5 * height / maxValue1 * 0.8 : 0;
    scrollRate = maxValue > 1000 ? static_cast<int>(truncWhole(maxValue / 1000)) : 1;
    setSlider(*this, valueList);
    opening = valueBuff;
    changeScroll();
    writeKept(lineValueE, keptE);
    services().info("");
}

void Picture2::changeScroll() {
    const double d = maxValue / 20;
    int k = takeSlider(*this, d, 0);
    text[7].text = money(currValue);
    if (k > 20 || k < 0) return;
    showEstimates(k, d);
}

Drawing Picture2::draw() const {
    Drawing d;
    drawGround(d, false);
    drawCurves(d);
    d.push_back({Stroke::Kind::Line, "blue", 5, double(xbase), double(ybase), double(x(valueBuff)), double(ybase)});
    drawStem(d, valueBuff, yValue(valueBuff), "blue");
    return d;
}

// ----- medical expenses -----

Picture3::Picture3() : CoupleChartView(8, 6) {}

void Picture3::setReturnValues(double split) {
    // The return shown claims M - x: it moves what it does not claim, or receives the rest.
    double claim = maxValue - split;
    // With totals of 3,000 and 1,000, M is 2,000. A split of 500 gives a claim of 1,500, so the
    // return shown moves 1,500 away; a split of -1,500 gives 3,500, so the other moves 500. The
    // opposite transfer is zeroed each time, or one from an earlier split would remain.
    if (claim > medicalTotal1) {
        writeAmount(claim - medicalTotal1, "medicalToSpouse", "APPENDIX", other);
        writeAmount(0, "medicalToSpouse", "APPENDIX", shown);
    } else {
        writeAmount(medicalTotal1 - claim, "medicalToSpouse", "APPENDIX", shown);
        writeAmount(0, "medicalToSpouse", "APPENDIX", other);
    }
}

void Picture3::genList() {
    services().info("Generating Medical Expenses Chart...");
    shown = currTaxpayer;
    other = getSpouse();
    for (std::size_t l : {1u, 3u, 5u}) label[l] = returnTitle(shown);
    for (std::size_t l : {2u, 4u, 6u}) label[l] = returnTitle(other);
    legend = {{"red", "Both returns"}, {"blue", returnTitle(shown)}, {"green", returnTitle(other)}};
    useForm(shown, "APPENDIX");
    useForm(other, "APPENDIX");
    medicalTotal1 = getFieldSumValue("total", "MEDICAL", shown);
    medicalTotal2 = getFieldSumValue("total", "MEDICAL", other);
    // Half the couple's total, so that splits from -M to M cover claims from 0 to everything.
    maxValue = std::max(0.0, (medicalTotal1 + medicalTotal2) * 0.5);
    kept1 = keepText("medicalToSpouse", "APPENDIX", shown);
    kept2 = keepText("medicalToSpouse", "APPENDIX", other);
    toAmount1 = kept1.value;
    toAmount2 = kept2.value;
    // Where the returns stand now.
    valueBuff = std::max(-maxValue, (amountOf("line330", "S1", other) - amountOf("line330", "S1", shown)) / 2);
    maxValue1 = 0;
    // Sample 10 is the even split, 0; samples 0 and 20 give one return the whole amount.
    for (std::size_t i = 0; i < 21; ++i) sampleAt(i, static_cast<double>(i) * maxValue / 10 - maxValue);
    xbase = static_cast<int>(truncWhole(0.5 * width));
    ybase = static_cast<int>(truncWhole(0.45 * height));
    // The axis has to hold 4M, because draw places a bar from x - M to x + M and x itself runs
    // from -M to M.
    xrate = maxValue > 0 ? 0.9 * width / (4 * maxValue) : 0;
    yrate = maxValue1 > 0 ? 0.5 * height / maxValue1 * 0.8 : 0;
    scrollRate = maxValue > 1000 ? static_cast<int>(truncWhole(maxValue / 1000)) : 1;
    // One step wider than the samples on each side.
    slider.minValue = truncWhole(valueList[0].x / scrollRate) - 1;
    // takeSlider's clamp brings the extra step back to M.
    slider.maxValue = truncWhole(valueList[20].x / scrollRate) + 1;
    slider.setValue(roundWhole(valueBuff / scrollRate));
    opening = valueBuff;
    changeScroll();
    writeKept(toAmount1, kept1);
    writeKept(toAmount2, kept2);
    services().info("");
}

void Picture3::changeScroll() {
    const double d = maxValue / 10;
    int k = takeSlider(*this, d, 10);
    text[7].text = money(maxValue - currValue);
    text[8].text = money(currValue + maxValue);
    if (k > 20 || k < 0) return;
    showEstimates(k, d);
}

Drawing Picture3::draw() const {
    Drawing d;
    drawGround(d, true);
    drawCurves(d);
    // The bar is 2M long and slides with the split. With M = 2,000 and a split of 500 it runs from
    // -1,500 to 2,500, so its parts left and right of zero are the two claims.
    d.push_back({Stroke::Kind::Line, "blue", 5, double(x(currValue - maxValue)), double(ybase),
                 double(x(currValue + maxValue)), double(ybase)});
    drawStem(d, valueBuff, yValue(valueBuff), "blue");
    return d;
}

}  // namespace qm

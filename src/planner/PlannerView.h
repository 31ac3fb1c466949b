// What the four planners share: the samples of a planner chart view, the
// mapping from amounts to view positions, the estimate between samples, the
// best-value search, and the sheet's controls as plain state (sliders, result
// fields, labels) that the windows mirror. Everything here reads and writes the
// live returns through the model's field access, as a typed entry would; it
// never touches a window.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// One sample: an input amount and the result read for it.
struct PlannerSample {
    double x = 0;
    double y = 0;
};
using SampleList = std::array<PlannerSample, 21>;

// A drawing as a list of strokes in view units (y grows upward, origin at the
// bottom left). The windows turn it into SVG.
struct Stroke {
    enum class Kind { Line, Circle, Rect, Text };
    enum class Align { Start, Middle, End };
    Kind kind = Kind::Line;
    std::string colour;  // "black", "red", ... or "rgba(r,g,b,a)"
    double width = 1;    // line width; a circle's diameter; a text's type size
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a rectangle's corners; a circle's centre or a text's baseline point in x1, y1
    std::string text;    // a text's words
    Align align = Align::Start;  // where a text stands against its point

    Stroke() = default;
    Stroke(Kind k, std::string c, double w, double ax1, double ay1, double ax2, double ay2)
        : kind(k), colour(std::move(c)), width(w), x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}
    // A line of text of the given size whose baseline starts, centres or ends at (x, y).
    static Stroke label(std::string words, std::string c, double size, double x, double y, Align a = Align::Start) {
        Stroke s(Kind::Text, std::move(c), size, x, y, x, y);
        s.text = std::move(words);
        s.align = a;
        return s;
    }
};
using Drawing = std::vector<Stroke>;

// A slider: whole-number positions between a minimum and a maximum. The frame
// (left edge and width) is what the sheet's layout gives; the donation planner
// moves and narrows its split slider.
struct SliderState {
    double minValue = 0;
    double maxValue = 0;
    double value = 0;
    double left = 0;
    double width = 300;
    // The position as the control reports it: a whole number.
    int intValue() const;
    // Sets the position, kept within the range.
    void setValue(double v);
};

// A result field of a sheet: its text and whether it shows in red.
struct ResultField {
    std::string text;
    bool red = false;
};

// Reads a field of copy 0 of a form of a return as a number (an empty field,
// or one of a deferred form not set up, reads as 0).
double amountOf(std::string_view field, std::string_view form, int taxpayer);
// Writes an amount as "%f" text into copy 0 of a form of a return.
void writeAmount(double amount, std::string_view field, std::string_view form, int taxpayer);
// A field as found when a planner opened: writing its kept amount back gives
// the very text it held (an empty line stays empty) when the amount is the
// one found, and the amount as "%f" otherwise.
struct KeptText {
    std::string field, form;
    int taxpayer = 0;
    std::string text;
    double value = 0;
};
KeptText keepText(std::string_view field, std::string_view form, int taxpayer);
void writeKept(double amount, const KeptText& kept);
// T1 line 484/485 of a return: negative for a refund, positive for a balance owing.
double refundOf(int taxpayer);
// An amount in the pattern "#,##0.00", and a ratio in "#,##0.00%" (times 100).
std::string money(double amount);
std::string percent(double ratio);
// round() and trunc() that answer 0 for a value that is not finite, so no NaN
// or infinity reaches a position or an index.
double roundWhole(double x);
double truncWhole(double x);
// A quotient that is 0 when the divisor is 0 (or the result is not finite).
double safeDiv(double a, double b);

// How many cents the refund or balance owing of a couple may stray from its
// trend through the rounding of each line to the cent.
constexpr int kRoundingOfResultsCents = 5;

// The best-value search over one input: from the window around the start,
// coarse passes of 20 sub-steps narrow the window until the sub-step falls
// below one cent, then a last pass walks in cents. The smallest objective
// wins; among equal values the lowest input of the window. A search that
// ends within the last window next to an end of the range ends on that end
// when the end's result is within the rounding of the results of the best
// found. A step that is not above 0 searches nothing and answers the start.
double bestInputValue(double low, double high, double start, double step,
                      const std::function<double(double)>& objective);

// The index of the first sample with the smallest result (the lowest input
// among equal results).
int bestSample(const SampleList& list);

// The type size of the words of a planner chart: its axis amounts and legend.
constexpr double kChartTextSize = 12;

// The drawing view shared by the planners: samples, scale, slider and fields.
class PlannerChartView {
public:
    PlannerChartView(int resultFields, int labels);
    virtual ~PlannerChartView();

    // The view's bounds.
    double width = 600;
    double height = 300;

    SampleList valueList{};
    int xbase = 0, ybase = 0;
    double xrate = 0, yrate = 0;
    int scrollRate = 1;
    double maxValue = 0;
    double valueBuff = 0;
    double currValue = 0;
    bool needsDisplay = false;
    // The amount the return holds when the planner opens. The slider stands on
    // the step nearest to it; the first changeScroll takes the amount itself,
    // so the planner opens at what the form holds, not at that step.
    std::optional<double> opening;

    // The sheet's controls: result fields 1 to N (entry 0 unused), labels 1 to M.
    SliderState slider;
    std::vector<ResultField> text;
    std::vector<std::string> label;
    // The chart's legend: each curve's colour and what it shows.
    std::vector<std::pair<std::string, std::string>> legend;

    // Samples the returns and sets up the scale and the slider; the returns
    // hold their amounts again when it ends (the donation planner's excepted).
    virtual void genList() = 0;
    // Close: the forms the planner put in use in a return only to work on
    // them are out of use again, once the kept values are back in them.
    void putFormsBack();
    // The slider moved: the chosen amount and the estimates from the samples.
    virtual void changeScroll() = 0;
    // The chart as strokes.
    virtual Drawing draw() const = 0;

    // Horizontal and vertical view positions of an amount and of a result.
    int x(double v) const;
    int y(double v) const;
    // The result at an input amount from the samples (the segment from the
    // first sample at or above it).
    double yValue(double v) const;

protected:
    // Puts a form in use in a return when its form list shows it as not used,
    // noting it for putFormsBack.
    void useForm(int taxpayer, const char* formName);
    // The estimate between samples: at sample k (0 to 20) of step d, the
    // segment to the right of k, or the last sample for k = 20.
    static double estimate(const SampleList& list, int k, double d, double at);
    // The white ground; with bands, the light grey that shades the horizontal
    // axis beyond the samples of a view whose vertical axis stands in the middle.
    void drawGround(Drawing& d, bool bands) const;
    // The axes with the amounts at their ends (and at the crossing when the
    // vertical axis stands inside), and the legend along the top; then a
    // curve of 20 segments.
    void drawAxes(Drawing& d) const;
    // The middle of the key of legend entry i: the short line in the curve's colour.
    std::pair<double, double> legendKey(std::size_t i) const;
    void drawCurve(Drawing& d, const SampleList& list, const char* colour) const;
    // The stem at the amount marked, from the axis to the curve.
    void drawStem(Drawing& d, double at, double result, const char* colour) const;

private:
    // The forms put in use since the planner opened: (return, form name).
    std::vector<std::pair<int, std::string>> formsPutInUse_;
};

}  // namespace qm

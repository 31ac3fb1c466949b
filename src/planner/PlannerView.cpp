#include "planner/PlannerView.h"

#include <algorithm>
#include <cmath>

#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

int SliderState::intValue() const { return clampedInteger<int>(value); }

void SliderState::setValue(double v) {
    if (!std::isfinite(v)) v = minValue;
    value = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

double amountOf(std::string_view field, std::string_view form, int taxpayer) {
    return getFieldValue(field, form, 0, taxpayer).doubleValue();
}

void writeAmount(double amount, std::string_view field, std::string_view form, int taxpayer) {
    setFieldValue(formatF(std::isfinite(amount) ? amount : 0), field, form, 0, taxpayer);
}

KeptText keepText(std::string_view field, std::string_view form, int taxpayer) {
    FieldData* f = findField(field, form, 0, taxpayer);
    return {std::string(field), std::string(form), taxpayer, f ? f->value : std::string(),
            amountOf(field, form, taxpayer)};
}

void writeKept(double amount, const KeptText& kept) {
    if (amount == kept.value)
        setFieldValue(kept.text, kept.field, kept.form, 0, kept.taxpayer);
    else
        writeAmount(amount, kept.field, kept.form, kept.taxpayer);
}

double refundOf(int taxpayer) { return amountOf("line484_485", "T1", taxpayer); }

std::string money(double amount) { return formatNumber(roundTo(std::isfinite(amount) ? amount : 0, 2), 2); }

std::string percent(double ratio) { return money(ratio * 100) + "%"; }

double roundWhole(double x) { return std::isfinite(x) ? std::round(x) : 0; }
double truncWhole(double x) { return std::isfinite(x) ? std::trunc(x) : 0; }

double safeDiv(double a, double b) {
    if (b == 0) return 0;
    double q = a / b;
    return std::isfinite(q) ? q : 0;
}

double bestInputValue(double low, double high, double start, double step,
                      const std::function<double(double)>& objective) {
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high)) return start;
    // The range's ends. A window that reaches an end ends on it exactly.
    const double bottom = low, top = high;
    auto atTop = [top](double x) { return std::fabs(x - top) < 0.005 ? top : x; };
    for (;;) {
        // The window: one step on the inner side of a bound, one each side otherwise.
        double a, u;
        if (start == low) {
            a = low;
            u = step / 20;
        } else if (start == high) {
            a = high - step;
            u = step / 20;
        } else {
            a = start - step;
            u = step / 10;
        }
        const double h = atTop(a + 20 * u);
        double bestX = a, bestV = objective(a);
        auto consider = [&](double x) {
            double v = objective(x);
            if (v < bestV) bestX = x, bestV = v;
        };
        if (u >= 0.01) {
            for (int j = 1; j <= 20; ++j) consider(j == 20 ? h : a + u * j);
            low = a;
            high = h;
            start = bestX;
            step = u;
            continue;
        }
        // The last pass walks in cents up to the window's end, which it evaluates last.
        for (int j = 1; j <= 25; ++j) {
            double x = a + 0.01 * j;
            if (x >= h) break;
            consider(x);
        }
        consider(h);
        // Each line of a return is rounded to the cent, so over the last cents
        // the results rise and fall by a cent or two around their trend. When
        // the search has come down to an end of the range, a split a few cents
        // from it that seems better by no more than that rounding is not: the
        // end is the best split (a claim made whole on one return, the whole
        // pension split).
        for (double end : {bottom, top}) {
            if (bestX == end || std::fabs(bestX - end) >= 20 * 0.01) continue;
            if (objective(end) <= bestV + kRoundingOfResultsCents / 100.0) return end;
        }
        return bestX;
    }
}

int bestSample(const SampleList& list) {
    int best = 0;
    for (int i = 1; i < 21; ++i)
        if (list[static_cast<std::size_t>(i)].y < list[static_cast<std::size_t>(best)].y) best = i;
    return best;
}

void PlannerChartView::useForm(int taxpayer, const char* formName) {
    Taxpayer* t = taxpayerAt(taxpayer);
    if (!t) return;
    int row = t->formList.indexOf(formName);
    if (row < 0 || t->formList.getFormType(row) == "D" || t->formList.getFormUsed(row)) return;
    t->addForm(formName);
    if (t->formList.getFormUsed(row)) formsPutInUse_.emplace_back(taxpayer, formName);
}

void PlannerChartView::putFormsBack() {
    for (const auto& [taxpayer, formName] : formsPutInUse_) {
        // A form that keeps an amount the person applied stays in use.
        Taxpayer* t = taxpayerAt(taxpayer);
        FormBase* type = t ? t->form(formName) : nullptr;
        FormData* copy = type ? type->copy(0) : nullptr;
        if (!copy) continue;
        const auto& fields = copy->fields();
        if (std::none_of(fields.begin(), fields.end(), [](const auto& f) { return f->isInput() && !f->dispValue().empty(); }))
            t->switchFormOff(t->formList.indexOf(formName));
    }
    formsPutInUse_.clear();
}

PlannerChartView::PlannerChartView(int resultFields, int labels)
    : text(static_cast<std::size_t>(resultFields + 1)), label(static_cast<std::size_t>(labels + 1)) {}

PlannerChartView::~PlannerChartView() = default;

int PlannerChartView::x(double v) const { return clampedInteger<int>(xbase + v * xrate); }
int PlannerChartView::y(double v) const { return clampedInteger<int>(ybase + v * yrate); }

double PlannerChartView::yValue(double v) const {
    int i = 0;
    while (i < 21 && !(v <= valueList[static_cast<std::size_t>(i)].x)) ++i;
    if (i >= 20) return valueList[20].y;
    const PlannerSample& a = valueList[static_cast<std::size_t>(i)];
    const PlannerSample& b = valueList[static_cast<std::size_t>(i + 1)];
    if (b.y == a.y) return a.y;
    return a.y + (b.y - a.y) * safeDiv(v - a.x, b.x - a.x);
}

double PlannerChartView::estimate(const SampleList& list, int k, double d, double at) {
    if (k <= 0) k = 0;
    if (k >= 20) return list[20].y;
    const PlannerSample& a = list[static_cast<std::size_t>(k)];
    const PlannerSample& b = list[static_cast<std::size_t>(k + 1)];
    return a.y + safeDiv(at - a.x, d) * (b.y - a.y);
}

void PlannerChartView::drawGround(Drawing& d, bool bands) const {
    d.push_back({Stroke::Kind::Rect, "white", 0, 0, 0, width, height});
    if (!bands) return;
    const char* grey = "rgba(230,230,230,0.5)";
    d.push_back({Stroke::Kind::Rect, grey, 0, 0, 0, 0.25 * width + 0.0225 * width, height});
    d.push_back({Stroke::Kind::Rect, grey, 0, 0.75 * width - 0.0225 * width, 0, width, height});
}

void PlannerChartView::drawAxes(Drawing& d) const {
    const double left = 0.05 * width, right = 0.95 * width, bottom = 0.05 * height, top = 0.9 * height;
    d.push_back({Stroke::Kind::Line, "black", 1, double(xbase), bottom, double(xbase), top});
    d.push_back({Stroke::Kind::Line, "black", 1, left, double(ybase), right, double(ybase)});

    // The amounts the axes' ends stand for, read back through the scale.
    const double size = kChartTextSize;
    const double under = ybase - size - 2;
    d.push_back(Stroke::label(money(safeDiv(left - xbase, xrate)), "black", size, left, under));
    d.push_back(Stroke::label(money(safeDiv(right - xbase, xrate)), "black", size, right, under, Stroke::Align::End));
    if (xbase > left + 0.1 * width && xbase < right - 0.1 * width)
        d.push_back(Stroke::label(money(0), "black", size, xbase + 3, under));
    d.push_back(Stroke::label(money(safeDiv(top - ybase, yrate)), "black", size, xbase + 3, top - size));
    d.push_back(Stroke::label(money(safeDiv(bottom - ybase, yrate)), "black", size, xbase + 3, bottom + 3));

    // The legend: a short line in each curve's colour and its name, in equal
    // slots across the top; a name too long for its slot is shortened.
    if (legend.empty()) return;
    const double slot = (right - left) / static_cast<double>(legend.size());
    const double baseline = height - size - 3;
    const std::size_t fits = static_cast<std::size_t>(std::max(4.0, (slot - 22) / (0.55 * size)));
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const auto [at, y] = legendKey(i);
        d.push_back({Stroke::Kind::Line, legend[i].first, 2, at - 6, y, at + 6, y});
        std::string name = legend[i].second;
        if (name.size() > fits) {
            std::size_t cut = fits - 1;  // not inside a character of several bytes
            while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
            name = trim(name.substr(0, cut)) + "...";
        }
        d.push_back(Stroke::label(name, "black", size, at + 10, baseline));
    }
}

std::pair<double, double> PlannerChartView::legendKey(std::size_t i) const {
    const double left = 0.05 * width, right = 0.95 * width;
    const double slot = (right - left) / static_cast<double>(std::max<std::size_t>(legend.size(), 1));
    return {left + static_cast<double>(i) * slot + 6, height - kChartTextSize};
}

void PlannerChartView::drawCurve(Drawing& d, const SampleList& list, const char* colour) const {
    for (std::size_t i = 0; i < 20; ++i)
        d.push_back({Stroke::Kind::Line, colour, 1, double(x(list[i].x)), double(y(list[i].y)),
                     double(x(list[i + 1].x)), double(y(list[i + 1].y))});
}

void PlannerChartView::drawStem(Drawing& d, double at, double result, const char* colour) const {
    d.push_back({Stroke::Kind::Line, colour, 1, double(x(at)), double(ybase), double(x(at)), double(y(result))});
}

}  // namespace qm

#include "forms/BracketChart.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "forms/FormHelpers.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The amount source "field" or "FORM field" as the readers take it.
std::pair<std::string_view, std::string_view> amountSource(std::string_view amount) {
    // "S1 line409" gives the field "line409" and the form "S1"; "line1" gives an empty form.
    auto blank = amount.find(' ');
    if (blank == std::string_view::npos) return {amount, {}};
    return {amount.substr(blank + 1), amount.substr(0, blank)};
}

}  // namespace

// The names are put together once per chart, the first time one is asked for:
// the chart's calculations read them on every recalculation.
const std::string& BracketChart::fieldName(int column, int line) const {
    // The names are filed under the chart's address, so a chart must stay at one address, with
    // prefix and firstLine unchanged, once a name was asked for.
    static std::unordered_map<const BracketChart*, std::vector<std::string>> made;
    std::vector<std::string>& names = made[this];
    if (names.empty()) {
        for (int c = 1; c <= columns(); ++c)
            for (int l = firstLine; l < firstLine + linesPerColumn; ++l)
                names.push_back(columns() == 1 ? std::string(prefix) + "line" + std::to_string(l)
                                               : std::string(prefix) + std::to_string(c) + "_line" + std::to_string(l));
    }
    // `line` is the position 1 to 7, not the number printed on the form: with firstLine 18,
    // position 1 gives "line18". Column 2, position 3 is index 9.
    return names[static_cast<std::size_t>((column - 1) * linesPerColumn + line - 1)];
}

void BracketChart::declare(FormData& copy, bool results) const {
    double lowerTax = base;
    for (int c = 1; c <= columns(); ++c) {
        const double bound = figures.lowerBounds[c - 1];
        const double rate = figures.ratesPercent[c - 1];
        if (c > 1) {
            const double below = figures.lowerBounds[c - 2];
            lowerTax += (bound - below) * figures.ratesPercent[c - 2] / 100;
        }
        const bool wholeRate = rate == std::floor(rate);
        copy.new_field(fieldName(c, 1), fieldTypeMoney);
        copy.new_field(fieldName(c, 2), fieldTypeMoney, subTypeNone, -1, year::figureText(bound).c_str());
        copy.new_field(fieldName(c, 3), fieldTypeMoney);
        copy.new_field(fieldName(c, 4), fieldTypePercent, subTypeNone, wholeRate ? -1 : 2,
                       year::figureText(rate).c_str());
        copy.new_field(fieldName(c, 5), fieldTypeMoney);
        copy.new_field(fieldName(c, 6), fieldTypeMoney, subTypeNone, -1, year::figureText(std::round(lowerTax)).c_str());
        if (results) copy.new_field(fieldName(c, 7), fieldTypeMoney);
    }
}

void BracketChart::link(FormBase& type) const {
    for (int c = 1; c <= columns(); ++c) links(type, fieldName(c, 1), {amount});
    for (int c = 1; c <= columns(); ++c) links(type, fieldName(c, 3), {fieldName(c, 1), fieldName(c, 2)});
    for (int c = 1; c <= columns(); ++c) links(type, fieldName(c, 5), {fieldName(c, 3), fieldName(c, 4)});
    for (int c = 1; c <= columns(); ++c)
        links(type, fieldName(c, 7), {fieldName(c, 1), fieldName(c, 5), fieldName(c, 6)});
}

double BracketChart::tax() const {
    double x = 0;
    for (int c = 1; c <= columns(); ++c) x = std::max(x, val(fieldName(c, 7)));
    return x;
}

// Line 1: the amount when it falls in the column's bracket; the first column of
// several holds every amount up to the second bound, zero included.
void BracketChart::line1(int c) const {
    auto [field, form] = amountSource(amount);
    const double x = val(field, form);
    const bool aboveLow = (c == 1 && columns() > 1) || x > figures.lowerBounds[c - 1];
    // A high of 0 means no upper limit. An amount equal to a bound belongs to the lower column:
    // with bounds 0 and 10000, 10000 falls in column 1 and 10000.01 in column 2.
    const double high = c < columns() ? figures.lowerBounds[c] : figures.top;
    const bool belowHigh = high == 0 || x <= high;
    if (aboveLow && belowHigh)
        setResult(x);
    else
        setResult0(0);
}

void BracketChart::line3(int c) const { setResult(pos(val(fieldName(c, 1)) - val(fieldName(c, 2)))); }

// Unlike in declare, nothing is divided by 100 here, so the rate has to be read as a fraction.
void BracketChart::line5(int c) const { setResult(val(fieldName(c, 3)) * val(fieldName(c, 4))); }

void BracketChart::line7(int c) const {
    if (val(fieldName(c, 1)) == 0)
        setResult0(0);
    else
        setResult(val(fieldName(c, 5)) + val(fieldName(c, 6)));
}

}  // namespace qm

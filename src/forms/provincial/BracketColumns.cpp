/*
 * Works a bracket table out for whichever form copy holds it. The amount read from the table's
 * source lands in the column whose band holds it; that column's rows then chain from amount to
 * excess, product and result, while the other columns stay at 0. One function per row serves all
 * the columns and finds its own from the name of the field being calculated, so the row methods
 * work only during a calculation, on a copy that is a ProvincialCopy.
 */
#include "forms/provincial/BracketColumns.h"

#include <cstdlib>
#include <limits>

#include "forms/FormHelpers.h"
#include "forms/provincial/ProvincialSet.h"

namespace qm {

namespace {

// The form and field of the table's source ("NB428 line6155" or "line29").
std::pair<std::string_view, std::string_view> sourceOf(const BracketTable& t) {
    // Both parts are views into the table's own text, with nothing copied. A source without a
    // blank gives an empty form name.
    std::string_view s(t.source);
    auto blank = s.find(' ');
    if (blank == std::string_view::npos) return {{}, s};
    return {s.substr(0, blank), s.substr(blank + 1)};
}

// The table of the copy being calculated and the column of the field being calculated.
const BracketTable& tableOf(FormData& copy) { return *static_cast<ProvincialCopy&>(copy).bracketTable(); }
// Skips the prefix and the three letters of "col"; atoi then stops at the underscore:
// "line72_col1_line7" with the prefix "line72_" gives 1. Columns count from 1, so the table's
// array is read at k - 1.
int columnOf(const BracketTable& t) {
    const std::string& name = currCalculationField->fieldName;
    return std::atoi(name.c_str() + std::char_traits<char>::length(t.prefix) + 3);
}
double cell(const BracketTable& t, int column, int row) { return val(bracketCell(t, column, row)); }

// Row 1: the amount when it falls in the column's band (above the bound of the
// column before, at most the column's own bound), else 0.
void row1(FormData& copy) {
    const BracketTable& t = tableOf(copy);
    const int k = columnOf(t);
    const auto [form, field] = sourceOf(t);
    const double x = val(field, form);
    // The first column has no lower bound, so it also takes 0 and negative amounts. An amount on a
    // bound stays in the lower column: with bounds of 100 and 200, 100 goes to column 1 and 150 to
    // column 2.
    const double lower = k == 1 ? -std::numeric_limits<double>::infinity() : t.columns[k - 2].upTo;
    // An upTo of 0 means the column has no upper bound.
    const double upper = t.columns[k - 1].upTo == 0 ? std::numeric_limits<double>::infinity() : t.columns[k - 1].upTo;
    if (x > lower && x <= upper)
        setResult(x);
    else
        setResult0(0);
}

// Row 3: the amount above the threshold.
void row3(FormData& copy) {
    const BracketTable& t = tableOf(copy);
    const int k = columnOf(t);
    const double amount = cell(t, k, 1);
    if (amount != 0)
        setResult(pos(amount - cell(t, k, 2)));
    else
        setResult0(0);
}

// Row 5: row 3 at the column's rate.
void row5(FormData& copy) {
    const BracketTable& t = tableOf(copy);
    const int k = columnOf(t);
    setResult(cell(t, k, 3) * cell(t, k, 4));
}

// Row 7: row 5 plus the tax at the threshold, when the column holds the amount.
void row7(FormData& copy) {
    const BracketTable& t = tableOf(copy);
    const int k = columnOf(t);
    // Row 6 is filled in every column, so without this test the columns that do not hold the
    // amount would add their base to the total. With resultOnProduct, a product of 0 gives 0 even
    // where the column holds the amount.
    if (cell(t, k, t.resultOnProduct ? 5 : 1) != 0)
        setResult(cell(t, k, 5) + cell(t, k, 6));
    else
        setResult0(0);
}

}  // namespace

std::string bracketCell(const BracketTable& t, int column, int row) {
    return std::string(t.prefix) + "col" + std::to_string(column) + "_line" + std::to_string(row);
}

void declareBracketResults(FormData& copy, const BracketTable& t) {
    for (int k = 1; k <= t.count; ++k) copy.new_field(bracketCell(t, k, 7), fieldTypeMoney);
}

void declareBracketColumns(FormData& copy, const BracketTable& t, bool results) {
    for (int k = 1; k <= t.count; ++k) {
        const BracketColumn& c = t.columns[k - 1];
        copy.new_field(bracketCell(t, k, 1), fieldTypeMoney);
        // Rows 2, 4 and 6 get their values from the table here; no method calculates them.
        copy.new_field(bracketCell(t, k, 2), fieldTypeMoney, subTypeNone, -1, c.threshold);
        copy.new_field(bracketCell(t, k, 3), fieldTypeMoney);
        copy.new_field(bracketCell(t, k, 4), fieldTypePercent, subTypeNone, c.rateDecimals, c.rate);
        copy.new_field(bracketCell(t, k, 5), fieldTypeMoney);
        copy.new_field(bracketCell(t, k, 6), fieldTypeMoney, subTypeNone, -1, c.base);
        if (results) copy.new_field(bracketCell(t, k, 7), fieldTypeMoney);
    }
}

void declareBracketLinks(FormBase& type, const BracketTable& t) {
    const auto [form, field] = sourceOf(t);
    for (int k = 1; k <= t.count; ++k) {
        auto c = [&](int row) { return bracketCell(t, k, row); };
        type.add_field_src(c(1), field, form);
        type.add_field_src(c(3), c(1));
        type.add_field_src(c(3), c(2));
        type.add_field_src(c(5), c(3));
        type.add_field_src(c(5), c(4));
        // Matches the test in row7, which reads row 1 only in this case.
        if (!t.resultOnProduct) type.add_field_src(c(7), c(1));
        type.add_field_src(c(7), c(5));
        type.add_field_src(c(7), c(6));
    }
}

void addBracketMethods(MethodTable& methods, const BracketTable& t) {
    for (int k = 1; k <= t.count; ++k) {
        methods.calc.emplace(bracketCell(t, k, 1) + "_cal", &row1);
        methods.calc.emplace(bracketCell(t, k, 3) + "_cal", &row3);
        methods.calc.emplace(bracketCell(t, k, 5) + "_cal", &row5);
        methods.calc.emplace(bracketCell(t, k, 7) + "_cal", &row7);
    }
}

double bracketTotal(const BracketTable& t, double amount) {
    const double top = t.columns[t.count - 1].upTo;
    // Above the last bound no column holds the amount and the sum would be 0, so the maximum
    // stands in its place. A last bound of 0 means no top, and the maximum is then not used.
    if (top != 0 && amount > top) return t.maximum;
    double total = 0;
    for (int k = 1; k <= t.count; ++k) total += cell(t, k, 7);
    return total;
}

}  // namespace qm

// The bracket chart of a tax or credit form: one column per bracket, each of
//   line 1  the amount, when it falls in the column's bracket
//   line 2  the bracket's lower bound
//   line 3  line 1 minus line 2
//   line 4  the bracket's rate
//   line 5  line 3 times line 4
//   line 6  the tax on the brackets below
//   line 7  line 5 plus line 6, when line 1 holds the amount.
// A form describes its chart once (field prefix, amount, figures) and declares,
// links and registers it in one line each; a provincial tax form gives its own
// bounds and rates.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "forms/year2009/Year2009.h"
#include "model/FormBase.h"
#include "model/MethodTable.h"

namespace qm {

struct BracketChart {
    // Fields "<prefix><column>_line<n>": "col" gives col1_line1 ... col4_line7;
    // a chart of one column leaves the column out: "line51_" gives line51_line1.
    const char* prefix;
    // The amount the chart is applied to: "line1" on the form, or "S1 line409".
    const char* amount;
    year::BracketTable figures;
    // The amount the chart gives at its first lower bound. A chart of one column
    // holds only the amounts above that bound (its form handles the rest).
    double base = 0;
    // The number its line 1 carries on the form: a chart of lines 18 to 24 gives 18.
    int firstLine = 1;

    static constexpr int linesPerColumn = 7;
    constexpr int columns() const { return static_cast<int>(figures.lowerBounds.size()); }
    const std::string& fieldName(int column, int line) const;

    // Declares the seven lines of every column on the copy's current page, with
    // the bounds, rates and lower taxes as their default texts; `results` false
    // leaves out line 7 (a deferred form declares it before, as a public field).
    void declare(FormData& copy, bool results = true) const;
    // Links line 1 of every column to the amount and each later line to the lines it uses.
    void link(FormBase& type) const;
    // Inside a calculation that declared line 7 of every column as sources: the
    // total of the column that holds the amount.
    double tax() const;

    // The calculation methods of one column.
    void line1(int column) const;
    void line3(int column) const;
    void line5(int column) const;
    void line7(int column) const;
};

namespace detail {

template <const BracketChart& chart, int column>
void addBracketColumn(MethodTable& t) {
    t.addCalc(chart.fieldName(column, 1) + "_cal", [](FormData&) { chart.line1(column); });
    t.addCalc(chart.fieldName(column, 3) + "_cal", [](FormData&) { chart.line3(column); });
    t.addCalc(chart.fieldName(column, 5) + "_cal", [](FormData&) { chart.line5(column); });
    t.addCalc(chart.fieldName(column, 7) + "_cal", [](FormData&) { chart.line7(column); });
}

template <const BracketChart& chart, std::size_t... I>
void addBracketColumns(MethodTable& t, std::index_sequence<I...>) {
    (addBracketColumn<chart, static_cast<int>(I) + 1>(t), ...);
}

}  // namespace detail

// In a copy class's method table: the calculation methods of the chart's columns.
template <const BracketChart& chart>
void addBracketChart(MethodTable& t) {
    detail::addBracketColumns<chart>(t, std::make_index_sequence<static_cast<std::size_t>(chart.columns())>{});
}

}  // namespace qm

/*
 * Finds a province's row by scanning one fixed table for its code, and derives its lowest tax rate
 * as a fraction or as percent text.
 */
#include "forms/year2009/ProvincialFigures.h"

#include <string>

#include "model/Globals.h"

namespace qm {

namespace {

// The rows, in the order of their codes.
constexpr const ProvinceFigures* table[] = {
    &year::ab::row, &year::bc::row, &year::mb::row, &year::nb::row, &year::nl::row, &year::ns::row,
    &year::nt::row, &year::nu::row, &year::on::row, &year::pe::row, &year::sk::row, &year::yt::row,
};

// Without a chart the flat percent applies: a flat 10 gives 0.1 from lowestRate.
double lowestPercent(const TaxFormFigures& f) { return f.tax.chart ? f.tax.chart->figures.ratesPercent[0] : f.flatPercent; }
}  // namespace

double lowestRate(const TaxFormFigures& f) { return lowestPercent(f) / 100; }
std::string lowestRateText(const TaxFormFigures& f) { return year::figureText(lowestPercent(f)); }

// Null for an unknown code, so callers can test for a province without a fault being reported.
const ProvinceFigures* provinceFigures(std::string_view code) {
    for (const ProvinceFigures* p : table)
        if (code == p->code) return p;
    return nullptr;
}

const ProvinceFigures& figuresOf(std::string_view code) {
    if (const ProvinceFigures* p = provinceFigures(code)) return *p;
    reportFault("no figures for province " + std::string(code));
    // Keeps the returned reference valid after the fault, with the first row's figures standing
    // in.
    return *table[0];
}

}  // namespace qm

/*
 * Holds the provinces' figures in one constant table and finds a row by its code. A caller that
 * can do without a row uses provinceFigures and tests for null; a form built on its row uses
 * figuresOf, which reports a missing one. Both hand out the table's own rows and not copies, so
 * the results stay valid while the program runs.
 */
#include "forms/provincial/ProvincialFigures.h"

#include <string>

#include "model/Globals.h"

namespace qm {

namespace {

// A marker and not an amount: whatever reads a column's top must take 0 as no limit.
constexpr double open = 0;  // the top column of a tax table has no upper bound

// A political contribution table of three columns: 75 % of the first band,
// 50 % of the second, 33.33 % of the third.
constexpr BracketTable politicalTable(const char* prefix, const char* source, const char* second,
                                      const char* third, const char* secondBase, const char* thirdBase,
                                      double firstTop, double secondTop, double thirdTop, bool onProduct,
                                      double maximum) {
    // Limits come in twice, as text and as number, and must agree: second with firstTop, third
    // with secondTop. Each base is the credit earned by the columns before it. For NB, 75 % of 200
    // is 150, and 50 % of the next 350 adds 175, giving 325. The third column adds 33.33 % of 525,
    // about 175, which reaches the maximum of 500. The count of 3 keeps the two empty columns out
    // of use.
    return {prefix,
            source,
            {{{"0", "75", -1, "0", firstTop},
              {second, "50", -1, secondBase, secondTop},
              {third, "33.33", 2, thirdBase, thirdTop},
              {},
              {}}},
            3,
            onProduct,
            maximum};
}

// To change a tax column, change every place its figures appear: its top is repeated as text at
// the start of the next column, and the lowest rate stands both beside the credit lines and in
// column 1. The bases follow from the rates: for BC, 5.06 % of 35716 is 1807, and 7.7 % of the
// next 35717 adds 2750, giving 4557. Row order matters only for the first row, which figuresOf
// falls back on.
const ProvinceFigures table[] = {
    {"BC",
     {9373, 8829, 8026, 8026, 1000, 7030, 11131, 0.03, 1949, "line24", "5.06", 2, "line26", "line27", 0.147, 2,
      {"line5833"}, "line30", "line38", "line40",
      {"", "line30",
       {{{"0", "5.06", 2, "0", 35716}, {"35716", "7.7", 1, "1807", 71433}, {"71433", "10.5", 1, "4557", 82014},
         {"82014", "12.29", 2, "5668", 99588}, {"99588", "14.7", 1, "7828", open}}},
       5, false, 0},
      0, 0.337},
     {},
     {},
     {60, 200, 5000}},
    {"MB",
     {8134, 8134, 0, 0, 1000, 6180, 9785, 0.03, 1728, "line26", "10.8", -1, "line28", "line29", 0.174, 2,
      {"line5833", "line5838"}, "line32", "line40", "line42",
      {"", "line32",
       {{{"0", "10.8", -1, "0", 31000}, {"31000", "12.75", -1, "3348", 67000}, {"67000", "17.4", -1, "7938", open}}},
       3, false, 0},
      0.5, 0.5},
     {},
     {},
     {120, 400, 5000}},
    {"NB",
     {8605, 8038, 7307, 7307, 1000, 6966, 11030, 0.03, 1947, "line23", "9.65", 2, "line25", "line26", 0.1795, 0,
      {}, "line29", "line37", "line39",
      {"", "line29",
       {{{"0", "9.65", 2, "0", 35707}, {"35707", "14.5", 2, "3446", 71415}, {"71415", "16", -1, "8623", 116105},
         {"116105", "17", -1, "15774", open}}},
       4, false, 0},
      0.57, 0.57},
     {4202, 31280, false, 8038, 4064, 2380, 0.12, 0.053,
      politicalTable("line72_", "NB428 line6155", "200", "550", "150", "325", 200, 550, 1075, true, 500),
      {"line57_line1", "line57_line2", "line57_line3", "line57_line4", "line6156_line1", "line6156_line2"}},
     {4202, 1000, 6966, 11030, 5000, 0},
     {120, 400, 5000}},
    {"NL",
     {7778, 6992, 6356, 6356, 1000, 5249, 7719, 0.03, 1694, "line24", "7.7", 1, "line26", "line27", 0.155, 2,
      {"line5833"}, "line30", "line38", "line40",
      {"", "line30",
       {{{"0", "7.7", 1, "0", 31061}, {"31061", "12.8", 1, "2392", 62121}, {"62121", "15.5", 1, "6367", open}}},
       3, false, 0},
      0.513, 0.513},
     {3655, 27209, false, 6992, 2470, 2099, 0.0975, 0.05,
      politicalTable("line52_", "NL428 line6175", "100", "550", "75", "300", 100, 550, 1150, true, 500),
      {"line6186_line1", "line6186_line2", "line6186_line3"}},
     {3655, 1000, 5249, 7719, 5000, 0},
     {60, 200, 5000}},
    {"NS",
     {7981, 7456, 6778, 6778, 1104, 4738, 7984, 0.03, 1637, "line25", "8.79", 2, "line27", "line28", 0.175, 2,
      {"line5823", "line5849"}, "line31", "line39", "line41",
      {"", "line31",
       {{{"0", "8.79", 2, "0", 29590}, {"29590", "14.95", 2, "2601", 59180}, {"59180", "16.67", 2, "7025", 93000},
         {"93000", "17.5", 1, "12662", open}}},
       4, false, 0},
      0.575, 0.575},
     {3897, 29010, false, 7456, 3246, 2207, 0.0885, 0.077, {}, {}},
     {3897, 1104, 4738, 7984, 5000, 0},
     {60, 200, 5000}},
    {"ON",
     {8881, 8295, 7541, 7541, 1228, 7175, 11360, 0.03, 2010, "line24", "6.05", 2, "line26", "line27", 0.1116, 2,
      {"line5833"}, "line30", "line38", "line40",
      {"", "line30",
       {{{"0", "6.05", 2, "0", 36848}, {"36848", "9.15", 2, "2229", 73698}, {"73698", "11.16", 2, "5601", open}}},
       3, false, 0},
      0.385, 0.4033},
     {4336, 32280, false, 8295, 4185, 2451, 0.074, 0.0513,
      politicalTable("line30_", "ON479 line6310", "372", "1240", "279", "713", 372, 1240, 2821, false, 1240), {}},
     {4336, 1228, 7175, 11360, 6141, 0},
     {143, 478, 6141}},
    {"PE",
     {7708, 7201, 6546, 6294, 1000, 6890, 10909, 0.03, 1678, "line25", "9.8", 1, "line27", "line28", 0.167, 2,
      {"line5823", "line5850"}, "line31", "line39", "line41",
      {"", "line31",
       {{{"0", "9.8", 1, "0", 31984}, {"31984", "13.8", 1, "3134", 63969}, {"63969", "16.7", 1, "7548", open}}},
       3, false, 0},
      0.575, 0.575},
     {3764, 28019, true, 6923, 4019, 2354, 0.105, 0.032,
      politicalTable("line76_", "PE428 line6338", "100", "550", "75", "300", 100, 550, 1150, true, 500), {}},
     {3764, 1000, 6890, 10909, 5000, -1},
     {120, 400, 5000}},
};

}  // namespace

// Compares the text of the code exactly, case included, and returns the first match. The table is
// short enough for a plain scan.
const ProvinceFigures* provinceFigures(std::string_view code) {
    for (const ProvinceFigures& p : table)
        if (code == p.code) return &p;
    return nullptr;
}

const ProvinceFigures& figuresOf(std::string_view code) {
    // If reportFault returns, the caller still gets a valid reference, but to the first row, BC.
    // The code is copied into a std::string because a string_view can't be joined to a literal
    // with +.
    if (const ProvinceFigures* p = provinceFigures(code)) return *p;
    reportFault("no figures for province " + std::string(code));
    return table[0];
}

}  // namespace qm

/*
 * Holds one constant row for each of twelve provinces and territories, saying which lines and
 * switches its tax form, worksheet, spouse schedule and tuition form use, and finds a row by its
 * two-letter code. A row joins the year's figures, taken from the year tables, to the form's line
 * names written here, so a changed rate or maximum belongs in the year tables and a moved line
 * here. The bracket charts come first because the rows name them as template arguments. The table
 * is private to this code; callers reach it through provinceFigures or figuresOf, and read the
 * lowest tax rate through the two helpers.
 */
#include "forms/provincial/kinds/ProvincialRows.h"

#include <string>

#include "model/Globals.h"

namespace qm {

namespace {

// The charts of each province's forms: their fields, the amount they apply to
// and the year's table of brackets.
namespace ab {
constexpr BracketChart politicalChart{"line46_chart1_col", "AB428 line6003", year::ab::politicalTable};
// The Alberta row pairs this chart with secondPoliticalMaximum, not with the maximum of the first
// chart.
constexpr BracketChart politicalChart2{"line46_chart2_col", "AB428 line6004", year::ab::politicalTable};
}  // namespace ab
namespace bc {
constexpr BracketChart tax{"col", "line30", year::bc::taxTable};
// The maximum of the credit is not part of the chart; the row hands it to chartOf beside the
// chart, from the year's worksheet figures.
constexpr BracketChart politicalChart{"line62_col", "BC428 line6040", year::bc::politicalTable};
}  // namespace bc
namespace mb {
// The prefix "col" recurs in the tax charts of the other provinces. It causes no clash, because
// each row names the chart of its own province.
constexpr BracketChart tax{"col", "line32", year::mb::taxTable};
constexpr BracketChart politicalChart{"line52_col", "MB428 line6140", year::mb::politicalTable};
}  // namespace mb
namespace nb {
// New Brunswick's row gives no basicTax block, the only one without it, and is alone in setting
// line6150Decimals to 0. Its worksheet also lists entryOnly fields, as only Newfoundland and
// Labrador's does besides.
constexpr BracketChart tax{"col", "line29", year::nb::taxTable};
constexpr BracketChart politicalChart{"line72_col", "NB428 line6155", year::nb::politicalTable};
}  // namespace nb
namespace nl {
constexpr BracketChart tax{"col", "line30", year::nl::taxTable};
// Shares the prefix "line52_col" with Manitoba's political chart; the amount line and the bracket
// table are what differ.
constexpr BracketChart politicalChart{"line52_col", "NL428 line6175", year::nl::politicalTable};
}  // namespace nl
namespace ns {
constexpr BracketChart tax{"col", "line31", year::ns::taxTable};
}  // namespace ns
namespace nt {
constexpr BracketChart tax{"col", "line29", year::nt::taxTable};
// The prefix ends at the underscore, without "col", and a fourth value follows the table, taken
// from the territory's own figures for the year. Only this chart and Nunavut's pass one.
constexpr BracketChart politicalChart{"line51_", "NT428 line6255",
                                      year::nt::politicalTable, year::nt::row.own.nt428PoliticalFirst};
}  // namespace nt
namespace nu {
constexpr BracketChart tax{"col", "line30", year::nu::taxTable};
// The amount is on NU479, not on the tax form NU428, so the form name in the source matters. The
// charts of Ontario and Yukon likewise read from a 479 form.
constexpr BracketChart politicalChart{"line16_", "NU479 line6391",
                                      year::nu::politicalTable, year::nu::row.own.nu479PoliticalFirst};
}  // namespace nu
namespace on {
constexpr BracketChart tax{"col", "line30", year::on::taxTable};
constexpr BracketChart politicalChart{"line30_col", "ON479 line6310", year::on::politicalTable};
}  // namespace on
namespace pe {
// Prince Edward Island's row is the only one whose spouse schedule sets codeLineDecimals to -1;
// the other rows give 0.
constexpr BracketChart tax{"col", "line31", year::pe::taxTable};
constexpr BracketChart politicalChart{"line76_col", "PE428 line6338", year::pe::politicalTable};
}  // namespace pe
namespace sk {
constexpr BracketChart tax{"col", "line32", year::sk::taxTable};
constexpr BracketChart politicalChart{"line58_col", "SK428 line6368", year::sk::politicalTable};
}  // namespace sk
namespace yt {
// Most credit amounts are the federal ones of Schedule 1, unchanged.
constexpr CreditCopy federalCopies[] = {
    {"line5808", "S1 line301"}, {"line5812", "S1 line303"}, {"line5816", "S1 line305"}, {"line5825", "S1 line367"},
    {"line5820", "S1 line306"}, {"line5834", "S1 line363"}, {"line5835", "S1 line364"}, {"line5838", "S1 line365"},
    {"line5836", "S1 line314"}, {"line5840", "S1 line315"}, {"line5844", "S1 line316"}, {"line5848", "S1 line318"},
};
constexpr BracketChart tax{"col", "line34", year::yt::taxTable};
// Yukon's worksheet takes this chart with its maximum like the others, but it is the only one to
// switch creditBlocks off.
constexpr BracketChart politicalChart{"line2_col", "YT479 line6385", year::yt::politicalTable};
}  // namespace yt

// The rows, in the order of their codes: the year's figures with the lines and
// switches of each province's forms.
constexpr ProvinceFigures rows[] = {
    // Alberta: one flat rate, the dependant amount on the tax form, donations in
    // three bands on the worksheet.
    {.code = "AB",
     .taxForm = {year::ab::row.taxForm, {
         .creditRateField = "line24", .lowestRateDecimals = 0, .donationLow = nullptr, .donationHigh = nullptr,
         .line6150Decimals = 2, .ownCredits = {"line5833"}, .taxLine = "line30", .splitTaxLine = "line32",
         .flatIncome = "line28", .flatRate = "line29", .dependantOnForm = true, .ownDonations = true,
         .basicTax = {.first = 37, .minimumTaxShare = year::ab::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::ab::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<ab::politicalChart>(year::ab::row.worksheet.politicalMaximum),
         .pages = {.supplement = 1, .supplementResult = 1, .dividends = 3, .political = 3},
         .secondPolitical = chartOf<ab::politicalChart2>(year::ab::row.worksheet.secondPoliticalMaximum),
     }},
     .spouse = {.codeLineDecimals = 0, .pensionValidated = true},
     .tuition = {year::ab::row.tuition}},
    {.code = "BC",
     .taxForm = {year::bc::row.taxForm, {
         .creditRateField = "line24", .lowestRateDecimals = 2, .donationLow = "line26", .donationHigh = "line27",
         .line6150Decimals = 2, .ownCredits = {"line5833"}, .tax = chartOf<bc::tax>(), .taxLine = "line38",
         .splitTaxLine = "line40", .adoptionOnSchedule1 = true,
         .basicTax = {.first = 45, .minimumTax = "line117", .minimumTaxShare = year::bc::row.taxForm.minimumTaxShare,
                      .minimumTaxFloored = true},
     }},
     .worksheet = {year::bc::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<bc::politicalChart>(year::bc::row.worksheet.politicalMaximum),
         .pages = {.supplement = 2, .supplementResult = 3, .dividends = 2, .political = 3},
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::bc::row.tuition}},
    {.code = "MB",
     .taxForm = {year::mb::row.taxForm, {
         .creditRateField = "line26", .lowestRateDecimals = 1, .donationLow = "line28", .donationHigh = "line29",
         .line6150Decimals = 2, .ownCredits = {"line5833", "line5838", "line6147"}, .tax = chartOf<mb::tax>(),
         .taxLine = "line40", .splitTaxLine = "line42",
         .basicTax = {.first = 47, .minimumTaxShare = year::mb::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::mb::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<mb::politicalChart>(year::mb::row.worksheet.politicalMaximum),
         .pages = {.supplement = 1, .supplementResult = 1, .dividends = 2, .political = 2},
     }},
     .spouse = {.codeLineDecimals = 0, .transfersAtStartUp = true},
     .tuition = {year::mb::row.tuition}},
    {.code = "NB",
     .taxForm = {year::nb::row.taxForm, {
         .creditRateField = "line23", .lowestRateDecimals = 2, .donationLow = "line25", .donationHigh = "line26",
         .line6150Decimals = 0, .tax = chartOf<nb::tax>(), .taxLine = "line37",
         .splitTaxLine = "line39",
     }},
     .worksheet = {year::nb::row.worksheet, {
         .thresholdTexts = false,
         .political = chartOf<nb::politicalChart>(year::nb::row.worksheet.politicalMaximum),
         .entryOnly = {"line57_line1", "line57_line2", "line57_line3", "line57_line4", "line6156_line1",
                       "line6156_line2"},
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::nb::row.tuition}},
    {.code = "NL",
     .taxForm = {year::nl::row.taxForm, {
         .creditRateField = "line24", .lowestRateDecimals = 1, .donationLow = "line26", .donationHigh = "line27",
         .line6150Decimals = 2, .ownCredits = {"line5833"}, .tax = chartOf<nl::tax>(), .taxLine = "line38",
         .splitTaxLine = "line40",
         .basicTax = {.first = 45, .minimumTax = "line117", .minimumTaxShare = year::nl::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::nl::row.worksheet, {
         .thresholdTexts = false,
         .political = chartOf<nl::politicalChart>(year::nl::row.worksheet.politicalMaximum),
         .entryOnly = {"line6186_line1", "line6186_line2", "line6186_line3"},
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::nl::row.tuition}},
    {.code = "NS",
     .taxForm = {year::ns::row.taxForm, {
         .creditRateField = "line25", .lowestRateDecimals = 2, .donationLow = "line27", .donationHigh = "line28",
         .line6150Decimals = 2, .ownCredits = {"line5823", "line5849"}, .tax = chartOf<ns::tax>(),
         .taxLine = "line39", .splitTaxLine = "line41",
         .basicTax = {.first = 46, .minimumTax = "line117", .minimumTaxShare = year::ns::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::ns::row.worksheet, {
         .thresholdTexts = false,
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::ns::row.tuition}},
    {.code = "NT",
     .taxForm = {year::nt::row.taxForm, {
         .creditRateField = "line23", .lowestRateDecimals = 1, .donationLow = "line25", .donationHigh = "line26",
         .line6150Decimals = 2, .tax = chartOf<nt::tax>(), .taxLine = "line37",
         .splitTaxLine = "line39",
         .basicTax = {.first = 44, .minimumTax = "line117", .minimumTaxShare = year::nt::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::nt::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<nt::politicalChart>(year::nt::row.worksheet.politicalMaximum),
         .pages = {.supplement = 2, .supplementResult = 2, .dividends = 2, .political = 3},
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::nt::row.tuition}},
    {.code = "NU",
     .taxForm = {year::nu::row.taxForm, {
         .creditRateField = "line24", .lowestRateDecimals = -1, .donationLow = "line26", .donationHigh = "line27",
         .line6150Decimals = 2, .ownCredits = {"line5823"}, .tax = chartOf<nu::tax>(), .taxLine = "line38",
         .splitTaxLine = "line40",
         .basicTax = {.first = 45, .minimumTax = "line117", .minimumTaxShare = year::nu::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::nu::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<nu::politicalChart>(year::nu::row.worksheet.politicalMaximum),
         .pages = {.supplement = 2, .supplementResult = 2, .dividends = 2, .political = 3},
     }},
     .spouse = {.codeLineDecimals = 0, .sumLine = "line6", .incomeLine = "line7", .creditsLine = "line8",
                .resultLine = "line10", .ownTransfers = {{{.line = "line5900", .source = "line5823"}}}},
     .tuition = {year::nu::row.tuition}},
    {.code = "ON",
     .taxForm = {year::on::row.taxForm, {
         .creditRateField = "line24", .lowestRateDecimals = 2, .donationLow = "line26", .donationHigh = "line27",
         .line6150Decimals = 2, .ownCredits = {"line5833"}, .tax = chartOf<on::tax>(), .taxLine = "line38",
         .splitTaxLine = "line40",
         .basicTax = {.first = 45, .minimumTax = "line95", .minimumTaxShare = year::on::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::on::row.worksheet, {
         .thresholdTexts = false,
         .political = chartOf<on::politicalChart>(year::on::row.worksheet.politicalMaximum),
     }},
     .spouse = {.codeLineDecimals = 0},
     .tuition = {year::on::row.tuition}},
    {.code = "PE",
     .taxForm = {year::pe::row.taxForm, {
         .creditRateField = "line25", .lowestRateDecimals = 1, .donationLow = "line27", .donationHigh = "line28",
         .line6150Decimals = 2, .ownCredits = {"line5823", "line5850"}, .tax = chartOf<pe::tax>(),
         .taxLine = "line39", .splitTaxLine = "line41",
         .basicTax = {.first = 46, .minimumTax = "line117", .minimumTaxShare = year::pe::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::pe::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<pe::politicalChart>(year::pe::row.worksheet.politicalMaximum),
     }},
     .spouse = {.codeLineDecimals = -1},
     .tuition = {year::pe::row.tuition}},
    // Saskatchewan: its own credits for children, seniors and an entered amount;
    // the farm and small business credit before the split-income tax.
    {.code = "SK",
     .taxForm = {year::sk::row.taxForm, {
         .creditRateField = "line26", .lowestRateDecimals = 0, .donationLow = "line28", .donationHigh = "line29",
         .line6150Decimals = 2, .ownCredits = {"line5821", "line5822", "line5879"}, .tax = chartOf<sk::tax>(),
         .taxLine = "line40", .splitTaxLine = "line44", .medicalOthersOnSchedule1 = true, .splitBase = "line42",
         .basicTax = {.first = 49, .minimumTaxShare = year::sk::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::sk::row.worksheet, {
         .thresholdTexts = true, .political = chartOf<sk::politicalChart>(year::sk::row.worksheet.politicalMaximum),
         .pages = {.supplement = 1, .supplementResult = 1, .dividends = 2, .political = 2},
     }},
     .spouse = {.codeLineDecimals = 0, .sumLine = "line7", .incomeLine = "line8", .creditsLine = "line9",
                .resultLine = "line11",
                .ownTransfers = {{{.line = "line5901", .source = "line5821"}, {.line = "line5903", .source = "line5822"}}}},
     .tuition = {year::sk::row.tuition}},
    // Yukon: the spouse schedule's caps are the federal age and disability amounts.
    {.code = "YT",
     .taxForm = {year::yt::row.taxForm, {
         .creditRateField = "line28", .lowestRateDecimals = 2, .donationLow = "line30", .donationHigh = "line31",
         .line6150Decimals = 2, .ownCredits = {"line5825", "line5833", "line5834", "line5835", "line5838"},
         .tax = chartOf<yt::tax>(), .taxLine = "line42", .splitTaxLine = "line44", .adoptionOnSchedule1 = true,
         .medicalOthersOnSchedule1 = true, .federalCopies = yt::federalCopies,
         .basicTax = {.first = 49, .minimumTax = "line117", .minimumTaxShare = year::yt::row.taxForm.minimumTaxShare},
     }},
     .worksheet = {year::yt::row.worksheet, {
         .thresholdTexts = false,
         .political = chartOf<yt::politicalChart>(year::yt::row.worksheet.politicalMaximum),
         .pages = {.supplement = 1, .supplementResult = 1, .dividends = 1, .political = 1}, .creditBlocks = false,
     }},
     .spouse = {.codeLineDecimals = 0, .sumLine = "line6", .incomeLine = "line7", .creditsLine = "line8",
                .resultLine = "line10",
                .ownTransfers = {{{.line = "line5904", .source = "line361", .form = "S2", .spouseField = false}}}},
     .tuition = {year::yt::row.tuition}},
};

// The lowest rate is the first entry of the chart's rates, which relies on the year's table
// listing its lowest bracket first. A form without a tax chart, as Alberta's, has a null chart
// pointer, and its flat percentage is used instead. The test must come before the chart is read.
double lowestPercent(const TaxFormFigures& f) {
    return f.tax.chart ? f.tax.chart->figures.ratesPercent[0] : f.flatPercent;
}
}  // namespace

// Gives a fraction ready to multiply by, where the tables hold percentages: a lowest rate of 10 %
// is stored as 10 and returned as 0.1.
double lowestRate(const TaxFormFigures& f) { return lowestPercent(f) / 100; }
// Formats the percentage itself, not the fraction lowestRate returns, so for the same 10 % the
// text is made from 10. Both go through lowestPercent and so cannot disagree about which rate is
// the lowest.
std::string lowestRateText(const TaxFormFigures& f) { return year::figureText(lowestPercent(f)); }

// Null means the table has no row for the code, as for "QC" or an empty code, so a caller has to
// test the result. The match is exact, and "on" does not find Ontario. The pointer leads into the
// constant table: it stays valid for the whole run and is not the caller's to free.
const ProvinceFigures* provinceFigures(std::string_view code) {
    // A plain search from the top. The codes are all different, so the order of the rows does not
    // affect which one is found.
    for (const ProvinceFigures& p : rows)
        if (code == p.code) return &p;
    return nullptr;
}

// For callers that expect the province to have a row and need a reference, not a pointer to test.
// An unknown code is reported as a fault here, whereas provinceFigures returns null without a
// report.
const ProvinceFigures& figuresOf(std::string_view code) {
    if (const ProvinceFigures* p = provinceFigures(code)) return *p;
    // The code is copied into a string because a string_view cannot be joined to the text with +.
    reportFault("no figures for province " + std::string(code));
    // A reference has to refer to something, so after the report the caller gets the first row,
    // which is Alberta's. Here the order of the table does matter: another row placed first would
    // become the fallback.
    return rows[0];
}

}  // namespace qm

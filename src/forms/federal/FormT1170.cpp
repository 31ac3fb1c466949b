/*
 * Splits the gain on gifted property into the part that belongs to the gift (columns 7 and 7.1)
 * and the rest (column 8), row by row, then adds the rows into totals. Mutual funds have three
 * rows of their own; bonds have three more and share their totals with a single land row. Row keys
 * become field names in name(), which creation, links and calculations all use for the columns, so
 * a column spelled differently in one place would miss its field.
 */
#include "forms/federal/FormT1170.h"

#include <algorithm>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr int tableRows = 3;
// A row of a table is named by its prefix and its number ("mutual_fund_", 1);
// the land row by "land_" and "4".
std::string name(const std::string& row, const char* column) {
    // The bar marks where the column goes: "bond_|2" with "col5_line" gives "bond_col5_line2". A
    // key without a bar would come out twice, once on each side of the column, since npos + 1
    // wraps to 0.
    const auto split = row.find('|');
    return row.substr(0, split) + column + row.substr(split + 1);
}
std::string tableRow(const char* prefix, int row) { return std::string(prefix) + "|" + std::to_string(row); }
const std::string landRow = "land_|4";

// The rows whose gains add into one total: the mutual funds, or the bonds with the land.
std::vector<std::string> rowsOf(bool bonds) {
    std::vector<std::string> rows;
    for (int i = 1; i <= tableRows; ++i) rows.push_back(tableRow(bonds ? "bond_" : "mutual_fund_", i));
    if (bonds) rows.push_back(landRow);
    return rows;
}
double total(bool bonds, const char* column) {
    double x = 0;
    for (const std::string& row : rowsOf(bonds)) x += val(name(row, column));
    return x;
}

// The totals of columns 2, 7, 7.1 and 8 of each table.
constexpr const char* fundTotals[] = {"line6822", "line6823", "line6823_1", "line1"};
// Same order as fundTotals: add_internal_srcs picks the totals by index, from 0 for column 2 to 3
// for column 8.
constexpr const char* bondTotals[] = {"line6824", "line6825", "line6825_1", "line2"};

// Gifts made before May 2, 2006 count apart (column 7.1).
const std::int64_t giftDateLimit =
    DateSerial(year::t1170GiftDateLimit.year, year::t1170GiftDateLimit.month, year::t1170GiftDateLimit.day);

}  // namespace

void FormT1170s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The totals and the eligible amounts of the gifts exist from the start; the rest once the form is used.
void FormT1170::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line6823_1", fieldTypeMoney);
    new_field("line6825_1", fieldTypeMoney);
    pageNum = 1;
    // Column 6 is created here and not in add_internal_fields; col7 reads it, and no method of
    // this form calculates it.
    for (bool bonds : {false, true})
        for (const std::string& row : rowsOf(bonds))
            new_field(name(row, "col6_line"), fieldTypeMoney, subTypeNone, -1, nullptr, row != landRow);
    for (const char* f : {"line6822", "line6823", "line1", "line6824", "line6825", "line2"}) new_field(f, fieldTypeMoney);
}

void FormT1170::add_internal_fields() {
    pageNum = 0;
    // Column 7.1 is created while pageNum is 0, like its two totals; the other columns are created
    // while it is 1.
    for (bool bonds : {false, true})
        for (const std::string& row : rowsOf(bonds))
            new_field(name(row, "col7_1_line"), fieldTypeMoney, subTypeNone, -1, nullptr, row != landRow);
    pageNum = 1;
    for (bool bonds : {false, true}) {
        for (const std::string& row : rowsOf(bonds)) {
            // True for the numbered table rows, whose methods take a row number (QM_CHART); false
            // for land, which has one row and plain QM_CAL methods.
            const bool chart = row != landRow;
            if (row == landRow) {
                new_field("land_address", fieldTypeText);
            } else if (bonds) {
                new_field(name(row, "face_value"), fieldTypeMoney, subTypeNone, -1, nullptr, true);
                new_field(name(row, "maturity_date"), fieldTypeText, subTypeNone, -1, nullptr, true);
                new_field(name(row, "name"), fieldTypeText, subTypeNone, -1, nullptr, true);
            } else {
                new_field(name(row, "number"), fieldTypeNumber, subTypeNone, -1, nullptr, true);
                new_field(name(row, "name"), fieldTypeText, subTypeNone, -1, nullptr, true);
            }
            new_field(name(row, "year_line"), fieldTypeYear, subTypeNone, -1, nullptr, chart);
            new_field(name(row, "month_line"), fieldTypeMonth, subTypeNone, -1, nullptr, chart);
            new_field(name(row, "day_line"), fieldTypeDay, subTypeNone, -1, nullptr, chart);
            // Columns 6 and 7.1 are left out because they are already created elsewhere.
            for (const char* c : {"col2_line", "col3_line", "col4_line", "col5_line", "col7_line", "col8_line"})
                new_field(name(row, c), fieldTypeMoney, subTypeNone, -1, nullptr, chart);
        }
    }
}

void FormT1170s::add_internal_srcs() {
    FormBase& t = *this;
    for (bool bonds : {false, true}) {
        for (const std::string& row : rowsOf(bonds)) {
            links(t, name(row, "col5_line"), {name(row, "col2_line"), name(row, "col3_line"), name(row, "col4_line")});
            links(t, name(row, "col7_line"), {name(row, "col5_line"), name(row, "col6_line"), name(row, "col2_line")});
            links(t, name(row, "col7_1_line"),
                  {name(row, "year_line"), name(row, "month_line"), name(row, "day_line"), name(row, "col7_line")});
            links(t, name(row, "col8_line"), {name(row, "col5_line"), name(row, "col7_line")});
            // Each row adds its columns to the same four totals, so line6824 ends up fed by bond
            // rows 1 to 3 and by land row 4.
            const char* const* totals = bonds ? bondTotals : fundTotals;
            links(t, totals[0], {name(row, "col2_line")});
            links(t, totals[1], {name(row, "col7_line")});
            links(t, totals[2], {name(row, "col7_1_line")});
            links(t, totals[3], {name(row, "col8_line")});
        }
    }
}

// A chart method leaves the row out of its name and gets it as an argument; a land method carries
// the 4 in its name, to match its field.
QM_METHODS_BEGIN(FormT1170, FormData)
    QM_CHART(mutual_fund_col5_line_cal)
    QM_CHART(mutual_fund_col7_line_cal)
    QM_CHART(mutual_fund_col7_1_line_cal)
    QM_CHART(mutual_fund_col8_line_cal)
    QM_CHART(bond_col5_line_cal)
    QM_CHART(bond_col7_line_cal)
    QM_CHART(bond_col7_1_line_cal)
    QM_CHART(bond_col8_line_cal)
    QM_CAL(land_col5_line4_cal)
    QM_CAL(land_col7_line4_cal)
    QM_CAL(land_col7_1_line4_cal)
    QM_CAL(land_col8_line4_cal)
    QM_CAL(line6822_cal)
    QM_CAL(line6823_cal)
    QM_CAL(line6823_1_cal)
    QM_CAL(line1_cal)
    QM_CAL(line6824_cal)
    QM_CAL(line6825_cal)
    QM_CAL(line6825_1_cal)
    QM_CAL(line2_cal)
QM_METHODS_END

// Column 5: the gain, proceeds less the cost and the outlays.
void FormT1170::col5(const std::string& row) {
    // A loss counts as 0, so it does not reduce the gains of other rows: proceeds 1000, cost 700
    // and outlays 50 give 250; with a cost of 1200 the result is 0.
    setResult(pos(val(name(row, "col2_line")) - val(name(row, "col3_line")) - val(name(row, "col4_line"))));
}
// Column 7: the part of the gain that the eligible amount of the gift is of the proceeds.
void FormT1170::col7(const std::string& row) {
    const double proceeds = val(name(row, "col2_line"));
    // The test avoids a division by zero when no proceeds are entered. A gain of 250 on proceeds
    // of 1000 with an eligible amount of 600 gives 250 * 600 / 1000 = 150.
    if (proceeds != 0) setResult(val(name(row, "col5_line")) * val(name(row, "col6_line")) / proceeds); else setResult0(0);
}
// Column 7.1: column 7 of a gift made before May 2, 2006 (an undated row is December 30 of the year).
void FormT1170::col7_1(const std::string& row) {
    // Fills each missing part on its own: year 2006 and month 4 without a day become April 30,
    // 2006, before the limit, while 2006 alone becomes December 30, 2006, after it.
    auto part = [&](const char* column, int none) {
        const int x = static_cast<int>(val(name(row, column)));
        return x != 0 ? x : none;
    };
    const std::int64_t date = DateSerial(part("year_line", currTaxYear), part("month_line", 12), part("day_line", 30));
    // The comparison is strict, so a gift on the limit date itself gives 0.
    if (date < giftDateLimit) setResult(val(name(row, "col7_line"))); else setResult0(0);
}
// Column 8: the rest of the gain.
void FormT1170::col8(const std::string& row) {
    // A gain of 250 with 150 in column 7 leaves 100. If column 6 exceeds the proceeds, column 7
    // exceeds the gain and the floor holds this at 0.
    setResult(pos(val(name(row, "col5_line")) - val(name(row, "col7_line"))));
}
void FormT1170::mutual_fund_col5_line_cal(int row) { col5(tableRow("mutual_fund_", row)); }
void FormT1170::mutual_fund_col7_line_cal(int row) { col7(tableRow("mutual_fund_", row)); }
void FormT1170::mutual_fund_col7_1_line_cal(int row) { col7_1(tableRow("mutual_fund_", row)); }
void FormT1170::mutual_fund_col8_line_cal(int row) { col8(tableRow("mutual_fund_", row)); }
void FormT1170::bond_col5_line_cal(int row) { col5(tableRow("bond_", row)); }
void FormT1170::bond_col7_line_cal(int row) { col7(tableRow("bond_", row)); }
void FormT1170::bond_col7_1_line_cal(int row) { col7_1(tableRow("bond_", row)); }
void FormT1170::bond_col8_line_cal(int row) { col8(tableRow("bond_", row)); }
void FormT1170::land_col5_line4_cal() { col5(landRow); }
void FormT1170::land_col7_line4_cal() { col7(landRow); }
void FormT1170::land_col7_1_line4_cal() { col7_1(landRow); }
void FormT1170::land_col8_line4_cal() { col8(landRow); }

// Totals of the mutual funds (Schedule 3 lines 131 and 132) and of the bonds and land (lines 151 and 153).
void FormT1170::line6822_cal() { setResult(total(false, "col2_line")); }
void FormT1170::line6823_cal() { setResult(total(false, "col7_line")); }
void FormT1170::line6823_1_cal() { setResult(total(false, "col7_1_line")); }
void FormT1170::line1_cal() { setResult(total(false, "col8_line")); }
void FormT1170::line6824_cal() { setResult(total(true, "col2_line")); }
void FormT1170::line6825_cal() { setResult(total(true, "col7_line")); }
void FormT1170::line6825_1_cal() { setResult(total(true, "col7_1_line")); }
void FormT1170::line2_cal() { setResult(total(true, "col8_line")); }

// The column 8 totals decide whether the form prints: a gain left over in either table gives 0,
// none gives -1.
int FormT1170::printNum() { return field("line1")->numValue != 0 || field("line2")->numValue != 0 ? 0 : -1; }

}  // namespace qm

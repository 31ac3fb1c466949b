/*
 * Builds the rebate form, from two charts of expenses down to one rebate amount. Column 3 of each
 * chart row is the net of columns 1 and 2, and the chart totals and the separate CCA results feed
 * three groups of amounts on page 1. Each group is summed, the tax contained in the sum is
 * extracted at that group's percentage, and line13 adds the three results. add_fields creates the
 * fields, add_cal_srcs declares which field depends on which, and the _cal methods compute them.
 * These three must agree on the field names, which are plain strings that the compiler cannot
 * check.
 */
#include "forms/federal/FormGST370.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The rows of the charts of eligible expenses: 1 to 22 without 15 and 21.
constexpr int chartRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22};

// The argument order is chart, column, row, all plain integers, so a swap compiles but names
// another cell. For example, (1, 3, 20) gives "chart1_col3_line20".
std::string chartCell(int chart, int col, int row) { return format("chart%d_col%d_line%d", chart, col, row); }
std::string chartField(int chart, const char* name) { return format("chart%d_%@", chart, name); }

// The tax included in a group's amount: the amount times the rate over one plus the rate.
// The tax included in an amount taxed at `percent`: percent / (100 + percent) of it.
double taxIncluded(double amount, double percent) { return amount * percent / (100 + percent); }

}  // namespace

void FormGST370s::init() {
    FormBase::init();
    add_formData();
}

void FormGST370::add_fields() {
    FormData::add_fields();
    // Amounts use the default of -1 decimals. Only the three group sums, line6485, line6487 and
    // line6486, ask for 0.
    auto money = [this](const std::string& f, int decimals = -1) {
        new_field(f, fieldTypeMoney, subTypeNone, decimals);
    };
    // Set before the fields of a page are created, and again for page 2, so a new_field call moved
    // past such a line lands on the other page.
    pageNum = 1;
    for (const char* f : {"last_name", "first_name", "taxation_year", "SIN", "name_of_employer", "business_number"})
        new_field(f, fieldTypeText);
    for (const char* f : {"line1", "line1_1", "line2"}) money(f);
    money("line6485", 0);
    for (const char* f : {"line4", "line5", "line5_1", "line6"}) money(f);
    money("line6487", 0);
    for (const char* f : {"line8", "line9", "line10"}) money(f);
    money("line6486", 0);
    money("line12");
    money("line13");  // the rebate
    money("areaC_amount_received");
    for (const char* f : {"areaC_reason1", "areaC_reason2", "areaC_name_of_employer", "areaC_position"})
        new_field(f, fieldTypeText);
    // Both areas get the same date parts, so this creates areaC_year, areaD_year and so on.
    for (const char* area : {"areaC", "areaD"}) {
        new_field(format("%@_year", area), fieldTypeYear);
        new_field(format("%@_month", area), fieldTypeMonth);
        new_field(format("%@_day", area), fieldTypeDay);
    }
    // The charts of eligible expenses: chart 1 at 5 %, chart 2 at 13 %.
    pageNum = 2;
    for (int chart = 1; chart <= 2; ++chart) {
        // Fields, links and totals all loop over chartRows, so a row added to that table is
        // carried through all of them.
        for (int row : chartRows)
            for (int col = 1; col <= 3; ++col)
                new_field(chartCell(chart, col, row), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        for (int k = 1; k <= 3; ++k) new_field(chartField(chart, format("other_expenses%d", k).c_str()), fieldTypeText);
        for (const char* f : {"total_eligible_expenses", "CCA_col1", "CCA_col2", "CCA_col3"})
            money(chartField(chart, f));
    }
}

// Each link names a result and then what it reads. When a _cal method starts to read another
// field, add the link here too, or a change in that field is not declared as affecting the result.
void FormGST370s::add_cal_srcs() {
    FormBase& t = *this;
    for (int chart = 1; chart <= 2; ++chart) {
        for (int row : chartRows) {
            add_field_src(chartCell(chart, 3, row), chartCell(chart, 1, row));
            add_field_src(chartCell(chart, 3, row), chartCell(chart, 2, row));
            add_field_src(chartField(chart, "total_eligible_expenses"), chartCell(chart, 3, row));
        }
        // The CCA row has its own result and stays out of total_eligible_expenses. It reaches page
        // 1 through line2 or line6, so adding it to the total as well would count it twice.
        add_field_src(chartField(chart, "CCA_col3"), chartField(chart, "CCA_col1"));
        add_field_src(chartField(chart, "CCA_col3"), chartField(chart, "CCA_col2"));
    }
    // No links lead into line1, line5, line9 and line10, which have no calculation method here:
    // they are inputs to the sums.
    links(t, "line1_1", {"chart1_total_eligible_expenses"});
    links(t, "line2", {"chart1_CCA_col3"});
    links(t, "line6485", {"line1", "line1_1", "line2"});
    links(t, "line4", {"line6485"});
    links(t, "line5_1", {"chart2_total_eligible_expenses"});
    links(t, "line6", {"chart2_CCA_col3"});
    links(t, "line6487", {"line5", "line5_1", "line6"});
    links(t, "line8", {"line6487"});
    links(t, "line6486", {"line9", "line10"});
    links(t, "line12", {"line6486"});
    links(t, "line13", {"line4", "line8", "line12"});
}

// The two QM_CHART methods take a row number, so one method serves column 3 of a whole chart. The
// QM_CAL methods each compute a single field.
QM_METHODS_BEGIN(FormGST370, FormData)
    QM_CHART(chart1_col3_line_cal)
    QM_CHART(chart2_col3_line_cal)
    QM_CAL(chart1_total_eligible_expenses_cal)
    QM_CAL(chart2_total_eligible_expenses_cal)
    QM_CAL(chart1_CCA_col3_cal)
    QM_CAL(chart2_CCA_col3_cal)
    QM_CAL(line1_1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line6485_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line6487_cal)
    QM_CAL(line8_cal)
    QM_CAL(line6486_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
QM_METHODS_END

// Column 3 of a chart row: column 1 minus column 2, never below 0.
double FormGST370::localDiff(int chart, int row) {
    // With 100 in column 1 and 30 in column 2 the result is 70; with 30 and 100 it is 0, so one
    // row cannot reduce the chart total.
    return pos(val(chartCell(chart, 1, row)) - val(chartCell(chart, 2, row)));
}
void FormGST370::chart1_col3_line_cal(int row) { setResult(localDiff(1, row)); }
void FormGST370::chart2_col3_line_cal(int row) { setResult(localDiff(2, row)); }
void FormGST370::chart1_total_eligible_expenses_cal() {
    double total = 0;
    for (int row : chartRows) total += val(chartCell(1, 3, row));
    setResult(total);
}
void FormGST370::chart2_total_eligible_expenses_cal() {
    double total = 0;
    for (int row : chartRows) total += val(chartCell(2, 3, row));
    setResult(total);
}
void FormGST370::chart1_CCA_col3_cal() { setResult(pos(val("chart1_CCA_col1") - val("chart1_CCA_col2"))); }
void FormGST370::chart2_CCA_col3_cal() { setResult(pos(val("chart2_CCA_col1") - val("chart2_CCA_col2"))); }

// Expenses on which 5 % GST was paid: the rebate is 5/105 of them.
void FormGST370::line1_1_cal() { setResult(val("chart1_total_eligible_expenses")); }
void FormGST370::line2_cal() { setResult(val("chart1_CCA_col3")); }
void FormGST370::line6485_cal() { setResult(val("line1") + val("line1_1") + val("line2")); }
// The amount already contains the tax, so the rate is not applied to it directly: at 5 percent,
// 1,050 on line6485 gives 1,050 * 5 / 105 = 50, not 52.50.
void FormGST370::line4_cal() { setResult(taxIncluded(val("line6485"), year::gst370Line4Percent)); }
// Expenses on which 13 % HST was paid: 13/113 of them.
void FormGST370::line5_1_cal() { setResult(val("chart2_total_eligible_expenses")); }
void FormGST370::line6_cal() { setResult(val("chart2_CCA_col3")); }
void FormGST370::line6487_cal() { setResult(val("line5") + val("line5_1") + val("line6")); }
void FormGST370::line8_cal() { setResult(taxIncluded(val("line6487"), year::gst370Line8Percent)); }
// Expenses on which 8 % was paid: 8/108 of them.
void FormGST370::line6486_cal() { setResult(val("line9") + val("line10")); }
// The same extraction at this group's own rate: at 8 percent, 1,080 on line6486 gives 80.
void FormGST370::line12_cal() { setResult(taxIncluded(val("line6486"), year::gst370Line12Percent)); }
// Line 13: the rebate (T1 line 457).
void FormGST370::line13_cal() { setResult(val("line4") + val("line8") + val("line12")); }

// Answers 0 when there is a rebate and -1 when line13 is zero. The field is used without a null
// check, so add_fields must have created line13 first.
int FormGST370::printNum() { return field("line13")->numValue != 0 ? 0 : -1; }

}  // namespace qm

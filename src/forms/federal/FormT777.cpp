#include "forms/federal/FormT777.h"

#include <algorithm>
#include <array>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/ReferenceTables.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "platform/Rounding.h"

namespace qm {

namespace {

// The expense lines of the statement, added on line 2 and filed under their codes.
const std::array<const char*, 13> expenseLines = {"line8862", "line8520", "line9281", "line8523", "line9200",
                                                  "line8910", "line8810", "line9270", "line1770", "line9131",
                                                  "line1776", "line1777", "line9973"};

// Column names without their row number; row() adds it. Part A has calculations for four of these
// columns: after, adjustment, base amount and end.
const char* const partAColumns[] = {"partA_start_UCC",  "partA_cost_of_acquisition", "partA_proceed_of_disposition",
                                    "partA_after_UCC",  "partA_adjustment",          "partA_base_amount",
                                    "partA_CCA",        "partA_end_UCC"};
// Nothing below calculates these columns; the allowances are only added up in partB_total_CCA and
// checked against their base amounts.
const char* const partBColumns[] = {"partB_cost_of_vehicle",        "partB_start_UCC", "partB_cost_of_acquisition",
                                    "partB_proceed_of_disposition", "partB_base_amount", "partB_CCA",
                                    "partB_end_UCC"};

// A capital cost allowance entry may not exceed the rate times its row's base amount.
struct AllowanceLimit {
    // The entry that is checked, by its full name with the row number.
    const char* field;
    const char* base;
    double rate;
    // Rounding lets an entry match the limit as it appears in cents. With a base of 333.33 and a
    // rate of 0.3, the product 99.999 becomes 100.00, so an entry of 100.00 passes.
    bool roundedToCents;
    const char* message;
};
// One entry for each allowance of parts A and B. A new row on either part needs its own entry
// here, because form_validate accepts any field it does not find.
const AllowanceLimit allowanceLimits[] = {
    {"partA_CCA1", "partA_base_amount1", year::t777PartACca1Rate, false, "Exceed the limit (column 7 * column 8)."},
    {"partA_CCA2", "partA_base_amount2", year::t777CcaRate, true, "Exceed the limit (column 7 * column 8)."},
    {"partB_CCA1", "partB_base_amount1", year::t777CcaRate, true, "Exceed the limit (column 5 * column 6)."},
    {"partB_CCA2", "partB_base_amount2", year::t777CcaRate, true, "Exceed the limit (column 5 * column 6)."},
    {"partB_CCA3", "partB_base_amount3", year::t777CcaRate, true, "Exceed the limit (column 5 * column 6)."},
};

// Builds the name of a field in a chart row: "partA_CCA" and 2 give "partA_CCA2".
std::string row(const char* column, int r) { return format("%@%d", column, r); }

}  // namespace

// The internal flag is set before add_formData, so the form data are added with it in place.
void FormT777s::init() {
    FormBase::init();
    formAlias = "Employer";
    internalField = !initAllForm;
    add_formData();
}

// Only the total and the filing mark are created here; the working fields behind them come from
// add_internal_fields.
void FormT777::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 0;
    new_field("netfile", fieldTypeText);
    pageNum = 1;
    new_field("line9368", fieldTypeMoney, subTypeNone, 0);  // employment expenses
}

void FormT777::add_internal_fields() {
    auto dollars = [this](const char* f) { new_field(f, fieldTypeMoney, subTypeNone, 0); };
    auto money = [this](const char* f) { new_field(f, fieldTypeMoney); };
    // Expenses.
    pageNum = 1;
    for (const char* f : {"line8862", "line8520", "line9281", "line8523"}) dollars(f);
    // The full cost of meals; line8523 keeps only the allowed share of it.
    money("line8523_1");
    for (const char* f : {"line9200", "line8910", "line8810", "line9270", "line1770"}) dollars(f);
    new_field("other_expense1", fieldTypeText);
    for (const char* f : {"line9131", "line1776", "line1777", "line9973"}) dollars(f);
    money("line2");
    dollars("line9945");
    // Motor vehicle expenses.
    for (const char* f : {"line3", "line4", "line3_1", "line4_1", "line5", "line6", "line7", "line8", "line9",
                          "line10", "line11", "line12"})
        money(f);
    new_field("other_expense2", fieldTypeText);
    for (const char* f : {"line13", "line14_1", "line14", "line15", "line16"}) money(f);
    // Work space in the home.
    for (const char* f : {"line17", "line18", "line19", "line20", "line21"}) money(f);
    new_field("other_expense3", fieldTypeText);
    for (const char* f : {"line22", "line23", "subtotal1", "line24_1", "line24_2", "line24", "line25_1", "line25_2",
                          "line25_3", "line25_4", "line25_5", "line25", "line25_6"})
        money(f);
    // Capital cost allowance: part A, two classes; part B, three vehicles.
    pageNum = 2;
    // The names must come out exactly as the literals used elsewhere, such as partA_CCA1 in the
    // links and limits.
    for (int r = 1; r <= 2; ++r)
        for (const char* c : partAColumns) new_field(row(c, r), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    for (int r = 1; r <= 3; ++r) {
        new_field(row("partB_date", r), fieldTypeText, subTypeNone, -1, nullptr, true);
        for (const char* c : partBColumns) new_field(row(c, r), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    money("partB_total_CCA");
    // Chart B, interest limit, and chart C, leasing limit.
    pageNum = 3;
    money("chartB_lineA");
    money("chartB_lineB");
    money("chartB_lineB_1");
    new_field("chartB_lineB_2", fieldTypeNumber);
    money("chartB_line3");
    money("chartC_line1");
    money("chartC_line2");
    new_field("chartC_line3", fieldTypeNumber);
    for (const char* f : {"chartC_line4", "chartC_line4_1", "chartC_line4_2", "chartC_line5", "chartC_line5_1",
                          "chartC_line6", "chartC_line6_1", "chartC_line6_2", "chartC_line6_3", "chartC_line6_4",
                          "chartC_line7", "chartC_line7_1", "chartC_line7_2", "chartC_line8"})
        money(f);
    // Text, because it is the key with which leaseLimit looks up the rates.
    new_field("lease_year", fieldTypeText);
    // Held as a fraction: the formulas of chart C use it as 1 + gst.
    new_field("gst", fieldTypePercent, subTypeNone, 2);
}

// Each list names the fields that the matching calculation reads. A field read there but left out
// here would not be known as a source, and the result could go stale when it changes.
void FormT777s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line8523", {"line8523_1"});
    links(t, "line9281", {"line16"});
    links(t, "line1777", {"partA_CCA1"});
    for (const char* f : expenseLines) add_field_src("line2", f);
    links(t, "line9945", {"line24", "line25"});
    links(t, "line9368", {"line2", "line9945"});
    links(t, "netfile", {"line9368"});

    links(t, "line3_1", {"line3"});
    links(t, "line4_1", {"line4"});
    links(t, "line9", {"partA_CCA2", "partB_total_CCA"});
    links(t, "line10", {"chartB_line3"});
    links(t, "line11", {"chartC_line8"});
    links(t, "line13", {"line5", "line6", "line7", "line8", "line9", "line10", "line11", "line12"});
    links(t, "line14_1", {"line3_1", "line4_1", "line13"});
    links(t, "line14", {"line14_1"});
    links(t, "line16", {"line14", "line15"});

    links(t, "line22", {"line17", "line18", "line19", "line20", "line21"});
    links(t, "subtotal1", {"line22", "line23"});
    links(t, "line24_2", {"subtotal1", "line24_1"});
    links(t, "line24", {"line24_2"});
    links(t, "line25_3", {"line2"});
    links(t, "line25_4", {"line25_1", "line25_2", "line25_3"});
    links(t, "line25_5", {"line25_4"});
    links(t, "line25", {"line25_5"});
    links(t, "line25_6", {"line24", "line25"});

    // Each row depends only on its own fields. The allowance is a source of the closing balance
    // but has no source itself, since nothing here calculates it.
    for (int r = 1; r <= 2; ++r) {
        const std::string start = row("partA_start_UCC", r), cost = row("partA_cost_of_acquisition", r),
                          proceeds = row("partA_proceed_of_disposition", r), after = row("partA_after_UCC", r);
        for (const std::string& s : {start, cost, proceeds}) add_field_src(after, s);
        for (const std::string& s : {cost, proceeds}) add_field_src(row("partA_adjustment", r), s);
        add_field_src(row("partA_base_amount", r), after);
        add_field_src(row("partA_base_amount", r), row("partA_adjustment", r));
        add_field_src(row("partA_end_UCC", r), after);
        add_field_src(row("partA_end_UCC", r), row("partA_CCA", r));
    }
    links(t, "partB_total_CCA", {"partB_CCA1", "partB_CCA2", "partB_CCA3"});

    links(t, "chartB_lineB", {"chartB_lineB_1", "chartB_lineB_2"});
    links(t, "chartB_line3", {"chartB_lineA", "chartB_lineB"});
    // These six limits are looked up by period alone, so the lease period is their single source.
    for (const char* f : {"chartC_line4_1", "chartC_line4_2", "chartC_line6_1", "chartC_line6_2", "chartC_line7_1",
                          "chartC_line7_2"})
        add_field_src(f, "lease_year");
    links(t, "chartC_line5_1", {"chartC_line4", "chartC_line4_1", "gst"});
    links(t, "chartC_line5", {"chartC_line5_1"});
    links(t, "chartC_line6_3", {"chartC_line6_1", "gst", "chartC_line3"});
    links(t, "chartC_line6_4", {"chartC_line2"});
    links(t, "chartC_line6", {"chartC_line6_3", "chartC_line6_4"});
    links(t, "chartC_line7", {"chartC_line5", "chartC_line7_1", "gst", "chartC_line1"});
    links(t, "chartC_line8", {"chartC_line6", "chartC_line7"});
}

// QM_CHART is used for the methods that take a row number, QM_CAL for those that serve one field,
// and QM_TEXT for SIN, which returns a string.
QM_METHODS_BEGIN(FormT777, FormDataSFD)
    QM_CAL(line8523_cal)
    QM_CAL(line9281_cal)
    QM_CAL(line1777_cal)
    QM_CAL(line2_cal)
    QM_CAL(line9945_cal)
    QM_CAL(line9368_cal)
    QM_CAL(netfile_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_1_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
    QM_CAL(line22_cal)
    QM_CAL(subtotal1_cal)
    QM_CAL(line24_2_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_3_cal)
    QM_CAL(line25_4_cal)
    QM_CAL(line25_5_cal)
    QM_CAL(line25_cal)
    QM_CAL(line25_6_cal)
    QM_CHART(partA_after_UCC_cal)
    QM_CHART(partA_adjustment_cal)
    QM_CHART(partA_base_amount_cal)
    QM_CHART(partA_end_UCC_cal)
    QM_CAL(partB_total_CCA_cal)
    QM_CAL(chartB_lineB_cal)
    QM_CAL(chartB_line3_cal)
    QM_CAL(chartC_line4_1_cal)
    QM_CAL(chartC_line4_2_cal)
    QM_CAL(chartC_line5_1_cal)
    QM_CAL(chartC_line5_cal)
    QM_CAL(chartC_line6_1_cal)
    QM_CAL(chartC_line6_2_cal)
    QM_CAL(chartC_line6_3_cal)
    QM_CAL(chartC_line6_4_cal)
    QM_CAL(chartC_line6_cal)
    QM_CAL(chartC_line7_1_cal)
    QM_CAL(chartC_line7_2_cal)
    QM_CAL(chartC_line7_cal)
    QM_CAL(chartC_line8_cal)
    QM_TEXT(SIN)
QM_METHODS_END

// The chart C limits show those of the latest period while the lease period is blank.
void FormT777::init_value() {
    // The order matters: the latest period goes in first and is then blanked. The other way round,
    // the field would be left showing a period that nobody chose.
    if (FieldData* period = field("lease_year")) {
        period->setFieldValue(Motor_lease_rates::latestPeriod());
        period->setFieldValue("");
    }
}

// Meals: 50 % of their cost.
void FormT777::line8523_cal() { setResult(val("line8523_1") * year::mealsShare); }
// Motor vehicle expenses: line 16.
void FormT777::line9281_cal() { setResult(val("line16")); }
// Capital cost allowance for musical instruments: part A, class 1.
void FormT777::line1777_cal() { setResult(val("partA_CCA1")); }

// Line 2: total of the expense lines.
void FormT777::line2_cal() {
    double total = 0;
    for (const char* f : expenseLines) total += val(f);
    setResult(total);
}

// Work space in the home: the expenses or the income left, whichever is less.
void FormT777::line9945_cal() { setResult(std::min(val("line24"), val("line25"))); }

// Total expenses: line 2 plus line 9945.
void FormT777::line9368_cal() { setResult(val("line2") + val("line9945")); }

// A statement with expenses is filed.
void FormT777::netfile_cal() { setResultText(val("line9368") != 0 ? "2" : ""); }

// Motor vehicle: the employment share of the expenses.
void FormT777::line3_1_cal() { setResult(val("line3")); }
void FormT777::line4_1_cal() { setResult(val("line4")); }
void FormT777::line9_cal() { setResult(val("partA_CCA2") + val("partB_total_CCA")); }
void FormT777::line10_cal() { setResult(val("chartB_line3")); }
void FormT777::line11_cal() { setResult(val("chartC_line8")); }
void FormT777::line13_cal() {
    setResult(val("line5") + val("line6") + val("line7") + val("line8") + val("line9") + val("line10") +
              val("line11") + val("line12"));
}
void FormT777::line14_1_cal() {
    const double total = val("line4_1");
    if (total == 0)
        setResult0(0);
    else
        setResult(val("line3_1") / total * val("line13"));
}
void FormT777::line14_cal() { setResult(val("line14_1")); }
// Line 16: line 14 minus the reimbursements of line 15.
void FormT777::line16_cal() { setResult(pos(val("line14") - val("line15"))); }

// Work space in the home: the expenses, less the personal use, plus last year's amount carried forward.
void FormT777::line22_cal() {
    setResult(val("line17") + val("line18") + val("line19") + val("line20") + val("line21"));
}
// Held at zero before line24_1 is added, so personal use above the expenses cannot eat into the
// amount brought forward.
void FormT777::subtotal1_cal() { setResult(pos(val("line22") - val("line23"))); }
void FormT777::line24_2_cal() { setResult(val("subtotal1") + val("line24_1")); }
void FormT777::line24_cal() { setResult(val("line24_2")); }
// Line 25: employment income less the other expenses.
void FormT777::line25_3_cal() { setResult(val("line2")); }
void FormT777::line25_4_cal() { setResult(pos(val("line25_1") - val("line25_2") - val("line25_3"))); }
void FormT777::line25_5_cal() { setResult(val("line25_4")); }
void FormT777::line25_cal() { setResult(val("line25_5")); }
// Carried forward to next year: line 24 minus line 25.
void FormT777::line25_6_cal() { setResult(pos(val("line24") - val("line25"))); }

// Part A: the undepreciated capital cost, half of the net additions, and the base amount.
void FormT777::partA_after_UCC_cal(int r) {
    // Not held at zero, so proceeds above the opening balance and additions give a negative
    // figure. Opening at 1,000 with additions of 400 and proceeds of 100 gives 1,300.
    setResult(val(row("partA_start_UCC", r)) + val(row("partA_cost_of_acquisition", r)) -
              val(row("partA_proceed_of_disposition", r)));
}
// Applies to additions net of proceeds: 400 less 100 gives 150 at one half. When proceeds exceed
// additions it is 0, so the base amount is never raised by it.
void FormT777::partA_adjustment_cal(int r) {
    setResult(pos((val(row("partA_cost_of_acquisition", r)) - val(row("partA_proceed_of_disposition", r))) * year::ccaHalfYearShare));
}
// Continuing the example, 1,300 less 150 leaves 1,150, the amount to which the rate in
// allowanceLimits applies.
void FormT777::partA_base_amount_cal(int r) {
    setResult(val(row("partA_after_UCC", r)) - val(row("partA_adjustment", r)));
}
// Starts from the balance before the half-year adjustment, which lowers only the allowance of this
// year. An allowance of 200 in the example leaves 1,100, not 950.
void FormT777::partA_end_UCC_cal(int r) { setResult(val(row("partA_after_UCC", r)) - val(row("partA_CCA", r))); }
// Part B: the allowance of the three vehicles.
void FormT777::partB_total_CCA_cal() { setResult(val("partB_CCA1") + val("partB_CCA2") + val("partB_CCA3")); }

// Chart B: interest on a passenger vehicle, at most the daily limit times the days.
void FormT777::chartB_lineB_cal() { setResult(val("chartB_lineB_1") * val("chartB_lineB_2")); }
// With a limit of 10 a day for 30 days, line B is 300, so interest of 350 counts as 300 and
// interest of 250 counts in full.
void FormT777::chartB_line3_cal() { setResult(std::min(val("chartB_lineA"), val("chartB_lineB"))); }

// Chart C: leasing costs of a passenger vehicle, within the limits of the lease period.
double FormT777::leaseLimit(int column) {
    return motor_lease_rates ? motor_lease_rates->find_rate(textOf("lease_year"), column) : 0;
}
void FormT777::chartC_line4_1_cal() { setResult(leaseLimit(1)); }
void FormT777::chartC_line4_2_cal() { setResult(leaseLimit(1)); }
void FormT777::chartC_line5_1_cal() {
    // The tax is added to the limit, not to the list price. At a rate of 0.05, a limit of 30,000
    // becomes 31,500, so a list price of 35,000 is kept and one of 25,000 is raised to 31,500.
    setResult(std::max(val("chartC_line4"), val("chartC_line4_1") * (1 + val("gst"))));
}
void FormT777::chartC_line5_cal() { setResult(val("chartC_line5_1") * year::leaseListPriceShare); }
void FormT777::chartC_line6_1_cal() { setResult(leaseLimit(2)); }
void FormT777::chartC_line6_2_cal() { setResult(leaseLimit(2)); }
void FormT777::chartC_line6_3_cal() {
    setResult(val("chartC_line6_1") * (1 + val("gst")) / 30 * val("chartC_line3"));
}
void FormT777::chartC_line6_4_cal() { setResult(val("chartC_line2")); }
void FormT777::chartC_line6_cal() { setResult(pos(val("chartC_line6_3") - val("chartC_line6_4"))); }
void FormT777::chartC_line7_1_cal() { setResult(leaseLimit(3)); }
void FormT777::chartC_line7_2_cal() { setResult(leaseLimit(3)); }
void FormT777::chartC_line7_cal() {
    const double listPrice = val("chartC_line5");
    if (listPrice == 0)
        setResult0(0);
    else
        setResult(val("chartC_line7_1") * (1 + val("gst")) / listPrice * val("chartC_line1"));
}
void FormT777::chartC_line8_cal() { setResult(std::min(val("chartC_line6"), val("chartC_line7"))); }

// An allowance is at most the rate times the base amount of its row.
bool FormT777::form_validate(FieldData* f) {
    // The first entry whose name matches decides, and fields outside the table are accepted.
    for (const AllowanceLimit& l : allowanceLimits) {
        if (f->fieldName != l.field) continue;
        FieldData* base = field(l.base);
        // A missing base field counts as 0, so any positive allowance is then refused.
        double limit = (base ? base->numValue : 0) * l.rate;
        if (l.roundedToCents) limit = roundComputed(limit, 2);
        // The entry under test is read from validValue, not from the field. An amount equal to the
        // limit is accepted.
        if (doubleValue(validValue) > limit) {
            setMsgBox(l.message);
            return false;
        }
        return true;
    }
    return true;
}

// Printed when there are expenses.
int FormT777::printNum() { return field("line9368")->numValue != 0 ? 0 : -1; }

// Filed under the codes of the expense lines, line 9945 and the total.
void FormT777::add_netfile_fields() {
    FormDataSFD::add_netfile_fields();
    // Cutting four characters removes "line", so "line8862" is filed under "8862" with the
    // expression "(line8862)". Every name in expenseLines must therefore start with those four
    // letters.
    for (const char* f : expenseLines) add_netfile_field(std::string(f).substr(4), "$", format("(%@)", f));
    add_netfile_field("9945", "$", "(line9945)");
    add_netfile_field("9368", "$", "(line9368)");
}

// Read from the ID form for the current taxpayer, since the statement has no such field of its
// own.
std::string FormT777::SIN() { return getFieldValue("SIN", "ID", 0, taxpayerIndex()).stringValue(); }

}  // namespace qm

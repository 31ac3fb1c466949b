#include "forms/federal/FormTL2.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Shared by field creation, the links and the totals, so the three keep covering the same rows.
constexpr int tripRows = 8;

// Yes/no questions of page 2.
const char* const questions[] = {"goods",   "passengers",      "duty_equired",     "driver",
                                 "job_equired", "subsidized_meal", "meal_allowance", "lodging_allowance"};

// For example, table 2A, column meal_cost and row 3 give 2A_meal_cost3. The patterns passed to
// sumRows spell these names out again and must match them.
std::string tripCell(const char* table, const char* column, int r) { return format("%@_%@%d", table, column, r); }

}  // namespace

void FormTL2s::init() {
    FormBase::init();
    formAlias = "Transport Employer";
    add_formData();
}

void FormTL2::add_fields() {
    FormDataSFD::add_fields();
    auto money = [this](const char* f, int decimals = -1) { new_field(f, fieldTypeMoney, subTypeNone, decimals); };
    pageNum = 0;
    new_field("netfile", fieldTypeText);
    // Part 1: the employee and the period.
    pageNum = 1;
    money("line12");  // meals and lodging expenses
    for (const char* f : {"last_name", "first_name", "SIN", "employment_year"}) new_field(f, fieldTypeText);
    new_field("from_year", fieldTypeYear);
    new_field("to_year", fieldTypeYear);
    new_field("from_month", fieldTypeMonth);
    new_field("to_month", fieldTypeMonth);
    for (const char* f : {"method_detailed", "method_simplified", "method_batching"}) new_field(f, fieldTypeText);
    // Tables 2A and 2B, column by column.
    const std::pair<const char*, int> columns[] = {
        {"day", fieldTypeNumber},  {"trip", fieldTypeNumber},      {"hour", fieldTypeNumber},
        {"home_terminal", fieldTypeText}, {"away", fieldTypeText}, {"service", fieldTypeText},
        {"meal_no", fieldTypeNumber}, {"meal_cost", fieldTypeMoney}, {"lodging_no", fieldTypeNumber},
        {"lodging_cost", fieldTypeMoney}};
    // Within a column the two tables alternate by row: 2A_day1, 2B_day1, 2A_day2 and so on.
    for (const auto& [column, type] : columns)
        for (int r = 1; r <= tripRows; ++r)
            for (const char* table : {"2A", "2B"})
                if (std::string_view(table) == "2A" || std::string_view(column) != "service")
                    new_field(tripCell(table, column, r), type);
    for (const char* f : {"line_i", "line_ii", "line_iii", "line_iv"}) money(f);
    money("line8523", 0);
    for (const char* f : {"line2", "line3_1", "line3"}) money(f);
    money("line8528", 0);
    for (const char* f : {"line5", "line6_1", "line6", "line7", "line8", "line9", "line10"}) money(f);
    money("line9200", 0);
    money("line11");
    // Part 2: the questions about the employment.
    pageNum = 2;
    new_field("year", fieldTypeText);
    // Entries 0 to 4 of questions come before name_of_agreement and entries 5 to 7 after it.
    // Adding or moving a question means checking both loop bounds, while Form_Change walks the
    // whole array by itself.
    for (int q = 0; q < 5; ++q) {
        new_field(format("%@_yes", questions[q]), fieldTypeText);
        new_field(format("%@_no", questions[q]), fieldTypeText);
    }
    new_field("name_of_agreement", fieldTypeText);
    for (int q = 5; q < 8; ++q) {
        new_field(format("%@_yes", questions[q]), fieldTypeText);
        new_field(format("%@_no", questions[q]), fieldTypeText);
    }
    for (const char* f : {"cost_of_meal", "meal_allowance_amount", "lodging_allowance_amount", "report_on_T4"}) money(f);
}

void FormTL2s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "last_name", {"ID last_name"});
    links(t, "first_name", {"ID first_name"});
    links(t, "SIN", {"ID SIN"});
    for (int r = 1; r <= tripRows; ++r) {
        // Each total is linked to its cells one by one, because sumRows reads all eight rows.
        add_field_src("line_i", tripCell("2A", "meal_cost", r));
        add_field_src("line_ii", tripCell("2A", "lodging_cost", r));
        add_field_src("line_iii", tripCell("2B", "meal_cost", r));
        add_field_src("line_iv", tripCell("2B", "lodging_cost", r));
    }
    links(t, "line8523", {"line_i"});
    links(t, "line3_1", {"line8523", "line2"});
    links(t, "line3", {"line3_1"});
    links(t, "line8528", {"line_iii"});
    links(t, "line6_1", {"line8528", "line5"});
    links(t, "line6", {"line6_1"});
    links(t, "line7", {"line_ii"});
    links(t, "line8", {"line_iv"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line9200", {"line9", "line10"});
    links(t, "line11", {"line9200"});
    links(t, "line12", {"line3", "line6", "line11"});
    links(t, "netfile", {"line12"});
}

QM_METHODS_BEGIN(FormTL2, FormDataSFD)
    QM_CAL(last_name_cal)
    QM_CAL(first_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(line_i_cal)
    QM_CAL(line_ii_cal)
    QM_CAL(line_iii_cal)
    QM_CAL(line_iv_cal)
    QM_CAL(line8523_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line8528_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line9200_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(netfile_cal)
    QM_TEXT(SIN)
QM_METHODS_END

// The employee, from the identification form.
void FormTL2::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormTL2::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormTL2::SIN_cal() { setResultText(textOf("SIN", "ID")); }

// Totals of the trip tables.
void FormTL2::line_i_cal() { setResult(sumRows("2A_meal_cost%i", 1, tripRows)); }
void FormTL2::line_ii_cal() { setResult(sumRows("2A_lodging_cost%i", 1, tripRows)); }
void FormTL2::line_iii_cal() { setResult(sumRows("2B_meal_cost%i", 1, tripRows)); }
void FormTL2::line_iv_cal() { setResult(sumRows("2B_lodging_cost%i", 1, tripRows)); }

// Meals of table 2A at 50 %, after the amount of line 2.
void FormTL2::line8523_cal() { setResult(val("line_i")); }
void FormTL2::line3_1_cal() { setResult(pos(val("line8523") - val("line2"))); }
void FormTL2::line3_cal() { setResult(val("line3_1") * year::mealsShare); }
// Meals of table 2B at 70 %, after the amount of line 5.
void FormTL2::line8528_cal() { setResult(val("line_iii")); }
void FormTL2::line6_1_cal() { setResult(pos(val("line8528") - val("line5"))); }
void FormTL2::line6_cal() { setResult(val("line6_1") * year::tl2Line6Rate); }
// Lodging of both tables, after the amount of line 10.
void FormTL2::line7_cal() { setResult(val("line_ii")); }
void FormTL2::line8_cal() { setResult(val("line_iv")); }
void FormTL2::line9_cal() { setResult(val("line7") + val("line8")); }
void FormTL2::line9200_cal() { setResult(pos(val("line9") - val("line10"))); }
void FormTL2::line11_cal() { setResult(val("line9200")); }
// Line 12: the claim (T1 line 229).
void FormTL2::line12_cal() { setResult(val("line3") + val("line6") + val("line11")); }
// A claim with an amount is filed.
void FormTL2::netfile_cal() { setResultText(val("line12") != 0 ? "2" : ""); }

// One method, and one answer to each question.
void FormTL2::Form_Change(FieldData* field) {
    // The changed field is offered to each yes/no pair, then to the group of three methods. The
    // names are built as in add_fields, so both must use the same suffixes.
    for (const char* q : questions) optionBox(format("%@_yes", q), format("%@_no", q), field);
    multiOptionBox1(field, "method_simplified", "method_detailed", "method_batching");
}

// Tests the same condition as netfile_cal, so a claim of 0 counts as no claim in both.
int FormTL2::printNum() { return field("line12")->numValue != 0 ? 0 : -1; }

void FormTL2::add_netfile_fields() {
    FormDataSFD::add_netfile_fields();
    for (const char* f : {"line8523", "line8528", "line9200"})
        add_netfile_field(std::string(f).substr(4), "$", format("(%@)", f));
}

// Reads the identification form for the current taxpayer index directly, not the SIN field that
// SIN_cal fills on this form.
std::string FormTL2::SIN() { return getFieldValue("SIN", "ID", 0, taxpayerIndex()).stringValue(); }

}  // namespace qm

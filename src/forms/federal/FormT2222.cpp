#include "forms/federal/FormT2222.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Shared by the field creation, the source links and the column totals, so all three cover the
// same rows.
constexpr int trips = 20;
constexpr double zoneADaily = year::t2222ZoneADaily;   // per day in zone A
constexpr double zoneBDaily = year::t2222ZoneBDaily;  // per day in zone B: half of zone A
constexpr double incomeShare = year::t2222IncomeShare;   // the residency deduction is at most 20 % of net income

// A chart field is its column name followed directly by the row, so row 3 of "zone" is "zone3".
// The sumRows patterns further down depend on the same form.
std::string cell(const char* column, int r) { return format("%@%d", column, r); }

}  // namespace

// Base set-up runs first, then one copy of the form data is added.
void FormT2222s::init() {
    FormBase::init();
    add_formData();
}

void FormT2222::add_fields() {
    FormData::add_fields();
    // The lines with a four-digit number, such as 6749, ask for 0 decimals; the other money fields
    // pass -1.
    auto money = [this](const char* f, int decimals = -1) { new_field(f, fieldTypeMoney, subTypeNone, decimals); };
    // Part 1: residency deduction.
    pageNum = 1;
    new_field("tax_year", fieldTypeText);
    // Two sides, three date parts and two periods make twelve fields, from from_year1 to to_day2.
    for (const char* side : {"from", "to"})
        for (const auto& [part, type] : {std::pair{"year", fieldTypeYear}, {"month", fieldTypeMonth}, {"day", fieldTypeDay}})
            for (int p = 1; p <= 2; ++p) new_field(format("%@_%@%d", side, part, p), type);
    new_field("place1", fieldTypeText);
    new_field("province1", fieldTypeText);
    new_field("line1_1", fieldTypeNumber);
    money("line1");
    new_field("line2_1", fieldTypeNumber);
    money("line2");
    money("line6749", 0);
    money("line4_1");
    money("line4_2");
    money("line6757", 0);
    money("line5_1");
    money("line5");
    new_field("place2", fieldTypeText);
    new_field("province2", fieldTypeText);
    new_field("line6_1", fieldTypeNumber);
    money("line6");
    new_field("line7_1", fieldTypeNumber);
    money("line7");
    money("line6752", 0);
    money("line9_1");
    money("line9_2");
    money("line6759", 0);
    for (const char* f : {"line10_1", "line10", "line11", "line12_1", "line12", "line13"}) money(f);
    // Part 2: travel deduction.
    pageNum = 2;
    for (int r = 1; r <= trips; ++r) {
        for (const char* c : {"col1_trip", "zone", "col2_trip"})
            new_field(cell(c, r), fieldTypeText, subTypeNone, -1, nullptr, true);
        for (const char* c : {"col3_trip", "col4_trip", "col5_trip", "col6_trip", "col7_trip"})
            new_field(cell(c, r), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    money("zoneA_trip_total");
    money("zoneB_trip_total");
    money("line6754", 0);
    money("line6756", 0);
    for (const char* f : {"line17", "line18_1", "line18", "line19", "line20", "line21_1", "line21"}) money(f);
}

void FormT2222s::add_cal_srcs() {
    FormBase& t = *this;
    // Both columns depend on the zone because it decides which of them receives the trip: changing
    // a row from A to B has to clear col6_trip as well as fill col7_trip.
    for (int r = 1; r <= trips; ++r)
        for (const char* dest : {"col6_trip", "col7_trip"})
            for (const char* src : {"zone", "col1_trip", "col3_trip", "col4_trip", "col5_trip"})
                add_field_src(cell(dest, r), cell(src, r));
    for (int r = 1; r <= trips; ++r) {
        add_field_src("zoneA_trip_total", cell("col6_trip", r));
        add_field_src("zoneB_trip_total", cell("col7_trip", r));
    }
    links(t, "line1", {"line1_1"});
    links(t, "line2", {"line2_1"});
    links(t, "line6749", {"line1", "line2"});
    links(t, "line4_1", {"line6749", "T4 box31"});
    links(t, "line6757", {"line6749", "line4_1", "line4_2"});
    links(t, "line5_1", {"line6749", "line6757"});
    links(t, "line5", {"line5_1"});
    links(t, "line6", {"line6_1"});
    links(t, "line7", {"line7_1"});
    links(t, "line6752", {"line6", "line7"});
    links(t, "line9_1", {"line6752", "T4 box31"});
    links(t, "line6759", {"line6752", "line9_1", "line9_2"});
    links(t, "line10_1", {"line6752", "line6759"});
    links(t, "line10", {"line10_1"});
    links(t, "line11", {"line5", "line10"});
    links(t, "line12_1", {"T1 line236"});
    links(t, "line12", {"line12_1"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line6754", {"zoneA_trip_total"});
    links(t, "line6756", {"zoneB_trip_total"});
    links(t, "line17", {"line6756"});
    links(t, "line18_1", {"line6754", "line17"});
    links(t, "line18", {"line18_1"});
    links(t, "line19", {"line13"});
    links(t, "line20", {"line18"});
    links(t, "line21_1", {"line19", "line20"});
    links(t, "line21", {"line21_1"});
}

// QM_CHART lists the calculations that take a row number, QM_CAL those that take none.
QM_METHODS_BEGIN(FormT2222, FormData)
    QM_CHART(col6_trip_cal)
    QM_CHART(col7_trip_cal)
    QM_CAL(zoneA_trip_total_cal)
    QM_CAL(zoneB_trip_total_cal)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line6749_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line6757_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line6752_cal)
    QM_CAL(line9_1_cal)
    QM_CAL(line6759_cal)
    QM_CAL(line10_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_1_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line6754_cal)
    QM_CAL(line6756_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_1_cal)
    QM_CAL(line21_cal)
QM_METHODS_END

// A trip counts in its zone at the smallest of its three amounts.
void FormT2222::tripInZone(int r, const char* zone) {
    // A row whose zone is neither A nor B gets 0 in both columns and so adds to neither total.
    if (textOf(cell("zone", r)) != zone) {
        setResult0(0);
        return;
    }
    // Amounts of 900, 1,200 and 750 count as 750. One amount of 0 makes the whole trip count as 0.
    setResult(std::min({val(cell("col3_trip", r)), val(cell("col4_trip", r)), val(cell("col5_trip", r))}));
}
void FormT2222::col6_trip_cal(int r) { tripInZone(r, "A"); }
void FormT2222::col7_trip_cal(int r) { tripInZone(r, "B"); }
void FormT2222::zoneA_trip_total_cal() { setResult(sumRows("col6_trip%i", 1, trips)); }
void FormT2222::zoneB_trip_total_cal() { setResult(sumRows("col7_trip%i", 1, trips)); }

// Zone A: days at the daily amount, less the board and lodging benefits.
void FormT2222::line1_cal() { setResult(val("line1_1") * zoneADaily); }
void FormT2222::line2_cal() { setResult(val("line2_1") * zoneADaily); }
void FormT2222::line6749_cal() { setResult(val("line1") + val("line2")); }
void FormT2222::line4_1_cal() { setResult(val("line6749") != 0 ? fieldSumValue("box31", "T4") : 0); }
void FormT2222::line6757_cal() { setResult(val("line6749") != 0 ? val("line4_1") + val("line4_2") : 0); }
void FormT2222::line5_1_cal() { setResult(pos(val("line6749") - val("line6757"))); }
void FormT2222::line5_cal() { setResult(val("line5_1")); }

// Zone B: the same at half the daily amount.
void FormT2222::line6_cal() { setResult(val("line6_1") * zoneBDaily); }
void FormT2222::line7_cal() { setResult(val("line7_1") * zoneBDaily); }
void FormT2222::line6752_cal() { setResult(val("line6") + val("line7")); }
// Tests zone B's own amount, so days in zone A alone bring no benefits into this half.
void FormT2222::line9_1_cal() { setResult(val("line6752") != 0 ? fieldSumValue("box31", "T4") : 0); }
void FormT2222::line6759_cal() { setResult(val("line6752") != 0 ? val("line9_1") + val("line9_2") : 0); }
void FormT2222::line10_1_cal() { setResult(pos(val("line6752") - val("line6759"))); }
void FormT2222::line10_cal() { setResult(val("line10_1")); }

// Line 13: the residency deduction, at most 20 % of net income.
void FormT2222::line11_cal() { setResult(val("line5") + val("line10")); }
void FormT2222::line12_1_cal() { setResult(val("line236", "T1")); }
void FormT2222::line12_cal() { setResult(val("line12_1") * incomeShare); }
void FormT2222::line13_cal() { setResult(std::min(val("line11"), val("line12"))); }

// The travel deduction: zone A trips in full, zone B trips at 50 %.
void FormT2222::line6754_cal() { setResult(val("zoneA_trip_total")); }
void FormT2222::line6756_cal() { setResult(val("zoneB_trip_total")); }
void FormT2222::line17_cal() { setResult(val("line6756") * year::t2222Line17Share); }
void FormT2222::line18_1_cal() { setResult(val("line6754") + val("line17")); }
void FormT2222::line18_cal() { setResult(val("line18_1")); }

// Line 21: the northern residents deductions (T1 line 255).
void FormT2222::line19_cal() { setResult(val("line13")); }
void FormT2222::line20_cal() { setResult(val("line18")); }
void FormT2222::line21_1_cal() { setResult(val("line19") + val("line20")); }
void FormT2222::line21_cal() { setResult(val("line21_1")); }

int FormT2222::printNum() { return field("line21")->numValue != 0 ? 0 : -1; }

}  // namespace qm

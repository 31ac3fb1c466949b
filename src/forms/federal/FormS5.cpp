#include "forms/federal/FormS5.h"

#include <algorithm>
#include <string>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialTables.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/MethodTable.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Federal amounts of the year.
using year::caregiverBase;
using year::disabilityAmount;
using year::infirmDependantBase;
constexpr double eligibleDependantBase = year::basicAmount;
constexpr double dependantLimit = year::disabilitySupplement;  // lines 306 and 315, and the supplement of line 316
// Caps the income-based reduction on line331_line2, whereas medicalLimit below caps the claim
// itself on line331_line4.
constexpr double medicalIncomeLimit = year::medicalThresholdMax;
constexpr double medicalLimit = year::s5MedicalLimit;
constexpr double federalAdoptionLimit = year::adoptionMaximum;

// The provincial charts of the province of residence; all zero for any other code.
const year::DependantCharts& provincial() { return year::provincialRowOf(currProvince).s5; }

// The relationships the amounts know, taken in any case ("Child" is "child").
bool is(const std::string& r, std::string_view word) { return caseInsensitiveCompare(r, word) == 0; }
bool parentOrGrandparent(const std::string& r) { return is(r, "parent") || is(r, "grandparent"); }
bool childOrSibling(const std::string& r) {
    return is(r, "child") || is(r, "grandchild") || is(r, "brother") || is(r, "sister");
}
bool knownRelationship(const std::string& r) { return parentOrGrandparent(r) || childOrSibling(r); }

// A claim less the amount already claimed on line 305, within the amount the user chose.
double reducedClaim(double amount, double claimed305, double chosen) {
    double d = amount - claimed305;
    if (chosen != 0 && chosen <= d) d = chosen;
    return pos(d);
}

// Ontario's extra medical expenses: the part of an amount above the federal limit, at most `extraLimit`.
double aboveFederalLimit(double amount, double federalLimit, double extraLimit) {
    // With a federal limit of 10000 and an extra limit of 1500, 11000 gives 1000, 12000 gives
    // 1500, and 10000 or less gives 0.
    return amount > federalLimit ? std::min(amount - federalLimit, extraLimit) : 0;
}

// The shape the dependant charts share (lines 306 and 315, provincial charts
// 5820 and 5840): line 1 the base amount, line 2 the dependant's net income,
// line 3 line 1 less line 2 within the chart's limit, line 4 the amount already
// claimed on line 305, line 5 the claim, within the amount chosen on line 5_1.
// A federal chart carries its claim to chart 2's amount of its line; a
// provincial chart follows the province of residence.
struct DependantChart {
    // Also the prefix of the method names, so it must match the names used in add_fields and
    // add_cal_srcs: "line306" yields line306_line1 and line306_line1_cal.
    const char* chart;     // its fields are <chart>_line1 to <chart>_line5_1
    // A function rather than a number, because the result depends on the dependant, the rate and,
    // for a provincial chart, the province at the time of calculation.
    double (*base)();      // line 1
    // A function for the same reason: the provincial limit changes with the province, and the
    // federal one is wrapped to fit.
    double (*limit)();     // the most line 3 allows
    const char* amount;    // the amount on chart 2 of a federal chart; null for a provincial chart

    std::string line(const char* n) const { return std::string(chart) + "_line" + n; }
    bool provincial() const { return amount == nullptr; }
};
constexpr const char* dependantChartLines[] = {"1", "2", "3", "4", "5", "5_1"};

// Line 4: a federal chart takes the line 305 amount when Schedule 1 claims it, a
// provincial chart the province's own line 305 amount when this dependant is claimed there.
double claimedOn305(const DependantChart& c) {
    if (!c.provincial()) return val("line305", "S1") != 0 ? val("chart1_amount") : 0;
    // The form name is built from the province code, so for "ON" the value comes from line5816 of
    // form ON428.
    return ticked("chart2_claim305") ? linkedValue("line5816", currProvince + "428") : 0;
}

void linkDependantChart(FormBase& t, const DependantChart& c) {
    links(t, c.line("2"), {"chart2_net_income"});
    if (c.provincial()) links(t, c.line("3"), {"ID dec31_province_internal"});
    links(t, c.line("3"), {c.line("1"), c.line("2")});
    links(t, c.line("5"), {c.line("3"), c.line("4"), c.line("5_1")});
    if (c.provincial()) {
        links(t, c.line("4"), {"ID dec31_province_internal"});
        for (const year::Province& p : year::provinces)
            if (year::hasProvincialForms(p.code))
                linkIfPresent(t, c.line("4"), "line5816", std::string(p.code) + "428");
        links(t, c.line("4"), {"chart2_claim305"});
    } else {
        links(t, c.line("4"), {"S1 line305", "chart1_amount"});
        links(t, c.amount, {c.line("5")});
    }
}

// In the copy class's method table: the calculation methods of the chart.
template <const DependantChart& c>
void addDependantChart(MethodTable& t) {
    // The lambdas capture nothing: the chart is a template argument, which is why the charts are
    // constants with static storage. Each instantiation thus gets its own set of functions, and
    // c.base() is evaluated at calculation time, not at registration.
    t.addCalc(c.line("1") + "_cal", [](FormData&) { setResult(c.base()); });
    t.addCalc(c.line("2") + "_cal", [](FormData&) { setResult(val("chart2_net_income")); });
    t.addCalc(c.line("3") + "_cal",
                   [](FormData&) { setResult(std::min(c.limit(), pos(val(c.line("1")) - val(c.line("2"))))); });
    t.addCalc(c.line("4") + "_cal", [](FormData&) { setResult(claimedOn305(c)); });
    t.addCalc(c.line("5") + "_cal",
                   [](FormData&) { setResult(reducedClaim(val(c.line("3")), val(c.line("4")), val(c.line("5_1")))); });
    // A provincial chart has a null amount, so this test also keeps a null pointer out of the
    // std::string constructor.
    if (!c.provincial()) t.addCalc(std::string(c.amount) + "_cal", [](FormData&) { setResult(val(c.line("5"))); });
}

// Line 306: amount for an infirm dependant aged 18 or older.
double infirmDependantAmount() {
    // A year of birth of 0 means none was entered and never qualifies; without that test, 0 would
    // pass as a very early year. For tax year 2009 the latest year that qualifies is 1991. The
    // relationship must be filled in, but any word will do.
    const double year = val("chart2_year");
    const bool qualifies = year != 0 && !textOf("chart2_relationship").empty() && year <= currTaxYear - 18 &&
                           ticked("chart2_infirmity") && ticked("chart2_claim306");
    return qualifies ? val("rate", "ID") * infirmDependantBase : 0;
}
// Line 315: caregiver amount.
double caregiverAmount() {
    // Two ways lead to the amount once the dependant is 18 or older: a parent or grandparent who
    // reaches 65 in the tax year, or infirmity with any relationship. For tax year 2009, a parent
    // born in 1944 qualifies without infirmity, one born in 1945 needs it.
    const double year = val("chart2_year");
    const std::string r = textOf("chart2_relationship");
    const bool qualifies = year != 0 && year <= currTaxYear - 18 && !r.empty() &&
                           ((year <= currTaxYear - 65 && parentOrGrandparent(r)) || ticked("chart2_infirmity")) &&
                           ticked("chart2_claim315");
    return qualifies ? val("rate", "ID") * caregiverBase : 0;
}
// Wraps the constant because the chart's limit member is a function pointer.
double federalDependantLimit() { return dependantLimit; }

constexpr DependantChart infirmChart{"line306", infirmDependantAmount, federalDependantLimit, "chart2_amount306"};
constexpr DependantChart caregiverChart{"line315", caregiverAmount, federalDependantLimit, "chart2_amount315"};
// Chart 5820: provincial amount for an infirm dependant aged 18 or older.
constexpr DependantChart provincialInfirmChart{
    "chart5820", [] { return val("line306_line1") == 0 ? 0 : provincial().chart5820Base * val("rate", "ID"); },
    [] { return provincial().chart5820Limit; }, nullptr};
// Chart 5840: provincial caregiver amount.
constexpr DependantChart provincialCaregiverChart{
    "chart5840", [] { return val("line315_line1") == 0 ? 0 : provincial().chart5840Base * val("rate", "ID"); },
    [] { return provincial().chart5840Limit; }, nullptr};

}  // namespace

void FormS5s::init() {
    FormBase::init();
    formAlias = "Dependant/Child's Fitness Amount/Adopted Child";
    add_formData();
}

// Creates the fields under the names used by the links, the method table and the calculations.
// pageNum is set before each group and applies to the fields created after it, so moving a field
// to another group changes its page.
void FormS5::add_fields() {
    FormData::add_fields();
    // Internal results.
    pageNum = 0;
    for (const char* f : {"chart2_amount313_1", "chart2_amount5833_1", "chart5848_line7_1", "line331_ONCost",
                          "line331_ONVan", "line331_ONMoving"})
        new_field(f, fieldTypeMoney);
    new_field("disability_child", fieldTypeNumber);
    new_field("dependent_child", fieldTypeNumber);
    // These are the working steps behind chart1_amount; they sit with the internal results, while
    // the amount itself is on page 1.
    for (const char* f : {"line305_line1", "line305_line2", "line305_line3"}) new_field(f, fieldTypeMoney);

    // The dependant and the claims.
    pageNum = 1;
    new_field("marital_status_month", fieldTypeMonth);
    new_field("marital_status_day", fieldTypeDay);
    for (const char* chart : {"chart1", "chart2"}) {
        const std::string c = chart;
        // Chart 1 has no claim boxes of its own: whether it is filled depends on this tick in
        // chart 2.
        if (c == "chart2") new_field("chart2_claim305", fieldTypeText);
        new_field(c + "_last_name", fieldTypeText, subTypeName);
        new_field(c + "_first_name", fieldTypeText, subTypeName);
        for (const char* f : {"_address1", "_address2", "_relationship", "_infirmity"}) new_field(c + f, fieldTypeText);
        if (c == "chart2")
            for (const char* f : {"306", "315", "318", "331", "324", "5860", "313", "5833", "365", "5838"})
                new_field(c + "_claim" + f, fieldTypeText);
        new_field(c + "_year", fieldTypeYear);
        new_field(c + "_month", fieldTypeMonth);
        new_field(c + "_day", fieldTypeDay);
        new_field(c + "_net_income", fieldTypeMoney);
        if (c == "chart1") new_field("chart1_amount", fieldTypeMoney);
    }
    // The same line numbers as the claim boxes above. Of these, 306, 315, 318 and 331 have
    // calculation methods here; the others hold entries.
    for (const char* f : {"306", "315", "318", "331", "324", "5860", "313", "5833", "365", "5838"})
        new_field(std::string("chart2_amount") + f, fieldTypeMoney);

    // Federal charts.
    pageNum = 2;
    for (const DependantChart* c : {&infirmChart, &caregiverChart})
        for (const char* l : dependantChartLines) new_field(c->line(l), fieldTypeMoney);
    for (const char* f : {"line316_line1", "line316_line2"}) new_field(f, fieldTypeMoney);
    // Given the year's threshold as text. No method calculates this line, so line316_line4_1 works
    // with whatever the field holds.
    new_field("line316_line3", fieldTypeMoney, subTypeNone, -1, year::figureText(year::supplementThreshold).c_str());
    for (const char* f : {"line316_line4", "line316_line4_1", "line316_line5", "line318_line1", "line318_line2",
                          "line318_line3", "line318_line4", "line318_line5", "line318_line6", "line318_line7",
                          "line331_line1", "line331_cost1", "line331_cost", "line331_van1", "line331_van",
                          "line331_moving1", "line331_moving", "line331_line2", "line331_line3", "line331_line4"})
        new_field(f, fieldTypeMoney);

    // Provincial charts.
    pageNum = 3;
    for (const DependantChart* c : {&provincialInfirmChart, &provincialCaregiverChart})
        for (const char* l : dependantChartLines) new_field(c->line(l), fieldTypeMoney);
    for (const char* f : {"chart5848_line1", "chart5848_line2", "chart5848_line3", "chart5848_line4",
                          "chart5848_line5", "chart5848_line6", "chart5848_line7", "chart5872_line1",
                          "chart5872_line2", "chart5872_line3"})
        new_field(f, fieldTypeMoney);
}

// Each call names a result and the fields whose change must recalculate it. A source in another
// form is written as the form's name, a space and the field, as in "ID rate". When a calculation
// starts to read another field, that field belongs here as well; otherwise the result keeps its
// old value after a change.
void FormS5s::add_cal_srcs() {
    FormBase& t = *this;
    // Each copied field depends on the claim box as well as on its own source, so ticking or
    // clearing the box fills or empties the whole of chart 1.
    for (const char* f : {"last_name", "first_name", "address1", "address2", "year", "month", "day", "relationship",
                          "net_income", "infirmity"})
        links(t, std::string("chart1_") + f, {"chart2_claim305", std::string("chart2_") + f});
    links(t, "chart1_amount", {"line305_line3", "chart2_claim305"});
    links(t, "line305_line1", {"chart1_relationship", "chart1_infirmity", "ID rate", "chart1_year"});
    links(t, "line305_line2", {"chart1_net_income"});
    links(t, "line305_line3", {"line305_line1", "line305_line2"});
    links(t, "line306_line1", {"chart2_year", "chart2_relationship", "chart2_infirmity", "chart2_claim306", "ID rate"});
    linkDependantChart(t, infirmChart);
    links(t, "line315_line1", {"chart2_year", "chart2_relationship", "chart2_infirmity", "ID rate", "chart2_claim315"});
    linkDependantChart(t, caregiverChart);
    links(t, "line316_line1", {"chart2_claim318", "chart2_year"});
    links(t, "line316_line4_1", {"line316_line2", "line316_line3"});
    links(t, "line316_line4", {"line316_line4_1"});
    links(t, "line316_line5", {"line316_line1", "line316_line4"});
    links(t, "line318_line1", {"chart2_claim318"});
    links(t, "line318_line2", {"line316_line5"});
    links(t, "line318_line3", {"line318_line1", "line318_line2"});
    links(t, "line318_line5", {"line318_line3", "line318_line4"});
    links(t, "line318_line7", {"line318_line5", "line318_line6"});
    links(t, "chart2_amount318", {"line318_line3", "line318_line7"});
    links(t, "line331_cost", {"line331_cost1"});
    links(t, "line331_van", {"line331_van1"});
    links(t, "line331_moving", {"line331_moving1"});
    links(t, "line331_line2", {"chart2_net_income"});
    links(t, "line331_line3", {"line331_line1", "line331_cost", "line331_van", "line331_moving", "line331_line2"});
    links(t, "line331_line4", {"line331_line3", "chart2_claim331"});
    links(t, "chart2_amount331", {"line331_line4"});
    links(t, "line331_ONCost", {"line331_cost1"});
    links(t, "line331_ONVan", {"line331_van1"});
    links(t, "line331_ONMoving", {"line331_moving1"});
    links(t, "chart2_amount313_1", {"chart2_amount313"});
    links(t, "disability_child", {"chart2_relationship", "chart2_claim318"});
    links(t, "dependent_child", {"chart1_relationship"});

    // Provincial charts; the province field recalculates them when the province changes.
    links(t, "chart2_amount5833_1", {"chart2_amount313", "ID dec31_province_internal"});
    links(t, "chart5820_line1", {"ID dec31_province_internal", "ID rate", "line306_line1"});
    linkDependantChart(t, provincialInfirmChart);
    links(t, "chart5840_line1", {"ID dec31_province_internal", "ID rate", "line315_line1"});
    linkDependantChart(t, provincialCaregiverChart);
    links(t, "chart5848_line1", {"line318_line1", "ID dec31_province_internal", "ID rate"});
    links(t, "chart5848_line2", {"line318_line1", "ID dec31_province_internal", "line316_line2", "line316_line1"});
    links(t, "chart5848_line3", {"chart5848_line1", "chart5848_line2"});
    links(t, "chart5848_line5", {"chart5848_line3", "chart5848_line4"});
    links(t, "chart5848_line6", {"line318_line6"});
    links(t, "chart5848_line7", {"chart5848_line5", "chart5848_line6"});
    links(t, "chart5848_line7_1", {"chart5848_line3", "chart5848_line7"});
    // The Ontario extras are sources for all provinces, although the calculation adds them for
    // Ontario alone; the link to the province makes the total follow a move in or out of Ontario.
    links(t, "chart5872_line1", {"line331_line1", "line331_cost", "line331_van", "line331_moving", "line331_ONCost",
                                 "line331_ONVan", "line331_ONMoving", "ID dec31_province_internal"});
    links(t, "chart5872_line2", {"ID dec31_province_internal", "chart2_net_income"});
    links(t, "chart5872_line3", {"ID dec31_province_internal", "chart5872_line1", "chart5872_line2", "chart2_claim331"});
}

// Binds the names to the code, with t as the table being filled. Fields missing here, such as
// line316_line2, line318_line4, line318_line6, line331_line1 and chart5848_line4, are inputs that
// the calculations read but do not write.
QM_METHODS_BEGIN(FormS5, FormData)
    QM_CAL(chart1_last_name_cal)
    QM_CAL(chart1_first_name_cal)
    QM_CAL(chart1_address1_cal)
    QM_CAL(chart1_address2_cal)
    QM_CAL(chart1_relationship_cal)
    QM_CAL(chart1_infirmity_cal)
    QM_CAL(chart1_year_cal)
    QM_CAL(chart1_month_cal)
    QM_CAL(chart1_day_cal)
    QM_CAL(chart1_net_income_cal)
    QM_CAL(chart1_amount_cal)
    QM_CAL(line305_line1_cal)
    QM_CAL(line305_line2_cal)
    QM_CAL(line305_line3_cal)
    addDependantChart<infirmChart>(t);
    // The template argument selects the chart, so these calls register the methods that have no
    // member function in the class.
    addDependantChart<caregiverChart>(t);
    QM_CAL(line316_line1_cal)
    QM_CAL(line316_line4_1_cal)
    QM_CAL(line316_line4_cal)
    QM_CAL(line316_line5_cal)
    QM_CAL(line318_line1_cal)
    QM_CAL(line318_line2_cal)
    QM_CAL(line318_line3_cal)
    QM_CAL(line318_line5_cal)
    QM_CAL(line318_line7_cal)
    QM_CAL(chart2_amount318_cal)
    QM_CAL(line331_cost_cal)
    QM_CAL(line331_van_cal)
    QM_CAL(line331_moving_cal)
    QM_CAL(line331_line2_cal)
    QM_CAL(line331_line3_cal)
    QM_CAL(line331_line4_cal)
    QM_CAL(chart2_amount331_cal)
    QM_CAL(line331_ONCost_cal)
    QM_CAL(line331_ONVan_cal)
    QM_CAL(line331_ONMoving_cal)
    QM_CAL(chart2_amount313_1_cal)
    QM_CAL(disability_child_cal)
    QM_CAL(dependent_child_cal)
    QM_CAL(chart2_amount5833_1_cal)
    addDependantChart<provincialInfirmChart>(t);
    addDependantChart<provincialCaregiverChart>(t);
    QM_CAL(chart5848_line1_cal)
    QM_CAL(chart5848_line2_cal)
    QM_CAL(chart5848_line3_cal)
    QM_CAL(chart5848_line5_cal)
    QM_CAL(chart5848_line6_cal)
    QM_CAL(chart5848_line7_cal)
    QM_CAL(chart5848_line7_1_cal)
    QM_CAL(chart5872_line1_cal)
    QM_CAL(chart5872_line2_cal)
    QM_CAL(chart5872_line3_cal)
QM_METHODS_END

// Chart 1 repeats the dependant of chart 2 while line 305 is claimed for this dependant.
void FormS5::chart1Copy(const char* source, bool number) {
    // Unticked, the field becomes empty text rather than the number 0. The later steps rely on
    // this: an empty relationship makes line305_line1 come out as 0.
    if (!ticked("chart2_claim305"))
        setResultText("");
    else if (number)
        setResult(val(source));
    else
        setResultText(textOf(source));
}
void FormS5::chart1_last_name_cal() { chart1Copy("chart2_last_name", false); }
void FormS5::chart1_first_name_cal() { chart1Copy("chart2_first_name", false); }
void FormS5::chart1_address1_cal() { chart1Copy("chart2_address1", false); }
void FormS5::chart1_address2_cal() { chart1Copy("chart2_address2", false); }
void FormS5::chart1_relationship_cal() { chart1Copy("chart2_relationship", false); }
void FormS5::chart1_infirmity_cal() { chart1Copy("chart2_infirmity", false); }
// Numeric fields pass true so that they are stored as numbers; names, addresses, relationship and
// infirmity are passed on as text.
void FormS5::chart1_year_cal() { chart1Copy("chart2_year", true); }
void FormS5::chart1_month_cal() { chart1Copy("chart2_month", true); }
void FormS5::chart1_day_cal() { chart1Copy("chart2_day", true); }
void FormS5::chart1_net_income_cal() { chart1Copy("chart2_net_income", true); }

// Line 305: amount for an eligible dependant.
void FormS5::chart1_amount_cal() { setResult(val("line305_line3")); }
// Reads chart 1, not chart 2, so an unclaimed dependant has no relationship here and gets 0
// without a separate test of the claim box.
void FormS5::line305_line1_cal() {
    const std::string r = textOf("chart1_relationship");
    const double base = val("rate", "ID") * eligibleDependantBase;
    if (parentOrGrandparent(r))
        setResult(base);
    else if (childOrSibling(r) && (ticked("chart1_infirmity") || val("chart1_year") >= currTaxYear - 18))
        setResult(base);
    else
        setResult(0);
}
void FormS5::line305_line2_cal() { setResult(val("chart1_net_income")); }
// The dependant's income reduces the claim one for one: a base of 10000 and income of 4000 leave
// 6000, and income of 10000 or more leaves nothing.
void FormS5::line305_line3_cal() { setResult(pos(val("line305_line1") - val("line305_line2"))); }

// Line 316: supplement for a child under 18, less care expenses above the threshold.
void FormS5::line316_line1_cal() {
    setResult(ticked("chart2_claim318") && val("chart2_year") > currTaxYear - 18 ? dependantLimit : 0);
}
void FormS5::line316_line4_1_cal() { setResult(pos(val("line316_line2") - val("line316_line3"))); }
void FormS5::line316_line4_cal() { setResult(val("line316_line4_1")); }
void FormS5::line316_line5_cal() { setResult(pos(val("line316_line1") - val("line316_line4"))); }

// Line 318: disability amount transferred from a dependant.
void FormS5::line318_line1_cal() { setResult(ticked("chart2_claim318") ? disabilityAmount : 0); }
void FormS5::line318_line2_cal() { setResult(val("line316_line5")); }
void FormS5::line318_line3_cal() { setResult(val("line318_line1") + val("line318_line2")); }
void FormS5::line318_line5_cal() { setResult(val("line318_line3") + val("line318_line4")); }
void FormS5::line318_line7_cal() { setResult(pos(val("line318_line5") - val("line318_line6"))); }
void FormS5::chart2_amount318_cal() { setResult(std::min(val("line318_line3"), val("line318_line7"))); }

// Line 331: allowable medical expenses of the dependant.
void FormS5::line331_cost_cal() { setResult(std::min(val("line331_cost1"), year::medicalCostLimit)); }
// The share is taken before the limit applies. With a share of 0.2 and a limit of 5000, a van of
// 20000 counts for 4000 and one of 30000 for 5000.
void FormS5::line331_van_cal() {
    setResult(std::min(year::medicalVanShare * val("line331_van1"), year::medicalVanLimit));
}
void FormS5::line331_moving_cal() { setResult(std::min(val("line331_moving1"), year::medicalMovingLimit)); }
void FormS5::line331_line2_cal() { setResult(std::min(medicalIncomeLimit, year::medicalThresholdRate * val("chart2_net_income"))); }
void FormS5::line331_line3_cal() {
    setResult(pos(val("line331_line1") + val("line331_cost") + val("line331_van") + val("line331_moving") -
                  val("line331_line2")));
}
void FormS5::line331_line4_cal() {
    setResult(ticked("chart2_claim331") ? std::min(medicalLimit, val("line331_line3")) : 0);
}
void FormS5::chart2_amount331_cal() { setResult(val("line331_line4")); }

// Ontario extras above the federal limits.
void FormS5::line331_ONCost_cal() {
    setResult(aboveFederalLimit(val("line331_cost1"), year::medicalCostLimit, year::medicalONcost));
}
// The share must be applied before comparing with the federal limit, as in line331_van_cal;
// comparing the full price would overstate the extra.
void FormS5::line331_ONVan_cal() {
    const double van = year::medicalVanShare * val("line331_van1");
    setResult(aboveFederalLimit(van, year::medicalVanLimit, year::medicalONvan));
}
void FormS5::line331_ONMoving_cal() {
    setResult(aboveFederalLimit(val("line331_moving1"), year::medicalMovingLimit, year::medicalONmoving));
}

// Line 313: adoption expenses of this child, within the federal limit.
void FormS5::chart2_amount313_1_cal() { setResult(std::min(val("chart2_amount313"), federalAdoptionLimit)); }

// A flag of 1 or 0. The word must be "child" itself; a grandchild does not count.
void FormS5::disability_child_cal() {
    setResult0(is(textOf("chart2_relationship"), "child") && ticked("chart2_claim318") ? 1 : 0);
}
void FormS5::dependent_child_cal() { setResult0(is(textOf("chart1_relationship"), "child") ? 1 : 0); }

// Provincial adoption amount from line 313, within the province's limit.
void FormS5::chart2_amount5833_1_cal() { setResult(std::min(val("chart2_amount313"), provincial().line5833Limit)); }

// Chart 5848: provincial disability amount transferred; the supplement is for a child under 18.
void FormS5::chart5848_line1_cal() {
    setResult(val("line318_line1") == 0 ? 0 : provincial().chart5848Amount * val("rate", "ID"));
}
void FormS5::chart5848_line2_cal() {
    if (val("line318_line1") == 0) {
        setResult(0);
        return;
    }
    const year::DependantCharts& p = provincial();
    // The child's age is not tested again: a federal supplement on line316_line1 shows that the
    // child is under 18.
    const double supplement = val("line316_line1") != 0 ? p.chart5848Supplement : 0;
    // The inner pos keeps expenses below the province's threshold from increasing the supplement,
    // and the outer one stops at 0. Without a supplement the result is 0 whatever the expenses.
    setResult(pos(supplement - pos(val("line316_line2") - p.chart5848Threshold)));
}
void FormS5::chart5848_line3_cal() { setResult(val("chart5848_line1") + val("chart5848_line2")); }
void FormS5::chart5848_line5_cal() { setResult(val("chart5848_line3") + val("chart5848_line4")); }
void FormS5::chart5848_line6_cal() { setResult(val("line318_line6")); }
void FormS5::chart5848_line7_cal() { setResult(pos(val("chart5848_line5") - val("chart5848_line6"))); }
void FormS5::chart5848_line7_1_cal() { setResult(std::min(val("chart5848_line3"), val("chart5848_line7"))); }

// Chart 5872: provincial medical expenses of the dependant; Ontario counts its higher limits.
void FormS5::chart5872_line1_cal() {
    double expenses = val("line331_line1") + val("line331_cost") + val("line331_van") + val("line331_moving");
    // Cost, van and moving are already cut to the federal limits, so adding the extras counts
    // nothing twice. A cost of 12000 with a federal limit of 10000 and an Ontario extra of 1500
    // counts as 10000 + 1500 = 11500.
    if (province("ON")) expenses += val("line331_ONCost") + val("line331_ONVan") + val("line331_ONMoving");
    setResult(expenses);
}
void FormS5::chart5872_line2_cal() {
    setResult(std::min(provincial().chart5872IncomeLimit, year::medicalThresholdRate * val("chart2_net_income")));
}
void FormS5::chart5872_line3_cal() {
    // For a province code without a row, both the limit and the income limit are 0, so the claim
    // is 0 however large the expenses are.
    const double claim = std::min(provincial().chart5872Limit, pos(val("chart5872_line1") - val("chart5872_line2")));
    setResult(ticked("chart2_claim331") ? claim : 0);
}

// Tests the new entry, validValue, against the other fields as they stand. A refusal sets a
// message and returns false; a field with no rule here is accepted.
bool FormS5::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const double value = doubleValue(validValue);
    const int year = static_cast<int>(this->field("chart2_year")->numValue);
    auto has = [this](const char* f) { return !this->field(f)->value.empty(); };
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    // Either box of form ID counts. The provincial adoption and fitness amounts below are open to
    // married or common-law users and refused to others.
    const bool married =
        !getFieldValue("married", "ID").stringValue().empty() || !getFieldValue("common_law", "ID").stringValue().empty();

    auto tuitionTransfer = [&](double limit) {
        return value > limit ? refuse("You can claim maximum " + year::dollarText(limit) + " for each child.") : true;
    };
    if (name == "chart2_amount324") return tuitionTransfer(year::s11MaxTransfer);
    if (name == "chart2_amount5860") return tuitionTransfer(provincial().line5860Limit);
    if (name == "chart2_claim306") {
        if (has("chart2_claim315")) return refuse("You can claim either line 306 or line 315, but not both.");
        // A missing year of birth is let through here, so the boxes can be filled in any order;
        // the calculation still gives 0 until a year is entered.
        if (year != 0 && year > currTaxYear - 18) return refuse("You can't claim line 306 for a dependant under 18.");
    }
    if (name == "chart2_claim315") {
        if (has("chart2_claim306")) return refuse("You can claim either line 306 or line 315, but not both.");
        if (year != 0 && year > currTaxYear - 18) return refuse("You can't claim line 315 for a dependant under 18.");
        const std::string r = this->field("chart2_relationship")->value;
        // Mirrors the age test in caregiverAmount for parents and grandparents; infirmity lifts
        // it.
        if (year != 0 && parentOrGrandparent(r) && year > currTaxYear - 65 && !has("chart2_infirmity"))
            return refuse("You can't claim line 315 for a parent/grandparent under 65.");
    }
    // Only another copy's tick refuses: this copy's own is counted out, and emptying the box is never refused.
    if (name == "chart2_claim305" && !validValue.empty() &&
        getFieldCountValue("chart2_claim305", "S5") - (has("chart2_claim305") ? 1 : 0) != 0)
        return refuse("You can only claim line 305 for one dependant.");
    if (name == "chart2_amount313") {
        // Alberta takes its own adoption limit on the federal line as well.
        const double limit = currProvince == "AB" ? provincial().line5833Limit : federalAdoptionLimit;
        if (value > limit) return refuse("The maximum claim for each child is " + year::dollarText(limit) + ".");
    }
    if (name == "chart2_amount5833") {
        // With no province selected, the row is all zero, so the limit is 0 too. The test for an
        // empty province must therefore come before the test for a zero limit, or the user would
        // be told there is no credit instead of being asked to select a province.
        const double limit = provincial().line5833Limit;  // 0: no provincial adoption credit
        if (limit != 0 && value > limit)
            return refuse("The maximum claim for each child is " + year::dollarText(limit) + " for " + currProvince +
                          ".");
        if (currProvince.empty()) return refuse("First select your province of residence on December 31 in form ID.");
        if (limit == 0) return refuse("You can't claim adoption expenses tax credit for " + currProvince + ".");
        if (!married || currProvince == "BC" || currProvince == "YT")
            return refuse(
                "Your marital status is not married or living common-law, or, you are resident of BC or YT.\nIn this "
                "case, provincial adoption expenses amount will be calculated based on federal adoption expenses "
                "amount.\nPlease enter line 313 instead of line 5833.");
    }
    // Both fitness amounts use the same limits, the provincial one included.
    if (name == "chart2_amount365" || name == "chart2_amount5838") {
        // The message writes the larger limit without a thousands separator.
        const bool disabledChild = has("chart2_claim318") && year > currTaxYear - 18;
        if (disabledChild && value > year::s5FitnessDisabledLimit)
            return refuse("The maximum claim for each child with disabilities and under 18 is $" +
                          year::figureText(year::s5FitnessDisabledLimit) + ".");
        if (!disabledChild && value > year::s5FitnessLimit)
            return refuse("The maximum claim for each child is " + year::dollarText(year::s5FitnessLimit) + ".");
        if (name == "chart2_amount5838" && (!married || currProvince == "YT"))
            return refuse(
                "Your marital status is not married or living common-law, or, you are resident of YT.\nIn this case, "
                "provincial children's fitness amount will be calculated based on federal children's fitness "
                "amount.\nPlease enter line 365 instead of line 5838.");
    }
    return true;
}

// A claim whose amount rests on the relationship says so when the rules do not
// know the word typed: line 305 always, line 315 for a dependant not infirm.
void FormS5::Form_Change(FieldData* field) {
    const std::string_view name = field->fieldName;
    // Skips batch changes, so no message box interrupts them, and skips a field that was just
    // emptied.
    if (inBatch || field->value.empty()) return;
    if (name != "chart2_relationship" && name != "chart2_claim305" && name != "chart2_claim315") return;
    const std::string r = this->field("chart2_relationship")->value;
    if (r.empty() || knownRelationship(r)) return;
    // Both claims are read again whichever of the three fields changed, so the warning appears
    // whether the relationship or the tick comes first.
    const bool line305 = !this->field("chart2_claim305")->value.empty();
    // An infirm dependant is left out because caregiverAmount then accepts any relationship that
    // is not empty.
    const bool line315 = !this->field("chart2_claim315")->value.empty() && this->field("chart2_infirmity")->value.empty();
    if (!line305 && !line315) return;
    const std::string lines = line305 && line315 ? "lines 305 and 315" : line305 ? "line 305" : "line 315";
    MsgBox("The relationship \"" + r + "\" is not one the amount of " + lines +
           " knows: choose child, grandchild, brother, sister, parent or grandparent in the box \"Relationship to "
           "you\".");
}

// Returns 1 as soon as one of these five calculated federal amounts is nonzero, and -1 when all of
// them are 0.
int FormS5::printNum() {
    for (const char* f : {"chart1_amount", "chart2_amount306", "chart2_amount315", "chart2_amount318", "chart2_amount331"})
        if (field(f)->numValue != 0) return 1;
    return -1;
}

}  // namespace qm

/*
 * Computes a province's tax form along two paths that meet near the end. On one, credit amounts
 * are gathered, totalled and turned into tax credits at the lowest rate, with donations added; on
 * the other, taxable income becomes tax by a bracket chart or a flat rate. Where the province's
 * figures name basic-tax lines, the credits then come off the tax. Fields, links and methods
 * describe the same lines in separate places and have to agree. The credit total is built first
 * without the spouse's transfer, because the spouse schedule reads it to decide that transfer.
 */
#include "forms/provincial/kinds/TaxForm428.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Every credit amount line a province may have, in line order; the ones a
// province has of its own are marked.
struct CreditLine {
    const char* name;
    bool own;
};
constexpr CreditLine allCreditLines[] = {
    {"line5804", false}, {"line5808", false}, {"line5812", false}, {"line5816", false}, {"line5820", false},
    {"line5821", true},  {"line5822", true},  {"line5823", true},  {"line5824", false}, {"line5825", true},
    {"line5828", false}, {"line5832", false}, {"line5833", true},  {"line5834", true},  {"line5835", true},
    {"line5836", false}, {"line5838", true},  {"line5840", false},
    {"line5844", false}, {"line5848", false}, {"line5849", true},  {"line5850", true},  {"line5852", false},
    {"line5856", false}, {"line5860", false}, {"line6147", true},
    {"line5879", true},
};

// Lines of whole dollars among the credit amounts.
bool wholeDollars(std::string_view line) {
    return line != "line5824" && line != "line5828" && line != "line5832" && line != "line5834" && line != "line5835";
}

}  // namespace

bool Form428::hasOwnCredit(const TaxFormFigures& f, std::string_view line) {
    // Slots in ownCredits may be null, so the pointer is tested before the text is compared.
    return std::any_of(f.ownCredits.begin(), f.ownCredits.end(), [&](const char* c) { return c && line == c; });
}

// The names returned must all be fields of the form, since the total reads each one; add_fields
// makes them from this same list.
std::vector<std::string> Form428::creditLines(const TaxFormFigures& f) {
    std::vector<std::string> lines;
    for (const CreditLine& c : allCreditLines)
        if (!c.own || hasOwnCredit(f, c.name)) lines.emplace_back(c.name);
    return lines;
}

void Form428::add_fields() {
    FormData::add_fields();
    const TaxFormFigures& f = figures.taxForm;
    auto money = [this](const std::string& name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };

    pageNum = 0;
    money("line5880_noSpouse");

    // Part 1: the non-refundable credit amounts.
    pageNum = 1;
    for (const std::string& line : creditLines(f)) {
        if (line == "line5804") {
            new_field(line, fieldTypeMoney, subTypeNone, 0, "0");
        } else if (line == "line5812" && !f.federalCopy(line)) {
            // The three working lines exist just where the amount is worked out here; a province
            // that copies the federal line has none, which is why init_value tests for line5812_1.
            money(line, 0);
            new_field("line5812_1", fieldTypeMoney, subTypeNone, -1, "0");
            money("line5812_2");
            money("line5812_3");
        } else if (line == "line5816" && f.dependantOnForm) {
            money(line, 0);
            for (const char* working : {"line5816_1", "line5816_2", "line5816_3"}) money(working);
        } else {
            money(line, wholeDollars(line) ? 0 : -1);
        }
    }
    money("line5864", 0);
    add_own_credit_fields();
    money("line5868", 0);
    money("line5868_1");
    money("line5868_2");
    money("line5872", 0);
    money("line5876", 0);
    money("line5876_1");
    money("line5880", 0);
    money("line5880_1");
    new_field(f.creditRateField, fieldTypePercent, subTypeNone, f.lowestRateDecimals, lowestRateText(f).c_str());
    money("line5884", 0);
    if (!f.ownDonations) {
        for (const char* d : {f.donationLow, f.donationHigh}) {
            money(d);
            money(std::string(d) + "_1");
        }
    }
    money("line5896", 0);
    if (!f.ownDonations) money("line5896_1");
    money("line6150", f.line6150Decimals);

    // The tax on taxable income and the credits taken off it.
    pageNum = 2;
    money(f.incomeLine());
    if (f.tax.chart)
        f.tax.chart->declare(*this);
    else
        new_field(f.flatRate, fieldTypePercent, subTypeNone, 0, lowestRateText(f).c_str());
    money(f.taxLine);
    add_tax_credit_fields();
    money("line6151");
    money(f.splitTaxLine);
    money("line6150_1");
    money("line6152");
    money("line6153");
    if (f.overseasShare != 0) money("line6153_1");
    money("line6154");
    money("line6154_1");
    const BasicTaxLines& b = f.basicTax;
    if (b.first != 0)
        for (const std::string& line : {b.line(0), b.line(0, "_1"), b.line(1), b.line(2), b.line(2, "_1"), b.line(3)})
            money(line);
}

// The full-year amounts shown before the first recalculation.
void Form428::init_value() {
    // Set without the ID rate, which is applied once line5804_cal runs.
    field("line5804")->setFieldValue(formatF0(figures.taxForm.basicPersonal));
    if (FieldData* spouseBase = field("line5812_1")) spouseBase->setFieldValue(formatF0(figures.taxForm.spouseBase));
}

void Form428::declareLinks(FormBase& type, const TaxFormFigures& f) {
    FormBase& t = type;
    // The code is the first two characters of the form's name, so XX428 gives XX and the worksheet
    // prefix "XX(WS) ".
    const std::string p = type.formName.substr(0, 2);
    const std::string ws = p + "(WS) ", s2 = p + "(S2) ", s11 = p + "(S11) ";
    const std::string dependant = f.dependantOnForm ? "line5816_3" : ws + "line5816_line3";
    // A credit line that copies a federal line has that line as its only source.
    for (const CreditCopy& c : f.federalCopies) links(t, c.line, {c.source});
    // Use this for a line that may be a copy; a plain links call would add sources that
    // federalCopy_cal does not read.
    auto link = [&](std::string_view dest, std::initializer_list<std::string_view> sources) {
        if (!f.federalCopy(dest)) links(t, dest, sources);
    };
    links(t, "line5804", {"ID rate"});
    link("line5808", {ws + "line5808_line7"});
    if (!f.federalCopy("line5812")) {
        links(t, "line5812_1", {"ID rate"});
        links(t, "line5812_2", {"ID spouse_net_income"});
        links(t, "line5812_3", {"line5812_1", "line5812_2", "ID rate"});
    }
    // The net income is a direct source because line5812_cal tells a blank income from an entered
    // 0, a difference the value of line5812_3 need not show.
    link("line5812", {"line5812_3", "S1 claim303", "ID spouse_net_income"});
    link("line5816", {"line5812", "ID married", "ID common_law", "APPENDIX marriageChange",
                      "APPENDIX marriedLastYear", "APPENDIX commonLawLastYear", dependant, "ID rate",
                      "APPENDIX currYearSeparation", "S5 line305_line1"});
    link("line5820", {"ID dec31_province_internal", "S5 chart5820_line5"});
    link("line5824", {"S1 line308"});
    link("line5828", {"S1 line310"});
    link("line5832", {"S1 line312"});
    // The sources follow the branch line5833_cal takes: Schedule 1 for adoption expenses, else two
    // Schedule 5 amounts, both linked because the marital status picks between them.
    if (hasOwnCredit(f, "line5833") && f.adoptionOnSchedule1)
        link("line5833", {"S1 line313"});
    else if (hasOwnCredit(f, "line5833"))
        link("line5833", {"ID married", "ID common_law", "S5 chart2_amount5833_1", "S5 chart2_amount5833"});
    link("line5836", {"S1 line314"});
    link("line5840", {"ID dec31_province_internal", "S5 chart5840_line5"});
    link("line5844", {"S1 line316", "ID rate", ws + "line5844_line5"});
    link("line5848", {"ID dec31_province_internal", "S5 chart5848_line7_1"});
    link("line5852", {"S1 line319"});
    link("line5856", {s11 + figuresOf(p).tuition.line(13)});
    link("line5860", {"S5 chart2_amount5860"});
    // The spouse schedule's result comes back in here, after line5880_noSpouse and before
    // line5880. Adding line5864 to the subtotal would make the two forms depend on each other in a
    // circle.
    link("line5864", {"ID married", "ID common_law", "APPENDIX line5522", s2 + figuresOf(p).spouse.resultLine});
    links(t, "line5868", {"S1 line330"});
    links(t, "line5868_1", {"T1 line236"});
    links(t, "line5868_2", {"line5868", "line5868_1"});
    links(t, "line5872", {"ID dec31_province_internal", f.medicalOthersOnSchedule1 ? "S1 line331" : "S5 chart5872_line3"});
    links(t, "line5876", {"line5868_2", "line5872"});
    links(t, "line5876_1", {"line5876"});
    // The same list as in line5880_noSpouse_cal, so that a change in any summed line brings a new
    // total.
    for (const std::string& line : creditLines(f)) t.add_field_src("line5880_noSpouse", line);
    links(t, "line5880_noSpouse", {"line5876_1", "RC269 line5120"});
    links(t, "line5880", {"line5880_noSpouse", "line5864"});
    links(t, "line5880_1", {"line5880"});
    links(t, "line5884", {"line5880_1", f.creditRateField});
    if (f.ownDonations) {
        links(t, "line5896", {ws + "line5896_line11"});
        links(t, "line6150", {"line5884", "line5896"});
    } else {
        const std::string low = f.donationLow, high = f.donationHigh;
        links(t, low + "_1", {"S9 line345"});
        links(t, low, {low + "_1"});
        links(t, high + "_1", {"S9 line347"});
        links(t, high, {high + "_1"});
        links(t, "line5896", {low, high});
        links(t, "line5896_1", {"line5896"});
        links(t, "line6150", {"line5884", "line5896_1"});
    }

    links(t, f.incomeLine(), {"T1 line260"});
    if (const BracketChart* chart = f.tax.chart) {
        chart->link(t);
        // Each column feeds the tax line, since a change of income can move the tax to another
        // column.
        for (int k = 1; k <= chart->columns(); ++k) t.add_field_src(f.taxLine, chart->fieldName(k, 7));
    } else {
        links(t, f.taxLine, {f.flatIncome, f.flatRate});
    }
    links(t, "line6151", {"ID DOB_year"});
    // Lines on forms linked with linkIfPresent or linksIfPresent are read with linkedValue or
    // linkedMax and not with val; a new link of this kind needs the matching read.
    linkIfPresent(t, "line6151", "line21", "T1206");
    links(t, f.splitTaxLine, {f.splitBase ? f.splitBase : f.taxLine, "line6151"});
    links(t, "line6150_1", {"line6150"});
    links(t, "line6152", {"S4 line180", ws + "line6152_line6", ws + "line6152_line0"});
    if (f.overseasShare != 0) {
        links(t, "line6153_1", {"S1 line426"});
        links(t, "line6153", {"line6153_1"});
    }
    links(t, "line6154_1", {"S1 line427"});
    links(t, "line6154", {"line6154_1"});

    const BasicTaxLines& b = f.basicTax;
    // Links that do not depend on the basic-tax lines must stand above this return.
    if (b.first == 0) return;
    links(t, b.line(0, "_1"), {"line6150_1", "line6152", "line6153", "line6154"});
    links(t, b.line(0), {b.line(0, "_1")});
    links(t, b.line(1), {f.splitTaxLine, b.line(0)});
    if (b.minimumTax)
        linkIfPresent(t, b.line(2, "_1"), b.minimumTax, "T691");
    else
        linkMinimumTaxBase(t, b.line(2, "_1").c_str());
    links(t, b.line(2), {b.line(2, "_1")});
    links(t, b.line(3), {b.line(1), b.line(2)});
}

void Form428::linkForeignTaxCredit(FormBase& type, const char* line) {
    // Covers the same five fields, amountCountry0 to amountCountry4, that foreignTaxCredit adds;
    // the two bounds must move together.
    for (int k = 0; k <= 4; ++k) linkIfPresent(type, line, format("amountCountry%d", k), "T2036");
}

void Form428::linkMinimumTaxBase(FormBase& type, const char* line) { linksIfPresent(type, line, {"T691 line108", "T691 line111"}); }

// Makes the links for politicalCredit: the contribution lies on the form being linked, while the
// chart's column results lie on the worksheet.
void Form428::linkPoliticalCredit(FormBase& type, const char* line, const char* contribution,
                                  const ProvincialChart& chart) {
    const std::string ws = type.formName.substr(0, 2) + "(WS)";
    links(type, line, {contribution});
    for (int k = 1; k <= chart.chart->columns(); ++k) type.add_field_src(line, chart.chart->fieldName(k, 7), ws);
}

// Holds the methods of lines with fixed names; methodsOf adds those whose names come from the
// province's figures.
QM_METHODS_BEGIN(Form428, FormData)
    QM_CAL(line5804_cal)
    QM_CAL(line5808_cal)
    QM_CAL(line5812_1_cal)
    QM_CAL(line5812_2_cal)
    QM_CAL(line5812_3_cal)
    QM_CAL(line5812_cal)
    QM_CAL(line5816_cal)
    QM_CAL(line5820_cal)
    QM_CAL(line5824_cal)
    QM_CAL(line5828_cal)
    QM_CAL(line5832_cal)
    QM_CAL(line5833_cal)
    QM_CAL(line5836_cal)
    QM_CAL(line5840_cal)
    QM_CAL(line5844_cal)
    QM_CAL(line5848_cal)
    QM_CAL(line5852_cal)
    QM_CAL(line5856_cal)
    QM_CAL(line5860_cal)
    QM_CAL(line5864_cal)
    QM_CAL(line5868_cal)
    QM_CAL(line5868_1_cal)
    QM_CAL(line5868_2_cal)
    QM_CAL(line5872_cal)
    QM_CAL(line5876_cal)
    QM_CAL(line5876_1_cal)
    QM_CAL(line5880_noSpouse_cal)
    QM_CAL(line5880_cal)
    QM_CAL(line5880_1_cal)
    QM_CAL(line5884_cal)
    QM_CAL(line5896_cal)
    QM_CAL(line5896_1_cal)
    QM_CAL(line6150_cal)
    QM_CAL(line6151_cal)
    QM_CAL(line6150_1_cal)
    QM_CAL(line6152_cal)
    QM_CAL(line6153_1_cal)
    QM_CAL(line6153_cal)
    QM_CAL(line6154_1_cal)
    QM_CAL(line6154_cal)
QM_METHODS_END

// The lines a province numbers itself, under the province's names.
const MethodTable& Form428::methodsOf(const char* code) {
    return provinceMethods("428", code, methodTable(), [](MethodTable& t, const ProvinceFigures& p) {
        const TaxFormFigures& f = p.taxForm;
        auto add = [&](const std::string& line, CalcFn fn) { t.addCalc(line + "_cal", fn); };
        if (!f.ownDonations) {
            add(std::string(f.donationLow) + "_1", [](FormData& c) { static_cast<Form428&>(c).donationLowAmount_cal(); });
            add(f.donationLow, [](FormData& c) { static_cast<Form428&>(c).donationLow_cal(); });
            add(std::string(f.donationHigh) + "_1",
                [](FormData& c) { static_cast<Form428&>(c).donationHighAmount_cal(); });
            add(f.donationHigh, [](FormData& c) { static_cast<Form428&>(c).donationHigh_cal(); });
        }
        add(f.incomeLine(), [](FormData& c) { static_cast<Form428&>(c).incomeLine_cal(); });
        add(f.taxLine, [](FormData& c) { static_cast<Form428&>(c).taxLine_cal(); });
        add(f.splitTaxLine, [](FormData& c) { static_cast<Form428&>(c).splitTaxLine_cal(); });
        if (f.tax.chart) f.tax.methods(t);
        // A copied line gets federalCopy_cal under its own _cal name, in step with declareLinks,
        // which gives it the federal line as its source.
        for (const CreditCopy& copy : f.federalCopies)
            add(copy.line, [](FormData& c) { static_cast<Form428&>(c).federalCopy_cal(); });
        const BasicTaxLines& b = f.basicTax;
        if (b.first == 0) return;
        add(b.line(0, "_1"), [](FormData& c) { static_cast<Form428&>(c).creditsOffTax_cal(); });
        add(b.line(0), [](FormData& c) { static_cast<Form428&>(c).creditsOffTaxCopy_cal(); });
        add(b.line(1), [](FormData& c) { static_cast<Form428&>(c).basicTax_cal(); });
        add(b.line(2, "_1"), [](FormData& c) { static_cast<Form428&>(c).minimumTaxAmount_cal(); });
        add(b.line(2), [](FormData& c) { static_cast<Form428&>(c).minimumTax_cal(); });
        add(b.line(3), [](FormData& c) { static_cast<Form428&>(c).taxWithMinimumTax_cal(); });
    });
}

// Scales full-year figures: at a rate of 0.5 a basic amount of 10,000 becomes 5,000. On this form
// the spouse, dependant and disability caps are scaled as well, the pension cap is not.
double Form428::rate() { return val("rate", "ID"); }

double Form428::foreignTaxCredit() {
    double x = 0;
    for (int k = 0; k <= 4; ++k) x += linkedMax(format("amountCountry%d", k), "T2036");
    return x;
}

// A contribution above the chart's top earns the fixed maximum; one equal to the top still goes
// through the chart. Up to there the results of the columns are added, so no column has to be
// picked here. The contribution is read from this form, the columns from the worksheet of the
// province passed in.
double Form428::politicalCredit(std::string_view province, const char* contribution, const ProvincialChart& chart) {
    if (val(contribution) > chart.chart->figures.top) return chart.maximum;
    const std::string ws = std::string(province) + "(WS)";
    double credit = 0;
    for (int k = 1; k <= chart.chart->columns(); ++k) credit += val(chart.chart->fieldName(k, 7), ws);
    return credit;
}

double Form428::minimumTaxBase() { return pos(linkedValue("line108", "T691") - linkedValue("line111", "T691")); }

// A credit amount the province takes from a federal line as it stands.
void Form428::federalCopy_cal() {
    // The source is one text with form and line parted by a blank: "S1 line310" splits into form
    // S1 and line310. The figures must keep that blank, as the split depends on it.
    const std::string_view source = figures.taxForm.federalCopy(currCalculationField->fieldName);
    const std::size_t blank = source.find(' ');
    setResult(val(source.substr(blank + 1), source.substr(0, blank)));
}

// Line 5804: basic personal amount.
void Form428::line5804_cal() { setResult(figures.taxForm.basicPersonal * rate()); }

// Line 5808: age amount, from the worksheet.
void Form428::line5808_cal() { setResult(val("line5808_line7", set("(WS)"))); }

// Line 5812: spouse amount, the base less the spouse's net income, within the cap.
void Form428::line5812_1_cal() { setResult(figures.taxForm.spouseBase * rate()); }
void Form428::line5812_2_cal() { setResult(val("spouse_net_income", "ID")); }
void Form428::line5812_3_cal() {
    // A cap of 0 means none. At a rate of 1, a base of 9,000 less an income of 2,000 gives 7,000,
    // and a cap of 6,000 brings it to 6,000.
    const double cap = figures.taxForm.spouseCap;
    const double amount = pos(val("line5812_1") - val("line5812_2"));
    setResult(cap != 0 ? std::min(amount, cap * rate()) : amount);
}
// Claimed only when a spouse net income has been entered (or mirrored).
void Form428::line5812_cal() {
    // The test is on the text and not the number, so an entered 0 allows the claim while a blank
    // field refuses it.
    FieldData* income = findField("spouse_net_income", "ID", 0, taxpayerIndex());
    if (ticked("claim303", "S1") && income && !income->value.empty())
        setResult(val("line5812_3"));
    else
        setResult0(0);
}

// Line 5816: amount for an eligible dependant, from the worksheet within the cap.
void Form428::line5816_cal() {
    bool allowed = false;
    // A spouse amount other than 0 rules out the dependant amount. Otherwise a marked change of
    // marital status opens the claim even for a married taxpayer, unless both last-year marks are
    // set; a separation in the year opens it by itself.
    if (val("line5812") == 0) {
        const bool married = ticked("married", "ID") || ticked("common_law", "ID");
        const bool changed = ticked("marriageChange", "APPENDIX") &&
                             !(ticked("marriedLastYear", "APPENDIX") && ticked("commonLawLastYear", "APPENDIX"));
        allowed = !married || changed || ticked("currYearSeparation", "APPENDIX");
    }
    double amount = 0;
    if (allowed) {
        const double cap = figures.taxForm.dependantCap;
        amount = figures.taxForm.dependantOnForm ? val("line5816_3") : val("line5816_line3", set("(WS)"));
        // The cap is scaled by the same rate as the personal amounts: 8,000 at a rate of 0.25 is
        // 2,000.
        if (cap != 0) amount = std::min(amount, cap * rate());
    }
    // Runs last so that it overrides both sources: with a Schedule 5 total of 0 nothing is
    // claimed, whatever the worksheet says.
    if (fieldSumValue("line305_line1", "S5") == 0) amount = 0;
    setResult(amount);
}

// Lines 5820, 5840, 5848 and 5872: the dependants' provincial amounts on Schedule 5,
// for a resident of this province only.
void Form428::line5820_cal() {
    if (province == currProvince) setResult(fieldSumValue("chart5820_line5", "S5")); else setResult0(0);
}

// Lines 5824 to 5832: CPP or QPP contributions and EI premiums, as on Schedule 1.
void Form428::line5824_cal() { setResult(val("line308", "S1")); }
void Form428::line5828_cal() { setResult(val("line310", "S1")); }
void Form428::line5832_cal() { setResult(val("line312", "S1")); }

// Line 5833: the Schedule 5 amounts of this line, by the marital status (or
// the adoption expenses of Schedule 1).
void Form428::line5833_cal() {
    if (figures.taxForm.adoptionOnSchedule1) {
        setResult(val("line313", "S1"));
        return;
    }
    const bool married = ticked("married", "ID") || ticked("common_law", "ID");
    // chart2_amount5833 serves a married or common-law taxpayer, chart2_amount5833_1 the rest; the
    // names don't tell which is which.
    setResult(fieldSumValue(married ? "chart2_amount5833" : "chart2_amount5833_1", "S5"));
}

// Line 5836: pension income amount, within the province's cap.
void Form428::line5836_cal() {
    const double cap = figures.taxForm.pensionCap;
    setResult(cap != 0 ? std::min(val("line314", "S1"), cap) : val("line314", "S1"));
}

void Form428::line5840_cal() {
    if (province == currProvince) setResult(fieldSumValue("chart5840_line5", "S5")); else setResult0(0);
}

// Line 5844: disability amount with the worksheet's supplement, within the cap.
void Form428::line5844_cal() {
    // Without an amount on Schedule 1 the worksheet's supplement is dropped too.
    if (val("line316", "S1") == 0) {
        setResult0(0);
        return;
    }
    const TaxFormFigures& f = figures.taxForm;
    // The supplement is added as the worksheet gives it, then the sum is capped. At a rate of 0.5,
    // a base of 6,000 and a supplement of 3,000 make 6,000, which a cap of 8,000 holds to 4,000.
    setResult(std::min(f.disabilityBase * rate() + val("line5844_line5", set("(WS)")), f.disabilityCap * rate()));
}

void Form428::line5848_cal() {
    if (province == currProvince) setResult(fieldSumValue("chart5848_line7_1", "S5")); else setResult0(0);
}

// Line 5852: interest paid on student loans.
void Form428::line5852_cal() { setResult(val("line319", "S1")); }
// Line 5856: tuition and education amounts, from the tuition schedule.
void Form428::line5856_cal() { setResult(val(figures.tuition.line(13), set("(S11)"))); }
// Line 5860: amounts for infirm dependants 18 or older.
void Form428::line5860_cal() { setResult(fieldSumValue("chart2_amount5860", "S5")); }

// Line 5864: amounts transferred from the spouse, with a spouse.
void Form428::line5864_cal() {
    if (ticked("married", "ID") || ticked("common_law", "ID") || val("line5522", "APPENDIX") == 1)
        setResult(fieldSumValue(figures.spouse.resultLine, set("(S2)")));
    else
        setResult0(0);
}

// Line 5868: medical expenses, less the threshold.
void Form428::line5868_cal() { setResult(val("line330", "S1")); }
void Form428::line5868_1_cal() {
    const TaxFormFigures& f = figures.taxForm;
    setResult(std::min(f.medicalRate * val("line236", "T1"), f.medicalCap));
}
void Form428::line5868_2_cal() { setResult(pos(val("line5868") - val("line5868_1"))); }

void Form428::line5872_cal() {
    if (province != currProvince)
        setResult0(0);
    else if (figures.taxForm.medicalOthersOnSchedule1)
        setResult(val("line331", "S1"));
    else
        setResult(fieldSumValue("chart5872_line3", "S5"));
}

// Line 5876: allowable medical expenses.
void Form428::line5876_cal() { setResult(val("line5868_2") + val("line5872")); }
void Form428::line5876_1_cal() { setResult(val("line5876")); }

// The credit amounts without the amounts transferred from the spouse.
void Form428::line5880_noSpouse_cal() {
    double total = val("line5876_1") + val("line5120", "RC269");
    for (const std::string& line : creditLines(figures.taxForm)) total += val(line);
    setResult(total);
}

// Line 5880: total of the credit amounts; line 5884 at the lowest rate.
void Form428::line5880_cal() { setResult(val("line5880_noSpouse") + val("line5864")); }
void Form428::line5880_1_cal() { setResult(val("line5880")); }
void Form428::line5884_cal() { setResult(val("line5880_1") * val(figures.taxForm.creditRateField)); }

// Donations and gifts: the first 200 at the lowest rate, the rest at the top rate.
void Form428::donationLowAmount_cal() { setResult(val("line345", "S9")); }
void Form428::donationLow_cal() {
    const TaxFormFigures& f = figures.taxForm;
    setResult(val(std::string(f.donationLow) + "_1") * lowestRate(f));
}
void Form428::donationHighAmount_cal() { setResult(val("line347", "S9")); }
void Form428::donationHigh_cal() {
    const TaxFormFigures& f = figures.taxForm;
    setResult(val(std::string(f.donationHigh) + "_1") * f.donationTopRate);
}
void Form428::line5896_cal() {
    const TaxFormFigures& f = figures.taxForm;
    if (f.ownDonations)
        setResult(val("line5896_line11", set("(WS)")));
    else
        setResult(val(f.donationLow) + val(f.donationHigh));
}
void Form428::line5896_1_cal() { setResult(val("line5896")); }

// Line 6150: total non-refundable tax credits.
void Form428::line6150_cal() {
    setResult(val("line5884") + val(figures.taxForm.ownDonations ? "line5896" : "line5896_1"));
}

// Taxable income, T1 line 260.
void Form428::incomeLine_cal() { setResult(val("line260", "T1")); }

// Tax on taxable income: the result of the column that holds the income.
void Form428::taxLine_cal() {
    const TaxFormFigures& f = figures.taxForm;
    setResult(f.tax.chart ? f.tax.chart->tax() : val(f.flatIncome) * val(f.flatRate));
}

// Line 6151: tax on split income, for a person under 18.
void Form428::line6151_cal() {
    // With currTaxYear 2000 a birth year of 1983 counts as under 18 and 1982 does not. A year read
    // as 0 gives 0 as well.
    if (val("DOB_year", "ID") > currTaxYear - 18) setResult(linkedValue("line21", "T1206")); else setResult0(0);
}
void Form428::splitTaxLine_cal() {
    const TaxFormFigures& f = figures.taxForm;
    setResult(val(f.splitBase ? f.splitBase : f.taxLine) + val("line6151"));
}

// Line 6150_1: the non-refundable tax credits again.
void Form428::line6150_1_cal() { setResult(val("line6150")); }

// Line 6152: dividend tax credit from the worksheet; at the eligible rate when
// no dividend is of the other kind.
void Form428::line6152_cal() {
    const std::string ws = set("(WS)");
    setResult(val("line180", "S4") != 0 ? val("line6152_line6", ws) : val("line6152_line0", ws));
}

// Lines 6153 and 6154: the province's share of the overseas employment credit
// and of the minimum tax carry-over.
void Form428::line6153_1_cal() { setResult(val("line426", "S1")); }
void Form428::line6153_cal() {
    const double share = figures.taxForm.overseasShare;
    if (share != 0) setResult(val("line6153_1") * share); else setResult0(0);  // the province's own line
}
void Form428::line6154_1_cal() { setResult(val("line427", "S1")); }
void Form428::line6154_cal() { setResult(val("line6154_1") * figures.taxForm.carryOverShare); }

// The basic provincial tax: the tax less the credits, with the province's share
// of the additional tax for minimum tax purposes.
void Form428::creditsOffTax_cal() {
    // The four terms match the sources declareLinks gives this line; a further credit needs adding
    // in both places.
    setResult(val("line6150_1") + val("line6152") + val("line6153") + val("line6154"));
}
void Form428::creditsOffTaxCopy_cal() { setResult(val(figures.taxForm.basicTax.line(0, "_1"))); }
void Form428::basicTax_cal() {
    const TaxFormFigures& f = figures.taxForm;
    // Credits of 1,500 against a tax of 1,200 leave 0, and the unused 300 goes no further here.
    setResult(pos(val(f.splitTaxLine) - val(f.basicTax.line(0))));
}
void Form428::minimumTaxAmount_cal() {
    const BasicTaxLines& b = figures.taxForm.basicTax;
    // Without a named T691 line the amount comes from minimumTaxBase, which is floored at 0; with
    // one, a negative figure is kept unless minimumTaxFloored is set.
    if (!b.minimumTax) {
        setResult(minimumTaxBase());
        return;
    }
    const double amount = linkedValue(b.minimumTax, "T691");
    setResult(b.minimumTaxFloored ? pos(amount) : amount);
}
void Form428::minimumTax_cal() {
    const BasicTaxLines& b = figures.taxForm.basicTax;
    setResult(val(b.line(2, "_1")) * b.minimumTaxShare);
}
void Form428::taxWithMinimumTax_cal() {
    const BasicTaxLines& b = figures.taxForm.basicTax;
    // The minimum tax is added after the floor in basicTax_cal, so it counts even when the credits
    // used up the tax: 0 and 300 give 300.
    setResult(val(b.line(1)) + val(b.line(2)));
}

namespace {
// Shared by the three methods below, so that the fields, the links and the sum cover the same
// rows.
constexpr int childRows = 5;
}  // namespace

void Form428::declareChildren(const ChildrenChart& chart) {
    // Row 2 gives child2_name, child2_relationship and so on, while the months field takes its
    // ending from the chart. linkChildren and childMonths build the same name, so the three must
    // agree.
    for (int row = 1; row <= childRows; ++row) {
        const std::string child = "child" + std::to_string(row);
        new_field(child + "_name", fieldTypeText);
        new_field(child + "_relationship", fieldTypeText);
        new_field(child + "_year", chart.datedFields ? fieldTypeYear : fieldTypeText);
        new_field(child + "_month", chart.datedFields ? fieldTypeMonth : fieldTypeText);
        new_field(child + "_day", chart.datedFields ? fieldTypeDay : fieldTypeText);
        new_field(child + chart.months, fieldTypeMonth);
    }
    new_field(chart.total, fieldTypeNumber);
}

void Form428::linkChildren(FormBase& type, const ChildrenChart& chart) {
    // The months are the sole sources linked here for the total; names and dates don't enter it.
    for (int row = 1; row <= childRows; ++row)
        type.add_field_src(chart.total, "child" + std::to_string(row) + chart.months);
}

double Form428::childMonths(const ChildrenChart& chart) {
    return sumRows((std::string("child%d") + chart.months).c_str(), 1, childRows);
}

}  // namespace qm

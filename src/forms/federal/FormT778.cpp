#include "forms/federal/FormT778.h"

#include <algorithm>
#include <functional>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr int children = 8;
constexpr double youngChildLimit = year::t778YoungChildLimit;     // aged 6 or under
constexpr double disabledChildLimit = year::t778DisabledChildLimit;  // the disability amount can be claimed
constexpr double olderChildLimit = year::t778OlderChildLimit;     // aged 7 to 16, or older with an infirmity
constexpr double weeklyShare = year::t778WeeklyShare;        // a week's or a month's share of the yearly limit

const char* const situations[] = {"partC_situation_a", "partC_situation_b", "partC_situation_c",
                                  "partC_situation_d", "partC_situation_e", "partC_situation_f"};
// Statements and slips whose earned income counts.
const char* const earnedIncomeForms[] = {"T1163", "T1164", "T1273", "T1274", "T2032", "T2042",
                                         "T2121", "T2124", "T2125", "T5013", "T5013A"};
// Deductions taken off total income for the net income before this one.
const char* const deductionLines[] = {"line207", "line208", "line209", "line210", "line212", "line213",
                                      "line215", "line217", "line219", "line220", "line221", "line222",
                                      "line224", "line229", "line231", "line232"};

std::string cell(const char* family, int r) { return format("%@%d", family, r); }

// One child row as the limits see it.
struct Child {
    bool named, disabled, infirm;
    int born;  // 0 when blank
    double expense;
    int age() const { return currTaxYear - born; }
};
Child child(int r) {
    return {ticked(cell("name_child", r)), ticked(cell("claim_disability_child", r)),
            ticked(cell("infirmity_child", r)), fieldValue(cell("year_child", r)).intValue(),
            val(cell("expense_child", r))};
}
int countChildren(const std::function<bool(const Child&)>& counts) {
    int n = 0;
    for (int r = 1; r <= children; ++r) n += counts(child(r)) ? 1 : 0;
    return n;
}
double expensesOf(const std::function<bool(const Child&)>& counts) {
    double total = 0;
    for (int r = 1; r <= children; ++r)
        if (Child c = child(r); counts(c)) total += c.expense;
    return total;
}
bool youngChild(const Child& c) { return c.named && !c.disabled && c.age() <= 6; }
bool disabledChild(const Child& c) { return c.named && c.disabled && c.born <= currTaxYear; }
bool olderChild(const Child& c) {
    return c.named && !c.disabled && ((c.age() >= 7 && c.age() <= 16) || (c.age() >= 17 && c.infirm));
}

}  // namespace

void FormT778s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT778::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line9", fieldTypeMoney);
    pageNum = 2;
    new_field("line21_1", fieldTypeMoney);  // net income before this deduction
    new_field("line25", fieldTypeMoney);
}

void FormT778::add_internal_fields() {
    auto money = [this](const char* f, int decimals = -1) { new_field(f, fieldTypeMoney, subTypeNone, decimals); };
    auto rows = [this](const char* family, int type) {
        for (int r = 1; r <= children; ++r) new_field(cell(family, r), type, subTypeNone, -1, nullptr, true);
    };
    // Values for the filing.
    pageNum = 0;
    for (const char* f : {"line9903", "line9971", "line9972", "line5530"}) money(f);
    // Part A: the children and the expenses.
    pageNum = 1;
    rows("name_child", fieldTypeText);
    rows("infirmity_child", fieldTypeText);
    rows("claim_disability_child", fieldTypeText);
    rows("year_child", fieldTypeYear);
    rows("month_child", fieldTypeMonth);
    rows("day_child", fieldTypeDay);
    rows("first_name_child", fieldTypeText);
    rows("expense_child", fieldTypeMoney);
    money("expense_total");
    rows("organization_child", fieldTypeText);
    rows("number_of_weeks_child", fieldTypeNumber);
    // Part B: the limits and the claim of the person with the lower net income.
    money("line6795", 0);
    money("line1");
    new_field("line1_1", fieldTypeNumber);
    money("line6796", 0);
    new_field("line6796_1", fieldTypeNumber);
    money("line3");
    new_field("line3_1", fieldTypeNumber);
    for (const char* f : {"line4", "line5", "line6", "line6_1", "line6_2", "line7", "line8", "line9_1"}) money(f);
    // Parts C and D.
    pageNum = 2;
    new_field("partC_name", fieldTypeText);
    new_field("partC_SIN", fieldTypeSIN);
    money("partC_net_income");
    for (const char* f : situations) new_field(f, fieldTypeText);
    money("line10");
    money("line10_1");
    money("line11");
    new_field("line11_1", fieldTypeNumber);
    money("line12");
    new_field("line12_1", fieldTypeNumber);
    money("line6798", 0);
    for (const char* f : {"line14", "line15", "line15_1", "line16"}) money(f);
    new_field("line16_1", fieldTypeNumber);
    money("line17");
    new_field("line17_1", fieldTypeNumber);
    money("line6801", 0);
    for (const char* f : {"line19", "line20", "line21", "line22", "line23", "line24", "line25_1"}) money(f);
}

void FormT778s::add_internal_srcs() {
    FormBase& t = *this;
    // The row counts and sums read every column of a child's row.
    const auto childColumns = {"name_child", "infirmity_child", "claim_disability_child", "year_child",
                               "expense_child"};
    auto rowLinks = [this](const char* dest, std::initializer_list<const char*> families) {
        for (const char* family : families)
            for (int r = 1; r <= children; ++r) add_field_src(dest, cell(family, r));
    };
    const std::initializer_list<std::string_view> couple = {"ID married", "ID common_law", "ID spouse_net_income",
                                                            "line21_1"};
    for (int r = 1; r <= children; ++r) add_field_src(cell("first_name_child", r), cell("name_child", r));
    rowLinks("expense_total", {"expense_child"});
    rowLinks("line1_1", childColumns);
    links(t, "line1", {"line1_1"});
    rowLinks("line6796_1", childColumns);
    links(t, "line6796", {"line6796_1"});
    rowLinks("line3_1", childColumns);
    links(t, "line3", {"line3_1"});
    links(t, "line4", {"line1", "line6796", "line3"});
    links(t, "line5", {"expense_total"});
    links(t, "line6_1", {"T1 line101", "T1 line104", "T1 line152", "line6_2"});
    for (const char* form : earnedIncomeForms) linkIfPresent(t, "line6_1", "earnedIncome", form);
    links(t, "line6", {"line6_1"});
    links(t, "line7", {"line4", "line5", "line6"});
    links(t, "line9", couple);
    for (const char* s : situations) add_field_src("line9", s);
    links(t, "line9", {"line7", "line8", "line9_1"});

    for (const char* s : situations) add_field_src("line10_1", s);
    links(t, "line10_1", {"line4"});
    links(t, "line10", {"line10_1"});
    links(t, "line11", {"line11_1", "line10"});
    links(t, "line12", {"line12_1", "line10"});
    links(t, "line6798", {"line11", "line12"});
    links(t, "line14", {"line7", "line6798"});

    links(t, "line15_1", couple);
    links(t, "line15_1", {"line4", "line6", "line7"});
    links(t, "line15", {"line15_1"});
    links(t, "line16", {"line16_1", "line15"});
    links(t, "line17", {"line17_1", "line15"});
    links(t, "line6801", {"line16", "line17"});

    links(t, "line19", {"line4", "line14", "line9"});
    links(t, "line20", {"line5", "line14", "line9"});
    links(t, "line21_1", {"T1 line150"});
    for (const char* d : deductionLines) add_field_src("line21_1", d, "T1");
    links(t, "line21", {"line21_1"});
    links(t, "line22", {"line6", "line7", "line14", "line6798"});
    links(t, "line23", {"line6801", "line19", "line20", "line21", "line14", "line22"});
    links(t, "line24", {"line14", "line9"});
    links(t, "line25", {"line23", "line24", "line25_1"});

    for (const char* f : {"line6795", "line9903", "line9971", "line9972"}) rowLinks(f, childColumns);
    links(t, "line5530", {"line6_1", "T1 line101", "T1 line104", "T1 line152", "T1 line135", "T1 line137",
                          "T1 line139", "T1 line141", "T1 line143"});
}

QM_METHODS_BEGIN(FormT778, FormData)
    QM_CHART(first_name_child_cal)
    QM_CAL(expense_total_cal)
    QM_CAL(line1_1_cal)
    QM_CAL(line1_cal)
    QM_CAL(line6796_1_cal)
    QM_CAL(line6796_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line6798_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_1_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line6801_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_1_cal)
    QM_CAL(line21_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line6795_cal)
    QM_CAL(line9903_cal)
    QM_CAL(line9971_cal)
    QM_CAL(line9972_cal)
    QM_CAL(line5530_cal)
QM_METHODS_END

bool FormT778::withSpouse() { return ticked("married", "ID") || ticked("common_law", "ID"); }
bool FormT778::situationTicked() {
    return std::any_of(std::begin(situations), std::end(situations), [](const char* s) { return ticked(s); });
}

// The child's first name: the name up to its first blank.
void FormT778::first_name_child_cal(int r) {
    const std::string name = textOf(cell("name_child", r));
    setResultText(name.substr(0, name.find(' ')));
}
void FormT778::expense_total_cal() { setResult(sumRows("expense_child%i", 1, children)); }

// Line 1: children aged 6 or under, at 7,000 each.
void FormT778::line1_1_cal() { setResult0(countChildren(youngChild)); }
void FormT778::line1_cal() { setResult(val("line1_1") * youngChildLimit); }
// Line 6796: children for whom the disability amount can be claimed, at 10,000 each.
void FormT778::line6796_1_cal() { setResult0(countChildren(disabledChild)); }
void FormT778::line6796_cal() { setResult(val("line6796_1") * disabledChildLimit); }
// Line 3: children aged 7 to 16, or older with an infirmity, at 4,000 each.
void FormT778::line3_1_cal() { setResult0(countChildren(olderChild)); }
void FormT778::line3_cal() { setResult(val("line3_1") * olderChildLimit); }
// Line 4: the yearly limit.
void FormT778::line4_cal() { setResult(val("line1") + val("line6796") + val("line3")); }
// Line 5: the expenses paid.
void FormT778::line5_cal() { setResult(val("expense_total")); }

// Line 6: two thirds of earned income.
void FormT778::line6_1_cal() {
    double income = val("line101", "T1") + val("line104", "T1") + val("line152", "T1") + val("line6_2");
    for (const char* form : earnedIncomeForms) income += linkedSum("earnedIncome", form);
    setResult(pos(income));
}
void FormT778::line6_cal() { setResult(val("line6_1") * 2 / 3); }
// Line 7: the least of lines 4, 5 and 6.
void FormT778::line7_cal() { setResult(std::min({val("line4"), val("line5"), val("line6")})); }

// Line 9: the claim of the person with the lower net income, unless a situation of part C applies.
void FormT778::line9_cal() {
    if ((withSpouse() && val("line21_1") > val("spouse_net_income", "ID")) || situationTicked()) {
        setResult0(0);
        return;
    }
    const double v = pos(val("line7") - val("line8")), cap = val("line9_1");
    setResult(cap == 0 ? v : std::min(cap, v));
}

// Part C: the person with the higher net income, by months and weeks.
void FormT778::line10_1_cal() { setResult(situationTicked() ? val("line4") : 0); }
void FormT778::line10_cal() { setResult(val("line10_1") * weeklyShare); }
void FormT778::line11_cal() { setResult(val("line11_1") * val("line10")); }
void FormT778::line12_cal() { setResult(val("line12_1") * val("line10")); }
void FormT778::line6798_cal() { setResult(val("line11") + val("line12")); }
void FormT778::line14_cal() { setResult(std::min(val("line7"), val("line6798"))); }

// Part D: the additional amount when two thirds of earned income is the limit.
void FormT778::line15_1_cal() {
    if ((withSpouse() && val("spouse_net_income", "ID") > val("line21_1")) || val("line6") != val("line7"))
        setResult0(0);
    else
        setResult(val("line4"));
}
void FormT778::line15_cal() { setResult(val("line15_1") * weeklyShare); }
void FormT778::line16_cal() { setResult(val("line16_1") * val("line15")); }
void FormT778::line17_cal() { setResult(val("line17_1") * val("line15")); }
void FormT778::line6801_cal() { setResult(val("line16") + val("line17")); }

// The claim of part C, or of part B when part C gives nothing.
double FormT778::claimBeforePartD() { return val("line14") != 0 ? val("line14") : val("line9"); }
void FormT778::line19_cal() { setResult(val("line4") - claimBeforePartD()); }
void FormT778::line20_cal() { setResult(val("line5") - claimBeforePartD()); }
// Line 21: net income before this deduction, and two thirds of it.
void FormT778::line21_1_cal() {
    double income = val("line150", "T1");
    for (const char* d : deductionLines) income -= val(d, "T1");
    setResult(pos(income));
}
void FormT778::line21_cal() { setResult(val("line21_1") * 2 / 3); }
void FormT778::line22_cal() {
    if (val("line6") == val("line7") && val("line14") != 0)
        setResult(pos(val("line6798") - val("line6")));
    else
        setResult0(0);
}
// Line 23: the least of the limits of the additional amount.
void FormT778::line23_cal() {
    double least = std::min({val("line6801"), val("line19"), val("line20"), val("line21")});
    if (val("line14") != 0) least = std::min(least, val("line22"));
    setResult(least);
}
void FormT778::line24_cal() { setResult(claimBeforePartD()); }
// Line 25: the claim, at most the amount chosen on line 25_1.
void FormT778::line25_cal() {
    const double v = val("line23") + val("line24"), cap = val("line25_1");
    setResult(cap == 0 ? v : std::min(cap, v));
}

// Expenses by the children's ages, for the filing.
void FormT778::line6795_cal() { setResult(expensesOf([](const Child& c) { return c.age() >= 18; })); }
void FormT778::line9903_cal() {
    setResult(expensesOf([](const Child& c) { return c.named && !c.disabled && c.born > currTaxYear - 7; }));
}
void FormT778::line9971_cal() {
    setResult(expensesOf([](const Child& c) {
        return (c.named && c.infirm && !c.disabled) || (c.born >= currTaxYear - 16 && c.born <= currTaxYear - 7);
    }));
}
void FormT778::line9972_cal() { setResult(expensesOf(disabledChild)); }
void FormT778::line5530_cal() {
    double income = val("line101", "T1") + val("line104", "T1") + val("line152", "T1");
    for (const char* f : {"line135", "line137", "line139", "line141", "line143"}) income += pos(val(f, "T1"));
    setResult(val("line6_1") - pos(income));
}

// Months are at most 12, weeks at most 52.
bool FormT778::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const double entry = doubleValue(validValue);
    if ((name == "line11_1" || name == "line17_1") && entry > 12) {
        setMsgBox("Can't be greater than 12.");
        return false;
    }
    if ((name == "line12_1" || name == "line16_1") && entry > 52) {
        setMsgBox("Can't be greater than 52.");
        return false;
    }
    return true;
}

// Printed once set up, when a claim is made.
int FormT778::printNum() {
    if (parent && parent->internalField) return -1;
    for (const char* f : {"line9", "line14", "line25"})
        if (field(f)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm

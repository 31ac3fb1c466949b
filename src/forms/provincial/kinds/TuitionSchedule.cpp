#include "forms/provincial/kinds/TuitionSchedule.h"

#include <algorithm>
#include <iterator>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/TaxForm428.h"

namespace qm {

namespace {

// The transfer may not exceed the limit line (19, or 23 on the long schedule):
// refused when typed, lowered when the limit falls.
constexpr EntryCap transferCaps[] = {{"line5920", "line19", "Line 5920 can't be greater than line 19."},
                                     {"line5920", "line23", "Line 5920 can't be greater than line 23."}};
const EntryCap& transferCap(const TuitionFigures& f) { return transferCaps[f.longForm() ? 1 : 0]; }

// A year holds at most 12 months of study.
constexpr double monthsInYear = 12;

// The working lines after this year's amounts, by their number on the short schedule.
struct WorkingLine {
    int n;
    const char* suffix;
};
constexpr WorkingLine workingLines[] = {{5, ""},  {5, "_1"}, {6, ""},  {7, ""},  {8, ""},
                                        {9, ""},  {10, "_1"}, {11, ""}, {12, ""}, {14, ""},
                                        {15, ""}, {16, ""},  {17, ""}, {18, ""}, {19, ""}};

}  // namespace

std::vector<std::string> FormProvincialS11::creditsUsedFirst(const TaxFormFigures& f) {
    std::vector<std::string> lines = Form428::creditLines(f);
    lines.erase(std::find(lines.begin(), lines.end(), "line5852"), lines.end());
    return lines;
}

// The fields other forms read exist from start-up; the rest at set-up.
void FormProvincialS11::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    const TuitionFigures& f = figures.tuition;
    new_field(f.line(10), fieldTypeMoney);
    new_field(f.line(13), fieldTypeMoney);
    new_field("line5920", fieldTypeMoney, subTypeNone, 0);
    new_field("line5920_1", fieldTypeText);
    new_field(f.line(21), fieldTypeMoney);
}

void FormProvincialS11::add_internal_fields() {
    pageNum = 1;
    const TuitionFigures& f = figures.tuition;
    auto months = [this](const char* name) { new_field(name, fieldTypeNumber, subTypeNone, 1); };
    auto dollars = [this](const char* name) { new_field(name, fieldTypeMoney, subTypeNone, 0); };
    new_field("line1", fieldTypeMoney);
    dollars("line5914");
    if (f.longForm()) {
        months("line3_1");
        dollars("line3");
        months("line4_1");
        dollars("line4");
        dollars("line5916");
        new_field("line5916_1", fieldTypeMoney);
        months("line6_1");
        dollars("line6");
        months("line7_1");
        dollars("line7");
        dollars("line5918");
        new_field("line5918_1", fieldTypeMoney);
    } else {
        dollars("line5916");
        months("line5916_1");
        dollars("line5918");
        months("line5918_1");
    }
    for (auto [n, suffix] : workingLines) new_field(f.line(n, suffix), fieldTypeMoney);
}

void FormProvincialS11::declareLinks(FormBase& type, const ProvinceFigures& p) {
    FormBase& t = type;
    const TuitionFigures& f = p.tuition;
    const std::string tax = std::string(p.code) + "428 ";
    auto ln = [&f](int n, const char* suffix = "") { return f.line(n, suffix); };
    links(t, "line1", {"CARRY provincialTuition1"});
    links(t, "line5914", {"S11 line320"});
    if (f.longForm()) {
        links(t, "line6_1", {"S11 line6_1"});
        links(t, "line3_1", {"S11 line3_1", "line6_1"});
        links(t, "line3", {"line3_1"});
        links(t, "line4_1", {"line3_1"});
        links(t, "line4", {"line4_1"});
        links(t, "line5916_1", {"line3", "line4"});
        links(t, "line5916", {"line5916_1"});
        links(t, "line6", {"line6_1"});
        links(t, "line7_1", {"line6_1"});
        links(t, "line7", {"line7_1"});
        links(t, "line5918_1", {"line6", "line7"});
        links(t, "line5918", {"line5918_1"});
    } else {
        links(t, "line5916_1", {"S11 line3_1"});
        links(t, "line5918_1", {"S11 line6_1"});
        links(t, "line5916", {"line5916_1"});
        links(t, "line5918", {"line5918_1"});
    }
    links(t, ln(5, "_1"), {"line5914", "line5916", "line5918"});
    links(t, ln(5), {ln(5, "_1")});
    links(t, ln(6), {"line1", ln(5)});
    links(t, ln(7), {tax + p.taxForm.taxLine, tax + p.taxForm.rateLine()});
    for (const std::string& line : creditsUsedFirst(p.taxForm)) links(t, ln(8), {tax + line});
    links(t, ln(8), {"RC269 line5120"});
    links(t, ln(9), {ln(7), ln(8)});
    links(t, ln(10, "_1"), {"line1", ln(9)});
    links(t, ln(11), {ln(9), ln(10, "_1")});
    links(t, ln(10), {ln(10, "_1")});
    links(t, ln(12), {ln(5), ln(11)});
    links(t, ln(13), {ln(10), ln(12)});
    links(t, ln(14), {ln(6)});
    links(t, ln(15), {ln(13)});
    links(t, ln(16), {ln(14), ln(15)});
    links(t, ln(17), {ln(5)});
    links(t, ln(18), {ln(12)});
    links(t, ln(19), {ln(17), ln(18)});
    links(t, ln(21), {ln(16), "line5920"});
}

QM_METHODS_BEGIN(FormProvincialS11, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line5914_cal)
QM_METHODS_END

// The lines of the province's schedule, short or long, under their numbers there.
const MethodTable& FormProvincialS11::methodsOf(const char* code) {
    return provinceMethods("(S11)", code, methodTable(), [](MethodTable& t, const ProvinceFigures& p) {
        using S = FormProvincialS11;
        const TuitionFigures& f = p.tuition;
        auto add = [&](const std::string& line, CalcFn fn) { t.addCalc(line + "_cal", fn); };
        if (f.longForm()) {
            add("line6_1", [](FormData& c) { static_cast<S&>(c).fullTimeMonths_cal(); });
            add("line3_1", [](FormData& c) { static_cast<S&>(c).partTimeMonths_cal(); });
            add("line3", [](FormData& c) { static_cast<S&>(c).partTimeAmount_cal(); });
            add("line4_1", [](FormData& c) { static_cast<S&>(c).partTimeMonthsAgain_cal(); });
            add("line4", [](FormData& c) { static_cast<S&>(c).partTimeTop_cal(); });
            add("line5916_1", [](FormData& c) { static_cast<S&>(c).partTimeTotal_cal(); });
            add("line6", [](FormData& c) { static_cast<S&>(c).fullTimeAmount_cal(); });
            add("line7_1", [](FormData& c) { static_cast<S&>(c).fullTimeMonthsAgain_cal(); });
            add("line7", [](FormData& c) { static_cast<S&>(c).fullTimeTop_cal(); });
            add("line5918_1", [](FormData& c) { static_cast<S&>(c).fullTimeTotal_cal(); });
        } else {
            add("line5916_1", [](FormData& c) { static_cast<S&>(c).line5916_1_cal(); });
            add("line5918_1", [](FormData& c) { static_cast<S&>(c).line5918_1_cal(); });
        }
        add("line5916", [](FormData& c) { static_cast<S&>(c).line5916_cal(); });
        add("line5918", [](FormData& c) { static_cast<S&>(c).line5918_cal(); });
        add(f.line(5, "_1"), [](FormData& c) { static_cast<S&>(c).line5_1_cal(); });
        add(f.line(5), [](FormData& c) { static_cast<S&>(c).line5_cal(); });
        add(f.line(6), [](FormData& c) { static_cast<S&>(c).line6_cal(); });
        add(f.line(7), [](FormData& c) { static_cast<S&>(c).line7_cal(); });
        add(f.line(8), [](FormData& c) { static_cast<S&>(c).line8_cal(); });
        add(f.line(9), [](FormData& c) { static_cast<S&>(c).line9_cal(); });
        add(f.line(10, "_1"), [](FormData& c) { static_cast<S&>(c).line10_1_cal(); });
        add(f.line(10), [](FormData& c) { static_cast<S&>(c).line10_cal(); });
        add(f.line(11), [](FormData& c) { static_cast<S&>(c).line11_cal(); });
        add(f.line(12), [](FormData& c) { static_cast<S&>(c).line12_cal(); });
        add(f.line(13), [](FormData& c) { static_cast<S&>(c).line13_cal(); });
        add(f.line(14), [](FormData& c) { static_cast<S&>(c).line14_cal(); });
        add(f.line(15), [](FormData& c) { static_cast<S&>(c).line15_cal(); });
        add(f.line(16), [](FormData& c) { static_cast<S&>(c).line16_cal(); });
        add(f.line(17), [](FormData& c) { static_cast<S&>(c).line17_cal(); });
        add(f.line(18), [](FormData& c) { static_cast<S&>(c).line18_cal(); });
        add(f.line(19), [](FormData& c) { static_cast<S&>(c).line19_cal(); });
        add(f.line(21), [](FormData& c) { static_cast<S&>(c).line21_cal(); });
    });
}

// Line 1: amounts not used in earlier years.
void FormProvincialS11::line1_cal() { setResult(val("provincialTuition1", "CARRY")); }
// Line 5914: this year's tuition fees.
void FormProvincialS11::line5914_cal() { setResult(val("line320", "S11")); }

// Lines 5916 and 5918 on the short schedule: the months of Schedule 11 at the monthly amounts.
void FormProvincialS11::line5916_1_cal() { setResult(val("line3_1", "S11")); }
void FormProvincialS11::line5918_1_cal() { setResult(val("line6_1", "S11")); }

// The long schedule's months, over every copy of Schedule 11: full-time first,
// at most 12; part-time months fill what is left of the year.
void FormProvincialS11::fullTimeMonths_cal() { setResult(std::min(monthsInYear, fieldSumValue("line6_1", "S11"))); }
void FormProvincialS11::partTimeMonths_cal() {
    const double partTime = fieldSumValue("line3_1", "S11"), fullTime = val("line6_1");
    setResult(fullTime + partTime > monthsInYear ? monthsInYear - fullTime : partTime);
}
// Lines 3 to 5916: the part-time months at both monthly amounts.
void FormProvincialS11::partTimeAmount_cal() { setResult(val("line3_1") * figures.tuition.partTimeMonth); }
void FormProvincialS11::partTimeMonthsAgain_cal() { setResult(val("line3_1")); }
void FormProvincialS11::partTimeTop_cal() { setResult(val("line4_1") * figures.tuition.partTimeTop); }
void FormProvincialS11::partTimeTotal_cal() { setResult(val("line3") + val("line4")); }
// Lines 6 to 5918: the full-time months at both monthly amounts.
void FormProvincialS11::fullTimeAmount_cal() { setResult(val("line6_1") * figures.tuition.fullTimeMonth); }
void FormProvincialS11::fullTimeMonthsAgain_cal() { setResult(val("line6_1")); }
void FormProvincialS11::fullTimeTop_cal() { setResult(val("line7_1") * figures.tuition.fullTimeTop); }
void FormProvincialS11::fullTimeTotal_cal() { setResult(val("line6") + val("line7")); }

void FormProvincialS11::line5916_cal() {
    if (figures.tuition.longForm()) setResult(val("line5916_1")); else setResult(val("line5916_1") * figures.tuition.partTimeMonth);
}
void FormProvincialS11::line5918_cal() {
    if (figures.tuition.longForm()) setResult(val("line5918_1")); else setResult(val("line5918_1") * figures.tuition.fullTimeMonth);
}

// The lines below are named by their number on the short schedule (ln(5) is
// line 9 on the long one).
std::string FormProvincialS11::ln(int n, const char* suffix) const { return figures.tuition.line(n, suffix); }

// Line 5: this year's amounts.
void FormProvincialS11::line5_1_cal() { setResult(val("line5914") + val("line5916") + val("line5918")); }
void FormProvincialS11::line5_cal() { setResult(val(ln(5, "_1"))); }
// Line 6: total available.
void FormProvincialS11::line6_cal() { setResult(val("line1") + val(ln(5))); }

// Line 7: the credit amount at the lowest rate that cancels the tax on taxable
// income; none when the rate reads as 0.
void FormProvincialS11::line7_cal() {
    const std::string tax = province + "428";
    const double rate = val(figures.taxForm.rateLine(), tax);
    setResult(rate != 0 ? val(figures.taxForm.taxLine, tax) / rate : 0);
}

// Line 8: the credits used before the tuition amounts.
void FormProvincialS11::line8_cal() {
    const std::string tax = province + "428";
    double total = val("line5120", "RC269");
    for (const std::string& line : creditsUsedFirst(figures.taxForm)) total += val(line, tax);
    setResult(total);
}

// Lines 9 to 13: the room left, filled with earlier years' amounts first.
void FormProvincialS11::line9_cal() { setResult(pos(val(ln(7)) - val(ln(8)))); }
void FormProvincialS11::line10_1_cal() { setResult(std::min(val("line1"), val(ln(9)))); }
void FormProvincialS11::line10_cal() { setResult(val(ln(10, "_1"))); }
void FormProvincialS11::line11_cal() { setResult(val(ln(9)) - val(ln(10, "_1"))); }
void FormProvincialS11::line12_cal() { setResult(std::min(val(ln(5)), val(ln(11)))); }
void FormProvincialS11::line13_cal() { setResult(val(ln(10)) + val(ln(12))); }

// Lines 14 to 16: the amount not claimed.
void FormProvincialS11::line14_cal() { setResult(val(ln(6))); }
void FormProvincialS11::line15_cal() { setResult(val(ln(13))); }
void FormProvincialS11::line16_cal() { setResult(val(ln(14)) - val(ln(15))); }

// Lines 17 to 19: the amount that may be transferred; a stored transfer above it
// is lowered, at once or, while a batch runs, when the batch has ended.
void FormProvincialS11::line17_cal() { setResult(std::min(val(ln(5)), figures.tuition.transferLimit)); }
void FormProvincialS11::line18_cal() { setResult(val(ln(12))); }
void FormProvincialS11::line19_cal() {
    setResult(pos(val(ln(17)) - val(ln(18))));
    const EntryCap& cap = transferCap(figures.tuition);
    if (inBatch && field("line5920")->numValue > field(cap.limit)->numValue)
        afterBatch([this, &cap] { lowerToCap(*this, cap); });
    else
        lowerToCap(*this, cap);
}

// Line 21: the amount carried forward.
void FormProvincialS11::line21_cal() { setResult(val(ln(16)) - val("line5920")); }

bool FormProvincialS11::form_validate(FieldData* field) {
    return withinCap(*this, field, std::span(&transferCap(figures.tuition), 1));
}

// Printed when amounts are available; a schedule still waiting for its set-up has none.
int FormProvincialS11::printNum() {
    const FieldData* available = field(ln(6));
    return available && available->numValue != 0 ? 0 : -1;
}

}  // namespace qm

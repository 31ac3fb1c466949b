#include "forms/provincial/credits/FormT4164.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/CarryBackCredit.h"
#include "model/Globals.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
constexpr const char* message = "Total can't be more than line 13.";
constexpr CarryBackLine carryBacks[] = {{"line6127", 0, message}, {"line6128", 0, message}, {"line6129", 0, message}};
}  // namespace

void FormT4164s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT4164::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* line : {"line10", "line6132", "line6133"}) new_field(line, fieldTypeMoney);
}

void FormT4164::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    money("line1");
    new_field("line3", fieldTypePercent, subTypeNone, -1, year::figureText(own.t4164Line3Percent).c_str());
    for (const char* line : {"line4", "line4_1", "line5", "line6", "line7", "line9"}) money(line);
    pageNum = 2;
    for (const char* line : {"line11", "line12", "line13", "line6127", "line6141", "line6128", "line6142", "line6129",
                             "line6144", "line17_1", "line17", "line18"})
        money(line);
    new_field("year", fieldTypeYear);
    new_field("month", fieldTypeMonth);
    new_field("day", fieldTypeDay);
}

void FormT4164s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line4_1", {"line6132", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line4", "line1"});
    links(t, "line6", {"line5"});
    links(t, "line7", {"MB428 line65", provinceSource});
    links(t, "line9", {"line7", "line6133"});
    links(t, "line10", {"line6", "line9"});
    links(t, "line11", {"line5"});
    links(t, "line12", {"line10"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line17_1", {"line6127", "line6128", "line6129"});
    links(t, "line17", {"line17_1"});
    links(t, "line18", {"line13", "line17"});
}

QM_METHODS_BEGIN(FormT4164, FormData)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line17_1_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
QM_METHODS_END

// The three amounts carried back may not exceed, together, the credit not claimed this year.
bool FormT4164::form_validate(FieldData* entry) { return carryBackWithin(*this, entry, carryBacks, "line13"); }

int FormT4164::printNum() {
    if (!parent || parent->internalField) return -1;
    return printInProvince("MB", field("line5")->numValue);
}

// Line 4_1: the credit of the year, 10 % of the eligible cost on line 6132.
void FormT4164::line4_1_cal() { setResult(val("line6132") * val("line3")); }
void FormT4164::line4_cal() { setResult(val("line4_1")); }
// Line 5: the credit available, lines 4 and 1.
void FormT4164::line5_cal() { setResult(val("line4") + val("line1")); }
void FormT4164::line6_cal() { setResult(val("line5")); }
// Line 7: the Manitoba tax left after the credits of MB428 before this one.
void FormT4164::line7_cal() { setResult(provinceLine("MB", "line65", "MB428")); }
// Line 9: the limit, line 7 and the amount of line 6133.
void FormT4164::line9_cal() { setResult(val("line7") + val("line6133")); }
// Line 10: the credit claimed, line 6 or line 9 whichever is less; to line 6134 of form MB479.
void FormT4164::line10_cal() { setResult(std::min(val("line6"), val("line9"))); }
void FormT4164::line11_cal() { setResult(val("line5")); }
void FormT4164::line12_cal() { setResult(val("line10")); }
// Line 13: the credit not claimed this year.
void FormT4164::line13_cal() { setResult(pos(val("line11") - val("line12"))); }
// Line 17: the amounts carried back to earlier years.
void FormT4164::line17_1_cal() { setResult(val("line6127") + val("line6128") + val("line6129")); }
void FormT4164::line17_cal() { setResult(val("line17_1")); }
// Line 18: the credit left after the carry-back, line 13 minus line 17.
void FormT4164::line18_cal() { setResult(pos(val("line13") - val("line17"))); }

}  // namespace qm

#include "forms/provincial/credits/FormT1005.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
constexpr double limit = own.t1005Line9Limit;       // line 9: tuition counted, this year and before
constexpr double yearlyMaximum = own.t1005Line7Maximum;  // line 7
}  // namespace

void FormT1005s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1005::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6084", fieldTypeYear2d);
    new_field("line6088", fieldTypeText);
    new_field("line6087", fieldTypeMoney);
    new_field("line13", fieldTypeMoney);
    new_field("line15", fieldTypeMoney);
}

void FormT1005::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    money("line1");
    new_field("line3", fieldTypePercent, subTypeNone, -1, year::figureText(own.t1005Line3Percent).c_str());
    for (const char* line : {"line4_1", "line4", "line5"}) money(line);
    new_field("line6", fieldTypeNumber, subTypeNone, 4, year::figureText(own.t1005Line6, 4).c_str());
    money("line7");
    money("line8");
    new_field("line9", fieldTypeMoney, subTypeNone, -1, "0");
    for (const char* line : {"line10", "line11", "line12", "line13_1", "line14", "line16", "line17", "line18"})
        money(line);
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

// The limit of 25,000; an entered year stays shown.
void FormT1005::init_value() {
    field("line6084")->noAutoClear = true;
    if (FieldData* cap = field("line9")) cap->setFieldValue(formatF0(limit));
}

void FormT1005s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line4_1", {"line6087", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line1", "line4"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line10", {"line1"});
    links(t, "line11", {"line9", "line10"});
    links(t, "line12", {"line4", "line11"});
    links(t, "line13_1", {"line8", "line12"});
    links(t, "line13", {"line13_1"});
    // A link names the form before the line, while val takes the line first and then the form.
    links(t, "line14", {"MB428 line63"});
    links(t, "line15", {"line7", "line13", "line14"});
    links(t, "line16", {"line13"});
    links(t, "line17", {"line15"});
    links(t, "line18", {"line16", "line17"});
}

QM_METHODS_BEGIN(FormT1005, FormData)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line7_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
QM_METHODS_END

// The year on line 6084: 2007 to the tax year, as two digits.
bool FormT1005::form_validate(FieldData* entry) {
    if (entry->fieldName != "line6084" || validValue.empty()) return true;
    const int year = static_cast<int>(doubleValue(validValue));
    const char* message = nullptr;
    // 7 is the first year accepted. With tax year 2009 the next test compares with 9, so 7 to 9
    // pass and 10 or 98 is refused.
    if (year <= 6)
        message = "Line 6084 can't be prior to 2007.";
    else if (year > currTaxYear % 100)
        message = "Line 6084 can't be greater than the current tax year.";
    if (!message) return true;
    setMsgBox(message);
    return false;
}

int FormT1005::printNum() { return printSetUpInProvince(*this, "MB", {"line13"}); }

void FormT1005::line4_1_cal() { setResult(val("line6087") * val("line3")); }
void FormT1005::line4_cal() { setResult(val("line4_1")); }
void FormT1005::line5_cal() { setResult(std::min(val("line1") + val("line4"), limit)); }
void FormT1005::line7_cal() { setResult(std::min(val("line5") * val("line6"), yearlyMaximum)); }
void FormT1005::line10_cal() { setResult(val("line1")); }
void FormT1005::line11_cal() { setResult(pos(val("line9") - val("line10"))); }
void FormT1005::line12_cal() { setResult(std::min(val("line4"), val("line11"))); }
void FormT1005::line13_1_cal() { setResult(val("line8") + val("line12")); }
void FormT1005::line13_cal() { setResult(val("line13_1")); }
// Line 14: the Manitoba tax left after the credits before this rebate.
void FormT1005::line14_cal() { setResult(val("line63", "MB428")); }
// Line 15: the rebate claimed, to line 6086 of form MB428.
void FormT1005::line15_cal() { setResult(std::min({val("line7"), val("line13"), val("line14")})); }
void FormT1005::line16_cal() { setResult(val("line13")); }
void FormT1005::line17_cal() { setResult(val("line15")); }
void FormT1005::line18_cal() { setResult(pos(val("line16") - val("line17"))); }

}  // namespace qm

#include "forms/provincial/credits/FormT1231.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/CarryBackCredit.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::bc::row.own;  // the figures of the province's own lines
constexpr const char* message = "Total can't be more than line 12.";
// This table drives both the declarations in add_fields and the check in form_validate. The link
// and the sum of line16_1 name the same three fields separately, so a changed field must be
// changed there too.
constexpr CarryBackLine carryBacks[] = {{"line6882", 0, message}, {"line6883", 0, message}, {"line6884", 0, message}};
}  // namespace

void FormT1231s::init() {
    FormBase::init();
    add_formData();
}

void FormT1231::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    money("line1");
    // The year's figure is handed to the field as text, and line6880_cal multiplies by the field,
    // not by the constant.
    new_field("line2", fieldTypePercent, subTypeNone, -1, year::figureText(own.t1231Line2Percent).c_str());
    for (const char* line : {"line6880", "line4", "line5", "line6", "line7", "line8", "line9_1", "line9", "line10",
                             "line11", "line12"})
        money(line);
    for (const CarryBackLine& line : carryBacks) money(line.field);
    for (const char* line : {"line16_1", "line16", "line17"}) money(line);
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

void FormT1231s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"T5013A box141", "T101 box141"});
    links(t, "line6880", {"line1", "line2"});
    links(t, "line4", {"line6880"});
    links(t, "line6", {"line4", "line5"});
    links(t, "line7", {"BC428 line67"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line9", {"line8", "line9_1"});
    links(t, "line10", {"line6"});
    links(t, "line11", {"line9"});
    links(t, "line12", {"line10", "line11"});
    links(t, "line16_1", {"line6882", "line6883", "line6884"});
    links(t, "line16", {"line16_1"});
    links(t, "line17", {"line12", "line16"});
}

// Each line is listed after the lines of this form that it reads.
QM_METHODS_BEGIN(FormT1231, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line6880_cal)
    QM_CAL(line4_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line16_1_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
QM_METHODS_END

// The three amounts carried back may not exceed, together, the credit not claimed this year.
bool FormT1231::form_validate(FieldData* entry) { return carryBackWithin(*this, entry, carryBacks, "line12"); }

int FormT1231::printNum() { return printInProvince("BC", field("line6")->numValue); }

// Line 1: flow-through mining expenditures of every slip.
void FormT1231::line1_cal() { setResult(resourceSlipTotal("box141")); }
// Line 6880: the credit of the year, 20 % of line 1; negative slip amounts give no credit below 0.
void FormT1231::line6880_cal() { setResult(pos(val("line1") * val("line2"))); }
void FormT1231::line4_cal() { setResult(val("line6880")); }
void FormT1231::line6_cal() { setResult(val("line4") + val("line5")); }
// Line 7: the British Columbia tax left before this credit.
void FormT1231::line7_cal() { setResult(val("line67", "BC428")); }
void FormT1231::line8_cal() { setResult(pos(std::min(val("line6"), val("line7")))); }
// Line 9: the credit claimed, at most the lower amount entered (0 sets no limit).
void FormT1231::line9_cal() {
    const double lower = val("line9_1");
    setResult(lower != 0 ? std::min(val("line8"), lower) : val("line8"));
}
void FormT1231::line10_cal() { setResult(val("line6")); }
void FormT1231::line11_cal() { setResult(val("line9")); }
void FormT1231::line12_cal() { setResult(pos(val("line10") - val("line11"))); }
void FormT1231::line16_1_cal() { setResult(val("line6882") + val("line6883") + val("line6884")); }
void FormT1231::line16_cal() { setResult(val("line16_1")); }
void FormT1231::line17_cal() { setResult(pos(val("line12") - val("line16"))); }

}  // namespace qm

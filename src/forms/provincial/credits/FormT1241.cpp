#include "forms/provincial/credits/FormT1241.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
}  // namespace

void FormT1241s::init() {
    FormBase::init();
    add_formData();
}

void FormT1241::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    money("line1");
    money("line2");
    new_field("line3", fieldTypePercent, subTypeNone, -1, year::figureText(own.t1241Line3Percent).c_str());
    for (const char* line : {"line6885", "line6885_1", "line5", "line6", "line7", "line8", "line8_1", "line9",
                             "line10", "line11"})
        money(line);
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

// An entered 0 on line 8_1 stays shown: it claims nothing this year.
void FormT1241::init_value() { field("line8_1")->noAutoClear = true; }

void FormT1241s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line2", {"T5013A box144", "T101 box144"});
    links(t, "line6885", {"line2", "line3"});
    links(t, "line6885_1", {"line6885"});
    links(t, "line5", {"line1", "line6885_1"});
    links(t, "line6", {"MB428 line61"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line8", {"line7", "line8_1"});
    links(t, "line9", {"line5"});
    links(t, "line10", {"line8"});
    links(t, "line11", {"line9", "line10"});
}

QM_METHODS_BEGIN(FormT1241, FormData)
    QM_CAL(line2_cal)
    QM_CAL(line6885_cal)
    QM_CAL(line6885_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
QM_METHODS_END

int FormT1241::printNum() { return printInProvince("MB", field("line5")->numValue); }

// Line 2: mineral exploration expenses of every slip.
void FormT1241::line2_cal() { setResult(resourceSlipTotal("box144")); }
// Line 6885: the credit of the year, 20 % of line 2; negative slip amounts give no credit below 0.
void FormT1241::line6885_cal() { setResult(pos(val("line2") * val("line3"))); }
void FormT1241::line6885_1_cal() { setResult(val("line6885")); }
void FormT1241::line5_cal() { setResult(val("line1") + val("line6885_1")); }
// Line 6: the Manitoba tax left after the credits before this one.
void FormT1241::line6_cal() { setResult(val("line61", "MB428")); }
void FormT1241::line7_cal() { setResult(pos(std::min(val("line5"), val("line6")))); }
// Line 8: the credit claimed, at most an amount entered on line 8_1 (an entered 0 claims nothing).
void FormT1241::line8_cal() {
    if (field("line8_1")->dispValue().empty())
        setResult(val("line7"));
    else
        setResult(std::min(val("line7"), val("line8_1")));
}
void FormT1241::line9_cal() { setResult(val("line5")); }
void FormT1241::line10_cal() { setResult(val("line8")); }
void FormT1241::line11_cal() { setResult(pos(val("line9") - val("line10"))); }

}  // namespace qm

#include "forms/provincial/provinces/FormYT432.h"

#include <cmath>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::yt::row.own;  // the figures of the province's own lines
// The First Nations' codes run from this one; a code's place in the list is
// its bit in the masks of the two shares.
constexpr int firstCode = own.yt432FirstCode;
constexpr int codes = 13;
constexpr unsigned highShareCodes = 0x1d62;  // 95 %
constexpr unsigned lowShareCodes = 0x20d;    // 75 %

bool hasCode() { return ticked("YT_first_nation_ID", "ID"); }

}  // namespace

int firstNationRate(double code) {
    const double place = code - firstCode;
    if (place < 0 || place >= codes || place != std::floor(place)) return 0;
    const unsigned bit = 1u << static_cast<unsigned>(place);
    if (highShareCodes & bit) return 95;
    if (lowShareCodes & bit) return 75;
    return 0;
}

void FormYT432s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The lines T1, T2209 and YT479 read exist from start-up.
void FormYT432::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line2", fieldTypePercent);  // the First Nation's share of the federal tax
    new_field("line3", fieldTypeMoney);    // the abatement
    new_field("line8", fieldTypeMoney);    // the Yukon First Nations income tax credit
    new_field("line9", fieldTypeMoney);    // Yukon First Nations tax
}

void FormYT432::add_internal_fields() {
    pageNum = 1;
    for (const char* f : {"line1", "line3_1", "line4", "line5", "line6"}) new_field(f, fieldTypeMoney);
    new_field("line7", fieldTypePercent, subTypeNone, -1, year::figureText(own.yt432Line7Percent).c_str());
    new_field("line8_1", fieldTypeMoney);
}

void FormYT432s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"ID YT_first_nation_ID", "S1 line429", "YT428 line51", "T691 line102"});
    links(t, "line2", {"ID YT_first_nation_ID"});
    links(t, "line3_1", {"line1", "line2"});
    links(t, "line3", {"line3_1"});
    links(t, "line4", {"ID YT_first_nation_ID", "YT428 line75"});
    links(t, "line5", {"ID YT_first_nation_ID", "YT479 line26"});
    links(t, "line6", {"line4", "line5"});
    links(t, "line8_1", {"line6", "line7"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line3", "line8"});
}

QM_METHODS_BEGIN(FormYT432, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_1_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
QM_METHODS_END

// Line 1: the basic federal tax, or T691 line 102 when the Yukon additional tax
// for minimum tax purposes applies.
void FormYT432::line1_cal() {
    if (!hasCode()) setResult0(0);
    else setResult(val("line51", "YT428") != 0 ? val("line102", "T691") : val("line429", "S1"));
}
// Line 2: the First Nation's share.
void FormYT432::line2_cal() { setResult0(firstNationRate(val("YT_first_nation_ID", "ID"))); }
// Line 3: the abatement, line 1 at the First Nation's share.
void FormYT432::line3_1_cal() { setResult(val("line1") * val("line2")); }
void FormYT432::line3_cal() { setResult(val("line3_1")); }

// Lines 4 to 8: 95 % of the Yukon tax the Yukon credits leave.
void FormYT432::line4_cal() {
    if (hasCode()) setResult(val("line75", "YT428")); else setResult0(0);
}
void FormYT432::line5_cal() {
    if (hasCode()) setResult(val("line26", "YT479")); else setResult0(0);
}
void FormYT432::line6_cal() { setResult(pos(val("line4") - val("line5"))); }
void FormYT432::line8_1_cal() { setResult(val("line6") * val("line7")); }
void FormYT432::line8_cal() { setResult(val("line8_1")); }
// Line 9: Yukon First Nations tax.
void FormYT432::line9_cal() { setResult(val("line3") + val("line8")); }

// Printed when there is a First Nations tax.
int FormYT432::printNum() {
    const FieldData* tax = field("line9");
    return tax && tax->numValue != 0 ? 0 : -1;
}

}  // namespace qm

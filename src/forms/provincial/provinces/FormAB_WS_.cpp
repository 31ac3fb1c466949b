#include "forms/provincial/provinces/FormAB_WS_.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr auto& own = year::ab::row.own;  // the figures of the province's own lines
// The donation table: the first 200 at the lowest rate, the gifts of line 5895
// above them at the middle rate, the rest at the top rate.
constexpr double middleRate = own.abWsLine5896Line6Rate;
}  // namespace

void FormAB_WS_::add_own_public_fields() {
    pageNum = 1;
    new_field("line5836_line7", fieldTypeMoney);  // for the page only: nothing calculates or reads it
    pageNum = 2;
    new_field("line5896_line11", fieldTypeMoney);
}

void FormAB_WS_::add_own_internal_fields() {
    pageNum = 2;
    for (int n = 1; n <= 10; ++n) new_field(format("line5896_line%d", n), fieldTypeMoney);
}

void FormAB_WS_s::add_internal_srcs() {
    FormProvincialWSType::add_internal_srcs();
    FormBase& t = *this;
    links(t, "line5896_line1", {"S9 line345"});
    links(t, "line5896_line2", {"line5896_line1"});
    links(t, "line5896_line3", {"AB428 line5895"});
    links(t, "line5896_line4", {"line5896_line1", "line5896_line3"});
    links(t, "line5896_line5", {"line5896_line3", "line5896_line4"});
    links(t, "line5896_line6", {"line5896_line5"});
    links(t, "line5896_line7", {"S9 line347"});
    links(t, "line5896_line8", {"line5896_line5"});
    links(t, "line5896_line9", {"line5896_line7", "line5896_line8"});
    links(t, "line5896_line10", {"line5896_line9"});
    links(t, "line5896_line11", {"line5896_line2", "line5896_line6", "line5896_line10"});
}

QM_PROVINCE_METHODS_BEGIN(FormAB_WS_, FormProvincialWS, "AB")
    QM_CAL(line5896_line1_cal)
    QM_CAL(line5896_line2_cal)
    QM_CAL(line5896_line3_cal)
    QM_CAL(line5896_line4_cal)
    QM_CAL(line5896_line5_cal)
    QM_CAL(line5896_line6_cal)
    QM_CAL(line5896_line7_cal)
    QM_CAL(line5896_line8_cal)
    QM_CAL(line5896_line9_cal)
    QM_CAL(line5896_line10_cal)
    QM_CAL(line5896_line11_cal)
QM_METHODS_END

// Lines 1 and 2: the first 200 of the gifts (Schedule 9 line 345) at 10 %.
void FormAB_WS_::line5896_line1_cal() { setResult(val("line345", "S9")); }
void FormAB_WS_::line5896_line2_cal() { setResult(val("line5896_line1") * lowestRate(figures.taxForm)); }
// Lines 3 to 6: the gifts of line 5895 above the first band, at 12.75 %.
void FormAB_WS_::line5896_line3_cal() { setResult(val("line5895", "AB428")); }
void FormAB_WS_::line5896_line4_cal() { setResult(std::min(val("line5896_line1"), val("line5896_line3"))); }
void FormAB_WS_::line5896_line5_cal() { setResult(pos(val("line5896_line3") - val("line5896_line4"))); }
void FormAB_WS_::line5896_line6_cal() { setResult(val("line5896_line5") * middleRate); }
// Lines 7 to 10: the rest of the gifts above 200 (Schedule 9 line 347) at 21 %.
void FormAB_WS_::line5896_line7_cal() { setResult(val("line347", "S9")); }
void FormAB_WS_::line5896_line8_cal() { setResult(val("line5896_line5")); }
void FormAB_WS_::line5896_line9_cal() { setResult(pos(val("line5896_line7") - val("line5896_line8"))); }
void FormAB_WS_::line5896_line10_cal() { setResult(val("line5896_line9") * figures.taxForm.donationTopRate); }
// Line 11: the donations and gifts credit, AB428 line 5896.
void FormAB_WS_::line5896_line11_cal() {
    setResult(val("line5896_line2") + val("line5896_line6") + val("line5896_line10"));
}

}  // namespace qm

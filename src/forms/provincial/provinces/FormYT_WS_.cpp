#include "forms/provincial/provinces/FormYT_WS_.h"

#include "forms/FormHelpers.h"

namespace qm {

// The room left to carry back the two credits of YT479, which it checks its entries against.
void FormYT_WS_::add_own_public_fields() {
    pageNum = 1;
    new_field("line12_14_line3", fieldTypeMoney);
    new_field("line22_24_line3", fieldTypeMoney);
}

void FormYT_WS_::add_own_internal_fields() {
    pageNum = 1;
    for (const char* f : {"line12_14_line1", "line12_14_line2", "line22_24_line1", "line22_24_line2"})
        new_field(f, fieldTypeMoney);
}

void FormYT_WS_s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line12_14_line1", {"YT479 line7"});
    links(t, "line12_14_line2", {"YT479 line11"});
    links(t, "line12_14_line3", {"line12_14_line1", "line12_14_line2"});
    links(t, "line22_24_line1", {"YT479 line17"});
    links(t, "line22_24_line2", {"YT479 line21"});
    links(t, "line22_24_line3", {"line22_24_line1", "line22_24_line2"});
}

QM_PROVINCE_METHODS_BEGIN(FormYT_WS_, FormProvincialWS, "YT")
    QM_CAL(line12_14_line1_cal)
    QM_CAL(line12_14_line2_cal)
    QM_CAL(line12_14_line3_cal)
    QM_CAL(line22_24_line1_cal)
    QM_CAL(line22_24_line2_cal)
    QM_CAL(line22_24_line3_cal)
QM_METHODS_END

// Lines 12 to 14: the credit of YT479 line 6387 not used this year.
void FormYT_WS_::line12_14_line1_cal() { setResult(val("line7", "YT479")); }
void FormYT_WS_::line12_14_line2_cal() { setResult(val("line11", "YT479")); }
void FormYT_WS_::line12_14_line3_cal() { setResult(pos(val("line12_14_line1") - val("line12_14_line2"))); }

// Lines 22 to 24: the credit of YT479 line 6383 not used this year.
void FormYT_WS_::line22_24_line1_cal() { setResult(val("line17", "YT479")); }
void FormYT_WS_::line22_24_line2_cal() { setResult(val("line21", "YT479")); }
void FormYT_WS_::line22_24_line3_cal() { setResult(pos(val("line22_24_line1") - val("line22_24_line2"))); }

}  // namespace qm

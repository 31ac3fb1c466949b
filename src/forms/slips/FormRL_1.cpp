#include "forms/slips/FormRL_1.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormRL_1s::init() {
    FormBase::init();
    add_formData();
}

void FormRL_1::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line5349", fieldTypeMoney);
    new_field("line5350", fieldTypeMoney);
    pageNum = 1;
    // Boxes A to W: box A employment income, box E Quebec income tax withheld.
    for (char c = 'A'; c <= 'W'; ++c) new_field(std::string("box") + c, fieldTypeMoney);
    new_field("code", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("ref_num", fieldTypeText);
}

void FormRL_1s::add_cal_srcs() {
    for (const char* d : {"line5349", "line5350"}) {
        add_field_src(d, "boxA");
        add_field_src(d, "boxE");
    }
    links(*this, "SIN", {"ID SIN"});
}

QM_METHODS_BEGIN(FormRL_1, FormData)
    QM_CAL(line5349_cal)
    QM_CAL(line5350_cal)
    QM_CAL(SIN_cal)
QM_METHODS_END

// The smaller of box A and box E.
void FormRL_1::line5349_cal() { setResult(std::min(val("boxA"), val("boxE"))); }

// Box A when Quebec tax was withheld.
void FormRL_1::line5350_cal() { val("boxE") != 0 ? setResult(val("boxA")) : setResult0(0); }

// The person's social insurance number.
void FormRL_1::SIN_cal() { storeIdSIN(); }

}  // namespace qm

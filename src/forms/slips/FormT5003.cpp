/*
 * Routes the single amount in box 11 to one of eight T1 lines, chosen by the number in box 12. The
 * links tie each line field to both boxes, and the method table lists one calculation per line,
 * which passes its own number to boxForLine. When box 12 holds a number outside the eight, all of
 * the line fields are 0.
 */
#include "forms/slips/FormT5003.h"

#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Drives both the field declarations and the source links. The method table and the _cal methods
// are written out by hand, so a new line needs an entry there too.
#define T5003_LINES {"line126", "line135", "line141", "line143", "line217", "line221", "line224", "line232"}

// Box 11 when box 12 names the T1 line.
void boxForLine(std::string_view line) { val("box12") == doubleValue(line) ? setResult(val("box11")) : setResult0(0); }

}  // namespace

void FormT5003s::init() {
    FormBase::init();
    add_formData();
}

void FormT5003::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (const char* f : T5003_LINES) new_field(f, fieldTypeMoney);
    pageNum = 1;
    new_field("year", fieldTypeYear);
    new_field("box1", fieldTypeText);  // tax-shelter identification number
    new_field("box2", fieldTypeSIN);
    new_field("box3", fieldTypeNumber);
    for (int i = 4; i <= 11; ++i) new_field(format("box%d", i), fieldTypeMoney);
    new_field("box12", fieldTypeText);  // the T1 line of box 11
    new_field("box13", fieldTypeMoney);
    new_field("box14", fieldTypeMoney);
    for (int i = 1; i <= 4; ++i) new_field(format("investor_name%d", i), fieldTypeText);
    for (int i = 1; i <= 4; ++i) new_field(format("tax_shelter_name%d", i), fieldTypeText);
}

void FormT5003s::add_cal_srcs() {
    links(*this, "box2", {"ID SIN"});
    // Either box can move the result: with 500 in box 11, changing box 12 from 221 to 232 sets
    // line221 to 0 and line232 to 500.
    for (const char* f : T5003_LINES) {
        add_field_src(f, "box12");
        add_field_src(f, "box11");
    }
}

QM_METHODS_BEGIN(FormT5003, FormData)
    QM_CAL(line126_cal)
    QM_CAL(line135_cal)
    QM_CAL(line141_cal)
    QM_CAL(line143_cal)
    QM_CAL(line217_cal)
    QM_CAL(line221_cal)
    QM_CAL(line224_cal)
    QM_CAL(line232_cal)
    QM_CAL(box2_cal)
QM_METHODS_END

// Box 11 on the T1 line that box 12 names.
void FormT5003::line126_cal() { boxForLine("126"); }
void FormT5003::line135_cal() { boxForLine("135"); }
void FormT5003::line141_cal() { boxForLine("141"); }
void FormT5003::line143_cal() { boxForLine("143"); }
void FormT5003::line217_cal() { boxForLine("217"); }
void FormT5003::line221_cal() { boxForLine("221"); }
void FormT5003::line224_cal() { boxForLine("224"); }
void FormT5003::line232_cal() { boxForLine("232"); }

// Box 2: the investor's social insurance number.
void FormT5003::box2_cal() { storeIdSIN(); }

}  // namespace qm

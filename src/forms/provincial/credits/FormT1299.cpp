#include "forms/provincial/credits/FormT1299.h"
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "model/Globals.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
}  // namespace

void FormT1299s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1299::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line17", fieldTypeMoney);  // to line 6143 of form MB479
}

void FormT1299::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    auto rate = [this](const char* name, double percent) {
        // The year's percentage is handed over as the field's text, so the calculations read a
        // rate by line name, just as they read an amount.
        new_field(name, fieldTypePercent, subTypeNone, -1, year::figureText(percent).c_str());
    };
    declareIdentification(*this, {"name", "address", "SIN", "business_name"});
    money("line1");
    money("line2");
    rate("line3", own.t1299Line3Percent);
    for (const char* line : {"line4_1", "line4", "line5"}) money(line);
    new_field("line6", fieldTypeNumber);
    new_field("line7", fieldTypeNumber);
    money("line8_1");
    new_field("line8_2", fieldTypeNumber);
    new_field("line8_3", fieldTypeNumber);
    for (const char* line : {"line8", "line9", "line10", "line11"}) money(line);
    rate("line12", own.t1299Line12Percent);
    money("line13");
    money("line14");
    rate("line15", own.t1299Line15Percent);
    money("line16_1");
    money("line16");
}

void FormT1299s::add_internal_srcs() {
    FormBase& t = *this;
    linkIdentification(t);
    links(t, "line4_1", {"line2", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line1", "line4"});
    links(t, "line8_1", {"line5"});
    links(t, "line8_2", {"line6"});
    links(t, "line8_3", {"line7"});
    links(t, "line8", {"line8_1", "line8_2", "line8_3"});
    links(t, "line9", {"line8"});
    links(t, "line11", {"line9", "line10"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line16_1", {"line14", "line15"});
    links(t, "line16", {"line16_1"});
    links(t, "line17", {"line13", "line16"});
}

QM_METHODS_BEGIN(FormT1299, FormData)
    addIdentification(t);
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_2_cal)
    QM_CAL(line8_3_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line11_cal)
    QM_CAL(line13_cal)
    QM_CAL(line16_1_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
QM_METHODS_END

int FormT1299::printNum() { return printSetUpInProvince(*this, "MB", {"line17"}); }

// Line 4: the part of line 2 that counts, 65 %.
void FormT1299::line4_1_cal() { setResult(val("line2") * val("line3")); }
void FormT1299::line4_cal() { setResult(val("line4_1")); }
void FormT1299::line5_cal() { setResult(val("line1") + val("line4")); }
// Line 8: line 5 prorated by line 6 over line 7; 0 without a count on line 7.
void FormT1299::line8_1_cal() { setResult(val("line5")); }
void FormT1299::line8_2_cal() { setResult(val("line6")); }
void FormT1299::line8_3_cal() { setResult(val("line7")); }
void FormT1299::line8_cal() { setShare(val("line8_2"), val("line8_3"), val("line8_1")); }
void FormT1299::line9_cal() { setResult(val("line8")); }
void FormT1299::line11_cal() { setResult(val("line9") + val("line10")); }
// Line 13: 40 % of line 11.
void FormT1299::line13_cal() { setResult(val("line11") * val("line12")); }
// Line 16: 10 % of line 14.
void FormT1299::line16_1_cal() { setResult(val("line14") * val("line15")); }
void FormT1299::line16_cal() { setResult(val("line16_1")); }
// Line 17: the book publishing tax credit, to line 6143 of form MB479.
void FormT1299::line17_cal() { setResult(val("line13") + val("line16")); }

}  // namespace qm

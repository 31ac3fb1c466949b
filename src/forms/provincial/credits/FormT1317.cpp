#include "forms/provincial/credits/FormT1317.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "model/Globals.h"
namespace qm {

namespace {
constexpr auto& own = year::nu::row.own;  // the figures of the province's own lines
// The amount claimed, at most the credit of line 23.
constexpr EntryCap claimCap{"line24", "line23", "Line 24 can't be greater than line 23."};
}  // namespace

void FormT1317s::init() {
    FormBase::init();
    // Set before add_formData, so that the flag is already in place when the form's data is added.
    internalField = !initAllForm;
    add_formData();
}

// The amount claimed, to line 6399 of form NU479, is on no page.
void FormT1317::add_fields() {
    FormData::add_fields();
    new_field("line23_24", fieldTypeMoney);
}

void FormT1317::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    auto rate = [this](const char* name, double percent) {
        new_field(name, fieldTypePercent, subTypeNone, -1, year::figureText(percent).c_str());
    };
    declareIdentification(*this, {"name", "address", "SIN", "business_name"});
    money("line1");
    money("line2");
    rate("line3", own.t1317Line3Percent);
    for (const char* line : {"line4_1", "line4", "line5", "line6", "line7"}) money(line);
    rate("line8", own.t1317Line8Percent);
    money("line9");
    pageNum = 2;
    money("line10");
    money("line11");
    rate("line12", own.t1317Line12Percent);
    for (const char* line : {"line13_1", "line13", "line14", "line15", "line16"}) money(line);
    rate("line17", own.t1317Line17Percent);
    for (const char* line : {"line18", "line19", "line20", "line21", "line22", "line23", "line24"}) money(line);
    new_field("year", fieldTypeYear);
    new_field("month", fieldTypeMonth);
    new_field("day", fieldTypeDay);
}

void FormT1317s::add_internal_srcs() {
    FormBase& t = *this;
    linkIdentification(t);
    links(t, "line4_1", {"line2", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line5", {"line1", "line4"});
    links(t, "line7", {"line5", "line6"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line13_1", {"line11", "line12"});
    links(t, "line13", {"line13_1"});
    links(t, "line14", {"line10", "line13"});
    links(t, "line16", {"line14", "line15"});
    links(t, "line18", {"line16", "line17"});
    links(t, "line19", {"line9"});
    links(t, "line20", {"line18"});
    links(t, "line21", {"line19", "line20"});
    links(t, "line23", {"line21", "line22"});
    links(t, "line23_24", {"line23", "line24"});
}

QM_METHODS_BEGIN(FormT1317, FormData)
    addIdentification(t);
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(line7_cal)
    QM_CAL(line9_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line23_cal)
    QM_CAL(line23_24_cal)
QM_METHODS_END

bool FormT1317::form_validate(FieldData* entry) { return withinCap(*this, entry, {&claimCap, 1}); }

int FormT1317::printNum() { return printSetUpInProvince(*this, "NU", {"line23"}); }

// Line 4: the part of line 2 that counts, 10 %.
void FormT1317::line4_1_cal() { setResult(val("line2") * val("line3")); }
void FormT1317::line4_cal() { setResult(val("line4_1")); }
void FormT1317::line5_cal() { setResult(val("line1") + val("line4")); }
// A deduction larger than the credit base gives 0, not a negative amount that would eat into the
// other branch: 500 less 800 counts as 0.
void FormT1317::line7_cal() { setResult(pos(val("line5") - val("line6"))); }
// Line 9: 30 % of line 7.
void FormT1317::line9_cal() { setResult(val("line7") * val("line8")); }
// Line 13: the part of line 11 that counts, 10 %.
void FormT1317::line13_1_cal() { setResult(val("line11") * val("line12")); }
void FormT1317::line13_cal() { setResult(val("line13_1")); }
void FormT1317::line14_cal() { setResult(val("line10") + val("line13")); }
void FormT1317::line16_cal() { setResult(pos(val("line14") - val("line15"))); }
// Line 18: 50 % of line 16.
void FormT1317::line18_cal() { setResult(val("line16") * val("line17")); }
void FormT1317::line19_cal() { setResult(val("line9")); }
void FormT1317::line20_cal() { setResult(val("line18")); }
void FormT1317::line21_cal() { setResult(val("line19") + val("line20")); }
// Line 23: line 21 within the limit of line 22; an amount claimed above it is lowered to it.
void FormT1317::line23_cal() {
    setResult(std::min(val("line21"), val("line22")));
    lowerToCap(*this, claimCap);
}
// Line 23_24: the credit claimed, to line 6399 of form NU479: line 23, or line 24 when it is less.
void FormT1317::line23_24_cal() {
    const double claimed = val("line24");
    setResult(claimed == 0 ? val("line23") : std::min(val("line23"), claimed));
}

}  // namespace qm

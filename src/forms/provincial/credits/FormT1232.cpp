#include "forms/provincial/credits/FormT1232.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::yt::row.own;  // the figures of the province's own lines
// Both rates are applied straight from the year's figures; no field on the form holds them.
constexpr double creditRate = own.t1232Line2Rate;      // line 2
constexpr double universityRate = own.t1232Line3Rate;  // line 3
}  // namespace

void FormT1232s::init() {
    FormBase::init();
    // Set ahead of add_formData, so the flag already has its value when the copy is added.
    internalField = !initAllForm;
    add_formData();
}

void FormT1232::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line8", fieldTypeMoney);  // to line 6389 of form YT479
}

void FormT1232::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    declareIdentification(*this, {"name", "address", "SIN"});
    // line1, line3_1, line5 and line6 have no calculation method and are the inputs of the form.
    for (const char* line : {"line1", "line2_1", "line2", "line3_1", "line3", "line4_1", "line4", "line5", "line6",
                             "line7_1", "line7"})
        money(line);
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

void FormT1232s::add_internal_srcs() {
    FormBase& t = *this;
    linkIdentification(t);
    links(t, "line2_1", {"line1"});
    links(t, "line2", {"line2_1"});
    links(t, "line3", {"line3_1"});
    links(t, "line4_1", {"line2", "line3"});
    links(t, "line4", {"line4_1"});
    links(t, "line7_1", {"line5", "line6"});
    links(t, "line7", {"line7_1"});
    links(t, "line8", {"line4", "line7"});
}

QM_METHODS_BEGIN(FormT1232, FormData)
    addIdentification(t);
    QM_CAL(line2_1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_cal)
    QM_CAL(line7_1_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
QM_METHODS_END

int FormT1232::printNum() { return printSetUpInProvince(*this, "YT", {"line8"}); }

// Line 2: 15 % of line 1.
void FormT1232::line2_1_cal() { setResult(val("line1")); }
void FormT1232::line2_cal() { setResult(val("line2_1") * creditRate); }
// Line 3: 5 % of line 3_1.
void FormT1232::line3_cal() { setResult(val("line3_1") * universityRate); }
void FormT1232::line4_1_cal() { setResult(val("line2") + val("line3")); }
void FormT1232::line4_cal() { setResult(val("line4_1")); }
void FormT1232::line7_1_cal() { setResult(val("line5") + val("line6")); }
void FormT1232::line7_cal() { setResult(val("line7_1")); }
// Line 8: the research and development tax credit, to line 6389 of form YT479.
void FormT1232::line8_cal() { setResult(val("line4") + val("line7")); }

}  // namespace qm

#include "forms/provincial/credits/FormT1129.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "forms/year2009/ProvincialFigures.h"
namespace qm {

namespace {
constexpr auto& own = year::nl::row.own;  // the figures of the province's own lines
constexpr double creditRate = own.t1129Line2Rate;  // line 2
}  // namespace

void FormT1129s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1129::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6", fieldTypeMoney);  // to line 479 of the return
}

void FormT1129::add_internal_fields() {
    pageNum = 1;
    for (const char* line : {"line1", "line2", "line2_1", "line3", "line4", "line5", "line5_1"})
        new_field(line, fieldTypeMoney);
}

void FormT1129s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line2_1", {"line1"});
    links(t, "line2", {"line2_1"});
    links(t, "line5_1", {"line3", "line4"});
    links(t, "line5", {"line5_1"});
    links(t, "line6", {"line2", "line5"});
}

QM_METHODS_BEGIN(FormT1129, FormData)
    QM_CAL(line2_cal)
    QM_CAL(line2_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line6_cal)
QM_METHODS_END

int FormT1129::printNum() { return printSetUpInProvince(*this, "NL", {"line6"}); }

// Line 2: 15 % of line 1.
void FormT1129::line2_cal() { setResult(val("line2_1") * creditRate); }
void FormT1129::line2_1_cal() { setResult(val("line1")); }
// Line 5: add lines 3 and 4.
void FormT1129::line5_cal() { setResult(val("line5_1")); }
void FormT1129::line5_1_cal() { setResult(val("line3") + val("line4")); }
// Line 6: the research and development tax credit, to line 479 of the return.
void FormT1129::line6_cal() { setResult(val("line2") + val("line5")); }

}  // namespace qm

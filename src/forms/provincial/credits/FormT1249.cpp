#include "forms/provincial/credits/FormT1249.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
// A fiscal period: its first and last day, each as year, month and day.
void declarePeriod(FormData& copy, const char* suffix) {
    for (const char* end : {"fiscal_from", "fiscal_to"}) {
        copy.new_field(format("%@_year%@", end, suffix), fieldTypeYear);
        copy.new_field(format("%@_month%@", end, suffix), fieldTypeMonth);
        copy.new_field(format("%@_day%@", end, suffix), fieldTypeDay);
    }
}
}  // namespace

void FormT1249s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The member's share, read by T88 from start-up.
void FormT1249::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    new_field("line22", fieldTypeMoney);
}

void FormT1249::add_internal_fields() {
    pageNum = 1;
    declarePeriod(*this, "");
    new_field("name", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    declarePeriod(*this, "1");
    for (const char* text : {"name1", "HA_number", "certificate_number"}) new_field(text, fieldTypeText);
    declareProjects();
    declareAmounts();
    for (int row = 1; row <= 4; ++row) new_field(format("description%d", row), fieldTypeText);
    for (int row = 1; row <= 4; ++row) new_field(format("amount%d", row), fieldTypeMoney);
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    for (const char* line : {"col1_line5", "col2_line5", "col1_line6", "col2_line6"}) money(line);
    pageNum = 2;
    for (const char* line : {"col1_line7", "col1_line8", "col2_line7", "col2_line8", "col1_line9", "col2_line9"})
        money(line);
    declareCredits();
    money("line20");
    new_field("line21", fieldTypePercent, subTypeNone, 3);
}

void FormT1249s::add_internal_srcs() {
    FormBase& t = *this;
    MiningExplorationCredit::declareLinks(t);
    links(t, "line20", {"line14", "line19"});
    links(t, "line22", {"line20", "line21"});
}

QM_METHODS_BEGIN(FormT1249, MiningExplorationCredit)
    QM_CAL(line20_cal)
    QM_CAL(line22_cal)
QM_METHODS_END

// Line 20: the partnership's credit, lines 14 and 19.
void FormT1249::line20_cal() { setResult(val("line14") + val("line19")); }
// Line 22: the member's share of it, line 20 at the percentage of line 21; to line 22 of form T88.
void FormT1249::line22_cal() { setResult(val("line20") * val("line21")); }

}  // namespace qm

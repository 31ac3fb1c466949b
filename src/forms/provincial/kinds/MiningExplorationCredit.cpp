#include "forms/provincial/kinds/MiningExplorationCredit.h"
#include <string>
#include "forms/FormHelpers.h"
#include "platform/Foundation.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::bc::row.own;  // the figures of the province's own lines
}  // namespace

// Makes sixteen text fields, numbered from 1 straight after the name: resource1 to resource4, then
// project_name1 and so on.
void MiningExplorationCredit::declareProjects() {
    for (const char* kind : {"resource", "project_name", "mineral_title", "mining_division"})
        for (int row = 1; row <= 4; ++row) new_field(format("%@%d", kind, row), fieldTypeText);
}

void MiningExplorationCredit::declareAmounts() {
    for (const char* column : {"col1", "col2"})
        for (int line = 1; line <= 4; ++line) new_field(format("%@_line%d", column, line), fieldTypeMoney);
}

void MiningExplorationCredit::declareCredits() {
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    for (const char* line : {"line10", "line11", "line12"}) money(line);
    new_field("line13", fieldTypePercent, subTypeNone, -1, year::figureText(own.miningLine13Percent).c_str());
    for (const char* line : {"line14", "line15", "line16", "line17"}) money(line);
    new_field("line18", fieldTypePercent, subTypeNone, -1, year::figureText(own.miningLine18Percent).c_str());
    money("line19");
}

// Each field linked here has its calculation in the method table below. A new input to a
// calculation needs its link here too, or a change to it would not reach the result.
void MiningExplorationCredit::declareLinks(FormBase& t) {
    links(t, "name", {"ID first_name", "ID last_name"});
    links(t, "SIN", {"ID SIN"});
    links(t, "col1_line6", {"col1_line1", "col1_line2", "col1_line3", "col1_line4", "col1_line5"});
    links(t, "col2_line6", {"col2_line1", "col2_line2", "col2_line3", "col2_line4", "col2_line5"});
    links(t, "col1_line9", {"col1_line7", "col1_line8"});
    links(t, "col2_line9", {"col2_line7", "col2_line8"});
    links(t, "line10", {"col1_line6"});
    links(t, "line11", {"col1_line9"});
    links(t, "line12", {"line10", "line11"});
    links(t, "line14", {"line12", "line13"});
    links(t, "line15", {"col2_line6"});
    links(t, "line16", {"col2_line9"});
    links(t, "line17", {"line15", "line16"});
    links(t, "line19", {"line17", "line18"});
}

QM_METHODS_BEGIN(MiningExplorationCredit, FormData)
    QM_CAL(name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(col1_line6_cal)
    QM_CAL(col2_line6_cal)
    QM_CAL(col1_line9_cal)
    QM_CAL(col2_line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line19_cal)
QM_METHODS_END

int MiningExplorationCredit::printNum() {
    // A copy without a form type, or whose type is internal, gives -1 before the key line is
    // looked at.
    if (!parent || parent->internalField) return -1;
    // The field is used without a null test, so key_ must name a field the form has declared.
    return printInProvince("BC", field(key_)->numValue);
}

void MiningExplorationCredit::name_cal() { setResultText(identificationName()); }
void MiningExplorationCredit::SIN_cal() { setResultText(textOf("SIN", "ID")); }
// Line 6 of each column: the qualifying amounts, lines 1 to 5.
void MiningExplorationCredit::col1_line6_cal() { setResult(sumRows("col1_line%i", 1, 5)); }
void MiningExplorationCredit::col2_line6_cal() { setResult(sumRows("col2_line%i", 1, 5)); }
// Line 9 of each column: line 7 minus line 8, never below 0.
void MiningExplorationCredit::col1_line9_cal() { setResult(pos(val("col1_line7") - val("col1_line8"))); }
void MiningExplorationCredit::col2_line9_cal() { setResult(pos(val("col2_line7") - val("col2_line8"))); }
void MiningExplorationCredit::line10_cal() { setResult(val("col1_line6")); }
void MiningExplorationCredit::line11_cal() { setResult(val("col1_line9")); }
void MiningExplorationCredit::line12_cal() { setResult(pos(val("line10") - val("line11"))); }
// Line 14: the credit of column 1, 20 % of line 12.
void MiningExplorationCredit::line14_cal() { setResult(val("line12") * val("line13")); }
void MiningExplorationCredit::line15_cal() { setResult(val("col2_line6")); }
void MiningExplorationCredit::line16_cal() { setResult(val("col2_line9")); }
// Column 2 has its own floor, so an excess deduction here does not reduce the credit of column 1.
void MiningExplorationCredit::line17_cal() { setResult(pos(val("line15") - val("line16"))); }
// Line 19: the credit of column 2, 10 % of line 17.
void MiningExplorationCredit::line19_cal() { setResult(val("line17") * val("line18")); }

}  // namespace qm

#include "forms/provincial/credits/FormT1014.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
namespace qm {

namespace {
// Lines 9 to 13: half of each amount again, for a person with a disability or an Indian.
constexpr const char* halved[][2] = {
    {"line9", "line1"}, {"line10", "line2"}, {"line11", "line6344"}, {"line12", "line5"}, {"line13", "line6"}};
// Half of an amount when the disability amount is claimed on Schedule 1 or the Indian box is ticked.
void setHalfForDisability(const char* amount) {
    if (ticked("claim316", "S1") || ticked("indian")) setResult(0.5 * val(amount)); else setResult0(0);
}
}  // namespace

void FormT1014s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormT1014::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    new_field("line18", fieldTypeMoney);  // to line 6055 of form BC479
}

void FormT1014::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    auto dollars = [this](const char* name) { new_field(name, fieldTypeMoney, subTypeNone, 0); };
    money("line1");
    money("line2");
    dollars("line6343");
    dollars("line6344");
    money("line5");
    money("line6");
    dollars("line6345");
    money("line7");
    money("line8");
    new_field("indian", fieldTypeText);
    for (const auto& line : halved) money(line[0]);
    dollars("line6346");
    pageNum = 2;
    for (const char* line : {"line15", "line16", "line17"}) money(line);
    for (const char* date : {"year", "month", "day"}) new_field(date, fieldTypeText);
}

void FormT1014s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line6343", {"line1", "line2"});
    links(t, "line6345", {"line5", "line6"});
    links(t, "line7", {"line6345"});
    links(t, "line8", {"line6344", "line7"});
    for (const auto& line : halved) links(t, line[0], {line[1], "S1 claim316", "indian"});
    links(t, "line6346", {"line9", "line10", "line11", "line12", "line13"});
    links(t, "line15", {"line6343"});
    links(t, "line16", {"line8"});
    links(t, "line17", {"line6346"});
    links(t, "line18", {"line15", "line16", "line17"});
}

QM_METHODS_BEGIN(FormT1014, FormData)
    QM_CAL(line6343_cal)
    QM_CAL(line6345_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line6346_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
QM_METHODS_END

int FormT1014::printNum() { return printSetUpInProvince(*this, "BC", {"line18"}); }

// Line 6343: add lines 1 and 2.
void FormT1014::line6343_cal() { setResult(val("line1") + val("line2")); }
// Line 6345: add lines 5 and 6.
void FormT1014::line6345_cal() { setResult(val("line5") + val("line6")); }
void FormT1014::line7_cal() { setResult(val("line6345")); }
void FormT1014::line8_cal() { setResult(val("line6344") + val("line7")); }
// Lines 9 to 13: the enhanced amounts, half of lines 1, 2, 6344, 5 and 6.
void FormT1014::line9_cal() { setHalfForDisability("line1"); }
void FormT1014::line10_cal() { setHalfForDisability("line2"); }
void FormT1014::line11_cal() { setHalfForDisability("line6344"); }
void FormT1014::line12_cal() { setHalfForDisability("line5"); }
void FormT1014::line13_cal() { setHalfForDisability("line6"); }
void FormT1014::line6346_cal() {
    double total = 0;
    for (const auto& line : halved) total += val(line[0]);
    setResult(total);
}
void FormT1014::line15_cal() { setResult(val("line6343")); }
void FormT1014::line16_cal() { setResult(val("line8")); }
void FormT1014::line17_cal() { setResult(val("line6346")); }
// Line 18: the training tax credit, to line 6055 of form BC479.
void FormT1014::line18_cal() { setResult(val("line15") + val("line16") + val("line17")); }

}  // namespace qm

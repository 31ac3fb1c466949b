#include "forms/provincial/credits/FormT1014_1WS.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "model/Globals.h"
namespace qm {

namespace {
constexpr auto& own = year::bc::row.own;  // the figures of the province's own lines
// An amount at its rate, at most the line's maximum.
struct CappedCredit {
    // Read for the links only; setCapped does not use it to choose where the result goes.
    const char* line;
    const char* amount;
    // The name of the field holding the rate, not the rate itself, so a change in that field
    // recalculates the line.
    const char* rate;
    // A fixed figure and not a field, so it needs no link.
    double maximum;
};
constexpr CappedCredit line3{"line3", "line1", "line2", own.t1014_1wsLine3Maximum};
constexpr CappedCredit line6_1{"line6_1", "line4", "line5", own.t1014_1wsLine6_1Maximum};
constexpr CappedCredit line9_1{"line9_1", "line7", "line8", own.t1014_1wsLine9_1Maximum};
constexpr CappedCredit line18_1{"line18_1", "line16", "line17", own.t1014_1wsLine18_1Maximum};
void setCapped(const CappedCredit& c) { setResult(std::min(val(c.amount) * val(c.rate), c.maximum)); }
}  // namespace

void FormT1014_1WSs::init() {
    FormBase::init();
    formAlias = "Worksheet for British Columbia Training Tax Credit";
    internalField = !initAllForm;
    add_formData();
}

void FormT1014_1WS::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // The worksheet's results, to lines 6347, 6348 and 6349 of form T1014-1.
    for (const char* line : {"line3", "line10", "line19"}) new_field(line, fieldTypeMoney);
}

void FormT1014_1WS::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    // The rate is stored as the field's text, and the calculations read it back from there, not
    // from the constant.
    auto rate = [this](const char* name, double percent) {
        new_field(name, fieldTypePercent, subTypeNone, -1, year::figureText(percent).c_str());
    };
    for (const char* text : {"name", "registration", "program"}) new_field(text, fieldTypeText);
    money("line1");
    rate("line2", own.t1014_1wsLine2Percent);
    money("line4");
    rate("line5", own.t1014_1wsLine5Percent);
    money("line6_1");
    money("line6");
    money("line7");
    rate("line8", own.t1014_1wsLine8Percent);
    for (const char* line : {"line9_1", "line9", "line11", "line12", "line13"}) money(line);
    rate("line14", own.t1014_1wsLine14Percent);
    money("line15_1");
    money("line15");
    money("line16");
    rate("line17", own.t1014_1wsLine17Percent);
    money("line18_1");
    money("line18");
}

void FormT1014_1WSs::add_internal_srcs() {
    FormBase& t = *this;
    for (const CappedCredit* c : {&line3, &line6_1, &line9_1, &line18_1}) links(t, c->line, {c->amount, c->rate});
    links(t, "line6", {"line6_1"});
    links(t, "line9", {"line9_1"});
    links(t, "line10", {"line6", "line9"});
    links(t, "line11", {"line3"});
    links(t, "line12", {"line10"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line15_1", {"line13", "line14"});
    links(t, "line15", {"line15_1"});
    links(t, "line18", {"line18_1"});
    links(t, "line19", {"line15", "line18"});
}

QM_METHODS_BEGIN(FormT1014_1WS, FormData)
    QM_CAL(line3_cal)
    QM_CAL(line6_1_cal)
    QM_CAL(line6_cal)
    QM_CAL(line9_1_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line15_1_cal)
    QM_CAL(line15_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
QM_METHODS_END

// Each worksheet prints when one of its results is not 0.
int FormT1014_1WS::printNum() { return printSetUpInProvince(*this, "BC", {"line3", "line10", "line19"}); }

// Line 3: 15 % of line 1, at most 3,008.
void FormT1014_1WS::line3_cal() { setCapped(line3); }
// Lines 6 and 9: 15 % of lines 4 and 7, at most 2,500 and 3,000.
void FormT1014_1WS::line6_1_cal() { setCapped(line6_1); }
void FormT1014_1WS::line6_cal() { setResult(val("line6_1")); }
void FormT1014_1WS::line9_1_cal() { setCapped(line9_1); }
void FormT1014_1WS::line9_cal() { setResult(val("line9_1")); }
void FormT1014_1WS::line10_cal() { setResult(val("line6") + val("line9")); }
void FormT1014_1WS::line11_cal() { setResult(val("line3")); }
void FormT1014_1WS::line12_cal() { setResult(val("line10")); }
void FormT1014_1WS::line13_cal() { setResult(val("line11") + val("line12")); }
// Line 15: half of line 13.
void FormT1014_1WS::line15_1_cal() { setResult(val("line13") * val("line14")); }
void FormT1014_1WS::line15_cal() { setResult(val("line15_1")); }
// Line 18: 15 % of line 16, at most 1,000.
void FormT1014_1WS::line18_1_cal() { setCapped(line18_1); }
void FormT1014_1WS::line18_cal() { setResult(val("line18_1")); }
void FormT1014_1WS::line19_cal() { setResult(val("line15") + val("line18")); }

}  // namespace qm

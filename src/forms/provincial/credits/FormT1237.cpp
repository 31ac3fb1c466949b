#include "forms/provincial/credits/FormT1237.h"
#include <algorithm>
#include "forms/BracketChart.h"
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::sk::row.own;  // the figures of the province's own lines
// The Saskatchewan brackets, as the tax form has them, on lines 18 to 24 of three columns.
constexpr BracketChart chart{"col", "line17", {year::sk::bounds, year::sk::rates}, 0, 18};
constexpr const char* chartResults[] = {"col1_line24", "col2_line24", "col3_line24"};
constexpr const char* sk428Results[] = {"col1_line7", "col2_line7", "col3_line7"};
}  // namespace

void FormT1237s::init() {
    FormBase::init();
    add_formData();
}

void FormT1237::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    for (const char* line : {"line1", "line2", "line3", "line4"}) money(line);
    new_field("line5", fieldTypePercent, subTypeNone, -1, year::figureText(own.t1237Line5Percent).c_str());
    for (const char* line : {"line6", "line7", "line8", "line9", "line10", "line11", "line12", "line13", "line14",
                             "line15", "line16_1", "line16", "line17"})
        money(line);
    chart.declare(*this);
    money("line25");
    money("line26");
    new_field("line27", fieldTypePercent, subTypeNone, -1, year::figureText(own.t1237Line27Percent).c_str());
    for (const char* line : {"line28_1", "line28", "line29", "line30", "line31", "line32"}) money(line);
}

void FormT1237s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"T1 line260"});
    links(t, "line2", {"S3 line107", "S3 line110", "S3 line124"});
    links(t, "line3", {"T2017 line6683", "T2017 line6690"});
    links(t, "line4", {"line2", "line3"});
    links(t, "line6", {"line4", "line5"});
    links(t, "line7", {"S3 line173"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line9", {"T1 line127"});
    links(t, "line10", {"S3 line173"});
    links(t, "line11", {"line9", "line10"});
    links(t, "line12", {"T1 line253"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line14", {"line8", "line13"});
    links(t, "line15", {"T1 line254"});
    links(t, "line16_1", {"line14", "line15"});
    links(t, "line16", {"line16_1"});
    links(t, "line17", {"line1", "line16"});
    chart.link(t);
    links(t, "line25", {"col1_line24", "col2_line24", "col3_line24"});
    links(t, "line26", {"line16"});
    links(t, "line28_1", {"line26", "line27"});
    links(t, "line28", {"line28_1"});
    links(t, "line29", {"line25", "line28"});
    links(t, "line30", {"line16", "SK428 col1_line7", "SK428 col2_line7", "SK428 col3_line7"});
    links(t, "line31", {"line29"});
    links(t, "line32", {"line16", "line30", "line31"});
}

QM_METHODS_BEGIN(FormT1237, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_1_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    addBracketChart<chart>(t);
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line28_1_cal)
    QM_CAL(line28_cal)
    QM_CAL(line29_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line32_cal)
QM_METHODS_END

// Prints for a Saskatchewan resident with gains left in taxable income.
int FormT1237::printNum() { return printInProvince("SK", field("line17")->numValue); }

void FormT1237::line1_cal() { setResult(val("line260", "T1")); }
// Line 2: gains on qualified farm and small business property, over every Schedule 3 copy.
void FormT1237::line2_cal() {
    setResult(fieldSumValue("line107", "S3") + fieldSumValue("line110", "S3") + fieldSumValue("line124", "S3"));
}
// Line 3: reserves of those properties (form T2017).
void FormT1237::line3_cal() { setResult(val("line6683", "T2017") + val("line6690", "T2017")); }
void FormT1237::line4_cal() { setResult(val("line2") + val("line3")); }
void FormT1237::line6_cal() { setResult(val("line4") * val("line5")); }
void FormT1237::line7_cal() { setResult(fieldSumValue("line173", "S3")); }
void FormT1237::line8_cal() { setResult(val("line6") + val("line7")); }
void FormT1237::line9_cal() { setResult(val("line127", "T1")); }
void FormT1237::line10_cal() { setResult(fieldSumValue("line173", "S3")); }
void FormT1237::line11_cal() { setResult(val("line9") + val("line10")); }
void FormT1237::line12_cal() { setResult(val("line253", "T1")); }
void FormT1237::line13_cal() { setResult(pos(val("line11") - val("line12"))); }
void FormT1237::line14_cal() { setResult(std::min(val("line8"), val("line13"))); }
void FormT1237::line15_cal() { setResult(val("line254", "T1")); }
// Line 16: the eligible gains the capital gains deduction left in taxable income; below 0 when it took more.
void FormT1237::line16_1_cal() { setResult(val("line14") - val("line15")); }
void FormT1237::line16_cal() { setResult(val("line16_1")); }
// Line 17: taxable income without those gains, taxed by the chart below.
void FormT1237::line17_cal() {
    const double rest = val("line1") - val("line16");
    if (val("line16") > 0 && rest >= 0) setResult(rest); else setResult0(0);
}
void FormT1237::line25_cal() {
    double total = 0;
    for (const char* column : chartResults) total += val(column);
    setResult(total);
}
// Lines 26 to 29: the gains taxed at the lowest rate, added to the tax on the rest.
void FormT1237::line26_cal() { setResult(val("line16")); }
void FormT1237::line28_1_cal() { setResult(val("line26") * val("line27")); }
void FormT1237::line28_cal() { setResult(val("line28_1")); }
void FormT1237::line29_cal() { setResult(val("line25") + val("line28")); }
// Line 30: the Saskatchewan tax on taxable income, as the tax form computed it.
void FormT1237::line30_cal() {
    if (val("line16") <= 0) return setResult0(0);
    double total = 0;
    for (const char* column : sk428Results) total += val(column, "SK428");
    setResult(total);
}
void FormT1237::line31_cal() { setResult(val("line29")); }
// Line 32: the credit, to line 6355 of the tax form; none when no gain is left in taxable income.
void FormT1237::line32_cal() {
    if (val("line16") > 0) setResult(pos(val("line30") - val("line31"))); else setResult0(0);
}

}  // namespace qm

#include "forms/federal/FormT691.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/federal/LossClaims.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The lines of the net capital losses of other years, a line for each period.
constexpr std::array<const char*, 5> periodLines = {"line133", "line134", "line135", "line136", "line137"};

// Lines 140 to 145: amounts of other years as typed, each made full by the
// inclusion rate of its years; line 146 adds all but the first.
struct OtherYears {
    const char* line;
    const char* atRate;
    RatePeriod period;
};
constexpr OtherYears otherYears[] = {
    {"line140", "line140_1", RatePeriod::before1988},  // before May 23, 1985
    {"line141", "line141_1", RatePeriod::before1988},  // 1985 to 1987
    {"line142", "line142_1", RatePeriod::of2000},
    {"line143", "line143_1", RatePeriod::of1990To1999},
    {"line144", "line144_1", RatePeriod::of1988And1989},
    {"line145", "line145_1", RatePeriod::after2000},
};

// The result, or "0" when the line does not apply.
void resultUnless(bool zero, double x) {
    if (zero) setResult0(0); else setResult(x);
}

// Line 24: line a when line 23 is 0 or more; when it is negative, the lesser of
// lines a and b as a negative amount; 0 whenever line 17 is negative.
double capitalGainsAdjustment(double line17, double line23, double a, double b) {
    if (line17 < 0) return 0;
    if (line23 >= 0) return a;
    return -std::min(a, b);
}

const char* const line2Message = "Line 2 can't be greater than the sum of line 221 and 232 in form T1.";
const char* const line12Message = "Line 12 can't be greater than the sum of line 221, 224 and 232 in form T1.";

// The lines whose amounts make the form print, in the order they are tested.
const char* const printedLines[] = {"line6782", "line6783", "line6784", "line6786", "line6788", "line6789", "line6787",
                                    "line5569", "line5570", "line5571", "line94", "line123", "line128"};

}  // namespace

void FormT691s::init() {
    FormBase::init();
    add_formData();
}

void FormT691::add_fields() {
    FormData::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    auto percent = [this](const char* name, const char* rate) { new_field(name, fieldTypePercent, subTypeNone, 0, rate); };
    pageNum = 1;
    for (const char* f : {"line1", "line2", "line3"}) money(f);
    money("line6782", 0);
    for (const char* f : {"line6782_1", "line5", "line6"}) money(f);
    money("line6783", 0);
    for (const char* f : {"line6783_1", "line8", "line9", "line10"}) money(f);
    money("line6784", 0);
    for (const char* f : {"line6784_1", "line12", "line13", "line14", "line15_1", "line15"}) money(f);
    money("line6786", 0);
    for (const char* f : {"line6786_1", "line17", "line18"}) money(f);
    money("line6788", 0);
    money("line6789", 0);
    money("line6787", 0);
    for (const char* f : {"line22_1", "line22", "line23", "line_a", "line_b", "line24", "line25"}) money(f);
    pageNum = 2;
    for (const char* f : {"line26", "line27", "line5569", "line5570", "line5570_1", "line30", "line31", "line32", "line33", "line34_1", "line34", "line35_1", "line35", "line36", "line37", "line38", "line5571", "line40", "line41", "line42", "line_c_1", "line_c_2", "line_c", "line_d_1", "line_d", "line43_1", "line43", "line44_1", "line44", "line45", "line46_1", "line46", "line47"}) money(f);
    new_field("line48", fieldTypeMoney, subTypeNone, 2, year::figureText(year::t691Line48).c_str());  // exemption
    for (const char* f : {"line49", "line50"}) money(f);
    percent("line51", "15");
    for (const char* f : {"line52", "line53", "line54"}) money(f);
    percent("line55", "15");
    for (const char* f : {"line56_1", "line56", "line57_1", "line57", "line58"}) money(f);
    pageNum = 3;
    for (const char* f : {"line59", "line60", "line61", "line62", "line63_1", "line63", "line64", "line65", "line66", "line67", "line68", "line69", "line70", "line71", "line72_1", "line72", "line73", "line74", "line75", "line76", "line77_1", "line77", "line78", "line79", "line80", "line81"}) money(f);
    percent("line82", "15");
    for (const char* f : {"line83", "line84_1", "line84", "line85", "line86", "line87", "line88", "line89", "line90", "line91", "line92", "line93", "line94_1", "line94", "line95", "line96", "line97", "line98", "line99", "line100", "line101", "line102", "line103", "line104", "line105", "line106"}) money(f);
    money("line6791", 0);
    pageNum = 4;
    for (const char* f : {"line108", "line109", "line110", "line111", "line112", "line113", "line114", "line115_1", "line115_2", "line115", "line116_1", "line116", "line117", "line118", "line119", "line120", "line121", "line122", "line123", "line124_1", "line124", "line125", "line126", "line127", "line128", "line129", "line130", "line131", "line132", "line133_1", "line133", "line134_1", "line134", "line135_1", "line135", "line136_1", "line136", "line137_1", "line137", "line138_1", "line138", "line139", "line140_1", "line140", "line141_1", "line141", "line142_1", "line142", "line143_1", "line143", "line144_1", "line144", "line145_1", "line145", "line146_1", "line146", "line147", "line148", "line149"}) money(f);
    percent("line150", "80");
    for (const char* f : {"line151", "line152", "line153", "line154", "line155", "line156"}) money(f);
}

void FormT691s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line1", {"T1 line234", "T1 line235", "T1 line257_1"});
    links(t, "line2", {"APPENDIX line232_2", "S4 carrying_charge11"});
    links(t, "line6782", {"T1 line221", "T1 line232", "line2", "line3"});
    links(t, "line6782_1", {"line6782"});
    links(t, "line6783", {"line5", "line6"});
    links(t, "line6783_1", {"line6783"});
    links(t, "line6784", {"line8", "line9", "line10"});
    links(t, "line6784_1", {"line6784"});
    links(t, "line12", {"T1229 partIII_line4", "T1229 partV_line1", "S4 carrying_charge12"});
    links(t, "line15_1", {"line13", "line14"});
    links(t, "line15", {"line15_1"});
    links(t, "line6786", {"line12", "line15"});
    links(t, "line6786_1", {"line6786"});
    links(t, "line17", {"S3 line197"});
    links(t, "line18", {"S3 line124", "S3 line155"});
    linkIfPresent(t, "line6789", "line1", "T1170");
    linkIfPresent(t, "line6789", "line2", "T1170");
    links(t, "line22_1", {"line18", "line6788", "line6789", "line6787"});
    links(t, "line22", {"line22_1"});
    links(t, "line23", {"line17", "line22"});
    links(t, "line_a", {"line23"});
    links(t, "line_b", {"T1 line127"});
    links(t, "line24", {"line17", "line23", "line_a", "line_b"});
    links(t, "line25", {"line1", "line6782_1", "line6783_1", "line6784_1", "line6786_1", "line24"});
    links(t, "line26", {"line25"});
    links(t, "line27", {"T1 line248"});
    links(t, "line5569", {"T4 box39", "T1212 line6521"});
    links(t, "line30", {"line5569"});
    links(t, "line31", {"line5570"});
    links(t, "line32", {"line30", "line31"});
    links(t, "line33", {"line32"});
    links(t, "line34_1", {"line5570", "line33"});
    links(t, "line34", {"line34_1"});
    links(t, "line35_1", {"line5569", "line34"});
    links(t, "line35", {"line35_1"});
    links(t, "line36", {"T4 box41"});
    links(t, "line5571", {"line36", "line37", "line38"});
    links(t, "line40", {"line5571"});
    links(t, "line42", {"line26", "line27", "line35", "line40", "line41"});
    links(t, "line_c_1", {"T1 line120"});
    links(t, "line_c_2", {"T1 line180"});
    links(t, "line_c", {"line_c_2"});
    links(t, "line_d_1", {"line_c_1", "line_c_2"});
    links(t, "line_d", {"line_d_1"});
    links(t, "line43_1", {"line_c", "line_d"});
    links(t, "line43", {"line43_1"});
    links(t, "line44_1", {"T1 line217"});
    links(t, "line44", {"line44_1"});
    links(t, "line45", {"line156"});
    links(t, "line46_1", {"line43", "line44", "line45"});
    links(t, "line46", {"line46_1"});
    links(t, "line47", {"line42", "line46"});
    links(t, "line49", {"line47", "line48"});
    links(t, "line50", {"line49"});
    links(t, "line52", {"line50", "line51"});
    links(t, "line53", {"S1 line350"});
    links(t, "line54", {"S1 line314", "S1 line318", "S1 line324", "S1 line326"});
    links(t, "line56_1", {"line54", "line55"});
    links(t, "line56", {"line56_1"});
    links(t, "line57_1", {"line53", "line56"});
    links(t, "line57", {"line57_1"});
    links(t, "line58", {"line52", "line57"});
    links(t, "line59", {"S1 line404"});
    links(t, "line60", {"S1 line350"});
    links(t, "line61", {"S1 line425"});
    links(t, "line62", {"T626 line6774"});
    links(t, "line63_1", {"line60", "line61", "line62"});
    links(t, "line63", {"line63_1"});
    links(t, "line64", {"line59", "line63"});
    links(t, "line65", {"line124"});
    links(t, "line66", {"line64", "line65"});
    links(t, "line67", {"line66"});
    links(t, "line68", {"T2038(IND) line7"});
    links(t, "line69", {"line66", "line67", "line68"});
    linkIfPresent(t, "line70", "Mline10", "T2209");
    links(t, "line70", {"line1"});
    links(t, "line71", {"S1 federal_logging_tax_credit"});
    links(t, "line72_1", {"line70", "line71"});
    links(t, "line72", {"line72_1"});
    links(t, "line73", {"line69", "line72"});
    links(t, "line74", {"S1 line410"});
    linkIfPresent(t, "line75", "lineE", "T2038(IND)");
    links(t, "line75", {"ID dec31_province_internal"});
    links(t, "line76", {"S1 line414"});
    links(t, "line77_1", {"line74", "line75", "line76"});
    links(t, "line77", {"line77_1"});
    links(t, "line78", {"line73", "line77"});
    linkIfPresent(t, "line79", "line5_1", "T2209");
    linkIfPresent(t, "line80", "line433", "T2209");
    links(t, "line81", {"line79", "line80"});
    links(t, "line83", {"line81", "line82"});
    linkIfPresent(t, "line84_1", "line431", "T2209");
    links(t, "line84", {"line84_1"});
    linkIfPresent(t, "line85", "line4", "T2209");
    links(t, "line86", {"line84", "line85"});
    links(t, "line87", {"line83", "line86"});
    links(t, "line88", {"line87", "line70"});
    links(t, "line89", {"line58"});
    links(t, "line90", {"line88"});
    links(t, "line91", {"line89", "line90"});
    links(t, "line92", {"line78"});
    links(t, "line93", {"line67"});
    links(t, "line94_1", {"line92", "line93"});
    links(t, "line94", {"line78", "line67", "line69"});
    links(t, "line95", {"line91", "line94"});
    links(t, "line96", {"line66"});
    links(t, "line97", {"T1206 line12"});
    links(t, "line98", {"line96", "line97"});
    links(t, "line99", {"line89"});
    links(t, "line100", {"line98", "line99"});
    links(t, "line101", {"T1206 line12"});
    links(t, "line102", {"line100", "line101"});
    links(t, "line103", {"line95", "line91"});
    links(t, "line104", {"line102"});
    links(t, "line105", {"line103", "line104"});
    links(t, "line106", {"line95", "T1206 line14"});
    links(t, "line6791", {"line105", "line106"});
    links(t, "line108", {"line95", "line89"});
    links(t, "line109", {"line95", "line66"});
    links(t, "line110", {"T1206 line5"});
    links(t, "line111", {"line109", "line110"});
    links(t, "line112", {"line88"});
    links(t, "line113", {"line70"});
    links(t, "line114", {"line112", "line113"});
    links(t, "line115_1", {"line86"});
    linkIfPresent(t, "line115_2", "line431", "T2209");
    linkIfPresent(t, "line115_2", "line4", "T2209");
    links(t, "line115", {"line114", "line115_1", "line115_2"});
    links(t, "line116_1", {"line111", "line115"});
    links(t, "line116", {"line116_1"});
    links(t, "line117", {"line108", "line116"});
    links(t, "line118", {"CARRY AMT1"});
    links(t, "line119", {"line64"});
    links(t, "line120", {"T1206 line5"});
    links(t, "line121", {"line119", "line120"});
    links(t, "line122", {"line58"});
    links(t, "line123", {"line121", "line122"});
    links(t, "line124", {"line118", "line123", "line124_1"});
    links(t, "line125", {"line118", "line124"});
    links(t, "line126", {"line117"});
    links(t, "line127", {"line125", "line126"});
    links(t, "line129", {"line127", "line128"});
    links(t, "line130", {"line23"});
    links(t, "line131", {"T1 line254"});
    links(t, "line132", {"line130", "line131"});
    // Lines 133 to 137: the net capital losses of other years, a line for each period.
    const std::vector<LossLine::Period>& periods = capitalPeriods();
    for (std::size_t i = 0; i < periods.size(); ++i)
        t.add_field_src(std::string(periodLines.at(i)) + "_1", periods[i].incurred, "LOSS");
    for (std::size_t i = 0; i < periods.size(); ++i)
        linkAtRate(t, periodLines.at(i), std::string(periodLines.at(i)) + "_1", periods[i].rate);
    for (const char* line : periodLines) t.add_field_src("line138_1", line);
    links(t, "line138", {"line138_1"});
    links(t, "line139", {"line132", "line138"});
    for (const OtherYears& o : otherYears) linkAtRate(t, o.line, o.atRate, o.period);
    for (const OtherYears& o : std::span(otherYears).subspan(1)) t.add_field_src("line146_1", o.line);
    links(t, "line146", {"line146_1"});
    links(t, "line147", {"line140", "line146"});
    links(t, "line148", {"line138", "line139"});
    links(t, "line149", {"line147", "line148"});
    links(t, "line151", {"line149", "line150"});
    links(t, "line152", {"line151"});
    links(t, "line153", {"line139"});
    links(t, "line154", {"line152", "line153"});
    links(t, "line155", {"T1 line253"});
    links(t, "line156", {"line154", "line155"});
}

QM_METHODS_BEGIN(FormT691, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line6782_cal)
    QM_CAL(line6782_1_cal)
    QM_CAL(line6783_cal)
    QM_CAL(line6783_1_cal)
    QM_CAL(line6784_cal)
    QM_CAL(line6784_1_cal)
    QM_CAL(line12_cal)
    QM_CAL(line15_1_cal)
    QM_CAL(line15_cal)
    QM_CAL(line6786_cal)
    QM_CAL(line6786_1_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line6789_cal)
    QM_CAL(line22_1_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line_a_cal)
    QM_CAL(line_b_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_cal)
    QM_CAL(line5569_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line32_cal)
    QM_CAL(line33_cal)
    QM_CAL(line34_1_cal)
    QM_CAL(line34_cal)
    QM_CAL(line35_1_cal)
    QM_CAL(line35_cal)
    QM_CAL(line36_cal)
    QM_CAL(line5571_cal)
    QM_CAL(line40_cal)
    QM_CAL(line42_cal)
    QM_CAL(line_c_1_cal)
    QM_CAL(line_c_2_cal)
    QM_CAL(line_c_cal)
    QM_CAL(line_d_1_cal)
    QM_CAL(line_d_cal)
    QM_CAL(line43_1_cal)
    QM_CAL(line43_cal)
    QM_CAL(line44_1_cal)
    QM_CAL(line44_cal)
    QM_CAL(line45_cal)
    QM_CAL(line46_1_cal)
    QM_CAL(line46_cal)
    QM_CAL(line47_cal)
    QM_CAL(line49_cal)
    QM_CAL(line50_cal)
    QM_CAL(line52_cal)
    QM_CAL(line53_cal)
    QM_CAL(line54_cal)
    QM_CAL(line56_1_cal)
    QM_CAL(line56_cal)
    QM_CAL(line57_1_cal)
    QM_CAL(line57_cal)
    QM_CAL(line58_cal)
    QM_CAL(line59_cal)
    QM_CAL(line60_cal)
    QM_CAL(line61_cal)
    QM_CAL(line62_cal)
    QM_CAL(line63_1_cal)
    QM_CAL(line63_cal)
    QM_CAL(line64_cal)
    QM_CAL(line65_cal)
    QM_CAL(line66_cal)
    QM_CAL(line67_cal)
    QM_CAL(line68_cal)
    QM_CAL(line69_cal)
    QM_CAL(line70_cal)
    QM_CAL(line71_cal)
    QM_CAL(line72_1_cal)
    QM_CAL(line72_cal)
    QM_CAL(line73_cal)
    QM_CAL(line74_cal)
    QM_CAL(line75_cal)
    QM_CAL(line76_cal)
    QM_CAL(line77_1_cal)
    QM_CAL(line77_cal)
    QM_CAL(line78_cal)
    QM_CAL(line79_cal)
    QM_CAL(line80_cal)
    QM_CAL(line81_cal)
    QM_CAL(line83_cal)
    QM_CAL(line84_1_cal)
    QM_CAL(line84_cal)
    QM_CAL(line85_cal)
    QM_CAL(line86_cal)
    QM_CAL(line87_cal)
    QM_CAL(line88_cal)
    QM_CAL(line89_cal)
    QM_CAL(line90_cal)
    QM_CAL(line91_cal)
    QM_CAL(line92_cal)
    QM_CAL(line93_cal)
    QM_CAL(line94_1_cal)
    QM_CAL(line94_cal)
    QM_CAL(line95_cal)
    QM_CAL(line96_cal)
    QM_CAL(line97_cal)
    QM_CAL(line98_cal)
    QM_CAL(line99_cal)
    QM_CAL(line100_cal)
    QM_CAL(line101_cal)
    QM_CAL(line102_cal)
    QM_CAL(line103_cal)
    QM_CAL(line104_cal)
    QM_CAL(line105_cal)
    QM_CAL(line106_cal)
    QM_CAL(line6791_cal)
    QM_CAL(line108_cal)
    QM_CAL(line109_cal)
    QM_CAL(line110_cal)
    QM_CAL(line111_cal)
    QM_CAL(line112_cal)
    QM_CAL(line113_cal)
    QM_CAL(line114_cal)
    QM_CAL(line115_1_cal)
    QM_CAL(line115_2_cal)
    QM_CAL(line115_cal)
    QM_CAL(line116_1_cal)
    QM_CAL(line116_cal)
    QM_CAL(line117_cal)
    QM_CAL(line118_cal)
    QM_CAL(line119_cal)
    QM_CAL(line120_cal)
    QM_CAL(line121_cal)
    QM_CAL(line122_cal)
    QM_CAL(line123_cal)
    QM_CAL(line124_cal)
    QM_CAL(line125_cal)
    QM_CAL(line126_cal)
    QM_CAL(line127_cal)
    QM_CAL(line129_cal)
    QM_CAL(line130_cal)
    QM_CAL(line131_cal)
    QM_CAL(line132_cal)
    QM_CAL(line133_1_cal)
    QM_CAL(line134_1_cal)
    QM_CAL(line135_1_cal)
    QM_CAL(line136_1_cal)
    QM_CAL(line137_1_cal)
    QM_CAL(line133_cal)
    QM_CAL(line134_cal)
    QM_CAL(line135_cal)
    QM_CAL(line136_cal)
    QM_CAL(line137_cal)
    QM_CAL(line138_1_cal)
    QM_CAL(line138_cal)
    QM_CAL(line139_cal)
    QM_CAL(line140_cal)
    QM_CAL(line141_cal)
    QM_CAL(line142_cal)
    QM_CAL(line143_cal)
    QM_CAL(line144_cal)
    QM_CAL(line145_cal)
    QM_CAL(line146_1_cal)
    QM_CAL(line146_cal)
    QM_CAL(line147_cal)
    QM_CAL(line148_cal)
    QM_CAL(line149_cal)
    QM_CAL(line151_cal)
    QM_CAL(line152_cal)
    QM_CAL(line153_cal)
    QM_CAL(line154_cal)
    QM_CAL(line155_cal)
    QM_CAL(line156_cal)
QM_METHODS_END

// Line 1: net income (line 234) less line 235 and the deductions of line 257.
void FormT691::line1_cal() { setResult(val("line234", "T1") - val("line235", "T1") - val("line257_1", "T1")); }
// Line 2: carrying charges on certified film property (at most T1 lines 221 and 232).
void FormT691::line2_cal() { setResult(val("line232_2", "APPENDIX") + val("carrying_charge11", "S4")); }
// Line 6782: line 2 minus line 3, when T1 line 221 or 232 holds an amount.
void FormT691::line6782_cal() {
    if (val("line221", "T1") == 0 && val("line232", "T1") == 0) setResult(0); else setResult(pos(val("line2") - val("line3")));
}
void FormT691::line6782_1_cal() { setResult(val("line6782")); }
// Line 6783: rental CCA and carrying charges less the rental income.
void FormT691::line6783_cal() { setResult(pos(val("line5") - val("line6"))); }
void FormT691::line6783_1_cal() { setResult(val("line6783")); }
// Line 6784: tax shelters, limited and non-active partnerships.
void FormT691::line6784_cal() { setResult(val("line8") + val("line9") + val("line10")); }
void FormT691::line6784_1_cal() { setResult(val("line6784")); }
// Line 12: resource and flow-through share deductions (at most T1 lines 221, 224 and 232).
void FormT691::line12_cal() { setResult(val("partIII_line4", "T1229") + val("partV_line1", "T1229") + val("carrying_charge12", "S4")); }
// Line 15: resource income.
void FormT691::line15_1_cal() { setResult(val("line13") + val("line14")); }
void FormT691::line15_cal() { setResult(val("line15_1")); }
// Line 6786: line 12 minus line 15.
void FormT691::line6786_cal() { setResult(pos(val("line12") - val("line15"))); }
void FormT691::line6786_1_cal() { setResult(val("line6786")); }
// Line 17: taxable capital gains (Schedule 3 line 197).
void FormT691::line17_cal() { setResult(val("line197", "S3")); }
// Line 18: foreclosure gains.
void FormT691::line18_cal() { setResult(val("line124", "S3") + val("line155", "S3")); }
// Line 6789: capital gains on gifts of certain capital property (T1170).
void FormT691::line6789_cal() { setResult(linkedValue("line1", "T1170") + linkedValue("line2", "T1170")); }
// Line 22: add lines 18 to 6787.
void FormT691::line22_1_cal() { setResult(val("line18") + val("line6788") + val("line6789") + val("line6787")); }
void FormT691::line22_cal() { setResult(val("line22_1")); }
// Line 23: line 17 minus line 22 (may be negative).
void FormT691::line23_cal() { setResult(val("line17") - val("line22")); }
// Line a: 30 % of line 23.
void FormT691::line_a_cal() { setResult(year::t691LineARate * std::abs(val("line23"))); }
// Line b: T1 line 127.
void FormT691::line_b_cal() { setResult(val("line127", "T1")); }
// Line 24: line a, or when line 23 is negative the lesser of lines a and b as a negative amount; 0 when line 17 is negative.
void FormT691::line24_cal() {
    setResult(capitalGainsAdjustment(val("line17"), val("line23"), val("line_a"), val("line_b")));
}
// Line 25: add lines 1 to 24.
void FormT691::line25_cal() { setResult(val("line1") + val("line6782_1") + val("line6783_1") + val("line6784_1") + val("line6786_1") + val("line24")); }
void FormT691::line26_cal() { setResult(val("line25")); }
// Line 27: employee home relocation loan deduction (T1 line 248).
void FormT691::line27_cal() { setResult(val("line248", "T1")); }
// Line 5569: security options deductions.
void FormT691::line5569_cal() { setResult(fieldSumValue("box39", "T4") + year::securityOptionsShare * val("line6521", "T1212")); }
void FormT691::line30_cal() { setResult(val("line5569")); }
void FormT691::line31_cal() { setResult(val("line5570")); }
// Line 32: line 30 minus line 31.
void FormT691::line32_cal() { setResult(pos(val("line30") - val("line31"))); }
// Line 33: 40 % of line 32.
void FormT691::line33_cal() { setResult(year::t691Line33Rate * val("line32")); }
// Line 34: add lines 5570 and 33.
void FormT691::line34_1_cal() { setResult(val("line5570") + val("line33")); }
void FormT691::line34_cal() { setResult(val("line34_1")); }
// Line 35: line 5569 minus line 34.
void FormT691::line35_1_cal() { setResult(pos(val("line5569") - val("line34"))); }
void FormT691::line35_cal() { setResult(val("line35_1")); }
// Line 36: T4 box 41.
void FormT691::line36_cal() { setResult(fieldSumValue("box41", "T4")); }
// Line 5571: specified deductions of T1 line 249.
void FormT691::line5571_cal() { setResult(val("line36") + val("line37") + val("line38")); }
// Line 40: 60 % of line 5571.
void FormT691::line40_cal() { setResult(year::t691Line40Rate * val("line5571")); }
// Line 42: add lines 26 to 41.
void FormT691::line42_cal() { setResult(val("line26") + val("line27") + val("line35") + val("line40") + val("line41")); }
// Line c: 20 % of the taxable dividends other than eligible dividends (T1 line 180); line 120 is kept for line d.
void FormT691::line_c_1_cal() { setResult(val("line120", "T1")); }
void FormT691::line_c_2_cal() { setResult(val("line180", "T1")); }
void FormT691::line_c_cal() { setResult(year::t691LineCRate * val("line_c_2")); }
// Line d: 31.0345 % of the taxable eligible dividends (line 120 minus line 180).
void FormT691::line_d_1_cal() { setResult(val("line_c_1") - val("line_c_2")); }
void FormT691::line_d_cal() { setResult(year::t691LineDRate * val("line_d_1")); }
// Line 43: add lines c and d.
void FormT691::line43_1_cal() { setResult(val("line_c") + val("line_d")); }
void FormT691::line43_cal() { setResult(val("line43_1")); }
// Line 44: 60 % of business investment losses (T1 line 217).
void FormT691::line44_1_cal() { setResult(val("line217", "T1")); }
void FormT691::line44_cal() { setResult(year::t691Line44Rate * val("line44_1")); }
// Line 45: taxable income has already taken line 253 off; the minimum tax counts
// losses at 80 %, as it counts gains, so only the part the worksheet finds
// above line 253 (line 156) comes off again.
void FormT691::line45_cal() { setResult(val("line156")); }
// Line 46: add lines 43 to 45.
void FormT691::line46_1_cal() { setResult(val("line43") + val("line44") + val("line45")); }
void FormT691::line46_cal() { setResult(val("line46_1")); }
// Line 47: adjusted taxable income for minimum tax purposes.
void FormT691::line47_cal() { setResult(pos(val("line42") - val("line46"))); }
// Line 49: line 47 minus the exemption (line 48).
void FormT691::line49_cal() { setResult(pos(val("line47") - val("line48"))); }
void FormT691::line50_cal() { setResult(val("line49")); }
// Line 52: line 50 at the rate of line 51.
void FormT691::line52_cal() { setResult(val("line50") * val("line51")); }
// Line 53: total federal non-refundable tax credits (S1 line 350).
void FormT691::line53_cal() { setResult(val("line350", "S1")); }
// Line 54: pension, disability and tuition amounts transferred.
void FormT691::line54_cal() { setResult(val("line314", "S1") + val("line318", "S1") + val("line324", "S1") + val("line326", "S1")); }
// Line 56: line 54 at the rate of line 55.
void FormT691::line56_1_cal() { setResult(val("line54") * val("line55")); }
void FormT691::line56_cal() { setResult(val("line56_1")); }
// Line 57: line 53 minus line 56.
void FormT691::line57_1_cal() { setResult(pos(val("line53") - val("line56"))); }
void FormT691::line57_cal() { setResult(val("line57_1")); }
// Line 58: basic minimum tax.
void FormT691::line58_cal() { setResult(pos(val("line52") - val("line57"))); }
// Line 59: federal tax on taxable income (S1 line 404).
void FormT691::line59_cal() { setResult(val("line404", "S1")); }
void FormT691::line60_cal() { setResult(val("line350", "S1")); }
void FormT691::line61_cal() { setResult(val("line425", "S1")); }
// Line 62: overseas employment tax credit (T626).
void FormT691::line62_cal() { setResult(linkedValue("line6774", "T626")); }
// Line 63: add lines 60 to 62.
void FormT691::line63_1_cal() { setResult(val("line60") + val("line61") + val("line62")); }
void FormT691::line63_cal() { setResult(val("line63_1")); }
// Line 64: line 59 minus line 63.
void FormT691::line64_cal() { setResult(pos(val("line59") - val("line63"))); }
// Line 65: the minimum tax carry-over claimed (line 124).
void FormT691::line65_cal() { setResult(val("line124")); }
// Line 66: line 64 minus line 65.
void FormT691::line66_cal() { setResult(pos(val("line64") - val("line65"))); }
// Line 67: the additional tax on income not earned in a province. A resident of a province earns all of the
// income in that province, foreign business income with it, unless the business has an establishment outside
// Canada, which this return does not allocate: nil.
void FormT691::line67_cal() { setResult0(0); }
// Line 68: investment tax credit (T2038(IND) line 7).
void FormT691::line68_cal() { setResult(val("line7", "T2038(IND)")); }
// Line 69: add lines 66 to 68.
void FormT691::line69_cal() { setResult(val("line66") + val("line67") + val("line68")); }
// Line 70: the federal foreign tax credit (T2209 line 10, minimum-tax column), line 1 brought up to date first.
void FormT691::line70_cal() {
    field("line1")->calculate();
    setResult(linkedSum("Mline10", "T2209"));
}
// Line 71: federal logging tax credit.
void FormT691::line71_cal() { setResult(val("federal_logging_tax_credit", "S1")); }
// Line 72: add lines 70 and 71.
void FormT691::line72_1_cal() { setResult(val("line70") + val("line71")); }
void FormT691::line72_cal() { setResult(val("line72_1")); }
// Line 73: line 69 minus line 72.
void FormT691::line73_cal() { setResult(pos(val("line69") - val("line72"))); }
// Line 74: federal political contribution tax credit.
void FormT691::line74_cal() { setResult(val("line410", "S1")); }
// Line 75: investment tax credit claimed, none for a resident of Ontario.
void FormT691::line75_cal() {
    setResult(getFieldValue("dec31_province", "ID").stringValue() == "ON" ? 0 : linkedValue("lineE", "T2038(IND)"));
}
// Line 76: labour-sponsored funds tax credit.
void FormT691::line76_cal() { setResult(val("line414", "S1")); }
// Line 77: add lines 74 to 76.
void FormT691::line77_1_cal() { setResult(val("line74") + val("line75") + val("line76")); }
void FormT691::line77_cal() { setResult(val("line77_1")); }
// Line 78: regular federal tax.
void FormT691::line78_cal() { setResult(pos(val("line73") - val("line77"))); }
// Line 79: foreign business income.
void FormT691::line79_cal() { setResult(linkedSum("line5_1", "T2209")); }
// Line 80: foreign non-business income.
void FormT691::line80_cal() { setResult(linkedSum("line433", "T2209")); }
// Line 81: add lines 79 and 80.
void FormT691::line81_cal() { setResult(val("line79") + val("line80")); }
// Line 83: line 81 at the rate of line 82.
void FormT691::line83_cal() { setResult(val("line81") * val("line82")); }
// Line 84: two thirds of the foreign non-business income tax.
void FormT691::line84_1_cal() { setResult(linkedSum("line431", "T2209")); }
void FormT691::line84_cal() { setResult(year::t691Line84Rate * val("line84_1")); }
// Line 85: foreign business income tax.
void FormT691::line85_cal() { setResult(linkedSum("line4", "T2209")); }
// Line 86: add lines 84 and 85.
void FormT691::line86_cal() { setResult(val("line84") + val("line85")); }
// Line 87: line 83 or line 86, whichever is less.
void FormT691::line87_cal() { setResult(std::min(val("line83"), val("line86"))); }
// Line 88: special foreign tax credit, line 87 or line 70, whichever is more.
void FormT691::line88_cal() { setResult(std::max(val("line87"), val("line70"))); }
// Line 89: basic minimum tax (line 58).
void FormT691::line89_cal() { setResult(val("line58")); }
void FormT691::line90_cal() { setResult(val("line88")); }
// Line 91: line 89 minus line 90.
void FormT691::line91_cal() { setResult(pos(val("line89") - val("line90"))); }
void FormT691::line92_cal() { setResult(val("line78")); }
void FormT691::line93_cal() { setResult(val("line67")); }
// Line 94: line 92 minus line 93.
void FormT691::line94_1_cal() { setResult(pos(val("line92") - val("line93"))); }
// The same, line 69 brought up to date first.
void FormT691::line94_cal() {
    field("line69")->calculate();
    setResult(pos(val("line78") - val("line67")));
}
// Line 95: additional tax for minimum tax purposes. (The return's net income is
// not recalculated from here: every push reaches it through its own sources
// first, and recalculating it in the middle of its own push would undo it.)
void FormT691::line95_cal() { setResult(pos(val("line91") - val("line94"))); }
// Line 96: line 66.
void FormT691::line96_cal() { setResult(val("line66")); }
// Line 97: federal tax on split income (T1206 line 12).
void FormT691::line97_cal() { setResult(val("line12", "T1206")); }
// Line 98: line 96 minus line 97.
void FormT691::line98_cal() { setResult(pos(val("line96") - val("line97"))); }
void FormT691::line99_cal() { setResult(val("line89")); }
// Line 100: line 98 or line 99, whichever is more.
void FormT691::line100_cal() { setResult(std::max(val("line98"), val("line99"))); }
void FormT691::line101_cal() { setResult(val("line12", "T1206")); }
// Line 102: add lines 100 and 101.
void FormT691::line102_cal() { setResult(val("line100") + val("line101")); }
// Line 103: line 91, when minimum tax applies.
void FormT691::line103_cal() {
    resultUnless(val("line95") == 0, val("line91"));
}
// Line 104: the additional tax on income not earned in a province, on line 102: nil, as on line 67.
void FormT691::line104_cal() { setResult0(0); }
// Line 105: add lines 103 and 104.
void FormT691::line105_cal() { setResult(val("line103") + val("line104")); }
// Line 106: T1206 line 14, when minimum tax applies.
void FormT691::line106_cal() {
    resultUnless(val("line95") == 0, val("line14", "T1206"));
}
// Line 6791: line 105 or line 106, whichever is more.
void FormT691::line6791_cal() { setResult(std::max(val("line105"), val("line106"))); }
// Line 108: provincial base, line 89 when minimum tax applies.
void FormT691::line108_cal() {
    resultUnless(val("line95") == 0, val("line89"));
}
void FormT691::line109_cal() {
    resultUnless(val("line95") == 0, val("line66"));
}
// Line 110: federal tax on split income before credits (T1206 line 5).
void FormT691::line110_cal() { setResult(val("line5", "T1206")); }
// Line 111: line 109 minus line 110.
void FormT691::line111_cal() { setResult(pos(val("line109") - val("line110"))); }
void FormT691::line112_cal() { setResult(val("line88")); }
void FormT691::line113_cal() { setResult(val("line70")); }
// Line 114: line 112 minus line 113.
void FormT691::line114_cal() { setResult(pos(val("line112") - val("line113"))); }
void FormT691::line115_1_cal() { setResult(val("line86")); }
void FormT691::line115_2_cal() { setResult(linkedSum("line431", "T2209") + linkedSum("line4", "T2209")); }
// Line 115: line 114 in proportion of line 115_1 to line 115_2.
void FormT691::line115_cal() {
    resultUnless(val("line115_2") == 0, val("line114") * val("line115_1") / val("line115_2"));
}
// Line 116: add lines 111 and 115.
void FormT691::line116_1_cal() { setResult(val("line111") + val("line115")); }
void FormT691::line116_cal() { setResult(val("line116_1")); }
// Line 117: line 108 minus line 116.
void FormT691::line117_cal() { setResult(pos(val("line108") - val("line116"))); }
// Line 118: minimum tax of earlier years still to apply.
void FormT691::line118_cal() { setResult(val("AMT1", "CARRY")); }
void FormT691::line119_cal() { setResult(val("line64")); }
void FormT691::line120_cal() { setResult(val("line5", "T1206")); }
// Line 121: line 119 minus line 120.
void FormT691::line121_cal() { setResult(pos(val("line119") - val("line120"))); }
void FormT691::line122_cal() { setResult(val("line58")); }
// Line 123: line 121 minus line 122.
void FormT691::line123_cal() { setResult(pos(val("line121") - val("line122"))); }
// Line 124: carry-over claimed, line 118 or line 123, whichever is less, at most the amount chosen on line 124_1.
void FormT691::line124_cal() {
    double x = std::min(val("line118"), val("line123"));
    if (val("line124_1") != 0) x = std::min(x, val("line124_1"));
    setResult(x);
}
// Line 125: line 118 minus line 124.
void FormT691::line125_cal() { setResult(pos(val("line118") - val("line124"))); }
void FormT691::line126_cal() { setResult(val("line117")); }
// Line 127: add lines 125 and 126.
void FormT691::line127_cal() { setResult(val("line125") + val("line126")); }
// Line 129: minimum tax carry-over to later years.
void FormT691::line129_cal() { setResult(pos(val("line127") - val("line128"))); }
// Line 130: net capital loss worksheet, line 23.
void FormT691::line130_cal() { setResult(val("line23")); }
void FormT691::line131_cal() { setResult(val("line254", "T1")); }
void FormT691::line132_cal() { setResult(pos(val("line130") - val("line131"))); }
// Lines 133 to 137: the net capital losses of other years by period, as incurred.
void FormT691::periodIncurred(std::size_t period) { setResult(val(capitalPeriods().at(period - 1).incurred, "LOSS")); }
// Each made a full amount by its inclusion rate; that of 2000 nothing while the rate is not known.
void FormT691::periodFull(std::size_t period) {
    setFullAmount(capitalPeriods().at(period - 1).rate, val(std::string(periodLines.at(period - 1)) + "_1"));
}
void FormT691::line138_1_cal() {
    double total = 0;
    for (const char* line : periodLines) total += val(line);
    setResult(total);
}
void FormT691::line138_cal() { setResult(val("line138_1")); }
// Line 139: line 132 or line 138, whichever is less.
void FormT691::line139_cal() { setResult(std::min(val("line132"), val("line138"))); }
// Lines 140 to 145: each amount made full by the inclusion rate of its years;
// that of 2000 nothing while the rate is not known.
void FormT691::otherYearsMadeFull(std::size_t row) {
    const OtherYears& o = otherYears[row];
    setFullAmount(o.period, val(o.atRate));
}
// Line 146: lines 141 to 145.
void FormT691::line146_1_cal() {
    double total = 0;
    for (const OtherYears& o : std::span(otherYears).subspan(1)) total += val(o.line);
    setResult(total);
}
void FormT691::line146_cal() { setResult(val("line146_1")); }
void FormT691::line147_cal() { setResult(pos(val("line140") - val("line146"))); }
void FormT691::line148_cal() { setResult(pos(val("line138") - val("line139"))); }
void FormT691::line149_cal() { setResult(std::min(val("line147"), val("line148"))); }
void FormT691::line151_cal() { setResult(val("line149") * val("line150")); }
// Line 152: at most 2,000.
void FormT691::line152_cal() { setResult(std::min(val("line151"), year::t691Line152Cap)); }
void FormT691::line153_cal() { setResult(year::t691Line153Rate * val("line139")); }
void FormT691::line154_cal() { setResult(val("line152") + val("line153")); }
// Line 155: net capital losses of other years (T1 line 253).
void FormT691::line155_cal() { setResult(val("line253", "T1")); }
// Line 156: the losses the minimum tax takes off beyond line 253 (line 45).
void FormT691::line156_cal() { setResult(pos(val("line154") - val("line155"))); }

// Lines 2 and 12 are at most the T1 lines they come from.
bool FormT691::form_validate(FieldData* field) {
    const double l221 = returnLine(*this, "T1", "line221"), l224 = returnLine(*this, "T1", "line224"),
                 l232 = returnLine(*this, "T1", "line232");
    return withinLimit(field, "line2", l221 + l232, line2Message) &&
           withinLimit(field, "line12", l221 + l224 + l232, line12Message);
}

int FormT691::printNum() {
    for (const char* line : printedLines)
        if (field(line)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm

/*
 * Works out a set of separate worksheets: instalments, the repayment of social benefits, the age,
 * pension and disability amounts, the political contribution credit and the medical expense
 * supplement. Each starts from amounts on other forms or entered here and runs down its own lines;
 * none reads the fields of another worksheet. FormWS creates the fields and computes them, and
 * FormWSs links each result to its sources. The political credit is the exception in form: a
 * BracketChart supplies its fields, links and methods. Many totals take two fields, where the one
 * ending in _1 holds the sum and the next repeats it.
 */
#include "forms/federal/FormWS.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "forms/BracketChart.h"
#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

using namespace year;

// The political contribution credit on the contributions of Schedule 1 line 409.
constexpr BracketChart politicalChart{"line410_col", "S1 line409", politicalCredit};

// The year of birth as a whole number; 0 when not entered.
int birthYear() { return clampedInteger<int>(val("DOB_year", "ID")); }

}  // namespace

void FormWSs::init() {
    FormBase::init();
    add_formData();
}

void FormWS::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line314_line1_1", fieldTypeMoney);
    new_field("line314_line6_1", fieldTypeMoney);
    new_field("line314_line7_1", fieldTypeMoney);
    new_field("line314_lineA_1", fieldTypeMoney);

    pageNum = 1;
    for (const char* f : {"instalment_line1", "instalment_line2", "instalment_line3", "instalment_line4_1",
                          "instalment_line4", "instalment_line5"})
        new_field(f, fieldTypeMoney);
    for (int i = 1; i <= 9; ++i) new_field(format("line235_line%i", i), fieldTypeMoney);
    new_field("line235_line10_1", fieldTypeMoney);
    new_field("line235_line10", fieldTypeMoney);
    for (int i = 11; i <= 13; ++i) new_field(format("line235_line%i", i), fieldTypeMoney);
    new_field("line235_line14_1", fieldTypeMoney);
    new_field("line235_line14", fieldTypeMoney);
    new_field("line235_line15", fieldTypeMoney);
    new_field("line235_line16", fieldTypeMoney, subTypeNone, -1, figureText(benefitsRepaymentThreshold).c_str());
    for (int i = 17; i <= 21; ++i) new_field(format("line235_line%i", i), fieldTypeMoney);
    new_field("line301_line1", fieldTypeMoney);
    new_field("line301_line2", fieldTypeMoney);
    new_field("line301_line3", fieldTypeMoney, subTypeNone, -1, figureText(ageThreshold).c_str());
    for (int i = 4; i <= 6; ++i) new_field(format("line301_line%i", i), fieldTypeMoney);

    pageNum = 2;
    for (int i = 1; i <= 4; ++i) new_field(format("line314_line%i", i), fieldTypeMoney);
    for (const char* f : {"line314_line5_1", "line314_line5", "line314_line6", "line314_line7", "line314_lineA"})
        new_field(f, fieldTypeMoney);
    new_field("line316_line1", fieldTypeMoney);
    // Has neither a linked source nor a method, yet line316_line4_1_cal reads it, so it is an
    // amount to be entered.
    new_field("line316_line2", fieldTypeMoney);
    new_field("line316_line3", fieldTypeMoney, subTypeNone, -1, figureText(supplementThreshold).c_str());
    new_field("line316_line4_1", fieldTypeMoney);
    new_field("line316_line4", fieldTypeMoney);
    new_field("line316_line5", fieldTypeMoney);

    pageNum = 3;
    // The chart creates its own fields. The same object must also be linked in add_cal_srcs and
    // registered in the method table, so removing or replacing it means changing all three places.
    politicalChart.declare(*this);
    for (const char* f : {"line452_line1", "line452_line2", "line452_line3_1", "line452_line3", "line452_line4",
                          "line452_line5", "line452_line6_1", "line452_line6", "line452_line7", "line452_line8",
                          "line452_line9", "line452_line10_1", "line452_line10", "line452_line11"})
        new_field(f, fieldTypeMoney);
    new_field("line452_line12", fieldTypeMoney, subTypeNone, -1, figureText(medicalSupplementThreshold).c_str());
    for (int i = 13; i <= 16; ++i) new_field(format("line452_line%i", i), fieldTypeMoney);
}

// Each list names the form fields that the target's method reads; constants of the tax year are
// not listed. When a method starts to read another field, add that field here too.
void FormWSs::add_cal_srcs() {
    FormBase& t = *this;
    // Instalments.
    links(t, "instalment_line1", {"ID dec31_province_internal", "T1 line420", "T1 line422", "T1 line428_QC", "T1 line428",
                                  "T1 line432"});
    links(t, "instalment_line2", {"T1 line482"});
    // Lists the lines of both branches of the method along with the province that chooses between
    // them.
    links(t, "instalment_line3", {"ID dec31_province_internal", "T1 line451_QC", "T1 line457_QC", "T1 line476_QC",
                                  "T1 line448", "T1 line450", "T1 line457", "T1 line476"});
    links(t, "instalment_line4_1", {"instalment_line2", "instalment_line3"});
    links(t, "instalment_line4", {"instalment_line4_1"});
    links(t, "instalment_line5", {"instalment_line1", "instalment_line4"});

    // Line 235.
    links(t, "line235_line1", {"T1 line113"});
    links(t, "line235_line2", {"T1 line146"});
    links(t, "line235_line3", {"line235_line1", "line235_line2"});
    links(t, "line235_line4", {"T4A(OAS) box20", "APPENDIX line232_11"});
    links(t, "line235_line5", {"line235_line3", "line235_line4"});
    links(t, "line235_line6", {"T1 line234", "S3 line124", "S3 line155"});
    links(t, "line235_line7", {"T4E repay_eng_line4"});
    links(t, "line235_line8", {"T1 line117"});
    links(t, "line235_line9", {"T1 line125"});
    links(t, "line235_line10_1", {"line235_line7", "line235_line8", "line235_line9"});
    links(t, "line235_line10", {"line235_line10_1"});
    links(t, "line235_line11", {"line235_line6", "line235_line10"});
    links(t, "line235_line12", {"T1 line213"});
    links(t, "line235_line13", {"APPENDIX line232_23"});
    links(t, "line235_line14_1", {"line235_line12", "line235_line13"});
    links(t, "line235_line14", {"line235_line14_1"});
    links(t, "line235_line15", {"line235_line11", "line235_line14"});
    links(t, "line235_line17", {"line235_line15", "line235_line16"});
    links(t, "line235_line18", {"line235_line17"});
    links(t, "line235_line19", {"line235_line5", "line235_line18"});
    links(t, "line235_line20", {"line235_line7"});
    links(t, "line235_line21", {"line235_line19", "line235_line20"});

    // Line 301.
    links(t, "line301_line1", {"ID DOB_year", "ID rate"});
    links(t, "line301_line2", {"T1 line236", "S3 line5230"});
    links(t, "line301_line3", {"ID rate"});
    links(t, "line301_line4", {"line301_line2", "line301_line3"});
    links(t, "line301_line5", {"line301_line4"});
    links(t, "line301_line6", {"line301_line1", "line301_line5"});

    // Line 314.
    links(t, "line314_line1", {"T1 line115", "T4A SPP_pension"});
    links(t, "line314_line1_1", {"T1 line115_under65"});
    links(t, "line314_line2", {"APPENDIX line115_1", "APPENDIX line256_0"});
    links(t, "line314_line5_1", {"line314_line2", "line314_line3", "line314_line4"});
    links(t, "line314_line5", {"line314_line5_1"});
    links(t, "line314_line6", {"line314_line1", "line314_line5"});
    links(t, "line314_line6_1", {"line314_line1_1", "line314_line5"});
    links(t, "line314_line7", {"T4RSP pensionAmount", "T4RSP pensionAmount1"});
    links(t, "line314_line7_1", {"T4RSP pensionAmount1"});
    links(t, "line314_lineA", {"line314_line6", "line314_line7"});
    links(t, "line314_lineA_1", {"line314_line6_1", "line314_line7_1"});

    // Line 316.
    links(t, "line316_line1", {"ID DOB_year", "ID rate", "S1 claim316"});
    links(t, "line316_line3", {"ID rate"});
    links(t, "line316_line4_1", {"line316_line2", "line316_line3"});
    links(t, "line316_line4", {"line316_line4_1"});
    links(t, "line316_line5", {"line316_line1", "line316_line4"});

    // Line 410.
    politicalChart.link(t);

    // Line 452.
    links(t, "line452_line1", {"T1 line236", "S3 line5230"});
    links(t, "line452_line2", {"ID spouse_net_income", "APPENDIX line5230"});
    links(t, "line452_line3_1", {"line452_line1", "line452_line2"});
    links(t, "line452_line3", {"line452_line3_1"});
    links(t, "line452_line4", {"ID adjusted_spouse_UCCB", "T1 adjusted_line117"});
    links(t, "line452_line5", {"APPENDIX line5537", "T1 line125"});
    links(t, "line452_line6_1", {"line452_line4", "line452_line5"});
    links(t, "line452_line6", {"line452_line6_1"});
    links(t, "line452_line7", {"line452_line3", "line452_line6"});
    links(t, "line452_line8", {"ID spouse_UCCB_repayment", "T1 line213"});
    links(t, "line452_line9", {"APPENDIX line5538", "APPENDIX line232_23"});
    links(t, "line452_line10_1", {"line452_line8", "line452_line9"});
    links(t, "line452_line10", {"line452_line10_1"});
    links(t, "line452_line11", {"line452_line7", "line452_line10"});
    links(t, "line452_line13", {"line452_line11", "line452_line12"});
    links(t, "line452_line14", {"T1 line215", "S1 line332"});
    links(t, "line452_line15", {"line452_line13"});
    links(t, "line452_line16", {"line452_line14", "line452_line15"});
}

QM_METHODS_BEGIN(FormWS, FormData)
    QM_CAL(instalment_line1_cal)
    QM_CAL(instalment_line2_cal)
    QM_CAL(instalment_line3_cal)
    QM_CAL(instalment_line4_1_cal)
    QM_CAL(instalment_line4_cal)
    QM_CAL(instalment_line5_cal)
    QM_CAL(line235_line1_cal)
    QM_CAL(line235_line2_cal)
    QM_CAL(line235_line3_cal)
    QM_CAL(line235_line4_cal)
    QM_CAL(line235_line5_cal)
    QM_CAL(line235_line6_cal)
    QM_CAL(line235_line7_cal)
    QM_CAL(line235_line8_cal)
    QM_CAL(line235_line9_cal)
    QM_CAL(line235_line10_1_cal)
    QM_CAL(line235_line10_cal)
    QM_CAL(line235_line11_cal)
    QM_CAL(line235_line12_cal)
    QM_CAL(line235_line13_cal)
    QM_CAL(line235_line14_1_cal)
    QM_CAL(line235_line14_cal)
    QM_CAL(line235_line15_cal)
    QM_CAL(line235_line17_cal)
    QM_CAL(line235_line18_cal)
    QM_CAL(line235_line19_cal)
    QM_CAL(line235_line20_cal)
    QM_CAL(line235_line21_cal)
    QM_CAL(line301_line1_cal)
    QM_CAL(line301_line2_cal)
    QM_CAL(line301_line3_cal)
    QM_CAL(line301_line4_cal)
    QM_CAL(line301_line5_cal)
    QM_CAL(line301_line6_cal)
    QM_CAL(line314_line1_cal)
    QM_CAL(line314_line1_1_cal)
    QM_CAL(line314_line2_cal)
    QM_CAL(line314_line5_1_cal)
    QM_CAL(line314_line5_cal)
    QM_CAL(line314_line6_cal)
    QM_CAL(line314_line6_1_cal)
    QM_CAL(line314_line7_cal)
    QM_CAL(line314_line7_1_cal)
    QM_CAL(line314_lineA_cal)
    QM_CAL(line314_lineA_1_cal)
    QM_CAL(line316_line1_cal)
    QM_CAL(line316_line3_cal)
    QM_CAL(line316_line4_1_cal)
    QM_CAL(line316_line4_cal)
    QM_CAL(line316_line5_cal)
    addBracketChart<politicalChart>(t);
    QM_CAL(line452_line1_cal)
    QM_CAL(line452_line2_cal)
    QM_CAL(line452_line3_1_cal)
    QM_CAL(line452_line3_cal)
    QM_CAL(line452_line4_cal)
    QM_CAL(line452_line5_cal)
    QM_CAL(line452_line6_1_cal)
    QM_CAL(line452_line6_cal)
    QM_CAL(line452_line7_cal)
    QM_CAL(line452_line8_cal)
    QM_CAL(line452_line9_cal)
    QM_CAL(line452_line10_1_cal)
    QM_CAL(line452_line10_cal)
    QM_CAL(line452_line11_cal)
    QM_CAL(line452_line13_cal)
    QM_CAL(line452_line14_cal)
    QM_CAL(line452_line15_cal)
    QM_CAL(line452_line16_cal)
QM_METHODS_END

// --- Instalments.

// Line 1: net federal tax, social benefits repayment and provincial tax (Yukon First Nations tax in Yukon).
void FormWS::instalment_line1_cal() {
    double x = val("line420", "T1") + val("line422", "T1");
    // Quebec residents have their own line, line428_QC, so exactly one of the two provincial
    // amounts is counted.
    x += province("QC") ? val("line428_QC", "T1") : val("line428", "T1");
    if (province("YT")) x += val("line432", "T1");
    setResult(x);
}
void FormWS::instalment_line2_cal() { setResult(val("line482", "T1")); }
void FormWS::instalment_line3_cal() {
    // The two branches read entirely different T1 lines: three for Quebec, four elsewhere. A new
    // credit may have to be added to both, and to the links.
    if (province("QC"))
        setResult(val("line451_QC", "T1") + val("line457_QC", "T1") + val("line476_QC", "T1"));
    else
        setResult(val("line448", "T1") + val("line450", "T1") + val("line457", "T1") + val("line476", "T1"));
}
void FormWS::instalment_line4_1_cal() { setResult(val("instalment_line2") - val("instalment_line3")); }
void FormWS::instalment_line4_cal() { setResult(val("instalment_line4_1")); }
void FormWS::instalment_line5_cal() { setResult(val("instalment_line1") - val("instalment_line4")); }

// --- Line 235: social benefits repayment.

void FormWS::line235_line1_cal() { setResult(val("line113", "T1")); }
void FormWS::line235_line2_cal() { setResult(val("line146", "T1")); }
void FormWS::line235_line3_cal() { setResult(val("line235_line1") + val("line235_line2")); }
void FormWS::line235_line4_cal() { setResult(val("box20", "T4A(OAS)") + val("line232_11", "APPENDIX")); }
void FormWS::line235_line5_cal() { setResult(pos(val("line235_line3") - val("line235_line4"))); }
// Line 6: net income before adjustments less half of the gains of lines 124 and 155 of Schedule 3.
void FormWS::line235_line6_cal() {
    setResult(val("line234", "T1") - year::capitalGainsInclusionRate * (val("line124", "S3") + val("line155", "S3")));
}
void FormWS::line235_line7_cal() { setResult(fieldSumValue("repay_eng_line4", "T4E")); }
void FormWS::line235_line8_cal() { setResult(val("line117", "T1")); }
void FormWS::line235_line9_cal() { setResult(val("line125", "T1")); }
void FormWS::line235_line10_1_cal() { setResult(val("line235_line7") + val("line235_line8") + val("line235_line9")); }
void FormWS::line235_line10_cal() { setResult(val("line235_line10_1")); }
void FormWS::line235_line11_cal() { setResult(pos(val("line235_line6") - val("line235_line10"))); }
void FormWS::line235_line12_cal() { setResult(val("line213", "T1")); }
void FormWS::line235_line13_cal() { setResult(val("line232_23", "APPENDIX")); }
void FormWS::line235_line14_1_cal() { setResult(val("line235_line12") + val("line235_line13")); }
void FormWS::line235_line14_cal() { setResult(val("line235_line14_1")); }
void FormWS::line235_line15_cal() { setResult(val("line235_line11") + val("line235_line14")); }
// Line 17: income above the 66,335 threshold.
void FormWS::line235_line17_cal() { setResult(pos(val("line235_line15") - val("line235_line16"))); }
void FormWS::line235_line18_cal() { setResult(val("line235_line17") * year::benefitsRepaymentRate); }
// Line 19: the repayment never exceeds the benefits of line 5.
void FormWS::line235_line19_cal() { setResult(std::min(val("line235_line5"), val("line235_line18"))); }
void FormWS::line235_line20_cal() { setResult(val("line235_line7")); }
void FormWS::line235_line21_cal() { setResult(val("line235_line19") + val("line235_line20")); }

// --- Line 301: age amount.

// Line 1: 6,408 times the residence rate for a person born in 1944 or earlier.
void FormWS::line301_line1_cal() {
    int year = birthYear();
    // A year of birth not entered arrives as 0, which would pass the age test below. Putting the
    // tax year in its place makes the age 0, so no amount is given.
    if (year == 0) year = currTaxYear;
    // Compares years alone, so a person who turns 65 at any time in the tax year qualifies: for
    // 2009, 1944 passes and 1945 does not.
    if (year <= currTaxYear - 65)
        setResult(val("rate", "ID") * ageAmount);
    else
        setResult0(0);
}
void FormWS::line301_line2_cal() { setResult(pos(val("line236", "T1") - val("line5230", "S3"))); }
void FormWS::line301_line3_cal() { setResult(val("rate", "ID") * ageThreshold); }
void FormWS::line301_line4_cal() { setResult(pos(val("line301_line2") - val("line301_line3"))); }
// The reduction is the income above the threshold times creditRate, the only place in these
// methods where that constant is used.
void FormWS::line301_line5_cal() { setResult(val("line301_line4") * creditRate); }
// A reduction larger than the amount leaves 0: 6,408 less 7,000 does not become negative.
void FormWS::line301_line6_cal() { setResult(pos(val("line301_line1") - val("line301_line5"))); }

// --- Line 314: pension amount.

void FormWS::line314_line1_cal() { setResult(val("line115", "T1") - fieldSumValue("SPP_pension", "T4A")); }
void FormWS::line314_line1_1_cal() { setResult(val("line115_under65", "T1")); }
void FormWS::line314_line2_cal() {
    // Only the first amount is cut to 15 %; the second is deducted in full. With 2,000 and 100 the
    // result is 300 + 100 = 400.
    setResult(val("line115_1", "APPENDIX") * 15 / 100 + val("line256_0", "APPENDIX"));
}
void FormWS::line314_line5_1_cal() {
    setResult(val("line314_line2") + val("line314_line3") + val("line314_line4"));
}
void FormWS::line314_line5_cal() { setResult(val("line314_line5_1")); }
void FormWS::line314_line6_cal() { setResult(pos(val("line314_line1") - val("line314_line5"))); }
void FormWS::line314_line6_1_cal() { setResult(pos(val("line314_line1_1") - val("line314_line5"))); }
void FormWS::line314_line7_cal() {
    setResult(fieldSumValue("pensionAmount", "T4RSP") + fieldSumValue("pensionAmount1", "T4RSP"));
}
void FormWS::line314_line7_1_cal() { setResult(fieldSumValue("pensionAmount1", "T4RSP")); }
void FormWS::line314_lineA_cal() { setResult(val("line314_line6") + val("line314_line7")); }
void FormWS::line314_lineA_1_cal() { setResult(val("line314_line6_1") + val("line314_line7_1")); }

// --- Line 316: disability supplement for a person under 18.

void FormWS::line316_line1_cal() {
    // A claim needs some text in claim316 and a birth year less than 18 years back: for 2009, 1992
    // qualifies and 1991 does not. A missing year counts as 0 and fails the test, so it needs no
    // replacement value as in line301_line1_cal.
    if (fieldValue("claim316", "S1").stringValue().empty() || birthYear() <= currTaxYear - 18)
        setResult0(0);
    else
        setResult(val("rate", "ID") * disabilitySupplement);
}
void FormWS::line316_line3_cal() { setResult(val("rate", "ID") * supplementThreshold); }
void FormWS::line316_line4_1_cal() { setResult(pos(val("line316_line2") - val("line316_line3"))); }
void FormWS::line316_line4_cal() { setResult(val("line316_line4_1")); }
void FormWS::line316_line5_cal() { setResult(pos(val("line316_line1") - val("line316_line4"))); }

// --- Line 452: refundable medical expense supplement.

void FormWS::line452_line1_cal() { setResult(pos(val("line236", "T1") - val("line5230", "S3"))); }
void FormWS::line452_line2_cal() { setResult(val("spouse_net_income", "ID") - val("line5230", "APPENDIX")); }
void FormWS::line452_line3_1_cal() { setResult(val("line452_line1") + val("line452_line2")); }
void FormWS::line452_line3_cal() { setResult(val("line452_line3_1")); }
void FormWS::line452_line4_cal() { setResult(val("adjusted_spouse_UCCB", "ID") + val("adjusted_line117", "T1")); }
void FormWS::line452_line5_cal() { setResult(val("line5537", "APPENDIX") + val("line125", "T1")); }
void FormWS::line452_line6_1_cal() { setResult(val("line452_line4") + val("line452_line5")); }
void FormWS::line452_line6_cal() { setResult(val("line452_line6_1")); }
void FormWS::line452_line7_cal() { setResult(pos(val("line452_line3") - val("line452_line6"))); }
void FormWS::line452_line8_cal() { setResult(val("spouse_UCCB_repayment", "ID") + val("line213", "T1")); }
void FormWS::line452_line9_cal() { setResult(val("line5538", "APPENDIX") + val("line232_23", "APPENDIX")); }
void FormWS::line452_line10_1_cal() { setResult(val("line452_line8") + val("line452_line9")); }
void FormWS::line452_line10_cal() { setResult(val("line452_line10_1")); }
void FormWS::line452_line11_cal() { setResult(val("line452_line7") + val("line452_line10")); }
// Line 13: family net income above 23,633.
void FormWS::line452_line13_cal() { setResult(pos(val("line452_line11") - val("line452_line12"))); }
// Line 14: 25 % of the medical and disability-supports amounts, at most 1,067.
void FormWS::line452_line14_cal() {
    setResult(std::min(year::medicalSupplementRate * (val("line215", "T1") + val("line332", "S1")), medicalSupplementMaximum));
}
void FormWS::line452_line15_cal() { setResult(val("line452_line13") * year::medicalSupplementReductionRate); }
// The capped amount is what gets reduced: 1,067 less a reduction of 300 gives 767, and a reduction
// of 1,200 gives 0 rather than a negative supplement.
void FormWS::line452_line16_cal() { setResult(pos(val("line452_line14") - val("line452_line15"))); }

}  // namespace qm

/*
 * Computes federal tax on taxable income and the credits set against it. Page 1 gathers credit
 * amounts in line335, turns them into a credit in line338 and passes line350 on to page 2. There
 * taxChart taxes line1, line404 adds the tax on split income, line429 takes off the credits, and
 * the lines up to line420 bring in further credits and additional taxes. Methods hand figures on
 * only through named fields, so add_cal_srcs has to follow what they read. Several steps keep a
 * separate Quebec field or source, chosen by province("QC").
 */
#include "forms/federal/FormS1.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "forms/BracketChart.h"
#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

using namespace year;

// The tax on taxable income (line 1), one column per bracket.
constexpr BracketChart taxChart{"col", "line1", federalTax};

}  // namespace

void FormS1s::init() {
    FormBase::init();
    add_formData();
}

// pageNum is set ahead of each group of new_field calls and stands for the whole group, so moving
// a field to another group changes its page. The group under page 0 holds working figures such as
// line335_noSpouse and basic_federal_tax.
void FormS1::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("disability_child", fieldTypeNumber);
    new_field("spouse_claim303", fieldTypeText, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_lineE_T1032", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_lineL_T1032", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("line335_noSpouse", fieldTypeMoney);
    new_field("line1", fieldTypeMoney);
    new_field("basic_federal_tax", fieldTypeMoney);

    pageNum = 1;
    new_field("line300", fieldTypeMoney, subTypeNone, 0, "0");
    new_field("line301", fieldTypeMoney, subTypeNone, 0);
    new_field("line303_1", fieldTypeMoney);
    new_field("line303", fieldTypeMoney, subTypeNone, 0);
    new_field("claim303", fieldTypeText);
    new_field("line305_1", fieldTypeMoney);
    new_field("line305", fieldTypeMoney, subTypeNone, 0);
    new_field("line366", fieldTypeNumber, subTypeNone, 0);
    new_field("line367", fieldTypeMoney, subTypeNone, 0);
    new_field("line306", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line308", "line310", "line312", "line363", "line364", "line365", "line368", "line369",
                          "line375", "line376", "line378"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"line313", "line314", "line315", "line316"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("claim316", fieldTypeText);
    for (const char* f : {"line318", "line319", "line323", "line324", "line326", "line330"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line330_1", fieldTypeMoney);
    new_field("line330_2", fieldTypeMoney);
    new_field("line331", fieldTypeMoney, subTypeNone, 0);
    new_field("line332_1", fieldTypeMoney);
    for (const char* f : {"line332", "line335", "line338", "line349", "line350"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);

    pageNum = 2;
    new_field("line29", fieldTypeMoney);
    new_field("line32_QC", fieldTypeMoney);
    // Adds the chart's own fields. The links further down use the names col1_line7 to col4_line7,
    // so the "col" prefix given to taxChart and the number of its columns have to agree with them.
    taxChart.declare(*this);
    for (const char* f : {"line37", "line40_QC", "line424", "line404", "line404_1", "line350_1", "line425", "line426",
                          "line427", "line44", "line44_1", "line47_QC", "line47_1_QC", "line429", "line405",
                          "line406", "federal_logging_tax_credit"})
        new_field(f, fieldTypeMoney);
    // line409 and line410 are a pair: the contributions, then the credit worked out from them.
    new_field("line409", fieldTypeMoney, subTypeNone, 0);
    new_field("line410", fieldTypeMoney);
    new_field("line412", fieldTypeMoney);
    // No calculation method sets line413, so it is the input of line414. With the rate and ceiling
    // stated there, a cost of 4,000 gives 600, while 6,000 gives 900 and is cut to 750.
    new_field("line413", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line414", "line416", "line416_1", "line417", "line415", "line418", "line420"})
        new_field(f, fieldTypeMoney);
}

// Starts line300 at the full basic amount; line300_cal later scales it by the residence rate from
// ID.
void FormS1::init_value() { field("line300")->setFieldValue(figureText(basicAmount)); }

// Names the sources of each result. A bare name is a field of this form, and a name with a form in
// front belongs to that form. When a method starts to read another field, its entry here has to
// grow with it, or the result may not follow changes in that field.
void FormS1s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line300", {"ID rate"});
    links(t, "line301", {"WS line301_line6"});
    links(t, "line303_1", {"ID spouse_net_income"});
    links(t, "spouse_claim303", {"S1 claim303"});
    // spouse_net_income is a source next to line303_1 because line303_cal also looks at the field
    // itself, to tell an empty entry from a zero.
    links(t, "line303", {"line303_1", "claim303", "ID rate", "ID spouse_net_income"});
    links(t, "line305_1", {"S5 chart1_net_income"});
    links(t, "line305", {"line303", "S5 chart1_amount", "ID married", "ID common_law", "APPENDIX marriageChange",
                         "APPENDIX marriedLastYear", "APPENDIX commonLawLastYear", "APPENDIX widowedThisYear",
                         "APPENDIX divorcedThisYear", "APPENDIX separatedThisYear", "APPENDIX singleThisYear",
                         "ID rate", "APPENDIX currYearSeparation"});
    links(t, "line367", {"line366"});
    links(t, "line306", {"S5 chart2_amount306"});
    // Both pairs of T2204 lines are sources, since QC_qualifier decides which pair the method
    // uses.
    links(t, "line308", {"Sfield QC_qualifier", "T2204 part1_line4", "T2204 part1_line5", "T2204 part1_line12",
                         "T2204 part1_line13"});
    links(t, "line310", {"ID dec31_province_internal", "S8 line11", "S8 line10_QC"});
    links(t, "line312", {"ID dec31_province_internal", "S10 line18", "S10 line19", "T2204 part2_line3",
                         "T2204 part2_line5", "T2204 part2_line6"});
    links(t, "line363", {"T1 line101", "T1 line104"});
    links(t, "line364", {"T4 box84", "APPENDIX line364_1"});
    links(t, "line365", {"S5 chart2_amount365"});
    links(t, "line368", {"S12 line7"});
    links(t, "line375", {"T4 box55", "S10 line380", "ID dec31_province_internal"});
    links(t, "line376", {"S10 line16", "ID dec31_province_internal"});
    links(t, "line378", {"S10 line10"});
    links(t, "line313", {"S5 chart2_amount313_1"});
    links(t, "spouse_lineE_T1032", {"T1032 lineE"});
    links(t, "spouse_lineL_T1032", {"T1032 lineL"});
    links(t, "line314", {"T1032 lineE", "T1032 lineH", "spouse_lineE_T1032", "spouse_lineL_T1032", "WS line314_lineA"});
    links(t, "line315", {"S5 chart2_amount315"});
    links(t, "line316", {"WS line316_line5", "ID rate", "claim316"});
    links(t, "line318", {"S5 chart2_amount318"});
    links(t, "line323", {"S11 line17"});
    links(t, "line324", {"S5 chart2_amount324"});
    links(t, "line326", {"ID married", "ID common_law", "APPENDIX line5522", "S2 line10"});
    links(t, "line330", {"MEDICAL total", "APPENDIX medicalFromSpouse", "APPENDIX medicalToSpouse"});
    links(t, "line330_1", {"T1 line236"});
    links(t, "line330_2", {"line330", "line330_1"});
    links(t, "line331", {"S5 chart2_amount331"});
    links(t, "line332_1", {"line330_2", "line331"});
    links(t, "line332", {"line332_1"});
    // line330, line330_1, line330_2 and line331 are absent because they reach the total through
    // line332. line326 is absent because line335 adds it afterwards.
    links(t, "line335_noSpouse",
          {"line300", "line301", "line303", "line305", "line367", "line306", "line308", "line310", "line312", "line363",
           "line364", "line365", "line368", "line369", "ID dec31_province_internal", "line375", "line376", "line378",
           "line313", "line314", "line315", "line316", "line318", "line319", "line323", "line324", "line332",
           "RC269 line5120"});
    links(t, "line335", {"line335_noSpouse", "line326"});
    links(t, "line338", {"line335"});
    links(t, "line350", {"line338", "line349"});

    // Tax on taxable income.
    links(t, "line29", {"T1 line260"});
    // The Quebec line has the same source as line29; the two differ only in which of them line1
    // picks.
    links(t, "line32_QC", {"T1 line260"});
    links(t, "line1", {"line29", "line32_QC"});
    taxChart.link(t);
    links(t, "line37", {"col1_line7", "col2_line7", "col3_line7", "col4_line7"});
    links(t, "line40_QC", {"col1_line7", "col2_line7", "col3_line7", "col4_line7"});

    // Credits and federal tax.
    links(t, "line424", {"ID DOB_year", "T1206 line5"});
    links(t, "line404_1", {"ID dec31_province_internal", "line37", "line40_QC", "line424"});
    links(t, "line404", {"line404_1"});
    links(t, "line350_1", {"line350"});
    links(t, "line425", {"T1 line120", "T1 line180"});
    links(t, "line426", {"T626 line6774"});
    links(t, "line427", {"T691 line124"});
    links(t, "line349", {"S9 line9"});
    links(t, "line44_1", {"line350_1", "line425", "line426", "line427"});
    links(t, "line44", {"line44_1"});
    links(t, "line47_1_QC", {"line350_1", "line425", "line426", "line427"});
    links(t, "line47_QC", {"line47_1_QC"});
    links(t, "line429", {"line404", "ID dec31_province_internal", "line44", "line47_QC"});
    t.add_field_src("line405", "dec31_province_internal", "ID");
    // Builds the names of the five country slots, 0 to 4, in both spellings. The method reads one
    // spelling according to the province, so both have to be sources. The bounds must match the
    // loop in line405_cal.
    for (int k = 0; k <= 4; ++k) {
        t.add_field_src("line405", format("amountCountry%i", k), "T2209");
        t.add_field_src("line405", format("MamountCountry%i", k), "T2209");
    }
    links(t, "line406", {"line429", "line405", "T2038(IND) line7"});
    links(t, "federal_logging_tax_credit",
          {"T1 line150", "T1 line207", "T1 line212", "T1 line217", "T1 line221", "T1 line222", "T1 line224",
           "T1 line229", "T1 line231", "T1 line232", "T1 line235", "T1 line257_1", "ID dec31_province_internal",
           "APPENDIX BCLoggingIncome", "APPENDIX BCLoggingTax", "APPENDIX QCLoggingIncome",
           "APPENDIX QCLoggingTax"});
    links(t, "line409", {"T5013 box105", "T5013A box105", "T5003 box14", "APPENDIX line409_1"});
    // "S1 line406" is this form's own line406, written with the form name just as line410_cal
    // reads it.
    links(t, "line410", {"line409", "WS line410_col1_line7", "WS line410_col2_line7", "WS line410_col3_line7",
                         "T691 line95", "S1 line406"});
    links(t, "line412", {"T2038(IND) col6", "T2038(IND) col7"});
    links(t, "line414", {"line413"});
    links(t, "line415", {"RC210 box10"});
    links(t, "line416", {"line410", "line412", "line414"});
    links(t, "line416_1", {"line416"});
    links(t, "line417", {"T691 line95", "T691 line6791", "line424", "line406", "line416_1", "T1206 line18",
                         "federal_logging_tax_credit"});
    links(t, "line418", {"ID dec31_province_internal", "T1172 line16", "T1172 line10", "T1172 line13"});
    links(t, "line420", {"line417", "line415", "line418"});
    links(t, "basic_federal_tax", {"line425", "line426", "line429", "ID dec31_province_internal", "T1 line440_QC",
                                   "T1 line441"});
    links(t, "disability_child", {"S5 disability_child"});
}

// A calculation needs four things in step: a field declared in add_fields, its entry in
// add_cal_srcs, the method, and its line in this table. The fields of the bracket chart get their
// calculations from addBracketChart and not from a method of this class.
QM_METHODS_BEGIN(FormS1, FormData)
    QM_CAL(line300_cal)
    QM_CAL(line301_cal)
    QM_CAL(line303_1_cal)
    QM_CAL(spouse_claim303_cal)
    QM_CAL(line303_cal)
    QM_CAL(line305_1_cal)
    QM_CAL(line305_cal)
    QM_CAL(line367_cal)
    QM_CAL(line306_cal)
    QM_CAL(line308_cal)
    QM_CAL(line310_cal)
    QM_CAL(line312_cal)
    QM_CAL(line363_cal)
    QM_CAL(line364_cal)
    QM_CAL(line365_cal)
    QM_CAL(line368_cal)
    QM_CAL(line375_cal)
    QM_CAL(line376_cal)
    QM_CAL(line378_cal)
    QM_CAL(line313_cal)
    QM_CAL(spouse_lineE_T1032_cal)
    QM_CAL(spouse_lineL_T1032_cal)
    QM_CAL(line314_cal)
    QM_CAL(line315_cal)
    QM_CAL(line316_cal)
    QM_CAL(line318_cal)
    QM_CAL(line323_cal)
    QM_CAL(line324_cal)
    QM_CAL(line326_cal)
    QM_CAL(line330_cal)
    QM_CAL(line330_1_cal)
    QM_CAL(line330_2_cal)
    QM_CAL(line331_cal)
    QM_CAL(line332_1_cal)
    QM_CAL(line332_cal)
    QM_CAL(line335_noSpouse_cal)
    QM_CAL(line335_cal)
    QM_CAL(line338_cal)
    QM_CAL(line350_cal)
    QM_CAL(line349_cal)
    QM_CAL(disability_child_cal)
    QM_CAL(line29_cal)
    QM_CAL(line32_QC_cal)
    QM_CAL(line1_cal)
    addBracketChart<taxChart>(t);
    QM_CAL(line37_cal)
    QM_CAL(line40_QC_cal)
    QM_CAL(line424_cal)
    QM_CAL(line404_1_cal)
    QM_CAL(line404_cal)
    QM_CAL(line350_1_cal)
    QM_CAL(line425_cal)
    QM_CAL(line426_cal)
    QM_CAL(line427_cal)
    QM_CAL(line44_1_cal)
    QM_CAL(line44_cal)
    QM_CAL(line47_1_QC_cal)
    QM_CAL(line47_QC_cal)
    QM_CAL(line429_cal)
    QM_CAL(line405_cal)
    QM_CAL(line406_cal)
    QM_CAL(federal_logging_tax_credit_cal)
    QM_CAL(line409_cal)
    QM_CAL(line410_cal)
    QM_CAL(line412_cal)
    QM_CAL(line414_cal)
    QM_CAL(line415_cal)
    QM_CAL(line416_cal)
    QM_CAL(line416_1_cal)
    QM_CAL(line417_cal)
    QM_CAL(line418_cal)
    QM_CAL(line420_cal)
    QM_CAL(basic_federal_tax_cal)
QM_METHODS_END

// --- Checks and reactions.

bool FormS1::form_validate(FieldData* field) {
    // Two fields have a check; an entry in another field is accepted. A refusal sets the message
    // before it returns false.
    const std::string_view name = field->fieldName;
    if (name == "line366") {
        // line366 and line361 of S2 exclude each other, so a non-zero line361 blocks an entry here
        // whatever its size.
        if (getFieldValue("line361", "S2").doubleValue() != 0) {
            setMsgBox("You can't claim line 366 since you have claimed line 361. (Form S2)");
            return false;
        }
    } else if (name == "line369") {
        // The test uses validValue, the entry being checked. An amount equal to the cap passes.
        if (doubleValue(validValue) > year::s1Line369Cap) {
            setMsgBox("Line 369 can't be greater than " + year::dollarText(year::s1Line369Cap) + ".");
            return false;
        }
    }
    return true;
}

void FormS1::Form_Change(FieldData* field) {
    // Reacts to the two tick fields only. Clearing claim303 does nothing, because the test below
    // asks for a value that is not empty.
    const std::string_view name = field->fieldName;
    if (name == "claim303") {
        // Only one person of a couple may claim the spouse amount.
        if (!field->value.empty() && taxpayerNumber > 1 &&
            !getFieldValue("claim303", "S1", 0, getSavedTaxpayer()).stringValue().empty()) {
            // The message comes first, then this person's tick is emptied, so the claim already
            // made by the other person stands.
            MsgBox("You cannot claim the credit since your spouse has claimed. (form S1)");
            setFieldValue("", "claim303", "S1");
        }
    } else if (name == "claim316") {
        // Carries the claim to S6 in both directions: a tick sets line392_yes, and an emptied tick
        // empties it.
        setFieldValue(field->value, "line392_yes", "S6");
        // line392_no is emptied only when the claim is ticked, so yes and no do not stand
        // together. Removing the claim leaves line392_no as it is and does not answer no by
        // itself.
        if (!field->value.empty()) setFieldValue("", "line392_no", "S6");
    }
}

// --- Page 1: non-refundable credits.

// Line 300: basic personal amount for the part of the year resident in Canada.
void FormS1::line300_cal() { setResult(val("rate", "ID") * basicAmount); }
void FormS1::line301_cal() { setResult(val("line301_line6", "WS")); }
void FormS1::line303_1_cal() { setResult(val("spouse_net_income", "ID")); }
void FormS1::spouse_claim303_cal() { setResultText(fieldValue("claim303", "S1").stringValue()); }

// Line 303: spouse amount, claimed by the tick; nothing while the spouse's net income
// has not been entered on a single return.
void FormS1::line303_cal() {
    // The spouse's income reduces the amount one for one. If the basic amount times the rate came
    // to 10,000, an income of 4,000 would leave 6,000, and 10,000 or more would leave zero.
    double v = pos(val("rate", "ID") * basicAmount - val("line303_1"));
    FieldData* spouseIncome = findField("spouse_net_income", "ID", 0, taxpayerIndex());
    // Tests the displayed text and not the number, because an income of zero that was entered is a
    // valid claim for the full amount, while an empty field is not. If the field is not found, the
    // decision falls to the tick alone.
    if (taxpayerNumber == 1 && spouseIncome && spouseIncome->dispValue().empty())
        setResult0(0);
    else if (!ticked("claim303"))
        setResult0(0);
    else
        setResult(v);
}
void FormS1::line305_1_cal() { setResult(fieldMaxValue("chart1_net_income", "S5")); }

// Line 305: amount for an eligible dependant, the largest of the dependants' amounts.
void FormS1::line305_cal() {
    // The spouse amount and this amount exclude each other. line303 therefore has to be settled
    // first, which is why it is the first source of line305.
    if (val("line303") != 0) {
        setResult0(0);
        return;
    }
    bool married = ticked("married", "ID") || ticked("common_law", "ID");
    bool change = ticked("marriageChange", "APPENDIX");
    bool marriedLast = ticked("marriedLastYear", "APPENDIX");
    bool commonLawLast = ticked("commonLawLastYear", "APPENDIX");
    bool claimed = false;
    // A person who is neither married nor in a common-law relationship qualifies at once. The
    // later branches are for couples, and a couple with no recorded change and no separation
    // leaves claimed false.
    if (!married)
        claimed = true;
    else if (change && (!marriedLast || !commonLawLast))
        claimed = true;
    else if (change && marriedLast && commonLawLast &&
             (ticked("widowedThisYear", "APPENDIX") || ticked("divorcedThisYear", "APPENDIX") ||
              ticked("separatedThisYear", "APPENDIX") || ticked("singleThisYear", "APPENDIX")))
        claimed = true;
    else if (!change && ticked("currYearSeparation", "APPENDIX"))
        claimed = true;
    else if (!change && (marriedLast || commonLawLast) && ticked("separatedThisYear", "APPENDIX"))
        claimed = true;
    if (!claimed) {
        setResult0(0);
        return;
    }
    // S5 can hold several dependants, but only one amount counts and it is not their sum. Amounts
    // of 3,000 and 5,000 give 5,000, unless the basic amount for the part of the year in Canada is
    // lower.
    setResult(std::min(fieldMaxValue("chart1_amount", "S5"), val("rate", "ID") * basicAmount));
}
// line366 is a number of children, not money, so a count of 2 gives twice childAmount.
void FormS1::line367_cal() { setResult(val("line366") * childAmount); }
void FormS1::line306_cal() { setResult(fieldSumValue("chart2_amount306", "S5")); }
// Line 308: CPP or QPP contributions through employment.
void FormS1::line308_cal() {
    // The choice follows QC_qualifier and not the province of residence used for line312, so the
    // two lines can take different sides for the same person. In both cases the smaller of the two
    // T2204 lines counts.
    if (val("QC_qualifier", "Sfield") == 1)
        setResult(std::min(val("part1_line12", "T2204"), val("part1_line13", "T2204")));
    else
        setResult(std::min(val("part1_line4", "T2204"), val("part1_line5", "T2204")));
}
void FormS1::line310_cal() { setResult(province("QC") ? val("line10_QC", "S8") : val("line11", "S8")); }
// Line 312: employment insurance premiums.
void FormS1::line312_cal() {
    // Quebec has two ceilings on S10, the other provinces three on T2204. Taking the least of them
    // means that one zero line makes the credit zero.
    if (province("QC"))
        setResult(std::min(val("line18", "S10"), val("line19", "S10")));
    else
        setResult(std::min({val("part2_line3", "T2204"), val("part2_line5", "T2204"), val("part2_line6", "T2204")}));
}
// Line 363: Canada employment amount.
void FormS1::line363_cal() { setResult(std::min(val("line101", "T1") + val("line104", "T1"), employmentAmount)); }
void FormS1::line364_cal() { setResult(fieldSumValue("box84", "T4") + val("line364_1", "APPENDIX")); }
void FormS1::line365_cal() { setResult(fieldSumValue("chart2_amount365", "S5")); }
void FormS1::line368_cal() { setResult(val("line7", "S12")); }
// Lines 375 and 376: parental insurance premiums, Quebec residents only.
void FormS1::line375_cal() {
    // The sum of the slips, the S10 figure and the yearly maximum each limit the amount, so an
    // excess on several T4 slips together does not raise it.
    if (province("QC"))
        setResult(std::min({fieldSumValue("box55", "T4"), val("line380", "S10"), parentalMaximum}));
    else
        setResult0(0);
}
void FormS1::line376_cal() {
    // The same maximum as in line375, applied separately, so the two lines together may exceed it.
    if (province("QC"))
        setResult(std::min(val("line16", "S10"), parentalMaximum));
    else
        setResult0(0);
}
// No province test stands here: line378 can hold an amount outside Quebec, and
// line335_noSpouse_cal is what keeps it out of the total there.
void FormS1::line378_cal() { setResult(std::min(val("line10", "S10"), parentalMaximum)); }
void FormS1::line313_cal() { setResult(fieldSumValue("chart2_amount313_1", "S5")); }
void FormS1::spouse_lineE_T1032_cal() { setResult(val("lineE", "T1032")); }
void FormS1::spouse_lineL_T1032_cal() { setResult(val("lineL", "T1032")); }

// Line 314: pension income amount, at most 2,000.
void FormS1::line314_cal() {
    // The person's own T1032 comes first, then the spouse's, then the worksheet figure. A non-zero
    // lineE only shows that the form is in use; the amount itself is taken from another line,
    // lineH or lineL.
    double x;
    if (val("lineE", "T1032") != 0)
        x = val("lineH", "T1032");
    else if (val("spouse_lineE_T1032") != 0)
        x = val("spouse_lineL_T1032");
    else
        x = val("line314_lineA", "WS");
    // The ceiling applies to all three sources: 2,600 gives 2,000, and 1,400 stays 1,400.
    setResult(std::min(x, pensionAmount));
}
void FormS1::line315_cal() { setResult(fieldSumValue("chart2_amount315", "S5")); }
// Line 316: disability amount with the supplement for a person under 18.
void FormS1::line316_cal() {
    if (!ticked("claim316")) {
        setResult0(0);
        return;
    }
    // The rate is applied after the ceiling, so a part-year resident gets a share of the limited
    // sum. With a rate of 0.5, a sum limited to 10,000 would give 5,000; scaling before the limit
    // could give more.
    setResult(std::min(val("line316_line5", "WS") + disabilityAmount, disabilityMaximum) * val("rate", "ID"));
}
void FormS1::line318_cal() { setResult(fieldSumValue("chart2_amount318", "S5")); }
void FormS1::line323_cal() { setResult(fieldSumValue("line17", "S11")); }
void FormS1::line324_cal() { setResult(fieldSumValue("chart2_amount324", "S5")); }
// Line 326: amounts transferred from the spouse.
void FormS1::line326_cal() {
    // A line5522 of 1 opens the transfer even when neither status is ticked. Otherwise an amount
    // left on S2 is not counted.
    if (ticked("married", "ID") || ticked("common_law", "ID") || val("line5522", "APPENDIX") == 1)
        setResult(fieldSumValue("line10", "S2"));
    else
        setResult0(0);
}

// Line 330: medical expenses, less what is transferred to the spouse; the transfer
// is lowered to the medical total when that falls below it.
void FormS1::line330_cal() {
    // The total covers the MEDICAL copies, before any transfer in or out.
    double total = fieldSumValue("total", "MEDICAL");
    double toSpouse = val("medicalToSpouse", "APPENDIX");
    // No more than this person's own expenses can be given away. With a total of 500, a transfer
    // of 800 and 100 received, the result is 500 + 100 - 500 = 100, and not a negative figure.
    setResult(total + val("medicalFromSpouse", "APPENDIX") - std::min(toSpouse, total));
    // Corrects the stored transfer as well, in the example from 800 to 500, so that it agrees with
    // the sum used here. The condition is no longer met once the field holds the total. In a batch
    // run the field is left untouched, while the result above is already limited.
    if (toSpouse > total && !inBatch) setFieldValue(formatF(total), "medicalToSpouse", "APPENDIX", 0, taxpayerIndex());
}
// Line 330_1: 3 % of net income, at most 2,011.
void FormS1::line330_1_cal() {
    double x = val("line236", "T1") * medicalThresholdRate;
    // A negative net income must not produce a negative threshold, which line330_2 would add to
    // the expenses.
    if (x < 0) x = 0;
    // An income of 40,000 gives 1,200; 100,000 would give 3,000 and is held at 2,011.
    setResult(std::min(x, medicalThresholdMax));
}
// Expenses of 2,000 against a threshold of 1,200 leave 800, and expenses below the threshold leave
// nothing.
void FormS1::line330_2_cal() { setResult(pos(val("line330") - val("line330_1"))); }
void FormS1::line331_cal() { setResult(fieldSumValue("chart2_amount331", "S5")); }
void FormS1::line332_1_cal() { setResult(val("line330_2") + val("line331")); }
void FormS1::line332_cal() { setResult(val("line332_1")); }

// Total of the credits before the transfer from the spouse; the parental insurance
// lines count only for Quebec residents.
void FormS1::line335_noSpouse_cal() {
    // Sums amounts, not credits: the rate is applied later, in line338. line326 is left for
    // line335 to add, so that this figure stays free of the spouse's transfer.
    double x = 0;
    for (const char* f : {"line300", "line301", "line303", "line305", "line367", "line306", "line308", "line310",
                          "line312", "line363", "line364", "line365", "line368", "line369"})
        x += val(f);
    // The test is needed for line378 above all, since that line is worked out for other provinces
    // too.
    if (province("QC")) x += val("line375") + val("line376") + val("line378");
    // The medical amounts come in through line332 alone. Adding line330_2 or line331 here as well
    // would count them twice.
    for (const char* f : {"line313", "line314", "line315", "line316", "line318", "line319", "line323", "line324",
                          "line332"})
        x += val(f);
    x += val("line5120", "RC269");
    setResult(x);
}
void FormS1::line335_cal() { setResult(val("line335_noSpouse") + val("line326")); }
// creditRate is shared with line414, so a change to the constant moves both the personal credits
// and the labour-sponsored funds credit.
void FormS1::line338_cal() { setResult(val("line335") * creditRate); }
// line349 is already a credit when it arrives from S9, so it is added after the rate and not to
// line335.
void FormS1::line350_cal() { setResult(val("line338") + val("line349")); }
void FormS1::line349_cal() { setResult(fieldSumValue("line9", "S9")); }
void FormS1::disability_child_cal() { setResult(fieldSumValue("disability_child", "S5")); }

// --- Page 2: tax on taxable income.

void FormS1::line29_cal() { setResult(val("line260", "T1")); }
void FormS1::line32_QC_cal() { setResult(val("line260", "T1")); }
// The chart works from this one field, so one set of brackets serves both versions of the page.
void FormS1::line1_cal() { setResult(province("QC") ? val("line32_QC") : val("line29")); }

// Line 37: the tax of the column that holds taxable income.
void FormS1::line37_cal() { setResult(taxChart.tax()); }
// line37 and line40_QC get the same figure, whatever the province; line404_1_cal reads just one of
// them.
void FormS1::line40_QC_cal() { setResult(taxChart.tax()); }

// --- Page 2: credits and federal tax.

// Line 424: federal tax on split income of a person under 18.
void FormS1::line424_cal() {
    // Compares years, not birthdays. For a tax year of 2009 the limit is 1991: a birth year of
    // 1992 passes, and 1991 does not, since that person turns 18 during the year. A year of zero
    // fails the test and gives no tax.
    if (clampedInteger<int>(val("DOB_year", "ID")) > currTaxYear - 18)
        setResult(fieldSumValue("line5", "T1206"));
    else
        setResult0(0);
}
void FormS1::line404_1_cal() {
    // The conditional needs its brackets, because without them line424 would be added only to the
    // line37 branch and be lost for Quebec.
    setResult((province("QC") ? val("line40_QC") : val("line37")) + val("line424"));
}
void FormS1::line404_cal() { setResult(val("line404_1")); }
void FormS1::line350_1_cal() { setResult(val("line350")); }
// Line 425: dividend tax credit, other than eligible at 13.3333 %, eligible at 18.9655 %.
void FormS1::line425_cal() {
    // line120 includes line180, so the eligible part is the difference. With line120 2,700 and
    // line180 1,250, the parts are 1,250 and 1,450, and the credit is about 166.67 + 275.00 =
    // 441.67.
    double other = val("line180", "T1");
    setResult(other * year::dividendCreditRate + (val("line120", "T1") - other) * year::eligibleDividendCreditRate);
}
void FormS1::line426_cal() { setResult(val("line6774", "T626")); }
void FormS1::line427_cal() { setResult(val("line124", "T691")); }
void FormS1::line44_1_cal() {
    setResult(val("line350_1") + val("line425") + val("line426") + val("line427"));
}
void FormS1::line44_cal() { setResult(val("line44_1")); }
// The same four credits as line44_1, kept under the Quebec name. A credit added to one of the two
// sums belongs in the other and in both lists of sources.
void FormS1::line47_1_QC_cal() {
    setResult(val("line350_1") + val("line425") + val("line426") + val("line427"));
}
void FormS1::line47_QC_cal() { setResult(val("line47_1_QC")); }
// Line 429: basic federal tax.
void FormS1::line429_cal() {
    // Credits above the tax are lost here and not refunded: tax of 5,000 with credits of 6,000
    // gives zero.
    setResult(pos(val("line404") - (province("QC") ? val("line47_QC") : val("line44"))));
}
// Line 405: foreign tax credit, the largest credit of each country slot over the T2209 copies.
void FormS1::line405_cal() {
    // Yukon and Quebec read the second set of T2209 fields, the others the first. The slot number
    // is put in for %i in the loop.
    const char* stem = province("YT") || province("QC") ? "MamountCountry%i" : "amountCountry%i";
    double x = 0;
    // The maximum is taken within a slot and the sum over the slots. If two copies show 100 and
    // 250 in slot 0 and one shows 80 in slot 1, the result is 330.
    for (int k = 0; k <= 4; ++k) x += fieldMaxValue(format(stem, k), "T2209");
    setResult(x);
}
// The floor covers the foreign tax credit only. The T2038(IND) amount is added after it, so it
// remains in full even when the credit uses up line429.
void FormS1::line406_cal() { setResult(pos(val("line429") - val("line405")) + val("line7", "T2038(IND)")); }

// Federal logging tax credit: two thirds of the provincial logging tax (at most a tenth
// of logging income), limited to a tenth of taxable income; British Columbia and Quebec only.
void FormS1::federal_logging_tax_credit_cal() {
    // The credit is the smaller of two ceilings: k, a tenth of income after deductions, and two
    // thirds of l, which comes from the logging figures.
    double deductions = 0;
    for (const char* f : {"line207", "line212", "line217", "line221", "line222", "line224", "line229", "line231",
                          "line232"})
        deductions += val(f, "T1");
    // line235 and line257_1 are taken off beside the summed deductions. Total income of 100,000
    // with 20,000 in all to subtract gives 8,000. The result may be negative at this point.
    double k = (val("line150", "T1") - deductions - val("line235", "T1") - val("line257_1", "T1")) / 10;
    // Stays zero outside the two provinces, and so the credit cannot rise above zero there.
    double l = 0;
    if (province("BC") || province("QC")) {
        bool bc = province("BC");
        double income = val(bc ? "BCLoggingIncome" : "QCLoggingIncome", "APPENDIX");
        double tax = val(bc ? "BCLoggingTax" : "QCLoggingTax", "APPENDIX");
        // Limits the provincial tax to a tenth of logging income: tax of 4,000 on an income of
        // 30,000 gives 3,000.
        l = tax <= income / 10 ? tax : income / 10;
    }
    // With k at 8,000 and l at 3,000 the credit is 2,000. l is a double, so 2 * l / 3 keeps its
    // fraction, and the floor turns a negative k into zero.
    setResult(pos(std::min(k, 2 * l / 3)));
}
void FormS1::line409_cal() {
    setResult(fieldSumValue("box105", "T5013") + fieldSumValue("box105", "T5013A") + fieldSumValue("box14", "T5003") +
              val("line409_1", "APPENDIX"));
}
// Line 410: political contribution credit, at most 650, limited to federal tax unless
// the minimum tax applies.
void FormS1::line410_cal() {
    double credit;
    // Above the top of the scale the credit is fixed at the maximum. Up to that point the
    // worksheet has a result for each of three columns, and the largest one is used.
    if (val("line409") > politicalCredit.top)
        credit = politicalCreditMaximum;
    else
        credit = std::max({val("line410_col1_line7", "WS"), val("line410_col2_line7", "WS"),
                           val("line410_col3_line7", "WS")});
    // This limit comes last, so that it also holds for the fixed maximum: a credit of 500 against
    // a line406 of 300 becomes 300. A non-zero line95 marks the minimum tax, where line417 does
    // not start from line406 and the limit is not applied.
    if (val("line95", "T691") == 0) credit = std::min(credit, val("line406", "S1"));
    setResult(credit);
}
void FormS1::line412_cal() {
    double col6 = val("col6", "T2038(IND)");
    // The two columns are alternatives and are not added; col7 counts only when col6 is zero.
    setResult(col6 != 0 ? col6 : val("col7", "T2038(IND)"));
}
// Line 414: labour-sponsored funds credit, 15 % of the cost up to 750.
void FormS1::line414_cal() { setResult(std::min(val("line413") * creditRate, labourFundsMaximum)); }
void FormS1::line415_cal() { setResult(fieldSumValue("box10", "RC210")); }
// line410 is already limited to line406, but line412 and line414 are not, so this sum can exceed
// the tax. The floor in line417_cal deals with that.
void FormS1::line416_cal() { setResult(val("line410") + val("line412") + val("line414")); }
void FormS1::line416_1_cal() { setResult(val("line416")); }
// Line 417: net federal tax before the additional taxes.
void FormS1::line417_cal() {
    // The order of the tests matters: the minimum tax goes before the split income tax when both
    // are present. In those two cases the figure comes ready from T691 or T1206, and line416_1 is
    // not subtracted here.
    double x;
    if (val("line95", "T691") != 0)
        x = val("line6791", "T691");
    else if (val("line424") != 0)
        x = val("line18", "T1206");
    else
        x = val("line406") - val("line416_1");
    // The logging credit comes off in all three cases, and the floor is applied once, after it.
    // With line406 3,000, credits of 700 and a logging credit of 2,500 the result is zero, not
    // -200.
    setResult(pos(x - val("federal_logging_tax_credit")));
}
void FormS1::line418_cal() {
    // Quebec uses a single T1172 line; elsewhere the larger of two lines is taken, not their sum.
    if (province("QC"))
        setResult(val("line16", "T1172"));
    else
        setResult(std::max(val("line10", "T1172"), val("line13", "T1172")));
}
// line415 and line418 are added after the floor of line417, so unused credits do not reduce them.
void FormS1::line420_cal() { setResult(val("line417") + val("line415") + val("line418")); }
void FormS1::basic_federal_tax_cal() {
    // Puts the dividend credit and line426 back on top of line429, which was reduced by them. With
    // 5,000, 441 and zero, the figure starts at 5,441.
    double x = val("line429") + val("line425") + val("line426");
    // The Quebec amount is subtracted for Quebec residents only, whereas line441 is subtracted for
    // everyone; the floor follows both.
    if (province("QC")) x -= val("line440_QC", "T1");
    x -= val("line441", "T1");
    setResult(pos(x));
}

}  // namespace qm

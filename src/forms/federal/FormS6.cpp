#include "forms/federal/FormS6.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/statements/StatementBlocks.h"
#include "forms/year2009/ProvincialTables.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {

// Statements and slips whose positive net income is working income.
const char* const incomeForms[] = {"T2032", "T2121", "T2124", "T2125", "T5013", "T5013A"};

// The figures of the province of residence; the federal ones for a province without its own.
const year::WorkingIncomeFigures& parameters() { return year::provincialRowOf(currProvince).s6; }

// The province's parameter of a line for the family of the return being calculated;
// an answer is read only where the line's value depends on it (its declared sources).
double parameter(year::ByFamily year::WorkingIncomeFigures::*line) {
    // The argument is a pointer to a member, so one lookup serves each line that has a figure per
    // family type. The province's row is fetched on every call, so a change of province takes
    // effect at the next calculation.
    const year::ByFamily& p = parameters().*line;
    // True when having a dependant changes the figure, with or without a spouse. For figures of 10
    // single, 10 with a dependant, 15 with a spouse and 15 with both, this is false and
    // line381_yes is not read.
    const bool byDependant = p.single != p.dependant || p.spouse != p.both;
    // The same test for the spouse. With the figures 10, 10, 15 and 15 it is true, so a ticked
    // line382_yes selects 15. If a table starts to vary by an answer it ignored before, the links
    // of that line in add_cal_srcs need the answer too.
    const bool bySpouse = p.single != p.spouse || p.dependant != p.both;
    const bool dependant = byDependant && ticked("line381_yes");
    const bool spouse = bySpouse && ticked("line382_yes");
    // An answer that was not read counts as no. That is harmless because the figures on either
    // side of it are equal.
    return dependant ? (spouse ? p.both : p.dependant) : (spouse ? p.spouse : p.single);
}

}  // namespace

void FormS6s::init() {
    FormBase::init();
    add_formData();
}

void FormS6::add_fields() {
    FormData::add_fields();
    // pageNum is set before each group of fields, so moving a new_field call past one of these
    // assignments changes its page. Page 0 holds the working values that the other lines test.
    pageNum = 0;
    new_field("forceSave", fieldTypeNumber, subTypeNone, -1, "1");
    new_field("eligible", fieldTypeNumber);
    // The last argument marks a spouse field: its calculation runs on one return and the result
    // lands on the other. Together with spouse_spouseNonEligible it tells this return what the
    // other one answered.
    new_field("spouse_line382_yes", fieldTypeText, subTypeNone, -1, nullptr, false, true);
    new_field("spouseNonEligible", fieldTypeText);
    new_field("spouse_spouseNonEligible", fieldTypeText, subTypeNone, -1, nullptr, false, true);

    // Eligibility, working income and adjusted net income.
    pageNum = 1;
    for (const char* f : {"self_in_prison", "line381_yes", "line381_no", "line382_yes", "line382_no"})
        new_field(f, fieldTypeText);
    // The spouse argument has to be true for the column 2 amounts copied from the other return,
    // and false for those worked out from this return's own fields, such as line9_col2.
    auto money = [this](const char* name, bool spouse = false) {
        new_field(name, fieldTypeMoney, subTypeNone, -1, nullptr, false, spouse);
    };
    money("line3_col1");
    money("line3_col2", true);
    money("line383");
    money("line384", true);
    money("line5_col1");
    money("line5_col2", true);
    money("line385");
    money("line386", true);
    money("line7_col1");
    money("line387");
    money("line8");
    money("line9_col1");
    money("line9_col2");
    money("line388");
    money("line389", true);
    for (const char* f : {"line11_col1", "line11_col2", "line12_col1", "line12_col2", "line13_col1", "line13_col2",
                          "line14_col1", "line390", "line15"})
        money(f);
    for (const char* f : {"line391_yes", "line391_no", "line392_yes", "line392_no", "line394_yes", "line394_no"})
        new_field(f, fieldTypeText);

    // The benefit and the disability supplement.
    pageNum = 2;
    money("line16");
    new_field("line17", fieldTypeMoney, subTypeNone, -1, year::figureText(year::s6Line17).c_str());
    money("line18");
    new_field("line19", fieldTypePercent, subTypeNone, 1, year::figureText(year::s6Line19Percent).c_str());
    for (const char* f : {"line20", "line21", "line22_1", "line22", "line23", "line24", "line25"}) money(f);
    new_field("line26", fieldTypePercent, subTypeNone, 1, year::figureText(year::s6Line26Percent).c_str());
    for (const char* f : {"line27_1", "line27", "line28", "line29"}) money(f);
    new_field("line30", fieldTypeMoney, subTypeNone, -1, year::figureText(year::s6Line30).c_str());
    money("line31");
    new_field("line32", fieldTypePercent, subTypeNone, 1, year::figureText(year::s6Line32Percent).c_str());
    for (const char* f : {"line33", "line34_1", "line34", "line35", "line36", "line37"}) money(f);
    new_field("line38", fieldTypePercent, subTypeNone, 1);
    for (const char* f : {"line39_1", "line39", "line40", "line41", "line42"}) money(f);
}

// Start values: the parameters of a single person outside the provinces with their own.
void FormS6::init_value() {
    // Starts as eligible, the same result eligible_cal gives when none of its exclusions applies.
    field("eligible")->setFieldValue("1");
    field("spouseNonEligible")->setFieldValue("1");  // no spouse until the marital status says so
    field("line391_yes")->setFieldValue("X");
    const year::WorkingIncomeFigures& single = year::federalWorkingIncome;
    field("line21")->setFieldValue(year::figureText(single.line21.single));
    field("line24")->setFieldValue(year::figureText(single.line24.single));
    field("line36")->setFieldValue(year::figureText(single.line36.single));
    field("line38")->setFieldValue(year::figureText(single.line38));
    // A zero in these fields is a value of its own and must not turn blank. Five of them are
    // spouse fields; line385 has no calculation and is the source of line386 on the other return.
    for (const char* f : {"line3_col2", "line384", "line385", "line5_col2", "line386", "line389"})
        field(f)->noAutoClear = true;
}

// Each list has to match what the calculation of that field reads, including reads made through
// helpers such as spouseCounts, claimsSupplement and parameter. A value that is read but not
// linked would leave the field stale when it changes.
void FormS6s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "spouse_line382_yes", {"line382_yes"});
    links(t, "spouseNonEligible",
          {"ID married", "ID common_law", "ID widowed", "APPENDIX line5522_1", "APPENDIX spouseNonResident"});
    links(t, "spouse_spouseNonEligible", {"spouseNonEligible"});
    links(t, "line3_col1", {"T1 line101", "T1 line104"});
    links(t, "line3_col2", {"spouse_line382_yes", "spouse_spouseNonEligible", "line3_col1"});
    links(t, "line383", {"T4A education_amount_eligible", "T4A educationAmount"});
    links(t, "line384", {"line383", "spouse_line382_yes", "spouse_spouseNonEligible"});
    // The income forms are linked unconditionally, the farming statements only if present.
    // line5_col1_cal reads the two groups with different functions for the same reason, so a form
    // added to one list is linked and summed in the same way.
    for (const char* form : incomeForms) t.add_field_src("line5_col1", "only_income", form);
    for (const char* form : farmingStatements) linkIfPresent(t, "line5_col1", "only_income", form);
    links(t, "line5_col2", {"spouse_line382_yes", "spouse_spouseNonEligible", "line5_col1"});
    links(t, "line386", {"line385", "spouse_line382_yes", "spouse_spouseNonEligible"});
    links(t, "line7_col1", {"line3_col1", "line383", "line5_col1", "line385"});
    // Uses this return's own answers, whereas line3_col2, line384, line5_col2 and line386 are
    // linked to the mirrored ones. Mixing the two sets would gate an amount by the wrong person's
    // claim.
    links(t, "line387", {"line382_yes", "spouseNonEligible", "line3_col2", "line384", "line5_col2", "line386"});
    links(t, "line389", {"line388", "spouse_line382_yes", "spouse_spouseNonEligible"});
    links(t, "line8", {"line7_col1", "line387"});
    links(t, "line9_col1", {"T1 line236", "S3 line5230"});
    links(t, "line9_col2", {"line382_yes", "spouseNonEligible", "ID spouse_net_income", "APPENDIX line5230"});
    links(t, "line11_col1", {"T1 line213", "APPENDIX line232_23"});
    links(t, "line11_col2", {"line382_yes", "spouseNonEligible", "ID spouse_UCCB_repayment", "APPENDIX line5538"});
    links(t, "line12_col1", {"line9_col1", "line388", "line11_col1"});
    links(t, "line12_col2", {"line9_col2", "line389", "line11_col2"});
    links(t, "line13_col1", {"T1 line117", "T1 line125"});
    links(t, "line13_col2", {"line382_yes", "spouseNonEligible", "ID spouse_UCCB", "APPENDIX line5537"});
    links(t, "line14_col1", {"line12_col1", "line13_col1"});
    links(t, "line390", {"line382_yes", "spouseNonEligible", "line12_col2", "line13_col2"});
    links(t, "line15", {"line14_col1", "line390"});
    links(t, "eligible", {"self_in_prison", "line381_yes", "line382_yes", "ID DOB_year", "ID entry_month",
                          "ID entry_day", "ID departure_month", "ID departure_day", "S11 line6_1"});
    links(t, "line16", {"line391_yes", "eligible", "line8"});
    links(t, "line17", {"ID dec31_province_internal", "line382_yes"});
    for (const char* f : {"line19", "line21", "line24", "line26", "line36"})
        links(t, f, {"ID dec31_province_internal", "line381_yes", "line382_yes"});
    links(t, "line30", {"ID dec31_province_internal"});
    links(t, "line32", {"ID dec31_province_internal", "line382_yes"});
    // The province is a source because the cap is read straight from its table row and has no
    // field of its own.
    links(t, "line34_1", {"ID dec31_province_internal", "line33"});
    links(t, "line38", {"ID dec31_province_internal", "line394_yes"});
    links(t, "line18", {"line16", "line17"});
    links(t, "line20", {"line18", "line19"});
    links(t, "line22_1", {"line20", "line21"});
    links(t, "line22", {"line22_1"});
    links(t, "line23", {"line15"});
    links(t, "line25", {"line23", "line24"});
    links(t, "line27_1", {"line25", "line26"});
    links(t, "line27", {"line27_1"});
    links(t, "line28", {"line22", "line27"});
    links(t, "line29", {"eligible", "line392_yes", "line7_col1"});
    links(t, "line31", {"line29", "line30"});
    links(t, "line33", {"line31", "line32"});
    links(t, "line34", {"line34_1"});
    links(t, "line35", {"eligible", "line392_yes", "line15"});
    links(t, "line37", {"line35", "line36"});
    links(t, "line39_1", {"line37", "line38"});
    links(t, "line39", {"line39_1"});
    links(t, "line40", {"line34", "line39"});
    links(t, "line41", {"line28"});
    links(t, "line42", {"line40", "line41"});
}

// Each entry is the name of a field followed by _cal. A new calculated field needs its method
// declared, listed here and given its sources in add_cal_srcs.
QM_METHODS_BEGIN(FormS6, FormData)
    QM_CAL(spouse_line382_yes_cal)
    QM_CAL(spouseNonEligible_cal)
    QM_CAL(spouse_spouseNonEligible_cal)
    QM_CAL(eligible_cal)
    QM_CAL(line3_col1_cal)
    QM_CAL(line3_col2_cal)
    QM_CAL(line383_cal)
    QM_CAL(line384_cal)
    QM_CAL(line5_col1_cal)
    QM_CAL(line5_col2_cal)
    QM_CAL(line386_cal)
    QM_CAL(line7_col1_cal)
    QM_CAL(line387_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_col1_cal)
    QM_CAL(line9_col2_cal)
    QM_CAL(line389_cal)
    QM_CAL(line11_col1_cal)
    QM_CAL(line11_col2_cal)
    QM_CAL(line12_col1_cal)
    QM_CAL(line12_col2_cal)
    QM_CAL(line13_col1_cal)
    QM_CAL(line13_col2_cal)
    QM_CAL(line14_col1_cal)
    QM_CAL(line390_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line22_1_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_1_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_cal)
    QM_CAL(line29_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line32_cal)
    QM_CAL(line33_cal)
    QM_CAL(line34_1_cal)
    QM_CAL(line34_cal)
    QM_CAL(line35_cal)
    QM_CAL(line36_cal)
    QM_CAL(line37_cal)
    QM_CAL(line38_cal)
    QM_CAL(line39_1_cal)
    QM_CAL(line39_cal)
    QM_CAL(line40_cal)
    QM_CAL(line41_cal)
    QM_CAL(line42_cal)
QM_METHODS_END

// The spouse's column counts when an eligible spouse is claimed and the return has a spouse whose amounts count.
bool FormS6::spouseCounts() { return ticked("line382_yes") && !ticked("spouseNonEligible"); }
// Used while filling the spouse fields of the other return: both flags say what that return
// claims, so an amount is passed over only if the receiver counts this person as an eligible
// spouse.
bool FormS6::mirroredSpouseCounts() { return ticked("spouse_line382_yes") && !ticked("spouse_spouseNonEligible"); }
bool FormS6::claimsSupplement() { return ticked("line392_yes") && val("eligible") == 1; }

// The other return's answer to "eligible spouse".
void FormS6::spouse_line382_yes_cal() { setResultText(fieldValue("line382_yes").stringValue()); }

// "1" unless the return has a spouse whose amounts count.
void FormS6::spouseNonEligible_cal() {
    // A widowed person keeps a spouse for this purpose only when line5522_1 of the appendix is 1.
    bool spouse = ticked("married", "ID") || ticked("common_law", "ID") ||
                  (ticked("widowed", "ID") && val("line5522_1", "APPENDIX") == 1);
    // Comes last because non-residence overrides the marital status: a married person with a
    // non-resident spouse is treated as having none.
    if (ticked("spouseNonResident", "APPENDIX")) spouse = false;
    // The flag is negative: the text 1 reads as ticked and switches the spouse's column off, and
    // empty text lets it count.
    setResultText(spouse ? "" : "1");
}

// Passes this return's own flag to the other return, where mirroredSpouseCounts reads it.
void FormS6::spouse_spouseNonEligible_cal() { setResultText(fieldValue("spouseNonEligible").stringValue()); }

// Eligibility: not in prison, resident all year, 19 or older or with an eligible spouse or dependant,
// not a full-time student for more than 3 months without an eligible dependant.
void FormS6::eligible_cal() {
    // A single failed condition is enough. For tax year 2009 a birth year of 1991 fails the age
    // test unless a dependant or spouse is claimed, while 1990 passes because the person turns 19
    // during the year. Entry and departure count only when both month and day are filled in. Three
    // months of full-time study pass and four do not, unless a dependant is claimed; a spouse
    // alone does not lift that rule.
    bool eligible = true;
    if (ticked("self_in_prison"))
        eligible = false;
    else if (val("entry_month", "ID") != 0 && val("entry_day", "ID") != 0)
        eligible = false;
    else if (val("departure_month", "ID") != 0 && val("departure_day", "ID") != 0)
        eligible = false;
    else if (val("DOB_year", "ID") > currTaxYear - 19 && !ticked("line381_yes") && !ticked("line382_yes"))
        eligible = false;
    else if (!ticked("line381_yes") && val("line6_1", "S11") > 3)
        eligible = false;
    setResult0(eligible ? 1 : 0);
}

// Line 3: employment income.
void FormS6::line3_col1_cal() { setResult(val("line101", "T1") + val("line104", "T1")); }
void FormS6::line3_col2_cal() {
    if (mirroredSpouseCounts()) setResult(val("line3_col1")); else setResult0(0);
}

// Line 383: taxable scholarships over the exemption, none when a T4A slip has the education amount box ticked.
void FormS6::line383_cal() {
    // One slip with the box ticked is enough to bring the whole amount to zero, whatever the other
    // slips hold.
    if (fieldCountValue("education_amount_eligible", "T4A") != 0) {
        setResult(0);
        return;
    }
    // The slips are added up before the exemption comes off, so it is granted once and not per
    // slip. If it were 500, two slips of 400 would leave 300, and one slip of 400 would leave 0.
    const double scholarships = fieldSumValue("educationAmount", "T4A");
    setResult(scholarships > year::s6ScholarshipExemption ? scholarships - year::s6ScholarshipExemption : 0);
}
void FormS6::line384_cal() {
    if (mirroredSpouseCounts()) setResult(val("line383")); else setResult0(0);
}

// Line 5: self-employment income of the statements and partnership slips.
void FormS6::line5_col1_cal() {
    // Both groups are read from the same field, only_income, so each listed form has to provide
    // one.
    double income = 0;
    for (const char* form : incomeForms) income += fieldSumValue("only_income", form);
    for (const char* form : farmingStatements) income += linkedSum("only_income", form);
    setResult(income);
}
void FormS6::line5_col2_cal() {
    if (mirroredSpouseCounts()) setResult(val("line5_col1")); else setResult0(0);
}
void FormS6::line386_cal() {
    if (mirroredSpouseCounts()) setResult(val("line385")); else setResult0(0);
}

// Line 7: working income.
void FormS6::line7_col1_cal() {
    // Added without a floor, so a negative component would lower the total.
    setResult(val("line3_col1") + val("line383") + val("line5_col1") + val("line385"));
}
void FormS6::line387_cal() {
    // The spouse amounts were already gated when the other return sent them. Testing again with
    // this return's own answers means a withdrawn claim zeroes the total even if those amounts
    // have not been refreshed.
    if (spouseCounts())
        setResult(val("line3_col2") + val("line384") + val("line5_col2") + val("line386"));
    else
        setResult0(0);
}
// Line 8: family working income.
void FormS6::line8_cal() { setResult(val("line7_col1") + val("line387")); }

// Line 9: net income less the taxable capital gains of the Schedule 3 amount.
void FormS6::line9_col1_cal() { setResult(pos(val("line236", "T1") - val("line5230", "S3"))); }
// Takes the spouse's net income from the identification and appendix fields and not from the other
// return's S6, so the figures there have to be filled in. A capital gains amount above net income
// gives 0.
void FormS6::line9_col2_cal() {
    if (spouseCounts())
        setResult(pos(val("spouse_net_income", "ID") - val("line5230", "APPENDIX")));
    else
        setResult0(0);
}
// line388 has no calculation here, and what is entered there reaches the spouse's column of the
// other return through this method.
void FormS6::line389_cal() {
    if (mirroredSpouseCounts()) setResult(val("line388")); else setResult0(0);
}

// Line 11: UCCB and registered disability savings plan repayments.
void FormS6::line11_col1_cal() { setResult(val("line213", "T1") + val("line232_23", "APPENDIX")); }
// Follows column 1 with the spouse's figures: the first term is the UCCB repayment, the second the
// amount kept in the appendix.
void FormS6::line11_col2_cal() {
    if (spouseCounts())
        setResult(val("spouse_UCCB_repayment", "ID") + val("line5538", "APPENDIX"));
    else
        setResult0(0);
}
void FormS6::line12_col1_cal() { setResult(val("line9_col1") + val("line388") + val("line11_col1")); }
void FormS6::line12_col2_cal() { setResult(val("line9_col2") + val("line389") + val("line11_col2")); }

// Line 13: UCCB and registered disability savings plan income.
void FormS6::line13_col1_cal() { setResult(val("line117", "T1") + val("line125", "T1")); }
void FormS6::line13_col2_cal() {
    if (spouseCounts())
        setResult(val("spouse_UCCB", "ID") + val("line5537", "APPENDIX"));
    else
        setResult0(0);
}

// Line 14: adjusted net income.
void FormS6::line14_col1_cal() { setResult(pos(val("line12_col1") - val("line13_col1"))); }
void FormS6::line390_cal() {
    if (spouseCounts()) setResult(pos(val("line12_col2") - val("line13_col2"))); else setResult0(0);
}
// Line 15: adjusted family net income.
void FormS6::line15_cal() { setResult(val("line14_col1") + val("line390")); }

// Line 16: family working income, when the benefit is claimed by an eligible person.
void FormS6::line16_cal() {
    setResult(ticked("line391_yes") && val("eligible") == 1 ? val("line8") : 0);
}

// Line 17: working-income threshold.
void FormS6::line17_cal() { setResult(parameter(&year::WorkingIncomeFigures::line17)); }

// Income up to the threshold earns nothing. With a threshold of 3,000, income of 6,000 leaves
// 3,000 and income of 2,500 leaves 0.
void FormS6::line18_cal() { setResult(pos(val("line16") - val("line17"))); }

// Line 19: phase-in rate (percent).
void FormS6::line19_cal() { setResult(parameter(&year::WorkingIncomeFigures::line19)); }

void FormS6::line20_cal() { setResult(val("line18") * val("line19")); }

// Line 21: maximum benefit.
void FormS6::line21_cal() { setResult(parameter(&year::WorkingIncomeFigures::line21)); }

void FormS6::line22_1_cal() { setResult(std::min(val("line20"), val("line21"))); }
void FormS6::line22_cal() { setResult(val("line22_1")); }
void FormS6::line23_cal() { setResult(val("line15")); }

// Line 24: net-income threshold.
void FormS6::line24_cal() { setResult(parameter(&year::WorkingIncomeFigures::line24)); }

// Family net income up to the threshold costs nothing. With a threshold of 10,000, income of
// 12,000 leaves 2,000 to be reduced on.
void FormS6::line25_cal() { setResult(pos(val("line23") - val("line24"))); }

// Line 26: reduction rate (percent).
void FormS6::line26_cal() { setResult(parameter(&year::WorkingIncomeFigures::line26)); }

void FormS6::line27_1_cal() { setResult(val("line25") * val("line26")); }
void FormS6::line27_cal() { setResult(val("line27_1")); }
// Line 28: the benefit.
void FormS6::line28_cal() { setResult(pos(val("line22") - val("line27"))); }

// Line 29: own working income, when the supplement is claimed by an eligible person.
void FormS6::line29_cal() { setResult(claimsSupplement() ? val("line7_col1") : 0); }

// Line 30: supplement working-income threshold.
void FormS6::line30_cal() { setResult(parameter(&year::WorkingIncomeFigures::line30)); }

void FormS6::line31_cal() { setResult(pos(val("line29") - val("line30"))); }

// Line 32: supplement phase-in rate (percent).
void FormS6::line32_cal() { setResult(parameter(&year::WorkingIncomeFigures::line32)); }

void FormS6::line33_cal() { setResult(val("line31") * val("line32")); }

// Line 34: the supplement, at most the province's maximum.
void FormS6::line34_1_cal() { setResult(std::min(val("line33"), parameters().line34Cap)); }
void FormS6::line34_cal() { setResult(val("line34_1")); }

// Line 35: adjusted family net income, when the supplement is claimed.
void FormS6::line35_cal() { setResult(claimsSupplement() ? val("line15") : 0); }

// Line 36: supplement net-income threshold.
void FormS6::line36_cal() { setResult(parameter(&year::WorkingIncomeFigures::line36)); }

void FormS6::line37_cal() { setResult(pos(val("line35") - val("line36"))); }

// Line 38: supplement reduction rate (percent), halved when both spouses are entitled to it.
void FormS6::line38_cal() {
    // Read directly from the table row because this rate does not depend on the family type, so
    // parameter is not needed.
    const double rate = parameters().line38;
    // Halving shares one reduction between the spouses: a rate of 20 becomes 10 on each of the two
    // returns. With line394_yes unticked the full rate applies.
    setResult(ticked("line394_yes") ? rate / 2 : rate);
}

void FormS6::line39_1_cal() { setResult(val("line37") * val("line38")); }
void FormS6::line39_cal() { setResult(val("line39_1")); }
// Line 40: the supplement.
void FormS6::line40_cal() { setResult(pos(val("line34") - val("line39"))); }
void FormS6::line41_cal() { setResult(val("line28")); }
// Line 42: benefit plus supplement (T1 line 453).
void FormS6::line42_cal() { setResult(val("line40") + val("line41")); }

// The yes/no pairs are exclusive; only one return of a couple may claim the benefit.
void FormS6::Form_Change(FieldData* changed) {
    // Each call is given one pair and the field that changed, and it keeps the yes and no boxes
    // from being ticked together.
    optionBox("line381_yes", "line381_no", changed);
    optionBox("line382_yes", "line382_no", changed);
    optionBox("line391_yes", "line391_no", changed);
    optionBox("line392_yes", "line392_no", changed);
    optionBox("line394_yes", "line394_no", changed);
    // The check below is needed only when line391_yes has just been ticked and there are two
    // returns. Clearing the box, or changing line392_yes for the supplement, ends here.
    if (changed->fieldName != "line391_yes" || changed->value.empty() || taxpayerNumber != 2) return;
    // Returns are indexed 0 and 1, so the other one is simply the opposite index.
    const int other = taxpayerIndex() == 0 ? 1 : 0;
    FieldData* spouseClaim = findField("line391_yes", "S6", 0, other);
    if (spouseClaim && !spouseClaim->value.empty()) {
        setMsgBox("You cannot claim the credit since your spouse has claimed. (form S6)");
        // The existing claim wins and the new tick is taken back; the spouse's return is not
        // touched.
        changed->setFieldValue("");
    }
}

// Decided by the final amount and not by the claim, so a claim reduced to zero by income is not
// printed.
int FormS6::printNum() { return field("line42")->numValue != 0 ? 0 : -1; }

}  // namespace qm

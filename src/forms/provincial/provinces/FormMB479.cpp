/*
 * Works out the Manitoba credits through named fields: a calculation reads other fields with val()
 * and writes its own line with setResult(). Personal credits less a share of family income end in
 * line19; the property and school tax credits end in line38. Line42 joins the two, line44 adjusts
 * them for social assistance, and the caregiver and other credits are added down to line56. The
 * field declarations, the links in add_internal_srcs and the method table describe the same lines,
 * so a changed calculation usually needs its links changed as well.
 */
#include "forms/provincial/provinces/FormMB479.h"
#include <algorithm>
#include <cmath>
#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
// The family net income block: the spouse's column left out for a spouse in
// prison or separated involuntarily.
constexpr FamilyIncomeBlock family{1, "line6", true, "spouse_in_prison", {"line6089", "line6089_1", "line6089_2"}};
// Personal tax credits.
constexpr double basicCredit = own.mb479BasicCredit;      // lines 7, 9 and 13
constexpr double seniorCredit = own.mb479SeniorCredit;     // lines 8, 10, 11 and 6095 a person
constexpr double line6097Credit = own.mb479Line6097Credit;
constexpr double line6099Credit = own.mb479Line6099Credit;
// One rate serves both income tests, so changing it moves the personal credits (line18) and the
// property credit maximum (line27) together.
constexpr double incomeRate = own.mb479Line18Rate;      // lines 18 and 27
// Education property tax credit and school tax credit.
constexpr double rentShare = own.mb479Line6110_1Rate;
// line26_cal chooses between these two with senior(), before the income reduction.
constexpr double propertyMaximum = own.mb479Line26, seniorPropertyMaximum = own.mb479Line26Senior;
constexpr double propertyFloor = own.mb479Line28_1Floor;
constexpr double advanceCap = own.mb479Line6114Cap;       // line 6114
constexpr double schoolCredit = own.mb479SchoolCredit, schoolIncome = own.mb479SchoolIncome;
// Only the school tax above this amount counts towards the credit; line6122_1_cal subtracts it.
constexpr double schoolTaxFloor = own.mb479Line6122_1Floor;
constexpr int schoolAge = 55;
// Primary caregiver tax credit: a year of care.
constexpr double caregiverCredit = own.mb479CaregiverCredit;
// Both the divisor in credit_cal and the largest day count that form_validate accepts, so one row
// cannot earn more than a full year's credit.
constexpr double careDays = own.mb479CareDays;
// Line 6130: the percentage of the credits kept with social assistance, at most this.
constexpr double keptPercentCap = own.mb479Line6130Percent;
// form_validate names day1, day2 and day3 one by one, so a higher count here needs the new rows
// added there as well.
constexpr int caregiverRows = 3;
constexpr int residenceRows = 4;

// Builds the name of a field in a numbered row: stem "day" and row 2 give "day2". Declarations,
// links and credit_cal share it so that the names match.
std::string cell(const char* stem, int row) { return format("%@%i", stem, row); }
bool couple() { return ticked("married", "ID") || ticked("common_law", "ID"); }
// Relies on the federal worksheet's age amount line being other than 0 instead of working out the
// age from the birth year, as line10_cal does for the spouse.
bool senior() { return val("line301_line1", "WS") != 0; }
}  // namespace

// The base init comes first, and internalField is set before add_formData runs, so that call
// already finds the flag decided. Keep this order.
void FormMB479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// Declares just the forced save marker and the final result; the working lines that lead to line56
// are declared in add_internal_fields.
void FormMB479::add_fields() {
    FormData::add_fields();
    new_field("forceSave", fieldTypeNumber, subTypeNone, -1, "1");
    pageNum = 2;
    new_field("line56", fieldTypeMoney);  // Manitoba credits
}

void FormMB479::add_internal_fields() {
    // Lines that pass no number of decimals get -1 here; the calls below ask for 0 or 2 where a
    // line needs its own precision.
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    auto text = [this](const std::string& name) { new_field(name, fieldTypeText); };
    // Page 1: personal tax credits.
    pageNum = 1;
    // Adds the fields of the family net income block, whose result line6 feeds line18_1, line27_1
    // and line6120. The boxes the block refers to by name are declared separately in the next
    // statement.
    family.declare(*this);
    for (const char* box : {"line6089", "line6089_1", "line6089_2", "spouse_in_prison"}) text(box);
    for (const char* line : {"line7", "line8", "line9", "line10", "line11"}) money(line);
    money("line6090", 0);
    money("line6090_1");
    money("line13");
    // Each count has a money field with the suffix "_1" beside it: line6095 holds the number of
    // persons and line6095_1 the credit for them.
    for (const char* count : {"line6095", "line6097", "line6099"}) {
        new_field(count, fieldTypeNumber);
        money((std::string(count) + "_1").c_str());
    }
    money("line6105", 0);
    for (const char* line : {"line18", "line18_1", "line19"}) money(line);
    // Page 2: residences, the education property tax credit and the school tax credit.
    pageNum = 2;
    // These rows record where the taxpayer lived. The rent in them is not added up by a
    // calculation here: the property credit starts from line6110, which is entered on its own.
    for (int row = 1; row <= residenceRows; ++row) {
        const std::string r = format("residence%d", row);
        text(r + "_address1");
        text(r + "_address2");
        new_field(r + "_num_of_month", fieldTypeNumber);
        new_field(r + "_rent", fieldTypeMoney);
        text(r + "_individual");
        text(r + "_landlord");
        text(r + "_roll_number");
    }
    money("line6110", 0);
    money("line6110_1");
    money("line6112", 0);
    money("line6114", 0);
    money("line6116", 0);
    // The year's figure is the default text of the field. No method calculates this line;
    // line25_cal subtracts whatever it holds.
    new_field("line24", fieldTypeMoney, subTypeNone, -1, year::figureText(own.mb479Line24).c_str());
    for (const char* line : {"line25", "line26", "line27", "line27_1", "line28", "line28_1", "line29", "line30",
                             "line31"})
        money(line);
    money("line6120", 0);
    money("line6122", 0);
    for (const char* line : {"line6122_1", "line34", "line35", "line36", "line36_1"}) money(line);
    money("line6124", 0);
    money("line38");
    // Page 3: the totals.
    pageNum = 3;
    money("line38_1");
    money("line6126", 0);
    for (const char* line : {"line40", "line41", "line42"}) money(line);
    text("MBBenefit");
    // Declared as a percentage because line6130_cal writes a text such as 40 while line44_cal
    // multiplies by the field's value without dividing by 100 itself.
    new_field("line6130", fieldTypePercent, subTypeNone, 2);
    money("line44");
    money("line6125", 2);
    money("line46");
    money("line6131", 2);
    money("line48");
    money("line6134", 2);
    money("line50");
    money("line6138", 2);
    money("line6139", 2);
    for (const char* line : {"line53", "line53_1", "line54", "line6143"}) money(line);
    for (int row = 1; row <= caregiverRows; ++row) {
        text(cell("name", row));
        new_field(cell("day", row), fieldTypeNumber);
        new_field(cell("credit", row), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    money("primary_credit");
}

// Line7 is prefilled, not calculated, so it can be cleared. Clearing it also removes the credits
// that test it, such as line8 and line13, and Form_Change may reset it for the second taxpayer.
void FormMB479::init_value() {
    if (FieldData* claim = field("line7")) claim->setFieldValue(formatF0(basicCredit));
    if (FieldData* advance = field("line6114")) advance->noAutoClear = true;
}

// Lists for each calculated line the fields its method reads. A plain name is a field of this
// form; a name with a form code in front, such as "MB428 line5816", belongs to another form. A
// field that a method reads but its list omits would leave the line without that dependency.
void FormMB479s::add_internal_srcs() {
    FormBase& t = *this;
    family.link(t);
    links(t, "line8", {"WS line301_line1", "line7"});
    // Covers what line9_cal reads directly as well as what it reads through couple() and
    // separated(), which is why the marital status and line6089 boxes appear.
    links(t, "line9", {"S1 claim303", "S1 spouse_claim303", "ID married", "ID common_law", "line7", "line6089",
                       "line6089_1", "line6089_2", "MB428 line5812", "MB(S2) line5902", "MB(S2) line5907",
                       "MB(S2) line5", "MB(S2) line5912_1", "APPENDIX spouseNonResident", "spouse_in_prison",
                       "APPENDIX marriageChange", "APPENDIX marriedThisYear", "APPENDIX commonLawThisYear",
                       "ID widowed"});
    links(t, "line10", {"line9", "ID spouse_DOB_year"});
    links(t, "line11", {"line9", "MB428 line6071"});
    links(t, "line6090", {"line9", "line10", "line11"});
    links(t, "line6090_1", {"line6090"});
    links(t, "line13", {"line7", "MB428 line5816"});
    for (const char* count : {"line6095", "line6097", "line6099"}) links(t, std::string(count) + "_1", {count});
    links(t, "line6105", {"line7", "line8", "line6090_1", "line13", "line6095_1", "line6097_1", "line6099_1"});
    links(t, "line18_1", {"line6"});
    links(t, "line18", {"line18_1"});
    links(t, "line19", {"line6105", "line18"});
    links(t, "line6110_1", {"line6110"});
    links(t, "line6116", {"line6110_1", "line6112", "line6114"});
    links(t, "line25", {"line6116", "line24"});
    // The dependency comes from senior(), which line26_cal calls; the line has no other input.
    links(t, "line26", {"WS line301_line1"});
    links(t, "line27_1", {"line6"});
    links(t, "line27", {"line27_1"});
    links(t, "line28_1", {"line26", "line27"});
    links(t, "line28", {"line28_1"});
    links(t, "line29", {"line25", "line28"});
    links(t, "line30", {"line6114"});
    links(t, "line31", {"line29", "line30"});
    links(t, "line6120", {"line6122", "ID DOB_year", "line6"});
    links(t, "line6122_1", {"line6122"});
    links(t, "line34", {"line25"});
    links(t, "line35", {"line29"});
    links(t, "line36_1", {"line34", "line35"});
    links(t, "line36", {"line36_1"});
    links(t, "line6124", {"line6120", "line6122_1", "line36"});
    links(t, "line38", {"line31", "line6124"});
    links(t, "line38_1", {"line38"});
    links(t, "line40", {"line38", "line6126"});
    links(t, "line41", {"line19"});
    links(t, "line42", {"line40", "line41"});
    links(t, "line6130", {"ID married", "ID common_law", "T1 line145", "T5007 box14", "MBBenefit"});
    links(t, "line44", {"MBBenefit", "line42", "line6130"});
    // Each credit depends on the day count of its own row, and the total below depends on every
    // row, so both loops must run over the same rows as credit_cal and sumRows.
    for (int row = 1; row <= caregiverRows; ++row) add_field_src(cell("credit", row), cell("day", row));
    for (int row = 1; row <= caregiverRows; ++row) add_field_src("primary_credit", cell("credit", row));
    links(t, "line6125", {"primary_credit"});
    links(t, "line46", {"line44", "line6125"});
    links(t, "line48", {"line46", "line6131"});
    // The form and line named here must be the pair that line6134_cal passes to linkedValue;
    // line6143 below follows the same pattern with T1299.
    linkIfPresent(t, "line6134", "line10", "T4164");
    links(t, "line50", {"line48", "line6134"});
    links(t, "line53_1", {"line6138", "line6139"});
    links(t, "line53", {"line53_1"});
    links(t, "line54", {"line50", "line53"});
    linkIfPresent(t, "line6143", "line17", "T1299");
    links(t, "line56", {"line54", "line6143"});
}

// Ties the calculated lines to their methods. Fields such as line6112, line6126 and line6131 have
// no entry because they are inputs that other methods just read. credit_cal takes a row number and
// is therefore entered with QM_CHART instead of QM_CAL.
QM_METHODS_BEGIN(FormMB479, FormData)
    addFamilyIncome<family>(t);
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line6090_cal)
    QM_CAL(line6090_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line6095_1_cal)
    QM_CAL(line6097_1_cal)
    QM_CAL(line6099_1_cal)
    QM_CAL(line6105_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line6110_1_cal)
    QM_CAL(line6116_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_1_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_1_cal)
    QM_CAL(line28_cal)
    QM_CAL(line29_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line6120_cal)
    QM_CAL(line6122_1_cal)
    QM_CAL(line34_cal)
    QM_CAL(line35_cal)
    QM_CAL(line36_1_cal)
    QM_CAL(line36_cal)
    QM_CAL(line6124_cal)
    QM_CAL(line38_cal)
    QM_CAL(line38_1_cal)
    QM_CAL(line40_cal)
    QM_CAL(line41_cal)
    QM_CAL(line42_cal)
    QM_CAL(line6130_cal)
    QM_CAL(line44_cal)
    QM_CHART(credit_cal)
    QM_CAL(primary_credit_cal)
    QM_CAL(line6125_cal)
    QM_CAL(line46_cal)
    QM_CAL(line48_cal)
    QM_CAL(line6134_cal)
    QM_CAL(line50_cal)
    QM_CAL(line53_1_cal)
    QM_CAL(line53_cal)
    QM_CAL(line54_cal)
    QM_CAL(line6143_cal)
    QM_CAL(line56_cal)
QM_METHODS_END

// One of the involuntary separation boxes is ticked.
bool FormMB479::separated() {
    // Tests the three line6089 boxes for any text. spouse_in_prison is not among them, so
    // line9_cal checks it separately. The boxes must have been declared, since field() is
    // dereferenced directly.
    return std::any_of(family.separationBoxes.begin(), family.separationBoxes.end(),
                       [this](const char* box) { return !field(box)->value.empty(); });
}

// Personal tax credits: line 8, the age credit of the taxpayer.
void FormMB479::line8_cal() {
    // Needs line7 as well as the age amount: a taxpayer who does not claim the basic credit gets
    // no age credit either.
    if (senior() && val("line7") != 0) setResult(seniorCredit); else setResult0(0);
}
// Line 9: the basic credit for a spouse claimed in either return, or for one
// married this year and widowed.
void FormMB479::line9_cal() {
    const std::string s2 = "MB(S2)";
    // True when the spouse schedule has an amount in line5902 or line5907 and its line5 is
    // strictly greater than line5912_1. It is one of the two ways a separated couple can still
    // qualify below.
    const bool transfers = (val("line5902", s2) != 0 || val("line5907", s2) != 0) && val("line5", s2) > val("line5912_1", s2);
    // The usual case: a spouse claim in either federal return, a couple, and line7 claimed.
    // Involuntary separation rules it out unless MB428 line5812 or a transfer shows support for
    // the claim; a non-resident or imprisoned spouse rules it out in every case.
    const bool a = (ticked("claim303", "S1") || ticked("spouse_claim303", "S1")) && couple() && val("line7") != 0 &&
                   (!separated() || val("line5812", "MB428") != 0 || transfers) &&
                   !ticked("spouseNonResident", "APPENDIX") && !ticked("spouse_in_prison");
    // The second way in, independent of line7 and of couple(): the status now reads widowed, so
    // the test on a current couple would fail.
    const bool b = ticked("marriageChange", "APPENDIX") &&
                   (ticked("marriedThisYear", "APPENDIX") || ticked("commonLawThisYear", "APPENDIX")) &&
                   ticked("widowed", "ID");
    if (a || b) setResult(basicCredit); else setResult0(0);
}
// Line 10: the age credit for a spouse 65 or older.
void FormMB479::line10_cal() {
    // A missing birth year reads as 0 and has to be excluded, because 0 would pass as a very early
    // year. For tax year 2009 a spouse born in 1944 qualifies and one born in 1945 does not.
    const double born = val("spouse_DOB_year", "ID");
    if (val("line9") != 0 && born != 0 && born <= currTaxYear - 65) setResult(seniorCredit); else setResult0(0);
}
// Line 11: the disability credit for a spouse whose disability amount the family tax reduction counts.
void FormMB479::line11_cal() {
    // Line9 must be allowed first, so a spouse who earns no basic credit brings no disability
    // credit. The amount is the same figure as the age credit.
    if (val("line9") != 0 && val("line6071", "MB428") != 0) setResult(seniorCredit); else setResult0(0);
}
void FormMB479::line6090_cal() { setResult(val("line9") + val("line10") + val("line11")); }
// Carries the spouse's subtotal to the column that line6105_cal adds; adding line6090 there as
// well would count it twice.
void FormMB479::line6090_1_cal() { setResult(val("line6090")); }
// Line 13: the credit for an eligible dependant.
void FormMB479::line13_cal() {
    if (val("line7") != 0 && val("line5816", "MB428") != 0) setResult(basicCredit); else setResult0(0);
}
// The number of persons times the credit for one: a count of 2 gives twice seniorCredit. The next
// two lines work alike with their own amounts.
void FormMB479::line6095_1_cal() { setResult(val("line6095") * seniorCredit); }
void FormMB479::line6097_1_cal() { setResult(val("line6097") * line6097Credit); }
void FormMB479::line6099_1_cal() { setResult(val("line6099") * line6099Credit); }
void FormMB479::line6105_cal() {
    setResult(val("line7") + val("line8") + val("line6090_1") + val("line13") + val("line6095_1") + val("line6097_1") +
              val("line6099_1"));
}
// Lines 18 and 19: less 1 % of family net income.
void FormMB479::line18_1_cal() { setResult(val("line6")); }
// At 1 %, a family income of 30,000 gives 300. If line6105 were 250, line19 would be 0 and not
// -50, because pos() stops it at zero.
void FormMB479::line18_cal() { setResult(val("line18_1") * incomeRate); }
void FormMB479::line19_cal() { setResult(pos(val("line6105") - val("line18"))); }

// Education property tax credit: the occupancy cost above 250, up to a maximum
// reduced by 1 % of family net income (never below 650), less the advance.
void FormMB479::line6110_1_cal() { setResult(val("line6110") * rentShare); }
// The advance counts as part of the occupancy cost here, although line31_cal later takes it off
// the credit: it paid part of the property tax but has already been received.
void FormMB479::line6116_cal() { setResult(val("line6110_1") + val("line6112") + val("line6114")); }
// With the 250 of line24, an occupancy cost of 1,150 leaves 900.
void FormMB479::line25_cal() { setResult(pos(val("line6116") - val("line24"))); }
void FormMB479::line26_cal() { setResult(senior() ? seniorPropertyMaximum : propertyMaximum); }
void FormMB479::line27_1_cal() { setResult(val("line6")); }
void FormMB479::line27_cal() { setResult(val("line27_1") * incomeRate); }
// The floor applies after the income reduction: a maximum of 800 less 300 would be 500, which is
// raised to 650.
void FormMB479::line28_1_cal() { setResult(std::max(propertyFloor, val("line26") - val("line27"))); }
void FormMB479::line28_cal() { setResult(val("line28_1")); }
// The credit is held to both the cost and the maximum: 900 of cost against a maximum of 650 gives
// 650, while 400 of cost gives 400.
void FormMB479::line29_cal() { setResult(std::min(val("line25"), val("line28"))); }
void FormMB479::line30_cal() { setResult(val("line6114")); }
// An advance larger than the credit brings the line to 0; the excess is not charged back here.
void FormMB479::line31_cal() { setResult(pos(val("line29") - val("line30"))); }

// School tax credit for homeowners 55 or older: 175 less 2 for each full 100 of
// family net income above 15,000, within the school tax above 160 and the
// occupancy cost the property credit leaves.
void FormMB479::line6120_cal() {
    // No school tax or too late a birth year ends the calculation with 0. Only the year is
    // compared: for tax year 2009, 1954 passes and 1955 does not.
    if (val("line6122") == 0 || val("DOB_year", "ID") > currTaxYear - schoolAge) {
        setResult0(0);
        return;
    }
    // Truncation makes the credit fall in steps. An income of 16,250 is 1,250 over, or 12 full
    // hundreds, so the credit is 175 - 24 = 151. At 23,800 there are 88 hundreds, 176 exceeds 175,
    // and pos() gives 0.
    const double hundreds = std::trunc(pos(val("line6") - schoolIncome) / 100);
    setResult(pos(schoolCredit - 2 * hundreds));
}
void FormMB479::line6122_1_cal() { setResult(pos(val("line6122") - schoolTaxFloor)); }
void FormMB479::line34_cal() { setResult(val("line25")); }
void FormMB479::line35_cal() { setResult(val("line29")); }
// The occupancy cost not used up by the property credit: 900 in line25 and 650 in line29 leave
// 250. This keeps the same cost from earning both credits.
void FormMB479::line36_1_cal() { setResult(pos(val("line34") - val("line35"))); }
void FormMB479::line36_cal() { setResult(val("line36_1")); }
// The smallest of three limits: with 151 by income, 340 of school tax above the floor and 250 of
// cost left over, the credit is 151.
void FormMB479::line6124_cal() { setResult(std::min({val("line6120"), val("line6122_1"), val("line36")})); }
void FormMB479::line38_cal() { setResult(val("line31") + val("line6124")); }
void FormMB479::line38_1_cal() { setResult(val("line38")); }

// Totals before the social assistance adjustment.
void FormMB479::line40_cal() { setResult(pos(val("line38") - val("line6126"))); }
void FormMB479::line41_cal() { setResult(val("line19")); }
// Line40 is already held at 0 before this sum, so a large line6126 can use up the property and
// school tax credits but does not reach the personal credits in line41.
void FormMB479::line42_cal() { setResult(val("line40") + val("line41")); }

// Line 6130: the percentage of the credits kept with social assistance, from
// the T5007 slip; 101 % for a full year of it or a slip above 101 %.
void FormMB479::line6130_cal() {
    // Stays at 100 for a taxpayer who is neither in a couple nor has an amount in T1 line145,
    // whatever the slip shows.
    double percent = 100;
    if (couple() || val("line145", "T1") != 0) {
        // The slip's box holds a fraction, so the cap is divided by 100 for the comparison and the
        // share multiplied by 100 for the result: 0.4 becomes 40.
        const double share = val("box14", "T5007");
        if (share == 0)
            percent = ticked("MBBenefit") ? keptPercentCap : 100;
        else
            percent = share > keptPercentCap / 100 ? keptPercentCap : share * 100;
    }
    // Written as a percentage in text form, with the percent type of the field giving line44_cal
    // its factor.
    setResultText(formatF(percent));
}
void FormMB479::line44_cal() {
    // A ticked box settles the line at 0 without using the percentage. Otherwise line42 of 1,000
    // with 40 % in line6130 gives 400.
    if (ticked("MBBenefit")) setResult0(0); else setResult(val("line42") * val("line6130"));
}

// Primary caregiver tax credit: 1,020 a year of care for each person.
void FormMB479::credit_cal(int row) { setResult(val(cell("day", row)) / careDays * caregiverCredit); }
// Adds credit1 to credit3. Each row is prorated by its days on its own, so half of careDays
// contributes 510 of the 1,020.
void FormMB479::primary_credit_cal() { setResult(sumRows("credit%i", 1, caregiverRows)); }
void FormMB479::line6125_cal() { setResult(val("primary_credit")); }

// The other credits, added in the order of the form.
void FormMB479::line46_cal() { setResult(val("line44") + val("line6125")); }
// Line6131 is entered by hand and comes in after the social assistance percentage, so that
// percentage does not reduce it; the same holds for the credits added below.
void FormMB479::line48_cal() { setResult(val("line46") + val("line6131")); }
void FormMB479::line6134_cal() { setResult(linkedValue("line10", "T4164")); }
void FormMB479::line50_cal() { setResult(val("line48") + val("line6134")); }
void FormMB479::line53_1_cal() { setResult(val("line6138") + val("line6139")); }
void FormMB479::line53_cal() { setResult(val("line53_1")); }
void FormMB479::line54_cal() { setResult(val("line50") + val("line53")); }
void FormMB479::line6143_cal() { setResult(linkedValue("line17", "T1299")); }
// Line 56: Manitoba credits, to line 479 of the return.
void FormMB479::line56_cal() { setResult(val("line54") + val("line6143")); }

// Checks the value in validValue, not the number stored in the entry. The rules form one chain, so
// at most one message results, and the limits are strict: an amount equal to advanceCap or
// careDays is accepted.
bool FormMB479::form_validate(FieldData* entry) {
    const std::string_view name = entry->fieldName;
    const double amount = doubleValue(validValue);
    std::string message;
    if ((name == "line6089" || name == "line6089_1" || name == "line6089_2") &&
        !getFieldValue("spouseNonResident", "APPENDIX").stringValue().empty())
        message = "You've indicated in form APPENDIX that your spouse is non-resident therefore you can't enter line "
                  "6089.";
    else if (name == "line6114" && amount > advanceCap)
        message = "Line 6114 can't be greater than " + year::dollarText(advanceCap) + ".";
    else if (name == "line6114" && !getFieldValue("noMBAssistance", "APPENDIX").stringValue().empty())
        message = "You've indicated in form APPENDIX that no provincial assistance received (line 9914) therefore you "
                  "can't enter line 6114.";
    else if ((name == "day1" || name == "day2" || name == "day3") && amount > careDays)
        message = "Can't be more than " + year::figureText(careDays) + " days.";
    // An empty message means that no rule objected. Otherwise the text is shown and false tells
    // the caller that the entry was refused.
    if (message.empty()) return true;
    setMsgBox(message);
    return false;
}

// The basic credit is claimed by one of a couple only; an involuntarily
// separated taxpayer keeps it unless the spouse claims the spouse amount.
void FormMB479::Form_Change(FieldData* changed) {
    // Only a nonzero claim by the second taxpayer is tested, which leaves the first taxpayer's
    // claim standing when both are made. The test for 0 also makes this method return at once
    // should the reset below arrive as a change of its own.
    if (changed->fieldName != "line7" || changed->numValue == 0 || taxpayerNumber != 2) return;
    const int other = getSavedTaxpayer();
    // MB428 line2 is read from the other return: 0 there means that the spouse makes no such
    // claim, and the separated taxpayer keeps the credit.
    if (separated() && getFieldValue("line2", "MB428", 0, other).doubleValue() == 0) return;
    // No claim in the other return means there is no conflict, so the entry stays.
    if (getFieldValue("line7", "MB479", 0, other).doubleValue() == 0) return;
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    changed->setFieldValue("0");
}

}  // namespace qm

/*
 * Works out an individual's investment tax credit, from the amounts entered to the claim, the
 * carry-back and the refund. Entered amounts are multiplied by their rates and summed into lineA
 * and lineB, which feed the summary columns col1 to col9. The claim is held to the federal tax
 * limit built from S1, or to a second limit when T691 applies, and lands in col6 or col7. What is
 * left bounds the carry-back and yields the refund on lineK. Methods hand values to each other
 * only through fields, so the links in add_internal_srcs must name what each method reads.
 */
#include "forms/federal/FormT2038_IND_.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// Credits earned in the year: each line's amount and its rate.
struct Credit {
    // Name of the field with the entered amount; the credit computed from it sits in the field
    // that rated() names.
    const char* line;
    double rate;
};
// The table drives the creation of these fields, their links and the lineA total. A new entry also
// needs its own _1_cal method and a QM_CAL line, because the rate is applied there.
const Credit partACredits[] = {{"line6710", year::t2038IndLine6710Rate},
                               {"line6712", year::t2038IndLine6712Rate},
                               {"line6715", year::t2038IndLine6715Rate},
                               {"line6714", year::t2038IndLine6714Rate},
                               {"line6716", year::t2038IndLine6716Rate}};
constexpr double spaceCap = year::t2038IndSpaceCap;  // eligible child-care spending per space
// Used to create the fields and to check them; the link and the sum of lineI spell out the same
// three names and must stay in step.
const char* const carryBacks[] = {"line6720", "line6721", "line6722"};

// Field of the credit that belongs to an amount: "line6710" gives "line6710_1".
std::string rated(const char* line) { return std::string(line) + "_1"; }
// A typed ceiling: zero or blank means none.
double withinCeiling(double amount, double ceiling) { return ceiling != 0 && amount > ceiling ? ceiling : amount; }

}  // namespace

// The form counts as internal unless initAllForm is set, and printNum never prints an internal
// one.
void FormT2038_IND_s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// Just the five results are created here. The lines they are computed from come with
// add_internal_fields, so a lookup of those can find nothing before it has run.
void FormT2038_IND_::add_fields() {
    FormData::add_fields();
    pageNum = 2;
    new_field("line7", fieldTypeMoney);  // recapture of investment tax credit
    new_field("lineE", fieldTypeMoney);  // credit claimed against federal tax
    pageNum = 3;
    new_field("lineK", fieldTypeMoney);  // refund of investment tax credit
    new_field("col6", fieldTypeMoney);
    new_field("col7", fieldTypeMoney);
}

void FormT2038_IND_::add_internal_fields() {
    // Amounts that a rate is applied to are created with 0 decimals; the other money fields pass
    // on the default of -1.
    auto money = [this](const std::string& f, int decimals = -1) {
        new_field(f, fieldTypeMoney, subTypeNone, decimals);
    };
    // Part A and part B: the credits earned in the year.
    pageNum = 1;
    for (const char* f : {"tax_year", "code3A", "code3B", "code3B_1", "code4B", "code4C", "code12", "code12_1", "code5",
                          "code6", "code6_yes", "code6_no", "code7"})
        new_field(f, fieldTypeText);
    // Four contract rows. The links of line6718 and the range in line6718_cal repeat this count,
    // so change all three together.
    for (int n = 1; n <= 4; ++n) {
        new_field(format("contract%d", n), fieldTypeText);
        new_field(format("trade%d", n), fieldTypeText);
        money(format("payable%d", n));
    }
    for (const Credit& c : partACredits) {
        money(c.line, 0);
        money(rated(c.line));
    }
    money("lineA");
    for (const char* f : {"line6717", "line6718", "line6719"}) {
        money(f, 0);
        money(rated(f));
    }
    // The suffixes of line6719 differ in kind: _1 is the credit, _2 the entered spending, _3 the
    // number of spaces and _4 the ceiling those spaces allow.
    money("line6719_2");
    new_field("line6719_3", fieldTypeNumber);  // child-care spaces
    money("line6719_4");
    money("lineB");
    for (const char* f : {"line_3", "line_4", "line_5", "line_6", "line6730"}) money(f);
    // The recapture and the claim.
    pageNum = 2;
    money("line6730_1");
    money("line6711", 0);
    money("line_i");
    money("line6713", 0);
    for (const char* f : {"line_ii", "lineC", "lineD_1", "lineD_2", "lineD_3", "lineD_4", "lineD_5", "lineD", "lineE_1",
                          "lineF_1", "lineF_2", "lineF_3", "lineF_4", "lineF_5", "lineF", "lineG_1", "lineG", "lineH_1",
                          "lineH_2", "lineH"})
        money(f);
    // Carry-back, the refundable part and the summary columns.
    pageNum = 3;
    for (const char* f : carryBacks) new_field(format("%@_year", f), fieldTypeText);
    for (const char* f : carryBacks) money(f);
    money("lineI");
    new_field("line6724_year", fieldTypeYear);
    new_field("line6724_month", fieldTypeMonth);
    new_field("line6724_day", fieldTypeDay);
    for (int j = 1; j <= 7; ++j) money(format("lineJ_%d", j));
    for (const char* f : {"lineJ", "lineK_1", "lineK_2", "lineK_3"}) money(f);
    new_field("lineK_4", fieldTypeNumber, subTypeNone, 2);  // an input that init_value starts with the rate
    for (const char* f : {"col1", "col2", "col3", "col4", "col5", "col8", "col9"}) money(f);
}

// Line K starts at the refundable rate, once the form is set up; the person may change it.
void FormT2038_IND_::init_value() {
    // The rate is missing until add_internal_fields has created it, hence the check. No link
    // targets lineK_4, so a rate the person types is not recalculated away.
    if (FieldData* rate = field("lineK_4")) rate->setFieldValue(year::figureText(year::t2038IndLineK4));
}

// Each link names the computed field first and then the fields its method reads. A source left out
// here would let the result go stale when that source changes.
void FormT2038_IND_s::add_internal_srcs() {
    FormBase& t = *this;
    for (const Credit& c : partACredits) add_field_src(rated(c.line), c.line);
    for (const Credit& c : partACredits) add_field_src("lineA", rated(c.line));
    links(t, "line6717_1", {"line6717"});
    links(t, "line6718", {"payable1", "payable2", "payable3", "payable4"});
    links(t, "line6718_1", {"line6718"});
    links(t, "line6719_4", {"line6719_3"});
    links(t, "line6719", {"line6719_2", "line6719_4"});
    links(t, "line6719_1", {"line6719"});
    links(t, "lineB", {"line6717_1", "line6718_1", "line6719_1"});
    links(t, "line_6", {"line_4", "line_5"});
    links(t, "line6730", {"line_3", "line_6"});
    links(t, "line6730_1", {"line6730"});
    links(t, "line_i", {"line6711"});
    links(t, "line_ii", {"line6713"});
    links(t, "line7", {"line6730_1", "line_i", "line_ii"});
    links(t, "col2", {"lineA"});
    links(t, "col3", {"lineB"});
    links(t, "col5", {"col1", "col2", "col3", "col4"});
    links(t, "lineC", {"col5"});
    // A source written with a form name in front, such as "S1 line406", is a field of that other
    // form.
    links(t, "lineD_1", {"S1 line406"});
    links(t, "lineD_2", {"S1 line410"});
    links(t, "lineD_3", {"lineD_1", "lineD_2"});
    links(t, "lineD_4", {"S1 line414"});
    links(t, "lineD_5", {"lineD_3", "lineD_4"});
    links(t, "lineD", {"lineD_5"});
    links(t, "lineE", {"lineC", "lineD", "lineE_1"});
    links(t, "col6", {"lineE"});
    links(t, "lineF_1", {"lineD"});
    links(t, "lineF_2", {"S1 line405"});
    // These three fields branch on minimumTax(), which reads line95 of T691, so each needs that
    // link besides its ordinary sources.
    for (const char* f : {"col6", "lineF_1", "lineF_2"}) linkIfPresent(t, f, "line95", "T691");
    linkIfPresent(t, "lineF_4", "line58", "T691");
    links(t, "lineF_3", {"lineF_1", "lineF_2"});
    links(t, "lineF_5", {"lineF_3", "lineF_4"});
    links(t, "lineF", {"lineF_5"});
    links(t, "lineG", {"lineC", "lineF", "lineG_1"});
    links(t, "col7", {"lineG"});
    links(t, "lineH_1", {"col5", "col1"});
    links(t, "lineH_2", {"col6", "col7", "col1"});
    links(t, "lineH", {"lineH_1", "lineH_2"});
    links(t, "lineI", {"line6720", "line6721", "line6722"});
    links(t, "lineJ_1", {"col2", "col4"});
    links(t, "lineJ_2", {"col6", "col7", "col1"});
    links(t, "lineJ_3", {"lineI"});
    links(t, "lineJ_4", {"lineJ_2", "lineJ_3"});
    links(t, "lineJ_5", {"col3"});
    links(t, "lineJ_6", {"lineJ_4", "lineJ_5"});
    links(t, "lineJ_7", {"lineJ_6"});
    links(t, "lineJ", {"lineJ_1", "lineJ_7"});
    links(t, "lineK_1", {"lineJ"});
    links(t, "lineK_3", {"lineK_1", "lineK_2"});
    links(t, "lineK", {"lineK_3", "lineK_4"});
    links(t, "col8", {"lineI", "lineK"});
    links(t, "col9", {"col5", "col6", "col7", "col8"});
}

// Each entry is a computed field's name plus _cal. The methods do not name their target: setResult
// writes to the field being calculated.
QM_METHODS_BEGIN(FormT2038_IND_, FormData)
    QM_CAL(line6710_1_cal)
    QM_CAL(line6712_1_cal)
    QM_CAL(line6715_1_cal)
    QM_CAL(line6714_1_cal)
    QM_CAL(line6716_1_cal)
    QM_CAL(lineA_cal)
    QM_CAL(line6717_1_cal)
    QM_CAL(line6718_cal)
    QM_CAL(line6718_1_cal)
    QM_CAL(line6719_4_cal)
    QM_CAL(line6719_cal)
    QM_CAL(line6719_1_cal)
    QM_CAL(lineB_cal)
    QM_CAL(line_6_cal)
    QM_CAL(line6730_cal)
    QM_CAL(line6730_1_cal)
    QM_CAL(line_i_cal)
    QM_CAL(line_ii_cal)
    QM_CAL(line7_cal)
    QM_CAL(col2_cal)
    QM_CAL(col3_cal)
    QM_CAL(col5_cal)
    QM_CAL(lineC_cal)
    QM_CAL(lineD_1_cal)
    QM_CAL(lineD_2_cal)
    QM_CAL(lineD_3_cal)
    QM_CAL(lineD_4_cal)
    QM_CAL(lineD_5_cal)
    QM_CAL(lineD_cal)
    QM_CAL(lineE_cal)
    QM_CAL(col6_cal)
    QM_CAL(lineF_1_cal)
    QM_CAL(lineF_2_cal)
    QM_CAL(lineF_3_cal)
    QM_CAL(lineF_4_cal)
    QM_CAL(lineF_5_cal)
    QM_CAL(lineF_cal)
    QM_CAL(lineG_cal)
    QM_CAL(col7_cal)
    QM_CAL(lineH_1_cal)
    QM_CAL(lineH_2_cal)
    QM_CAL(lineH_cal)
    QM_CAL(lineI_cal)
    QM_CAL(lineJ_1_cal)
    QM_CAL(lineJ_2_cal)
    QM_CAL(lineJ_3_cal)
    QM_CAL(lineJ_4_cal)
    QM_CAL(lineJ_5_cal)
    QM_CAL(lineJ_6_cal)
    QM_CAL(lineJ_7_cal)
    QM_CAL(lineJ_cal)
    QM_CAL(lineK_1_cal)
    QM_CAL(lineK_3_cal)
    QM_CAL(lineK_cal)
    QM_CAL(col8_cal)
    QM_CAL(col9_cal)
QM_METHODS_END

bool FormT2038_IND_::minimumTax() { return linkedValue("line95", "T691") != 0; }

// Part A: credits on qualified property and expenditures at their rates.
void FormT2038_IND_::line6710_1_cal() { setResult(val("line6710") * year::t2038IndLine6710Rate); }
void FormT2038_IND_::line6712_1_cal() { setResult(val("line6712") * year::t2038IndLine6712Rate); }
void FormT2038_IND_::line6715_1_cal() { setResult(val("line6715") * year::t2038IndLine6715Rate); }
void FormT2038_IND_::line6714_1_cal() { setResult(val("line6714") * year::t2038IndLine6714Rate); }
void FormT2038_IND_::line6716_1_cal() { setResult(val("line6716") * year::t2038IndLine6716Rate); }
// Adds the credits after their rates, not the entered amounts.
void FormT2038_IND_::lineA_cal() {
    double total = 0;
    for (const Credit& c : partACredits) total += val(rated(c.line));
    setResult(total);
}
// Part B: flow-through mining, apprenticeship and child-care spaces.
void FormT2038_IND_::line6717_1_cal() { setResult(val("line6717") * year::t2038IndLine6717Rate); }
void FormT2038_IND_::line6718_cal() { setResult(sumRows("payable%i", 1, 4)); }
void FormT2038_IND_::line6718_1_cal() { setResult(val("line6718") * year::t2038IndLine6718Rate); }
// With no spaces entered the ceiling is 0, and line6719 then becomes 0 whatever spending stands on
// line6719_2.
void FormT2038_IND_::line6719_4_cal() { setResult(val("line6719_3") * spaceCap); }
void FormT2038_IND_::line6719_cal() { setResult(std::min(val("line6719_2"), val("line6719_4"))); }
void FormT2038_IND_::line6719_1_cal() { setResult(val("line6719") * year::t2038IndLine6719Rate); }
void FormT2038_IND_::lineB_cal() { setResult(val("line6717_1") + val("line6718_1") + val("line6719_1")); }

// The recapture (Schedule 1 line 406 and T691).
void FormT2038_IND_::line_6_cal() { setResult(std::min(val("line_4"), val("line_5"))); }
// line_3 counts in full and the lesser of line_4 and line_5 is added: 100, 50 and 30 give 130.
void FormT2038_IND_::line6730_cal() { setResult(val("line_3") + val("line_6")); }
void FormT2038_IND_::line6730_1_cal() { setResult(val("line6730")); }
void FormT2038_IND_::line_i_cal() { setResult(val("line6711") * year::t2038IndLineIRate); }
void FormT2038_IND_::line_ii_cal() { setResult(val("line6713") * year::t2038IndLineIIRate); }
void FormT2038_IND_::line7_cal() { setResult(val("line6730_1") + val("line_i") + val("line_ii")); }

// The credit available.
void FormT2038_IND_::col2_cal() { setResult(val("lineA")); }
void FormT2038_IND_::col3_cal() { setResult(val("lineB")); }
// col4 is taken away from the sum of the other three, and the result stops at 0: 100 + 50 + 20 -
// 30 gives 140.
void FormT2038_IND_::col5_cal() { setResult(pos(val("col1") + val("col2") + val("col3") - val("col4"))); }
void FormT2038_IND_::lineC_cal() { setResult(val("col5")); }
// Line D: the federal tax limit.
void FormT2038_IND_::lineD_1_cal() { setResult(val("line406", "S1")); }
void FormT2038_IND_::lineD_2_cal() { setResult(val("line410", "S1")); }
void FormT2038_IND_::lineD_3_cal() { setResult(pos(val("lineD_1") - val("lineD_2"))); }
void FormT2038_IND_::lineD_4_cal() { setResult(val("line414", "S1")); }
// Second step of the limit: 1000 on line406, 200 on line410 and 300 on line414 give 800 on lineD_3
// and 500 here.
void FormT2038_IND_::lineD_5_cal() { setResult(pos(val("lineD_3") - val("lineD_4"))); }
void FormT2038_IND_::lineD_cal() { setResult(val("lineD_5")); }
// Line E: the claim, line C or line D, at most the ceiling typed on line E_1.
void FormT2038_IND_::lineE_cal() {
    // With 900 on lineC and 700 on lineD the claim is 700; a ceiling of 500 lowers it to 500,
    // while a ceiling of 0 leaves it at 700.
    setResult(withinCeiling(std::min(val("lineC"), val("lineD")), val("lineE_1")));
}
// lineE keeps its amount under the minimum tax, but col6 drops to 0 and col7 carries the claim
// instead. Later steps add col6 and col7, so only one of them may hold it.
void FormT2038_IND_::col6_cal() {
    if (minimumTax())
        setResult0(0);
    else
        setResult(val("lineE"));
}
// Lines F and G: the claim when the minimum tax applies.
void FormT2038_IND_::lineF_1_cal() {
    // Without the minimum tax lineF_1 and lineF_2 are both 0, which brings lineF, lineG and col7
    // to 0 as well.
    if (minimumTax())
        setResult(val("lineD"));
    else
        setResult0(0);
}
void FormT2038_IND_::lineF_2_cal() {
    if (minimumTax())
        setResult(val("line405", "S1"));
    else
        setResult0(0);
}
void FormT2038_IND_::lineF_3_cal() { setResult(val("lineF_1") + val("lineF_2")); }
void FormT2038_IND_::lineF_4_cal() { setResult(linkedValue("line58", "T691")); }
// With 500 from lineD, 200 from line405 and 300 on line58 of T691, the limit is 400.
void FormT2038_IND_::lineF_5_cal() { setResult(pos(val("lineF_3") - val("lineF_4"))); }
void FormT2038_IND_::lineF_cal() { setResult(val("lineF_5")); }
void FormT2038_IND_::lineG_cal() {
    // Same rule as lineE, with lineF as the limit and lineG_1 as the optional ceiling.
    setResult(withinCeiling(std::min(val("lineC"), val("lineF")), val("lineG_1")));
}
void FormT2038_IND_::col7_cal() { setResult(val("lineG")); }
// Line H: the current-year credit left for carrying back.
void FormT2038_IND_::lineH_1_cal() { setResult(pos(val("col5") - val("col1"))); }
// The claim uses up col1 first, and only the excess reduces the year's credit. With col1 100, col5
// 180 and a claim of 130, lineH_1 is 80, lineH_2 is 30 and lineH is 50.
void FormT2038_IND_::lineH_2_cal() { setResult(pos(val("col6") + val("col7") - val("col1"))); }
void FormT2038_IND_::lineH_cal() { setResult(pos(val("lineH_1") - val("lineH_2"))); }
void FormT2038_IND_::lineI_cal() { setResult(val("line6720") + val("line6721") + val("line6722")); }

// Line J and K: the refundable part, 40 % of the credit on qualified property left.
void FormT2038_IND_::lineJ_1_cal() { setResult(pos(val("col2") - val("col4"))); }
// Not floored, unlike lineH_2: a claim below col1 gives a negative amount that offsets the
// carry-back in lineJ_4. Claim 60, col1 100 and lineI 30 make -10 there, and lineJ_6 turns it into
// 0.
void FormT2038_IND_::lineJ_2_cal() { setResult(val("col6") + val("col7") - val("col1")); }
void FormT2038_IND_::lineJ_3_cal() { setResult(val("lineI")); }
void FormT2038_IND_::lineJ_4_cal() { setResult(val("lineJ_2") + val("lineJ_3")); }
void FormT2038_IND_::lineJ_5_cal() { setResult(val("col3")); }
// The credit used is set against col3 first, and only the rest reduces lineJ_1: 40 used with 25 in
// col3 leaves 15, so 80 on lineJ_1 becomes 65 on lineJ.
void FormT2038_IND_::lineJ_6_cal() { setResult(pos(val("lineJ_4") - val("lineJ_5"))); }
void FormT2038_IND_::lineJ_7_cal() { setResult(val("lineJ_6")); }
void FormT2038_IND_::lineJ_cal() { setResult(pos(val("lineJ_1") - val("lineJ_7"))); }
void FormT2038_IND_::lineK_1_cal() { setResult(val("lineJ")); }
// lineK_2 is an optional ceiling, so 0 there passes all of lineK_1 on.
void FormT2038_IND_::lineK_3_cal() { setResult(withinCeiling(val("lineK_1"), val("lineK_2"))); }
// lineK_4 is a plain multiplier: 65 at 0.40 refunds 26.
void FormT2038_IND_::lineK_cal() { setResult(val("lineK_3") * val("lineK_4")); }
void FormT2038_IND_::col8_cal() { setResult(val("lineI") + val("lineK")); }
// What remains after claim, carry-back and refund, with no floor: 180 in col5, 130 in col6, 0 in
// col7 and 26 in col8 leave 24.
void FormT2038_IND_::col9_cal() { setResult(val("col5") - val("col6") - val("col7") - val("col8")); }

// The three carry-back amounts together are at most line H.
bool FormT2038_IND_::form_validate(FieldData* f) {
    // Every other field is accepted at once.
    if (std::find(std::begin(carryBacks), std::end(carryBacks), f->fieldName) == std::end(carryBacks)) return true;
    // The new entry is taken from validValue and the other two amounts from their fields; the loop
    // skips the edited field so that its old value is not counted too.
    double total = doubleValue(validValue);
    for (const char* other : carryBacks)
        if (f->fieldName != other) total += field(other)->numValue;
    // Reaching lineH exactly is allowed. With lineH 50 and 20 already on line6720, 30 on line6721
    // passes and 40 is refused.
    if (total > field("lineH")->numValue) {
        setMsgBox("Total can't be more than line H.");
        return false;
    }
    return true;
}

void FormT2038_IND_::Form_Change(FieldData* field) { optionBox("code6_yes", "code6_no", field); }

int FormT2038_IND_::printNum() {
    // Comes first, because the test below reads lineC, lineD and lineF without a null check, and
    // those are created by add_internal_fields.
    if (parent && parent->internalField) return -1;
    auto some = [this](const char* f) { return field(f)->numValue != 0; };
    // 0 prints the form and -1 leaves it out. A credit on lineC counts only together with a limit
    // on lineD or lineF; a recapture or a refund is enough alone.
    return some("line7") || (some("lineC") && some("lineD")) || (some("lineC") && some("lineF")) || some("lineK") ? 0
                                                                                                                : -1;
}

}  // namespace qm

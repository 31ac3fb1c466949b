/*
 * Gathers resource expenses from slips and typed entries into three pools, computes a claim and
 * closing balance for each, and totals the deductions in part III. Within a pool, additions and
 * reductions give a signed lineA, the rate on line13 turns it into a maximum on line14, lineB
 * holds the claim and line17 what remains. The pools are not independent, since a negative
 * CCOGPE_lineA is carried into CCDE_lineA. add_cal_srcs declares the fields each method reads and
 * has to change together with the methods. Part IV separately sets the qualifying expenses against
 * the provincial credit.
 */
#include "forms/federal/FormT1229.h"

#include <algorithm>
#include <iterator>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The order is tied to the boxes array in add_cal_srcs, which is read with the same index:
// CEE_renunciation goes with box120, CEE_assistance with box124, and so on.
const char* const families[] = {"CEE_renunciation", "CEE_assistance", "CDE_renunciation", "CDE_assistance",
                                "qualifying_expense"};
// Each name is the prefix of its pool's fields, and its position selects the starting rate in
// line13Percents, so both arrays have to keep the same order.
const char* const pools[] = {"CCEE", "CCDE", "CCOGPE"};
// The rate of line 13 each pool starts with, in percent; the person may change it.
const double line13Percents[std::size(pools)] = {year::t1229CCEELine13Percent, year::t1229CCDELine13Percent,
                                                 year::t1229CCOGPELine13Percent};
// The partnership slips whose resource boxes are added ("both").
const char* const partnershipSlips[] = {"T5013", "T5013A"};

// Builds a field name, for example CCEE and line14 give CCEE_line14.
std::string poolLine(const char* pool, const char* line) { return format("%@_%@", pool, line); }

// A resource box summed over the T5013 and T5013A slips that declare it.
double bothSlips(const char* box) {
    double total = 0;
    for (const char* slip : partnershipSlips) total += linkedSum(box, slip);
    return total;
}
// Declares the sources for what bothSlips adds up. Both loop over partnershipSlips, so a slip
// added to that array is linked and summed alike.
void linkBothSlips(FormBase& t, const std::string& dest, const char* box) {
    for (const char* slip : partnershipSlips) linkIfPresent(t, dest, box, slip);
}

}  // namespace

void FormT1229s::init() {
    FormBase::init();
    add_formData();
}

void FormT1229::add_fields() {
    FormData::add_fields();
    // Takes a std::string so that literals and names built by format or poolLine can both be
    // passed.
    auto money = [this](const std::string& f) { new_field(f, fieldTypeMoney); };
    pageNum = 1;
    new_field("id_number3", fieldTypeText);
    // The expenses renounced, the assistance and the qualifying expenses of the slips and typed.
    for (const char* family : families) {
        // Row 1 is filled from T5013A and row 2 from T101; row 3 has no method and holds the typed
        // amount.
        for (int r = 1; r <= 3; ++r) money(format("%@%d", family, r));
        money(format("%@_total", family));
    }
    money("interest_free_reduction");
    money("interest_free_expenses");
    // The three pools.
    for (const char* f : {"line1", "line2", "line3", "line4", "subtotal2", "line6", "line7", "line8", "line9", "line10",
                          "subtotal3", "lineA"})
        money(poolLine("CCEE", f));
    // Created apart from the money fields because it is a percentage, and placed between lineA and
    // line14 to keep the fields in line order.
    new_field("CCEE_line13", fieldTypePercent);
    for (const char* f : {"line14", "lineB", "line16", "line17"}) money(poolLine("CCEE", f));
    for (const char* f : {"line1", "line2", "line3", "line4", "subtotal2", "line6", "line9", "line10", "subtotal3",
                          "lineA"})
        money(poolLine("CCDE", f));
    new_field("CCDE_line13", fieldTypePercent);
    for (const char* f : {"line14", "lineB", "line16", "line17"}) money(poolLine("CCDE", f));
    for (const char* f : {"line1", "line3", "line4", "subtotal2", "line9", "line10", "subtotal3", "lineA"})
        money(poolLine("CCOGPE", f));
    new_field("CCOGPE_line13", fieldTypePercent);
    for (const char* f : {"line14", "lineB", "line16", "line17"}) money(poolLine("CCOGPE", f));
    new_field("other_expenses", fieldTypeText);
    new_field("other_credits", fieldTypeText);
    // Parts III to V.
    for (const char* f : {"partIII_line1", "partIII_line2", "partIII_line2_1", "partIII_line3", "partIII_line4",
                          "resource_profit"})
        money(f);
    new_field("inclusion_rate", fieldTypePercent, subTypeNone, 2);
    for (const char* f : {"partIV_line1", "partIV_line2", "partIV_line3", "partV_line1"}) money(f);
    new_field("depletion_allowances", fieldTypeText);
}

// Line 13 starts at each pool's rate; a claim typed as 0 stays shown and counts as an entry.
void FormT1229::init_value() {
    // The fields must already exist, since the results of field are used directly. noAutoClear on
    // line16 matters to poolClaim, which treats a shown 0 as a claim of nothing and a blank as no
    // choice made.
    for (std::size_t i = 0; i < std::size(pools); ++i) {
        field(poolLine(pools[i], "line13"))->setFieldValue(year::figureText(line13Percents[i]));
        field(poolLine(pools[i], "line16"))->noAutoClear = true;
    }
}

void FormT1229s::add_cal_srcs() {
    FormBase& t = *this;
    // Parallel to families, and the box numbers also have to agree with those in the row 1 and row
    // 2 methods below.
    const char* const boxes[] = {"box120", "box124", "box121", "box125", "box128"};
    for (int i = 0; i < 5; ++i) {
        const std::string family = families[i];
        add_field_src(family + "1", boxes[i], "T5013A");
        add_field_src(family + "2", boxes[i], "T101");
        // Row 3 is a source as well, so a typed amount reaches the total along with the slips.
        for (int r = 1; r <= 3; ++r) add_field_src(family + "_total", format("%@%d", family.c_str(), r));
    }
    links(t, "interest_free_reduction", {"T5013A box130", "T101 box130"});
    links(t, "interest_free_expenses", {"T5013A box129", "T101 box129"});

    links(t, "CCEE_line2", {"CEE_renunciation_total"});
    links(t, "CCDE_line2", {"CDE_renunciation_total"});
    linkBothSlips(t, "CCEE_line3", "box90");
    linkBothSlips(t, "CCDE_line3", "box91");
    linkBothSlips(t, "CCOGPE_line3", "box92");
    links(t, "CCEE_subtotal2", {"CCEE_line2", "CCEE_line3", "CCEE_line4"});
    links(t, "CCDE_subtotal2", {"CCDE_line2", "CCDE_line3", "CCDE_line4"});
    links(t, "CCOGPE_subtotal2", {"CCOGPE_line3", "CCOGPE_line4"});
    links(t, "CCEE_line6", {"CEE_assistance_total"});
    links(t, "CCDE_line6", {"CDE_assistance_total"});
    // The province is a source because CCEE_line8_cal chooses its credit by province.
    links(t, "CCEE_line8", {"ID dec31_province_internal"});
    // The three credits are linked together although one at most is read at a time, because the
    // choice is made when the line is calculated and not here.
    linksIfPresent(t, "CCEE_line8", {"T1231 line6880", "T1241 line6885", "ON479 line6266_1"});
    linkBothSlips(t, "CCEE_line9", "box96");
    linkBothSlips(t, "CCDE_line9", "box97");
    linkBothSlips(t, "CCOGPE_line9", "box98");
    links(t, "CCEE_subtotal3", {"CCEE_line6", "CCEE_line7", "CCEE_line8", "CCEE_line9", "CCEE_line10"});
    links(t, "CCDE_subtotal3", {"CCDE_line6", "CCDE_line9", "CCDE_line10"});
    links(t, "CCOGPE_subtotal3", {"CCOGPE_line9", "CCOGPE_line10"});
    links(t, "CCEE_lineA", {"CCEE_line1", "CCEE_subtotal2", "CCEE_subtotal3"});
    // The only link from one pool to another. It runs one way, as CCOGPE_lineA reads nothing from
    // CCDE, so no cycle arises.
    links(t, "CCDE_lineA", {"CCDE_line1", "CCDE_subtotal2", "CCDE_subtotal3", "CCOGPE_lineA"});
    links(t, "CCOGPE_lineA", {"CCOGPE_line1", "CCOGPE_subtotal2", "CCOGPE_subtotal3"});
    // The last steps are alike in the three pools: lineA and line13 give line14, line14 and line16
    // give lineB, and lineA less lineB gives line17.
    for (const char* pool : pools) {
        add_field_src(poolLine(pool, "line14"), poolLine(pool, "lineA"));
        add_field_src(poolLine(pool, "line14"), poolLine(pool, "line13"));
        add_field_src(poolLine(pool, "lineB"), poolLine(pool, "line14"));
        add_field_src(poolLine(pool, "lineB"), poolLine(pool, "line16"));
        add_field_src(poolLine(pool, "line17"), poolLine(pool, "lineA"));
        add_field_src(poolLine(pool, "line17"), poolLine(pool, "lineB"));
    }
    links(t, "partIII_line1", {"CCEE_lineB", "CCDE_lineB", "CCOGPE_lineB", "T5003 line224"});
    linkBothSlips(t, "partIII_line2", "box93");
    links(t, "partIII_line3", {"resource_profit", "inclusion_rate"});
    links(t, "partIII_line4", {"partIII_line1", "partIII_line2", "partIII_line2_1", "partIII_line3"});
    links(t, "partIV_line1", {"qualifying_expense_total"});
    // Reads the credit already chosen on CCEE_line8, so the province needs no second link here.
    links(t, "partIV_line2", {"CCEE_line8"});
    links(t, "partIV_line3", {"partIV_line1", "partIV_line2"});
}

QM_METHODS_BEGIN(FormT1229, FormData)
    QM_CAL(CEE_renunciation1_cal)
    QM_CAL(CEE_assistance1_cal)
    QM_CAL(CDE_renunciation1_cal)
    QM_CAL(CDE_assistance1_cal)
    QM_CAL(qualifying_expense1_cal)
    QM_CAL(CEE_renunciation2_cal)
    QM_CAL(CEE_assistance2_cal)
    QM_CAL(CDE_renunciation2_cal)
    QM_CAL(CDE_assistance2_cal)
    QM_CAL(qualifying_expense2_cal)
    QM_CAL(CEE_renunciation_total_cal)
    QM_CAL(CEE_assistance_total_cal)
    QM_CAL(CDE_renunciation_total_cal)
    QM_CAL(CDE_assistance_total_cal)
    QM_CAL(qualifying_expense_total_cal)
    QM_CAL(interest_free_reduction_cal)
    QM_CAL(interest_free_expenses_cal)
    QM_CAL(CCEE_line2_cal)
    QM_CAL(CCEE_line3_cal)
    QM_CAL(CCEE_subtotal2_cal)
    QM_CAL(CCEE_line6_cal)
    QM_CAL(CCEE_line8_cal)
    QM_CAL(CCEE_line9_cal)
    QM_CAL(CCEE_subtotal3_cal)
    QM_CAL(CCEE_lineA_cal)
    QM_CAL(CCEE_line14_cal)
    QM_CAL(CCEE_lineB_cal)
    QM_CAL(CCEE_line17_cal)
    QM_CAL(CCDE_line2_cal)
    QM_CAL(CCDE_line3_cal)
    QM_CAL(CCDE_subtotal2_cal)
    QM_CAL(CCDE_line6_cal)
    QM_CAL(CCDE_line9_cal)
    QM_CAL(CCDE_subtotal3_cal)
    QM_CAL(CCDE_lineA_cal)
    QM_CAL(CCDE_line14_cal)
    QM_CAL(CCDE_lineB_cal)
    QM_CAL(CCDE_line17_cal)
    QM_CAL(CCOGPE_line3_cal)
    QM_CAL(CCOGPE_subtotal2_cal)
    QM_CAL(CCOGPE_line9_cal)
    QM_CAL(CCOGPE_subtotal3_cal)
    QM_CAL(CCOGPE_lineA_cal)
    QM_CAL(CCOGPE_line14_cal)
    QM_CAL(CCOGPE_lineB_cal)
    QM_CAL(CCOGPE_line17_cal)
    QM_CAL(partIII_line1_cal)
    QM_CAL(partIII_line2_cal)
    QM_CAL(partIII_line3_cal)
    QM_CAL(partIII_line4_cal)
    QM_CAL(partIV_line1_cal)
    QM_CAL(partIV_line2_cal)
    QM_CAL(partIV_line3_cal)
QM_METHODS_END

// Source rows: the T5013A slips, the T101 slips, and the typed row.
void FormT1229::CEE_renunciation1_cal() { setResult(fieldSumValue("box120", "T5013A")); }
void FormT1229::CEE_assistance1_cal() { setResult(fieldSumValue("box124", "T5013A")); }
void FormT1229::CDE_renunciation1_cal() { setResult(fieldSumValue("box121", "T5013A")); }
void FormT1229::CDE_assistance1_cal() { setResult(fieldSumValue("box125", "T5013A")); }
void FormT1229::qualifying_expense1_cal() { setResult(fieldSumValue("box128", "T5013A")); }
void FormT1229::CEE_renunciation2_cal() { setResult(fieldSumValue("box120", "T101")); }
void FormT1229::CEE_assistance2_cal() { setResult(fieldSumValue("box124", "T101")); }
void FormT1229::CDE_renunciation2_cal() { setResult(fieldSumValue("box121", "T101")); }
void FormT1229::CDE_assistance2_cal() { setResult(fieldSumValue("box125", "T101")); }
void FormT1229::qualifying_expense2_cal() { setResult(fieldSumValue("box128", "T101")); }
// sumRows fills the row number into the pattern from 1 to 3: rows of 1,000, 500 and 200 give
// 1,700.
void FormT1229::CEE_renunciation_total_cal() { setResult(sumRows("CEE_renunciation%i", 1, 3)); }
void FormT1229::CEE_assistance_total_cal() { setResult(sumRows("CEE_assistance%i", 1, 3)); }
void FormT1229::CDE_renunciation_total_cal() { setResult(sumRows("CDE_renunciation%i", 1, 3)); }
void FormT1229::CDE_assistance_total_cal() { setResult(sumRows("CDE_assistance%i", 1, 3)); }
void FormT1229::qualifying_expense_total_cal() { setResult(sumRows("qualifying_expense%i", 1, 3)); }
// Unlike the families above, both slip types go into a single field, with no typed row.
void FormT1229::interest_free_reduction_cal() {
    setResult(fieldSumValue("box130", "T5013A") + fieldSumValue("box130", "T101"));
}
void FormT1229::interest_free_expenses_cal() {
    setResult(fieldSumValue("box129", "T5013A") + fieldSumValue("box129", "T101"));
}

// A pool's maximum claim, its claim (line 16 when typed, 0 included) and its closing balance.
void FormT1229::poolClaim(const char* pool) {
    // With 3,000 on line14, a blank line16 claims 3,000, an entry of 1,000 claims 1,000, 0 claims
    // nothing and 5,000 is cut to 3,000. The test looks at the displayed text because the numeric
    // value alone cannot tell a blank from 0. The result is set here and not returned, so this has
    // to be called from a lineB calculation.
    const double most = val(poolLine(pool, "line14"));
    FieldData* typed = field(poolLine(pool, "line16"));
    setResult(typed && !typed->dispValue().empty() ? std::min(most, val(poolLine(pool, "line16"))) : most);
}
void FormT1229::poolBalance(const char* pool) {
    // Of 10,000 on lineA with 3,000 claimed, 7,000 remains. A negative lineA gives 0 here, so the
    // shortfall can be seen on lineA alone. As in poolClaim, the result belongs to the calculation
    // that calls this.
    setResult(pos(val(poolLine(pool, "lineA")) - val(poolLine(pool, "lineB"))));
}

// CCEE: cumulative Canadian exploration expense.
void FormT1229::CCEE_line2_cal() { setResult(val("CEE_renunciation_total")); }
void FormT1229::CCEE_line3_cal() { setResult(bothSlips("box90")); }
void FormT1229::CCEE_subtotal2_cal() { setResult(val("CCEE_line2") + val("CCEE_line3") + val("CCEE_line4")); }
void FormT1229::CCEE_line6_cal() { setResult(val("CEE_assistance_total")); }
// Line 8: the provincial flow-through credit of the province of residence.
void FormT1229::CCEE_line8_cal() {
    // Each province has its own form and line for the credit. The last branch sets 0 explicitly,
    // so a province without a credit in this list still produces a result.
    if (province("BC"))
        setResult(linkedValue("line6880", "T1231"));
    else if (province("MB"))
        setResult(linkedValue("line6885", "T1241"));
    else if (province("ON"))
        setResult(linkedValue("line6266_1", "ON479"));
    else
        setResult0(0);
}
void FormT1229::CCEE_line9_cal() { setResult(bothSlips("box96")); }
void FormT1229::CCEE_subtotal3_cal() {
    setResult(val("CCEE_line6") + val("CCEE_line7") + val("CCEE_line8") + val("CCEE_line9") + val("CCEE_line10"));
}
// Deliberately unclipped: 1,000 opening plus 4,000 added less 6,000 of reductions gives -1,000,
// and printNum tests for that sign.
void FormT1229::CCEE_lineA_cal() { setResult(val("CCEE_line1") + val("CCEE_subtotal2") - val("CCEE_subtotal3")); }
// A negative pool allows no claim, so pos turns the product into 0. There is no division by 100,
// so the code relies on val giving the percentage as a fraction: 10,000 at 0.3 allows 3,000.
void FormT1229::CCEE_line14_cal() { setResult(pos(val("CCEE_lineA") * val("CCEE_line13"))); }
void FormT1229::CCEE_lineB_cal() { poolClaim("CCEE"); }
void FormT1229::CCEE_line17_cal() { poolBalance("CCEE"); }

// CCDE: cumulative Canadian development expense; a negative oil and gas balance lowers it.
void FormT1229::CCDE_line2_cal() { setResult(val("CDE_renunciation_total")); }
void FormT1229::CCDE_line3_cal() { setResult(bothSlips("box91")); }
void FormT1229::CCDE_subtotal2_cal() { setResult(val("CCDE_line2") + val("CCDE_line3") + val("CCDE_line4")); }
void FormT1229::CCDE_line6_cal() { setResult(val("CDE_assistance_total")); }
void FormT1229::CCDE_line9_cal() { setResult(bothSlips("box97")); }
void FormT1229::CCDE_subtotal3_cal() { setResult(val("CCDE_line6") + val("CCDE_line9") + val("CCDE_line10")); }
void FormT1229::CCDE_lineA_cal() {
    // With 5,000 in this pool and -2,000 on CCOGPE_lineA the result is 3,000. A positive oil and
    // gas balance adds nothing, because it is claimed in its own pool and would otherwise count
    // twice.
    const double oilAndGas = val("CCOGPE_lineA");
    setResult(val("CCDE_line1") + val("CCDE_subtotal2") - val("CCDE_subtotal3") + (oilAndGas < 0 ? oilAndGas : 0));
}
void FormT1229::CCDE_line14_cal() { setResult(pos(val("CCDE_lineA") * val("CCDE_line13"))); }
void FormT1229::CCDE_lineB_cal() { poolClaim("CCDE"); }
void FormT1229::CCDE_line17_cal() { poolBalance("CCDE"); }

// CCOGPE: cumulative Canadian oil and gas property expense.
void FormT1229::CCOGPE_line3_cal() { setResult(bothSlips("box92")); }
void FormT1229::CCOGPE_subtotal2_cal() { setResult(val("CCOGPE_line3") + val("CCOGPE_line4")); }
void FormT1229::CCOGPE_line9_cal() { setResult(bothSlips("box98")); }
void FormT1229::CCOGPE_subtotal3_cal() { setResult(val("CCOGPE_line9") + val("CCOGPE_line10")); }
void FormT1229::CCOGPE_lineA_cal() {
    // Has to keep its sign: clipping at 0 here would stop CCDE_lineA_cal from seeing a shortfall.
    setResult(val("CCOGPE_line1") + val("CCOGPE_subtotal2") - val("CCOGPE_subtotal3"));
}
void FormT1229::CCOGPE_line14_cal() { setResult(pos(val("CCOGPE_lineA") * val("CCOGPE_line13"))); }
void FormT1229::CCOGPE_lineB_cal() { poolClaim("CCOGPE"); }
void FormT1229::CCOGPE_line17_cal() { poolBalance("CCOGPE"); }

// Part III: the total resource deduction (T1 line 224).
void FormT1229::partIII_line1_cal() {
    // Takes the amounts claimed on lineB, not the maximums on line14, so a smaller claim on line16
    // lowers the deduction too.
    setResult(val("CCEE_lineB") + val("CCDE_lineB") + val("CCOGPE_lineB") + fieldSumValue("line224", "T5003"));
}
void FormT1229::partIII_line2_cal() { setResult(bothSlips("box93")); }
// Both rates are applied to the profit in turn; as on line14, inclusion_rate is used without
// dividing by 100.
void FormT1229::partIII_line3_cal() { setResult(val("resource_profit") * val("inclusion_rate") * year::t1229PartIIILine3Rate); }
void FormT1229::partIII_line4_cal() {
    // partIII_line2_1 is an entry, while the other three amounts are calculated.
    setResult(val("partIII_line1") + val("partIII_line2") + val("partIII_line2_1") + val("partIII_line3"));
}
// Part IV: qualifying expenses less the provincial credit.
void FormT1229::partIV_line1_cal() { setResult(val("qualifying_expense_total")); }
// The same credit also reduces the CCEE pool through CCEE_subtotal3, so a change to line8 affects
// both parts.
void FormT1229::partIV_line2_cal() { setResult(val("CCEE_line8")); }
// A credit above the expenses gives 0: 1,000 less 1,500 does not become -500.
void FormT1229::partIV_line3_cal() { setResult(pos(val("partIV_line1") - val("partIV_line2"))); }

// Printed with a claim, a deduction or a negative balance (which is income).
int FormT1229::printNum() {
    // Tests the maximum on line14 and not the claim on lineB, so a pool with an allowable claim
    // prints even when 0 was typed on line16.
    for (const char* f : {"CCEE_line14", "CCDE_line14", "CCOGPE_line14", "partIII_line4", "partIV_line3", "partV_line1"})
        if (field(f)->numValue != 0) return 0;
    // Reached when the amounts above are 0. CCOGPE_lineA is not tested itself, since its negative
    // balance is already included in CCDE_lineA.
    return field("CCEE_lineA")->numValue < 0 || field("CCDE_lineA")->numValue < 0 ? 0 : -1;
}

}  // namespace qm

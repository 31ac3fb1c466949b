/*
 * Compares two returns row by row and estimates income-tested credits and child benefits from
 * family net income, working income and the number of children. FormSUMs links calculated fields
 * to their sources, and FormSUM's methods read those sources with val and store with setResult;
 * links and reads must agree, or a field would not follow a change in what it reads. Amounts,
 * thresholds and rates come from the year and province tables, while the methods hold the rules.
 * The children counts are shared: init_value takes them from the other return's summary and
 * Form_Change sends edits across.
 */
#include "forms/federal/FormSUM.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialTables.h"
#include "forms/year2009/Year2009.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {

// The summary items of page 1 in form order: base name, the form of the lines
// and the lines summed in columns 1 (this return) and 2 (the spouse's return).
// Self-employed CPP adds T1 line 223 for a Quebec resident; the provincial
// credits read line 6150 of the province's tax form.
#define QM_SUMMARY_ITEMS(X)                                                                  \
    X(employment_income, "T1", "line101", "line104")                                          \
    X(pension_income, "T1", "line113", "line114", "line115", "line116")                       \
    X(EI, "T1", "line119")                                                                    \
    X(investment_income, "T1", "line120", "line121")                                          \
    X(partner_income, "T1", "line122")                                                        \
    X(rental_income, "T1", "line126")                                                         \
    X(capital_gain, "T1", "line127")                                                          \
    X(support_payment, "T1", "line128")                                                       \
    X(RRSP_income, "T1", "line129")                                                           \
    X(other_income, "T1", "line130", "line117", "line125")                                    \
    X(selfEmployment_income, "T1", "line135", "line137", "line139", "line141", "line143")     \
    X(social_assistance, "T1", "line147")                                                     \
    X(total_income, "T1", "line150")                                                          \
    X(RPP_deduction, "T1", "line207", "line208", "line209", "line210")                        \
    X(union, "T1", "line212")                                                                 \
    X(child_care, "T1", "line214")                                                            \
    X(disability_support, "T1", "line215")                                                    \
    X(ABIL, "T1", "line217")                                                                  \
    X(moving, "T1", "line219")                                                                \
    X(supportPayment, "T1", "line220")                                                        \
    X(carrying_charge, "T1", "line221")                                                       \
    X(selfEmploy_CPP, "T1", "line222")                                                        \
    X(EDE, "T1", "line224")                                                                   \
    X(employment_expenses, "T1", "line229")                                                   \
    X(clergy_residence, "T1", "line231")                                                      \
    X(social_benefits, "T1", "line235")                                                       \
    X(net_income, "T1", "line236")                                                            \
    X(security_options, "T1", "line249")                                                      \
    X(other_year_losses, "T1", "line251", "line252", "line253")                               \
    X(capital_gains_deduction, "T1", "line254")                                               \
    X(northern_residents, "T1", "line255")                                                    \
    X(other_deductions, "T1", "line232", "line244", "line248", "line250", "line256", "line213") \
    X(taxable_income, "T1", "line260")                                                        \
    X(federal_credits, "S1", "line350")                                                       \
    X(provincial_credits, "")                                                                 \
    X(federal_tax, "T1", "line420")                                                           \
    X(selfEmployment_CPP, "T1", "line421")                                                    \
    X(socialBenefits_repayment, "T1", "line422")                                              \
    X(provincial_tax, "T1", "line428")                                                        \
    X(total_payable, "T1", "line435")                                                         \
    X(tax_deducted, "T1", "line437")                                                          \
    X(cppEI_overpayment, "T1", "line448", "line450")                                          \
    X(medial_supplement, "T1", "line452")                                                     \
    X(other_credits, "T1", "line441", "line453", "line454", "line456", "line457")             \
    X(instalments, "T1", "line476")                                                           \
    X(provincal_credits, "T1", "line479")                                                     \
    X(total_credits, "T1", "line482")                                                         \
    X(balance, "T1", "line484_485")

// Makes an enumerator by pasting a prefix onto the item's name. The pasting matters for the item
// union, a C++ keyword that could not stand alone as an identifier; the other expansions of the
// list likewise paste the name or turn it into text.
#define QM_SUM_ITEM_ENUM(base, ...) item_##base,
// The enumerators and the rows of kItems expand from the same list, so an enumerator is the index
// of its own row, and itemCount, coming last, is the number of rows. An item added to the list
// also gets its registration and its method body, but the class must still declare that method.
enum SummaryItemIndex { QM_SUMMARY_ITEMS(QM_SUM_ITEM_ENUM) itemCount };

struct SummaryItem {
    // Also the stem of the field names: employment_income gives employment_income1 to
    // employment_income5, one for each column. Near twins such as provincial_credits and
    // provincal_credits, or support_payment and supportPayment, are separate rows, so their
    // spellings must stay different.
    const char* base;
    // The form the row's lines are read from, T1 or S1. The row provincial_credits has no lines,
    // and comparison picks its form from the province instead.
    const char* form;
    // Slots without a line are null, because missing initializers of an aggregate are zeroed, so
    // loops over the array test a slot before using it. employment_income fills two slots and
    // leaves four null; other_deductions fills all six, and a seventh line would not compile until
    // the size is raised.
    std::array<const char*, 6> lines;
};

// Turns the name into text for the field stem and spreads the remaining arguments over the line
// slots. With no remaining arguments the inner braces are empty and the slots are all null.
#define QM_SUM_ITEM_ROW(base, form, ...) {#base, form, {__VA_ARGS__}},
const SummaryItem kItems[itemCount] = {QM_SUMMARY_ITEMS(QM_SUM_ITEM_ROW)};

// The statements and partnership slips whose earned income counts as working income.
constexpr const char* kEarnedIncomeForms[] = {"T1163", "T1164", "T1273", "T1274", "T2032", "T2042",
                                              "T2121", "T2124", "T2125", "T5013", "T5013A"};

// The number of children the estimates rest on.
double children() { return val("childNumber"); }

// An amount for each child.
void perChild(double amount) { setResult(children() * amount); }
// An amount that applies only in some cases (enough children, a spouse, ...), else 0.
void amountIf(bool applies, double amount) { applies ? setResult(amount) : setResult0(0); }
// A reduction rate (a percentage), stored as "0" when there is none.
void storeRate(double percent) { percent == 0 ? setResult0(0) : setResult(percent); }
// A reduction that applies only in the province that pays the benefit:
// income over the threshold times the rate.
void reductionIf(bool inProvince, const char* difference, const char* rate) {
    // The two texts are field names, not amounts. The product is worked out before amountIf looks
    // at the province, and is dropped for a 0 when the test fails. A difference of 1,000 at a rate
    // of 5 % gives a reduction of 50.
    amountIf(inProvince, val(difference) * val(rate));
}
// The territories that pay the territorial workers' supplement.
bool northern() { return province("NT") || province("NU"); }
// The income blocks of the province of residence; none for any other code.
const year::ChildBenefitFigures& benefits() { return year::provincialRowOf(currProvince).sum; }

// A reduced flat benefit: an amount a child, less the share of family net
// income over the province's threshold (difference4 at deduction_rate4),
// taken only in the province that pays it.
struct FlatBenefit {
    // This and the next three members are field names that form a chain: deduction copies
    // deduction1, and net is the total less deduction, not below 0.
    const char* total;
    const char* deduction1;
    const char* deduction;
    const char* net;
    // The period is the benefit's own: the Ontario amount is for a month, so its net is shown as
    // the monthly payment, while the other three are for a year and are divided by 12 at the end.
    double perChild;
    // Tested by flatDeduction alone. The total is filled in for the children whatever the
    // province, so outside this province the net stands unreduced and says nothing about an
    // entitlement.
    const char* province;
};
// The row serves both the links loop in add_internal_srcs and the benefit's own methods, so a
// field name changed here changes sources and calculation together. It must still match the name
// given to new_field and the one spelled out in the method that copies the deduction.
constexpr FlatBenefit kBCBFB{"total_BCBFB", "BCBFB_deduction_1", "BCBFB_deduction", "BCBFB_allowable",
                             year::bcbfbPerChild, "BC"};
constexpr FlatBenefit kNBCTB{"total_NBCTB", "NBCTB_deduction_1", "NBCTB_deduction", "net_NBCTB", year::nbctbPerChild,
                             "NB"};
constexpr FlatBenefit kOCB{"total_OCB", "OCB_deduction_1", "OCB_deduction", "net_OCB", year::ocbPerChild, "ON"};
constexpr FlatBenefit kYCB{"total_YCB", "YCB_deduction_1", "YCB_deduction", "net_YCB", year::ycbPerChild, "YT"};
// Drives the links loop. A benefit missing from this list would keep its methods, but its four
// fields would get no sources.
constexpr const FlatBenefit* kFlatBenefits[] = {&kBCBFB, &kNBCTB, &kOCB, &kYCB};

void flatTotal(const FlatBenefit& b) { perChild(b.perChild); }
// difference4 and deduction_rate4 hold the figures of the province of residence, whichever that
// is. The test keeps, for example, an Ontario threshold and rate from reducing the Yukon benefit.
void flatDeduction(const FlatBenefit& b) { reductionIf(province(b.province), "difference4", "deduction_rate4"); }
// The net is clamped, so a reduction larger than the benefit leaves 0: a total of 300 less 120
// gives 180, and less 450 gives 0.
void flatNet(const FlatBenefit& b) { setResult(pos(val(b.total) - val(b.deduction))); }

// A working supplement (BC earned income benefit, territorial workers'
// supplement): a maximum (line B) phased in over working income between the
// start and the full amount (line D), less a share of family net income over
// base_amount5 (line E).
double workingIncomeToPhaseIn() { return std::min(val("family_working_income"), year::workingSupplementFull); }
// The phase-in share runs from 0 at the start to 1 at the full amount. It can't pass 1 because
// line D was already cut at the full amount by workingIncomeToPhaseIn. With line D halfway between
// the two, a line B of 600 counts for 300, and a line E of 100 leaves 200. Income below the start
// gives a share of 0, and a larger line E gives 0 rather than a negative amount.
void workingSupplement(bool inProvince, const char* lineB, const char* lineD, const char* lineE) {
    // The width of the phase-in range is a divisor, so the two year figures must differ.
    constexpr double phaseIn = year::workingSupplementFull - year::workingSupplementStart;
    amountIf(inProvince, pos(val(lineB) * (pos(val(lineD) - year::workingSupplementStart) / phaseIn) - val(lineE)));
}

}  // namespace

void FormSUMs::init() {
    FormBase::init();
    // Marks the summary as internal unless the forms are being set up in full. setUpSummary reads
    // this flag on the other return and passes over an internal summary, so the flag also decides
    // whether children counts are taken from it.
    internalField = !initAllForm;
    add_formData();
}

void FormSUM::add_fields() {
    FormData::add_fields();
    pageNum = 3;
    new_field("childCare_deduction_1", fieldTypeMoney);
}

void FormSUM::add_internal_fields() {
    // pageNum is state for the new_field calls that follow, so a field moved to another group of
    // calls also moves to another page.
    pageNum = 0;
    new_field("childNumber", fieldTypeNumber);
    // The last argument marks a field that takes its sources from the other return. Its method
    // reads S1 under the same name that total_CDB uses for this return, so without the mark the
    // same children would be counted twice. spouse_working_income and column 2 of page 1 carry the
    // same mark.
    new_field("disability_child_spouse", fieldTypeNumber, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_working_income", fieldTypeNumber, subTypeNone, -1, nullptr, false, true);

    // Page 1: the comparison, column by column; column 2 mirrors the other return.
    pageNum = 1;
    // The columns are 1 this return, 2 the spouse's, 3 their sum, 4 last year and 5 the change
    // since then. The outer loop runs over the columns, so the fields of a column are created next
    // to one another.
    for (int c = 1; c <= 5; ++c)
        for (const SummaryItem& item : kItems)
            new_field(format("%@%i", item.base, c), fieldTypeMoney, subTypeNegative, 2, nullptr, true, c == 2);

    // Page 2: GST/HST credit.
    pageNum = 2;
    new_field("line1", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("line2", fieldTypeMoney);
    new_field("line3", fieldTypeNumber);
    new_field("line4", fieldTypeMoney);
    new_field("line5_1", fieldTypeNumber);
    new_field("line5", fieldTypeMoney);
    new_field("line6", fieldTypeMoney);
    new_field("line7", fieldTypeMoney);
    new_field("line8", fieldTypeMoney, subTypeNone, -1, year::figureText(year::sumLine8).c_str());
    new_field("line9", fieldTypeMoney);
    new_field("line10", fieldTypePercent, subTypeNone, -1, year::figureText(year::sumLine10Percent).c_str());
    new_field("line11_1", fieldTypeMoney);
    new_field("line11", fieldTypeMoney);
    new_field("line12", fieldTypeMoney);
    new_field("line13", fieldTypeMoney);
    new_field("line14", fieldTypeMoney);
    new_field("line15", fieldTypeMoney, subTypeNone, -1, year::figureText(year::ageThreshold).c_str());
    new_field("line16", fieldTypeMoney);
    new_field("line17", fieldTypePercent, subTypeNone, -1, year::figureText(year::sumLine17Percent).c_str());
    new_field("line18_1", fieldTypeMoney);
    new_field("line18", fieldTypeMoney);
    new_field("line19", fieldTypeMoney);
    new_field("line20", fieldTypeMoney);

    // Page 3: Canada Child Tax Benefit.
    pageNum = 3;
    // under18 and the four Alberta age groups are two ways to count the children, and childNumber
    // chooses between them by province. They have no calculation methods, and their values are
    // mirrored between the two returns.
    new_field("under18", fieldTypeNumber);
    new_field("amount_under18", fieldTypeMoney);
    new_field("AB_under7", fieldTypeNumber);
    new_field("ABamount_under7", fieldTypeMoney);
    new_field("AB_7to11", fieldTypeNumber);
    new_field("ABamount_7to11", fieldTypeMoney);
    new_field("AB_12to15", fieldTypeNumber);
    new_field("ABamount_12to15", fieldTypeMoney);
    new_field("AB_16to17", fieldTypeNumber);
    new_field("ABamount_16to17", fieldTypeMoney);
    new_field("thirdMore", fieldTypeNumber);
    new_field("amount_thirdMore", fieldTypeMoney);
    new_field("subtotal1", fieldTypeMoney);
    new_field("family_net_income1", fieldTypeMoney);
    // The thresholds come from different places: this one and base_amount2 are fixed for the year,
    // base_amount3 depends on the number of children, and base_amount4 and base_amount5 depend on
    // the province.
    new_field("base_amount1", fieldTypeMoney, subTypeNone, -1, year::figureText(year::childBenefitThreshold).c_str());
    new_field("difference1", fieldTypeMoney);
    new_field("deduction_rate1", fieldTypePercent);
    new_field("base_amount_deduction_1", fieldTypeMoney);
    new_field("base_amount_deduction", fieldTypeMoney);
    new_field("net_basic_benefit", fieldTypeMoney);
    new_field("NCBS_child1", fieldTypeMoney);
    new_field("NCBS_child2", fieldTypeMoney);
    new_field("NCBS_addChild", fieldTypeMoney);
    new_field("total_NCBS", fieldTypeMoney);
    new_field("family_net_income2", fieldTypeMoney);
    new_field("base_amount2", fieldTypeMoney, subTypeNone, -1, year::figureText(year::sumBaseAmount2).c_str());
    new_field("difference2", fieldTypeMoney);
    new_field("deduction_rate2", fieldTypePercent, subTypeNone, 1);
    new_field("NCBS_deduction_1", fieldTypeMoney);
    new_field("NCBS_deduction", fieldTypeMoney);
    new_field("net_NCBS_1", fieldTypeMoney);
    new_field("net_NCBS", fieldTypeMoney);
    new_field("total_CDB", fieldTypeMoney);
    new_field("family_net_income3", fieldTypeMoney);
    new_field("base_amount3", fieldTypeMoney);
    new_field("difference3", fieldTypeMoney);
    new_field("deduction_rate3", fieldTypePercent, subTypeNone, 1);
    new_field("CDB_deduction_1", fieldTypeMoney);
    new_field("CDB_deduction", fieldTypeMoney);
    new_field("net_CDB_1", fieldTypeMoney);
    new_field("net_CDB", fieldTypeMoney);
    new_field("total_CCTB", fieldTypeMoney);
    new_field("monthly_CCTB", fieldTypeMoney);

    // Page 4: family working income, then the provincial and territorial benefits.
    pageNum = 4;
    new_field("family_working_income", fieldTypeMoney);
    new_field("working_base_amount", fieldTypeMoney);
    new_field("working_difference", fieldTypeMoney);
    new_field("working_rate", fieldTypePercent);
    new_field("family_net_income4", fieldTypeMoney);
    new_field("base_amount4", fieldTypeMoney);
    new_field("difference4", fieldTypeMoney);
    new_field("deduction_rate4", fieldTypePercent, subTypeNone, 4);
    new_field("family_net_income5", fieldTypeMoney);
    new_field("base_amount5", fieldTypeMoney);
    new_field("difference5", fieldTypeMoney);
    new_field("deduction_rate5", fieldTypePercent, subTypeNone, 1);
    new_field("family_net_income6", fieldTypeMoney);
    new_field("base_amount6", fieldTypeMoney);
    new_field("difference6", fieldTypeMoney);
    new_field("deduction_rate6", fieldTypePercent, subTypeNone, 1);
    new_field("NCBS", fieldTypeMoney);
    for (const char* f : {"AFETC_child1", "AFETC_child2", "AFETC_child3", "AFETC_child4", "total_AFETC",
                          "AFETC_maximum", "AFETC_allowable", "AFETC_deduction_1", "AFETC_deduction", "net_AFETC",
                          "AFETC_payment"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"total_BCBFB", "BCBFB_deduction_1", "BCBFB_deduction", "BCBFB_allowable", "BCBFB_child1",
                          "BCBFB_child2", "BCBFB_addChild", "total_BCBFB1", "BCBFB_deduction1_1", "BCBFB_deduction1",
                          "BCBFB_deduction2_1", "BCBFB_deduction2", "BCBFB_allowable1", "net_BCBFB", "BCEIB_child1",
                          "BCEIB_child2", "BCEIB_addChild", "BCEIB_lineB", "BCEIB_lineD", "BCEIB_lineE", "BCEIB_1",
                          "BCEIB", "total_BCFB", "monthly_BCFB"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"total_NBCTB", "NBCTB_deduction_1", "NBCTB_deduction", "net_NBCTB", "NBWIS_earnedIncome"})
        new_field(f, fieldTypeMoney);
    new_field("NBWIS_baseAmount", fieldTypeMoney, subTypeNone, -1, year::figureText(year::sumNBWISBaseAmount).c_str());
    new_field("NBWIS_difference", fieldTypeMoney);
    new_field("NBWIS_rate", fieldTypePercent, subTypeNone, -1, year::figureText(year::sumNBWISRatePercent).c_str());
    for (const char* f : {"total_NBWIS", "NBWIS_deduction_1", "NBWIS_deduction", "net_NBWIS_1", "net_NBWIS",
                          "total_CTB_WIS", "monthly_CTB_WIS"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"NLCB_child1", "NLCB_child2", "NLCB_child3", "NLCB_addChild", "net_NLCB_child1",
                          "net_NLCB_child2", "net_NLCB_child3", "net_NLCB_addChild", "total_NLCB", "monthly_NLCB"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"basic_NWTCB", "basic_NUCB", "TWS_lineB", "TWS_lineD", "TWS_lineE", "TWS_1", "TWS",
                          "total_NWTCB", "total_NUCB", "monthly_NWTCB", "monthly_NUCB"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"NSCB_child1", "NSCB_child2", "NSCB_addChild", "total_NSCB"}) new_field(f, fieldTypeMoney);
    new_field("NSCB_rate", fieldTypePercent, subTypeNone, 4);
    for (const char* f : {"NSCB_deduction_1", "NSCB_deduction", "net_NSCB", "monthly_NSCB"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"total_OCB", "OCB_deduction_1", "OCB_deduction", "net_OCB", "monthly_OCB"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"total_YCB", "YCB_deduction_1", "YCB_deduction", "net_YCB", "monthly_YCB"})
        new_field(f, fieldTypeMoney);
}

void FormSUMs::add_internal_srcs() {
    FormBase& t = *this;

    // Page 1: columns 1 and 2 from the lines of each return, then the derived columns.
    for (const SummaryItem& item : kItems) {
        // Both columns are given the same source names; the spouse mark on the column 2 fields is
        // what leads those links to the other return.
        for (int c = 1; c <= 2; ++c) {
            std::string dest = format("%@%i", item.base, c);
            // The null slots are skipped, so a row with two lines gets two links for each column.
            for (const char* line : item.lines)
                if (line) t.add_field_src(dest, line, item.form);
            // The string_view makes this a comparison of text, where comparing base with a literal
            // would compare pointers. This row and provincial_credits need extra links because
            // comparison reads more for them than the table lists.
            if (std::string_view(item.base) == "selfEmploy_CPP") {
                t.add_field_src(dest, "line223", "T1");
                t.add_field_src(dest, "dec31_province_internal", "ID");
            } else if (std::string_view(item.base) == "provincial_credits") {
                for (const year::Province& p : year::provinces)
                    if (year::hasProvincialForms(p.code)) t.add_field_src(dest, "line6150", format("%@428", p.code));
                t.add_field_src(dest, "dec31_province_internal", "ID");  // the province picks the form
            }
        }
        add_cal_src_local(item.base);
    }

    // Page 2: GST/HST credit.
    links(t, "line2", {"ID married", "ID common_law"});
    links(t, "line4", {"line2", "line3"});
    links(t, "line5_1", {"line3"});
    links(t, "line5", {"line5_1"});
    links(t, "line6", {"line2", "line3"});
    links(t, "line7", {"line2", "line3", "T1 line236"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line11", {"line9", "line10"});
    links(t, "line12", {"line11"});
    links(t, "line13", {"line1", "line2", "line4", "line5", "line6", "line12"});
    links(t, "line14", {"T1 line236", "line2", "line3", "ID spouse_net_income", "T1 line117", "ID spouse_UCCB"});
    links(t, "line16", {"line14", "line15"});
    links(t, "line18_1", {"line16", "line17"});
    links(t, "line18", {"line18_1"});
    links(t, "line19", {"line1", "line2", "line4", "line5", "line6", "line12", "line18"});
    links(t, "line20", {"line19"});

    // Page 3: Canada Child Tax Benefit.
    links(t, "amount_under18", {"under18"});
    links(t, "ABamount_under7", {"AB_under7"});
    links(t, "ABamount_7to11", {"AB_7to11"});
    links(t, "ABamount_12to15", {"AB_12to15"});
    links(t, "ABamount_16to17", {"AB_16to17"});
    // The province belongs here because it switches the count between the Alberta age groups and
    // under18. Much of pages 3 and 4 follows childNumber, so a missing source here would leave
    // those benefits out of date.
    links(t, "childNumber",
          {"ID dec31_province_internal", "AB_under7", "AB_7to11", "AB_12to15", "AB_16to17", "under18"});
    links(t, "thirdMore", {"childNumber"});
    links(t, "amount_thirdMore", {"thirdMore"});
    links(t, "subtotal1", {"ID dec31_province_internal", "ABamount_under7", "ABamount_7to11", "ABamount_12to15",
                           "ABamount_16to17", "amount_under18", "amount_thirdMore"});
    // Family net income is gathered once. family_net_income2 to family_net_income5 copy it, so the
    // later blocks need no link of their own to T1 or ID.
    links(t, "family_net_income1", {"T1 line236", "ID spouse_net_income"});
    links(t, "difference1", {"family_net_income1", "base_amount1"});
    links(t, "deduction_rate1", {"childNumber"});
    links(t, "base_amount_deduction_1", {"difference1", "deduction_rate1"});
    links(t, "base_amount_deduction", {"base_amount_deduction_1"});
    links(t, "net_basic_benefit", {"subtotal1", "base_amount_deduction"});
    links(t, "NCBS_child1", {"childNumber"});
    links(t, "NCBS_child2", {"childNumber"});
    links(t, "NCBS_addChild", {"childNumber"});
    links(t, "total_NCBS", {"NCBS_child1", "NCBS_child2", "NCBS_addChild"});
    links(t, "family_net_income2", {"family_net_income1"});
    links(t, "difference2", {"family_net_income2", "base_amount2"});
    links(t, "deduction_rate2", {"childNumber"});
    links(t, "NCBS_deduction_1", {"difference2", "deduction_rate2"});
    links(t, "NCBS_deduction", {"NCBS_deduction_1"});
    links(t, "net_NCBS_1", {"total_NCBS", "NCBS_deduction"});
    links(t, "net_NCBS", {"net_NCBS_1"});
    // The source has the same name as the first one of total_CDB in the next line, but this field
    // carries the spouse mark and so takes the other return's count.
    links(t, "disability_child_spouse", {"S1 disability_child"});
    links(t, "total_CDB", {"S1 disability_child", "disability_child_spouse"});
    links(t, "family_net_income3", {"family_net_income1"});
    links(t, "base_amount3", {"childNumber"});
    links(t, "difference3", {"family_net_income3", "base_amount3"});
    links(t, "deduction_rate3", {"childNumber"});
    links(t, "CDB_deduction_1", {"difference3", "deduction_rate3"});
    links(t, "CDB_deduction", {"CDB_deduction_1"});
    links(t, "net_CDB_1", {"total_CDB", "CDB_deduction"});
    links(t, "net_CDB", {"net_CDB_1"});
    links(t, "total_CCTB", {"net_basic_benefit", "net_NCBS", "net_CDB"});
    links(t, "monthly_CCTB", {"total_CCTB"});

    // Page 4: family working income (the spouse's half from the other return).
    for (const char* dest : {"spouse_working_income", "family_working_income"}) {
        // Both working incomes rest on the same lines and statements, once for the other return
        // and once for this one. The family figure also adds the spouse's, which is why it gets
        // one more link after the loop.
        links(t, dest, {"T1 line101", "T1 line104", "T1 line152"});
        for (const char* form : kEarnedIncomeForms) t.add_field_src(dest, "earnedIncome", form);
    }
    links(t, "family_working_income", {"spouse_working_income"});
    // The method reads the province's figures directly, not through a field, so the province
    // itself must be the source.
    links(t, "working_base_amount", {"ID dec31_province_internal"});
    links(t, "working_difference", {"family_working_income", "working_base_amount"});
    links(t, "working_rate", {"ID dec31_province_internal"});

    // Income blocks.
    links(t, "family_net_income4", {"family_net_income1"});
    links(t, "base_amount4", {"ID dec31_province_internal"});
    // The province is listed besides the threshold because the cap on the difference is read from
    // the province's figures. Two provinces with equal thresholds could still differ in the cap.
    links(t, "difference4", {"family_net_income4", "base_amount4", "ID dec31_province_internal"});
    // The province's figures hold rates by number of children, so either change can alter the
    // rate.
    links(t, "deduction_rate4", {"ID dec31_province_internal", "childNumber"});
    links(t, "family_net_income5", {"family_net_income1"});
    links(t, "base_amount5", {"ID dec31_province_internal"});
    links(t, "difference5", {"family_net_income5", "base_amount5"});
    links(t, "deduction_rate5", {"ID dec31_province_internal", "childNumber"});
    links(t, "NCBS", {"net_NCBS"});

    // Alberta.
    for (const char* f : {"AFETC_child1", "AFETC_child2", "AFETC_child3", "AFETC_child4"}) links(t, f, {"childNumber"});
    links(t, "total_AFETC", {"AFETC_child1", "AFETC_child2", "AFETC_child3", "AFETC_child4"});
    // The province appears here in addition to the two amounts because the method tests for
    // Alberta and stores 0 elsewhere.
    links(t, "AFETC_maximum", {"ID dec31_province_internal", "working_difference", "working_rate"});
    links(t, "AFETC_allowable", {"total_AFETC", "AFETC_maximum"});
    links(t, "AFETC_deduction_1", {"ID dec31_province_internal", "difference4", "deduction_rate4"});
    links(t, "AFETC_deduction", {"AFETC_deduction_1"});
    links(t, "net_AFETC", {"AFETC_allowable", "AFETC_deduction"});
    links(t, "AFETC_payment", {"net_AFETC"});

    // The reduced flat benefits: BC basic family bonus, NB child tax benefit,
    // Ontario Child Benefit and Yukon child benefit.
    for (const FlatBenefit* b : kFlatBenefits) {
        // The links follow the chain of the flat benefit: children to total, difference and rate
        // to the raw reduction, that to the reduction, and total and reduction to the net.
        links(t, b->total, {"childNumber"});
        links(t, b->deduction1, {"ID dec31_province_internal", "difference4", "deduction_rate4"});
        links(t, b->deduction, {b->deduction1});
        links(t, b->net, {b->total, b->deduction});
    }

    // British Columbia.
    links(t, "net_BCBFB", {"BCBFB_allowable", "NCBS"});
    for (const char* f : {"BCEIB_child1", "BCEIB_child2", "BCEIB_addChild"}) links(t, f, {"childNumber"});
    links(t, "BCEIB_lineB", {"BCEIB_child1", "BCEIB_child2", "BCEIB_addChild"});
    links(t, "BCEIB_lineD", {"family_working_income"});
    links(t, "BCEIB_lineE", {"ID dec31_province_internal", "difference5", "deduction_rate5"});
    links(t, "BCEIB_1", {"ID dec31_province_internal", "BCEIB_lineD", "BCEIB_lineB", "BCEIB_lineE"});
    links(t, "BCEIB", {"BCEIB_1"});
    links(t, "total_BCFB", {"net_BCBFB", "BCEIB"});
    links(t, "monthly_BCFB", {"total_BCFB"});

    // New Brunswick.
    links(t, "total_NBWIS", {"ID dec31_province_internal", "working_difference", "working_rate"});
    links(t, "NBWIS_deduction_1", {"ID dec31_province_internal", "difference5", "deduction_rate5"});
    links(t, "NBWIS_deduction", {"NBWIS_deduction_1"});
    links(t, "net_NBWIS_1", {"total_NBWIS", "NBWIS_deduction"});
    links(t, "net_NBWIS", {"net_NBWIS_1"});
    links(t, "total_CTB_WIS", {"net_NBCTB", "net_NBWIS"});
    links(t, "monthly_CTB_WIS", {"total_CTB_WIS"});

    // Newfoundland and Labrador.
    for (const char* f : {"NLCB_child1", "NLCB_child2", "NLCB_child3", "NLCB_addChild"}) links(t, f, {"childNumber"});
    // childNumber is linked next to the child's amount because the method tests the number of
    // children again before it takes the reduction.
    links(t, "net_NLCB_child1", {"childNumber", "NLCB_child1", "difference4"});
    links(t, "net_NLCB_child2", {"childNumber", "NLCB_child2", "difference4"});
    links(t, "net_NLCB_child3", {"childNumber", "NLCB_child3", "difference4"});
    links(t, "net_NLCB_addChild", {"childNumber", "NLCB_addChild", "difference4"});
    links(t, "total_NLCB", {"net_NLCB_child1", "net_NLCB_child2", "net_NLCB_child3", "net_NLCB_addChild"});
    links(t, "monthly_NLCB", {"total_NLCB"});

    // Northwest Territories and Nunavut.
    links(t, "basic_NWTCB", {"childNumber"});
    links(t, "basic_NUCB", {"childNumber"});
    links(t, "TWS_lineB", {"childNumber"});
    links(t, "TWS_lineD", {"family_working_income"});
    links(t, "TWS_lineE", {"ID dec31_province_internal", "difference5", "deduction_rate5"});
    // The territorial supplement is built like BCEIB_1, with the same block 5 difference and rate
    // behind line E. It then feeds the totals of both territories.
    links(t, "TWS_1", {"ID dec31_province_internal", "TWS_lineD", "TWS_lineB", "TWS_lineE"});
    links(t, "TWS", {"TWS_1"});
    links(t, "total_NWTCB", {"basic_NWTCB", "TWS"});
    links(t, "total_NUCB", {"basic_NUCB", "TWS"});
    links(t, "monthly_NWTCB", {"total_NWTCB"});
    links(t, "monthly_NUCB", {"total_NUCB"});

    // Nova Scotia.
    for (const char* f : {"NSCB_child1", "NSCB_child2", "NSCB_addChild"}) links(t, f, {"childNumber"});
    links(t, "total_NSCB", {"NSCB_child1", "NSCB_child2", "NSCB_addChild"});
    links(t, "NSCB_rate", {"childNumber"});
    // The Nova Scotia reduction uses its own NSCB_rate in place of deduction_rate4, since its rate
    // is worked out from the number of children in this form. It is not gated by province.
    links(t, "NSCB_deduction_1", {"difference4", "NSCB_rate"});
    links(t, "NSCB_deduction", {"NSCB_deduction_1"});
    links(t, "net_NSCB", {"total_NSCB", "NSCB_deduction"});
    links(t, "monthly_NSCB", {"net_NSCB"});

    // Ontario and Yukon.
    links(t, "monthly_OCB", {"net_OCB"});
    links(t, "monthly_YCB", {"net_YCB"});
}

// Adds the sources of the derived columns of a row, matching the formulas in fieldValue_sameLine.
// Column 4 is read by column 5 but gets no source of its own.
void FormSUMs::add_cal_src_local(const std::string& base) {
    add_field_src(format("%@3", base), format("%@1", base));
    add_field_src(format("%@3", base), format("%@2", base));
    add_field_src(format("%@5", base), format("%@1", base));
    add_field_src(format("%@5", base), format("%@4", base));
}

// The rows are registered as QM_CHART entries, whose methods take a column number; the single
// fields that follow are QM_CAL entries, whose methods take no argument.
#define QM_SUM_ITEM_CHART(base, ...) QM_CHART(base##_cal)
QM_METHODS_BEGIN(FormSUM, FormData)
    QM_SUMMARY_ITEMS(QM_SUM_ITEM_CHART)
    QM_CAL(line2_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line9_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(amount_under18_cal)
    QM_CAL(ABamount_under7_cal)
    QM_CAL(ABamount_7to11_cal)
    QM_CAL(ABamount_12to15_cal)
    QM_CAL(ABamount_16to17_cal)
    QM_CAL(childNumber_cal)
    QM_CAL(thirdMore_cal)
    QM_CAL(amount_thirdMore_cal)
    QM_CAL(subtotal1_cal)
    QM_CAL(family_net_income1_cal)
    QM_CAL(difference1_cal)
    QM_CAL(deduction_rate1_cal)
    QM_CAL(base_amount_deduction_1_cal)
    QM_CAL(base_amount_deduction_cal)
    QM_CAL(net_basic_benefit_cal)
    QM_CAL(NCBS_child1_cal)
    QM_CAL(NCBS_child2_cal)
    QM_CAL(NCBS_addChild_cal)
    QM_CAL(total_NCBS_cal)
    QM_CAL(family_net_income2_cal)
    QM_CAL(difference2_cal)
    QM_CAL(deduction_rate2_cal)
    QM_CAL(NCBS_deduction_1_cal)
    QM_CAL(NCBS_deduction_cal)
    QM_CAL(net_NCBS_1_cal)
    QM_CAL(net_NCBS_cal)
    QM_CAL(disability_child_spouse_cal)
    QM_CAL(total_CDB_cal)
    QM_CAL(family_net_income3_cal)
    QM_CAL(base_amount3_cal)
    QM_CAL(difference3_cal)
    QM_CAL(deduction_rate3_cal)
    QM_CAL(CDB_deduction_1_cal)
    QM_CAL(CDB_deduction_cal)
    QM_CAL(net_CDB_1_cal)
    QM_CAL(net_CDB_cal)
    QM_CAL(total_CCTB_cal)
    QM_CAL(monthly_CCTB_cal)
    QM_CAL(spouse_working_income_cal)
    QM_CAL(family_working_income_cal)
    QM_CAL(working_base_amount_cal)
    QM_CAL(working_difference_cal)
    QM_CAL(working_rate_cal)
    QM_CAL(family_net_income4_cal)
    QM_CAL(base_amount4_cal)
    QM_CAL(difference4_cal)
    QM_CAL(deduction_rate4_cal)
    QM_CAL(family_net_income5_cal)
    QM_CAL(base_amount5_cal)
    QM_CAL(difference5_cal)
    QM_CAL(deduction_rate5_cal)
    QM_CAL(NCBS_cal)
    QM_CAL(AFETC_child1_cal)
    QM_CAL(AFETC_child2_cal)
    QM_CAL(AFETC_child3_cal)
    QM_CAL(AFETC_child4_cal)
    QM_CAL(total_AFETC_cal)
    QM_CAL(AFETC_maximum_cal)
    QM_CAL(AFETC_allowable_cal)
    QM_CAL(AFETC_deduction_1_cal)
    QM_CAL(AFETC_deduction_cal)
    QM_CAL(net_AFETC_cal)
    QM_CAL(AFETC_payment_cal)
    QM_CAL(total_BCBFB_cal)
    QM_CAL(BCBFB_deduction_1_cal)
    QM_CAL(BCBFB_deduction_cal)
    QM_CAL(BCBFB_allowable_cal)
    QM_CAL(net_BCBFB_cal)
    QM_CAL(BCEIB_child1_cal)
    QM_CAL(BCEIB_child2_cal)
    QM_CAL(BCEIB_addChild_cal)
    QM_CAL(BCEIB_lineB_cal)
    QM_CAL(BCEIB_lineD_cal)
    QM_CAL(BCEIB_lineE_cal)
    QM_CAL(BCEIB_1_cal)
    QM_CAL(BCEIB_cal)
    QM_CAL(total_BCFB_cal)
    QM_CAL(monthly_BCFB_cal)
    QM_CAL(total_NBCTB_cal)
    QM_CAL(NBCTB_deduction_1_cal)
    QM_CAL(NBCTB_deduction_cal)
    QM_CAL(net_NBCTB_cal)
    QM_CAL(total_NBWIS_cal)
    QM_CAL(NBWIS_deduction_1_cal)
    QM_CAL(NBWIS_deduction_cal)
    QM_CAL(net_NBWIS_1_cal)
    QM_CAL(net_NBWIS_cal)
    QM_CAL(total_CTB_WIS_cal)
    QM_CAL(monthly_CTB_WIS_cal)
    QM_CAL(NLCB_child1_cal)
    QM_CAL(NLCB_child2_cal)
    QM_CAL(NLCB_child3_cal)
    QM_CAL(NLCB_addChild_cal)
    QM_CAL(net_NLCB_child1_cal)
    QM_CAL(net_NLCB_child2_cal)
    QM_CAL(net_NLCB_child3_cal)
    QM_CAL(net_NLCB_addChild_cal)
    QM_CAL(total_NLCB_cal)
    QM_CAL(monthly_NLCB_cal)
    QM_CAL(basic_NWTCB_cal)
    QM_CAL(basic_NUCB_cal)
    QM_CAL(TWS_lineB_cal)
    QM_CAL(TWS_lineD_cal)
    QM_CAL(TWS_lineE_cal)
    QM_CAL(TWS_1_cal)
    QM_CAL(TWS_cal)
    QM_CAL(total_NWTCB_cal)
    QM_CAL(total_NUCB_cal)
    QM_CAL(monthly_NWTCB_cal)
    QM_CAL(monthly_NUCB_cal)
    QM_CAL(NSCB_child1_cal)
    QM_CAL(NSCB_child2_cal)
    QM_CAL(NSCB_addChild_cal)
    QM_CAL(total_NSCB_cal)
    QM_CAL(NSCB_rate_cal)
    QM_CAL(NSCB_deduction_1_cal)
    QM_CAL(NSCB_deduction_cal)
    QM_CAL(net_NSCB_cal)
    QM_CAL(monthly_NSCB_cal)
    QM_CAL(total_OCB_cal)
    QM_CAL(OCB_deduction_1_cal)
    QM_CAL(OCB_deduction_cal)
    QM_CAL(net_OCB_cal)
    QM_CAL(monthly_OCB_cal)
    QM_CAL(total_YCB_cal)
    QM_CAL(YCB_deduction_1_cal)
    QM_CAL(YCB_deduction_cal)
    QM_CAL(net_YCB_cal)
    QM_CAL(monthly_YCB_cal)
QM_METHODS_END

// ---------------------------------------------------------------------------
// Page 1: the comparison.

// Columns 1 and 2: the item's lines in this return or (through the links of
// the spouse column) in the other return; columns 3 and 5 derive.
void FormSUM::comparison(int item, int column) {
    // The index is trusted to be below itemCount, which holds because the generated methods pass
    // their own enumerator.
    const SummaryItem& it = kItems[item];
    // The derived columns need just the row's name and leave before its lines are looked at, so
    // their rule also covers provincial_credits.
    if (column != 1 && column != 2) {
        setResult(fieldValue_sameLine(it.base, column));
        return;
    }
    // This row has no lines in the table, so the general sum below would give 0. It has to be
    // answered before that sum is reached.
    if (item == item_provincial_credits) {
        // Quebec gets 0 here without a form being read. An unset province must leave too, because
        // the name built below would then be just 428, which names no province's form.
        if (currProvince == "QC" || currProvince.empty()) {
            setResult0(0);
            return;
        }
        // For ON the form name becomes ON428. The links in add_internal_srcs build the name by the
        // same pattern, and the two must stay alike.
        setResult(val("line6150", format("%@%@", currProvince, "428")));
        return;
    }
    double sum = 0;
    for (const char* line : it.lines)
        if (line) sum += val(line, it.form);
    if (item == item_selfEmploy_CPP && currProvince == "QC") sum += val("line223", "T1");
    setResult(sum);
}

// Gives the row a method of its own, as registration goes by method name. The body passes on the
// row's enumerator and the column, so the rules stay in comparison.
#define QM_SUM_ITEM_METHOD(base, ...) \
    void FormSUM::base##_cal(int column) { comparison(item_##base, column); }
QM_SUMMARY_ITEMS(QM_SUM_ITEM_METHOD)

// Column 3: column 1 plus column 2; column 5: column 1 less last year (column 4).
double FormSUM::fieldValue_sameLine(const std::string& base, int column) {
    // Reads the finished columns, not the lines behind them: 40,000 here and 25,000 for the spouse
    // give 65,000.
    if (column == 3) return val(format("%@%i", base, 1)) + val(format("%@%i", base, 2));
    // The change can be negative, which the comparison fields are created to accept: 40,000 this
    // year against 42,000 last year gives -2,000.
    if (column == 5) return val(format("%@%i", base, 1)) - val(format("%@%i", base, 4));
    // Reached for a column without a formula. The 0 returned after the message gives comparison a
    // value to store.
    MsgBox(format("%@%i", "Invalid column number: ", column));
    return 0;
}

// ---------------------------------------------------------------------------
// Page 2: GST/HST credit.

namespace {
// line2 serves as the flag for a spouse: its method stores the adult amount when married or
// common-law is ticked and 0 otherwise. This works as long as the adult amount is not 0.
bool withSpouse() { return val("line2") != 0; }
bool withChildren() { return val("line3") != 0; }
}  // namespace

// Line 2: amount for a spouse or common-law partner.
void FormSUM::line2_cal() { amountIf(ticked("married", "ID") || ticked("common_law", "ID"), year::sumAdultAmount); }
// Line 4: the first child, the adult amount for a single parent, the child amount with a spouse.
void FormSUM::line4_cal() { amountIf(withChildren(), withSpouse() ? year::sumChildAmount : year::sumAdultAmount); }
// Line 5_1: the other children.
void FormSUM::line5_1_cal() { amountIf(withChildren(), val("line3") - 1); }
// Line 5: the child amount for each other child.
void FormSUM::line5_cal() { setResult(val("line5_1") * year::sumChildAmount); }
// Line 6: supplement of a single parent.
void FormSUM::line6_cal() { amountIf(withChildren() && !withSpouse(), year::sumSingleSupplement); }
// Line 7: net income of a single person without children.
void FormSUM::line7_cal() { amountIf(!withSpouse() && !withChildren(), val("line236", "T1")); }
// Line 9: income over the supplement threshold.
void FormSUM::line9_cal() { setResult(pos(val("line7") - val("line8"))); }
// Line 11: the supplement rate applied.
void FormSUM::line11_cal() { setResult(val("line9") * val("line10")); }
// Line 12: the supplement, at most the single supplement.
void FormSUM::line12_cal() {
    setResult(val("line11") > year::sumSingleSupplement ? year::sumSingleSupplement : val("line11"));
}
// Line 13: total of the amounts.
void FormSUM::line13_cal() {
    setResult(val("line1") + val("line2") + val("line4") + val("line5") + val("line6") + val("line12"));
}
// Line 14: family net income less the universal child care benefit.
void FormSUM::line14_cal() {
    const double net = val("line236", "T1");
    if (withSpouse())
        setResult(pos(net + val("spouse_net_income", "ID") - val("line117", "T1") - val("spouse_UCCB", "ID")));
    else if (withChildren())
        setResult(pos(net - val("line117", "T1")));
    else
        setResult(net);
}
// Line 16: family net income over the reduction threshold.
void FormSUM::line16_cal() { setResult(pos(val("line14") - val("line15"))); }
// Line 18: the reduction, 5 % of line 16.
void FormSUM::line18_1_cal() { setResult(val("line16") * val("line17")); }
// A plain copy. The pair of a field ending in _1 and a field that repeats it returns throughout
// pages 3 and 4: the first holds the product or difference, and later lines read the second.
void FormSUM::line18_cal() { setResult(val("line18_1")); }
// Line 19: the yearly credit.
void FormSUM::line19_cal() {
    setResult(pos(val("line1") + val("line2") + val("line4") + val("line5") + val("line6") + val("line12") -
                  val("line18")));
}
// Line 20: the quarterly payment, a fourth of the year's credit.
void FormSUM::line20_cal() { setResult(val("line19") / 4); }

// ---------------------------------------------------------------------------
// Page 3: Canada Child Tax Benefit.

void FormSUM::amount_under18_cal() { setResult(val("under18") * year::sumUnder18Amount); }
// The Alberta amounts are worked out from the counts whatever the province. subtotal1 decides
// whether they are used, so a count left behind after a move does no more than fill its own line.
void FormSUM::ABamount_under7_cal() { setResult(val("AB_under7") * year::cctbAlbertaUnder7); }
void FormSUM::ABamount_7to11_cal() { setResult(val("AB_7to11") * year::cctbAlberta7to11); }
void FormSUM::ABamount_12to15_cal() { setResult(val("AB_12to15") * year::cctbAlberta12to15); }
void FormSUM::ABamount_16to17_cal() { setResult(val("AB_16to17") * year::cctbAlberta16to17); }
// The children: the Alberta age groups in Alberta, else the children under 18.
void FormSUM::childNumber_cal() {
    // The two ways of counting are never added together, as that would count the same child twice.
    // In Alberta, counts of 1, 0, 2 and 0 give 3 children, and under18 is ignored.
    if (province("AB"))
        setResult(val("AB_under7") + val("AB_7to11") + val("AB_12to15") + val("AB_16to17"));
    else
        setResult(val("under18"));
}
// Children from the third on: four give 2, while one or two give 0 because the difference is
// clamped.
void FormSUM::thirdMore_cal() { setResult(pos(children() - 2)); }
void FormSUM::amount_thirdMore_cal() { setResult(val("thirdMore") * year::sumThirdChildAmount); }
// Basic benefit before the reduction.
void FormSUM::subtotal1_cal() {
    // This choice must match the one in childNumber_cal. The third-child amount and the reduction
    // rates rest on childNumber, so a different choice here would mix two counts of children.
    double basic = province("AB") ? val("ABamount_under7") + val("ABamount_7to11") + val("ABamount_12to15") +
                                        val("ABamount_16to17")
                                  : val("amount_under18");
    // The extra amount for the third and later children is added in both cases, on top of the
    // amounts for each child.
    setResult(basic + val("amount_thirdMore"));
}
// Family net income: this return's line 236 and the spouse's.
void FormSUM::family_net_income1_cal() { setResult(val("line236", "T1") + val("spouse_net_income", "ID")); }
// Income at or below the threshold gives 0, so the reduction built on it is 0 too and the full
// benefit remains.
void FormSUM::difference1_cal() { setResult(pos(val("family_net_income1") - val("base_amount1"))); }
// One rate for one child, another for more.
void FormSUM::deduction_rate1_cal() {
    // No children is a case of its own. With n at 0 the test for more than one would fail and the
    // one-child rate would be stored.
    const double n = children();
    storeRate(n == 0 ? 0 : (n > 1 ? year::sumDeductionRate1MoreChildren : year::sumDeductionRate1OneChild));
}
// The rate field is multiplied as it is read, without a division by 100, unlike the Newfoundland
// and Labrador constants further down, which are plain percentages.
void FormSUM::base_amount_deduction_1_cal() { setResult(val("difference1") * val("deduction_rate1")); }
void FormSUM::base_amount_deduction_cal() { setResult(val("base_amount_deduction_1")); }
// The basic benefit is reduced and clamped on its own before total_CCTB adds the three parts, so a
// large reduction here can't eat into the supplement or the disability benefit.
void FormSUM::net_basic_benefit_cal() { setResult(pos(val("subtotal1") - val("base_amount_deduction"))); }
// National Child Benefit Supplement.
void FormSUM::NCBS_child1_cal() { amountIf(children() > 0, year::sumNCBSChild1); }
// The child amounts build on each other: with two children both the first and the second amount
// apply, and total_NCBS adds them.
void FormSUM::NCBS_child2_cal() { amountIf(children() > 1, year::sumNCBSChild2); }
// With exactly two children the test passes but the product is 0; four children give twice the
// amount. For fewer than two the product would be negative, and amountIf drops it.
void FormSUM::NCBS_addChild_cal() { amountIf(children() >= 2, (children() - 2) * year::sumNCBSEachMore); }
void FormSUM::total_NCBS_cal() { setResult(val("NCBS_child1") + val("NCBS_child2") + val("NCBS_addChild")); }
// Repeats the family net income so that the block shows its own subtraction. The figure is the
// same; the threshold, the rates and the benefit they reduce are different.
void FormSUM::family_net_income2_cal() { setResult(val("family_net_income1")); }
void FormSUM::difference2_cal() { setResult(pos(val("family_net_income2") - val("base_amount2"))); }
// A rate for one, two, three or more children.
void FormSUM::deduction_rate2_cal() {
    const double n = children();
    // Three steps: one child, two children, and a single rate for three or more. The rate does not
    // keep growing after the third child.
    storeRate(n == 0 ? 0
                     : (n == 1 ? year::sumDeductionRate2OneChild
                               : (n == 2 ? year::sumDeductionRate2TwoChildren : year::sumDeductionRate2MoreChildren)));
}
// The supplement is reduced over its own threshold, base_amount2, so the basic benefit and the
// supplement can start to shrink at different incomes.
void FormSUM::NCBS_deduction_1_cal() { setResult(val("difference2") * val("deduction_rate2")); }
void FormSUM::NCBS_deduction_cal() { setResult(val("NCBS_deduction_1")); }
void FormSUM::net_NCBS_1_cal() { setResult(pos(val("total_NCBS") - val("NCBS_deduction"))); }
void FormSUM::net_NCBS_cal() { setResult(val("net_NCBS_1")); }
// Child Disability Benefit: the disabled children of both returns.
void FormSUM::disability_child_spouse_cal() { setResult(val("disability_child", "S1")); }
void FormSUM::total_CDB_cal() {
    // One disabled child on this return and one on the spouse's count as 2 times the amount per
    // child. Both counts are needed because the benefit is set against the income of the whole
    // family.
    setResult((val("disability_child", "S1") + val("disability_child_spouse")) * year::sumCDBPerChild);
}
void FormSUM::family_net_income3_cal() { setResult(val("family_net_income1")); }
// The threshold of the disability benefit by the number of children.
void FormSUM::base_amount3_cal() {
    // childNumber is read as a double and has to become a whole number before it can index the
    // table.
    const int n = static_cast<int>(children());
    const int last = static_cast<int>(year::sumBaseAmount3.size()) - 1;
    // The table entry is fetched before amountIf tests n, so the lower bound of 0 keeps the index
    // valid even without children, and the fetched value is then dropped. The upper bound gives
    // families larger than the table its last threshold.
    amountIf(n > 0, year::sumBaseAmount3[std::clamp(n, 0, last)]);
}
void FormSUM::difference3_cal() { setResult(pos(val("family_net_income3") - val("base_amount3"))); }
void FormSUM::deduction_rate3_cal() {
    const double n = children();
    // Two steps here, against three for the supplement: one rate for a single child and one for
    // two or more.
    storeRate(n == 0 ? 0 : (n == 1 ? year::sumDeductionRate3OneChild : year::sumDeductionRate3MoreChildren));
}
void FormSUM::CDB_deduction_1_cal() { setResult(val("difference3") * val("deduction_rate3")); }
void FormSUM::CDB_deduction_cal() { setResult(val("CDB_deduction_1")); }
// As with the other two parts, the clamp keeps the disability benefit from turning negative and
// lowering the total.
void FormSUM::net_CDB_1_cal() { setResult(pos(val("total_CDB") - val("CDB_deduction"))); }
void FormSUM::net_CDB_cal() { setResult(val("net_CDB_1")); }
// The benefit for the year and for a month.
void FormSUM::total_CCTB_cal() { setResult(val("net_basic_benefit") + val("net_NCBS") + val("net_CDB")); }
void FormSUM::monthly_CCTB_cal() { setResult(val("total_CCTB") / 12); }

// ---------------------------------------------------------------------------
// Page 4: family working income.

// The spouse's employment income and earned income of the statements, never below 0.
void FormSUM::spouse_working_income_cal() {
    // With a single taxpayer there is no other return to read, so the method leaves before it asks
    // for one.
    if (taxpayerNumber == 1) {
        setResult0(0);
        return;
    }
    // There are two returns, 0 and 1, so the other one is found by swapping the index.
    const int other = taxpayerIndex() == 0 ? 1 : 0;
    // These reads look the same as in family_working_income_cal, but the field carries the spouse
    // mark and they give the other return's lines.
    double income = val("line101", "T1") + val("line104", "T1") + val("line152", "T1");
    // The sum over the statements takes the return as an argument, so the other index is passed
    // here, where family_working_income_cal uses the form of the call without one.
    for (const char* form : kEarnedIncomeForms) income += getFieldSumValue("earnedIncome", form, other);
    // A loss is cut at 0 for each spouse before the two are added. With a loss of 5,000 here and
    // an income of 20,000 on the other side the family has 20,000, not 15,000.
    setResult(pos(income));
}
// This person's working income, never below 0, plus the spouse's.
void FormSUM::family_working_income_cal() {
    double income = val("line101", "T1") + val("line104", "T1") + val("line152", "T1");
    for (const char* form : kEarnedIncomeForms) income += fieldSumValue("earnedIncome", form);
    // The clamp covers this person's part alone; the spouse's part was clamped when it was
    // calculated.
    setResult(pos(income) + val("spouse_working_income"));
}
void FormSUM::working_base_amount_cal() {
    // A 0 in the province's figures means that it has no working income threshold, and it is
    // stored through the zero branch of amountIf.
    const double base = benefits().workingBaseAmount;
    amountIf(base != 0, base);
}
void FormSUM::working_difference_cal() {
    // Without a threshold the whole working income passes through here. The benefits that use this
    // difference test the province before they apply the rate.
    setResult(pos(val("family_working_income") - val("working_base_amount")));
}
void FormSUM::working_rate_cal() {
    const double rate = benefits().workingRatePercent;
    amountIf(rate != 0, rate);
}

// Income blocks: family net income over the province's thresholds.
void FormSUM::family_net_income4_cal() { setResult(val("family_net_income1")); }
// Block 4 holds the threshold of the province's main child benefit. Block 5 holds a second
// threshold, used by the BC, New Brunswick and territorial working supplements.
void FormSUM::base_amount4_cal() {
    const double threshold = benefits().baseAmount4;
    amountIf(threshold != 0, threshold);
}
// Saskatchewan counts only so much over its threshold.
void FormSUM::difference4_cal() {
    // Clamped first, so that the cap below is compared with income over the threshold and not with
    // a negative difference.
    double d = pos(val("family_net_income4") - val("base_amount4"));
    // A cap of 0 means no cap, so it must not go into std::min, which would turn the difference
    // into 0. Were the cap 5,000, a difference of 9,000 would count as 5,000 and one of 3,000
    // would stay.
    if (const double cap = benefits().difference4Cap; cap != 0) d = std::min(d, cap);
    setResult(d);
}
// The rate is looked up by province and number of children together; storeRate handles a
// combination without a reduction.
void FormSUM::deduction_rate4_cal() { storeRate(benefits().deductionRate4.of(children())); }
void FormSUM::family_net_income5_cal() { setResult(val("family_net_income1")); }
void FormSUM::base_amount5_cal() {
    const double threshold = benefits().baseAmount5;
    amountIf(threshold != 0, threshold);
}
void FormSUM::difference5_cal() { setResult(pos(val("family_net_income5") - val("base_amount5"))); }
void FormSUM::deduction_rate5_cal() { storeRate(benefits().deductionRate5.of(children())); }
// Brings the federal supplement to page 4, where the BC bonus takes it off.
void FormSUM::NCBS_cal() { setResult(val("net_NCBS")); }

// Alberta Family Employment Tax Credit.
void FormSUM::AFETC_child1_cal() { amountIf(children() > 0, year::afetcChild1); }
// The later amounts add to the earlier ones: three children get the first three amounts, and a
// fifth child adds nothing, as there are four steps.
void FormSUM::AFETC_child2_cal() { amountIf(children() > 1, year::afetcChild2); }
void FormSUM::AFETC_child3_cal() { amountIf(children() > 2, year::afetcChild3); }
void FormSUM::AFETC_child4_cal() { amountIf(children() > 3, year::afetcChild4); }
void FormSUM::total_AFETC_cal() {
    setResult(val("AFETC_child1") + val("AFETC_child2") + val("AFETC_child3") + val("AFETC_child4"));
}
// Alberta's working rate of family working income over its working base amount.
void FormSUM::AFETC_maximum_cal() { reductionIf(province("AB"), "working_difference", "working_rate"); }
// The smaller of the credit and its working-income maximum, at most the credit's maximum.
void FormSUM::AFETC_allowable_cal() {
    // Takes the smallest of three limits. With 1,500 for the children, 900 from working income and
    // a yearly maximum of 2,000 the credit is 900. The maximum is applied before the reduction for
    // income, the reverse of the New Brunswick supplement.
    setResult(std::min({val("total_AFETC"), val("AFETC_maximum"), year::afetcMaximum}));
}
void FormSUM::AFETC_deduction_1_cal() { reductionIf(province("AB"), "difference4", "deduction_rate4"); }
void FormSUM::AFETC_deduction_cal() { setResult(val("AFETC_deduction_1")); }
// The reduction is taken from the amount already limited, so a high working income can't make up
// for it beyond the limit.
void FormSUM::net_AFETC_cal() { setResult(pos(val("AFETC_allowable") - val("AFETC_deduction"))); }
// Each of the credit's two payments of the year.
void FormSUM::AFETC_payment_cal() { setResult(val("net_AFETC") / 2); }

// BC basic family bonus: an amount a child, reduced, less the NCBS.
void FormSUM::total_BCBFB_cal() { flatTotal(kBCBFB); }
void FormSUM::BCBFB_deduction_1_cal() { flatDeduction(kBCBFB); }
void FormSUM::BCBFB_deduction_cal() { setResult(val("BCBFB_deduction_1")); }
void FormSUM::BCBFB_allowable_cal() { flatNet(kBCBFB); }
// The federal supplement comes off after the income reduction: an allowable bonus of 1,200 with an
// NCBS of 900 leaves 300, and with an NCBS of 1,500 it leaves 0.
void FormSUM::net_BCBFB_cal() { setResult(pos(val("BCBFB_allowable") - val("NCBS"))); }
// BC earned income benefit: a maximum by children, phased in over working income.
void FormSUM::BCEIB_child1_cal() { amountIf(children() >= 1, year::bceibChild1); }
void FormSUM::BCEIB_child2_cal() { amountIf(children() > 1, year::bceibChild2); }
// Like the NCBS amount, this gives 0 for exactly two children, and a third child adds one further
// amount.
void FormSUM::BCEIB_addChild_cal() { amountIf(children() > 1, (children() - 2) * year::bceibEachMore); }
void FormSUM::BCEIB_lineB_cal() { setResult(val("BCEIB_child1") + val("BCEIB_child2") + val("BCEIB_addChild")); }
void FormSUM::BCEIB_lineD_cal() { setResult(workingIncomeToPhaseIn()); }
void FormSUM::BCEIB_lineE_cal() { reductionIf(province("BC"), "difference5", "deduction_rate5"); }
// Line E is 0 outside the province as well, but the test is repeated here because lines B and D
// are filled for any family with children and working income.
void FormSUM::BCEIB_1_cal() { workingSupplement(province("BC"), "BCEIB_lineB", "BCEIB_lineD", "BCEIB_lineE"); }
void FormSUM::BCEIB_cal() { setResult(val("BCEIB_1")); }
// The bonus and the earned income benefit are each kept at 0 or more before they are added, so
// neither can reduce the other.
void FormSUM::total_BCFB_cal() { setResult(val("net_BCBFB") + val("BCEIB")); }
void FormSUM::monthly_BCFB_cal() { setResult(val("total_BCFB") / 12); }

// New Brunswick child tax benefit: an amount a child, reduced.
void FormSUM::total_NBCTB_cal() { flatTotal(kNBCTB); }
void FormSUM::NBCTB_deduction_1_cal() { flatDeduction(kNBCTB); }
void FormSUM::NBCTB_deduction_cal() { setResult(val("NBCTB_deduction_1")); }
void FormSUM::net_NBCTB_cal() { flatNet(kNBCTB); }
// New Brunswick working income supplement: its working rate of working income over its base amount, within a maximum.
void FormSUM::total_NBWIS_cal() { reductionIf(province("NB"), "working_difference", "working_rate"); }
void FormSUM::NBWIS_deduction_1_cal() { reductionIf(province("NB"), "difference5", "deduction_rate5"); }
void FormSUM::NBWIS_deduction_cal() { setResult(val("NBWIS_deduction_1")); }
void FormSUM::net_NBWIS_1_cal() {
    // The maximum is applied after the reduction. Were it 250, a supplement of 400 less a
    // reduction of 100 would give 250, while limiting first would give 150. The order therefore
    // matters, and so does the lower bound of 0 when the reduction is larger.
    setResult(std::clamp(val("total_NBWIS") - val("NBWIS_deduction"), 0.0, year::nbwisMaximum));
}
void FormSUM::net_NBWIS_cal() { setResult(val("net_NBWIS_1")); }
void FormSUM::total_CTB_WIS_cal() { setResult(val("net_NBCTB") + val("net_NBWIS")); }
void FormSUM::monthly_CTB_WIS_cal() { setResult(val("total_CTB_WIS") / 12); }

// Newfoundland and Labrador child benefit: each child's amount reduced on its own.
void FormSUM::NLCB_child1_cal() { amountIf(children() > 0, year::nlcbChild1); }
void FormSUM::NLCB_child2_cal() { amountIf(children() > 1, year::nlcbChild2); }
void FormSUM::NLCB_child3_cal() { amountIf(children() > 2, year::nlcbChild3); }
// Covers the children after the third as one amount: five children give twice the extra amount,
// which net_NLCB_addChild then reduces as a whole.
void FormSUM::NLCB_addChild_cal() { amountIf(children() > 3, (children() - 3) * year::nlcbEachMore); }
void FormSUM::net_NLCB_child1_cal() {
    // The reduction is taken from each child's amount, not from the total, so an amount can reach
    // 0 while another is still being paid. The rate is a plain percentage and is divided by 100:
    // 2,000 over the threshold at 1 % takes 20.
    amountIf(children() > 0, pos(val("NLCB_child1") - val("difference4") * year::nlcbChild1RatePercent / 100));
}
void FormSUM::net_NLCB_child2_cal() {
    amountIf(children() > 1, pos(val("NLCB_child2") - val("difference4") * year::nlcbChild2RatePercent / 100));
}
void FormSUM::net_NLCB_child3_cal() {
    amountIf(children() > 2, pos(val("NLCB_child3") - val("difference4") * year::nlcbChild3RatePercent / 100));
}
void FormSUM::net_NLCB_addChild_cal() {
    const double n = children();
    // The rate for the extra children grows by a fixed step for each child after the third: with
    // five children it is twice the step plus the base rate. These constants are used without a
    // division by 100. For three or fewer children the result is dropped by amountIf.
    const double rate = (n - 3) * year::nlcbEachMoreRate + year::nlcbFirstThreeRate;
    amountIf(n > 3, pos(val("NLCB_addChild") - rate * val("difference4")));
}
void FormSUM::total_NLCB_cal() {
    // The parts are clamped already, so the total needs no clamp of its own.
    setResult(val("net_NLCB_child1") + val("net_NLCB_child2") + val("net_NLCB_child3") + val("net_NLCB_addChild"));
}
void FormSUM::monthly_NLCB_cal() { setResult(val("total_NLCB") / 12); }

// Northwest Territories and Nunavut: an amount a child and the territorial workers' supplement.
void FormSUM::basic_NWTCB_cal() { perChild(year::nwtcbPerChild); }
// Both territories' basic amounts are filled in for the children without a test of residence, so
// the total of the other territory also shows a figure.
void FormSUM::basic_NUCB_cal() { perChild(year::nucbPerChild); }
void FormSUM::TWS_lineB_cal() {
    // Two levels only: one child, or more than one. The choice is made before the test for a
    // child, so without children the larger amount is picked and then dropped.
    amountIf(children() >= 1, children() == 1 ? year::twsOneChild : year::twsMoreChildren);
}
void FormSUM::TWS_lineD_cal() { setResult(workingIncomeToPhaseIn()); }
void FormSUM::TWS_lineE_cal() { reductionIf(northern(), "difference5", "deduction_rate5"); }
// Uses the same phase-in as the BC benefit, with its own maximum. The test covers both
// territories, so one calculation serves NT and NU.
void FormSUM::TWS_1_cal() { workingSupplement(northern(), "TWS_lineB", "TWS_lineD", "TWS_lineE"); }
void FormSUM::TWS_cal() { setResult(val("TWS_1")); }
void FormSUM::total_NWTCB_cal() { setResult(val("basic_NWTCB") + val("TWS")); }
void FormSUM::total_NUCB_cal() { setResult(val("basic_NUCB") + val("TWS")); }
void FormSUM::monthly_NWTCB_cal() { setResult(val("total_NWTCB") / 12); }
void FormSUM::monthly_NUCB_cal() { setResult(val("total_NUCB") / 12); }

// Nova Scotia child benefit: reduced by a rate that grows with the children.
void FormSUM::NSCB_child1_cal() { amountIf(children() > 0, year::nscbChild1); }
void FormSUM::NSCB_child2_cal() { amountIf(children() > 1, year::nscbChild2); }
// Here the test starts at three children, so for two the amount is stored through the zero branch.
void FormSUM::NSCB_addChild_cal() { amountIf(children() > 2, (children() - 2) * year::nscbEachMore); }
void FormSUM::total_NSCB_cal() { setResult(val("NSCB_child1") + val("NSCB_child2") + val("NSCB_addChild")); }
void FormSUM::NSCB_rate_cal() {
    const double n = children();
    // The rate goes on growing with the family: for four children it is the two-child rate plus
    // twice the step. It is worked out for any number of children, but used from three on.
    const double moreChildren = (n - 2) * year::nscbRateEachMore + year::nscbRateTwoChildren;
    // One and two children have rates of their own, and the case without children must come first,
    // or it would fall through to the growing formula with a negative count.
    storeRate(n == 0 ? 0 : (n == 1 ? year::nscbRateOneChild : (n == 2 ? year::nscbRateTwoChildren : moreChildren)));
}
// difference4 is income over the threshold of the province of residence, so for a resident
// elsewhere this line does not describe a Nova Scotia reduction.
void FormSUM::NSCB_deduction_1_cal() { setResult(val("difference4") * val("NSCB_rate")); }
void FormSUM::NSCB_deduction_cal() { setResult(val("NSCB_deduction_1")); }
void FormSUM::net_NSCB_cal() { setResult(pos(val("total_NSCB") - val("NSCB_deduction"))); }
void FormSUM::monthly_NSCB_cal() { setResult(val("net_NSCB") / 12); }

// Ontario Child Benefit: an amount a child a month, reduced a month at a time.
void FormSUM::total_OCB_cal() { flatTotal(kOCB); }
// The reduction must be for a month as well, because flatNet takes it from a total made of monthly
// amounts.
void FormSUM::OCB_deduction_1_cal() { flatDeduction(kOCB); }
void FormSUM::OCB_deduction_cal() { setResult(val("OCB_deduction_1")); }
void FormSUM::net_OCB_cal() { flatNet(kOCB); }
// No division by 12, in contrast to the other monthly lines: the Ontario amounts are monthly from
// the start, and dividing would give a twelfth of the payment.
void FormSUM::monthly_OCB_cal() { setResult(val("net_OCB")); }

// Yukon child benefit: an amount a child, reduced.
void FormSUM::total_YCB_cal() { flatTotal(kYCB); }
void FormSUM::YCB_deduction_1_cal() { flatDeduction(kYCB); }
void FormSUM::YCB_deduction_cal() { setResult(val("YCB_deduction_1")); }
void FormSUM::net_YCB_cal() { flatNet(kYCB); }
void FormSUM::monthly_YCB_cal() { setResult(val("net_YCB") / 12); }

// ---------------------------------------------------------------------------
// Starting values, validation and the children counts shared by the two returns.

namespace {
// The counts kept equal on both returns. init_value and Form_Change both use this list, so a count
// added here is copied at the start and on later edits. line3 of the GST/HST credit is not among
// them.
constexpr const char* kSharedCounts[] = {"AB_under7", "AB_7to11", "AB_12to15", "AB_16to17", "under18"};

// The summary form of a return when it is set up, else null.
FormData* setUpSummary(int ret) {
    // A return may be absent and may lack a summary, so both pointers are tested before use.
    Taxpayer* t = taxpayerAt(ret);
    FormBase* type = t ? t->form("SUM") : nullptr;
    // An internal summary is treated like a missing one, which keeps its counts from replacing
    // those of this return.
    return type && !type->internalField ? type->copy(0) : nullptr;
}
}  // namespace

void FormSUM::init_value() {
    // Replaces the starting 0 of line1 with the adult amount before the shared counts are looked
    // at, so it also happens when there is no other summary.
    if (FieldData* f = field("line1")) f->setFieldValue(year::figureText(year::sumAdultAmount));
    // The children counts follow the other return's summary when it is set up.
    const int other = currTaxpayer == 1 ? 0 : (currTaxpayer == 0 ? 1 : -1);
    // An index other than 0 or 1 gives -1, and then no other return is looked up.
    FormData* source = other >= 0 ? setUpSummary(other) : nullptr;
    // The second test stops the form from copying its counts onto itself.
    if (!source || source == this) return;
    for (const char* name : kSharedCounts) {
        FieldData* from = source->field(name);
        FieldData* to = field(name);
        // The count goes through a number on its way, so the text stored is what formatF makes of
        // it and not necessarily the text that was typed.
        if (from && to) to->setFieldValue(formatF(from->fieldValue().doubleValue()));
    }
}

bool FormSUM::form_validate(FieldData*) { return true; }

// A children count typed on one return's summary is copied to the other's;
// the store is ignored while that summary is not set up.
void FormSUM::Form_Change(FieldData* field) {
    // The copy needs two returns; with one taxpayer there is nobody to send the count to.
    if (!field || taxpayerNumber != 2) return;
    // Edits of other fields end here, so the rest of the summary stays separate on each return.
    if (std::ranges::find(kSharedCounts, field->fieldName) == std::end(kSharedCounts)) return;
    // Writes the same field on copy 0 of the spouse's summary. Since childNumber rests on these
    // counts, a change on one return brings the benefits of both into line.
    setFieldValue(formatF(field->fieldValue().doubleValue()), field->fieldName, "SUM", 0, getSpouse());
}

// The fixed -1 is the value that S9 returns when its credit is 0; the summary gives it whatever
// its fields hold.
int FormSUM::printNum() { return -1; }

}  // namespace qm

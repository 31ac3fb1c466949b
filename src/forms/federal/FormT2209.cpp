#include "forms/federal/FormT2209.h"

#include <algorithm>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The slips' country slot fields of business income and tax each line adds, by slip.
struct SlipBox {
    const char* box;
    const char* form;
};
constexpr SlipBox line4Boxes[] = {{"box33", "T3"}, {"busi431", "T5013"}, {"busi431", "T5013A"}};
constexpr SlipBox line5_1Boxes[] = {{"box24", "T3"}};
constexpr const char* incomeNotFromSlips[] = {"foreign_employment_income_not_from_slips",
                                              "foreign_investment_income_not_from_slips",
                                              "foreign_pension_not_from_slips", "foreign_other_income_not_from_slips"};

// The slot families: each copy's result in the slot of its country, 0 in the others.
struct SlotFamily {
    const char* pattern;
    const char* result;
};
constexpr SlotFamily slotFamilies[] = {{"amountCountry%d", "line10"},
                                       {"MamountCountry%d", "Mline10"},
                                       {"line1_country%d", "line431"},
                                       {"line2_1_country%d", "line433"},
                                       {"entitleCountry%d", "foreignCreditEntitle"}};


void linkSlipSlots(FormBase& t, const char* dest, std::span<const SlipBox> boxes) {
    links(t, dest, {"foreign_country"});
    for (const ForeignSlip* slip : foreignSlips)
        if (slip->hasCountryNumber()) t.add_field_src(dest, "foreign_country", slip->form);
    for (const SlipBox& b : boxes)
        for (int k = 0; k < countrySlots; ++k) t.add_field_src(dest, format("%@_country%d", b.box, k), b.form);
}

// A field of a foreign slip, by kind of slip.
using SlipField = const char* (*)(const ForeignSlip&);
const char* propertyIncome(const ForeignSlip& slip) { return slip.property.income; }
const char* propertyTax(const ForeignSlip& slip) { return slip.property.tax; }
// The slip's income from property as line 433 counts it: as far as the slip's income box holds it, where it has one.
const char* countedIncome(const ForeignSlip& slip) {
    return slip.propertyIncomeWhole ? foreignIncomeWithinField : slip.property.income;
}
const char* taxableGain(const ForeignSlip& slip) { return slip.otherIncome ? foreignTaxableGainField : nullptr; }
const char* taxWithoutIncome(const ForeignSlip&) { return foreignTaxWithoutIncomeField; }
const char* taxOnOtherIncome(const ForeignSlip& slip) { return slip.otherIncome ? foreignTaxOnOtherIncomeField : nullptr; }
// A slip without a country number holds the part of its tax above 15% as it stands: the tax it counts is the rest.
const char* taxAbove15(const ForeignSlip& slip) { return slip.hasCountryNumber() ? nullptr : foreignTaxAbove15Field; }

// A line of non-business income or tax: the fields `fields` pick of each foreign
// slip, from its country slots, or as they stand on a slip without a country number.
void linkPropertySlips(FormBase& t, const char* dest, std::initializer_list<SlipField> fields) {
    std::vector<SlipBox> slotted;
    for (const ForeignSlip* slip : foreignSlips)
        for (SlipField field : fields)
            if (slip->hasCountryNumber() && field(*slip)) slotted.push_back({field(*slip), slip->form});
    linkSlipSlots(t, dest, slotted);
    for (const ForeignSlip* slip : foreignSlips)
        for (SlipField field : fields)
            if (!slip->hasCountryNumber() && field(*slip)) t.add_field_src(dest, field(*slip), slip->form);
}

}  // namespace

void FormT2209s::init() {
    FormBase::init();
    formAlias = "Foreign Country - federal";
    add_formData();
}

void FormT2209::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("foreignCreditEntitle", fieldTypeMoney);
    new_field("uncountedTaxWithoutIncome", fieldTypeMoney);
    new_field("trigger", fieldTypeMoney);
    for (const SlotFamily& s : slotFamilies)
        for (int k = 0; k < countrySlots; ++k) new_field(format(s.pattern, k), fieldTypeMoney);
    for (const char* f : {"Mline2", "Mline2_3", "Mline3", "Mline5", "Mline5_3", "Mline7", "Mline8", "Mline8_1",
                          "Mline8_2", "Mline9", "Mline10"})
        new_field(f, fieldTypeMoney);
    pageNum = 1;
    new_field("foreign_country_name", fieldTypeText);
    new_field("foreign_country", fieldTypeText);
    new_field("foreign_tax_not_from_slips", fieldTypeMoney);
    for (const char* f : incomeNotFromSlips) new_field(f, fieldTypeMoney);
    new_field("net_foreign_business_income_not_from_slips", fieldTypeMoney);
    new_field("foreign_business_tax_not_from_slips", fieldTypeMoney);
    for (const char* f : {"line431", "line2", "line433", "line2_2", "line2_3", "line3", "line4", "line5", "line5_1",
                          "line5_2", "line5_3", "line6"})
        new_field(f, fieldTypeMoney);
    new_field("included_in_line256", fieldTypeMoney);
    for (const char* f : {"line7", "line8", "line8_1", "line8_2", "line9", "line10"}) new_field(f, fieldTypeMoney);
}

void FormT2209s::add_cal_srcs() {
    FormBase& t = *this;
    for (const char* dest : {"uncountedTaxWithoutIncome", "line431"})
        linkPropertySlips(t, dest, {propertyIncome, propertyTax, taxAbove15, taxWithoutIncome, taxOnOtherIncome});
    links(t, "line431", {"foreign_tax_not_from_slips", "uncountedTaxWithoutIncome"});
    linkPropertySlips(t, "line433", {countedIncome, taxableGain});
    links(t, "line433", {"S3 line199"});
    for (const char* f : incomeNotFromSlips) links(t, "line433", {f});
    linksIfPresent(t, "line433", {"T626 lineE", "T626 lineF"});
    links(t, "line2_2", {"T1 line236", "T1206 line6836", "T1 line244", "T1 line248", "T1 line249", "T1 line250",
                         "T1 line253", "T1 line254", "T4E box21", "included_in_line256"});
    links(t, "line2_3", {"S1 basic_federal_tax"});
    links(t, "Mline2_3", {"S1 line425", "S1 line426", "S1 line429", "ID dec31_province_internal", "T1206 line12",
                          "ID YT_first_nation_ID"});
    linkIfPresent(t, "Mline2_3", "line2", "YT432");
    links(t, "line2", {"line433", "line2_2", "line2_3"});
    links(t, "Mline2", {"line433", "line2_2", "Mline2_3"});
    links(t, "line3", {"line431", "line2", "S1 line429"});
    links(t, "Mline3", {"line431", "Mline2", "S1 line429"});
    linkSlipSlots(t, "line4", line4Boxes);
    links(t, "line4", {"foreign_business_tax_not_from_slips"});
    linkSlipSlots(t, "line5_1", line5_1Boxes);
    links(t, "line5_1", {"net_foreign_business_income_not_from_slips"});
    links(t, "line5_2", {"line2_2"});
    links(t, "line5_3", {"line2_3"});
    links(t, "Mline5_3", {"Mline2_3"});
    links(t, "line5", {"line5_1", "line5_2", "line5_3"});
    links(t, "Mline5", {"line5_1", "line5_2", "Mline5_3"});
    links(t, "line6", {"line5_1"});
    links(t, "line7", {"line5", "line6"});
    links(t, "Mline7", {"Mline5", "line6"});
    links(t, "line8_1", {"line5_3", "line6"});
    links(t, "Mline8_1", {"Mline5_3", "line6"});
    links(t, "line8_2", {"line3"});
    links(t, "Mline8_2", {"Mline3"});
    links(t, "line8", {"line8_1", "line8_2"});
    links(t, "Mline8", {"Mline8_1", "Mline8_2"});
    links(t, "line9", {"line4", "line7", "line8"});
    links(t, "Mline9", {"line4", "Mline7", "Mline8"});
    links(t, "line10", {"line3", "line9"});
    links(t, "Mline10", {"Mline3", "Mline9"});
    links(t, "foreignCreditEntitle", {"line3"});
    links(t, "trigger", {"foreign_country", "line10", "Mline10", "line431", "line433", "foreignCreditEntitle"});
    for (const SlotFamily& s : slotFamilies)
        for (int k = 0; k < countrySlots; ++k) t.add_field_src(format(s.pattern, k), "trigger");
}

QM_METHODS_BEGIN(FormT2209, FormData)
    QM_CAL(uncountedTaxWithoutIncome_cal)
    QM_CAL(line431_cal)
    QM_CAL(line433_cal)
    QM_CAL(line2_2_cal)
    QM_CAL(line2_3_cal)
    QM_CAL(Mline2_3_cal)
    QM_CAL(line2_cal)
    QM_CAL(Mline2_cal)
    QM_CAL(line3_cal)
    QM_CAL(Mline3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_2_cal)
    QM_CAL(line5_3_cal)
    QM_CAL(Mline5_3_cal)
    QM_CAL(line5_cal)
    QM_CAL(Mline5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(Mline7_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(Mline8_1_cal)
    QM_CAL(line8_2_cal)
    QM_CAL(Mline8_2_cal)
    QM_CAL(line8_cal)
    QM_CAL(Mline8_cal)
    QM_CAL(line9_cal)
    QM_CAL(Mline9_cal)
    QM_CAL(line10_cal)
    QM_CAL(Mline10_cal)
    QM_CAL(foreignCreditEntitle_cal)
    QM_CAL(trigger_cal)
    for (const SlotFamily& s : slotFamilies)
        for (int k = 0; k < countrySlots; ++k) addFilledByTrigger(t, {format(s.pattern, k)});
QM_METHODS_END

// The slips' amounts of one box for this copy's country; none outside the five countries.
double FormT2209::slips(const char* box, const char* form) {
    const int k = countrySlotOf(*this);
    return k < 0 ? 0 : fieldSumValue(format("%@_country%d", box, k), form);
}
// A field of each copy of the slip for this copy's country: from its country slots, or as it stands on a slip
// without a country number, which counts for the first country.
double FormT2209::slips(const ForeignSlip& slip, const char* field) {
    if (slip.hasCountryNumber()) return slips(field, slip.form);
    return countrySlotOf(*this) == 0 ? fieldSumValue(field, slip.form) : 0;
}

// The slips' foreign income from property and tax for this copy's country.
FormT2209::SlipPropertyTax FormT2209::slipPropertyTax() {
    SlipPropertyTax x;
    for (const ForeignSlip* slip : foreignSlips) {
        x.income += slips(*slip, slip->property.income);
        x.counted += slips(*slip, slip->property.tax);
        if (const char* above = taxAbove15(*slip)) x.counted -= slips(*slip, above);
        x.withoutIncome += slips(*slip, foreignTaxWithoutIncomeField);
        if (slip->otherIncome) x.onOtherIncome += slips(*slip, foreignTaxOnOtherIncomeField);
    }
    return x;
}

// --- Part 1: non-business income.

// The tax of the country's slips that show no foreign income from property is measured against the country's
// income on its other slips: it counts up to the room those slips leave, 15% of the income the country's slips
// show (a loss shown on a slip lowers it) less the tax on that income the slips with income count against their
// own. The tax on other income (a T4PS's capital gains) takes none of the room. The part above the room is no
// credit; the review names it on the slips without income.
void FormT2209::uncountedTaxWithoutIncome_cal() {
    const SlipPropertyTax x = slipPropertyTax();
    const double room = std::max(0.0, year::foreignPropertyTaxShare * x.income - (x.counted - x.onOtherIncome));
    setResult(std::max(0.0, x.withoutIncome - room));
}
// Line 431: non-business income tax paid to the country. Each slip that shows foreign income from property counts
// its tax on that income up to 15% of it, and its tax on other foreign income (a T4PS's capital gains) whole; the
// tax of the slips that show no income counts up to the room the others leave; the tax typed here counts as it
// stands. T4PS slips count for country 0.
void FormT2209::line431_cal() {
    const SlipPropertyTax x = slipPropertyTax();
    setResult(pos(val("foreign_tax_not_from_slips") + x.counted + x.withoutIncome - val("uncountedTaxWithoutIncome")));
}
// Line 433: net foreign non-business income, each slip's as far as its income boxes hold it, with the taxable part
// of the slips' foreign capital gains, less the income the overseas employment credit covers. A foreign capital
// loss lowers it only as far as it lowers net income: beyond the year's other taxable gains (line 199 of
// Schedule 3 below 0) it is a net capital loss.
void FormT2209::line433_cal() {
    double x = 0, gains = 0;
    for (const ForeignSlip* slip : foreignSlips) {
        x += slips(*slip, countedIncome(*slip));
        if (slip->otherIncome) gains += slips(*slip, foreignTaxableGainField);
    }
    if (gains < 0) gains = std::min(0.0, gains + pos(-val("line199", "S3")));
    x += gains;
    for (const char* f : incomeNotFromSlips) x += val(f);
    x -= std::min(linkedValue("lineE", "T626"), linkedValue("lineF", "T626"));
    setResult(pos(x));
}
// Net income, split income added back, less the deductions of lines 244 to 256.
void FormT2209::line2_2_cal() {
    const double deductions = val("line244", "T1") + val("line248", "T1") + val("line249", "T1") +
                              val("line250", "T1") + val("line253", "T1") + val("line254", "T1") +
                              fieldSumValue("box21", "T4E") + val("included_in_line256");
    setResult(pos(val("line236", "T1") + val("line6836", "T1206") - deductions));
}
// Basic federal tax.
void FormT2209::line2_3_cal() { setResult(val("basic_federal_tax", "S1")); }
// Basic federal tax for minimum tax purposes: less the Quebec abatement, or the Yukon First Nations share.
void FormT2209::Mline2_3_cal() {
    const double line429 = val("line429", "S1");
    double x = val("line425", "S1") + val("line426", "S1") + line429;
    if (province("QC")) x -= year::quebecAbatementRate * std::max(line429, val("line12", "T1206"));
    if (province("YT") && ticked("YT_first_nation_ID", "ID")) x -= linkedValue("line2", "YT432") * line429;
    setResult(pos(x));
}
// Line 2: basic federal tax in proportion of the foreign non-business income.
void FormT2209::line2_cal() { setShare(val("line433"), val("line2_2"), val("line2_3")); }
void FormT2209::Mline2_cal() { setShare(val("line433"), val("line2_2"), val("Mline2_3")); }
// Line 3: non-business income tax credit, the least of line 431, line 2 and the net federal tax.
void FormT2209::line3_cal() { setResult(std::min({val("line431"), val("line2"), val("line429", "S1")})); }
void FormT2209::Mline3_cal() { setResult(std::min({val("line431"), val("Mline2"), val("line429", "S1")})); }

// --- Part 2: business income.

// Line 4: business income tax paid to the country.
void FormT2209::line4_cal() {
    double x = val("foreign_business_tax_not_from_slips");
    for (const SlipBox& b : line4Boxes) x += slips(b.box, b.form);
    setResult(pos(x));
}
// Line 5: net foreign business income.
void FormT2209::line5_1_cal() {
    setResult(pos(slips("box24", "T3") + val("net_foreign_business_income_not_from_slips")));
}
void FormT2209::line5_2_cal() { setResult(val("line2_2")); }
void FormT2209::line5_3_cal() { setResult(val("line2_3")); }
void FormT2209::Mline5_3_cal() { setResult(val("Mline2_3")); }
void FormT2209::line5_cal() { setShare(val("line5_1"), val("line5_2"), val("line5_3")); }
void FormT2209::Mline5_cal() { setShare(val("line5_1"), val("line5_2"), val("Mline5_3")); }
// Line 6: the additional tax on income not earned in a province. The business income of a resident of a province
// is earned in it unless the business has an establishment outside Canada, which this return does not allocate:
// nil, so that the limit of line 7 is the business income's share of the basic federal tax alone.
void FormT2209::line6_cal() { setResult0(0); }
void FormT2209::line7_cal() { setResult(val("line5") + val("line6")); }
void FormT2209::Mline7_cal() { setResult(val("Mline5") + val("line6")); }
// Line 8: basic federal tax and line 6, less the non-business credit.
void FormT2209::line8_1_cal() { setResult(val("line5_3") + val("line6")); }
void FormT2209::Mline8_1_cal() { setResult(val("Mline5_3") + val("line6")); }
void FormT2209::line8_2_cal() { setResult(val("line3")); }
void FormT2209::Mline8_2_cal() { setResult(val("Mline3")); }
void FormT2209::line8_cal() { setResult(pos(val("line8_1") - val("line8_2"))); }
void FormT2209::Mline8_cal() { setResult(pos(val("Mline8_1") - val("Mline8_2"))); }
// Line 9: business income tax credit, the least of lines 4, 7 and 8.
void FormT2209::line9_cal() { setResult(std::min({val("line4"), val("line7"), val("line8")})); }
void FormT2209::Mline9_cal() { setResult(std::min({val("line4"), val("Mline7"), val("Mline8")})); }
// Line 10: federal foreign tax credit, lines 3 and 9.
void FormT2209::line10_cal() { setResult(val("line3") + val("line9")); }
void FormT2209::Mline10_cal() { setResult(val("Mline3") + val("Mline9")); }
void FormT2209::foreignCreditEntitle_cal() { setResult(val("line3")); }

// The copy's results go to the slots of its country; every other slot holds 0.
// A country number outside the five names no slot.
void FormT2209::trigger_cal() {
    const int k = countrySlotOf(*this);
    for (const SlotFamily& s : slotFamilies)
        for (int i = 0; i < countrySlots; ++i)
            field(format(s.pattern, i))->setFieldValue(i == k ? formatF(field(s.result)->numValue) : formatF0(0));
}

// The country number names one of the five countries.
const WordList* FormT2209::wordList(const FieldData& field) const { return countryNumbers(*this, field); }

int FormT2209::printNum() { return field("line10")->numValue != 0 ? 0 : -1; }

}  // namespace qm

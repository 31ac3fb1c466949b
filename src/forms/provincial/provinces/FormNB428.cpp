#include "forms/provincial/provinces/FormNB428.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/provincial/kinds/LowIncomeReduction.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::nb::row.own;  // the figures of the province's own lines
constexpr double share = own.nb428Line47Share;  // the minimum tax share
// The low-income tax reduction: each amount, their most, and the threshold and
// rate of the income test (the default texts of lines 65 and 67).
constexpr double reductionAmount = own.nb428LowIncomeAmount, reductionCap = own.nb428Line63Cap;
constexpr double furtherCreditCap = own.nb428Line6167Cap;  // line 6167
// Line58 is the block's result, which line64 copies for the income test. The list of separation
// boxes is empty.
constexpr FamilyIncomeBlock family{53, "line58", true, "spouse_in_prison", {}};

}  // namespace

void FormNB428::add_fields() {
    // The shared lines come first; the calculations here build on some of them, such as line39 and
    // line6150_1.
    Form428::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    pageNum = 2;
    for (const char* f : {"line41", "line45", "line45_1", "line46", "line47", "line47_1", "line48", "line49", "line50"})
        money(f);
    new_field("spouse_in_prison", fieldTypeText);
    new_field("line6156", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's line 80
    money("line52");

    pageNum = 3;
    family.declare(*this);
    money("line59");
    for (const char* f : {"line6157", "line6158", "line6159"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line63", "line63_1", "line64"}) money(f);
    // The income threshold, like the percentage in line67, is a default text with no method of its
    // own; the income test reads the fields, not the constants.
    new_field("line65", fieldTypeMoney, subTypeNone, -1, year::figureText(own.nb428Line65).c_str());
    money("line66");
    new_field("line67", fieldTypePercent, subTypeNone, -1, year::figureText(own.nb428Line67Percent).c_str());
    for (const char* f : {"line68", "line68_1", "line69", "line69_1", "line70"}) money(f);
    new_field("line6155", fieldTypeMoney, subTypeNone, 0);  // political contributions
    for (const char* f : {"line72", "line73", "line6167", "line75", "line76", "line77", "line78", "line79", "line80"})
        money(f);
}

void FormNB428::init_value() {
    // The shared start values are set before the province's own. Line6157 starts out claimed and
    // must already be declared, as field() is used without a test.
    Form428::init_value();
    field("line6157")->setFieldValue(year::figureText(reductionAmount));
}

void FormNB428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line41", {"line39", "line6150_1"});
    links(t, "line45_1", {"line6152", "line6153", "line6154"});
    links(t, "line45", {"line45_1"});
    links(t, "line46", {"line41", "line45"});
    // The shared helper links what minimumTaxBase() reads in line47_1_cal; linkForeignTaxCredit
    // below does the same for line49.
    Form428::linkMinimumTaxBase(t, "line47_1");
    links(t, "line47", {"line47_1"});
    links(t, "line48", {"line46", "line47"});
    Form428::linkForeignTaxCredit(t, "line49");
    links(t, "line50", {"line48", "line49"});
    links(t, "line6156", {"line80"});  // a spouse field: the other return's line 80
    links(t, "line52", {"line50", "line6156"});
    family.link(t);
    links(t, "line59", {"line52"});
    LowIncomeReduction::linkSpouse(t, "line6158", "line6157");
    links(t, "line6159", {"line6157", "S1 line305"});
    links(t, "line63_1", {"line6157", "line6158", "line6159"});
    links(t, "line63", {"line63_1"});
    links(t, "line64", {"line58"});
    links(t, "line66", {"line64", "line65"});
    links(t, "line68_1", {"line66", "line67"});
    links(t, "line68", {"line68_1"});
    links(t, "line69_1", {"line63", "line68"});
    links(t, "line69", {"line69_1"});
    links(t, "line70", {"line59", "line69"});
    // The political figures are looked up by province code here, while line72_cal takes them from
    // its figures member; both must describe the same province.
    Form428::linkPoliticalCredit(t, "line72", "line6155", figuresOf("NB").worksheet.political);
    links(t, "line73", {"line70", "line72"});
    links(t, "line75", {"line73", "line6167"});
    linkIfPresent(t, "line76", "line6", "T1258");
    links(t, "line77", {"line75", "line76"});
    links(t, "line78", {"line69"});
    links(t, "line79", {"line50"});
    links(t, "line80", {"line78", "line79"});
}

QM_PROVINCE_METHODS_BEGIN(FormNB428, Form428, "NB")
    QM_CAL(line41_cal)
    QM_CAL(line45_1_cal)
    QM_CAL(line45_cal)
    QM_CAL(line46_cal)
    QM_CAL(line47_1_cal)
    QM_CAL(line47_cal)
    QM_CAL(line48_cal)
    QM_CAL(line49_cal)
    QM_CAL(line50_cal)
    QM_CAL(line6156_cal)
    QM_CAL(line52_cal)
    addFamilyIncome<family>(t);
    QM_CAL(line59_cal)
    QM_CAL(line6158_cal)
    QM_CAL(line6159_cal)
    QM_CAL(line63_1_cal)
    QM_CAL(line63_cal)
    QM_CAL(line64_cal)
    QM_CAL(line66_cal)
    QM_CAL(line68_1_cal)
    QM_CAL(line68_cal)
    QM_CAL(line69_1_cal)
    QM_CAL(line69_cal)
    QM_CAL(line70_cal)
    QM_CAL(line72_cal)
    QM_CAL(line73_cal)
    QM_CAL(line75_cal)
    QM_CAL(line76_cal)
    QM_CAL(line77_cal)
    QM_CAL(line78_cal)
    QM_CAL(line79_cal)
    QM_CAL(line80_cal)
QM_METHODS_END

bool FormNB428::form_validate(FieldData* field) {
    // A refused line6167 returns at once, so the check on line6156 and line6157 runs only after
    // this limit has been met.
    if (!withinLimit(field, "line6167", furtherCreditCap,
                     ("Line 6167 can't be greater than $" + year::figureText(furtherCreditCap) + ".").c_str()))
        return false;
    // A return either claims the reduction itself or takes the spouse's leftover, not both.
    return validLeftover(*this, field, "line6157", "line6156", "You can't claim both line 6156 and 6157.");
}

void FormNB428::Form_Change(FieldData* field) {
    if (field->fieldName == "line6157") oneClaimPerCouple(field);
}

// Line 41: the tax less the non-refundable credits; lines 45 and 46 the other credits.
void FormNB428::line41_cal() { setResult(pos(val("line39") - val("line6150_1"))); }
void FormNB428::line45_1_cal() { setResult(val("line6152") + val("line6153") + val("line6154")); }
void FormNB428::line45_cal() { setResult(val("line45_1")); }
void FormNB428::line46_cal() { setResult(pos(val("line41") - val("line45"))); }

// Lines 47 and 48: the share of the additional tax for minimum tax purposes.
void FormNB428::line47_1_cal() { setResult(minimumTaxBase()); }
// This share is added after line46 was held at 0, so credits larger than the tax do not eat into
// the minimum tax part.
void FormNB428::line47_cal() { setResult(val("line47_1") * share); }
void FormNB428::line48_cal() { setResult(val("line46") + val("line47")); }

// Lines 49 and 50: the foreign tax credit; line 50 may fall below 0.
void FormNB428::line49_cal() { setResult(foreignTaxCredit()); }
void FormNB428::line50_cal() { setResult(val("line48") - val("line49")); }

// Line 6156: the low-income reduction the spouse's return could not use.
void FormNB428::line6156_cal() { setResult(val("line80")); }
// Line50 may be negative, but from here on the tax is held at 0 or above.
void FormNB428::line52_cal() { setResult(pos(val("line50") - val("line6156"))); }
void FormNB428::line59_cal() { setResult(val("line52")); }

// Lines 6157 to 70: the low-income tax reduction.
void FormNB428::line6158_cal() {
    // The spouse's amount depends on spouseApplies() for the line6157 claim; otherwise the line is
    // 0.
    if (LowIncomeReduction::spouseApplies("line6157")) setResult(reductionAmount); else setResult0(0);
}
void FormNB428::line6159_cal() {
    if (val("line6157") != 0 && val("line305", "S1") != 0) setResult(reductionAmount); else setResult0(0);
}
void FormNB428::line63_1_cal() {
    // The cap applies to the sum of the three amounts, before the income test reduces it.
    setResult(std::min(reductionCap, val("line6157") + val("line6158") + val("line6159")));
}
void FormNB428::line63_cal() { setResult(val("line63_1")); }
void FormNB428::line64_cal() { setResult(val("line58")); }
void FormNB428::line66_cal() { setResult(pos(val("line64") - val("line65"))); }
void FormNB428::line68_1_cal() { setResult(val("line66") * val("line67")); }
void FormNB428::line68_cal() { setResult(val("line68_1")); }
// For example, a reduction of 600, an income 5,000 above the threshold and a rate of 5 % give 600
// - 250 = 350. A higher income brings it down to 0, not below.
void FormNB428::line69_1_cal() { setResult(pos(val("line63") - val("line68"))); }
void FormNB428::line69_cal() { setResult(val("line69_1")); }
void FormNB428::line70_cal() { setResult(pos(val("line59") - val("line69"))); }

// Lines 72 to 77: the political credit, line 6167 and the small business investor credit.
void FormNB428::line72_cal() { setResult(politicalCredit("line6155", figures.worksheet.political)); }
// Each of these deductions stops at 0, so a credit larger than the remaining tax is lost here and
// does not become a refund.
void FormNB428::line73_cal() { setResult(pos(val("line70") - val("line72"))); }
void FormNB428::line75_cal() { setResult(pos(val("line73") - val("line6167"))); }
void FormNB428::line76_cal() { setResult(linkedValue("line6", "T1258")); }
void FormNB428::line77_cal() { setResult(pos(val("line75") - val("line76"))); }

// Lines 78 to 80: the reduction the tax before it cannot absorb, for the spouse's return.
void FormNB428::line78_cal() { setResult(val("line69")); }
void FormNB428::line79_cal() { setResult(val("line50")); }
// With a reduction of 350 and a line50 of 200, the spouse's return receives 150. Line79 uses
// line50, the tax before line6156 is deducted, so the two returns can read each other's line80
// without depending on each other in a circle.
void FormNB428::line80_cal() { setResult(pos(val("line78") - val("line79"))); }

}  // namespace qm

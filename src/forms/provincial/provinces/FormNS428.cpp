#include "forms/provincial/provinces/FormNS428.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/provincial/kinds/LowIncomeReduction.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr auto& own = year::ns::row.own;  // the figures of the province's own lines
constexpr double childAmount = own.ns428Line5823Month;  // a month of a child under 6, not prorated
constexpr double surtaxThreshold = own.ns428SurtaxThreshold, surtaxRate = own.ns428SurtaxRate;
constexpr double politicalRate = own.ns428Line73Rate, politicalCap = own.ns428Line73Cap;
constexpr double line6238Rate = own.ns428Line6238Rate, line6238Cap = own.ns428Line6238Cap;
constexpr int basicClaimAge = 14;
// total_month appears here, in the link of line6372 and in line6372_cal; all of them must use one
// name.
constexpr Form428::ChildrenChart children{"_month1", "total_month", false};
constexpr FamilyIncomeBlock family{54, "line59", true, "spouse_in_prison", {}};
// line53 comes from line53_cal and line59 from the family block, so a renamed field has to change
// here too. Like family, this is a template argument and must stay a compile-time constant.
constexpr LowIncomeReduction reduction{"line53", "line59", "line6195", "line6197", "line6199",
                                       own.ns428LowIncomeAmount, own.ns428Line6099_1, false};

}  // namespace

void FormNS428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    pageNum = 1;
    new_field("line6372", fieldTypeNumber, subTypeNone, 0);  // months of the children's table

    pageNum = 2;
    for (const char* f : {"line50", "line50_1", "line51", "line52", "line53"}) money(f);
    family.declare(*this);

    pageNum = 3;
    reduction.declare(*this);
    for (const char* f : {"line6210", "line73", "line74", "line6238_1", "line6238", "line76", "line77", "line78"})
        money(f);
    new_field("line6378", fieldTypeText);
    for (const char* f : {"line6379", "line80", "line81", "line82"}) money(f);
    new_field("line6228", fieldTypeMoney, subTypeNone, 0);  // Nova Scotia's refundable amount
    // The children's table behind line 5823.
    declareChildren(children);
}

void FormNS428::init_value() {
    Form428::init_value();
    // Uses the amount held in reduction, so the start value and the reduction block share one
    // figure.
    field("line6195")->setFieldValue(year::figureText(reduction.amount));
}

void FormNS428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line6372", {"total_month"});
    links(t, "line5823", {"line6372"});
    links(t, "line50_1", {"line49"});
    links(t, "line50", {"line50_1"});
    links(t, "line51", {"line49", "line50"});
    Form428::linkForeignTaxCredit(t, "line52");
    links(t, "line53", {"line51", "line52"});
    family.link(t);
    reduction.link(t);
    links(t, "line73", {"line6210"});
    links(t, "line74", {"line72", "line73"});
    links(t, "line6238", {"line6238_1"});
    links(t, "line76", {"line74", "line6238"});
    links(t, "line78", {"line76", "line77"});
    links(t, "line80", {"line78", "line6379"});
    linkIfPresent(t, "line81", "line6", "T1285");
    links(t, "line82", {"line80", "line81"});
    Form428::linkChildren(t, children);
}

QM_PROVINCE_METHODS_BEGIN(FormNS428, Form428, "NS")
    QM_CAL(line6372_cal)
    QM_CAL(line5823_cal)
    QM_CAL(line50_1_cal)
    QM_CAL(line50_cal)
    QM_CAL(line51_cal)
    QM_CAL(line52_cal)
    QM_CAL(line53_cal)
    addFamilyIncome<family>(t);
    addLowIncomeReduction<reduction>(t);
    QM_CAL(line73_cal)
    QM_CAL(line74_cal)
    QM_CAL(line6238_cal)
    QM_CAL(line76_cal)
    QM_CAL(line78_cal)
    QM_CAL(line80_cal)
    QM_CAL(line81_cal)
    QM_CAL(line82_cal)
    QM_CAL(total_month_cal)
QM_METHODS_END

// The basic reduction is for a person 14 or older (an unknown year of birth passes).
bool FormNS428::form_validate(FieldData* field) {
    // Only a year later than the limit is refused. For tax year 2009 the limit is 1995: 1995
    // passes and 1996 fails.
    if (field->fieldName == "line6195" &&
        getFieldValue("DOB_year", "ID").doubleValue() > currTaxYear - basicClaimAge) {
        setMsgBox("You must be 14 or older to claim line 6195.");
        return false;
    }
    return true;
}

void FormNS428::Form_Change(FieldData* field) {
    if (field->fieldName == "line6195") oneClaimPerCouple(field);
}

// Line 6372: the months of the children's table; line 5823 100 for each.
void FormNS428::line6372_cal() { setResult(val("total_month")); }
void FormNS428::line5823_cal() { setResult(val("line6372") * childAmount); }

// Lines 50 and 51: the surtax on the basic tax above 10,000.
void FormNS428::line50_1_cal() { setResult(val("line49")); }
void FormNS428::line50_cal() {
    const double base = val("line50_1");
    // Only the part above the threshold is taxed: with 10,000, a base of 12,000 gives 2,000 times
    // the rate, and a base of exactly 10,000 gives 0.
    if (base >= surtaxThreshold) setResult((base - surtaxThreshold) * surtaxRate); else setResult0(0);
}
void FormNS428::line51_cal() { setResult(val("line49") + val("line50")); }

// Lines 52 and 53: the foreign tax credit; line 53 may fall below 0.
void FormNS428::line52_cal() { setResult(foreignTaxCredit()); }
void FormNS428::line53_cal() { setResult(val("line51") - val("line52")); }

// Lines 73 to 82: the political credit, line 6238, lines 77 and 6379 and the
// equity tax credit, each within the tax left.
void FormNS428::line73_cal() { setResult(std::min(politicalCap, val("line6210") * politicalRate)); }
void FormNS428::line74_cal() { setResult(pos(val("line72") - val("line73"))); }
void FormNS428::line6238_cal() { setResult(std::min(line6238Cap, val("line6238_1") * line6238Rate)); }
// Each credit is taken from what the one before left and stops at 0: with 80 left and a credit of
// 100, the line is 0 and the other 20 isn't carried to the next line.
void FormNS428::line76_cal() { setResult(pos(val("line74") - val("line6238"))); }
void FormNS428::line78_cal() { setResult(pos(val("line76") - val("line77"))); }
void FormNS428::line80_cal() { setResult(pos(val("line78") - val("line6379"))); }
// Names the same field and form as the linkIfPresent call for line81; change both together.
void FormNS428::line81_cal() { setResult(linkedValue("line6", "T1285")); }
void FormNS428::line82_cal() { setResult(pos(val("line80") - val("line81"))); }

// The months of the five rows.
void FormNS428::total_month_cal() { setResult(childMonths(children)); }

}  // namespace qm

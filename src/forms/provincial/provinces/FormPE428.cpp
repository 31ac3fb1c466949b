#include "forms/provincial/provinces/FormPE428.h"

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/provincial/kinds/LowIncomeReduction.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::pe::row.own;  // the figures of the province's own lines
constexpr double childAmount = own.pe428Line5823Month;  // line 5823: a month of a young child
constexpr double teacherCap = own.pe428Line5850Cap;   // line 5850: the school supply amount
constexpr double surtaxThreshold = own.pe428SurtaxThreshold, surtaxRate = own.pe428SurtaxRate;
constexpr Form428::ChildrenChart children{"_months", "total_children_months", true};
constexpr FamilyIncomeBlock family{54, "line59", false, "spouse_in_prison", {}};
constexpr LowIncomeReduction reduction{"line53", "line59", "line6339", "line6340", "line6341",
                                       own.pe428LowIncomeAmount, own.pe428Line6099_1, true};

}  // namespace

void FormPE428::add_own_credit_fields() {}

void FormPE428::add_fields() {
    Form428::add_fields();
    // The months of the children chart, counted with the credit amounts.
    pageNum = 1;
    new_field("line6372", fieldTypeNumber);

    pageNum = 2;
    for (const char* f : {"line50", "line50_1", "line51"}) new_field(f, fieldTypeMoney);
    new_field("line6342", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's line 80
    new_field("line53", fieldTypeMoney);
    family.declare(*this);

    pageNum = 3;
    reduction.declare(*this);
    for (const char* f : {"line73", "line74"}) new_field(f, fieldTypeMoney);
    new_field("line6338", fieldTypeMoney, subTypeNone, 0);  // political contributions
    for (const char* f : {"line76", "line77", "line78", "line79", "line80"}) new_field(f, fieldTypeMoney);
    declareChildren(children);
}

void FormPE428::init_value() {
    Form428::init_value();
    field("line6339")->setFieldValue(year::figureText(reduction.amount));
}

void FormPE428s::add_own_srcs() {
    FormBase& t = *this;
    Form428::linkChildren(t, children);
    links(t, "line6372", {"total_children_months"});
    links(t, "line5823", {"line6372"});
    links(t, "line50_1", {"line49"});
    links(t, "line50", {"line50_1"});
    links(t, "line51", {"line49", "line50"});
    links(t, "line6342", {"line80"});  // a spouse field: the other return's line 80
    links(t, "line53", {"line51", "line6342"});
    family.link(t);
    reduction.link(t);
    Form428::linkForeignTaxCredit(t, "line73");
    links(t, "line74", {"line72", "line73"});
    Form428::linkPoliticalCredit(t, "line76", "line6338", figuresOf("PE").worksheet.political);
    links(t, "line77", {"line74", "line76"});
    links(t, "line78", {"line71"});
    links(t, "line79", {"line51"});
    links(t, "line80", {"line78", "line79"});
}

QM_PROVINCE_METHODS_BEGIN(FormPE428, Form428, "PE")
    QM_CAL(total_children_months_cal)
    QM_CAL(line6372_cal)
    QM_CAL(line5823_cal)
    QM_CAL(line50_1_cal)
    QM_CAL(line50_cal)
    QM_CAL(line51_cal)
    QM_CAL(line6342_cal)
    QM_CAL(line53_cal)
    addFamilyIncome<family>(t);
    addLowIncomeReduction<reduction>(t);
    QM_CAL(line73_cal)
    QM_CAL(line74_cal)
    QM_CAL(line76_cal)
    QM_CAL(line77_cal)
    QM_CAL(line78_cal)
    QM_CAL(line79_cal)
    QM_CAL(line80_cal)
QM_METHODS_END

bool FormPE428::form_validate(FieldData* field) {
    if (!withinLimit(field, "line5850", teacherCap,
                     ("Line 5850 can't be greater than " + year::dollarText(teacherCap) + ".").c_str()))
        return false;
    return validLeftover(*this, field, "line6339", "line6342", "You can't claim both line 6339 and 6342.");
}

void FormPE428::Form_Change(FieldData* field) {
    if (field->fieldName == "line6339") oneClaimPerCouple(field);
}

// Line 5823: the amount for young children, 100 for each month of the chart.
void FormPE428::total_children_months_cal() { setResult(childMonths(children)); }
void FormPE428::line6372_cal() { setResult(val("total_children_months")); }
void FormPE428::line5823_cal() { setResult(val("line6372") * childAmount); }

// Lines 50 and 51: the surtax on the tax above 12,500.
void FormPE428::line50_1_cal() { setResult(val("line49")); }
void FormPE428::line50_cal() {
    const double over = val("line50_1") - surtaxThreshold;
    if (over >= 0) setResult(over * surtaxRate); else setResult0(0);
}
void FormPE428::line51_cal() { setResult(val("line49") + val("line50")); }

// Line 6342: the low-income reduction the spouse's return could not use.
void FormPE428::line6342_cal() { setResult(val("line80")); }
void FormPE428::line53_cal() { setResult(pos(val("line51") - val("line6342"))); }

// Lines 73 and 74: the foreign tax credit.
void FormPE428::line73_cal() { setResult(foreignTaxCredit()); }
void FormPE428::line74_cal() { setResult(pos(val("line72") - val("line73"))); }

// Line 76: the political contribution credit, from the worksheet's table or its maximum.
void FormPE428::line76_cal() { setResult(politicalCredit("line6338", figures.worksheet.political)); }

// Line 77: the net Prince Edward Island tax.
void FormPE428::line77_cal() { setResult(pos(val("line74") - val("line76"))); }

// Lines 78 to 80: the reduction the tax after the surtax cannot absorb.
void FormPE428::line78_cal() { setResult(val("line71")); }
void FormPE428::line79_cal() { setResult(val("line51")); }
void FormPE428::line80_cal() { setResult(pos(val("line78") - val("line79"))); }

}  // namespace qm

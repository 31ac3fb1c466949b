#include "forms/provincial/provinces/FormMB428.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::mb::row.own;  // the figures of the province's own lines
constexpr double labourFundsCap = own.mb428Line6080Cap;  // line 6080
// The family tax reduction: 2,065 for the taxpayer and each of the amounts
// below, 2,752 for a disability and each person counted, less 9 % of net income.
constexpr double familyAmount = own.mb428FamilyAmount;
constexpr double disabilityAmount = own.mb428DisabilityAmount;
constexpr double familyIncomeRate = own.mb428Line11Rate;
constexpr int childRows = 5;

// A credit taken off the tax left, in the order of the chain.
struct ChainLink {
    const char* credit;  // this form's line
    const char* form;    // the credit's own form
    const char* field;   // its credit claimed
    const char* remaining;  // the tax left after it
};
constexpr ChainLink chain[] = {{"line6085", "T1256", "line6", "line59"},
                               {"line6092", "T1256-1", "line6", "line61"},
                               {"line6083", "T1241", "line8", "line63"},
                               {"line6086", "T1005", "line15", "line65"}};
}  // namespace

void FormMB428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    pageNum = 2;
    money("line6152_1");  // kept blank
    money("line6140", 0);  // political contributions
    money("line52");
    money("line53");
    money("line6080");  // labour-sponsored funds tax credit
    for (const char* line : {"line55", "line56", "line57", "line6085", "line59", "line6092", "line61", "line6083",
                             "line63", "line6086", "line65"})
        money(line);
    // The family tax reduction, line 6147.
    pageNum = 3;
    money("line1");  // an input that init_value starts with the basic amount
    for (const char* line : {"line2", "line3", "line4"}) money(line);
    money("line6070", 0);
    money("line6071", 0);
    for (const char* line : {"line6072", "line6074", "line6076"}) new_field(line, fieldTypeNumber);
    for (const char* line : {"line6072_1", "line6074_1", "line6076_1", "line10", "line11", "line11_1", "line12"})
        money(line);
    for (int row = 1; row <= childRows; ++row)
        for (const char* part : {"_name", "_relationship", "_year", "_month", "_day", "_SIN"})
            new_field(format("child%d%@", row, part), fieldTypeText);
}

void FormMB428::init_value() {
    Form428::init_value();
    field("line1")->setFieldValue(formatF0(familyAmount));
}

void FormMB428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line5838", {"ID married", "ID common_law", "S5 chart2_amount5838", "S1 line365"});
    links(t, "line6147", {"line12"});
    Form428::linkPoliticalCredit(t, "line52", "line6140", figuresOf("MB").worksheet.political);
    links(t, "line53", {"line50", "line52"});
    links(t, "line55", {"line53", "line6080"});
    links(t, "line56", {"line49"});
    Form428::linkForeignTaxCredit(t, "line56");
    links(t, "line57", {"line55", "line56"});
    const char* left = "line57";  // the tax left before each credit
    for (const ChainLink& c : chain) {
        linkIfPresent(t, c.credit, c.field, c.form);
        links(t, c.remaining, {left, c.credit});
        left = c.remaining;
    }
    links(t, "line2", {"ID married", "ID common_law", "line5812"});
    links(t, "line3", {"line5816"});
    links(t, "line4", {"WS line301_line1"});
    links(t, "line6070", {"ID married", "ID common_law", "MB(S2) line5902", "MB(S2) line5912_1"});
    links(t, "line6071", {"ID married", "ID common_law", "MB(S2) line5907", "MB(S2) line5", "MB(S2) line5912_1"});
    links(t, "line6072_1", {"line6072"});
    links(t, "line6074_1", {"line6074"});
    links(t, "line6076_1", {"line6076"});
    links(t, "line10", {"line1", "line2", "line3", "line4", "line6070", "line6071", "line6072_1", "line6074_1",
                        "line6076_1"});
    links(t, "line11_1", {"T1 line236"});
    links(t, "line11", {"line11_1"});
    links(t, "line12", {"line10", "line11"});
}

QM_PROVINCE_METHODS_BEGIN(FormMB428, Form428, "MB")
    QM_CAL(line5838_cal)
    QM_CAL(line6147_cal)
    QM_CAL(line52_cal)
    QM_CAL(line53_cal)
    QM_CAL(line55_cal)
    QM_CAL(line56_cal)
    QM_CAL(line57_cal)
    QM_CAL(line6085_cal)
    QM_CAL(line59_cal)
    QM_CAL(line6092_cal)
    QM_CAL(line61_cal)
    QM_CAL(line6083_cal)
    QM_CAL(line63_cal)
    QM_CAL(line6086_cal)
    QM_CAL(line65_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line6070_cal)
    QM_CAL(line6071_cal)
    QM_CAL(line6072_1_cal)
    QM_CAL(line6074_1_cal)
    QM_CAL(line6076_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_1_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
QM_METHODS_END

bool FormMB428::married() { return ticked("married", "ID") || ticked("common_law", "ID"); }

// Line 5838: children's fitness amount, from Schedule 5 with a spouse, else as on Schedule 1.
void FormMB428::line5838_cal() {
    setResult(married() ? fieldSumValue("chart2_amount5838", "S5") : val("line365", "S1"));
}
// Line 6147: family tax reduction, line 12 of page 3.
void FormMB428::line6147_cal() { setResult(val("line12")); }

// Line 52: political contribution tax credit.
void FormMB428::line52_cal() { setResult(politicalCredit("line6140", figures.worksheet.political)); }
void FormMB428::line53_cal() { setResult(pos(val("line50") - val("line52"))); }
// Line 55: less the labour-sponsored funds tax credit.
void FormMB428::line55_cal() { setResult(pos(val("line53") - val("line6080"))); }
// Line 56: provincial foreign tax credit (form T2036), none with the minimum tax.
void FormMB428::line56_cal() {
    if (val("line49") != 0) setResult0(0); else setResult(foreignTaxCredit());
}
void FormMB428::line57_cal() { setResult(pos(val("line55") - val("line56"))); }

// Lines 6085 to 65: the credits of their own forms, each within the tax left before it.
void FormMB428::line6085_cal() { setResult(linkedValue("line6", "T1256")); }
void FormMB428::line59_cal() { setResult(pos(val("line57") - val("line6085"))); }
void FormMB428::line6092_cal() { setResult(linkedValue("line6", "T1256-1")); }
void FormMB428::line61_cal() { setResult(pos(val("line59") - val("line6092"))); }
void FormMB428::line6083_cal() { setResult(linkedValue("line8", "T1241")); }
void FormMB428::line63_cal() { setResult(pos(val("line61") - val("line6083"))); }
void FormMB428::line6086_cal() { setResult(linkedValue("line15", "T1005")); }
// Line 65: net Manitoba tax.
void FormMB428::line65_cal() { setResult(pos(val("line63") - val("line6086"))); }

// Family tax reduction: lines 2 to 4, the amounts for a spouse, a dependant and age.
void FormMB428::line2_cal() {
    if (married() && val("line5812") != 0) setResult(familyAmount); else setResult0(0);
}
void FormMB428::line3_cal() {
    if (val("line5816") != 0) setResult(familyAmount); else setResult0(0);
}
void FormMB428::line4_cal() {
    if (val("line301_line1", "WS") != 0) setResult(familyAmount); else setResult0(0);
}
// Line 6070: the spouse's age amount, when the spouse transfers some of it.
void FormMB428::line6070_cal() {
    const double age = val("line5902", "MB(S2)");
    if (married() && age != 0 && age > val("line5912_1", "MB(S2)")) setResult(familyAmount); else setResult0(0);
}
// Line 6071: the spouse's disability amount, when the spouse's amounts are transferred.
void FormMB428::line6071_cal() {
    const std::string s2 = "MB(S2)";
    if (married() && val("line5907", s2) != 0 && val("line5", s2) > val("line5912_1", s2))
        setResult(disabilityAmount);
    else
        setResult0(0);
}
// Lines 6072 to 6076: 2,752 for each person counted.
void FormMB428::line6072_1_cal() { setResult(val("line6072") * disabilityAmount); }
void FormMB428::line6074_1_cal() { setResult(val("line6074") * disabilityAmount); }
void FormMB428::line6076_1_cal() { setResult(val("line6076") * disabilityAmount); }
void FormMB428::line10_cal() {
    setResult(val("line1") + val("line2") + val("line3") + val("line4") + val("line6070") + val("line6071") +
              val("line6072_1") + val("line6074_1") + val("line6076_1"));
}
// Lines 11 and 12: less 9 % of net income.
void FormMB428::line11_1_cal() { setResult(val("line236", "T1")); }
void FormMB428::line11_cal() { setResult(val("line11_1") * familyIncomeRate); }
void FormMB428::line12_cal() { setResult(pos(val("line10") - val("line11"))); }

bool FormMB428::form_validate(FieldData* entry) {
    if (!withinLimit(entry, "line6080", labourFundsCap,
                     ("Line 6080 can't be more than " + year::dollarText(labourFundsCap) + ".").c_str()))
        return false;
    return true;
}

}  // namespace qm

#include "forms/provincial/provinces/FormSK428.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::sk::row.own;  // the figures of the province's own lines
constexpr double childAmount = own.sk428Line5821Child;     // line 5821, a child, not prorated
constexpr double seniorSupplement = own.sk428Line5822;  // line 5822, not prorated
// One figure serves three limits: form_validate applies it to each line as typed, and line6374_cal
// applies it to their sum.
constexpr double line6374Cap = own.sk428Line6374Cap;       // lines 60 and 61 each, and their sum
constexpr int childRows = 5;
struct CappedLine {
    const char* field;
    const char* label;  // as its message names it
};
constexpr CappedLine cappedLines[] = {{"line60", "Line 60"}, {"line61", "Line 61"}};
constexpr const char* line78Parts[] = {"line6361", "line6362", "line6363"};
}  // namespace

// Only the number of children is declared here; line5821_cal multiplies it, and the details of
// each child are added in add_fields.
void FormSK428::add_own_credit_fields() {
    new_field("line6370", fieldTypeNumber, subTypeNone, 0);  // number of dependent children
}

void FormSK428::add_tax_credit_fields() {
    new_field("line6355", fieldTypeMoney);  // farm and small business capital gains credit
    new_field("line42", fieldTypeMoney);
}

void FormSK428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    // The dependent children claimed on line 5821.
    pageNum = 1;
    for (int row = 1; row <= childRows; ++row) {
        new_field(format("child%d_name", row), fieldTypeText);
        new_field(format("child%d_relationship", row), fieldTypeText);
        new_field(format("child%d_DOB_year", row), fieldTypeYear);
        new_field(format("child%d_DOB_month", row), fieldTypeMonth);
        new_field(format("child%d_DOB_day", row), fieldTypeDay);
        new_field(format("child%d_SIN", row), fieldTypeSIN);
    }
    pageNum = 0;
    money("line6152_1");  // kept blank: nothing calculates, reads or shows it
    pageNum = 2;
    for (const char* line : {"line53", "line54", "line55", "line56"})
        money(line);
    money("line6368", 0);  // political contributions
    for (const char* line : {"line58", "line59", "line60", "line61", "line6374", "line6374_1", "line63"}) money(line);
    pageNum = 3;
    for (const char* line : {"line63_1", "line6356", "line65", "line6357", "line67_1", "line67", "line68_1", "line68",
                             "line69", "line70", "line71", "line6360", "line73", "line74", "line74_1", "line75",
                             "line76", "line77", "line78", "line6361", "line6362", "line6363"})
        money(line);
}

// Each link names what the matching calculation reads; lines without one here, such as 55, 60, 61
// and 65, are not worked out by this class.
void FormSK428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line5821", {"line6370"});
    links(t, "line5822", {"WS line301_line1"});
    linkIfPresent(t, "line6355", "line32", "T1237");
    links(t, "line42", {"line40", "line6355"});
    Form428::linkForeignTaxCredit(t, "line53");
    links(t, "line54", {"line52", "line53"});
    links(t, "line56", {"line54", "line55"});
    Form428::linkPoliticalCredit(t, "line58", "line6368", figuresOf("SK").worksheet.political);
    links(t, "line59", {"line56", "line58"});
    links(t, "line6374", {"line60", "line61"});
    links(t, "line6374_1", {"line6374"});
    links(t, "line63", {"line59", "line6374_1"});
    links(t, "line63_1", {"line63"});
    // The two employment income lines of the T1 are sources as well, because the credits depend on
    // whether either is filled; the amounts themselves are linked from T1284 just below.
    for (const char* line : {"line6356", "line6357"}) links(t, line, {"T1 line101", "T1 line104"});
    linkIfPresent(t, "line6356", "line1", "T1284");
    linkIfPresent(t, "line6357", "line2", "T1284");
    links(t, "line67_1", {"line65", "line6357"});
    links(t, "line67", {"line67_1"});
    links(t, "line68_1", {"line6356", "line67"});
    links(t, "line68", {"line68_1"});
    links(t, "line69", {"line63", "line68"});
    links(t, "line71", {"line69", "line70"});
    links(t, "line74_1", {"line6360", "line73"});
    links(t, "line74", {"line74_1"});
    links(t, "line75", {"line71", "line74"});
    links(t, "line76", {"line74"});
    links(t, "line77", {"line71"});
    links(t, "line78", {"line76", "line77"});
}

QM_PROVINCE_METHODS_BEGIN(FormSK428, Form428, "SK")
    QM_CAL(line5821_cal)
    QM_CAL(line5822_cal)
    QM_CAL(line6355_cal)
    QM_CAL(line42_cal)
    QM_CAL(line53_cal)
    QM_CAL(line54_cal)
    QM_CAL(line56_cal)
    QM_CAL(line58_cal)
    QM_CAL(line59_cal)
    QM_CAL(line6374_cal)
    QM_CAL(line6374_1_cal)
    QM_CAL(line63_cal)
    QM_CAL(line63_1_cal)
    QM_CAL(line6356_cal)
    QM_CAL(line6357_cal)
    QM_CAL(line67_1_cal)
    QM_CAL(line67_cal)
    QM_CAL(line68_1_cal)
    QM_CAL(line68_cal)
    QM_CAL(line69_cal)
    QM_CAL(line71_cal)
    QM_CAL(line74_1_cal)
    QM_CAL(line74_cal)
    QM_CAL(line75_cal)
    QM_CAL(line76_cal)
    QM_CAL(line77_cal)
    QM_CAL(line78_cal)
QM_METHODS_END

// Line 5821: amount for dependent children, 4,915 a child.
void FormSK428::line5821_cal() { setResult(val("line6370") * childAmount); }
// Line 5822: senior supplementary amount, with the federal age amount.
void FormSK428::line5822_cal() {
    // The full supplement is given or none at all; the worksheet's amount serves only as the test.
    if (val("line301_line1", "WS") != 0) setResult(seniorSupplement); else setResult0(0);
}

// Line 6355: farm and small business capital gains tax credit (form T1237); line 42 the tax less it.
void FormSK428::line6355_cal() { setResult(linkedValue("line32", "T1237")); }
void FormSK428::line42_cal() { setResult(val("line40") - val("line6355")); }

// Line 53: provincial foreign tax credit (form T2036).
void FormSK428::line53_cal() { setResult(foreignTaxCredit()); }
void FormSK428::line54_cal() { setResult(pos(val("line52") - val("line53"))); }
// Line 56: line 54 less the amount of line 55, which may leave it below 0.
void FormSK428::line56_cal() { setResult(val("line54") - val("line55")); }

// Line 58: political contribution tax credit.
void FormSK428::line58_cal() { setResult(politicalCredit("line6368", figures.worksheet.political)); }
void FormSK428::line59_cal() { setResult(pos(val("line56") - val("line58"))); }

// Line 6374: lines 60 and 61, at most 1,000 together.
void FormSK428::line6374_cal() { setResult(std::min(val("line60") + val("line61"), line6374Cap)); }
void FormSK428::line6374_1_cal() { setResult(val("line6374")); }
void FormSK428::line63_cal() { setResult(pos(val("line59") - val("line6374_1"))); }
void FormSK428::line63_1_cal() { setResult(val("line63")); }

// Lines 6356 and 6357: the employee's tools credits (form T1284), with employment income only.
void FormSK428::line6356_cal() {
    // Employment income on either T1 line is enough. Without it the credit is 0, even if T1284
    // holds an amount.
    if (val("line101", "T1") != 0 || val("line104", "T1") != 0) setResult(linkedValue("line1", "T1284")); else setResult0(0);
}
void FormSK428::line6357_cal() {
    if (val("line101", "T1") != 0 || val("line104", "T1") != 0) setResult(linkedValue("line2", "T1284")); else setResult0(0);
}
void FormSK428::line67_1_cal() { setResult(val("line65") + val("line6357")); }
void FormSK428::line67_cal() { setResult(val("line67_1")); }
void FormSK428::line68_1_cal() { setResult(val("line6356") + val("line67")); }
void FormSK428::line68_cal() { setResult(val("line68_1")); }
void FormSK428::line69_cal() { setResult(pos(val("line63") - val("line68"))); }
void FormSK428::line71_cal() { setResult(pos(val("line69") - val("line70"))); }
void FormSK428::line74_1_cal() { setResult(val("line6360") + val("line73")); }
void FormSK428::line74_cal() { setResult(val("line74_1")); }

// Line 75: net Saskatchewan tax.
void FormSK428::line75_cal() { setResult(pos(val("line71") - val("line74"))); }

// Lines 76 to 78: the part of line 74 left over once the tax is brought to 0.
void FormSK428::line76_cal() { setResult(val("line74")); }
void FormSK428::line77_cal() { setResult(val("line71")); }
void FormSK428::line78_cal() { setResult(pos(val("line76") - val("line77"))); }

bool FormSK428::form_validate(FieldData* entry) {
    const std::string_view name = entry->fieldName;
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    if (name == "line6370") {
        // The spouse's schedule may yield no field, so the pointer is tested before its amount is
        // read. A claim of 0 there does not block this one.
        FieldData* spouseClaim = findField("line5901", "SK(S2)", 0, taxpayerIndex());
        if (spouseClaim && spouseClaim->numValue != 0)
            return refuse("You can't claim the credit since your spouse has claimed. (Line 5901 in form SK(S2))");
        return true;
    }
    for (const CappedLine& capped : cappedLines) {
        const std::string message =
            std::string(capped.label) + " can't be greater than " + year::dollarText(line6374Cap) + ".";
        // This looks at one entry at a time; two entries within the cap may still exceed it
        // together, which line6374_cal then cuts.
        if (!withinLimit(entry, capped.field, line6374Cap, message.c_str())) return false;
    }
    if (std::find(std::begin(line78Parts), std::end(line78Parts), name) != std::end(line78Parts)) {
        // The entry being checked counts with its new text, the other two with their stored
        // amounts; adding its own stored amount would count it twice.
        double total = doubleValue(validValue);
        for (const char* other : line78Parts)
            if (name != other) total += field(other)->numValue;
        if (total > field("line78")->numValue)
            return refuse("Sum of lines 6361, 6362 and 6363 can't be greater than line 78.");
    }
    return true;
}

}  // namespace qm

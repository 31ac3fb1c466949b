#include "forms/provincial/provinces/FormBC428.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::bc::row.own;  // the figures of the province's own lines
// The British Columbia tax reduction: the full reduction below the cut-off,
// less 3.2 % of the net income above the threshold (line 53, rate on line 55).
constexpr double reduction = own.bc428Line51;
constexpr double reductionCutOff = own.bc428ReductionCutOff;
constexpr double investmentCreditsCap = own.bc428Line66Cap;  // line 66
}  // namespace

void FormBC428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    pageNum = 2;
    for (const char* line : {"line49", "line50", "line51", "line52"})
        money(line);
    new_field("line53", fieldTypeMoney, subTypeNone, -1, year::figureText(own.bc428Line53).c_str());
    money("line54");
    new_field("line55", fieldTypePercent, subTypeNone, 1, year::figureText(own.bc428Line55Percent).c_str());
    for (const char* line : {"line56_1", "line56", "line57_1", "line57", "line58", "line59", "line60"}) money(line);
    pageNum = 3;
    money("line60_1");
    money("line6040", 0);  // political contributions
    money("line62");
    money("line63");
    money("line6045");  // employee investment tax credits
    money("line6047");  // venture capital tax credits
    for (const char* line : {"line66", "line66_1", "line67", "line6881", "line69"}) money(line);
}

void FormBC428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line6153", {"BC(WS) BC_overseas_employment_credit"});
    Form428::linkForeignTaxCredit(t, "line49");
    links(t, "line50", {"line48", "line49"});
    links(t, "line51", {"T1 line236"});
    links(t, "line52", {"T1 line236"});
    links(t, "line54", {"line52", "line53"});
    links(t, "line56_1", {"line54", "line55"});
    links(t, "line56", {"line56_1"});
    links(t, "line57_1", {"line51", "line56"});
    links(t, "line57", {"line57_1"});
    links(t, "line58", {"line50", "line57"});
    links(t, "line59", {"APPENDIX BCLoggingTax", "S1 federal_logging_tax_credit"});
    links(t, "line60", {"line58", "line59"});
    links(t, "line60_1", {"line60"});
    Form428::linkPoliticalCredit(t, "line62", "line6040", figuresOf("BC").worksheet.political);
    links(t, "line63", {"line60_1", "line62"});
    links(t, "line66_1", {"line6045", "line6047"});
    links(t, "line66", {"line66_1"});
    links(t, "line67", {"line63", "line66"});
    linkIfPresent(t, "line6881", "line9", "T1231");
    links(t, "line69", {"line67", "line6881"});
}

QM_PROVINCE_METHODS_BEGIN(FormBC428, Form428, "BC")
    QM_CAL(line6153_cal)
    QM_CAL(line49_cal)
    QM_CAL(line50_cal)
    QM_CAL(line51_cal)
    QM_CAL(line52_cal)
    QM_CAL(line54_cal)
    QM_CAL(line56_1_cal)
    QM_CAL(line56_cal)
    QM_CAL(line57_1_cal)
    QM_CAL(line57_cal)
    QM_CAL(line58_cal)
    QM_CAL(line59_cal)
    QM_CAL(line60_cal)
    QM_CAL(line60_1_cal)
    QM_CAL(line62_cal)
    QM_CAL(line63_cal)
    QM_CAL(line66_1_cal)
    QM_CAL(line66_cal)
    QM_CAL(line67_cal)
    QM_CAL(line6881_cal)
    QM_CAL(line69_cal)
QM_METHODS_END

// Line 6153: British Columbia overseas employment credit, from the worksheet.
void FormBC428::line6153_cal() { setResult(val("BC_overseas_employment_credit", "BC(WS)")); }

// Line 49: provincial foreign tax credit (form T2036); line 50 the tax less it.
void FormBC428::line49_cal() { setResult(foreignTaxCredit()); }
void FormBC428::line50_cal() { setResult(val("line48") - val("line49")); }

// Lines 51 to 57: British Columbia tax reduction, for a net income below the cut-off.
void FormBC428::line51_cal() {
    if (val("line236", "T1") < reductionCutOff) setResult(reduction); else setResult0(0);
}
void FormBC428::line52_cal() {
    const double income = val("line236", "T1");
    if (income < reductionCutOff) setResult(income); else setResult0(0);
}
void FormBC428::line54_cal() { setResult(pos(val("line52") - val("line53"))); }
void FormBC428::line56_1_cal() { setResult(val("line54") * val("line55")); }
void FormBC428::line56_cal() { setResult(val("line56_1")); }
void FormBC428::line57_1_cal() { setResult(pos(val("line51") - val("line56"))); }
void FormBC428::line57_cal() { setResult(val("line57_1")); }
void FormBC428::line58_cal() { setResult(pos(val("line50") - val("line57"))); }

// Line 59: logging tax credit, a third of the logging tax or half the federal
// credit, whichever is less.
void FormBC428::line59_cal() {
    setResult(std::min(val("BCLoggingTax", "APPENDIX") / 3, val("federal_logging_tax_credit", "S1") * 0.5));
}
void FormBC428::line60_cal() { setResult(pos(val("line58") - val("line59"))); }
void FormBC428::line60_1_cal() { setResult(val("line60")); }

// Line 62: political contribution tax credit.
void FormBC428::line62_cal() { setResult(politicalCredit("line6040", figures.worksheet.political)); }
void FormBC428::line63_cal() { setResult(pos(val("line60_1") - val("line62"))); }

// Line 66: employee investment and venture capital tax credits, at most 2,000.
void FormBC428::line66_1_cal() { setResult(std::min(val("line6045") + val("line6047"), investmentCreditsCap)); }
void FormBC428::line66_cal() { setResult(val("line66_1")); }
void FormBC428::line67_cal() { setResult(pos(val("line63") - val("line66"))); }

// Line 6881: mining flow-through share tax credit (form T1231), within line 67.
void FormBC428::line6881_cal() { setResult(linkedValue("line9", "T1231")); }

// Line 69: British Columbia tax.
void FormBC428::line69_cal() { setResult(pos(val("line67") - val("line6881"))); }

}  // namespace qm

#include "forms/provincial/provinces/FormAB428.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
constexpr auto& own = year::ab::row.own;  // the figures of the province's own lines
constexpr double line6006Rate = own.ab428Line6006Rate;
}  // namespace

void FormAB428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    pageNum = 1;
    money("line5895", 0);  // gifts of the middle band of the donation table
    pageNum = 2;
    money("line41");
    money("line42");
    money("line6003", 0);  // political contributions
    money("line44");
    money("line6004", 0);  // political contributions, second line
    for (const char* line : {"line46", "line47", "line47_1", "line48", "line6006", "line6006_1", "line50"}) money(line);
}

void FormAB428s::add_own_srcs() {
    FormBase& t = *this;
    const WorksheetFigures& w = figuresOf("AB").worksheet;
    links(t, "line5816_1", {"S5 chart2_claim305", "ID rate"});
    links(t, "line5816_2", {"S5 chart2_claim305", "S5 chart1_net_income"});
    links(t, "line5816_3", {"line5816_1", "line5816_2"});
    links(t, "line5895", {"DONATION chart03_amount1", "DONATION chart03_amount2", "DONATION chart03_amount3", "S9 line344"});
    Form428::linkForeignTaxCredit(t, "line41");
    links(t, "line42", {"line40", "line41"});
    Form428::linkPoliticalCredit(t, "line44", "line6003", w.political);
    Form428::linkPoliticalCredit(t, "line46", "line6004", w.secondPolitical);
    links(t, "line47_1", {"line44", "line46"});
    links(t, "line47", {"line47_1"});
    links(t, "line48", {"line42", "line47"});
    links(t, "line6006", {"line6006_1"});
    links(t, "line50", {"line48", "line6006"});
}

QM_PROVINCE_METHODS_BEGIN(FormAB428, Form428, "AB")
    QM_CAL(line5816_1_cal)
    QM_CAL(line5816_2_cal)
    QM_CAL(line5816_3_cal)
    QM_CAL(line5895_cal)
    QM_CAL(line41_cal)
    QM_CAL(line42_cal)
    QM_CAL(line44_cal)
    QM_CAL(line46_cal)
    QM_CAL(line47_1_cal)
    QM_CAL(line47_cal)
    QM_CAL(line48_cal)
    QM_CAL(line6006_cal)
    QM_CAL(line50_cal)
QM_METHODS_END

// Line 5816: the eligible dependant's base (the basic personal amount), less the dependant's net income,
// when a dependant is claimed on line 305 (the mark itself is a source).
void FormAB428::line5816_1_cal() {
    if (fieldCountValue("chart2_claim305", "S5") != 0) setResult(figures.taxForm.basicPersonal * rate()); else setResult0(0);
}
void FormAB428::line5816_2_cal() {
    if (fieldCountValue("chart2_claim305", "S5") != 0) setResult(fieldMaxValue("chart1_net_income", "S5")); else setResult0(0);
}
void FormAB428::line5816_3_cal() { setResult(pos(val("line5816_1") - val("line5816_2"))); }

// Line 5895: the gifts of the first three rows of the donation chart, at most the eligible gifts.
void FormAB428::line5895_cal() {
    const double rows = val("chart03_amount1", "DONATION") + val("chart03_amount2", "DONATION") +
                        val("chart03_amount3", "DONATION");
    setResult(std::min(rows, val("line344", "S9")));
}

// Line 41: provincial foreign tax credit (form T2036); line 42 the tax less it.
void FormAB428::line41_cal() { setResult(foreignTaxCredit()); }
void FormAB428::line42_cal() { setResult(val("line40") - val("line41")); }

// Lines 44 and 46: the political contribution credits of lines 6003 and 6004.
void FormAB428::line44_cal() { setResult(politicalCredit("line6003", figures.worksheet.political)); }
void FormAB428::line46_cal() { setResult(politicalCredit("line6004", figures.worksheet.secondPolitical)); }
void FormAB428::line47_1_cal() { setResult(val("line44") + val("line46")); }
void FormAB428::line47_cal() { setResult(val("line47_1")); }
void FormAB428::line48_cal() { setResult(pos(val("line42") - val("line47"))); }

// Line 6006: 10 % of the amount entered for it.
void FormAB428::line6006_cal() { setResult(val("line6006_1") * line6006Rate); }

// Line 50: net Alberta tax.
void FormAB428::line50_cal() { setResult(pos(val("line48") - val("line6006"))); }

}  // namespace qm

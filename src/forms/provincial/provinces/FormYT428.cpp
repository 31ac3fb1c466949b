#include "forms/provincial/provinces/FormYT428.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::yt::row.own;  // the figures of the province's own lines
constexpr TerritorialLines shared{"line59"};

// Line 6384: the low-income family credit, for a net income up to the limit.
constexpr double familyCredit = own.yt428FamilyCredit;
constexpr double familyCreditIncomeLimit = own.yt428FamilyCreditIncomeLimit;
// Line 73: the credit takes at most this share of the Yukon tax.
constexpr double familyCreditTaxShare = own.yt428Line73Share;

}  // namespace

FormYT428::FormYT428() : TerritorialForm428("YT", shared) {}

void FormYT428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    pageNum = 2;
    money("line6152_1");
    declareSharedLines();
    money("line53");
    new_field("line54", fieldTypeMoney, subTypeNone, -1, year::figureText(own.yt428Line54).c_str());  // the surtax threshold
    money("line55");
    new_field("line56", fieldTypePercent, subTypeNone, -1, year::figureText(own.yt428Line56Percent).c_str());  // the surtax rate
    money("line57");
    money("line57_1");
    money("line58");
    money("line60");

    // The low-income family credit and the net tax.
    pageNum = 3;
    for (const char* f : {"line60_1", "line61", "line62", "line63", "line64", "line65"}) money(f);
    new_field("line6384", fieldTypeMoney, subTypeNone, 0);
    money("line67");
    new_field("line68", fieldTypeMoney, subTypeNone, -1, year::figureText(own.yt428Line68).c_str());  // the income threshold
    money("line69");
    new_field("line70", fieldTypePercent, subTypeNone, -1, year::figureText(own.yt428Line70Percent).c_str());  // the reduction rate
    for (const char* f : {"line71", "line71_1", "line72", "line73", "line73_1", "line74", "line75"}) money(f);
}

void FormYT428s::add_own_srcs() {
    FormBase& t = *this;
    TerritorialForm428::declareSharedLinks(t, shared);
    links(t, "line53", {"line52"});
    links(t, "line55", {"line53", "line54"});
    links(t, "line57_1", {"line55", "line56"});
    links(t, "line57", {"line57_1"});
    links(t, "line58", {"line52", "line57"});
    links(t, "line60", {"line58", "line59"});
    links(t, "line60_1", {"line60"});
    links(t, "line61", {"T1 line236"});
    links(t, "line62", {"T1 line213"});
    links(t, "line63", {"line61", "line62"});
    links(t, "line64", {"T1 adjusted_line117"});
    links(t, "line65", {"line63", "line64"});
    links(t, "line6384", {"T1 line236", "ID married", "ID common_law", "ID spouse_net_income"});
    links(t, "line67", {"line65"});
    links(t, "line69", {"line67", "line68"});
    links(t, "line71_1", {"line69", "line70"});
    links(t, "line71", {"line71_1"});
    links(t, "line72", {"line6384", "line71"});
    links(t, "line73_1", {"line60_1"});
    links(t, "line73", {"line73_1"});
    links(t, "line74", {"line72", "line73"});
    links(t, "line75", {"line60_1", "line74"});
}

QM_PROVINCE_METHODS_BEGIN(FormYT428, Form428, "YT")
    TerritorialForm428::addSharedMethods(t, shared);
    QM_CAL(line53_cal)
    QM_CAL(line55_cal)
    QM_CAL(line57_1_cal)
    QM_CAL(line57_cal)
    QM_CAL(line58_cal)
    QM_CAL(line60_cal)
    QM_CAL(line60_1_cal)
    QM_CAL(line61_cal)
    QM_CAL(line62_cal)
    QM_CAL(line63_cal)
    QM_CAL(line64_cal)
    QM_CAL(line65_cal)
    QM_CAL(line6384_cal)
    QM_CAL(line67_cal)
    QM_CAL(line69_cal)
    QM_CAL(line71_1_cal)
    QM_CAL(line71_cal)
    QM_CAL(line72_cal)
    QM_CAL(line73_1_cal)
    QM_CAL(line73_cal)
    QM_CAL(line74_cal)
    QM_CAL(line75_cal)
QM_METHODS_END

// Lines 53 to 58: the surtax on the tax above 6,000.
void FormYT428::line53_cal() { setResult(val("line52")); }
void FormYT428::line55_cal() { setResult(pos(val("line53") - val("line54"))); }
void FormYT428::line57_1_cal() { setResult(val("line55") * val("line56")); }
void FormYT428::line57_cal() { setResult(val("line57_1")); }
void FormYT428::line58_cal() { setResult(val("line52") + val("line57")); }

// Line 60: line 58 minus the territorial foreign tax credit (it may fall below 0).
void FormYT428::line60_cal() { setResult(val("line58") - val("line59")); }
void FormYT428::line60_1_cal() { setResult(val("line60")); }

// Lines 61 to 65: adjusted net income, net income with the RC62 benefits less
// the universal child care benefit.
void FormYT428::line61_cal() { setResult(val("line236", "T1")); }
void FormYT428::line62_cal() { setResult(val("line213", "T1")); }
void FormYT428::line63_cal() { setResult(val("line61") + val("line62")); }
void FormYT428::line64_cal() { setResult(val("adjusted_line117", "T1")); }
void FormYT428::line65_cal() { setResult(pos(val("line63") - val("line64"))); }

// Line 6384: the basic low-income family credit: for a net income up to 25,000,
// and in a couple only for the one whose net income is the higher.
void FormYT428::line6384_cal() {
    const double income = val("line236", "T1");
    if (income > familyCreditIncomeLimit) {
        setResult0(0);
        return;
    }
    const bool couple = ticked("married", "ID") || ticked("common_law", "ID");
    setResult(!couple || income > val("spouse_net_income", "ID") ? familyCredit : 0);
}

// Lines 67 to 72: the credit less 3 % of the adjusted net income above 15,000.
void FormYT428::line67_cal() { setResult(val("line65")); }
void FormYT428::line69_cal() { setResult(pos(val("line67") - val("line68"))); }
void FormYT428::line71_1_cal() { setResult(val("line69") * val("line70")); }
void FormYT428::line71_cal() { setResult(val("line71_1")); }
void FormYT428::line72_cal() { setResult(pos(val("line6384") - val("line71"))); }

// Lines 73 and 74: the credit, within 80 % of the Yukon tax.
void FormYT428::line73_1_cal() { setResult(val("line60_1")); }
void FormYT428::line73_cal() { setResult(val("line73_1") * familyCreditTaxShare); }
void FormYT428::line74_cal() { setResult(std::min(val("line72"), val("line73"))); }

// Line 75: Yukon tax, line 60 minus the low-income family credit.
void FormYT428::line75_cal() { setResult(pos(val("line60_1") - val("line74"))); }

}  // namespace qm

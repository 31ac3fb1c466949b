#include "forms/provincial/provinces/FormNU479.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/ProvincialRows.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::nu::row.own;  // the figures of the province's own lines
// The cost of living credit: at most this, and the single parents' part at most that.
constexpr double costOfLivingCap = own.nu479Line8_1Cap;
constexpr double singleParentCap = own.nu479Line6394Cap;
// Line 16: contributions the credit equals up to this; the worksheet's table above.
constexpr double politicalFirst = own.nu479PoliticalFirst;
// Line 21: a credit of at most this; line 6399: at most that.
constexpr double riskCapitalLimit = own.nu479Line21Limit;
constexpr double businessTrainingCap = own.nu479Line6399Cap;

}  // namespace

void FormNU479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The fields the worksheet and T1 read exist from start-up.
void FormNU479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line5", fieldTypeMoney);  // adjusted net income
    new_field("line6391", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line6399", fieldTypeMoney, subTypeNone, 0);  // business training tax credit
    new_field("line27", fieldTypeMoney);  // Nunavut credits
}

void FormNU479::add_internal_fields() {
    pageNum = 1;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    declareAdjustedIncome(-1);
    money("line6");
    new_field("line7", fieldTypePercent, subTypeNone, -1, year::figureText(own.nu479Line7Percent).c_str());
    for (const char* f : {"line8_1", "line8", "line9"}) money(f);
    new_field("claim_single_parent", fieldTypeText);
    new_field("line10", fieldTypeMoney, subTypeNone, -1, year::figureText(own.nu479Line10).c_str());
    money("line11");
    new_field("line12", fieldTypePercent, subTypeNone, -1, year::figureText(own.nu479Line12Percent).c_str());
    for (const char* f : {"line6394", "line6394_1", "line6390", "line16", "line17", "line18", "line19", "line20",
                          "line21", "line22", "line23", "line24", "line25"})
        money(f);
}

void FormNU479s::add_internal_srcs() {
    FormBase& t = *this;
    TerritorialCreditsForm::linkAdjustedIncome(t);
    links(t, "line6", {"line5"});
    links(t, "line8_1", {"line6", "line7"});
    links(t, "line8", {"line8_1"});
    links(t, "line9", {"line5", "claim_single_parent", "S5 dependent_child", "S1 line305"});
    links(t, "line11", {"line9", "line10"});
    links(t, "line6394", {"line11", "line12"});
    links(t, "line6394_1", {"line6394"});
    links(t, "line6390", {"line8", "line6394_1"});
    links(t, "line16", {"line6391", "NU(WS) line16_line7"});
    links(t, "line17", {"NU428 line52"});
    links(t, "line18", {"line6390"});
    links(t, "line19", {"line17", "line18"});
    links(t, "line20", {"line16", "line19"});
    links(t, "line22", {"line19"});
    links(t, "line23", {"line20"});
    links(t, "line24", {"line22", "line23"});
    links(t, "line25", {"line21", "line24"});
    linkIfPresent(t, "line6399", "line23_24", "T1317");
    links(t, "line27", {"line6390", "line20", "line25", "line6399"});
}

QM_METHODS_BEGIN(FormNU479, TerritorialCreditsForm)
    QM_CAL(line6_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line11_cal)
    QM_CAL(line6394_cal)
    QM_CAL(line6394_1_cal)
    QM_CAL(line6390_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line6399_cal)
    QM_CAL(line27_cal)
QM_METHODS_END

void FormNU479::line6_cal() { setResult(val("line5")); }

// Lines 7 and 8: the basic cost of living credit, 2 % of line 6, at most 1,200.
void FormNU479::line8_1_cal() { setResult(std::min(costOfLivingCap, val("line6") * val("line7"))); }
void FormNU479::line8_cal() { setResult(val("line8_1")); }

// Line 9: the income of a single parent, who marks the claim or has a child
// for whom the eligible dependant amount is claimed.
void FormNU479::line9_cal() {
    const bool parent = ticked("claim_single_parent") ||
                        (fieldSumValue("dependent_child", "S5") != 0 && val("line305", "S1") != 0);
    if (parent) setResult(val("line5")); else setResult0(0);
}

// Lines 10 to 6394: the single parents' part, 2 % above 60,000, at most 255.12.
void FormNU479::line11_cal() { setResult(pos(val("line9") - val("line10"))); }
void FormNU479::line6394_cal() { setResult(std::min(singleParentCap, val("line11") * val("line12"))); }
void FormNU479::line6394_1_cal() { setResult(val("line6394")); }
// Line 6390: cost of living tax credit.
void FormNU479::line6390_cal() { setResult(val("line8") + val("line6394_1")); }

// Line 16: political contribution tax credit: the contributions up to 100, the
// worksheet's table up to 900, the maximum above.
void FormNU479::line16_cal() {
    const double given = val("line6391");
    const ProvincialChart& table = figuresOf("NU").worksheet.political;
    if (given <= politicalFirst)
        setResult(given);
    else if (given <= table.chart->figures.top)
        setResult(val("line16_line7", "NU(WS)"));
    else
        setResult(table.maximum);
}

// Lines 17 to 20: the political credit, within the tax the cost of living credit leaves.
void FormNU479::line17_cal() { setResult(val("line52", "NU428")); }
void FormNU479::line18_cal() { setResult(val("line6390")); }
void FormNU479::line19_cal() { setResult(pos(val("line17") - val("line18"))); }
void FormNU479::line20_cal() { setResult(std::min(val("line16"), val("line19"))); }

// Lines 22 to 25: the risk capital investment credit, within the tax left after that.
void FormNU479::line22_cal() { setResult(val("line19")); }
void FormNU479::line23_cal() { setResult(val("line20")); }
void FormNU479::line24_cal() { setResult(pos(val("line22") - val("line23"))); }
void FormNU479::line25_cal() { setResult(std::min(val("line21"), val("line24"))); }

// Line 6399: business training tax credit from T1317, at most 10,000.
void FormNU479::line6399_cal() { setResult(std::min(businessTrainingCap, linkedValue("line23_24", "T1317"))); }

// Line 27: Nunavut credits.
void FormNU479::line27_cal() { setResult(val("line6390") + val("line20") + val("line25") + val("line6399")); }

bool FormNU479::form_validate(FieldData* field) {
    if (!withinLimit(field, "line21", riskCapitalLimit,
                     ("Line 21 can't be greater than " + year::dollarText(riskCapitalLimit) + ".").c_str()))
        return false;
    return true;
}

}  // namespace qm

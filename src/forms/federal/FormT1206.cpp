#include "forms/federal/FormT1206.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"

namespace qm {

namespace {

// The lines of the province's tax form that Part 2 reads (its rates are the year's figures).
struct ProvinceFigures {
    const char* code;
    const char* taxForm;
    const char* foreignCreditLine;  // the provincial foreign tax credit
    const char* netTaxLine;         // the net provincial tax
};
constexpr ProvinceFigures provinceFigures[] = {
    {"NL", "NL428", "line49", "line80"}, {"PE", "PE428", "line73", "line77"}, {"NS", "NS428", "line52", "line82"},
    {"NB", "NB428", "line49", "line77"}, {"ON", "ON428", "line62", "line69"}, {"MB", "MB428", "line56", "line65"},
    {"SK", "SK428", "line53", "line75"}, {"AB", "AB428", "line41", "line50"}, {"BC", "BC428", "line49", "line69"},
    {"YT", "YT428", "line59", "line75"}, {"NT", "NT428", "line48", "line54"}, {"NU", "NU428", "line49", "line52"},
};

// The lines of the province of residence; none outside the twelve (Quebec).
const ProvinceFigures* figures() {
    for (const ProvinceFigures& p : provinceFigures)
        if (currProvince == p.code) return &p;
    return nullptr;
}
// The rates of the province of residence, the same twelve.
const year::T1206ProvinceRates* rates() {
    for (const year::T1206ProvinceRates& r : year::t1206ProvinceRates)
        if (currProvince == r.code) return &r;
    return nullptr;
}

constexpr const char* line6835Message = "Line 6835 can't be greater than line 120 in form T1.";

}  // namespace

void FormT1206s::init() {
    FormBase::init();
    add_formData();
}

void FormT1206::add_fields() {
    FormData::add_fields();
    auto money = [this](const char* name, int decimals = -1) { new_field(name, fieldTypeMoney, subTypeNone, decimals); };
    auto percent = [this](const char* name) { new_field(name, fieldTypePercent, subTypeNone, 2); };

    // Part 1: federal tax on split income.
    pageNum = 1;
    money("line6835", 0);  // an input: a blank box is the starting amount 0
    money("line6834", 0);
    money("line3");
    money("line6836", 0);
    for (const char* f : {"line5", "line6", "line7", "line8", "line9", "line10", "line11_1", "line11", "line12"})
        money(f);
    money("line6837", 0);
    money("line6838", 0);
    for (const char* f : {"line13_1", "line13", "line14", "line15", "line16", "line17", "line18"}) money(f);

    // Part 2: provincial or territorial tax on split income.
    pageNum = 2;
    money("line19");
    percent("line20");
    money("line21");
    money("line22");
    percent("line23");
    for (const char* f : {"line24_1", "line24", "line25"}) money(f);
    percent("line26");
    for (const char* f : {"line27_1", "line27", "line28_1", "line28", "line29", "line6837_1", "line6838_1",
                          "line30_1", "line30", "line31", "line32", "line33"})
        money(f);
}

void FormT1206s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "line6836", {"ID DOB_year", "line6835", "line3"});
    links(t, "line5", {"line6836"});
    links(t, "line6", {"line6835"});
    links(t, "line7", {"line6834"});
    links(t, "line8", {"line6", "line7"});
    links(t, "line9", {"line7"});
    links(t, "line10", {"line8"});
    links(t, "line11_1", {"line9", "T1206 line10"});
    links(t, "line11", {"line11_1"});
    links(t, "line12", {"line5", "line11"});
    linksIfPresent(t, "line6838", {"T2209 line433", "T2209 line5_1"});
    links(t, "line13_1", {"S1 line405"});
    links(t, "line13", {"line6837", "line6838", "line13_1"});
    links(t, "line14", {"line12", "line13"});
    links(t, "line15", {"S1 line406"});
    links(t, "line16", {"S1 line416"});
    links(t, "line17", {"line15", "line16"});
    links(t, "line18", {"line14", "line17"});
    links(t, "line19", {"line6836"});
    for (const char* f : {"line20", "line23", "line26"}) links(t, f, {"ID dec31_province_internal"});
    links(t, "line21", {"line19", "line20"});
    links(t, "line22", {"line8"});
    links(t, "line25", {"line7"});
    links(t, "line24_1", {"line22", "line23"});
    links(t, "line27_1", {"line25", "line26"});
    links(t, "line24", {"line24_1"});
    links(t, "line27", {"line27_1"});
    links(t, "line28_1", {"line24", "line27"});
    links(t, "line28", {"line28_1"});
    links(t, "line29", {"line21", "line28"});
    links(t, "line6837_1", {"line6837"});
    links(t, "line6838_1", {"line6838"});
    // The province's lines; a foreign tax credit line its form does not have yet reads 0.
    links(t, "line30_1", {"ID dec31_province_internal"});
    links(t, "line32", {"ID dec31_province_internal"});
    for (const ProvinceFigures& p : provinceFigures) {
        linkIfPresent(t, "line30_1", p.foreignCreditLine, p.taxForm);
        t.add_field_src("line32", p.netTaxLine, p.taxForm);
    }
    links(t, "line30", {"line6837_1", "line6838_1", "line30_1"});
    links(t, "line31", {"line29", "line30"});
    links(t, "line33", {"line31", "line32"});
}

QM_METHODS_BEGIN(FormT1206, FormData)
    QM_CAL(line6836_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_1_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line6838_cal)
    QM_CAL(line13_1_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line22_cal)
    QM_CAL(line23_cal)
    QM_CAL(line24_1_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_1_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_1_cal)
    QM_CAL(line28_cal)
    QM_CAL(line29_cal)
    QM_CAL(line6837_1_cal)
    QM_CAL(line6838_1_cal)
    QM_CAL(line30_1_cal)
    QM_CAL(line30_cal)
    QM_CAL(line31_cal)
    QM_CAL(line32_cal)
    QM_CAL(line33_cal)
QM_METHODS_END

// --- Part 1: federal.

// Line 6836: split income (line 6835 plus line 3), for a person born in 1992 or later.
void FormT1206::line6836_cal() {
    if (val("DOB_year", "ID") > currTaxYear - 18) setResult(val("line6835") + val("line3")); else setResult0(0);
}
// Line 5: line 6836 at 29 %.
void FormT1206::line5_cal() { setResult(val("line6836") * year::federalTopRate); }
// Lines 6 to 8: the dividends, the part at the lower dividend rate and the rest.
void FormT1206::line6_cal() { setResult(val("line6835")); }
void FormT1206::line7_cal() { setResult(val("line6834")); }
void FormT1206::line8_cal() { setResult(pos(val("line6") - val("line7"))); }
// Lines 9 and 10: the federal dividend tax credits.
void FormT1206::line9_cal() { setResult(val("line7") * year::dividendCreditRate); }
void FormT1206::line10_cal() { setResult(val("line8") * year::eligibleDividendCreditRate); }
// Line 11: add lines 9 and 10.
void FormT1206::line11_1_cal() { setResult(val("line9") + fieldSumValue("line10", "T1206")); }
void FormT1206::line11_cal() { setResult(val("line11_1")); }
// Line 12: line 5 minus line 11.
void FormT1206::line12_cal() { setResult(pos(val("line5") - val("line11"))); }
// Line 6838: all net foreign income (T2209 lines 433 and 5_1 of every country).
void FormT1206::line6838_cal() { setResult(linkedSum("line433", "T2209") + linkedSum("line5_1", "T2209")); }
// Line 13: the federal foreign tax credit in proportion of the foreign split income.
void FormT1206::line13_1_cal() { setResult(val("line405", "S1")); }
void FormT1206::line13_cal() { setShare(val("line6837"), val("line6838"), val("line13_1")); }
void FormT1206::line14_cal() { setResult(pos(val("line12") - val("line13"))); }
// Lines 15 to 17: basic federal tax less the non-refundable credits.
void FormT1206::line15_cal() { setResult(val("line406", "S1")); }
void FormT1206::line16_cal() { setResult(val("line416", "S1")); }
void FormT1206::line17_cal() { setResult(pos(val("line15") - val("line16"))); }
// Line 18: line 14 or line 17, whichever is more.
void FormT1206::line18_cal() { setResult(std::max(val("line14"), val("line17"))); }

// --- Part 2: provincial or territorial.

void FormT1206::line19_cal() { setResult(val("line6836")); }
// Line 20: the province's top rate.
void FormT1206::line20_cal() { setResult(rates() ? rates()->line20 : 0); }
void FormT1206::line21_cal() { setResult(val("line19") * val("line20")); }
void FormT1206::line22_cal() { setResult(val("line8")); }
// Line 23: the province's dividend credit rate on line 22.
void FormT1206::line23_cal() { setResult(rates() ? rates()->line23 : 0); }
void FormT1206::line24_1_cal() { setResult(val("line22") * val("line23")); }
void FormT1206::line24_cal() { setResult(val("line24_1")); }
void FormT1206::line25_cal() { setResult(val("line7")); }
// Line 26: the province's dividend credit rate on line 25.
void FormT1206::line26_cal() { setResult(rates() ? rates()->line26 : 0); }
void FormT1206::line27_1_cal() { setResult(val("line25") * val("line26")); }
void FormT1206::line27_cal() { setResult(val("line27_1")); }
// Line 28: the provincial dividend tax credits.
void FormT1206::line28_1_cal() { setResult(val("line24") + val("line27")); }
void FormT1206::line28_cal() { setResult(val("line28_1")); }
void FormT1206::line29_cal() { setResult(pos(val("line21") - val("line28"))); }
// Line 30: the provincial foreign tax credit in proportion of the foreign split income.
void FormT1206::line6837_1_cal() { setResult(val("line6837")); }
void FormT1206::line6838_1_cal() { setResult(val("line6838")); }
void FormT1206::line30_1_cal() {
    const ProvinceFigures* p = figures();
    setResult(p ? linkedValue(p->foreignCreditLine, p->taxForm) : 0);
}
void FormT1206::line30_cal() { setShare(val("line6837_1"), val("line6838_1"), val("line30_1")); }
// Line 31: provincial tax on split income.
void FormT1206::line31_cal() { setResult(pos(val("line29") - val("line30"))); }
// Line 32: the net tax of the province's tax form.
void FormT1206::line32_cal() {
    const ProvinceFigures* p = figures();
    setResult(p ? val(p->netTaxLine, p->taxForm) : 0);
}
// Line 33: line 31 or line 32, whichever is more: the provincial tax of T1 line 428.
void FormT1206::line33_cal() { setResult(std::max(val("line31"), val("line32"))); }

// Line 6835 is at most T1 line 120.
bool FormT1206::form_validate(FieldData* field) {
    return withinLimit(field, "line6835", returnLine(*this, "T1", "line120"), line6835Message);
}

int FormT1206::printNum() { return field("line6836")->numValue != 0 ? 0 : -1; }

}  // namespace qm

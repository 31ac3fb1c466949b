#include "forms/federal/FormT2036.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {


// The lines of the province's tax form that make the provincial tax the credit
// is limited by; a second line is added, a third subtracted.
struct ProvinceTax {
    const char* code;
    const char* form;
    const char* lines[3];
    double signs[3];
};
constexpr ProvinceTax provinceTaxes[] = {
    {"AB", "AB428", {"line40", "line6152", "line6153"}, {1, 1, 1}},
    {"BC", "BC428", {"line48", "line47", nullptr}, {1, -1, 0}},
    {"MB", "MB428", {"line55", nullptr, nullptr}, {1, 0, 0}},
    {"NB", "NB428", {"line48", nullptr, nullptr}, {1, 0, 0}},
    {"NL", "NL428", {"line48", nullptr, nullptr}, {1, 0, 0}},
    {"NS", "NS428", {"line51", nullptr, nullptr}, {1, 0, 0}},
    {"NT", "NT428", {"line47", nullptr, nullptr}, {1, 0, 0}},
    {"NU", "NU428", {"line48", nullptr, nullptr}, {1, 0, 0}},
    {"ON", "ON428", {"line60Foreign", nullptr, nullptr}, {1, 0, 0}},
    {"PE", "PE428", {"line72", nullptr, nullptr}, {1, 0, 0}},
    {"SK", "SK428", {"line52", nullptr, nullptr}, {1, 0, 0}},
    {"YT", "YT428", {"line58", nullptr, nullptr}, {1, 0, 0}},
};



}  // namespace

void FormT2036s::init() {
    FormBase::init();
    formAlias = "Foreign Country - provincial";
    // A copy for each country: each copy of T2209 has its copy here.
    leaderForm = "T2209";
    add_formData();
}

void FormT2036::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (int k = 0; k < countrySlots; ++k) new_field(format("amountCountry%d", k), fieldTypeMoney);
    pageNum = 1;
    new_field("foreign_country", fieldTypeText);
    new_field("country_name", fieldTypeText);
    for (const char* f : {"line1", "line2", "line3", "line4_1", "line4_2", "line4_3", "line4", "line5"})
        new_field(f, fieldTypeMoney);
}

void FormT2036s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "foreign_country", {"T2209 foreign_country"});
    links(t, "country_name", {"T2209 foreign_country_name"});
    for (auto [dest, family] : {std::pair{"line1", "line1_country%d"}, std::pair{"line2", "entitleCountry%d"},
                                std::pair{"line4_1", "line2_1_country%d"}}) {
        links(t, dest, {"foreign_country"});
        for (int k = 0; k < countrySlots; ++k) t.add_field_src(dest, format(family, k), "T2209");
    }
    links(t, "line3", {"line1", "line2"});
    links(t, "line4_2", {"T2209 line2_2"});
    links(t, "line4_3", {"ID dec31_province_internal"});
    for (const ProvinceTax& p : provinceTaxes)
        for (const char* line : p.lines)
            if (line) linkIfPresent(t, "line4_3", line, p.form);
    links(t, "line4", {"line4_1", "line4_2", "line4_3"});
    links(t, "line5", {"line3", "line4"});
    for (int k = 0; k < countrySlots; ++k) links(t, format("amountCountry%d", k), {"foreign_country", "line5"});
}

QM_METHODS_BEGIN(FormT2036, FormData)
    QM_CAL(foreign_country_cal)
    QM_CAL(country_name_cal)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_1_cal)
    QM_CAL(line4_2_cal)
    QM_CAL(line4_3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line5_cal)
    QM_CAL(amountCountry0_cal)
    QM_CAL(amountCountry1_cal)
    QM_CAL(amountCountry2_cal)
    QM_CAL(amountCountry3_cal)
    QM_CAL(amountCountry4_cal)
QM_METHODS_END

// The largest amount of this copy's country over the T2209 copies.
double FormT2036::largest(const char* family) {
    const int k = countrySlotOf(*this);
    return k < 0 ? 0 : pos(fieldMaxValue(format(family, k), "T2209"));
}

// A field of this copy's copy of T2209 (of the same place), as entered.
std::string FormT2036::federal(const char* field) const {
    const FormBase* type = taxpayer() ? taxpayer()->form("T2209") : nullptr;
    const FormData* own = type ? type->copy(static_cast<std::size_t>(copyIndex())) : nullptr;
    return own ? own->field(field)->value : std::string();
}

// The country number of this copy's copy of T2209: blank for country 0; a
// number that names no country is kept as it is.
void FormT2036::foreign_country_cal() {
    const std::string number = federal("foreign_country");
    const int k = countrySlot(number);
    setResultText(k == 0 ? std::string() : k > 0 ? format("%d", k) : number);
}
// The name of the country, as on this copy's copy of T2209.
void FormT2036::country_name_cal() { setResultText(federal("foreign_country_name")); }

// Line 1: non-business income tax paid to the country.
void FormT2036::line1_cal() { setResult(largest("line1_country%d")); }
// Line 2: the federal non-business foreign tax credit of the country.
void FormT2036::line2_cal() { setResult(largest("entitleCountry%d")); }
// Line 3: line 1 minus line 2.
void FormT2036::line3_cal() { setResult(pos(val("line1") - val("line2"))); }
// Line 4: the provincial tax in proportion of the foreign non-business income to the net income.
void FormT2036::line4_1_cal() { setResult(largest("line2_1_country%d")); }
void FormT2036::line4_2_cal() { setResult(val("line2_2", "T2209")); }
void FormT2036::line4_3_cal() {
    double tax = 0;
    for (const ProvinceTax& p : provinceTaxes) {
        if (!province(p.code)) continue;
        for (int i = 0; i < 3; ++i)
            if (p.lines[i]) tax += p.signs[i] * linkedValue(p.lines[i], p.form);
    }
    setResult(tax);
}
void FormT2036::line4_cal() { setShare(val("line4_1"), val("line4_2"), val("line4_3")); }
// Line 5: the credit, line 3 or line 4, whichever is less.
void FormT2036::line5_cal() { setResult(std::min(val("line3"), val("line4"))); }

// The credit goes to the slot of the copy's country; the other slots hold 0.
void FormT2036::slot(int k) {
    if (countrySlotOf(*this) == k) setResult(val("line5")); else setResult0(0);
}
void FormT2036::amountCountry0_cal() { slot(0); }
void FormT2036::amountCountry1_cal() { slot(1); }
void FormT2036::amountCountry2_cal() { slot(2); }
void FormT2036::amountCountry3_cal() { slot(3); }
void FormT2036::amountCountry4_cal() { slot(4); }

int FormT2036::printNum() { return field("line5")->numValue != 0 ? 0 : -1; }

}  // namespace qm

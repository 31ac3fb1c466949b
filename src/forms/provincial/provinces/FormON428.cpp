#include "forms/provincial/provinces/FormON428.h"

#include <algorithm>
#include <utility>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr auto& own = year::on::row.own;  // the figures of the province's own lines
// The Ontario surtax: 20 % of the tax above the first threshold and 36 % above the second.
constexpr double surtaxThreshold1 = own.on428Line49Threshold, surtaxRate1 = own.on428Line49Rate;
constexpr double surtaxThreshold2 = own.on428Line50Threshold, surtaxRate2 = own.on428Line50Rate;
// The tax reduction: the basic amount (line 53's starting text), an amount for each
// dependant counted on lines 6269 and 6097, and the factor of line 57.
constexpr double basicReduction = own.on428Line53;
constexpr double dependantReduction = own.on428Line6269_1Each, reductionFactor = own.on428Line57Factor;
// The labour-sponsored investment fund credits: rate and most of each.
constexpr double lsifRate = own.on428Line6275Rate, lsifCap = own.on428Line6275Cap;
constexpr double lsifResearchRate = own.on428Line6276Rate, lsifResearchCap = own.on428Line6276Cap;

// The health premium on taxable income: within a band, the base premium plus the
// rate on the income above the band's lower bound; flat between the bands.
using PremiumBand = year::on::PremiumBand;
constexpr auto& premiumBands = own.on428PremiumBands;
constexpr int bandCount = static_cast<int>(premiumBands.size());
constexpr double topPremium = own.on428TopPremium;

// Band 2, column 4 gives "OHP_line2_col4". Plain "OHP_line1" is not a column of band 1: it holds
// the taxable income that every band starts from.
std::string premiumField(int band, int column) { return format("OHP_line%i_col%i", band, column); }

// Band and column are template arguments so that the lambda can use them without capturing
// anything; one healthPremiumColumn then serves every column under its own method name.
template <int band, int column>
void addPremiumColumn(MethodTable& t) {
    t.addCalc(premiumField(band, column) + "_cal",
                   [](FormData& f) { static_cast<FormON428&>(f).healthPremiumColumn(band, column); });
}

template <int band>
void addPremiumBand(MethodTable& t) {
    addPremiumColumn<band, 1>(t);
    addPremiumColumn<band, 2>(t);
    addPremiumColumn<band, 3>(t);
    if constexpr (band > 1) addPremiumColumn<band, 4>(t);
}

}  // namespace

void FormON428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    // The tax that limits the foreign tax credit, worked out apart.
    pageNum = 0;
    for (const char* f : {"line48Foreign", "line49Foreign", "line49Foreign_1", "line50Foreign", "line50Foreign_1",
                          "line51Foreign", "line51Foreign_1", "line52Foreign", "line58Foreign", "line59Foreign",
                          "line59Foreign_1", "line60Foreign"})
        money(f);

    pageNum = 2;
    for (const char* f : {"line49", "line49_1", "line50", "line50_1", "line51", "line51_1", "line52"}) money(f);
    money("line53");  // an input that init_value starts with the basic reduction
    new_field("line6269", fieldTypeNumber);
    money("line6269_1");
    new_field("line6097", fieldTypeNumber);
    for (const char* f : {"line6097_1", "line56", "line57", "line57_1", "line58", "line59", "line59_1", "line60"})
        money(f);

    pageNum = 3;
    for (const char* f : {"line61", "line62", "line63", "line6275", "line6275_1", "line6276", "line6276_1", "line66",
                          "line66_1", "line67", "line68", "line69", "OHP_line1"})
        money(f);
    // Three columns for band 1 and four for the others; the links, the methods table and
    // line68_cal count on the same shape.
    for (int band = 1; band <= bandCount; ++band)
        for (int column = 1; column <= (band == 1 ? 3 : 4); ++column) money(premiumField(band, column).c_str());
}

// The page fields of the medical expenses only Ontario allows.
void FormON428::add_own_credit_fields() {
    for (const char* f : {"cost_of_attendant_care", "van_adapted_for_wheelchair", "moving_expense_for_patient"})
        new_field(f, fieldTypeMoney);
}

void FormON428::init_value() {
    Form428::init_value();
    field("line53")->setFieldValue(year::figureText(basicReduction));
}

void FormON428s::add_own_srcs() {
    FormBase& t = *this;
    links(t, "line5868", {"MEDICAL ONcost", "MEDICAL ONvan", "MEDICAL ONmoving"});
    // One pass links the real tax and one the "Foreign" copy: "line51" + p + "_1" is line51_1 in
    // the first and line51Foreign_1 in the second. A step added to one chain belongs in the other
    // as well.
    for (const char* s : {"", "Foreign"}) {
        const std::string p(s);
        if (p.empty())
            links(t, "line49_1", {"line48"});
        else
            links(t, "line48Foreign", {"line48", "line6152", "line6153"});
        links(t, "line49" + p + "_1", {"line48" + p});
        links(t, "line49" + p, {"line49" + p + "_1"});
        links(t, "line50" + p + "_1", {"line48" + p});
        links(t, "line50" + p, {"line50" + p + "_1"});
        links(t, "line51" + p + "_1", {"line49" + p, "line50" + p});
        links(t, "line51" + p, {"line51" + p + "_1"});
        links(t, "line52" + p, {"line48" + p, "line51" + p});
    }
    links(t, "line6269_1", {"line6269"});
    links(t, "line6097_1", {"line6097"});
    links(t, "line56", {"line53", "line6269_1", "line6097_1"});
    links(t, "line57_1", {"line56"});
    links(t, "line57", {"line57_1"});
    links(t, "line58", {"line52"});
    links(t, "line59_1", {"line57", "line58"});
    links(t, "line59", {"line59_1"});
    links(t, "line60", {"line52", "line59"});
    links(t, "line58Foreign", {"line52Foreign"});
    links(t, "line59Foreign_1", {"line57", "line58Foreign"});
    links(t, "line59Foreign", {"line59Foreign_1"});
    links(t, "line60Foreign", {"line52Foreign", "line59Foreign"});
    links(t, "line61", {"line60"});
    Form428::linkForeignTaxCredit(t, "line62");
    links(t, "line63", {"line61", "line62"});
    links(t, "line6275", {"line6275_1"});
    links(t, "line6276", {"line6276_1"});
    links(t, "line66_1", {"line6275", "line6276"});
    links(t, "line66", {"line66_1"});
    links(t, "line67", {"line63", "line66"});
    links(t, "OHP_line1", {"T1 line260"});
    for (int band = 1; band <= bandCount; ++band) t.add_field_src(premiumField(band, 1), "OHP_line1");
    for (int band = 1; band <= bandCount; ++band) {
        t.add_field_src(premiumField(band, 2), premiumField(band, 1));
        t.add_field_src(premiumField(band, 3), premiumField(band, 2));
        if (band == 1) continue;
        t.add_field_src(premiumField(band, 4), premiumField(band, 3));
        // Column 4 tests column 1 to see whether the income is in the band, so it depends on it
        // directly as well as through columns 2 and 3.
        t.add_field_src(premiumField(band, 4), premiumField(band, 1));
    }
    links(t, "line68", {"OHP_line1", "OHP_line1_col3"});
    for (int band = 2; band <= bandCount; ++band) t.add_field_src("line68", premiumField(band, 4));
    links(t, "line69", {"line67", "line68"});
}

QM_PROVINCE_METHODS_BEGIN(FormON428, Form428, "ON")
    QM_CAL(line48Foreign_cal)
    QM_CAL(line49_1_cal)
    QM_CAL(line49_cal)
    QM_CAL(line50_1_cal)
    QM_CAL(line50_cal)
    QM_CAL(line51_1_cal)
    QM_CAL(line51_cal)
    QM_CAL(line52_cal)
    QM_CAL(line49Foreign_1_cal)
    QM_CAL(line49Foreign_cal)
    QM_CAL(line50Foreign_1_cal)
    QM_CAL(line50Foreign_cal)
    QM_CAL(line51Foreign_1_cal)
    QM_CAL(line51Foreign_cal)
    QM_CAL(line52Foreign_cal)
    QM_CAL(line6269_1_cal)
    QM_CAL(line6097_1_cal)
    QM_CAL(line56_cal)
    QM_CAL(line57_1_cal)
    QM_CAL(line57_cal)
    QM_CAL(line58_cal)
    QM_CAL(line59_1_cal)
    QM_CAL(line59_cal)
    QM_CAL(line60_cal)
    QM_CAL(line58Foreign_cal)
    QM_CAL(line59Foreign_1_cal)
    QM_CAL(line59Foreign_cal)
    QM_CAL(line60Foreign_cal)
    QM_CAL(line61_cal)
    QM_CAL(line62_cal)
    QM_CAL(line63_cal)
    QM_CAL(line6275_cal)
    QM_CAL(line6276_cal)
    QM_CAL(line66_1_cal)
    QM_CAL(line66_cal)
    QM_CAL(line67_cal)
    QM_CAL(OHP_line1_cal)
    QM_CAL(line68_cal)
    QM_CAL(line69_cal)
    addPremiumBand<1>(t);
    addPremiumBand<2>(t);
    addPremiumBand<3>(t);
    addPremiumBand<4>(t);
    addPremiumBand<5>(t);
QM_METHODS_END

// An entry on line 6276 needs one on line 6275.
bool FormON428::form_validate(FieldData* field) {
    if (field->fieldName == "line6276_1" && this->field("line6275_1")->numValue == 0) {
        setMsgBox("An entry in line 6276 requires an entry in field 6275.");
        return false;
    }
    return true;
}

// Line 6275 brought back to 0 takes line 6276 with it.
void FormON428::Form_Change(FieldData* field) {
    FieldData* research = this->field("line6276_1");
    if (field->fieldName == "line6275_1" && field->numValue == 0 && research->numValue != 0)
        research->setFieldValue("0");
}

// Line 5868: medical expenses, with the Ontario expenses of the medical form.
void FormON428::line5868_cal() {
    setResult(val("line330", "S1") + fieldSumValue("ONcost", "MEDICAL") + fieldSumValue("ONvan", "MEDICAL") +
              fieldSumValue("ONmoving", "MEDICAL"));
}

// The Ontario tax before the dividend credit and the overseas employment share:
// the tax that limits the foreign tax credit.
void FormON428::line48Foreign_cal() { setResult(val("line48") + val("line6152") + val("line6153")); }

// Lines 49 to 52: the Ontario surtax.
void FormON428::surtaxBase(const char* s) { setResult(val(std::string("line48") + s)); }
void FormON428::surtax(const char* s, int line, double threshold, double rate) {
    setResult(rate * pos(val(format("line%i%s_1", line, s)) - threshold));
}
void FormON428::surtaxTotal(const char* s) {
    setResult(val(format("line49%s", s)) + val(format("line50%s", s)));
}
void FormON428::taxWithSurtax(const char* s) { setResult(val(format("line48%s", s)) + val(format("line51%s", s))); }

void FormON428::line49_1_cal() { surtaxBase(""); }
void FormON428::line49_cal() { surtax("", 49, surtaxThreshold1, surtaxRate1); }
void FormON428::line50_1_cal() { surtaxBase(""); }
void FormON428::line50_cal() { surtax("", 50, surtaxThreshold2, surtaxRate2); }
void FormON428::line51_1_cal() { surtaxTotal(""); }
void FormON428::line51_cal() { setResult(val("line51_1")); }
void FormON428::line52_cal() { taxWithSurtax(""); }
void FormON428::line49Foreign_1_cal() { surtaxBase("Foreign"); }
void FormON428::line49Foreign_cal() { surtax("Foreign", 49, surtaxThreshold1, surtaxRate1); }
void FormON428::line50Foreign_1_cal() { surtaxBase("Foreign"); }
void FormON428::line50Foreign_cal() { surtax("Foreign", 50, surtaxThreshold2, surtaxRate2); }
void FormON428::line51Foreign_1_cal() { surtaxTotal("Foreign"); }
void FormON428::line51Foreign_cal() { setResult(val("line51Foreign_1")); }
void FormON428::line52Foreign_cal() { taxWithSurtax("Foreign"); }

// Lines 53 to 60: the Ontario tax reduction, twice the basic amount and the
// dependants' amounts, less the tax.
void FormON428::line6269_1_cal() { setResult(val("line6269") * dependantReduction); }
void FormON428::line6097_1_cal() { setResult(val("line6097") * dependantReduction); }
void FormON428::line56_cal() { setResult(val("line53") + val("line6269_1") + val("line6097_1")); }
void FormON428::line57_1_cal() { setResult(val("line56")); }
void FormON428::line57_cal() { setResult(reductionFactor * val("line57_1")); }
void FormON428::line58_cal() { setResult(val("line52")); }
void FormON428::reductionLeft(const char* s) { setResult(pos(val("line57") - val(format("line58%s", s)))); }
// Takes off what reductionLeft found. In that example 400 - 200 leaves a tax of 200; a tax of 250
// would leave 350 there and so 0 here, and from 600 upwards the tax stands in full.
void FormON428::taxAfterReduction(const char* s) {
    setResult(pos(val(format("line52%s", s)) - val(format("line59%s", s))));
}
void FormON428::line59_1_cal() { reductionLeft(""); }
void FormON428::line59_cal() { setResult(val("line59_1")); }
void FormON428::line60_cal() { taxAfterReduction(""); }
void FormON428::line58Foreign_cal() { setResult(val("line52Foreign")); }
void FormON428::line59Foreign_1_cal() { reductionLeft("Foreign"); }
void FormON428::line59Foreign_cal() { setResult(val("line59Foreign_1")); }
void FormON428::line60Foreign_cal() { taxAfterReduction("Foreign"); }

// Lines 61 to 63: the Ontario foreign tax credit; line 63 may fall below 0.
void FormON428::line61_cal() { setResult(val("line60")); }
// The amount comes from the shared foreignTaxCredit; its links are made by
// Form428::linkForeignTaxCredit in add_own_srcs.
void FormON428::line62_cal() { setResult(foreignTaxCredit()); }
void FormON428::line63_cal() { setResult(val("line61") - val("line62")); }

// Lines 6275 to 67: the labour-sponsored investment fund credits.
void FormON428::line6275_cal() { setResult(std::min(lsifRate * val("line6275_1"), lsifCap)); }
// The cap applies to the credit, after the rate, not to the amount entered. Here the _1 field is
// the entry and the plain one the result.
void FormON428::line6276_cal() { setResult(std::min(lsifResearchRate * val("line6276_1"), lsifResearchCap)); }
void FormON428::line66_1_cal() { setResult(val("line6275") + val("line6276")); }
void FormON428::line66_cal() { setResult(val("line66_1")); }
void FormON428::line67_cal() { setResult(pos(val("line63") - val("line66"))); }

// Line 68: the Ontario health premium on taxable income.
void FormON428::OHP_line1_cal() { setResult(val("line260", "T1")); }
void FormON428::healthPremiumColumn(int band, int column) {
    const PremiumBand& b = premiumBands[band - 1];
    double x = 0;
    switch (column) {
    case 1: {
        const double income = val("OHP_line1");
        if (income > b.lower && income <= b.upper) x = income;
        break;
    }
    // For an income outside the band column 1 is 0, so the difference is not positive and columns
    // 2 and 3 come out as 0.
    case 2: x = pos(val(premiumField(band, 1)) - b.lower); break;
    case 3: x = val(premiumField(band, 2)) * b.rate; break;
    default:
        // Without this test a band that doesn't hold the income would still show its base premium.
        if (val(premiumField(band, 1)) == 0) {
            setResult0(0);
            return;
        }
        x = val(premiumField(band, 3)) + b.base;
        break;
    }
    setResult(x);
}
void FormON428::line68_cal() {
    const double income = val("OHP_line1");
    // The first band that fits decides, so the bands must be in rising order and must not overlap.
    for (int band = 1; band <= bandCount; ++band) {
        const PremiumBand& b = premiumBands[band - 1];
        // Earlier bands have been passed, so the income lies in the flat stretch below this band,
        // or below the first band altogether, and the premium is this band's base.
        if (income <= b.lower) {
            setResult(b.base);
            return;
        }
        if (income <= b.upper) {
            setResult(val(premiumField(band, band == 1 ? 3 : 4)));
            return;
        }
    }
    // Reached only by an income above the upper bound of the last band.
    setResult(topPremium);
}

// Line 69: the net Ontario tax.
void FormON428::line69_cal() { setResult(val("line67") + val("line68")); }

}  // namespace qm

#include "forms/provincial/provinces/FormNL428.h"

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/year2009/ProvincialFigures.h"
#include "model/Services.h"
#include "forms/year2009/Year2009.h"

namespace qm {

namespace {

constexpr auto& own = year::nl::row.own;  // the figures of the province's own lines
// The low-income tax reduction: the amounts for a spouse and for an eligible
// dependant, and the income threshold without and with either of them.
constexpr double partnerAmount = own.nl428PartnerAmount;
constexpr double threshold = own.nl428Line75, familyThreshold = own.nl428Line75Family;
constexpr double line6176Cap = own.nl428Line6176Cap;
// line68 is the name that line74_cal reads, so the two must agree. The block is also a template
// argument of addFamilyIncome, so it has to stay a constant known at compile time.
constexpr FamilyIncomeBlock family{63, "line68", true, nullptr, {}};

}  // namespace

void FormNL428::add_fields() {
    Form428::add_fields();
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    pageNum = 2;
    money("line49");
    money("line50");
    new_field("line6175", fieldTypeMoney, subTypeNone, 0);  // political contributions
    for (const char* f : {"line52", "line53", "line6176", "line55", "line56", "line57", "line58", "line59"}) money(f);

    pageNum = 3;
    money("line60");
    new_field("line6186", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);  // the other return's line 83
    money("line62");
    family.declare(*this);
    money("line69");
    for (const char* f : {"line6187", "line6188", "line6189"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line73", "line74", "line75", "line76"}) money(f);
    // The rate is the field's start value: no _cal method fills line77, and line78_1_cal just
    // multiplies by it.
    new_field("line77", fieldTypePercent, subTypeNone, -1, year::figureText(own.nl428Line77Percent).c_str());
    for (const char* f : {"line78_1", "line78", "line79_1", "line79", "line80", "line81", "line82", "line83"}) money(f);
}

void FormNL428::init_value() {
    Form428::init_value();
    field("line75")->setFieldValue(formatF0(threshold));
    field("line6187")->setFieldValue(year::figureText(own.nl428Line6187));
}

// Each list has to match what the line's _cal method reads. line6188, for example, reads line6187
// and four boxes of ID and S1, so all five are named.
void FormNL428s::add_own_srcs() {
    FormBase& t = *this;
    Form428::linkForeignTaxCredit(t, "line49");
    links(t, "line50", {"line48", "line49"});
    Form428::linkPoliticalCredit(t, "line52", "line6175", figuresOf("NL").worksheet.political);
    links(t, "line53", {"line50", "line52"});
    links(t, "line55", {"line53", "line6176"});
    linkIfPresent(t, "line56", "line6", "T1272");
    links(t, "line57", {"line55", "line56"});
    linkIfPresent(t, "line58", "line6", "T1297");
    links(t, "line59", {"line57", "line58"});
    links(t, "line60", {"line59"});
    links(t, "line6186", {"line83"});  // a spouse field: the other return's line 83
    links(t, "line62", {"line60", "line6186"});
    family.link(t);
    links(t, "line69", {"line62"});
    links(t, "line6188", {"ID married", "ID common_law", "S1 claim303", "S1 spouse_claim303", "line6187"});
    links(t, "line6189", {"line6187", "line5816"});
    links(t, "line73", {"line6187", "line6188", "line6189"});
    links(t, "line74", {"line68"});
    links(t, "line75", {"line6188", "line6189"});
    links(t, "line76", {"line74", "line75"});
    links(t, "line78_1", {"line76", "line77"});
    links(t, "line78", {"line78_1"});
    links(t, "line79_1", {"line73", "line78"});
    links(t, "line79", {"line79_1"});
    links(t, "line80", {"line69", "line79"});
    links(t, "line81", {"line79"});
    links(t, "line82", {"line60"});
    links(t, "line83", {"line81", "line82"});
}

QM_PROVINCE_METHODS_BEGIN(FormNL428, Form428, "NL")
    QM_CAL(line49_cal)
    QM_CAL(line50_cal)
    QM_CAL(line52_cal)
    QM_CAL(line53_cal)
    QM_CAL(line55_cal)
    QM_CAL(line56_cal)
    QM_CAL(line57_cal)
    QM_CAL(line58_cal)
    QM_CAL(line59_cal)
    QM_CAL(line60_cal)
    QM_CAL(line6186_cal)
    QM_CAL(line62_cal)
    addFamilyIncome<family>(t);
    QM_CAL(line69_cal)
    QM_CAL(line6188_cal)
    QM_CAL(line6189_cal)
    QM_CAL(line73_cal)
    QM_CAL(line74_cal)
    QM_CAL(line75_cal)
    QM_CAL(line76_cal)
    QM_CAL(line78_1_cal)
    QM_CAL(line78_cal)
    QM_CAL(line79_1_cal)
    QM_CAL(line79_cal)
    QM_CAL(line80_cal)
    QM_CAL(line81_cal)
    QM_CAL(line82_cal)
    QM_CAL(line83_cal)
QM_METHODS_END

bool FormNL428::form_validate(FieldData* field) {
    if (field->fieldName == "line6176") {
        // A birth year of 0, as when none is known, is refused here. For tax year 2009 the limit
        // is 1991: born in 1991 passes, born in 1992 doesn't. Only the year is compared, not the
        // birthday.
        const double born = getFieldValue("DOB_year", "ID").doubleValue();
        if (born == 0 || born > currTaxYear - 18) {
            setMsgBox("To claim the credit, you must be 18 years or older. (form ID)");
            return false;
        }
        if (!withinLimit(field, "line6176", line6176Cap,
                         ("Line 6176 can't be greater than " + year::dollarText(line6176Cap) + ".").c_str()))
            return false;
        return true;
    }
    return validLeftover(*this, field, "line6187", "line6186", "You can't claim both line 6186 and 6187.");
}

void FormNL428::Form_Change(FieldData* field) {
    if (field->fieldName == "line6187") oneClaimPerCouple(field);
}

// Lines 49 and 50: the foreign tax credit; line 50 may fall below 0.
void FormNL428::line49_cal() { setResult(foreignTaxCredit()); }
void FormNL428::line50_cal() { setResult(val("line48") - val("line49")); }

// Lines 52 to 59: the political credit, line 6176, the direct equity and the
// resort property investment credits, each within the tax left.
void FormNL428::line52_cal() { setResult(politicalCredit("line6175", figures.worksheet.political)); }
// The floor at 0 matters from here on: if line50 is -40, line53 becomes 0 and the later credits
// can't push the tax below that.
void FormNL428::line53_cal() { setResult(pos(val("line50") - val("line52"))); }
void FormNL428::line55_cal() { setResult(pos(val("line53") - val("line6176"))); }
void FormNL428::line56_cal() { setResult(linkedValue("line6", "T1272")); }
void FormNL428::line57_cal() { setResult(pos(val("line55") - val("line56"))); }
void FormNL428::line58_cal() { setResult(linkedValue("line6", "T1297")); }
void FormNL428::line59_cal() { setResult(pos(val("line57") - val("line58"))); }

// Lines 60 to 62: the tax less the spouse's left-over reduction.
void FormNL428::line60_cal() { setResult(val("line59")); }
void FormNL428::line6186_cal() { setResult(val("line83")); }
void FormNL428::line62_cal() { setResult(pos(val("line60") - val("line6186"))); }

// Lines 69 to 80: the low-income tax reduction.
void FormNL428::line69_cal() { setResult(val("line62")); }
void FormNL428::line6188_cal() {
    // A spouse alone isn't enough: a claim on S1 and a nonzero line6187 are needed too, so
    // clearing line6187 also clears this amount.
    const bool applies = (ticked("married", "ID") || ticked("common_law", "ID")) &&
                         (ticked("claim303", "S1") || ticked("spouse_claim303", "S1")) && val("line6187") != 0;
    if (applies) setResult(partnerAmount); else setResult0(0);
}
void FormNL428::line6189_cal() {
    if (val("line6187") != 0 && val("line5816") != 0) setResult(partnerAmount); else setResult0(0);
}
void FormNL428::line73_cal() { setResult(val("line6187") + val("line6188") + val("line6189")); }
void FormNL428::line74_cal() { setResult(val("line68")); }
void FormNL428::line75_cal() {
    // One of the two amounts is enough for the family threshold; having both doesn't raise it
    // again.
    setResult(val("line6188") != 0 || val("line6189") != 0 ? familyThreshold : threshold);
}
void FormNL428::line76_cal() { setResult(pos(val("line74") - val("line75"))); }
void FormNL428::line78_1_cal() { setResult(val("line76") * val("line77")); }
void FormNL428::line78_cal() { setResult(val("line78_1")); }
// Say line73 is 900 and line78 is 300: 600 is left. With line78 at 1,000 the result is 0, not
// -100.
void FormNL428::line79_1_cal() { setResult(pos(val("line73") - val("line78"))); }
void FormNL428::line79_cal() { setResult(val("line79_1")); }
void FormNL428::line80_cal() { setResult(pos(val("line69") - val("line79"))); }

// Lines 81 to 83: the reduction the tax before it cannot absorb, for the spouse's return.
void FormNL428::line81_cal() { setResult(val("line79")); }
// Takes line60, not line62, which already has line6186 off. line83 therefore doesn't depend on
// line6186, and the two spouses' returns don't feed each other in a circle.
void FormNL428::line82_cal() { setResult(val("line60")); }
// With a reduction of 600, tax of 450 and line6186 at 0, line80 comes to 0 and 150 is passed on;
// with tax of 700 nothing is.
void FormNL428::line83_cal() { setResult(pos(val("line81") - val("line82"))); }

}  // namespace qm

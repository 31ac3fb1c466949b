#include "forms/provincial/provinces/FormON479.h"

#include <algorithm>
#include <regex>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/FamilyIncome.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "forms/provincial/kinds/ProvincialSet.h"
#include "forms/provincial/kinds/TaxForm428.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

namespace {

constexpr auto& own = year::on::row.own;  // the figures of the province's own lines
constexpr FamilyIncomeBlock family{1, "line6", true, "spouse_in_prison", {"line6089", "line6089_1", "line6089_2"}};

// The property credit: the part of the occupancy cost up to the basic limit
// (higher for a senior), plus 10 % of it.
constexpr double rentShare = own.on479Line6110_1Rate, costRate = own.on479Line12Rate;
constexpr double basicLimit = own.on479Line11Limit, seniorBasicLimit = own.on479Line11SeniorLimit;
// The sales tax credit: for the taxpayer (line 6033's start), the spouse and each one counted.
constexpr double spouseSalesCredit = own.on479SpouseSalesCredit, dependantSalesCredit = own.on479Line6099_1Each;
// The reduction by family net income: its rate and threshold, and the senior's, single
// or living apart, and in a couple.
constexpr double reductionRate = own.on479ReductionRate, threshold = own.on479Threshold;
constexpr double seniorRate = own.on479SeniorRate, seniorThreshold = own.on479SeniorThreshold;
constexpr double seniorCoupleThreshold = own.on479SeniorCoupleThreshold;
constexpr double creditCap = own.on479Line28Cap, seniorCreditCap = own.on479Line28SeniorCap;
constexpr double flowThroughRate = own.on479Line6266_1Rate;
constexpr double perApprentice = own.on479Line6322Each, perPlacement = own.on479Line6320Each;
// Only the birth year is compared: for tax year 2009, a birth year of 1993 passes and 1994 is
// refused.
constexpr int salesCreditAge = 16;
// The same three names stand in the family block above, so the two lists must be kept in step.
constexpr const char* separationBoxes[] = {"line6089", "line6089_1", "line6089_2"};

bool senior() { return val("line301_line1", "WS") != 0; }
bool married() { return ticked("married", "ID") || ticked("common_law", "ID"); }
// One ticked box of the three is enough.
bool separated() {
    return std::any_of(std::begin(separationBoxes), std::end(separationBoxes), [](const char* b) { return ticked(b); });
}

// A count that caps an amount: the amount typed must be within count x each.
struct PerPerson {
    const char* amount;
    const char* count;
    double each;
    // Shown when the count is still zero, whatever the amount typed.
    const char* required;
    const char* counted;  // what the count counts, as the message refusing too much names it
};
// Both form_validate and Form_Change walk this table, so a new row gets the refusal and the later
// trimming together.
constexpr PerPerson perPerson[] = {
    {"line6322", "line6324", perApprentice, "An entry on line 6324 is required.", "eligible apprentice on line 6324"},
    {"line6320", "line6325", perPlacement, "An entry on line 6325 is required;",
     "eligible work placement on line 6325"},
};

}  // namespace

// internalField has to be set before add_formData, which adds the fields; it is true just when
// initAllForm is false.
void FormON479s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

void FormON479::add_fields() {
    FormData::add_fields();
    new_field("forceSave", fieldTypeNumber, subTypeNone, -1, "1");  // keeps the form in the tax file
    pageNum = 2;
    new_field("line6310", fieldTypeMoney, subTypeNone, 0);  // political contributions
    new_field("line6266_1", fieldTypeMoney);
    new_field("line35", fieldTypeMoney);  // Ontario credits
}

// Declares the workings behind the credits. The lines already declared in add_fields, such as
// 6310, 6266_1 and 35, are not repeated here.
void FormON479::add_internal_fields() {
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    auto text = [this](const char* name) { new_field(name, fieldTypeText); };
    pageNum = 1;
    text("line6113");
    money("line6115");
    family.declare(*this);
    // The boxes are text fields: an empty value means not ticked, which is how Form_Change reads
    // them.
    for (const char* box : separationBoxes) text(box);
    for (const char* f : {"line6110", "line6110_1", "line6112", "line6114", "line6116", "line11", "line12", "line12_1",
                          "line13", "line14", "line6117", "line16", "line17", "line18_1", "line18", "line19"})
        money(f);

    pageNum = 2;
    money("line20");
    text("spouse_in_prison");
    new_field("line6033", fieldTypeMoney, subTypeNone, 0);
    new_field("line6035", fieldTypeMoney, subTypeNone, 0);
    new_field("line6099", fieldTypeNumber);
    for (const char* f : {"line6099_1", "line24", "line24_1", "line25", "line26", "line26_1", "line26_2", "line26_3",
                          "line27", "line28", "line30"})
        money(f);
    new_field("line6266", fieldTypeMoney, subTypeNone, 0);
    money("line32");
    new_field("line6324", fieldTypeNumber);
    new_field("line6325", fieldTypeNumber);
    for (const char* f : {"line6326_yes", "line6326_no", "line6327"}) text(f);
    money("line6322");
    money("line6320");
    for (int row = 1; row <= 8; ++row) {
        // The row number is part of the name, so row 3 holds property3_address,
        // property3_rent_paid and so on.
        const std::string p = "property" + std::to_string(row);
        new_field(p + "_address", fieldTypeText);
        new_field(p + "_number_of_months", fieldTypeNumber);
        new_field(p + "_rent_paid", fieldTypeMoney);
        new_field(p + "_tax_paid", fieldTypeMoney);
        new_field(p + "_name_of_landlord", fieldTypeText);
    }
}

void FormON479::init_value() {
    field("line6033")->setFieldValue(year::figureText(own.on479Line6033));
    field("line6115")->noAutoClear = true;
}

// The links mirror what each calculation reads. When a method starts reading another field, that
// field needs a link here too.
void FormON479s::add_internal_srcs() {
    FormBase& t = *this;
    family.link(t);
    links(t, "line6110_1", {"line6110"});
    links(t, "line6116", {"line6110_1", "line6112", "line6114"});
    // A source on another form is written as the form's name, a space and the field; a bare name
    // belongs to this form.
    links(t, "line11", {"WS line301_line1", "line6116"});
    links(t, "line12_1", {"line6116"});
    links(t, "line12", {"line12_1"});
    links(t, "line13", {"line11", "line12"});
    links(t, "line14", {"line13"});
    links(t, "line16", {"line14", "line6117"});
    links(t, "line17", {"line6116", "line14"});
    links(t, "line18_1", {"line6117", "line16", "line17"});
    links(t, "line18", {"line18_1"});
    links(t, "line19", {"line13", "line18"});
    links(t, "line20", {"line19"});
    family.linkSpouseTest(t, "line6035");
    links(t, "line6035", {"line6033"});
    links(t, "line6099_1", {"line6099"});
    links(t, "line24_1", {"line6033", "line6035", "line6099_1"});
    links(t, "line24", {"line24_1"});
    links(t, "line25", {"line20", "line24"});
    // All three lines get every fact that picks the taxpayer's case, because a change of status
    // must clear one line and fill another.
    for (const char* f : {"line26_1", "line26_2", "line26_3"}) {
        links(t, f, {"line6", "WS line301_line1", "spouse_in_prison", "ID married", "ID common_law"});
        for (const char* box : separationBoxes) t.add_field_src(f, box);
    }
    links(t, "line26", {"line26_1", "line26_2", "line26_3"});
    links(t, "line27", {"line25", "line26"});
    links(t, "line28", {"WS line301_line1", "line27"});
    Form428::linkPoliticalCredit(t, "line30", "line6310", figuresOf("ON").worksheet.political);
    linkIfPresent(t, "line6266", "line11", "T1221");
    links(t, "line6266_1", {"line6266"});
    links(t, "line32", {"line28", "line30", "line6266_1"});
    links(t, "line35", {"line32", "line6322", "line6320"});
}

QM_METHODS_BEGIN(FormON479, FormData)
    addFamilyIncome<family>(t);
    // The methods name no target field; the name before _cal tells which line each one works out.
    QM_CAL(line6110_1_cal)
    QM_CAL(line6116_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_1_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_1_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line6035_cal)
    QM_CAL(line6099_1_cal)
    QM_CAL(line24_1_cal)
    QM_CAL(line24_cal)
    QM_CAL(line25_cal)
    QM_CAL(line26_1_cal)
    QM_CAL(line26_2_cal)
    QM_CAL(line26_3_cal)
    QM_CAL(line26_cal)
    QM_CAL(line27_cal)
    QM_CAL(line28_cal)
    QM_CAL(line30_cal)
    QM_CAL(line6266_cal)
    QM_CAL(line6266_1_cal)
    QM_CAL(line32_cal)
    QM_CAL(line35_cal)
QM_METHODS_END

bool FormON479::form_validate(FieldData* f) {
    const std::string_view name = f->fieldName;
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    // A separation box is refused when the APPENDIX form marks the spouse as non-resident; any
    // text in that field counts as a mark.
    if (std::find_if(std::begin(separationBoxes), std::end(separationBoxes),
                     [&](const char* b) { return name == b; }) != std::end(separationBoxes)) {
        if (!getFieldValue("spouseNonResident", "APPENDIX").stringValue().empty())
            return refuse("You've indicated in form APPENDIX that your spouse is non-resident therefore you can't "
                          "enter line 6089.");
        return true;
    }
    if (name == "line6327") {
        static const std::regex nineDigits("[0-9]{9}");
        // regex_match tests the whole text, so eight digits, a space between digits or an empty
        // text are all refused.
        if (!std::regex_match(validValue, nineDigits)) return refuse("Enter 9 digits.");
        if (field("line6326_yes")->value.empty()) return refuse("Select Yes in line 6326.");
        return true;
    }
    for (const PerPerson& p : perPerson) {
        if (name != p.amount) continue;
        // The count must be entered before the amount, since the limit is built from the stored
        // count.
        const double count = field(p.count)->numValue;
        if (count == 0) return refuse(p.required);
        // An amount equal to the limit passes. If each were 1,000, a count of 2 would allow 2,000
        // and refuse 2,001.
        if (doubleValue(validValue) > count * p.each) {
            const std::string message = "You can claim maximum " + year::dollarText(p.each) + " for each " + p.counted + ".";
            return refuse(message.c_str());
        }
    }
    return true;
}

void FormON479::Form_Change(FieldData* f) {
    optionBox("line6326_yes", "line6326_no", f);
    const std::string_view name = f->fieldName;
    for (const PerPerson& p : perPerson) {
        // Lowering a count trims an amount that was valid before. If each were 1,000, going from 3
        // to 2 would cut 2,500 to 2,000, while 1,500 would stay; a count of 0 brings the amount to
        // 0.
        const double most = field(p.count)->numValue * p.each;
        if (name == p.count && field(p.amount)->numValue > most) field(p.amount)->setFieldValue(formatF(most));
    }
    if ((name == "line6326_yes" || name == "line6326_no") && field("line6326_yes")->value.empty())
        field("line6327")->setFieldValue("");
    if (name != "line6033" || f->numValue == 0) return;
    if (getFieldValue("DOB_year", "ID").doubleValue() > currTaxYear - salesCreditAge) {
        MsgBox("You must be 16 or older to claim the credit.");
        // The claim is put back to 0 and the couple's rule is skipped, as no claim is left to
        // compare.
        f->setFieldValue("0");
        return;
    }
    const bool apart = std::any_of(std::begin(separationBoxes), std::end(separationBoxes),
                                   [this](const char* b) { return !field(b)->value.empty(); });
    // The limit of one claim for a couple does not apply once a separation box is filled.
    if (!apart) oneClaimPerCouple(f);
}

// Lines 6110 to 20: the property credit.
void FormON479::line6110_1_cal() { setResult(rentShare * val("line6110")); }
void FormON479::line6116_cal() { setResult(val("line6110_1") + val("line6112") + val("line6114")); }
void FormON479::line11_cal() { setResult(std::min(val("line6116"), senior() ? seniorBasicLimit : basicLimit)); }
void FormON479::line12_1_cal() { setResult(val("line6116")); }
void FormON479::line12_cal() { setResult(costRate * val("line12_1")); }
void FormON479::line13_cal() { setResult(val("line11") + val("line12")); }
void FormON479::line14_cal() { setResult(val("line13")); }
void FormON479::line16_cal() { setResult(val("line14") + val("line6117")); }
void FormON479::line17_cal() { setResult(std::max(val("line6116"), val("line14"))); }
void FormON479::line18_1_cal() {
    if (val("line6117") != 0) setResult(pos(val("line16") - val("line17"))); else setResult(0);
}
void FormON479::line18_cal() { setResult(val("line18_1")); }
void FormON479::line19_cal() { setResult(pos(val("line13") - val("line18"))); }
void FormON479::line20_cal() { setResult(val("line19")); }

// Lines 6033 to 25: the sales tax credit, the spouse's only with the taxpayer's.
void FormON479::line6035_cal() {
    setResult(val("line6033") != 0 && family.spouseCounts() ? spouseSalesCredit : 0);
}
void FormON479::line6099_1_cal() { setResult(dependantSalesCredit * val("line6099")); }
void FormON479::line24_1_cal() { setResult(val("line6033") + val("line6035") + val("line6099_1")); }
void FormON479::line24_cal() { setResult(val("line24_1")); }
// The two credits are joined before the reduction, so family income reduces their sum once and not
// each of them.
void FormON479::line25_cal() { setResult(val("line20") + val("line24")); }

// Lines 26 to 28: the reduction by family net income, on the line of the
// taxpayer's case, and the most of the credits.
void FormON479::line26_1_cal() {
    if (!senior()) setResult(val("line6")); else setResult0(0);
}
void FormON479::line26_2_cal() {
    // A senior whose spouse is in prison is treated like a single one, even when married.
    if (senior() && (separated() || ticked("spouse_in_prison") || !married())) setResult(val("line6")); else setResult0(0);
}
void FormON479::line26_3_cal() {
    if (senior() && !separated() && !ticked("spouse_in_prison") && married()) setResult(val("line6")); else setResult0(0);
}
void FormON479::line26_cal() {
    // At most one of the three lines holds the income, so the others add nothing and the terms can
    // simply be summed. With a rate of 2 % and a threshold of 20,000, an income of 25,000 would
    // give 100.
    setResult(reductionRate * pos(val("line26_1") - threshold) + seniorRate * pos(val("line26_2") - seniorThreshold) +
              seniorRate * pos(val("line26_3") - seniorCoupleThreshold));
}
void FormON479::line27_cal() { setResult(pos(val("line25") - val("line26"))); }
// The cap comes after the reduction, so a high credit can lose part to income and still reach the
// full cap.
void FormON479::line28_cal() { setResult(std::min(val("line27"), senior() ? seniorCreditCap : creditCap)); }

// Line 30: the political contribution credit, from the worksheet's table or its maximum.
void FormON479::line30_cal() {
    // This form is not a Form428, so the province and the field of the contributions are passed to
    // the shared calculation by name.
    setResult(Form428::politicalCredit("ON", "line6310", figuresOf("ON").worksheet.political));
}

// Lines 6266 to 35: the focused flow-through share credit and the totals.
void FormON479::line6266_cal() { setResult(linkedValue("line11", "T1221")); }
void FormON479::line6266_1_cal() { setResult(flowThroughRate * val("line6266")); }
void FormON479::line32_cal() { setResult(val("line28") + val("line30") + val("line6266_1")); }
void FormON479::line35_cal() { setResult(val("line32") + val("line6322") + val("line6320")); }

}  // namespace qm

/*
 * Gathers tax-shelter losses and deductions from the taxpayer's T5013, T5013A and T5003 slips into
 * numbered claim rows and totals them. trigger_cal walks the slips and hands each to setValues or
 * setValues1, which call claim for every amount that qualifies. One row counter passes by
 * reference through all these calls, so the rows follow slip order without gaps. line6765_cal then
 * adds the loss column, and printNum reads that total to decide whether the form is printed.
 */
#include "forms/slips/FormT5004.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {

// Field declarations, links, the method table, claim, the clearing loop and the total all count to
// this number, so they stay in step.
constexpr int claimRows = 9;

double amountOf(FormData* slip, const char* field) { return copyNum(*slip, field); }
std::string slipText(FormData* slip, const char* field) {
    FieldData* f = slip->field(field);
    return f ? f->value : std::string();
}

}  // namespace

void FormT5004s::init() {
    FormBase::init();
    add_formData();
}

void FormT5004::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);  // never holds a value: rebuilds the claim rows
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("investor_name", fieldTypeText);
    new_field("investor_id_number", fieldTypeSIN);
    new_field("address", fieldTypeText);
    for (int i = 1; i <= claimRows; ++i) {
        new_field(format("tax_shelter_id_number%d", i), fieldTypeText);
        new_field(format("tax_shelter_name%d", i), fieldTypeText);
        new_field(format("purchase_year%d", i), fieldTypeText);
        new_field(format("purchase_month%d", i), fieldTypeText);
        new_field(format("loss%d", i), fieldTypeMoney);
        new_field(format("line%d", i), fieldTypeText);  // the T1 line of the claim
    }
    new_field("line6765", fieldTypeMoney, subTypeNone, 0);  // total of the claims, whole dollars
}

void FormT5004s::add_cal_srcs() {
    // These names must cover each field that setValues reads, and the T5003 list below each one
    // that setValues1 reads; a field left out would be a source the claim rows do not know of.
    for (const char* form : {"T5013", "T5013A"})
        for (const char* s : {"partnership_name", "box03", "box20", "box21", "box22", "box23", "box26", "box30", "box35",
                              "box37", "box39", "box41", "box43", "box56", "box59"})
            add_field_src("trigger", s, form);
    for (const char* s : {"box1", "box10", "box11", "box12", "box13", "box14", "tax_shelter_name1"})
        add_field_src("trigger", s, "T5003");
    // The four cells that claim writes have the trigger as their source. purchase_year and
    // purchase_month are not among them, because trigger_cal neither fills nor clears them.
    for (int i = 1; i <= claimRows; ++i)
        for (const char* cell : {"tax_shelter_id_number", "tax_shelter_name", "loss", "line"})
            add_field_src(format("%@%d", cell, i), "trigger");
    links(*this, "investor_name", {"ID first_name", "ID last_name"});
    links(*this, "investor_id_number", {"ID SIN"});
    for (int i = 1; i <= claimRows; ++i) add_field_src("line6765", format("loss%d", i));
}

QM_METHODS_BEGIN(FormT5004, FormData)
    QM_CAL(trigger_cal)
    for (int i = 1; i <= claimRows; ++i)
        for (const char* cell : {"tax_shelter_id_number", "tax_shelter_name", "loss", "line"})
            addFilledByTrigger(t, {format("%@%d", cell, i)});
    QM_CAL(investor_name_cal)
    QM_CAL(investor_id_number_cal)
    QM_CAL(line6765_cal)
QM_METHODS_END

// Printed only with a claim.
int FormT5004::printNum() { return copyNum(*this, "line6765") != 0 ? 0 : -1; }

void FormT5004::claim(int& row, const std::string& number, const std::string& name, double amount,
                      const std::string& line) {
    if (++row > claimRows) return;
    field(format("tax_shelter_id_number%d", row))->setFieldValue(number);
    field(format("tax_shelter_name%d", row))->setFieldValue(name);
    field(format("loss%d", row))->setFieldValue(formatF(amount));
    field(format("line%d", row))->setFieldValue(line);
}

// Losses and deductions of a partnership slip with a tax-shelter number.
void FormT5004::setValues(FormData* slip, int& row) {
    std::string number = slipText(slip, "box03");
    // A partnership slip whose box 3 reads as zero is not treated as a tax shelter, so its losses
    // make no claim here.
    if (doubleValue(number) == 0) return;
    std::string name = slipText(slip, "partnership_name");
    auto loss = [&](double amount, const char* line) {
        if (amount < 0) claim(row, number, name, -amount, line);
    };
    loss(amountOf(slip, "box22"), "122");
    loss(amountOf(slip, "box30"), "130");
    loss(amountOf(slip, "box35"), "135");
    loss(amountOf(slip, "box37"), "137");
    loss(amountOf(slip, "box39"), "139");
    // The two boxes are netted before the sign is tested: -500 and 200 give a claim of 300, while
    // -500 and 600 give none.
    loss(amountOf(slip, "box20") + amountOf(slip, "box41"), "141");
    loss(amountOf(slip, "box21") + amountOf(slip, "box43"), "143");
    loss(amountOf(slip, "box23") + amountOf(slip, "box26"), "126");
    // Boxes 56 and 59 hold deductions entered as positive amounts, so they skip the loss helper
    // and its change of sign.
    if (amountOf(slip, "box56") > 0) claim(row, number, name, amountOf(slip, "box56"), "217");
    if (amountOf(slip, "box59") > 0) claim(row, number, name, amountOf(slip, "box59"), "221");
}

// Amounts of a T5003 slip, with their sign as entered.
void FormT5004::setValues1(FormData* slip, int& row) {
    std::string number = slipText(slip, "box1");
    std::string name = slipText(slip, "tax_shelter_name1");
    if (amountOf(slip, "box10") != 0) claim(row, number, name, amountOf(slip, "box10"), "221");
    // Box 12 is a text field, so its number is rounded to a whole one before it serves as the line
    // of the claim.
    if (amountOf(slip, "box11") != 0)
        claim(row, number, name, amountOf(slip, "box11"), formatF0(roundTo(doubleValue(slipText(slip, "box12")), 0)));
    if (amountOf(slip, "box13") != 0) claim(row, number, name, amountOf(slip, "box13"), "349");
    if (amountOf(slip, "box14") != 0) claim(row, number, name, amountOf(slip, "box14"), "409");
}

// The claim rows, rebuilt from the T5013, T5013A and T5003 slips in that order.
void FormT5004::trigger_cal() {
    Taxpayer* t = taxpayer();
    if (!t) return;
    int row = 0;
    for (const char* form : {"T5013", "T5013A"})
        if (FormBase* type = t->form(form))
            for (FormData* slip : type->formDatas) setValues(slip, row);
    if (FormBase* type = t->form("T5003"))
        for (FormData* slip : type->formDatas) setValues1(slip, row);
    for (int i = row + 1; i <= claimRows; ++i) {
        field(format("tax_shelter_id_number%d", i))->setFieldValue("");
        field(format("tax_shelter_name%d", i))->setFieldValue("");
        field(format("loss%d", i))->setFieldValue("0");
        field(format("line%d", i))->setFieldValue("");
    }
}

// The investor's name.
void FormT5004::investor_name_cal() { setResultText(identificationName()); }

// The investor's social insurance number.
void FormT5004::investor_id_number_cal() { storeIdSIN(); }

// Line 6765: total of the claims.
void FormT5004::line6765_cal() {
    double sum = 0;
    for (int i = 1; i <= claimRows; ++i) sum += val(format("loss%d", i));
    setResult(sum);
}

}  // namespace qm

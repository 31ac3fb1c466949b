// The carry-back credit forms: a provincial investment credit used against the
// province's tax of the year up to an annual cap, the part not used carried
// back to earlier years in up to three amounts. One layout, one set of
// calculations and one check serve every form of the family; a form is its
// row of terms.
//
//   line 1 (named per form)  credit of the year        line 7   line 3
//   line 2 (named per form)  second amount             line 8   line 6
//   line 3   lines 1 + 2                               line 9   line 7 - line 8
//   line 4   line 3 within the annual cap              carry-back amounts (named per form)
//   line 5   the province's tax left                   line 13  their total
//   line 6   credit claimed, read by the tax form      line 14  line 9 - line 13
#pragma once

#include <span>
#include <string>

#include "model/FormBase.h"
#include "model/Globals.h"

namespace qm {

// A line of a province's own form as the province's credit forms read it: 0
// for a person who does not live there, whose return does not use that form.
// The reading field also takes the province of residence as a source
// (provinceSource), so that a move reaches it.
double provinceLine(const char* code, const char* field, const char* form);
inline constexpr const char* provinceSource = "ID dec31_province_internal";

// An amount carried back: with the others at most the credit not used this
// year, and itself at most its cap (0: none). One message refuses either: with a
// cap, the message quotes it in dollars and cents between its two parts.
struct CarryBackLine {
    const char* field;
    double cap;
    const char* message;
    const char* ending = "";
    std::string refusal() const;
};

// The form's own check of an amount carried back (the text in validValue):
// refused with its line's message when the amounts together exceed the
// limit line of the copy, or when it exceeds its cap. Any other field passes.
bool carryBackWithin(FormData& copy, const FieldData* entry, std::span<const CarryBackLine> lines,
                     const char* limit);

// What sets one form of the family apart; a form names only where it departs
// from the defaults.
struct CarryBackTerms {
    const char* province;    // the province whose residents print it
    const char* credit;      // line 1: the credit of the year, entered
    const char* second;      // line 2: a second amount added to it
    std::span<const char* const> startUp;  // the fields other forms read, made from start-up
    const char* taxForm;     // line 5: the province's tax left before this credit
    const char* taxLine;
    double annualCap;        // line 4 at most this
    std::span<const CarryBackLine> carryBacks = {};  // none: the form carries nothing back
    bool claimEntry = false;  // line 6_1: a lower claim, entered
    double claimCap = 0;      // line 6 at most this (0: no cap of its own)
    double creditCap = 0;     // the credit of the year may not be entered above this (0: no cap)
    bool adultsOnly = false;  // the credit of the year needs a birth year 18 years before the tax year
    const char* printKey = "line3";  // printed when this line is not 0
    bool printBeforeSetUp = false;   // printed on its key line alone, set up or not
};

class CarryBackCredit : public FormData {
    QM_FORM_METHODS(CarryBackCredit)
public:
    explicit CarryBackCredit(const CarryBackTerms& terms) : terms(terms) {}
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    static void declareLinks(FormBase& type, const CarryBackTerms& terms);
    // Calculation methods, in line order.
    void line3_cal();
    void line4_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line13_1_cal();
    void line13_cal();
    void line14_cal();

private:
    // Makes the fields of the layout that are made at start-up, or the others.
    void declareFields(bool startUp);
    const CarryBackTerms& terms;
};

// The form type of a form of the family: set up on first use, its links made then.
template <class Copy>
class CarryBackCreditType : public FormTypeOf<Copy> {
public:
    void init() override {
        FormBase::init();
        this->internalField = !initAllForm;
        this->add_formData();
    }
    void add_internal_srcs() override { CarryBackCredit::declareLinks(*this, Copy::terms); }
};

}  // namespace qm

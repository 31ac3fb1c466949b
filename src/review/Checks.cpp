// The order of the checks and the readers they share.
#include "review/Checks.h"

#include "model/Access.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/PageFiles.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"
#include "review/Review.h"

namespace qm {

// The size is part of the type and stands in Checks.h too, so a new check changes both. With fewer
// entries than the size, the array would end in null member pointers. EPSPeriod2 and
// disabilityTransferCharts have no entry of their own; the latter runs from EPSF318.
const std::array<Prescreen::Check, 82> Prescreen::preScreening = {
    &Prescreen::savedValuesFit,
    &Prescreen::EPSOAS,        &Prescreen::EPSCPP,          &Prescreen::EPSSpouseName, &Prescreen::EPS121,
    &Prescreen::EPSMarried,    &Prescreen::EPSSpouseIncome, &Prescreen::EPSSpouseUCCB, &Prescreen::EPSSpouseAmount,
    &Prescreen::EPSGST,        &Prescreen::EPSRRSP,         &Prescreen::EPSF208,       &Prescreen::EPSDivorced,
    &Prescreen::EPS240,        &Prescreen::EPS324,          &Prescreen::EPSS2,         &Prescreen::EPSS6,
    &Prescreen::EPSBC479,      &Prescreen::EPSQC,           &Prescreen::EPSON428,      &Prescreen::EPSON479,
    &Prescreen::EPSMB428,      &Prescreen::EPSMB479,        &Prescreen::EPSNS428,      &Prescreen::EPSNT479,
    &Prescreen::EPSNU479,      &Prescreen::EPSPE_S2,        &Prescreen::EPSSK428,      &Prescreen::EPSSK479,
    &Prescreen::EPSPeriod1,    &Prescreen::EPSSelfEmploy,   &Prescreen::EPSCAIS,       &Prescreen::EPSNoIncome,
    &Prescreen::EPS6808,       &Prescreen::EPSF9922,        &Prescreen::EPST936,       &Prescreen::EPSF5354,
    &Prescreen::EPSF318,       &Prescreen::EPSF232,         &Prescreen::EPST691,       &Prescreen::EPST1014_1,
    &Prescreen::EPST1212,      &Prescreen::EPST1164,        &Prescreen::EPST1273,      &Prescreen::EPST1274,
    &Prescreen::EPST2124,      &Prescreen::EPST2125,        &Prescreen::EPST4,         &Prescreen::EPST4A,
    &Prescreen::EPSS11,        &Prescreen::EPSQCCPP,        &Prescreen::EPSF113,       &Prescreen::EPSF115,
    &Prescreen::EPSF116,       &Prescreen::EPSF210,         &Prescreen::EPSF102,       &Prescreen::EPSF220,
    &Prescreen::EPSF244,       &Prescreen::EPSF326,         &Prescreen::EPSF366,       &Prescreen::EPSF457,
    &Prescreen::EPSF465,       &Prescreen::EPST1206,        &Prescreen::EPST1272,      &Prescreen::EPSNL428,
    &Prescreen::EPSLogging,    &Prescreen::EPST1_DD,        &Prescreen::EPST1032,      &Prescreen::EPST1005,
    &Prescreen::EPST4164,      &Prescreen::EPSRC267,        &Prescreen::EPSRC268,      &Prescreen::EPSRC269,
    &Prescreen::EPSRCForms,    &Prescreen::EPSF253,         &Prescreen::EPSF219,       &Prescreen::EPSF256,
    &Prescreen::EPST776,       &Prescreen::EPSCountries,    &Prescreen::EPSForeignTax,     &Prescreen::EPSForeignParts,
    &Prescreen::EPSForeignBusinessTax,
};

// EPSF366 words its finding as a bar to electronic filing too, but it runs with the pre-screening
// checks above.
const std::array<Prescreen::Check, 9> Prescreen::eligibility = {
    &Prescreen::EPSSIN,  &Prescreen::EPSProvince1, &Prescreen::EPST1170, &Prescreen::EPST626,     &Prescreen::EPST89,
    &Prescreen::EPST1129, &Prescreen::EPST2209,    &Prescreen::EPSF141,  &Prescreen::EPSPartYear,
};

// The readers below that take a field reach it through here, so this is where a missing return,
// form, copy or field turns into null instead of a crash. A negative taxpayer means the current
// one and a negative copy means the first.
FieldData* Prescreen::fieldOf(std::string_view form, std::string_view field, int copy, int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer < 0 ? currTaxpayer : taxpayer);
    FormBase* type = t ? t->form(form) : nullptr;
    if (!type || type->internalField) return nullptr;
    FormData* c = type->copy(static_cast<std::size_t>(copy < 0 ? 0 : copy));
    return c ? c->field(field) : nullptr;
}

// A missing field, an empty one and a typed 0 all give 0 here; a check that must tell an entered 0
// from a blank uses entered instead.
double Prescreen::num(std::string_view form, std::string_view field, int copy, int taxpayer) {
    FieldData* f = fieldOf(form, field, copy, taxpayer);
    return f ? f->fieldValue().doubleValue() : 0;
}

// Reads the stored value, not the display text that entered looks at, so filled and entered can
// differ for the same field.
std::string Prescreen::text(std::string_view form, std::string_view field, int copy, int taxpayer) {
    FieldData* f = fieldOf(form, field, copy, taxpayer);
    return f ? f->value : std::string();
}

bool Prescreen::entered(std::string_view form, std::string_view field, int copy, int taxpayer) {
    FieldData* f = fieldOf(form, field, copy, taxpayer);
    return f && !f->dispValue().empty();
}

// Adds the field over the copies of the form in the current return. Negative amounts offset
// positive ones, so a sum of 0 does not prove that each copy is blank.
double Prescreen::sum(std::string_view form, std::string_view field) {
    double total = 0;
    for (int c = 0, n = copies(form); c < n; ++c) total += num(form, field, c);
    return total;
}

// The search starts from 0, so the result is never negative: copies holding -5 and -3 give 0, and
// so does a form without copies.
double Prescreen::largest(std::string_view form, std::string_view field) {
    double most = 0;
    for (int c = 0, n = copies(form); c < n; ++c) {
        const double v = num(form, field, c);
        if (v > most) most = v;
    }
    return most;
}

// Leaves out the same forms as fieldOf, so a loop over the copies does not run for a form whose
// fields could not be read.
int Prescreen::copies(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    return type && !type->internalField ? static_cast<int>(type->copyCount()) : 0;
}

// One matching row in use is enough, so the search goes on past rows that name the form but are
// not in use.
bool Prescreen::inUse(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    if (!t) return false;
    for (int row = 0; row < t->formList.iFormcount(); ++row)
        if (t->formList.getForm(row) == form && t->formList.getFormUsed(row)) return true;
    return false;
}

// Not the opposite of inUse: a form that no row names gives false from both.
bool Prescreen::listedUnused(std::string_view form) {
    Taxpayer* t = currentTaxpayer();
    if (!t) return false;
    for (int row = 0; row < t->formList.iFormcount(); ++row)
        if (t->formList.getForm(row) == form && !t->formList.getFormUsed(row)) return true;
    return false;
}

// A file saved by an earlier version opens with what entry now refuses (a day
// its month does not have, a text longer than its box); each such value is an
// error on its own box, so that the person corrects it there.
bool Prescreen::savedValuesFit() {
    Taxpayer* t = currentTaxpayer();
    if (!t) return true;
    for (FormBase* type : t->allForms.array()) {
        // A child form's copies are those of the parent copies in use.
        if (type->internalField || !(type->isChild() || formVisible(currTaxpayer, type->formName))) continue;
        const int n = static_cast<int>(type->copyCount());
        for (int k = 0; k < n; ++k) {
            for (const auto& f : type->copy(static_cast<std::size_t>(k))->fields()) {
                std::string message;
                // Only what a person typed is tested, since a calculated value could not be
                // corrected in its box. The message tested here is filled by storedValueFits and
                // ends the error text below.
                if (!typedByPerson(*f) || storedValueFits(*f, message)) continue;
                std::string form = "form " + type->formName;
                // The copy number appears only when there are several copies, counted from 1: the
                // second of two reads "form T4 (2)".
                if (n > 1) form += " (" + std::to_string(k + 1) + ")";
                std::string label = boxLabel(type->formName, f->fieldName);
                // A box without a label is named by its field name, so that the error still says
                // which value to correct.
                if (label.empty()) label = f->fieldName;
                // The loop counts copies from 0, but the item gets k + 1, the same number the
                // message shows.
                book_.add_saved_value_error("Correct \"" + label + "\" on " + form + ": " + message, f->fieldName,
                                            type->formName, k + 1);
            }
        }
    }
    // The findings do not stop the run; the later checks still read the values named here.
    return true;
}

// Either box on form ID is enough; a box counts as ticked when its stored text is not empty.
bool Prescreen::married() { return filled("ID", "married") || filled("ID", "common_law"); }

// The amount is rounded to cents before it is formatted, so a message shows the value that checks
// comparing with roundTo(..., 2) worked with.
std::string Prescreen::money(double amount) { return formatNumber(roundTo(amount, 2), 2); }

// The checks pass 1 in isError for an error and 0 for a point to review. The field and form say
// where the person is taken, which may be another box than the one tested.
void Prescreen::item(const std::string& message, int isError, std::string_view field, std::string_view form,
                     int copy) {
    book_.add_review_list(message, isError, field, form, copy);
}

void Prescreen::clearAppendix(std::string_view field, bool rewrite) {
    // Without the field in the current return there is nothing to empty, and the page is left
    // alone too.
    if (!fieldOf("APPENDIX", field)) return;
    setFieldValue("", field, "APPENDIX");
    // Comes after the value is emptied, so that the rewritten page shows the empty box. When
    // another form is showing, the page needs no rewrite.
    if (rewrite && currForm == "APPENDIX") services().restoreValue();
}

}  // namespace qm

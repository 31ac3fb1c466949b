/*
 * Holds a direct deposit request: identification copied from the ID form, and bank account numbers
 * typed in by the person. One table of account rules drives both the length check on entry and the
 * decision to print, so a new account field belongs in that table as well as in the field list.
 * The type class links the copied fields to their ID sources, and the matching calculation methods
 * read those same sources.
 */
#include "forms/federal/FormT1_DD.h"

#include <array>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

namespace {
// The bank account numbers: institution (5 digits), branch (3) and account (up to 12).
struct AccountRule {
    const char* field;
    std::size_t length;
    // True demands exactly this length; false makes it an upper limit.
    bool exact;
    const char* message;
};
// The size must match the rows: a missing row would leave an entry with a null field name, which
// both loops over the table would use.
constexpr std::array<AccountRule, 9> kAccountRules = {{
    {"line460", 5, true, "Line 460 must be 5 digits."},
    {"line461", 3, true, "Line 461 must be 3 digits."},
    {"line462", 12, false, "Line 462 can only be maximum 12 digits."},
    {"line471", 5, true, "Line 471 must be 5 digits."},
    {"line472", 3, true, "Line 472 must be 3 digits."},
    {"line473", 12, false, "Line 473 can only be maximum 12 digits."},
    {"line493", 5, true, "Line 493 must be 5 digits."},
    {"line494", 3, true, "Line 494 must be 3 digits."},
    {"line495", 12, false, "Line 495 can only be maximum 12 digits."},
}};
}  // namespace

void FormT1_DDs::init() {
    FormBase::init();
    // Set before the form data is added; printNum later reads it through the parent.
    internalField = !initAllForm;
    add_formData();
}

// Sets the page but creates no field of its own; these are created in add_internal_fields.
void FormT1_DD::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

void FormT1_DD::add_internal_fields() {
    pageNum = 1;
    new_field("first_name", fieldTypeText);
    new_field("last_name", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("address", fieldTypeText);
    new_field("new_address_yes", fieldTypeText);
    new_field("new_address_no", fieldTypeText);
    new_field("PObox", fieldTypeText);
    new_field("city", fieldTypeText);
    new_field("prov", fieldTypeText);
    new_field("postal_code", fieldTypeText);
    new_field("move_year", fieldTypeText);
    new_field("move_month", fieldTypeText);
    new_field("move_day", fieldTypeText);
    new_field("income_tax_gst", fieldTypeText);
    // Account numbers are text, so leading zeros count towards the length: 00123 is five
    // characters.
    new_field("line460", fieldTypeText);
    new_field("line461", fieldTypeText);
    new_field("line462", fieldTypeText);
    new_field("line463_same_account", fieldTypeText);
    new_field("line463_diff_account", fieldTypeText);
    new_field("line471", fieldTypeText);
    new_field("line472", fieldTypeText);
    new_field("line473", fieldTypeText);
    new_field("line491_same_GST_account", fieldTypeText);
    new_field("line492_same_CCTB_account", fieldTypeText);
    new_field("line492_diff_account", fieldTypeText);
    new_field("line493", fieldTypeText);
    new_field("line494", fieldTypeText);
    new_field("line495", fieldTypeText);
}

// Each link must name the ID field that the matching _cal method reads, or a change there would
// not be tied to the copy.
void FormT1_DDs::add_internal_srcs() {
    links(*this, "first_name", {"ID first_name"});
    links(*this, "last_name", {"ID last_name"});
    links(*this, "SIN", {"ID SIN"});
    links(*this, "address", {"ID street"});
    links(*this, "PObox", {"ID PO_box"});
    links(*this, "city", {"ID city"});
    links(*this, "prov", {"ID prov"});
    links(*this, "postal_code", {"ID postal_code"});
}

QM_METHODS_BEGIN(FormT1_DD, FormData)
    QM_CAL(first_name_cal)
    QM_CAL(last_name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(address_cal)
    QM_CAL(PObox_cal)
    QM_CAL(city_cal)
    QM_CAL(prov_cal)
    QM_CAL(postal_code_cal)
QM_METHODS_END

// The identification, as on the identification page.
void FormT1_DD::first_name_cal() { setResultText(textOf("first_name", "ID")); }
void FormT1_DD::last_name_cal() { setResultText(textOf("last_name", "ID")); }
void FormT1_DD::SIN_cal() { setResultText(textOf("SIN", "ID")); }
// The source is called street on the ID form, not address.
void FormT1_DD::address_cal() { setResultText(textOf("street", "ID")); }
void FormT1_DD::PObox_cal() { setResultText(textOf("PO_box", "ID")); }
void FormT1_DD::city_cal() { setResultText(textOf("city", "ID")); }
void FormT1_DD::prov_cal() { setResultText(textOf("prov", "ID")); }
void FormT1_DD::postal_code_cal() { setResultText(textOf("postal_code", "ID")); }

// Looks for the rule of the changed field and tests the pending text in validValue, not the stored
// value.
bool FormT1_DD::form_validate(FieldData* field) {
    for (const AccountRule& rule : kAccountRules) {
        if (field->fieldName != rule.field) continue;
        const std::size_t n = charCount(validValue);
        // Four characters in line460 are refused; line462 accepts 12 and refuses 13.
        if (rule.exact ? n != rule.length : n > rule.length) {
            MsgBox(rule.message);
            return false;
        }
        // Field names in the table are distinct, so no later rule can apply.
        return true;
    }
    // Fields without a rule are accepted as they are.
    return true;
}

// Printed once a bank account number is given.
int FormT1_DD::printNum() {
    // An internal form is never printed, whatever its fields hold.
    if (parent->internalField) return -1;
    // One filled account field is enough; a field that doesn't exist counts as empty.
    for (const AccountRule& rule : kAccountRules)
        if (const FieldData* f = field(rule.field); f && !f->value.empty()) return 0;
    return -1;
}

void FormT1_DD::Form_Change(FieldData* field) {
    // Batch runs skip the option handling below.
    if (inBatch) return;
    optionBox("new_address_yes", "new_address_no", field);
    optionBox("line463_same_account", "line463_diff_account", field);
    // Three choices form this group, hence the other helper; its first argument is the changed
    // field, which optionBox takes last.
    multiOptionBox1(field, "line491_same_GST_account", "line492_same_CCTB_account", "line492_diff_account");
}

}  // namespace qm

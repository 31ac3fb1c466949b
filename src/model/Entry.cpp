#include "model/Entry.h"

#include <string>

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

bool enterValue(FormData* copy, FieldData* field, std::string_view text) {
    if (!copy || !field) return false;
    std::string entry = canonicalEntry(field, trim(text));
    if (!entry.empty()) {
        validValue = entry;
        if (!field->validate()) return false;  // by field type, then by the form's own rule
    }
    std::string before = field->dispValue();
    // A blank entry empties the field; one that shows zero takes the text as
    // typed, which shows its zero again.
    if (entry.empty() && field->noAutoClear) field->setFieldValue(text);
    else field->setFieldValue(entry);
    if (field->dispValue() != before) {
        copy->Form_Change(field);
        if ((field->isInput() || (field->spouse_field && taxpayerNumber == 1)) && thisWorkBook) thisWorkBook->saved = false;
    }
    return true;
}

bool typedByPerson(const FieldData& field) {
    if (field.spouse_field) return taxpayerNumber == 1;
    return field.isInput();
}

}  // namespace qm

#include "model/Entry.h"

#include <string>

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

// Validation of typed values by field type and by the form's own rule.
// Build with QM_VALIDATE_ENTRIES=0 to store typed values unchecked.
#ifndef QM_VALIDATE_ENTRIES
#define QM_VALIDATE_ENTRIES 1
#endif

namespace qm {

static bool validateEntry(FieldData* field) {
#if QM_VALIDATE_ENTRIES
    return field->validate();
#else
    (void)field;
    return true;
#endif
}

bool enterValue(FormData* copy, FieldData* field, std::string_view text) {
    if (!copy || !field) return false;
    std::string entry = trim(text);
    if (!entry.empty()) {
        validValue = entry;
        if (!validateEntry(field)) return false;
    }
    std::string before = field->dispValue;
    field->setFieldValue(entry);
    if (field->dispValue != before) {
        copy->Form_Change(field);
        bool input = field->calculationLocal.srcField.empty() && field->valueType != valueTypeDefault;
        if ((input || (field->spouse_field && taxpayerNumber == 1)) && thisWorkBook) thisWorkBook->saved = false;
    }
    return true;
}

}  // namespace qm

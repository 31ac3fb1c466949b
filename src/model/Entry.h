// The value-entry road: a text typed into a field and leaving it. The form
// editor and the script driver both enter values through it.
#pragma once

#include <string_view>
#include <vector>

namespace qm {

class FieldData;
class FormData;

// Trims the text and puts it in its stored form (canonicalEntry); a text that
// is not blank is validated by the field's type and the form's own rule (a
// refusal has shown its message and stores nothing);
// stores it with recalculation; when the display text changed runs the form's
// change handler and marks the file unsaved for an input (or a spouse field
// typed in while one return is in use). Answers NO when the entry was refused.
bool enterValue(FormData* copy, FieldData* field, std::string_view text);

// Whether a person can type into the field on its form page: not a calculated
// field, not one holding a fixed default, and a spouse field only while one
// return is in use (with two it is carried from the other return). The editor
// shows every other field read-only; the script driver refuses to type into it.
bool typedByPerson(const FieldData& field);

// While a list is given, each recalculated field is appended to it (for
// measurements).
void watchRecalculations(std::vector<FieldData*>* into);

}  // namespace qm

// Electronic filing: what the interpreter, the map walks and the run share.
// The interpreter and its run's state are in Interpreter.h; the rule tables
// lie in the data folder's HelpFiles/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class FormData;
class FormDataSFD;

// The folder of the rule tables: the data folder's "HelpFiles/".
std::string filingRulesDir();
// The trace file "X12.debug" in the data folder itself.
std::string filingTracePath();

// The text converted to Windows-1252, or, when a character cannot be held,
// that character (as UTF-8) in `bad` and no result.
std::optional<std::string> toWindows1252(std::string_view utf8, std::string* bad = nullptr);
// The first character of a value that would break the filing file's
// structure or that Windows-1252 cannot hold, "" when there is none.
std::string unfilableCharacter(std::string_view value);

// An accessor source "$name" or "$name,N" called on a copy: the text it
// answers, or no result when the copy's class answers no such name.
std::optional<std::string> callTextAccessor(FormData& sheet, std::string_view source);
// The same for a "GROUP" condition.
std::optional<bool> callBoolAccessor(FormData& sheet, std::string_view source);

// The field "name" or "name,FORM" (the text between the brackets of a field
// source) in the sheet or in copy 0 of that form of the current return.
struct FieldSource {
    std::string field, form;  // form "" for the sheet's own field
    bool deferred = false;    // the form is a deferred form not yet set up
    bool known = false;       // the form type and the field exist (or the form is deferred)
    class FieldData* data = nullptr;
};
FieldSource resolveFieldSource(std::string_view inner, FormData* sheet);

// The filing map of copy 0 of a form of the current return, or null.
FormDataSFD* filingMap(std::string_view form);

}  // namespace qm

// Forms coming and going: option boxes, the province switch and the visited
// provinces, child forms, deleting a copy, clearing fields and all forms.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qm {

class FieldData;
class FormData;
class FormDataChild;

// --- Option boxes, sent by a form's change handler with the field that changed.
// Every clearing stores "" into the named field of the same copy, with recalculation.
// A and B exclude each other: a filled A clears B, a filled B clears A.
void optionBox(std::string_view a, std::string_view b, FieldData* changed);
// Six boxes of which one may hold "X": ticking one clears the other five.
void multiOptionBox(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                    std::string_view e, std::string_view f, FieldData* changed);
// Two to four boxes (unused names empty): filling one clears the others.
void multiOptionBox1(FieldData* changed, std::string_view a, std::string_view b, std::string_view c = {},
                     std::string_view d = {});
// Clears the named field of the changed field's copy unless it is that field or already empty.
void clearOption(std::string_view name, FieldData* changed);

// --- Province switch on the current return: the forms of province P (and S10
// for Quebec) on, the other provinces' forms off.
void adjustSheets(std::string_view province);

// --- The visited provinces of the open file (provinces whose forms hold data).
// Adds a two-letter code in upper case; other texts and codes already held are ignored.
void addProv(std::string_view code);
// Whether the first two letters of a form name (in upper case) are a visited
// province; NO for "" and "ABIL".
bool foundProv(std::string_view text);
void resetProv();

// --- Child forms.
// The child in a slot (0 to 2) of a copy, or null.
FormDataChild* getChildForm(FormData* copy, int slot);
// Attaches (a box value) or detaches (empty) the child form of slot 1 to 3 of
// the parent copy currFormIndex of the current return.
void coupleForms(std::string_view boxField, std::string_view boxValue, std::string_view parentFormName,
                 std::string_view childFormName, int slot);
// The same for a given parent copy: the copy whose box changed, which need not
// be the copy shown. A child attached again hands its results to the parent at once.
void coupleForms(FormData* parentCopy, std::string_view boxValue, std::string_view childFormName, int slot);

// --- Deleting and clearing, in the current return.
void deleForm(std::string_view formName, int copyIndex);
void clearFields(std::string_view formName, int copyIndex);
void clearDestFields(std::string_view formName, int copyIndex);
void resetSrcFields(std::string_view formName);
// A fixed form, or an optional or provincial form in use, of that return.
bool formVisible(int taxpayer, std::string_view formName);
// Empties the model for a new or opened file.
void clearForms();
// What clearForms has the jobs above the model drop (print-all's collected
// copies); print-all sets it. Called before the visited provinces are reset.
extern std::function<void()> formsClearedHandler;

}  // namespace qm

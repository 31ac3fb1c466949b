// The Delete Form command's rules on the model: which copies may be deleted,
// the question before deleting, and the deletion itself. The editor's command
// and the script driver both go through here.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace qm {

class Taxpayer;

// Whether a name is one of the names listed.
inline bool inList(const std::string& s, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (s == item) return true;
    return false;
}

// The refusal of a child form opened or added by its name.
extern const char* const childFormRefusal;

// The programme-statement rule of the form choosers: T1163/T1164 are for the
// provinces without the harmonized statement, T1273/T1274 for the others, and
// none of them for NU, NT and QC. The refusal for the province of residence
// `province`, or empty when the form is allowed.
std::string programmeStatementRefusal(const std::string& formName, const std::string& province);

// Why the window would not open form `formName` of return `t` by its name
// (form search, the summary): a child form, or a programme statement of the
// other kind for the province of residence. Empty when it opens it.
std::string openFormRefusal(const Taxpayer& t, const std::string& formName);

// Why the form choosers of the window (the form and slip pop-ups) would not
// add form `formName` to return `t`: the message they show, or, for another
// province's form, which they never offer, why it is not offered; then what
// opening refuses, then a second copy of a one-copy form. Empty when they add
// it (a copy, or the form put in use). What the adding itself refuses (a form
// following another) it says when it runs. The script driver's `add` refuses
// the same, in the same order.
std::string addFormRefusal(const Taxpayer& t, const std::string& formName);

// The navigation text of copy n (counted from 1) of a multi-copy form: "T5 (2)".
std::string copyRowText(const std::string& formName, int n);

// The navigation text of a copy of the current return: the name, " (", the copy
// number from 1 and ")" for a form whose multi flag is "Y", else the name.
// Empty when no row of the form list names the form (in capitals).
std::string formRowText(const std::string& formName, int copyIndex);

// Deletes a copy of the current return as the Delete Form command does. Refuses
// (with its message) the blank page, a form the list does not hold, a form the
// work book keeps and a child form; asks before deleting; then deletes the copy
// with deleForm, which makes another copy or form current. `rowFound` runs with
// the copy's row text once the copy is known (the editor marks its row there);
// `goingAhead` once the question is answered Yes, before anything is deleted
// (the windows end what shows the return as it stands). True when the copy
// was deleted.
bool deleteFormCopy(const std::string& formName, int copyIndex,
                    const std::function<void(const std::string&)>& rowFound = {},
                    const std::function<void()>& goingAhead = {});

}  // namespace qm

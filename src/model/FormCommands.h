// The Delete Form command's rules on the model: which copies may be deleted,
// the question before deleting, and the deletion itself. The editor's command
// and the script driver both go through here.
#pragma once

#include <functional>
#include <string>

namespace qm {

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

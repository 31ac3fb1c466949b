// What the links, icons, questions and copy lists of an interview page do to
// the model, without a window: the walk forward and back, go-links, error
// links, copy links, adding and deleting copies and the answers to questions.
// The page's script object reads the clicked element and calls these; the
// panel then loads the page they answer and moves the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

// Only http and https addresses go to the web browser.
bool isWebAddress(std::string_view address);

// A step of the walk from the page shown: the page to load ("" when there is
// none) and whether the current return changed on the way. A forward step
// marks the page shown; a step back from "I5mn1" after the province changed
// links the province's pages again and lands on "I4mn30".
struct WalkStep {
    std::string page;
    bool returnChanged = false;
};
WalkStep walkForward(const std::string& pageShown);
WalkStep walkBack(const std::string& pageShown);

// A go-link icon's title ("go_KEY" or "go_KEY_N"): chooses the copy, makes the
// target of KEY in the GO table the current page, gives it and its siblings
// the form KEY and marks it shown. Answers the target, "" for an unknown key.
std::string goLink(std::string_view title);

// An error link's id ("FORM_BLOCK" or "FORM_BLOCK_PAGE"): the form, copy and
// page the editor is to show, and the block to highlight. `show` is false when
// that page is shown already (highlight only). Nothing, after its message,
// when the link cannot be followed.
struct ErrorTarget {
    std::string form, block;
    int copy = 0, page = 1;
    bool show = true;
};
std::optional<ErrorTarget> errorLink(std::string_view id);

// A copy link (id "form_" + form, text "Alias (n)"): the form and copy index to show.
std::pair<std::string, int> copyLink(std::string_view id, std::string_view text);

// Adds a copy of a form to the current return; false (after the message)
// when a single-copy form in use already has its copy.
bool addCopy(const std::string& form);

// The drag buffer of a copy link (id "form_" + form, text "Alias (n)"): the
// form name, a blank and the copy number; nothing for any other element.
std::optional<std::string> dragText(std::string_view id, std::string_view text);
// A copy dropped on the bin: asks, deletes it and answers true; false when the
// deletion is refused or declined.
bool dropCopy(const std::string& buffer);

// Answers to questions. A check box ticked sets its flag; unticked, the
// person confirms clearing it: answers whether the flag is now set. A radio
// button FLAGYes sets FLAG, FLAGNo clears it; a radio button field_NAME ticks
// that box of the page's form as a person ticks it in the editor (its pair is
// emptied by the form) and the editor shows the change.
bool answerCheckbox(std::string_view id, bool ticked);
void answerRadio(std::string_view id);

}  // namespace qm

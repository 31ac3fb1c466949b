// What the interview panel writes into a page it has loaded, worked out from
// the model without a window: the names of the two persons, the copy lists of
// forms, the value spans of the page's form, the state of its questions, and
// which form copy the editor shows next to the page (the editor follow-up).
// The panel walks the page's elements and asks here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

class FieldData;
class FormData;
class InterviewPages;

// Style texts appended to an element's style.
// The taxpayer's green is dark enough to read on white and on the spouse
// pages' pale yellow (above 4.5 to 1).
inline constexpr const char* kTaxpayerColour = ";color:#008000";
inline constexpr const char* kSpouseColour = ";color:#0000FF";
inline constexpr const char* kHidden = ";display:none";
inline constexpr const char* kSpouseBackground = ";background:#FFFFC0";

// "First Last" of a return's identification form, or "Taxpayer N" when either name is empty.
std::string getTaxpayerStr(int taxpayer);
// "(" alias and copy number ")" of the form of a page of the current return; "" when it names no form.
std::string getAliasStr(std::string_view pageName);

// The number of times `pattern` occurs in `text`, overlapping matches counted,
// a match at the very first character not counted.
int countStr(std::string_view text, std::string_view pattern);
// The copy list of a form of the current return as the page's UL holds it.
// `slip`: the form is an information slip (no go icons).
std::string generateStr(const std::string& form, bool slip);
// The new content of a copy list whose UL holds `current`, or nothing when the
// list is to stay as it is (form not listed, optional form not in use, or the
// same number of entries).
std::optional<std::string> copyListUpdate(const std::string& form, bool slip, std::string_view current);

// A value span's id: one of the four prefixes, a separator, a name.
enum class SpanKind { None, ShowField, FieldValue, FunctionValue, ShowFunction };
struct ValueSpan {
    SpanKind kind = SpanKind::None;
    std::string name;
};
ValueSpan valueSpan(std::string_view id);
// The copy a page's value spans read, or null when the page is not in the
// current return's tree or names no form.
FormData* spanCopy(std::string_view pageName);
// What a value span does: hide its element children, or take a text.
struct SpanEffect {
    bool hide = false;
    std::optional<std::string> html;
};
SpanEffect spanEffect(const ValueSpan& span, FormData* copy);

// Questions: a check box ticked and disabled by its flag; a radio button
// (flag + "Yes" / flag + "No") ticked, or nothing when it is neither.
bool checkboxTicked(std::string_view id);
bool checkboxDisabled(std::string_view id);
bool radioTicked(std::string_view id);
// The tick box a radio button "field_NAME" answers for: field NAME of copy 0
// of the current page's form in the current return; none for any other id.
FieldData* answerField(std::string_view id);

// The section digit of a page name (its second character), 0 when none.
int pageSection(std::string_view pageName);

// How the editor is to react to the next finished load, set by whoever asks
// for the load and read when it has finished.
struct InterviewLoadState {
    bool noEditReload = false;
    bool srcFieldSpouse = false;  // one-shot: the next load keeps the editor's form
    bool loadByGo = false;
    bool loadByNavigate = false;
};

// The form and copy the editor shows for copy `copy` of `form`: on a
// child-form page, the child copy in the page's slot of that copy; nothing
// when that copy has no such child.
std::optional<std::pair<std::string, int>> localFormCopy(const std::string& form, int copy);

// After a page has loaded: brings the editor to the form and copy of the
// current page node through `loadFormLocal`. `editorPage` is the name of the
// page file the editor shows ("BLANK" when it has no BODY).
void editorFollowUp(InterviewLoadState& state, const std::string& editorPage,
                    const std::function<void(const std::string&, int)>& loadFormLocal);

}  // namespace qm

/*
 * Works out from the current return what a loaded interview page is to show, and then brings the
 * editor into step with it. A value span passes through valueSpan, which parses its id, spanCopy,
 * which picks the form copy, and spanEffect, which reads a field or runs a callback. Copy lists
 * are built as HTML by generateStr, and copyListUpdate decides by counting whether the page needs
 * the new one. Only editorFollowUp assigns the globals currForm, currFormIndex and currPageIndex;
 * the other functions here read them or leave them alone.
 */
#include "interview/PageDecoration.h"

#include <string>

#include "interview/InterviewCallbacks.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

InterviewPages* pageNode(std::string_view pageName) {
    Taxpayer* t = currentTaxpayer();
    return t && t->interviewPages ? t->interviewPages->findPage2(pageName) : nullptr;
}

InterviewPages* currentNode() {
    Taxpayer* t = currentTaxpayer();
    return t && t->interviewPages ? t->interviewPages->currPageNode() : nullptr;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether the form named by a split icon's list is one the spouses split.
bool splittable(const std::string& form) { return form == "S3A" || form == "T3" || form == "T5"; }

}  // namespace

std::string getTaxpayerStr(int taxpayer) {
    // Trimmed before the test, so a name made of blanks counts as empty. Without both names,
    // return 0 is called "Taxpayer 1".
    const std::string first = trim(getFieldValue("first_name", "ID", 0, taxpayer).stringValue());
    const std::string last = trim(getFieldValue("last_name", "ID", 0, taxpayer).stringValue());
    if (!first.empty() && !last.empty()) return first + " " + last;
    return "Taxpayer " + std::to_string(taxpayer + 1);
}

std::string getAliasStr(std::string_view pageName) {
    InterviewPages* node = pageNode(pageName);
    if (!node || node->formName.empty()) return {};
    // No null test is needed: pageNode finds a node only when there is a current return.
    FormBase* type = currentTaxpayer()->form(node->formName);
    const std::string alias = type && !type->formAlias.empty() ? type->formAlias : node->formName;
    // With no copy chosen the first one is named; alias "Slip" and index 1 give "(Slip2)".
    const int copy = interviewFormIndex == kNoInterviewCopy ? 0 : interviewFormIndex;
    return "(" + alias + std::to_string(copy + 1) + ")";
}

int countStr(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return 0;
    int count = 0;
    for (std::size_t from = 1; from < text.size();) {
        const std::size_t at = text.find(pattern, from);
        if (at == std::string_view::npos) break;
        ++count;
        // Moves on by one character, not by the pattern's length, which is what counts overlaps:
        // "aa" in "aaaa" is found at 1 and 2, giving 2.
        from = at + 1;
    }
    return count;
}

std::string generateStr(const std::string& form, bool slip) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    if (!type) return "<br>";
    const std::string alias = type->formAlias.empty() ? form : type->formAlias;
    // Split icons need two returns, as each one links a copy to the spouse's.
    const bool split = taxpayerNumber == 2 && splittable(form);
    std::string out;
    for (std::size_t i = 0; i < type->copyCount(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The id and the text "alias (n)" are what copyLink and dragText take apart, so their form
        // must change together with those parsers.
        out += "<LI><A href=\"errorNext.htm\" id=form_" + form + ">" + alias + " (" + n + ")</A>\r\n";
        // The title, such as "go_T5_2", is the input goLink expects, with the copy number counted
        // from 1.
        if (!slip)
            out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=go_" + form +
                   "\"><img border=\"0\" src=\"images/circle3.bmp\" title=\"go_" + form + "_" + n +
                   "\" align=\"absmiddle\"></a>";
        // The icon is faded to 0.3 while the copy has no spouseForm.
        if (split)
            out += "&nbsp;&nbsp;<A href=\"errorNext.htm\" id=\"split_" + form +
                   "\"><img border=\"0\" src=\"images/couple6.bmp\" title=\"split_" + form + "_" + n +
                   (type->copy(i)->spouseForm ? "\" align=\"absmiddle\"></a>"
                                              : "\" align=\"absmiddle\" style=\"opacity:.3;\"></a>");
        out += "</li>";
    }
    return out + "<br>";
}

std::optional<std::string> copyListUpdate(const std::string& form, bool slip, std::string_view current) {
    Taxpayer* t = currentTaxpayer();
    const int row = t ? t->formList.indexOf(form) : -1;
    if (row < 0) return std::nullopt;
    // Rows of type "D" are refreshed even when not in use; rows of other types must be in use.
    if (t->formList.getFormType(row) != "D" && !t->formList.getFormUsed(row)) return std::nullopt;
    std::string list = generateStr(form, slip);
    // Compares how often the form name occurs, not the markup, so the two texts may differ in
    // detail. A changed split icon alone leaves the counts equal and the list as it is.
    if (countStr(current, form) == countStr(list, form)) return std::nullopt;
    return list;
}

ValueSpan valueSpan(std::string_view id) {
    static const std::pair<const char*, SpanKind> kPrefixes[] = {
        {"showfield", SpanKind::ShowField},
        {"fieldvalue", SpanKind::FieldValue},
        {"functionvalue", SpanKind::FunctionValue},
        {"showfunction", SpanKind::ShowFunction},
    };
    for (const auto& [prefix, kind] : kPrefixes) {
        // At least one character must follow the separator: "showfield_x" gives ShowField and "x",
        // while "showfield_" falls through to None.
        const std::string_view p(prefix);
        // The character after the prefix separates it from the name and is never read.
        if (id.size() > p.size() + 1 && id.substr(0, p.size()) == p) return {kind, std::string(id.substr(p.size() + 1))};
    }
    return {};
}

FormData* spanCopy(std::string_view pageName) {
    InterviewPages* node = pageNode(pageName);
    if (!node || node->formName.empty()) return nullptr;
    FormBase* type = currentTaxpayer()->form(node->formName);
    if (!type) return nullptr;
    InterviewPages* current = currentNode();
    // The editor's copy is read only when the editor shows this page's form and the current page
    // does not fix its copy; otherwise the interview's copy counts.
    int k = (current && current->fixFormIndex) || currForm != node->formName ? interviewFormIndex : currFormIndex;
    if (k == kNoInterviewCopy || k < 0) k = 0;
    return type->copy(static_cast<std::size_t>(k));
}

SpanEffect spanEffect(const ValueSpan& span, FormData* copy) {
    SpanEffect e;
    switch (span.kind) {
    case SpanKind::ShowField:
        // The field is read as a whole number, and zero hides the block.
        e.hide = intValue(fieldValue1_Call(copy, span.name).stringValue()) == 0;
        break;
    case SpanKind::FieldValue:
        // For a missing or empty field html stays unset, which differs from an empty text.
        if (FieldData* f = copy ? copy->field(span.name) : nullptr; f && !f->dispValue().empty())
            e.html = f->dispValue();
        break;
    case SpanKind::FunctionValue:
        if (auto fn = Interview_callbacks::findValue(span.name); fn && interview_callbacks)
            e.html = (interview_callbacks->*fn)(copy);
        break;
    case SpanKind::ShowFunction:
        // An unknown name or a missing callback object leaves hide false, so the block stays
        // visible.
        if (auto fn = Interview_callbacks::findBlockCondition(span.name); fn && interview_callbacks)
            e.hide = !(interview_callbacks->*fn)(copy);
        break;
    case SpanKind::None:
        break;
    }
    return e;
}

bool checkboxTicked(std::string_view id) { return getFlag(id); }
bool checkboxDisabled(std::string_view id) { return getDisabled(id); }

FieldData* answerField(std::string_view id) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (id.rfind("field_", 0) != 0) return nullptr;
    InterviewPages* node = currentNode();
    Taxpayer* t = currentTaxpayer();
    FormBase* type = node && t && !node->formName.empty() ? t->form(node->formName) : nullptr;
    FormData* copy = type ? type->copy(0) : nullptr;
    return copy ? copy->field(id.substr(6)) : nullptr;
}

bool radioTicked(std::string_view id) {
    if (id.rfind("field_", 0) == 0) {
        const FieldData* f = answerField(id);
        return f && !f->value.empty();
    }
    // "No" is the reverse of the flag, so a flag that is not set shows "No" as ticked.
    if (endsWith(id, "No")) return !getFlag(id.substr(0, id.size() - 2));
    if (endsWith(id, "Yes")) return getFlag(id.substr(0, id.size() - 3));
    return false;
}

int pageSection(std::string_view pageName) {
    // "I4mn36" gives 4; a "0" or a letter in second place gives 0.
    if (pageName.size() < 2 || pageName[1] < '1' || pageName[1] > '9') return 0;
    return pageName[1] - '0';
}

std::optional<std::pair<std::string, int>> localFormCopy(const std::string& form, int copy) {
    InterviewPages* node = currentNode();
    if (!node || !node->childForm) return std::make_pair(form, copy);
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t->form(form);
    FormData* parent = type && copy >= 0 ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
    const int slot = node->childFormNum;
    // The page counts its child slots from 1 to 3, the array from 0 to 2.
    FormData* child = parent && slot >= 1 && slot <= 3 ? parent->childForms[static_cast<std::size_t>(slot - 1)] : nullptr;
    if (!child || !child->parent) return std::nullopt;
    // The index is the child's place among the copies of its own type, not the number of the
    // parent copy.
    return std::make_pair(child->parent->formName, getFormIndex(child->parent->formDatas, child));
}

void editorFollowUp(InterviewLoadState& s, const std::string& editorPage,
                    const std::function<void(const std::string&, int)>& loadFormLocal) {
    InterviewPages* p = currentNode();
    const std::string form = p ? p->formName : std::string();
    if (!s.noEditReload) {
        if (form.empty()) {
            currFormIndex = 0;
            currPageIndex = 1;
            loadFormLocal("BLANK", 0);
        } else if (s.srcFieldSpouse) {
            // The request is used up here and turned into noEditReload, which this function never
            // clears.
            s.srcFieldSpouse = false;
            s.noEditReload = true;
        } else if ((currForm != form || pageIndexChanged || currTaxpayer != localTaxpayer) && s.loadByNavigate &&
                   !p->childForm) {
            currForm = form;
            currPageIndex = 1;
            // The interview's copy is taken only for a form with several copies on a page that
            // fixes the copy; all other cases open copy 0.
            FormBase* type = currentTaxpayer()->form(form);
            if (interviewFormIndex == kNoInterviewCopy) currFormIndex = 0;
            else if (type && type->formMultiFormData && p->fixFormIndex) currFormIndex = interviewFormIndex;
            else currFormIndex = 0;
            loadFormLocal(currForm, currFormIndex);
        } else if (currForm == form && p->fixFormIndex && interviewFormIndex != kNoInterviewCopy &&
                   interviewFormIndex != currFormIndex) {
            // Same form but another copy chosen: this reloads even when the page was not reached
            // by navigation.
            currFormIndex = interviewFormIndex;
            currPageIndex = 1;
            loadFormLocal(currForm, currFormIndex);
        } else if (p->childForm && s.loadByNavigate) {
            // A child-form page hands over the parent form and copy and leaves currForm alone;
            // localFormCopy can translate that pair into the child.
            loadFormLocal(form, interviewFormIndex == kNoInterviewCopy ? 0 : interviewFormIndex);
        }
    }
    // Must follow the branches above, which compare it with currTaxpayer to notice a change of
    // return.
    localTaxpayer = currTaxpayer;
    // Runs whatever noEditReload says, and in addition to a load made above. A page without a form
    // keeps the editor's own page.
    if (s.loadByGo) {
        currForm = form.empty() ? editorPage : form;
        loadFormLocal(currForm, currFormIndex);
    }
}

}  // namespace qm

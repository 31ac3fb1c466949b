/*
 * Turns the ids, titles and texts of clicked page elements into moves in a return's page tree,
 * into form copies added or deleted, and into flags and boxes set. The functions share a position
 * held in globals: goLink puts the chosen copy into currFormIndex and interviewFormIndex, and a
 * later errorLink reads that choice to decide which copy its link means. Copy indexes count from 0
 * in the model and from 1 in titles and drag buffers, so the parsers subtract 1.
 */
#include "interview/LinkProtocol.h"

#include <string>
#include <vector>

#include "interview/Interview.h"
#include "interview/PageDecoration.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

// The pointer is only borrowed: the page tree stays owned by its Taxpayer.
InterviewPages* root(int taxpayer) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t ? t->interviewPages.get() : nullptr;
}

// substr cuts at the end of `s`, so a text shorter than `head` simply compares unequal.
bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
// The length must be tested first: for a shorter `s` the unsigned subtraction would wrap and
// substr would throw.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Starts with one empty part and keeps empty ones, so "S5__2" gives "S5", "" and "2". The result
// is never empty, and parts[0] can be read without a test.
std::vector<std::string> splitAt(std::string_view s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Every occurrence of `from` in `text`, letter case ignored, replaced by `to`.
std::string replaceNoCase(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` matches at every position, and the loop below would never end.
    if (from.empty()) return text;
    // The upper-case copy of the text is made again each round because every replacement shifts
    // the positions. Going on behind the inserted `to` keeps it from being searched itself:
    // replacing "T5" by "T5A" would otherwise never finish.
    const std::string upperFrom = upperCase(from);
    for (std::size_t at = 0; (at = upperCase(text).find(upperFrom, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Empty stands for no current return, an unknown form or a form without alias; callers then use
// the form name as it is.
std::string aliasOf(const std::string& form) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    return type ? type->formAlias : std::string();
}

// The sign is tested before the cast, since a negative index would become a huge size_t.
bool hasCopy(const std::string& form, int index) {
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    return type && index >= 0 && type->copy(static_cast<std::size_t>(index));
}

}  // namespace

bool isWebAddress(std::string_view address) {
    // As plain signed chars, bytes from 0x80 up would be negative and be refused as if they were
    // control characters.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::string lower = [&] {
        std::string s(address.substr(0, 8));
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    return (startsWith(lower, "http://") && address.size() > 7) || (startsWith(lower, "https://") && address.size() > 8);
}

WalkStep walkForward(const std::string& pageShown) {
    const int before = currTaxpayer;
    // Cleared before the walk so that a true value afterwards comes from this step; editorFollowUp
    // reads it to decide on a reload.
    pageIndexChanged = false;
    InterviewPages* r = root(before);
    if (!r) return {};
    WalkStep step;
    step.page = r->nextPage(pageShown);
    step.returnChanged = currTaxpayer != before;
    // The page belongs to the return reached by the walk, which need not be the one `r` came from,
    // so the tree is looked up again.
    if (!step.page.empty())
        if (InterviewPages* now = root(currTaxpayer)) now->setShowed(step.page);
    return step;
}

WalkStep walkBack(const std::string& pageShown) {
    const int before = currTaxpayer;
    pageIndexChanged = false;
    InterviewPages* r = root(before);
    if (!r) return {};
    WalkStep step;
    step.page = r->priorPage(pageShown);
    // The province changed since its pages were linked: link them again and
    // go back to the page of the province.
    if (pageShown == "I5mn1" && step.page.size() >= 2 && step.page.substr(step.page.size() - 2) != currProvince) {
        // Reached when the last two characters of the prior page differ from the province: with
        // currProvince "BC", "I4mn41AB" gets here and "I4mn41BC" does not. The slot is read from
        // the current return and used for both.
        const int slot = provinceSlot(currTaxpayer);
        linkProvPages(currProvince, slot, 0);
        linkProvPages(currProvince, slot, 1);
        step.page = "I4mn30";
        if (InterviewPages* now = root(currTaxpayer)) now->currPage = step.page;
    }
    step.returnChanged = currTaxpayer != before;
    return step;
}

std::string goLink(std::string_view title) {
    // The first three characters are dropped unread. "go_T5_2" gives key "T5" and copy index 1;
    // "go_T5" gives index 0.
    const std::string_view rest = title.size() > 3 ? title.substr(3) : std::string_view();
    const std::size_t sep = rest.find('_');
    const std::string key = trim(rest.substr(0, sep));
    currFormIndex = sep == std::string_view::npos ? 0 : intValue(rest.substr(sep + 1)) - 1;
    // A copy number of 0 would leave -1 here.
    if (currFormIndex < 0) currFormIndex = 0;
    currPageIndex = 1;
    interviewFormIndex = currFormIndex;
    InterviewPages* r = root(currTaxpayer);
    if (!r) return {};
    auto it = r->goPageName.find(key);
    if (it == r->goPageName.end()) return {};
    InterviewPages* target = r->findPage2(it->second);
    if (!target) return {};
    r->currPage = target->pageName;
    // All pages under one parent work on the same form, so they change together; a target without
    // a parent keeps its form name.
    if (target->parent)
        for (InterviewPages* sibling : target->parent->children) sibling->formName = key;
    r->setShowed(target->pageName);
    return target->pageName;
}

std::optional<ErrorTarget> errorLink(std::string_view id) {
    std::vector<std::string> parts = splitAt(id, '_');
    if (parts.size() < 2 || parts[0].empty()) return std::nullopt;
    ErrorTarget t;
    t.form = parts[0];
    t.block = parts[1];
    // "prov" stands for the province of residence: with currProvince "ON", "prov428" becomes
    // "ON(428)".
    if (startsWith(t.form, "prov")) {
        if (currProvince == "QC") {
            setMsgBox("Quillmark does not support QC provincial forms.");
            return std::nullopt;
        }
        t.form = currProvince + "(" + t.form.substr(4) + ")";
    }
    Taxpayer* tp = currentTaxpayer();
    FormBase* target = tp ? tp->form(t.form) : nullptr;
    if (!target) {
        MsgBox("Can't locate " + t.form + " (1)");
        return std::nullopt;
    }
    InterviewPages* p = tp->interviewPages ? tp->interviewPages->currPageNode() : nullptr;
    bool copyChanged = false;
    // Applies only when the interview has chosen a copy and its page names a form. Child forms
    // skip the first test because their copies are numbered independently of the page's form.
    if (interviewFormIndex != kNoInterviewCopy && p && !p->formName.empty()) {
        if (!target->isChild() && !hasCopy(t.form, interviewFormIndex)) {
            MsgBox("Can't locate " + t.form + " (" + std::to_string(interviewFormIndex) + ")");
            return std::nullopt;
        }
        int index = interviewFormIndex;
        // A child form of the chosen copy of the page's form is addressed by its own index.
        FormBase* pageType = tp->form(p->formName);
        if (FormData* chosen = pageType ? pageType->copy(static_cast<std::size_t>(interviewFormIndex)) : nullptr) {
            // Slots may be null. The first child whose type is the target form decides, and its
            // position among all copies of that type replaces the interview's index.
            for (FormData* child : chosen->childForms) {
                if (!child || !child->parent || child->parent->formName != t.form) continue;
                index = getFormIndex(target->formDatas, child);
                if (index < 0) {
                    MsgBox("Can't find child form " + t.form + ".");
                    return std::nullopt;
                }
                break;
            }
        }
        if (p->fixFormIndex) {
            if (!hasCopy(t.form, index)) {
                MsgBox("Can't locate " + t.form + " (" + std::to_string(index + 1) + ")");
                return std::nullopt;
            }
            // copyChanged makes the editor load again even though form and page stay the same.
            if (index != currFormIndex) {
                currFormIndex = index;
                copyChanged = true;
            }
        }
    }
    // Only an id of exactly three parts carries a page: "S5_12_3" means page 3, "S5_12" page 1.
    t.page = parts.size() == 3 ? intValue(parts[2]) : 1;
    if (currForm == t.form && currPageIndex == t.page && !copyChanged) {
        t.show = false;
        t.copy = currFormIndex;
        return t;
    }
    currForm = t.form;
    // Comes after the test for a page already shown, so a highlight-only link keeps the copy on
    // screen.
    if (!p || !p->fixFormIndex) currFormIndex = 0;
    // The copy shown must exist: a form whose only copy went shows nothing else.
    if (!hasCopy(t.form, currFormIndex)) {
        MsgBox("Can't locate " + t.form + " (" + std::to_string(currFormIndex + 1) + ")");
        return std::nullopt;
    }
    currPageIndex = t.page;
    t.copy = currFormIndex;
    return t;
}

std::pair<std::string, int> copyLink(std::string_view id, std::string_view text) {
    // The id must have at least five characters, as substr throws when it starts beyond the end.
    const std::string form(id.substr(5));
    const int n = extractNumber(text);
    // A number counts only in a text with a blank, because an alias may itself contain digits.
    if (n != 0 && text.find(' ') != std::string_view::npos) return {form, n - 1};
    return {form, 0};
}

bool addCopy(const std::string& form) {
    Taxpayer* t = currentTaxpayer();
    if (!t) return false;
    if (const FormItem* item = t->formList.find(form); item && item->hasItsOnlyCopy()) {
        MsgBox(form + " can't have more than one copy.");
        return false;
    }
    t->addForm(form);
    // A business or professional statement added from the page of that kind of
    // activity counts that income: its box is ticked as the person would tick it.
    const std::string page = t->interviewPages ? t->interviewPages->currPage : std::string();
    const char* box = form != "T2125" ? nullptr : page == "I3mn021" ? "part1" : page == "I3mn031" ? "part2" : nullptr;
    FormBase* type = box ? t->form(form) : nullptr;
    // Takes the last copy as the one just added; the count is tested first because 0 - 1 would
    // wrap.
    FormData* added = type && type->copyCount() > 0 ? type->copy(type->copyCount() - 1) : nullptr;
    if (FieldData* f = added ? added->field(box) : nullptr; f && f->value.empty()) enterValue(added, f, "X");
    return true;
}

std::optional<std::string> dragText(std::string_view id, std::string_view text) {
    if (id.size() <= 5 || !startsWith(id, "form_")) return std::nullopt;
    const std::string form(id.substr(5));
    const std::string alias = aliasOf(form);
    std::string buffer(text);
    // dropCopy reads the form name up to the first blank, so an alias, which may contain blanks,
    // must be replaced by the form name here.
    return alias.empty() ? buffer : replaceNoCase(buffer, alias, form);
}

bool dropCopy(const std::string& buffer) {
    if (buffer.empty()) return false;
    const std::size_t blank = buffer.find(' ');
    const std::string form = blank == std::string::npos ? buffer : buffer.substr(0, blank);
    const int index = blank == std::string::npos ? 0 : extractNumber(buffer) - 1;
    if (thisWorkBook && !thisWorkBook->deletable(buffer)) {
        MsgBox("You can't delete " + buffer);
        return false;
    }
    const std::string alias = aliasOf(form);
    // Turns the form name back into the alias, so the question names the copy as the page's list
    // does.
    const std::string shown = alias.empty() ? buffer : replaceNoCase(buffer, form, alias);
    if (getMsgBox(shown + " will be permanently deleted.") != 1) return false;
    deleForm(form, index < 0 ? 0 : index);
    return true;
}

bool answerCheckbox(std::string_view id, bool ticked) {
    if (ticked) {
        setFlag(id, true);
        return true;
    }
    // The result is the state the box must show: declining answers true and leaves it ticked.
    if (getMsgBox("Uncheck a flag will NOT clear corresponding data you entered in tax return. You should clear data "
                  "from tax return before unchecking the flag.\nConfirm to uncheck the flag?") == 1) {
        setFlag(id, false);
        return false;
    }
    return true;
}

void answerRadio(std::string_view id) {
    // Field buttons come first; flags are reached only when no box answers to the id. The editor
    // is refreshed only if enterValue reports true.
    if (FieldData* f = answerField(id)) {
        if (enterValue(f->parent, f, "X")) services().restoreValue();
        return;
    }
    if (endsWith(id, "Yes")) setFlag(id.substr(0, id.size() - 3), true);
    else if (endsWith(id, "No")) setFlag(id.substr(0, id.size() - 2), false);
}

}  // namespace qm

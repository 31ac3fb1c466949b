// The interview's walk: which page comes after or before the page shown, and
// for which return. Sent to the root of a return's page tree; it skips pages
// whose condition callback answers NO, visits the pages answered per return
// once in each return's turn, adds the spouse's return when the taxpayer says
// the spouse files too, and puts the form of the page it arrives at in use.
#include <string>

#include "interview/Interview.h"
#include "interview/InterviewCallbacks.h"
#include "model/Access.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/SpouseReturn.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"

namespace qm {

namespace {

constexpr int kForward = 1;
constexpr int kBackward = 2;

bool twoReturns() { return taxpayerNumber == 2; }

// The editor back at copy 0 and the first page of its form.
void editorReset() {
    currFormIndex = 0;
    if (currPageIndex != 1) {
        currPageIndex = 1;
        pageIndexChanged = true;
    }
}

void switchTo(int taxpayer) { currTaxpayer = taxpayer; }

bool lastOfParent(const InterviewPages* page) {
    return page->parent && static_cast<std::size_t>(page->currIndex) + 1 == page->parent->children.count();
}

InterviewPages* sibling(const InterviewPages* page, int offset) {
    if (!page->parent) return nullptr;
    const int i = page->currIndex + offset;
    return i < 0 ? nullptr : page->parent->children.objectAtIndex(static_cast<std::size_t>(i));
}

// The spouse's return is added from the walk: the steps of the navigation
// panel's command, without its question (the taxpayer answered it on the page).
void addSpouseFromInterview() {
    services().info("Please wait. The system is adding a new taxpayer...");
    if (thisWorkBook) {
        if (!getFieldValue("married", "ID", 0).isEmptyText()) thisWorkBook->maritalStatus = 1;
        if (!getFieldValue("common_law", "ID", 0).isEmptyText()) thisWorkBook->maritalStatus = 2;
    }
    joinSpouseReturn([] {});
    services().setTaxpayerItem(2, "Taxpayer 2");
    services().switchTaxpayer(1);
    if (Taxpayer* spouse = taxpayerAt(1); spouse && spouse->interviewPages) spouse->interviewPages->setShowed("I2mn2");
    services().info("");
}

std::string nextOf(InterviewPages* root, InterviewPages* page, std::string_view name);
std::string priorOf(InterviewPages* root, InterviewPages* page, std::string_view name);

}  // namespace

bool hasSpouse() {
    return !getFieldValue("married", "ID", 0).isEmptyText() || !getFieldValue("common_law", "ID", 0).isEmptyText();
}

bool askPageCondition(InterviewPages* page) {
    // The placeholder of the province slot has no name and no callback: it is skipped.
    if (!page || page->pageName.empty()) return false;
    Interview_callbacks::PageFn fn = Interview_callbacks::findPageCondition(page->pageName);
    if (!fn || !interview_callbacks) {
        reportFault("interview page " + page->pageName + " has no condition callback");
        return false;
    }
    return (interview_callbacks->*fn)(page);
}

InterviewPages* InterviewPages::findPage(std::string_view name) { return forwardStep(findPage2(name)); }

InterviewPages* InterviewPages::forwardStep(InterviewPages* page) {
    if (!page) return nullptr;
    InterviewPages* candidate =
        page->hasChildren() && !page->multiCopy ? page->children.objectAtIndex(0) : decidePage(page);
    return check_condition(candidate, kForward);
}

InterviewPages* InterviewPages::decidePage(InterviewPages* page) {
    if (!page || !page->parent) return nullptr;  // past the last page
    InterviewPages* parentPage = page->parent;
    if (lastOfParent(page)) {
        if (parentPage->multiCopy) return parentPage;
        if (page->spousePage && twoReturns() && currTaxpayer == 0) {
            switchTo(1);
            editorReset();
            return page;
        }
        return decidePage(parentPage);
    }
    if (page->spousePage) {
        if (twoReturns() && currTaxpayer == 0) {
            switchTo(1);
            editorReset();
            return page;
        }
        switchTo(0);
        editorReset();
        return sibling(page, 1);
    }
    if (page->bothTaxPayers) {
        switchTo(0);
        editorReset();
    }
    InterviewPages* next = sibling(page, 1);
    if (next && next->bothTaxPayers) {
        switchTo(0);
        editorReset();
    }
    return next;
}

InterviewPages* InterviewPages::check_condition(InterviewPages* page, int direction) {
    if (!page || !page->condition_show) return page;
    if (askPageCondition(page)) return page;
    if (direction == kForward) {
        if (page->spousePage) {
            if (twoReturns() && currTaxpayer == 0) {
                switchTo(1);
                return check_condition(page, kForward);
            }
            if (!twoReturns()) switchTo(0);
        }
        return findPage2(nextOf(this, lastChild(page), {}));
    }
    if (page->spousePage && twoReturns() && currTaxpayer == 1) {
        switchTo(0);
        return check_condition(page->hasChildren() ? lastChild(page) : page, kBackward);
    }
    if (page->spousePage) switchTo(0);
    return findPage2(priorOf(this, page, {}));
}

InterviewPages* InterviewPages::lastChild(InterviewPages* page) {
    if (!page || !page->hasChildren() || page->multiCopy) return page;
    InterviewPages* last = lastChild(page->children.objectAtIndex(page->children.count() - 1));
    if (!page->spousePage && last->spousePage && currTaxpayer == 0 && twoReturns()) {
        switchTo(1);
        editorReset();
    }
    return last;
}

InterviewPages* InterviewPages::stepBefore(InterviewPages* page) {
    if (!page || !page->parent) return nullptr;
    InterviewPages* parentPage = page->parent;
    if (page->currIndex == 0) {
        if (currTaxpayer == 1 && page->spousePage) {
            switchTo(0);
            editorReset();
            return page->hasChildren() ? lastChild(page) : page;
        }
        return parentPage->parent ? parentPage : nullptr;  // nothing comes before the first page
    }
    InterviewPages* before = sibling(page, -1);
    if (!twoReturns()) return lastChild(before);
    if (page->spousePage && currTaxpayer == 1) {
        switchTo(0);
        editorReset();
        return lastChild(page);
    }
    if (before->spousePage) {
        switchTo(1);
        editorReset();
    }
    return lastChild(before);
}

InterviewPages* InterviewPages::findPage1(std::string_view name) { return backwardStep(findPage2(name)); }

InterviewPages* InterviewPages::backwardStep(InterviewPages* page) {
    return page ? check_condition(stepBefore(page), kBackward) : nullptr;
}

namespace {

// Makes a page the current page of this tree and of the current return's.
void arriveAt(InterviewPages* root, InterviewPages* page) {
    root->currPage = page->pageName;
    if (Taxpayer* t = currentTaxpayer(); t && t->interviewPages) t->interviewPages->currPage = page->pageName;
}

// The form of the page arrived at is put in use and the editor made ready for it.
void prepareForm(InterviewPages* page) {
    if (page->formName.empty()) {
        currForm = "BLANK";
        editorReset();
        return;
    }
    Taxpayer* t = currentTaxpayer();
    if (!t) return;
    std::string form = page->formName;
    if (page->childForm) {
        FormBase* type = t->form(page->formName);
        const int copy = interviewFormIndex == kNoInterviewCopy ? 0 : interviewFormIndex;
        FormData* data = type ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
        const int slot = page->childFormNum;
        FormData* child = data && slot >= 1 && slot <= 3 ? data->childForms[static_cast<std::size_t>(slot - 1)] : nullptr;
        if (!child || !child->parent) return;
        form = child->parent->formName;
    }
    const int row = t->formList.indexOf(form);
    if (row < 0) return;
    if (t->formList.getFormType(row) != "D" && !t->formList.getFormUsed(row)) {
        t->formList.setFormUsed(row, true);
        services().generateFormList();
    }
    if (!page->fixFormIndex && !page->childForm) {
        editorReset();
        interviewFormIndex = 0;
    }
}

bool spouseTogether() {
    Taxpayer* t = currentTaxpayer();
    InterviewFlags* f = t ? t->interviewFlags("spouse_together") : nullptr;
    return f && f->flag;
}

// The walk forward from a page given by its node (the placeholder of the
// province slot has no name) or else by its name.
std::string nextOf(InterviewPages* root, InterviewPages* page, std::string_view name) {
    if (page) name = page->pageName;
    if (name != "I1mn1" && name != "I1mn2" && !checkID()) return "I2mn1";
    InterviewPages* next = nullptr;
    if (name == "I1mn1") {
        next = root->findPage2("I1mn2");
    } else if (name == "I1mn2") {
        next = root->findPage2("I2mn1");
    } else if (name == "I2mn1" && !(hasSpouse() && !twoReturns()) && (currTaxpayer == 1 || twoReturns())) {
        if (currTaxpayer == 1) {
            switchTo(0);
            next = root->findPage2("I2mn3");
        } else {
            switchTo(1);
            next = root->findPage2("I2mn1");
        }
    } else if (name == "I2mn2" && !twoReturns() && hasSpouse() && spouseTogether()) {
        addSpouseFromInterview();
        next = root->findPage2("I2mn1");
    } else {
        next = root->forwardStep(page ? page : root->findPage2(name));
    }
    if (!next) return {};
    arriveAt(root, next);
    prepareForm(next);
    return next->pageName;
}

std::string priorOf(InterviewPages* root, InterviewPages* page, std::string_view name) {
    if (page) name = page->pageName;
    InterviewPages* prior = nullptr;
    if (name == "I2mn3") {
        if (twoReturns() && currTaxpayer == 0) {
            switchTo(1);
            prior = root->findPage2("I2mn1");
        } else if (twoReturns()) {
            switchTo(0);
            prior = root->findPage2("I2mn3");
        } else {
            prior = root->check_condition(root->findPage2("I2mn5"), kBackward);
        }
    } else if (name == "I2mn1") {
        if (currTaxpayer == 1) {
            switchTo(0);
            prior = root->findPage2("I2mn1");
        } else {
            prior = root->findPage2("I1mn2");
        }
    } else {
        prior = root->backwardStep(page ? page : root->findPage2(name));
    }
    if (!prior) return {};
    arriveAt(root, prior);
    return prior->pageName;
}

// The forms follow the walk through the model's step.
[[maybe_unused]] const bool nextPageInstalled = [] {
    setNextPageHandler([](InterviewPages& root, std::string_view name) { return root.nextPage(name); });
    return true;
}();

}  // namespace

std::string InterviewPages::nextPage(std::string_view name) { return nextOf(this, nullptr, name); }

std::string InterviewPages::priorPage(std::string_view name) { return priorOf(this, nullptr, name); }

}  // namespace qm

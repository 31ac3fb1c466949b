/*
 * Carries out what the user does on an interview page: clicks on links, icons, boxes and buttons,
 * and copies dragged to the bin. The page's calls enter through callFromPage, which finds the
 * element and hands it to a handler; a click is then sorted by tag, and links and icons further by
 * id, title or href. Clicks, drags and drops first give way to a refused entry in the form editor,
 * which gets the focus back instead. The dragged copy's text waits in dataBuff between drag start
 * and drop. The flags loadByGo, loadByNavigate and noEditReload on viewInterview are set here
 * along with the page loads.
 */
#include "ui/InterviewForward.h"

#include <cstdlib>

#include "interview/InterviewCallbacks.h"
#include "interview/LinkProtocol.h"
#include "interview/QuickJump.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"
#include "ui/Controllers.h"
#include "ui/EditForward.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/Views.h"

namespace qm {

namespace {

// The element a node stands for: a text node counts as its parent element.
kit::dom::Element elementOf(const kit::dom::Node& node) {
    if (!node) return {};
    if (node.isElement()) return kit::dom::Element::from(node);
    return kit::dom::Element::from(node.parentNode());
}

// A page reached while the quick-jump drawer is open joins its list.
void addToQuickJump(const std::string& page) {
    if (!viewQuickJump || !viewQuickJump->showed) return;
    add_point(page);
    // The pointer is read from quickJumpPages only after add_point has run, and the drawer gives
    // up its old list first.
    viewQuickJump->setDataSource(nullptr);
    viewQuickJump->setDataSource(quickJumpPages.get());
}

// Empty when there is no current return or it has no interview pages; the callers pass the result
// straight to loadPage1.
std::string currentPageName() {
    Taxpayer* t = currentTaxpayer();
    return t && t->interviewPages ? t->interviewPages->currPage : std::string();
}

}  // namespace

// A name added here does nothing until callFromPage has a branch for it.
std::vector<std::string> InterviewForward::scriptMethods() const {
    return {"eventLinkClick", "eventDragStart", "eventDrop", "setFocus"};
}

void InterviewForward::callFromPage(kit::WebView& view, const std::string& method, const std::vector<std::string>& args) {
    if (&view != webView) return;
    // setFocus comes without an element, so it is handled before the argument check below would
    // drop it.
    if (method == "setFocus") {
        setFocus();
        return;
    }
    // The element comes as its tag and its index among the page's elements of that tag.
    if (args.size() < 2 || !view.document()) return;
    kit::dom::Element e = view.document()->elementAt(args[0], std::atoi(args[1].c_str()));
    if (!e) return;
    // Only a click reads a third argument, the tick state: {"INPUT", "3", "1"} is a ticked box,
    // and a missing third argument counts as not ticked.
    if (method == "eventLinkClick") eventLinkClick(e, args.size() > 2 && args[2] == "1");
    else if (method == "eventDragStart") eventDragStart(e);
    else if (method == "eventDrop") eventDrop(e);
}

// Has a side effect: when an entry is refused, the focus goes back to its field, and the caller
// must return without acting. EditForward::processEvent sets validationError for a refused input
// box and clears it once a value is accepted.
bool InterviewForward::refusedValuePending() {
    if (!validationError) return false;
    setFocus();
    return true;
}

void InterviewForward::setFocus() {
    if (viewEdit && viewEdit->editForward && !viewEdit->editForward->currValidField.empty())
        viewEdit->editForward->setInputElementFocus(viewEdit->editForward->currValidField);
}

void InterviewForward::eventLinkClick(kit::dom::Node node, bool ticked) {
    if (refusedValuePending() || !viewInterview) return;
    kit::dom::Element e = elementOf(node);
    if (!e) return;
    const std::string tag = e.tagName();
    // Handled before the review is closed and noEditReload reset, so opening a web address leaves
    // both as they are.
    if (tag == "A" && e.getAttribute("target") == "_blank") {
        // Only web addresses go to the browser, and never through a shell.
        const std::string href = e.getAttribute("href");
        if (isWebAddress(href)) openInBrowser(href);
        return;
    }
    // A spouse split from the editor sets this flag to keep the editor from being reloaded; a
    // click on the page starts with it cleared.
    viewInterview->noEditReload = false;
    services().closeReview();
    if (tag == "A") {
        clickLink(e);
    } else if (tag == "IMG") {
        clickIcon(e);
    } else if (tag == "INPUT") {
        const std::string type = e.getAttribute("type"), id = e.idName();
        if (type == "checkbox") {
            answerCheckbox(id, ticked);
            viewInterview->refresh();
        } else if (type == "radio") {
            answerRadio(id);
            viewInterview->refresh();
        }
    } else if (tag == "BUTTON") {
        // The button's id is looked up as a member function of interview_callbacks; an unknown id
        // does nothing.
        if (auto fn = Interview_callbacks::findButton(e.idName()); fn && interview_callbacks) (interview_callbacks->*fn)();
    }
}

// Relies on eventLinkClick having checked viewInterview, as clickIcon does.
void InterviewForward::clickLink(kit::dom::Element a) {
    viewInterview->loadByGo = false;
    // The tests run in order: error link, "form_" id, then plain page name. "income.htm" loads
    // page "income"; an href with a colon or slash matches no page.
    const std::string href = a.getAttribute("href"), id = a.idName();
    if (href.find("error.htm") != std::string::npos) {
        auto target = errorLink(id);
        if (!target || !viewEdit) return;
        // Without show, the block is only passed to setNamedSpan and no form is loaded. Otherwise
        // the form is loaded and the block is left in the delay fields with its form's name.
        if (!target->show) {
            viewEdit->setNamedSpan(target->block);
            return;
        }
        viewEdit->loadForm(target->form, target->copy, target->page);
        viewEdit->showBlockDelay = true;
        viewEdit->formDelay = target->form;
        viewEdit->blockDelay = target->block;
    } else if (id.rfind("form_", 0) == 0) {
        auto [form, copy] = copyLink(id, a.textContent());
        if (!viewEdit) return;
        viewEdit->loadForm(form, copy);
        // The copy is shown to be typed in: the keyboard goes with it.
        viewEdit->takeKeyboard();
    } else if (href.size() > 4 && href.compare(href.size() - 4, 4, ".htm") == 0 &&
               href.find_first_of(":/\\") == std::string::npos && href != "errorNext.htm") {
        // Another page of the interview folder, by its file name.
        viewInterview->loadPage1(href.substr(0, href.size() - 4));
    }
}

void InterviewForward::clickIcon(kit::dom::Element img) {
    const std::string title = img.getAttribute("title"), upper = upperCase(title), id = img.idName();
    kit::dom::Element parent = img.parentElement();
    if (parent && parent.getAttribute("href") == "javascript:history.back()") {
        if (webView) webView->callScript("goBack");
    } else if (upper == "REFRESH") {
        viewInterview->refresh();
    } else if (upper == "FORWARD") {
        walk(true);
    } else if (upper.rfind("GO_", 0) == 0) {
        // goLink gets the title in its own case; the upper-case text serves only for comparing.
        const std::string target = goLink(title);
        if (target.empty()) return;
        viewInterview->loadPage(target);
        addToQuickJump(target);
        viewInterview->loadByNavigate = false;
        viewInterview->loadByGo = true;
    } else if (upper == "BACK") {
        walk(false);
    } else if (upper == "QUICK JUMP") {
        jumplist1();
        if (viewQuickJump) {
            viewQuickJump->setDataSource(quickJumpPages.get());
            viewQuickJump->showView();
            viewQuickJump->reloadQJTree();
        }
    } else if (id.rfind("frm_", 0) == 0) {
        const std::string form = id.substr(4);
        viewInterview->loadByNavigate = false;
        // When no copy is added, the form list, the editor and the page stay as they are.
        if (!addCopy(form)) return;
        if (viewNavigate) viewNavigate->generateFormList();
        if (viewEdit) viewEdit->loadForm("BLANK", 0, 2);
        viewInterview->addFormList(viewInterview->findPoint(form), form);
        // Called after addFormList, so that the page registers its handlers with the new list in
        // place.
        if (webView) webView->callScript("registerEventHandler");
    } else if (title.rfind("split_", 0) == 0) {
        const std::string rest = title.substr(6);
        // The last underscore parts form from copy, and copies count from 1 in the title:
        // "split_T5_2" gives form "T5" and copy index 1. The page is loaded again only if the
        // split went through, since split2Spouse returns -1 otherwise.
        const std::size_t sep = rest.rfind('_');
        if (sep == std::string::npos || !viewEdit) return;
        if (viewEdit->split2Spouse(rest.substr(0, sep), intValue(rest.substr(sep + 1)) - 1) >= 0)
            viewInterview->loadPage1(currentPageName());
    }
}

void InterviewForward::walk(bool forward) {
    const WalkStep step = forward ? walkForward(viewInterview->getUrl()) : walkBack(viewInterview->getUrl());
    if (step.page.empty()) return;
    follow(step.page, step.returnChanged);
    if (forward) addToQuickJump(step.page);
}

void InterviewForward::follow(const std::string& page, bool returnChanged) {
    if (returnChanged && viewNavigate) {
        // The list's rows run one ahead of currTaxpayer: return 0 is row 1.
        viewNavigate->cmbTaxpayer.selectItemAtIndex(currTaxpayer + 1);
        viewNavigate->cmbTaxpayer_click();
        viewNavigate->generateFormList();
    }
    if (returnChanged) viewInterview->loadPage1(page);
    else viewInterview->loadPage(page);
    viewInterview->loadByNavigate = true;
    viewInterview->loadByGo = false;
}

void InterviewForward::eventDragStart(kit::dom::Node node) {
    if (refusedValuePending()) return;
    kit::dom::Element e = elementOf(node);
    // Only a copy link starts a drag that a drop on the bin acts on.
    auto text = e ? dragText(e.idName(), e.textContent()) : std::nullopt;
    // A drag of anything but a copy link empties the buffer, so an earlier drag's copy cannot be
    // dropped by it.
    dataBuff = text ? *text : std::string();
}

void InterviewForward::eventDrop(kit::dom::Node node) {
    if (refusedValuePending()) return;
    kit::dom::Element e = elementOf(node);
    if (!e || e.idName() != "bin") return;
    // A drop acts once, on the copy of the drag that led to it.
    const std::string buffer = dataBuff;
    dataBuff.clear();
    if (!viewInterview || !dropCopy(buffer)) return;
    viewInterview->loadByNavigate = true;
    viewInterview->noEditReload = false;
    viewInterview->loadPage1(currentPageName());
    if (viewNavigate) viewNavigate->generateFormList();
}

}  // namespace qm

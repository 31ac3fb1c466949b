/*
 * Runs the interview pane: loads a page, fills it in for the current taxpayer and brings a
 * matching form up in the editor. loadPage leads to loadPage1, which first writes a generated page
 * anew; when the load ends, didFinishLoad has decorate rewrite the page, then passes loadFormLocal
 * to editorFollowUp as the way to open a form, and last hooks up the page's script. What decorate
 * changes lives only in the loaded document, so recordStatus has to read the checkboxes before
 * another page replaces it.
 */
#include "ui/ViewInterview.h"

#include <filesystem>

#include "interview/Interview.h"
#include "model/Access.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "ui/InterviewForward.h"
#include "ui/ViewEdit.h"
#include "ui/ViewNavigate.h"
#include "ui/Views.h"

namespace qm {

namespace {
// The order matters: cmbScrZoom gets its items from this array, and cmbScrZoom_Click uses the
// chosen item's index to look the step up here.
const int kSteps[] = {-3, -2, -1, 0, 1, 2, 3};
const char* kSections[] = {"Start", "Identification", "Income", "Credits", "Summary", "Filing"};

// Gives "-3", "0" or "+2". The same text fills the zoom list and finds an item in it again, so
// both uses must go through here.
std::string stepText(int step) { return step > 0 ? "+" + std::to_string(step) : std::to_string(step); }

// The file name of a page address, less its extension.
std::string pageOf(const std::string& url) {
    // Only the last dot is cut: "pages/a.b.htm" gives "a.b".
    std::string name = std::filesystem::path(url).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Added at the end, where a declaration overrides an earlier one for the same property. Nothing is
// put between the two texts, so the added style must bring its own leading semicolon if the old
// one lacks a closing one.
void appendStyle(kit::dom::Element e, const std::string& style) { e.setStyle(e.style() + style); }

// Hides the element children of a block span: each takes the span's own style and ";display:none".
void hideChildren(const kit::dom::Element& span) {
    for (kit::dom::Element c : span.children()) c.setStyle(span.style() + kHidden);
}

// The presence of the attribute is what counts, whatever its value, so unticking removes it.
// recordStatus reads the same attribute.
void setChecked(kit::dom::Element e, bool on) {
    if (on) e.setAttribute("checked", "checked");
    else if (e.hasAttribute("checked")) e.removeAttribute("checked");
}
}  // namespace

ViewInterview::ViewInterview(kit::Window* main) : mainWindow(main) {
    interviewForward = std::make_unique<InterviewForward>();
    setViewInterview(this);
    interviewFormIndex = kNoInterviewCopy;
    for (int s : kSteps) cmbScrZoom.addItem(stepText(s));
    cmbScrZoom.setToolTip("Zoom");
    cmbScrZoom.setAction([this](kit::Control&) { cmbScrZoom_Click(); });
    // The count and the loop below must match the number of entries in kSections.
    tbsInterview.setSegmentCount(6);
    for (int i = 0; i < 6; ++i) tbsInterview.setLabel(kSections[i], i);
    tbsInterview.setAction([this](kit::Control&) { tbsInterview_Click(); });
    cmbUp.setToolTip("Collapse the interview");
    cmbDown.setToolTip("Show the interview");
    cmbUp.setAction([this](kit::Control&) { cmbUp_Click(); });
    cmbDown.setAction([this](kit::Control&) { cmbDown_Click(); });
    // The interview starts out shown, so only the collapse button is visible; cmbUp_Click and
    // cmbDown_Click then swap the two.
    cmbDown.setHidden(true);
    webView.setDelegate(this);
}

ViewInterview::~ViewInterview() {
    if (viewInterview == this) setViewInterview(nullptr);
}

void ViewInterview::loadPage(const std::string& page) {
    // Asking for the page already shown does nothing. refresh calls loadPage1 directly to get past
    // this test.
    if (page == pageShown) return;
    loadPage1(page);
}

void ViewInterview::loadPage1(const std::string& page) {
    pageShown = page;
    // A generated page is written anew from its template before it loads.
    std::string generated;
    // The text stays empty without a taxpayer, without interview pages or for a page that is not
    // dynamic, and the page's file is then loaded as it is.
    if (Taxpayer* t = currentTaxpayer(); t && t->interviewPages)
        if (InterviewPages* node = t->interviewPages->findPage2(page); node && node->dynamic)
            generated = t->interviewPages->genPage(page);
    const std::string file = interviewPageFile(page);
    // A generated page that could not be written (the user's folder is not
    // writable) is shown from its text, under its own address, so the walk goes on.
    std::error_code ec;
    // With an error code, exists returns false instead of throwing when the file cannot be
    // examined, so that case also falls back to the text.
    if (!generated.empty() && !std::filesystem::exists(file, ec)) webView.loadHTML(generated, file);
    else webView.loadFile(file);
}

void ViewInterview::refresh() {
    if (!pageShown.empty()) loadPage1(pageShown);
}

// Despite its name this gives the page name without folder or extension, and an empty string while
// nothing is loaded.
std::string ViewInterview::getUrl() const { return webView.url().empty() ? std::string() : pageOf(webView.url()); }

void ViewInterview::loadFormLocal(const std::string& form, int copy) {
    if (!viewEdit) return;
    auto shown = localFormCopy(form, copy);
    // Without a form copy to show, the editor stays on what it has.
    if (!shown) return;
    InterviewPages* node = currentTaxpayer() && currentTaxpayer()->interviewPages
                               ? currentTaxpayer()->interviewPages->currPageNode()
                               : nullptr;
    // The current form, copy and page move only when the interview's current page has a child
    // form, and they are set before loadForm is called. On other pages the editor may change while
    // these globals keep their values.
    if (node && node->childForm) {
        currForm = shown->first;
        currFormIndex = shown->second;
        currPageIndex = 1;
    }
    // A page without a form has the editor's neutral page beside it.
    viewEdit->loadForm(shown->first, shown->second, shown->first == "BLANK" ? 2 : 0);
}

void ViewInterview::setScrZoom(int step) {
    // A step of 2 selects "+2". A step outside -3 to 3, such as 5, has no item, so the selection
    // is cleared rather than left on a wrong step.
    if (!cmbScrZoom.selectItemWithTitle(stepText(step))) cmbScrZoom.selectItemAtIndex(-1);
}

void ViewInterview::cmbScrZoom_Click() {
    int i = cmbScrZoom.indexOfSelectedItem();
    // A negative index means nothing is selected and must not reach kSteps. Index 5 stands for
    // step +2.
    if (i < 0 || !viewEdit) return;
    viewEdit->setScrRate1(kSteps[i]);
}

void ViewInterview::cmbUp_Click() {
    webView.setHidden(true);
    cmbUp.setHidden(true);
    cmbDown.setHidden(false);
}

void ViewInterview::cmbDown_Click() {
    webView.setHidden(false);
    cmbDown.setHidden(true);
    cmbUp.setHidden(false);
}

void ViewInterview::tbsInterview_Click() {
    MsgBox("You can only use the three icons at the bottom of each interview page to go through interview pages.\n\n"
           "Use the page list icon on the right to directly jump to any previously visited interview page.");
    // The click has already moved the tab, so it is put back to the section of the page on
    // display. Sections count from 1 and segments from 0: section 3 is segment 2.
    if (const int section = pageSection(getUrl()); section > 0) tbsInterview.setSelectedSegment(section - 1);
}

void ViewInterview::recordStatus() {
    kit::dom::Document* doc = webView.document();
    Taxpayer* t = currentTaxpayer();
    if (!doc || !t) return;
    // A checkbox is matched to its flag by its id; one whose id has no flag is passed over.
    for (const kit::dom::Element& in : doc->getElementsByTagName("input"))
        if (in.getAttribute("type") == "checkbox")
            if (InterviewFlags* f = t->interviewFlags(in.idName())) f->flag = in.hasAttribute("checked");
}

// The list for form T3 has the id "form_T3". When there is none, an empty element comes back,
// which addFormList accepts and ignores.
kit::dom::Element ViewInterview::findPoint(const std::string& form) const {
    kit::dom::Document* doc = webView.document();
    if (!doc) return {};
    for (const kit::dom::Element& ul : doc->getElementsByTagName("ul"))
        if (ul.idName() == "form_" + form) return ul;
    return {};
}

void ViewInterview::addFormList(kit::dom::Element list, const std::string& form) {
    if (!list) return;
    // No value from copyListUpdate means the list is to stay as it is, which differs from an empty
    // text that would clear it.
    if (auto html = copyListUpdate(form, ViewNavigate::isSlip(form), list.innerHTML())) list.setInnerHTML(*html);
}

void ViewInterview::didFinishLoad(kit::WebView& view) {
    if (&view != &webView || !view.document()) return;
    if (!view.document()->body()) {
        // One more try: a page that has no BODY is not reloaded for ever.
        if (bodyRetries_++ == 0) view.reload();
        return;
    }
    // A page with a body resets the count, so a later page without one gets its own single retry.
    bodyRetries_ = 0;
    // Taken from the address that really loaded, so that refresh and the test in loadPage work
    // with the page on display even if it was not reached through loadPage1.
    pageShown = getUrl();
    decorate();
    // This name stands for the editor's page when the editor is absent or has no loaded body yet.
    std::string editorPage = "BLANK";
    if (viewEdit && viewEdit->viewEdit.document() && viewEdit->viewEdit.document()->body())
        editorPage = pageOf(viewEdit->viewEdit.url());
    editorFollowUp(*this, editorPage, [this](const std::string& form, int copy) { loadFormLocal(form, copy); });
    // The object is set before the call, so the page's script can already find it under this name
    // when its handlers are registered.
    webView.setScriptObject("InterviewForward", interviewForward.get());
    webView.callScript("registerEventHandler");
}

void ViewInterview::decorate() {
    kit::dom::Document* doc = webView.document();
    if (!doc) return;
    interviewForward->setWebView(&webView);
    const std::string page = getUrl();
    const bool two = taxpayerNumber == 2;
    // currTaxpayer counts from 0, with 1 for the spouse, while taxpayerNumber is the number of
    // returns; the two must not be mixed up.
    const char* ownColour = currTaxpayer == 1 ? kSpouseColour : kTaxpayerColour;
    FormData* copy = spanCopy(page);
    for (kit::dom::Element span : doc->getElementsByTagName("span")) {
        const std::string id = span.idName();
        if (id == "couple") {
            // In a single return the page's own wording stays. The same holds for couple2, whereas
            // couple1 is filled in either way because the first taxpayer is there in both cases.
            if (!two) continue;
            span.setInnerHTML(getTaxpayerStr(currTaxpayer));
            appendStyle(span, ownColour);
        } else if (id == "couple1") {
            span.setInnerHTML(getTaxpayerStr(0));
            appendStyle(span, kTaxpayerColour);
        } else if (id == "couple2") {
            if (!two) continue;
            span.setInnerHTML(getTaxpayerStr(1));
            appendStyle(span, kSpouseColour);
        } else if (id == "formAlias") {
            span.setInnerHTML(getAliasStr(page));
            appendStyle(span, ownColour);
        } else if (ValueSpan v = valueSpan(id); v.kind != SpanKind::None) {
            // A value span on a page without a form has nothing to read: it stays as the page has it.
            if (!copy) continue;
            SpanEffect effect = spanEffect(v, copy);
            // Hiding comes first: if an effect also carries html, that replaces the children just
            // hidden and is itself not hidden by this step.
            if (effect.hide) hideChildren(span);
            if (effect.html) span.setInnerHTML(*effect.html);
        }
    }
    if (currTaxpayer == 1)
        if (kit::dom::Element body = doc->body()) appendStyle(body, kSpouseBackground);
    for (kit::dom::Element ul : doc->getElementsByTagName("ul")) {
        const std::string id = ul.idName();
        // The length test drops a bare "form_", which names no form. "form_T3" passes on "T3".
        if (id.size() > 5 && id.rfind("form_", 0) == 0) addFormList(ul, id.substr(5));
    }
    if (!two)
        for (kit::dom::Element a : doc->getElementsByTagName("a"))
            if (a.idName() == "couple") appendStyle(a, kHidden);
    // Rows about the two returns prepared together, and rows about the person's spouse.
    const bool spouse = hasSpouse();
    for (kit::dom::Element tr : doc->getElementsByTagName("tr")) {
        const std::string id = tr.idName();
        if ((id == "second" && !two) || (id == "spouse" && !spouse)) appendStyle(tr, kHidden);
    }
    // Page sections count from 1; a page without a section leaves the tab alone.
    if (const int section = pageSection(page); section > 0 && tbsInterview.selectedSegment() != section - 1)
        tbsInterview.setSelectedSegment(section - 1);
    for (kit::dom::Element in : doc->getElementsByTagName("input")) {
        const std::string type = in.getAttribute("type"), id = in.idName();
        if (type == "checkbox") {
            // A checkbox is set both ways, so a tick written in the page file does not survive
            // when checkboxTicked says no. A radio button is only switched on here; otherwise it
            // keeps the state the page gave it.
            setChecked(in, checkboxTicked(id));
            if (checkboxDisabled(id)) in.setAttribute("disabled", "disabled");
            else if (in.hasAttribute("disabled")) in.removeAttribute("disabled");
        } else if (type == "radio" && radioTicked(id)) {
            setChecked(in, true);
        }
    }
}

}  // namespace qm

/*
 * Runs the editor: it starts the model, answers the menus and shows form pages in a web view, kept
 * in step with the return. Showing a page takes two steps: loadForm settles form, copy and page in
 * shared variables and starts the load, then didFinishLoad sets zoom, widths, values, tabs and
 * marks from them. What must wait for a page, such as a field to mark, stays in the delay
 * variables until then. The last page that came up is remembered, so a failed load can go back to
 * it. awakeFromNib sets the folders and must run before a page is asked for.
 */
#include "ui/ViewEdit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "file/CarryForward.h"
#include "filing/Interpreter.h"
#include "interview/Interview.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/FormCommands.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/PageFiles.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "platform/Foundation.h"
#include "platform/UserDefaults.h"
#include "review/Review.h"
#include "ui/AppDelegate.h"
#include "ui/Controllers.h"
#include "ui/ViewHelp.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/ViewReview.h"
#include "ui/ViewSearch.h"
#include "ui/Views.h"
#include "ui/kit/Application.h"

namespace qm {

namespace {

// Splits at white space; a run of blanks gives no empty word, and an empty text gives an empty
// list.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The leading semicolon lets this follow a style that does not end in one. clearSpan recognises a
// highlighted cell by exactly this ending, so nothing may be appended after it while the highlight
// stands.
const std::string kHighlight = "; background:#F0C2D2";

}  // namespace

void openInBrowser(const std::string& address) { kit::Application::shared().openURL(address); }

ViewEdit::ViewEdit(FormCatalogue forms) : forms_(forms) {
    editForward = std::make_unique<EditForward>();
    init_define();
    appDelegate = std::make_unique<AppDelegate>();
    kit::Application::shared().setDelegate(appDelegate.get());
    setViewEdit(this);

    viewEdit.setDelegate(this);
    tabPage.setAction([this](kit::Control&) { tabPage_Click(); });
    pageArrowLeft.setAction([this](kit::Control&) { leftPageButton_Click(); });
    pageArrowRight.setAction([this](kit::Control&) { rightPageButton_Click(); });
    cmdHelp.setAction([this](kit::Control&) { cmdHelp_Click(); });
    // Stays disabled until a field that has a help page gets the focus.
    cmdHelp.setEnabled(false);
    cmdOK.setAction([this](kit::Control&) { cmdOK_Click(); });
    cmdCancel.setAction([this](kit::Control&) { cmdCancel_Click(); });
    List1.addTableColumn({"source", ""});

    mnuFileNew.setAction([this](kit::Control&) { mnuFileNew_Click(); });
    mnuFileOpen.setAction([this](kit::Control&) { mnuFileOpen_Click(); });
    mnuFileSave.setAction([this](kit::Control&) { mnuFileSave_Click(); });
    mnuFileSaveAs.setAction([this](kit::Control&) { mnuFileSaveAs_Click(); });
    mnuFileCarryForward.setAction([this](kit::Control&) { mnuFileCarryForward_Click(); });
    mnuFilePrint.setAction([this](kit::Control&) { mnuFilePrint_Click(); });
    mnuFilePrintAll.setAction([this](kit::Control&) { mnuFilePrintAll_Click(); });
    mnuFormSearch.setAction([this](kit::Control&) { mnuFormSearch_Click(); });
    mnuFormDelete.setAction([this](kit::Control&) { mnuFormDelete_Click(); });
    mnuFormSpouse.setAction([this](kit::Control&) { mnuFormSpouse_Click(); });
    mnuSummary.setAction([this](kit::Control&) { mnuSummary_Click(); });
    mnuTaxReturnReviewReturn.setAction([this](kit::Control&) { mnuTaxReturnReviewTaxReturn_Click(); });
    mnuTaxReturnCreateNetfile.setAction([this](kit::Control&) { menuTaxReturnCreateNetfile_Click(); });
    mnuHelpFAQ.setAction([this](kit::Control&) { mnuHelpFAQ_Click(); });
    mnuUpdates.setAction([this](kit::Control&) { mnuUpdates_Click(); });
    for (kit::MenuItem* m : menuItems())
        m->setValidator([this](const kit::MenuItem& item) { return validateMenuItem(item); });

    // The calculation sources and the print preview are sheets over the main window.
    viewSource.setSheet(true);
    viewPrintLocal.setSheet(true);
    // A command is not offered while the sheet it shows is shown.
    mnuFilePrint.setShowsSheet(&viewPrintLocal);
    mnuFilePrintAll.setShowsSheet(&viewPrintLocal);
    mnuTaxReturnCreateNetfile.setShowsSheet(&netfileMsg);
    // The commands that ask first end the sheets once they go ahead.
    for (kit::MenuItem* m : {&mnuFileNew, &mnuFileOpen, &mnuFileSave, &mnuFileSaveAs, &mnuFileCarryForward,
                             &mnuFilePrint, &mnuFilePrintAll, &mnuFormDelete, &mnuFormSpouse,
                             &mnuTaxReturnCreateNetfile, &mnuUpdates})
        m->setEndsSheetsItself();
    viewSource.add(List1);
    viewSource.add(cmdOK);
    viewSource.add(cmdCancel);
    initNetfileMsg();
    ProgressBar1.setHidden(true);
}

ViewEdit::~ViewEdit() {
    reviewWindow.reset();
    helpController.reset();
    editForward.reset();
    if (qm::viewEdit == this) setViewEdit(nullptr);
    kit::Application& app = kit::Application::shared();
    // Another delegate may have been set meanwhile; only the one owned here is withdrawn, before
    // it is destroyed with the editor.
    if (app.delegate() == appDelegate.get()) app.setDelegate(nullptr);
}

void ViewEdit::placeIn(kit::Window& main) {
    main.add(infoBox, "status");
    main.add(ProgressBar1, "progress");
    main.add(lblPage, "editor.label");
    main.add(pageArrowLeft, "editor.arrowLeft");
    main.add(tabPage, "editor.tabs");
    main.add(pageArrowRight, "editor.arrowRight");
    main.add(cmdHelp, "editor.tools");
    main.add(viewEdit, "editor.page");
    for (kit::MenuItem* m : menuItems())
        main.add(*m);
    if (viewSearch) mnuFormSearch.setShowsSheet(&viewSearch->viewSearchLocal);
}

// Made at the first call and kept for the later ones. The browser's root folder is taken from
// installDir at that moment, so awakeFromNib must have set it before.
ViewHelp& ViewEdit::help() {
    if (!helpController) {
        helpController = std::make_unique<ViewHelp>();
        helpController->wbHelpBrowser.setRootFolder(installDir);
        helpController->awakeFromNib();
    }
    return *helpController;
}

// ----- start-up -----

void ViewEdit::awakeFromNib() {
    List1.setDataSource(editForward.get());
    List1.setDoubleAction([this](kit::Control&) { gotoSource1(); });
    // The folders set further down are built from installDir, so it comes first.
    installDir = myAppDirectory + "/config/";
    setDataFolder(installDir);
    init_windows();
    // The model start-up, replacing a model built before.
    resetModel();
    MDIForm1 = std::make_unique<MDIForm>(forms_);
    validation = true;
    formDir = installDir + "Forms/";
    helpDir = installDir + "HelpFiles/";
    stepDir = installDir + "Wayguide/";
    interviewDir = installDir + "Interview/";
    printDir = installDir + "Print/";
    viewEdit.setRootFolder(installDir);
    if (viewInterview) {
        viewInterview->webView.setRootFolder(installDir);
        viewInterview->webView.setOtherFolder(generatedPagesFolder());
    }
    // The zoom list has to be read before initWindows, whose setScrRate looks the current form up
    // in it.
    readZoomRate();
    initWindows();
    currPageIndex = 1;
    loadID();
    viewEdit.setMaintainsBackForwardList(false);
    viewEdit.setReusesDocument(true);
}

void ViewEdit::init_windows() {
    if (thisWorkBook) thisWorkBook->Workbook_Open();
}

void ViewEdit::initWindows() {
    if (viewChart) viewChart->setValues();
    if (viewNavigate) viewNavigate->initFormList();
    setScrRate();
    setPrtRate();
    if (viewInterview) viewInterview->loadPage("I1mn1");
    initDone = true;
}

// ----- menu commands -----

void ViewEdit::mnuFileNew_Click() {
    // A refused entry stops the command here, before the file commands can replace the return it
    // belongs to.
    if (validateField1() && thisWorkBook) leavingFileCommands().newTaxFile();
}
void ViewEdit::mnuFileOpen_Click() {
    if (validateField1() && thisWorkBook) leavingFileCommands().openTaxFile();
}
// The commands that ask first close the review only once they go ahead.
// Saving leaves the form as it was: the box the entry was taken from gets
// the keyboard back once the file is written (or the panel cancelled).
void ViewEdit::mnuFileSave_Click() {
    if (!validateField1() || !thisWorkBook) return;
    leavingFileCommands().saveTaxFile();
    giveKeyboardBack();
}
void ViewEdit::mnuFileSaveAs_Click() {
    if (!validateField1() || !thisWorkBook) return;
    leavingFileCommands().saveAsTaxFile();
    giveKeyboardBack();
}
void ViewEdit::mnuFileCarryForward_Click() {
    if (!validateField1() || !thisWorkBook) return;
    // Last year's values take the place of those shown: the page is shown
    // anew with them, and what it still sends from before is dropped.
    bool carrying = false;
    // The callback runs when the command goes ahead and sets the flag read after the call; if it
    // never runs, the flag stays false and the page is not reloaded.
    LastYearFile([&carrying] {
        commandGoesAhead();
        services().leaveReturnShown();
        carrying = true;
    }).openCarryForward();
    if (carrying) viewEdit.reload();
}
void ViewEdit::menuTaxReturnCreateNetfile_Click() {
    // The value being typed is committed first.
    if (validateField1()) thisInterpreter->output_netfile(commandGoesAhead);
}
void ViewEdit::mnuTaxReturnReviewTaxReturn_Click() {
    // The review runs once the identification form is complete.
    if (!validateField() || !checkID() || !thisReview) return;
    // The review window is made once and used again; it has to exist before review_return fills
    // it.
    if (!reviewWindow) reviewWindow = std::make_unique<ViewReview>();
    thisReview->review_return();
}

// The one list used both to give the items their validator and to place them in the window: a new
// menu item missing here gets neither.
std::vector<kit::MenuItem*> ViewEdit::menuItems() {
    return {&mnuFileNew,    &mnuFileOpen,   &mnuFileSave,   &mnuFileSaveAs,
            &mnuFileCarryForward, &mnuFilePrint, &mnuFilePrintAll, &mnuFormSearch,
            &mnuFormDelete, &mnuFormSpouse, &mnuSummary,    &mnuTaxReturnReviewReturn,
            &mnuTaxReturnCreateNetfile, &mnuHelpFAQ, &mnuUpdates};
}

bool ViewEdit::validateMenuItem(const kit::MenuItem& item) const {
    // The item is recognised by its title, so a change of the menu text has to be made here too,
    // or the command stays offered for taxpayerNumber 1.
    if (item.title() == "Split T3/T5 between Spouses" && taxpayerNumber == 1) return false;
    return true;
}

// ----- help and updates -----

std::string ViewEdit::updateServer() {
    // The slash lets the caller append a path directly: a setting ending in "updates" comes back
    // as "updates/". An empty setting stays empty, which mnuUpdates_Click takes as no server set.
    std::string s = UserDefaults::stringForKey("UpdateServer");
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

void ViewEdit::showHelpPage(const std::string& path) {
    // With the error code passed in, a path that can't be examined counts as no file instead of
    // raising an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // The help window would stay empty: say so instead.
        MsgBox("There is no help page for this line yet.");
        return;
    }
    ViewHelp& h = help();
    h.showWindow();
    h.loadFile(path);
}

void ViewEdit::mnuHelpFAQ_Click() {
    if (validateField()) showHelpPage(helpDir + "faq.htm");
}

void ViewEdit::cmdHelp_Click() {
    if (!helpFile.empty()) showHelpPage(stepDir + "ref/" + helpFile + ".htm");
}

void ViewEdit::mnuUpdates_Click() {
    if (!validateField1()) return;
    // The answer 0 means the person declined; nothing has been changed or closed by then.
    if (getMsgBox("Software is going to check for latest release. Please make sure that you have Internet connection.") == 0)
        return;
    commandGoesAhead();
    info("Checking for updates...");
    ViewHelp& h = help();
    h.showWindow();
    // The window is taken off the screen again at once: its browser loads the version page out of
    // sight.
    h.window.orderOut();
    std::string server = updateServer();
    if (server.empty()) {
        // No update server is set: nothing can be reached.
        info("");
        MsgBox("Unable to check updates. Please verify if Internet connection is available.");
        return;
    }
    h.wbHelpBrowser.loadURL(server + "mac/updates/" + taxYearText + "/version.htm");
}

// ----- page files, zoom and page tabs -----

std::string ViewEdit::idFormName(const std::string& form, int page) const {
    // Page 0 stands for the first page, so 0 and 1 give the same file name. The province takes
    // part in the name, so one form can have a different page file in each.
    return pageFileName(form, page == 0 ? 1 : page, currProvince);
}

// Runs before loadForm changes currForm, so a missing page file never replaces the form on screen.
// On failure it tells the person and puts the shared variables back, because a caller such as
// tabPage_Click may already have changed them.
bool ViewEdit::canShowForm(const std::string& formName, int page) {
    std::string name = page <= 1 ? idFormName(formName) : idFormName(formName, page);
    std::error_code ec;
    if (std::filesystem::exists(formDir + name + ".htm", ec)) return true;
    MsgBox("Form " + formName + " can't be shown: this version of Quillmark has no page for it yet.");
    backToShownForm();
    return false;
}

// shown_ is filled at the end of a successful load, so it names the page really on screen.
// Example: a click on the tab of page 3 sets currPageIndex to 3 while page 2 is shown; if page 3
// has no file, the index returns to 2 and the tabs are labelled again to match.
void ViewEdit::backToShownForm() {
    currForm = shown_.form;
    currFormIndex = shown_.copy;
    currPageIndex = shown_.page;
    pageBase = shown_.pageBase;
    info("");
    if (viewNavigate) viewNavigate->idForm(formRowText(currForm, currFormIndex));
    labelTabs();
}

void ViewEdit::loadForm(const std::string& formName, int copy, int page) {
    if (!canShowForm(formName, page)) return;
    info("Loading form...");
    currForm = formName;
    currFormIndex = copy;
    currPageIndex = page == 0 ? 1 : page;
    // The flag holds for one load. A tab click sets it so that the row of tabs stays where the
    // arrows moved it; a load without it starts the row at page 1 again.
    if (freezePageBase) freezePageBase = false;
    else pageBase = 0;

    Taxpayer* t = currentTaxpayer();
    int row = t ? t->formList.indexOf(formName) : -1;
    if (row >= 0) {
        const FormItem& item = t->formList.items[static_cast<std::size_t>(row)];
        // Types "D" and "C" and forms already in use are shown as they are. Of the others, the
        // first copy is switched on by being opened, while a later copy is replaced by the blank
        // page.
        bool shownAsIs = item.type == "D" || item.type == "C" || item.used;
        if (!shownAsIs) {
            if (copy == 0) {
                t->switchFormOn(row);
            } else {
                currForm = "BLANK";
                currFormIndex = 0;
                currPageIndex = 1;
            }
        }
    }
    FormBase* type = t ? t->form(currForm) : nullptr;
    // A copy number past the last one falls back to page 1 of the first copy: with 2 copies, index
    // 2 is greater than 1 and becomes 0. The cast comes before the subtraction because an unsigned
    // count of 0 would wrap round to a huge number.
    if (type && currFormIndex > static_cast<int>(type->copyCount()) - 1) {
        currFormIndex = 0;
        currPageIndex = 1;
    }
    std::string name = currPageIndex == 1 ? idFormName(currForm) : idFormName(currForm, currPageIndex);
    viewEdit.loadFile(formDir + name + ".htm");
}

void ViewEdit::loadID() {
    // Goes straight to the identification form, without loadForm's look at the form list or its
    // check that the page file exists.
    currForm = "ID";
    currFormIndex = 0;
    currPageIndex = 1;
    pageBase = 0;
    viewEdit.loadFile(formDir + idFormName("ID", 0) + ".htm");
}

// currForm and the copy stay as they are, so didFinishLoad treats the page as belonging to them.
void ViewEdit::loadUrl(const std::string& path) {
    pageBase = 0;
    viewEdit.loadFile(path);
}

void ViewEdit::info(const std::string& text) {
    infoBox.setStringValue(text);
    // Draws the text at once; otherwise it would appear only after the work that follows has let
    // the window redraw.
    kit::Application::shared().displayNow();
}

// Each row gives a form, its screen zoom and its print zoom: "T4 2 -1" stores 2 and -1 for T4.
// Reading stops at the first empty line or after 200 rows, and a missing file leaves the list
// empty. A zoom that is not a number is stored as 0.
void ViewEdit::readZoomRate() {
    zoomCount = 0;
    std::ifstream in(installDir + "zoom.lst", std::ios::binary);
    if (!in) return;
    for (std::string line; zoomCount < 200 && std::getline(in, line);) {
        // The file is opened as binary, so a line ending of carriage return and newline leaves the
        // return in the text; without this, an empty line would not be seen as the end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        std::vector<std::string> w = words(line);
        if (w.size() < 3) continue;  // not a row of the list
        zoomForm[static_cast<std::size_t>(zoomCount)] = w[0];
        zoomScrRate[static_cast<std::size_t>(zoomCount)] = std::atoi(w[1].c_str());
        zoomPrtRate[static_cast<std::size_t>(zoomCount)] = std::atoi(w[2].c_str());
        ++zoomCount;
    }
}

int ViewEdit::zoomIndex(const std::string& formText) const {
    // Only the first word counts, so the row text "T4 (2)" is looked up as "T4". Without a space
    // the whole text is taken.
    std::string first = formText.substr(0, formText.find(' '));
    for (int i = 0; i < zoomCount; ++i)
        if (zoomForm[static_cast<std::size_t>(i)] == first) return i;
    return -1;
}

// The rate is a number of steps: 2 makes the text larger twice, -1 smaller once, and 0 runs
// neither loop. The steps add to the size the view already has, so didFinishLoad first undoes the
// earlier ones. A form not in the list keeps the rate in currZoomRate.
void ViewEdit::setScrRate() {
    int i = zoomIndex(currForm);
    if (i >= 0) currZoomRate = zoomScrRate[static_cast<std::size_t>(i)];
    if (viewInterview) viewInterview->setScrZoom(currZoomRate);
    for (int k = 0; k < currZoomRate; ++k) viewEdit.makeTextLarger();
    for (int k = 0; k > currZoomRate; --k) viewEdit.makeTextSmaller();
}

// The new step is kept in memory only. The form is loaded again because didFinishLoad is where the
// old steps are undone and the new ones made.
void ViewEdit::setScrRate1(int step) {
    int i = zoomIndex(currForm);
    if (i >= 0) zoomScrRate[static_cast<std::size_t>(i)] = step;
    loadForm(currForm, currFormIndex, currPageIndex);
}

// At most four tabs are shown, beginning after pageBase. With 6 pages and pageBase 1 they read
// Page2 to Page5, and page 3 is segment 3 - 1 - 1 = 1. With no copy shown there are no tabs.
void ViewEdit::labelTabs() {
    FormData* copy = shownCopy();
    int p = copy ? copy->pageNum : 0;
    tabPage.setHidden(false);
    bool arrows = p > 4;
    pageArrowLeft.setHidden(!arrows);
    pageArrowRight.setHidden(!arrows);
    tabPage.setSegmentCount(arrows ? 4 : p);
    for (int k = pageBase + 1; k <= p && k <= pageBase + 4; ++k) tabPage.setLabel("Page" + std::to_string(k), k - pageBase - 1);
    int sel = currPageIndex - pageBase - 1;
    // The arrows can move the row away from the page shown; then no tab is selected.
    tabPage.setSelectedSegment(sel >= 0 && sel < tabPage.segmentCount() ? sel : -1);
}

void ViewEdit::tabPage_Click() {
    if (!validateField1()) {
        // The click has already moved the selection, so the tabs are labelled again to return it
        // to the page still shown.
        labelTabs();
        return;
    }
    // The reverse of labelTabs: with pageBase 1, segment 2 is page 4. A click on the page already
    // shown loads nothing.
    int page = pageBase + tabPage.selectedSegment() + 1;
    if (tabPage.selectedSegment() < 0 || page == currPageIndex) return;
    currPageIndex = page;
    freezePageBase = true;
    loadForm(currForm, currFormIndex, currPageIndex);
}

void ViewEdit::leftPageButton_Click() {
    if (!validateField1()) return;
    // The arrows move the row of tabs by one and load no page. The row stops when it begins at
    // page 1.
    if (pageBase > 0) {
        --pageBase;
        labelTabs();
    }
}

void ViewEdit::rightPageButton_Click() {
    if (!validateField1()) return;
    FormData* copy = shownCopy();
    // Stops once the last page has a tab: with 6 pages, pageBase goes no higher than 2, which
    // shows Page3 to Page6.
    if (copy && pageBase + 4 < copy->pageNum) {
        ++pageBase;
        labelTabs();
    }
}

// ----- page load and rewriting -----

int ViewEdit::inputWidth(int s, const std::string& fontFamily, int narrowBase) {
    // Gives pixels for a box of s characters. In Arial Narrow, size 1 gives 14 whatever the base,
    // and a larger size adds 4 a character to narrowBase. In other fonts, size 10 gives 49.5 + 28
    // = 77.5, cut to 77.
    if (fontFamily.find("Arial Narrow") != std::string::npos) return s == 1 ? 10 + 4 * s : narrowBase + 4 * s;
    return static_cast<int>(s * 4.95 + 28);
}

const char* ViewEdit::boxClass(const FieldData& f) {
    const bool amount = f.fieldType == fieldTypeMoney || f.fieldType == fieldTypeNumber || f.fieldType == fieldTypePercent;
    return amount ? "amt" : "txt";
}

// A field that gets the focus (a click or Tab) makes its help the Field Help
// button's; focus leaving the page keeps it, so the button can be clicked.
void ViewEdit::didChangeFocus(kit::WebView& view) {
    if (&view != &viewEdit) return;
    kit::dom::Element focused = view.focusedElement();
    FormData* shown = focused ? shownCopy() : nullptr;
    FieldData* field = shown ? shown->field(focused.getAttribute("name")) : nullptr;
    if (!field) return;
    helpFile = field->helpFile();
    cmdHelp.setEnabled(!helpFile.empty());
}

void ViewEdit::didDropPendingEntry(kit::WebView& view) {
    if (&view == &viewEdit && editForward) editForward->dropPendingEntry();
}

void ViewEdit::didFinishLoad(kit::WebView& view) {
    if (&view != &viewEdit) return;
    webFrame = &view;
    kit::dom::Document* doc = view.document();
    if (!doc || !doc->body()) {
        // A page that arrives without a body is asked for again; the steps below wait for that
        // load to finish.
        view.reload();
        return;
    }
    // The copy's row text in the navigation list ("T4 (2)"), empty for a form the list does not hold.
    const std::string rowText = formRowText(currForm, currFormIndex);
    // A blank page shows no form of the list: no row stays marked.
    if (viewNavigate) {
        if (currForm == "BLANK") viewNavigate->lstTaxReturn.selectRow(-1);
        else viewNavigate->idForm(rowText);
    }

    // The view keeps its text size from one page to the next, so the steps of the page before are
    // taken back first. After a form at 2, a form at -1 gets two steps smaller to reach the plain
    // size, then one more from setScrRate. The rate is zeroed in between so that a form missing
    // from the list shows at the plain size.
    for (int k = 0; k < currZoomRate; ++k) viewEdit.makeTextSmaller();
    for (int k = 0; k > currZoomRate; --k) viewEdit.makeTextLarger();
    currZoomRate = 0;
    setScrRate();

    // The Field Help button follows the form shown: none of its fields has the focus yet.
    helpFile.clear();
    cmdHelp.setEnabled(false);

    editForward->setWebView(&viewEdit);
    editForward->setWebFrame(&viewEdit);
    // The page's script calls the editor through this object, so it must be in place before
    // registerEventHandler is called below.
    viewEdit.setScriptObject("EditForward", editForward.get());

    FormData* shown = shownCopy();
    for (kit::dom::Element& in : doc->getElementsByTagName("input")) {
        std::string style = in.hasAttribute("style") ? in.style() : std::string();
        int w = inputWidth(in.size(), in.computedStyle("font-family"));
        // The width goes last because, of two widths in one style, the later one counts.
        in.setStyle(style + "; width:" + std::to_string(w) + "px");
        FieldData* f = shown ? shown->field(in.getAttribute("name")) : nullptr;
        std::string cls = in.getAttribute("class");
        // Tick boxes keep their class. The others are changed only when the class differs from the
        // one their field's type asks for.
        if (f && cls != "tick" && cls != boxClass(*f)) in.setAttribute("class", boxClass(*f));
    }
    viewEdit.callScript("registerEventHandler");
    // Fills in the values once the boxes have their width and class; the page file itself holds
    // none of the return's values.
    restoreValue();

    if (currForm == "BLANK") {
        lblPage.setStringValue("");
        tabPage.setSegmentCount(0);
        tabPage.setHidden(true);
        pageArrowLeft.setHidden(true);
        pageArrowRight.setHidden(true);
    } else {
        lblPage.setStringValue(rowText.empty() ? currForm : rowText);
        labelTabs();
    }
    info("");
    // From here on, backToShownForm returns to this page.
    shown_ = {currForm, currFormIndex, currPageIndex, pageBase};

    // A block asked for before its page was there is marked now. If another form finished loading,
    // the request stays for the load of its own form.
    if (showBlockDelay && formDelay == currForm) {
        setNamedSpan(blockDelay);
        curr_block = blockDelay;
        showBlockDelay = false;
    }
    if (showFieldDelay && formDelay == currForm) {
        showField(formDelay, fieldDelay, colorDelay);
        showFieldDelay = false;
    }
    if (takeKeyboardAtLoad) {
        takeKeyboardAtLoad = false;
        viewEdit.callScript("quillmarkTakeKeyboard");
    }
}

void ViewEdit::didFailLoad(kit::WebView& view, const std::string&) {
    if (&view != &viewEdit) return;
    // The request was meant for the page that failed; left standing, it would take the keyboard at
    // some later load.
    takeKeyboardAtLoad = false;
    MsgBox("Form " + currForm + " can't be shown: its page could not be read.");
    backToShownForm();
}

void ViewEdit::decidePolicyForNewWindow(kit::WebView&, const std::string& address) { openInBrowser(address); }

// Every rewrite of the page marks the read-only boxes again: a style they
// already carry is not appended a second time, so the style and the changes
// sent to the browser do not grow with every entry.
static void appendStyleOnce(kit::dom::Element& in, const std::string& style) {
    std::string current = in.style();
    if (current.find(style) == std::string::npos) in.setStyle(current + style);
}

void ViewEdit::restoreValue() {
    kit::dom::Document* doc = viewEdit.document();
    if (!doc) return;
    for (kit::dom::Element& in : doc->getElementsByTagName("input")) {
        FormData* copy = shownCopy();
        if (!copy) return;
        FieldData* f = copy->field(in.getAttribute("name"));
        if (!f) break;
        // Unchanged values are not sent again, so text typed meanwhile in another box stays.
        if (in.value() != f->dispValue()) in.setValue(f->dispValue());
        // A box the person types in is done once its value is right; the rest of the loop is for
        // boxes filled by the program.
        if (typedByPerson(*f)) continue;
        in.setAttribute("readonly", "readonly");
        // showField searches the style for this same colour text, so the two must be changed
        // together.
        if (f->spouse_field) appendStyleOnce(in, ";background:#CCFFCC");
        // The hand over a box with no help page: "pointer", the name browsers know for it.
        appendStyleOnce(in, f->helpFile().empty() ? ";cursor:pointer" : ";cursor:help");
        // Tab passes over a box nobody types in.
        if (in.getAttribute("tabindex") != "-1") in.setAttribute("tabindex", "-1");
    }
    FormData* copy = shownCopy();
    if (!copy) return;
    for (kit::dom::Element& sel : doc->getElementsByTagName("select")) {
        if (FieldData* f = copy->field(sel.getAttribute("name")))
            if (sel.value() != f->dispValue()) sel.setValue(f->dispValue());
    }
}

void ViewEdit::clearSpan() {
    kit::dom::Document* doc = viewEdit.document();
    if (!doc) return;
    for (kit::dom::Element& td : doc->getElementsByTagName("td")) {
        // Removes only the ending added by setNamedSpan, so the style the cell had before comes
        // back unchanged.
        std::string s = td.style();
        if (s.ends_with(kHighlight)) td.setStyle(s.substr(0, s.size() - kHighlight.size()));
    }
}

// Highlights a named run of cells in a table row. The words of a cell's id open runs, and the word
// "END" closes one.
void ViewEdit::setNamedSpan(const std::string& name) {
    clearSpan();
    scrollToTD(name);
    kit::dom::Document* doc = viewEdit.document();
    if (!doc) return;
    for (kit::dom::Element& td : doc->getElementsByTagName("td")) {
        std::vector<std::string> ids = words(td.idName());
        if (ids.empty()) continue;
        auto it = std::find(ids.begin(), ids.end(), name);
        if (it == ids.end()) continue;
        // Counts the runs still open, so that a run nested in the named one does not end it early.
        // For "A" in a cell with id "A B", the count is 1, then 2 for B; a cell with "END" brings
        // it to 1 and the next "END" to 0. The cell that closes the run is highlighted too. Words
        // before the name belong to other runs and are not counted.
        int open = 1;
        for (++it; it != ids.end(); ++it) open += *it == "END" ? -1 : 1;
        td.setStyle(td.style() + kHighlight);
        for (kit::dom::Node n = td.nextSibling(); n && open > 0; n = n.nextSibling()) {
            kit::dom::Element cell = kit::dom::Element::from(n);
            // The siblings include the text between the cells, which is no element and is passed
            // over.
            if (!cell || cell.tagName() != "TD") continue;
            for (const std::string& w : words(cell.idName())) open += w == "END" ? -1 : 1;
            cell.setStyle(cell.style() + kHighlight);
        }
    }
}

// Marks one field in the page shown and takes the mark off the others: yellow for colour 1, green
// for the rest. The mark is put at the front of the style, where it is recognised later. The cut
// lengths below depend on its text: "background:#FFFF99;" has 19 characters, and the tail with its
// leading semicolon has 20.
void ViewEdit::showField(const std::string&, const std::string& field, int color) {
    kit::dom::Document* doc = viewEdit.document();
    if (!doc) return;
    const std::string c = color == 1 ? "#FFFF99" : "#99FF99";
    const std::string mark = "background:" + c + ";";
    const std::string tail = ";background:" + c + ";";
    auto isMarked = [](const std::string& s) {
        return s.starts_with("background:#FFFF99;") || s.starts_with("background:#99FF99;");
    };
    for (kit::dom::Element& in : doc->getElementsByTagName("input")) {
        std::string s = in.style();
        if (equalsIgnoreCase(in.getAttribute("name"), field)) {
            // A background already at the front is replaced, not stacked:
            // "background:#99FF99;width:77px" marked with colour 1 becomes
            // "background:#FFFF99;width:77px".
            if (s.starts_with("background")) s = s.substr(std::min<std::size_t>(19, s.size()));
            if (s.ends_with(tail)) s = s.substr(0, s.size() - 20);
            std::string out = mark + s;
            // The spouse colour stands later in the style and would win over the mark at the
            // front, so the mark is repeated after it.
            if (s.find("background:#CCFFCC") != std::string::npos) out += tail;
            in.setStyle(out);
        } else if (isMarked(s)) {
            s = s.substr(19);
            if (s.find("background:#CCFFCC") != std::string::npos && s.size() >= 20) s = s.substr(0, s.size() - 20);
            in.setStyle(s);
        }
    }
    // For a choice list the mark goes on the cells beside the one that holds it; at either end of
    // a row there is only one.
    for (kit::dom::Element& sel : doc->getElementsByTagName("select")) {
        kit::dom::Element cell = sel.parentElement();
        if (!cell) continue;
        bool named = equalsIgnoreCase(sel.getAttribute("name"), field);
        for (kit::dom::Element n : {cell.previousElementSibling(), cell.nextElementSibling()}) {
            if (!n) continue;
            std::string s = n.style();
            if (named) {
                if (s.starts_with("background")) s = s.substr(std::min<std::size_t>(19, s.size()));
                n.setStyle(mark + s);
            } else if (isMarked(s)) {
                n.setStyle(s.substr(19));
            }
        }
    }
    scrollToField(field);
}

void ViewEdit::scrollToTD(const std::string& name) { viewEdit.callScript("scrollToElement", {name}); }

void ViewEdit::scrollToField(const std::string& name) { viewEdit.callScript("scrollToField", {name}); }

void ViewEdit::setFocus() {
    // The editor reaches the main window through the interview controller and brings it to the
    // front before the page is given the keyboard.
    if (viewInterview && viewInterview->mainWindow) viewInterview->mainWindow->makeKeyAndOrderFront();
    // The page takes the keyboard: the window gives it back to the box whose
    // entry the message that follows is about, once the message is answered.
    viewEdit.callScript("quillmarkFirstResponder");
}

void ViewEdit::giveKeyboardBack() { viewEdit.callScript("quillmarkKeyboardBack"); }
void ViewEdit::giveEntryBack() { viewEdit.callScript("quillmarkEntryBack"); }
void ViewEdit::takeKeyboard() {
    // A page still loading takes it once shown (what is called before that is
    // not the shown page's); else the page shown takes it now.
    takeKeyboardAtLoad = viewEdit.isLoading();
    if (!takeKeyboardAtLoad) viewEdit.callScript("quillmarkTakeKeyboard");
}

// ----- calculation-source list -----

void ViewEdit::showViewSource() {
    viewSource.makeKeyAndOrderFront();
    List1.reloadData();
    // No row is chosen at first, so OK pressed straight away goes nowhere.
    List1.selectRow(-1);
}

void ViewEdit::cmdOK_Click() {
    // The sheet is closed before the jump, which may switch the return and load another page.
    viewSource.orderOut();
    gotoSource();
}

void ViewEdit::gotoSource1() { cmdOK_Click(); }

void ViewEdit::cmdCancel_Click() { viewSource.orderOut(); }

void ViewEdit::gotoSource() {
    // OK with no row chosen does nothing, nor does a row whose copy is gone.
    FieldData* src = editForward->sourceField(List1.selectedRow());
    if (!src || !src->parent) return;
    const std::string form = src->parent->formName();
    // A negative copy index is taken as the first copy.
    const int copy = std::max(0, src->parent->copyIndex());
    const int page = src->pageNum;
    const int owner = src->parent->taxpayerIndex();
    bool switched = false;
    if (owner != currTaxpayer) {
        // The other return, switched to by the return selector: its interview
        // restarts and its form list is shown.
        if (viewNavigate) {
            // The selector's rows are one ahead of the return numbers, as return 0 stands at row
            // 1.
            viewNavigate->cmbTaxpayer.selectItemAtIndex(owner + 1);
            viewNavigate->cmbTaxpayer_click();
        }
        if (owner != currTaxpayer) return;  // the switch was refused
        switched = true;
        if (viewInterview) {
            viewInterview->loadByGo = false;
            viewInterview->noEditReload = false;
            viewInterview->srcFieldSpouse = true;
        }
    }
    FormBase* srcType = src->parent->parent;
    // Colour 1 marks a value with no source fields behind it, or a spouse field while
    // taxpayerNumber is 1. A calculated value gets colour 2, and so does a field of an internal
    // type, even without sources.
    bool enteredHere = src->calculationLocal.srcField.empty() || (src->spouse_field && taxpayerNumber == 1);
    int color = enteredHere && !(srcType && srcType->internalField) ? 1 : 2;
    // When the page is already on screen, marking the field is enough. After a switch, the same
    // form, copy and page belong to the other return, so the page has to be loaded anew.
    if (!switched && form == currForm && copy == currFormIndex && page == currPageIndex) {
        showField(form, std::string(src->fieldName), color);
        return;
    }
    Taxpayer* t = currentTaxpayer();
    int r = t ? t->formList.indexOf(form) : -1;
    // Switched on here because loadForm does that only for the first copy and would show the blank
    // page for a later one.
    if (r >= 0 && t->formList.getFormType(r) != "D" && !t->formList.getFormUsed(r)) t->switchFormOn(r);
    // These must be set before loadForm: didFinishLoad reads them when the page arrives and marks
    // the field if the form is the one named here.
    showFieldDelay = true;
    formDelay = form;
    fieldDelay = src->fieldName;
    colorDelay = color;
    if (viewNavigate) viewNavigate->idForm(formRowText(form, copy));
    loadForm(form, copy, page);
}

}  // namespace qm

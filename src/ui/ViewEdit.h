// The form editor: the main window's page of one form copy, its status line,
// label and page tabs, the calculation-source sheet, the File, Tax Return and
// Help commands, and the start-up of the application up to the first page.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Startup.h"
#include "ui/EditForward.h"
#include "ui/Views.h"
#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class AppDelegate;
class FieldData;
class FormData;
class ViewHelp;

class ViewEdit : public kit::WebViewDelegate {
public:
    // Makes the page's script object, runs the model's init_define, installs
    // the application delegate and registers the editor in viewEdit. Its
    // start-up builds the model with the form types of the catalogue.
    explicit ViewEdit(FormCatalogue forms);
    ~ViewEdit() override;

    // ----- interface outlets -----
    kit::Button cmdHelp{"Field Help"};
    kit::TextField infoBox{"", false};
    kit::TextField lblPage{"", false};
    kit::Window viewSource{"Calculation Sources"};
    kit::Window viewPrintLocal{"Print"};
    kit::TableView List1;
    kit::Button cmdOK{"OK"};
    kit::Button cmdCancel{"Cancel"};
    kit::Button pageArrowLeft{"\u25c0"};
    kit::Button pageArrowRight{"\u25b6"};
    kit::SegmentedControl tabPage;
    kit::WebView viewEdit;
    kit::ProgressIndicator ProgressBar1;
    kit::MenuItem mnuFileNew{"File", "New", "n"};
    kit::MenuItem mnuFileOpen{"File", "Open...", "o"};
    kit::MenuItem mnuFileSave{"File", "Save", "s"};
    kit::MenuItem mnuFileSaveAs{"File", "Save As...", "S"};
    kit::MenuItem mnuFileCarryForward{"File", "Carry Forward..."};
    kit::MenuItem mnuFilePrint{"File", "Print...", "p"};
    kit::MenuItem mnuFilePrintAll{"File", "Print All...", "P"};
    kit::MenuItem mnuFormSearch{"Form", "Search Forms...", "f"};
    kit::MenuItem mnuFormDelete{"Form", "Delete Form"};
    kit::MenuItem mnuFormSpouse{"Form", "Split T3/T5 between Spouses"};
    kit::MenuItem mnuSummary{"Tax Return", "Summary"};
    kit::MenuItem mnuTaxReturnReviewReturn{"Tax Return", "Review Tax Return", "r"};
    kit::MenuItem mnuTaxReturnCreateNetfile{"Tax Return", "Create Netfile"};
    kit::MenuItem mnuHelpFAQ{"Help", "Frequently Asked Questions"};
    kit::MenuItem mnuUpdates{"Help", "Check for Updates..."};
    // The filing result sheet: who the filing file is for and where it was written.
    kit::Window netfileMsg{"Netfile"};
    kit::TextField netfileDone{"Your netfile has been created for:", false};
    kit::TextField netfileName{"", false};
    kit::TextField netfileWhere{"It was saved as:", false};
    kit::TextField netfilePath{"", false};
    kit::Button cmdNetfileOK{"OK"};
    kit::Button cmdNetfileHTMLLink{"NETFILE Information"};
    kit::Button cmdNetfileClipboard{"Copy Path"};

    // ----- state -----
    std::unique_ptr<EditForward> editForward;
    kit::WebView* webFrame = nullptr;
    // The review window, made by the first review.
    std::unique_ptr<ViewReview> reviewWindow;
    std::string installDir, helpDir, formDir, stepDir, interviewDir, printDir;
    std::string curr_block;
    bool showBlockDelay = false;
    std::string formDelay, blockDelay, fieldDelay;
    int colorDelay = 0;
    bool showFieldDelay = false;
    bool takeKeyboardAtLoad = false;  // the page loading takes the keyboard once shown (takeKeyboard)
    std::array<std::string, 200> zoomForm{};
    std::array<int, 200> zoomScrRate{};
    std::array<int, 200> zoomPrtRate{};
    int zoomCount = 0;
    int currZoomRate = 0;
    int pageBase = 0;
    bool freezePageBase = false;
    std::string helpFile;
    // The help window's controller, made on first use.
    std::unique_ptr<ViewHelp> helpController;
    ViewHelp& help();

    // Places the editor's controls in the main window.
    void placeIn(kit::Window& mainWindow);

    // ----- start-up -----
    void awakeFromNib();
    void init_windows();
    void initWindows();

    // ----- menu commands -----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileCarryForward_Click();
    void menuTaxReturnCreateNetfile_Click();
    void mnuTaxReturnReviewTaxReturn_Click();
    bool validateMenuItem(const kit::MenuItem& item) const;
    // All the menu items, in menu order.
    std::vector<kit::MenuItem*> menuItems();

    // ----- form commands (EditFormCommands.cpp) -----
    void mnuSummary_Click();
    // Opens a form by name, switching it on first when it is not in use; false
    // when it refused the form (its message shown).
    bool selector(const std::string& formName);
    // The same, the form's refusals already checked (a form chooser's).
    void openForm(const std::string& formName);
    void mnuFormDelete_Click();
    void mnuFormSpouse_Click();
    // 0 when the copy was split with the spouse's return, -1 when refused or cancelled.
    int split2Spouse(const std::string& formName, int copy);
    void mnuFormSearch_Click();
    void showViewSearch();

    // ----- printing (EditPrint.cpp) -----
    void mnuFilePrint_Click();
    void mnuFilePrintAll_Click();
    void showViewPrint();

    // ----- the filing result sheet (NetfileSheet.cpp) -----
    // The government's NETFILE information page.
    static const char* const netfileInformationPage;
    void showNetfileMsg();
    void cmdNetfileOK_Click();
    void cmdNetfileHTMLLink_Click();
    void cmdNetfileClipboard_Click();

    // ----- help and updates -----
    void mnuHelpFAQ_Click();
    void cmdHelp_Click();
    void mnuUpdates_Click();
    // Shows a help page in the help window, or says that there is none.
    void showHelpPage(const std::string& path);
    // The address of the update server ("" when none is set).
    static std::string updateServer();

    // ----- page files, zoom, page tabs -----
    // The page file of a page of a form (0 or 1 the first) in the province of residence.
    std::string idFormName(const std::string& formName, int page) const;
    std::string idFormName(const std::string& formName) const { return idFormName(formName, 0); }
    void loadForm(const std::string& formName, int copy, int page);
    void loadForm(const std::string& formName, int copy) { loadForm(formName, copy, 0); }
    void loadForm(const std::string& formName) { loadForm(formName, 0, 0); }
    // Whether a page of the form can be shown (0: its first page). When it
    // cannot, one message names the form and the editor stays on the form shown.
    bool canShowForm(const std::string& formName, int page = 0);
    void loadID();
    void loadUrl(const std::string& path);
    void info(const std::string& text);
    void readZoomRate();
    int zoomIndex(const std::string& formText) const;
    void setScrRate();
    void setScrRate1(int step);
    void setPrtRate() {}
    void leftPageButton_Click();
    void rightPageButton_Click();
    void tabPage_Click();

    // ----- page load and rewriting -----
    void didFinishLoad(kit::WebView& view) override;
    void didChangeFocus(kit::WebView& view) override;
    void didDropPendingEntry(kit::WebView& view) override;
    void didFailLoad(kit::WebView& view, const std::string& address) override;
    void decidePolicyForNewWindow(kit::WebView& view, const std::string& address) override;
    void restoreValue();
    void setNamedSpan(const std::string& name);
    void clearSpan();
    void showField(const std::string& form, const std::string& field, int color);
    void scrollToTD(const std::string& name);
    void scrollToField(const std::string& name);
    void setFocus();
    // After a command that shows nothing of its own (Save): the box the
    // command took the entry from gets the keyboard back.
    void giveKeyboardBack();
    // After a command dropped at its question about saving (Cancel): the box
    // the command took the entry from is as it was, its text as typed (not
    // as the program wrote it), its caret where it stood, nothing chosen.
    void giveEntryBack();
    // The page shown takes the keyboard, in its first box: a form shown for the person to type in.
    void takeKeyboard();
    // Input width in pixels for a size attribute and a font family (the print
    // preview's narrow boxes are one pixel narrower: narrowBase 14).
    static int inputWidth(int size, const std::string& fontFamily, int narrowBase = 15);
    // The class of a field's box: "amt" (aligned right) for amounts, "txt"
    // (aligned left) for names, addresses, codes and dates.
    static const char* boxClass(const FieldData& field);

    // ----- calculation-source list -----
    void showViewSource();
    void cmdOK_Click();
    void gotoSource1();
    void cmdCancel_Click();
    void gotoSource();

private:
    FormCatalogue forms_;
    void labelTabs();
    void initNetfileMsg();
    // Back to the form copy and page last shown, after a page that did not load.
    void backToShownForm();
    struct Shown {
        std::string form = "ID";
        int copy = 0, page = 1, pageBase = 0;
    } shown_;
};

// The browser script's replacement: opens an address in the user's browser.
void openInBrowser(const std::string& address);

}  // namespace qm

/*
 * Carries the model's notifications to the controllers on screen and builds the main window in the
 * order those controllers need. A call from the model reaches ShellServices, which passes it to
 * the editor it holds by reference or to a controller found through a pointer. MainWindow owns
 * both the editor and the services, so it installs the services once the controls are placed and
 * withdraws them before the editor goes.
 */
#include "ui/MainWindow.h"

#include "model/Globals.h"
#include "model/Services.h"
#include "model/Validation.h"
#include "ui/ViewReview.h"
#include "ui/Views.h"

namespace qm {

ShellServices::ShellServices(ViewEdit& edit, kit::Window& mainWindow)
    : kit::KitServices(&edit.infoBox, &edit.ProgressBar1, &mainWindow), edit_(edit) {}

void ShellServices::setFocus() { edit_.setFocus(); }
void ShellServices::restoreValue() { edit_.restoreValue(); }
void ShellServices::setNamedSpan(const std::string& name) { edit_.setNamedSpan(name); }
void ShellServices::showForm(const std::string& form, int copy, int page) { edit_.loadForm(form, copy, page); }

void ShellServices::generateFormList() {
    if (viewNavigate) viewNavigate->generateFormList();
}

// The item is a row of the selector, not a return number: return 0 stands at row 1. A row outside
// the list is ignored.
void ShellServices::setTaxpayerItem(int item, const std::string& title) {
    if (!viewNavigate) return;
    kit::PopUpButton& p = viewNavigate->cmbTaxpayer;
    std::vector<std::string> items = p.items();
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    items[static_cast<std::size_t>(item)] = title;
    p.removeAllItems();
    p.addItems(items);
    // A new title leaves the selector on the return shown.
    p.selectItemAtIndex(currTaxpayer + 1);
}

void ShellServices::loadInterviewPage(const std::string& page) {
    if (!viewInterview) return;
    viewInterview->noEditReload = false;
    viewInterview->loadPage1(page);
}

void ShellServices::refreshChart() {
    // setValues tells whether a total changed, so an unchanged return costs no redraw.
    if (viewChart && viewChart->setValues()) viewChart->rePaint();
}

bool ShellServices::validateField() {
    // The blur has to come first: validationError is read for the outcome of the entry it makes
    // the page give up.
    edit_.editForward->forceBlur();
    return !validationError;
}

void ShellServices::leaveReturnShown() { edit_.viewEdit.leavePage(); }

void ShellServices::menuCommand(const std::string& command) {
    if (command == "mnuFileCarryForward_Click") edit_.mnuFileCarryForward_Click();
    else if (command == "mnuTaxReturnReviewTaxReturn_Click") edit_.mnuTaxReturnReviewTaxReturn_Click();
    else if (command == "menuTaxReturnCreateNetfile_Click") edit_.menuTaxReturnCreateNetfile_Click();
    else if (!planner) return;
    else if (command == "mnuMedical_Click") planner->mnuMedical_Click();
    else if (command == "mnuDonation_Click") planner->mnuDonation_Click();
    else if (command == "mnuRRSP_Click") planner->mnuRRSP_Click();
    else if (command == "mnuPension_Click") planner->mnuPension_Click();
}

void ShellServices::closeReview() {
    if (viewReview) viewReview->close();
}

void ShellServices::hideQuickJump() {
    if (viewQuickJump) viewQuickJump->hideView();
}

void ShellServices::showNetfileMsg(const std::string& name, const std::string& path) {
    edit_.netfileName.setStringValue(name);
    edit_.netfilePath.setStringValue(path);
    edit_.showNetfileMsg();
}

MainWindow::MainWindow(FormCatalogue forms) { edit = std::make_unique<ViewEdit>(forms); }

MainWindow::~MainWindow() {
    // The services hold a reference to the editor, so the model must lose them before the editor
    // is destroyed.
    setServices(nullptr);
    edit.reset();
}

void MainWindow::awake() {
    window.add(navigate.cmbTaxpayer, "navigation");
    window.add(navigate.cmbForm, "navigation");
    window.add(navigate.cmbSlip, "navigation");
    window.add(navigate.lstTaxReturn, "navigation");
    navigate.awakeFromNib();
    window.add(interview.cmbScrZoom, "interview");
    window.add(interview.tbsInterview, "interview");
    window.add(interview.cmbUp, "interview");
    window.add(interview.cmbDown, "interview");
    window.add(interview.webView, "interview");
    edit->placeIn(window);
    chart.placeIn(window);
    planner.placeIn(window);
    quickJump.placeIn(window);
    services = std::make_unique<ShellServices>(*edit, window);
    services->planner = &planner;
    // Installed before the editor's start-up below, which builds the model that calls these
    // services.
    setServices(services.get());
    window.makeKeyAndOrderFront();
    edit->awakeFromNib();
    // The totals can be read only now that the start-up has built the model; the chart's own
    // awakeFromNib then draws them.
    chart.setValues();
    chart.awakeFromNib();
}

}  // namespace qm

// The main window as the interface file makes it: the window, the window
// controllers (each registers itself when made), the model's window services
// on the kit, and the editor's start-up once everything exists.
#pragma once

#include <memory>

#include "ui/Controllers.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/ViewPlanner.h"
#include "ui/ViewPrint.h"
#include "ui/ViewSearch.h"
#include "ui/kit/Controls.h"
#include "ui/kit/KitServices.h"

namespace qm {

// The model's notifications, carried to the controllers.
class ShellServices : public kit::KitServices {
public:
    ShellServices(ViewEdit& edit, kit::Window& mainWindow);
    void setFocus() override;
    void restoreValue() override;
    void setNamedSpan(const std::string& name) override;
    void showForm(const std::string& form, int copy, int page) override;
    void generateFormList() override;
    void setTaxpayerItem(int item, const std::string& title) override;
    void loadInterviewPage(const std::string& page) override;
    void refreshChart() override;
    // Makes the page give up the field being typed in; NO when it was refused.
    bool validateField() override;
    void leaveReturnShown() override;
    // The interview buttons' commands, run on the editor or the planners.
    void menuCommand(const std::string& command) override;
    ViewPlanner* planner = nullptr;
    void closeReview() override;
    void hideQuickJump() override;
    void showNetfileMsg(const std::string& name, const std::string& path) override;

private:
    ViewEdit& edit_;
};

class MainWindow {
public:
    // A window whose editor starts the model with the form types of the catalogue.
    explicit MainWindow(FormCatalogue forms);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Places the controls, installs the services and runs the editor's start-up.
    void awake();

    kit::Window window{"Quillmark", true};
    ViewInterview interview{&window};
    ViewNavigate navigate;
    ViewChart chart;
    ViewPlanner planner;
    ViewQuickJump quickJump;
    ViewPrint print;
    ViewSearch search;
    std::unique_ptr<ViewEdit> edit;
    std::unique_ptr<ShellServices> services;
};

}  // namespace qm

// The four planner sheets over the main window: each holds its chart view,
// its slider (the donation planner two), its result fields and labels, a wait
// indicator and its buttons. The commands and the buttons run the planners of
// the core; after each the sheet shows the planner's state again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "planner/PlannerSheets.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Drawing.h"

namespace qm {

class ViewPlanner {
public:
    ViewPlanner();
    ~ViewPlanner();

    struct Sheet {
        Sheet(Planner planner, const std::string& title, int results, int labels, bool second);
        Planner planner;
        kit::Window window;
        kit::DrawingView picture;  // of the planner view's size
        // The sliders' captions, shown before them (made first, so placed
        // first); each slider is named by its caption.
        kit::TextField sliderCaption1{"", false};
        std::unique_ptr<kit::TextField> sliderCaption2;
        kit::Slider slider1;
        std::unique_ptr<kit::Slider> slider2;  // the donation planner's claim slider
        std::vector<std::unique_ptr<kit::TextField>> captions;
        std::vector<std::unique_ptr<kit::TextField>> texts;   // result fields 1 to N (entry 0 unused)
        std::vector<std::unique_ptr<kit::TextField>> labels;  // labels 1 to M (entry 0 unused)
        kit::ProgressIndicator wait;
        kit::Button cmdEvaluate{"Evaluate"};
        kit::Button cmdApply{"Apply"};
        kit::Button cmdBestValue{"Best Value"};
        kit::Button cmdClose{"Close"};
        kit::Button cmdHelp{"Help"};
    };
    std::array<std::unique_ptr<Sheet>, 4> sheets;

    kit::MenuItem mnuRRSP{"Tax Return", "RRSP Planner..."};
    kit::MenuItem mnuPension{"Tax Return", "Pension Splitter..."};
    kit::MenuItem mnuMedical{"Tax Return", "Medical Expenses Planner..."};
    kit::MenuItem mnuDonation{"Tax Return", "Donation and Gift Planner..."};

    // Places the menu items in the main window.
    void placeIn(kit::Window& mainWindow);

    // The commands (menu and interview buttons).
    void mnuRRSP_Click() { command(Planner::RRSP); }
    void mnuPension_Click() { command(Planner::Pension); }
    void mnuMedical_Click() { command(Planner::Medical); }
    void mnuDonation_Click() { command(Planner::Donation); }

    Sheet& sheet(Planner p) { return *sheets[static_cast<std::size_t>(p)]; }
    // Shows the planners' state: the sheet shown, its sliders, fields and chart.
    void sync();

private:
    void command(Planner p);
    void help(Planner p);
};

}  // namespace qm

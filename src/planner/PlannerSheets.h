// The planners' commands without windows: opening a planner with its checks,
// the slider, Evaluate, Apply, Best value and Close. The form editor's
// handlers and the script driver both call these; the windows then show the
// views' state (sliders, result fields, labels, chart).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "planner/Picture4.h"
#include "planner/Pictures.h"

namespace qm {

enum class Planner { RRSP, Pension, Medical, Donation };

// "RRSP", "pension", "medical", "donation"; null when the name is none of them.
std::optional<Planner> plannerNamed(std::string_view name);
// The planner's help page in the help folder ("RRSP.htm", ...).
const char* plannerHelpPage(Planner p);

class PlannerSheets {
public:
    Picture1 picture1;
    Picture2 picture2;
    Picture3 picture3;
    Picture4 picture4;

    // The planner whose sheet is shown, if any.
    std::optional<Planner> shown;
    // The wait indicator of the pension, medical and donation sheets.
    bool waitShown = false;
    // Run after each command that may have changed what a sheet shows, so the
    // windows follow also when a command came from elsewhere (the interview).
    std::function<void()> changed;

    PlannerChartView& view(Planner p);
    PlannerChartView* shownView();

    // The menu command: commits the value being typed, checks the return and
    // opens the planner. False when it did not open (a message said why).
    bool command(Planner p);
    // The planner entries: sample the returns, show the sheet and the planner's form.
    void RRSPWizard();
    void pensionSplitter();
    void medicalPlanner();
    void donationPlanner();

    // The commands of the sheet shown (nothing when none is shown).
    void slider(double value);         // the (split) slider moved
    void slider2(double value);        // the donation planner's claim slider moved
    void evaluate();
    void apply();
    void best();
    void close();

private:
    void refresh();
    void showComputedResults(PlannerChartView& v, int shownReturn, int otherReturn);
};

// The planners of the program (one set, made on first use).
PlannerSheets& plannerSheets();

}  // namespace qm

#include "ui/ViewPlanner.h"

#include <functional>
#include <utility>

#include "model/Startup.h"
#include "ui/ViewEdit.h"
#include "ui/Views.h"
#include "ui/kit/Application.h"

namespace qm {

namespace {

// The captions of the result fields, by planner.
std::vector<std::string> captionsOf(Planner p) {
    switch (p) {
        case Planner::RRSP:
            return {"Marginal tax rate", "Average tax rate", "Over-contribution", "Tax saved", "RRSP contribution",
                    "Estimated refund (-) or balance owing"};
        case Planner::Pension:
            return {"Estimate, both returns", "Estimate, this return", "Estimate, spouse's return",
                    "Computed, both returns", "Computed, this return", "Computed, spouse's return",
                    "Pension split to spouse"};
        case Planner::Medical:
            return {"Estimate, both returns", "Estimate, this return", "Estimate, spouse's return",
                    "Computed, both returns", "Computed, this return", "Computed, spouse's return",
                    "Claimed on this return", "Claimed on spouse's return"};
        case Planner::Donation:
            return {"Estimate, both returns", "Estimate, this return", "Estimate, spouse's return",
                    "Computed, both returns", "Computed, this return", "Computed, spouse's return",
                    "Claimed on this return", "Claimed on spouse's return"};
    }
    return {};
}

// What each slider sets, by planner: its caption and its name. The donation
// planner's split slider with one return has no spouse to share with.
std::string sliderName(Planner p, bool twoReturns) {
    switch (p) {
        case Planner::RRSP: return "RRSP contribution";
        case Planner::Pension: return "Pension split to spouse";
        case Planner::Medical: return "Medical expenses shared between the returns";
        case Planner::Donation: return twoReturns ? "Donations shared between the returns" : "Donations claimed on this return";
    }
    return {};
}
const char* const kClaimSliderName = "Donations claimed this year";

// A result that speaks of a spouse or of both returns, by its caption: shown
// only with two returns.
bool speaksOfACouple(const std::string& caption) {
    return caption.find("both returns") != std::string::npos || caption.find("spouse's") != std::string::npos;
}

// A planner's command recalculates the returns for every amount it tries,
// each recalculation moving the status line (and the donation planner's
// progress bar): the window is sent the state the command ends in, once.
kit::Control::Action held(std::function<void()> command) {
    return [command = std::move(command)](kit::Control&) {
        kit::DisplayHold hold;
        command();
    };
}

void nameSlider(kit::Slider& slider, kit::TextField& caption, const std::string& name) {
    caption.setStringValue(name);
    slider.setToolTip(name);
}

}  // namespace

ViewPlanner::Sheet::Sheet(Planner p, const std::string& title, int results, int labelCount, bool second)
    : planner(p), window(title), picture(plannerSheets().view(p).width, plannerSheets().view(p).height) {
    window.setSheet(true);
    window.add(picture);
    for (int l = 0; l <= labelCount; ++l) labels.push_back(std::make_unique<kit::TextField>("", false));
    nameSlider(slider1, sliderCaption1, sliderName(p, true));
    window.add(sliderCaption1);
    window.add(slider1);
    if (second) {
        sliderCaption2 = std::make_unique<kit::TextField>("", false);
        slider2 = std::make_unique<kit::Slider>();
        nameSlider(*slider2, *sliderCaption2, kClaimSliderName);
        window.add(*sliderCaption2);
        window.add(*slider2);
    }
    std::vector<std::string> names = captionsOf(p);
    texts.push_back(nullptr);
    for (int f = 1; f <= results; ++f) {
        captions.push_back(std::make_unique<kit::TextField>(names[static_cast<std::size_t>(f - 1)], false));
        texts.push_back(std::make_unique<kit::TextField>("", false));
        window.add(*captions.back());
        window.add(*texts.back());
        texts.back()->setToolTip(names[static_cast<std::size_t>(f - 1)]);
    }
    // The labels name whose return each result is: the sheet shows them in
    // the captions of their results (see sync), not as bare names.
    for (int l = 1; l <= labelCount; ++l) {
        labels[static_cast<std::size_t>(l)]->setHidden(true);
        window.add(*labels[static_cast<std::size_t>(l)]);
    }
    wait.setIndeterminate(true);
    wait.setHidden(true);
    window.add(wait);
    window.add(cmdEvaluate);
    if (p != Planner::RRSP) {
        window.add(cmdApply);
        window.add(cmdBestValue);
    }
    window.add(cmdClose);
    window.add(cmdHelp);
}

ViewPlanner::ViewPlanner() {
    sheets[0] = std::make_unique<Sheet>(Planner::RRSP, "RRSP Planner", 6, 0, false);
    sheets[1] = std::make_unique<Sheet>(Planner::Pension, "Pension Splitter", 7, 0, false);
    sheets[2] = std::make_unique<Sheet>(Planner::Medical, "Medical Expenses Planner", 8, 6, false);
    sheets[3] = std::make_unique<Sheet>(Planner::Donation, "Donation and Gift Planner", 8, 6, true);
    PlannerSheets& core = plannerSheets();
    for (auto& s : sheets) {
        Sheet& sh = *s;
        // The core tells the sheets when a command has ended (PlannerSheets::changed).
        sh.slider1.setAction(held([&sh] { plannerSheets().slider(sh.slider1.doubleValue()); }));
        if (sh.slider2) sh.slider2->setAction(held([&sh] { plannerSheets().slider2(sh.slider2->doubleValue()); }));
        sh.cmdEvaluate.setAction(held([] { plannerSheets().evaluate(); }));
        sh.cmdApply.setAction(held([] { plannerSheets().apply(); }));
        sh.cmdBestValue.setAction(held([] { plannerSheets().best(); }));
        sh.cmdClose.setAction(held([] { plannerSheets().close(); }));
        sh.window.setCloseHandler([] {
            kit::DisplayHold hold;
            plannerSheets().close();
        });
        Planner p = sh.planner;
        sh.cmdHelp.setAction([this, p](kit::Control&) { help(p); });
    }
    core.changed = [this] { sync(); };
    mnuRRSP.setAction([this](kit::Control&) { mnuRRSP_Click(); });
    mnuPension.setAction([this](kit::Control&) { mnuPension_Click(); });
    mnuMedical.setAction([this](kit::Control&) { mnuMedical_Click(); });
    mnuDonation.setAction([this](kit::Control&) { mnuDonation_Click(); });
    // Choosing a planner while its sheet is shown does nothing: the command is not offered.
    mnuRRSP.setShowsSheet(&sheet(Planner::RRSP).window);
    mnuPension.setShowsSheet(&sheet(Planner::Pension).window);
    mnuMedical.setShowsSheet(&sheet(Planner::Medical).window);
    mnuDonation.setShowsSheet(&sheet(Planner::Donation).window);
}

ViewPlanner::~ViewPlanner() { plannerSheets().changed = nullptr; }

void ViewPlanner::placeIn(kit::Window& mainWindow) {
    for (kit::MenuItem* m : {&mnuRRSP, &mnuPension, &mnuMedical, &mnuDonation}) mainWindow.add(*m);
}

void ViewPlanner::command(Planner p) {
    kit::DisplayHold hold;
    plannerSheets().command(p);
}

void ViewPlanner::help(Planner p) {
    if (viewEdit) viewEdit->showHelpPage(viewEdit->helpDir + plannerHelpPage(p));
}

void ViewPlanner::sync() {
    PlannerSheets& core = plannerSheets();
    for (auto& s : sheets) {
        Sheet& sh = *s;
        const bool shown = core.shown == sh.planner;
        if (!shown) {
            if (sh.window.isVisible()) sh.window.orderOut();
            continue;
        }
        PlannerChartView& v = core.view(sh.planner);
        sh.slider1.setMinValue(v.slider.minValue);
        sh.slider1.setMaxValue(v.slider.maxValue);
        sh.slider1.setDoubleValue(v.slider.value);
        sh.slider1.setFrame(v.slider.left, v.slider.width);
        if (sh.slider2) {
            const SliderState& s2 = core.picture4.slider2;
            sh.slider2->setMinValue(s2.minValue);
            sh.slider2->setMaxValue(s2.maxValue);
            sh.slider2->setDoubleValue(s2.value);
        }
        for (std::size_t f = 1; f < sh.texts.size() && f < v.text.size(); ++f) {
            sh.texts[f]->setStringValue(v.text[f].text);
            sh.texts[f]->setTextColor(v.text[f].red ? "red" : "");
        }
        for (std::size_t l = 1; l < sh.labels.size() && l < v.label.size(); ++l) sh.labels[l]->setStringValue(v.label[l]);
        // Labels 1 to 6 name the returns of the results "this return" and
        // "spouse's return" of the estimate, the computed amounts and the claims.
        if (sh.labels.size() > 6) {
            static const std::size_t resultOfLabel[7] = {0, 2, 3, 5, 6, 7, 8};
            std::vector<std::string> names = captionsOf(sh.planner);
            for (std::size_t l = 1; l <= 6 && l < v.label.size(); ++l) {
                const std::size_t f = resultOfLabel[l];
                if (f > sh.captions.size() || f > names.size()) continue;
                const std::string& who = v.label[l];
                sh.captions[f - 1]->setStringValue(who.empty() ? names[f - 1] : names[f - 1] + " (" + who + ")");
            }
        }
        // A donation planner of one return: nothing of a spouse or of both returns.
        if (sh.planner == Planner::Donation) {
            const bool two = core.picture4.two;
            nameSlider(sh.slider1, sh.sliderCaption1, sliderName(sh.planner, two));
            const std::vector<std::string> names = captionsOf(sh.planner);
            for (std::size_t f = 1; f < sh.texts.size() && f <= sh.captions.size() && f <= names.size(); ++f) {
                if (!speaksOfACouple(names[f - 1])) continue;
                sh.captions[f - 1]->setHidden(!two);
                sh.texts[f]->setHidden(!two);
            }
        }
        sh.wait.setHidden(!core.waitShown);
        sh.picture.setDrawing(v.draw());
        if (!sh.window.isVisible()) sh.window.makeKeyAndOrderFront();
    }
}

}  // namespace qm

// A sheet belongs to the main window and to the return it shows. A menu
// command, chosen by mouse or by key (both reach the menu item as a click),
// first ends the sheet shown as the sheet's own Cancel or Close does, a
// planner putting back its kept amounts, and then runs; Quit does the same.
// A command that asks first (about saving, for a file, or whether to go on)
// ends the sheet, and closes the review, only once it goes ahead: a Cancel or
// a refusal leaves the sheet with its figures, and the review, as they were.
// The command that would show the sheet already shown is not offered. A row
// of the calculation sources never reaches a copy freed since it was listed.
#include <fstream>
#include <functional>

#include "EditorFixture.h"
#include "file/FileCommands.h"
#include "file/TaxFile.h"
#include "model/Access.h"
#include "model/FormData.h"
#include "model/LifeCycle.h"
#include "model/WorkBook.h"
#include "planner/PlannerSheets.h"
#include "ui/ViewReview.h"
#include "ui/Views.h"
#include "ui/kit/Application.h"

namespace qmtest {
namespace {

class SheetRule : public EditorTest {
protected:
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        p["T5"] = formPage({"box13", "percentage"});
        return p;
    }
    void TearDown() override {
        qm::plannerSheets().shown.reset();
        EditorTest::TearDown();
    }

    // The person chooses the command in its menu or by its key.
    void choose(kit::MenuItem& item) {
        item.handleEvent({{"type", "click"}});
        settle();
    }
    // A return with income and an RRSP contribution typed, not saved.
    void typeReturn() {
        completeID();
        enter("T1", "line128", "60000");
        enter("S7", "line3", "1000");
    }
    double s7line3() { return qm::getFieldValue("line3", "S7", 0, 0).doubleValue(); }
    // The RRSP planner open, its slider at the right end and that trial evaluated.
    void rrspTrial() {
        hb->answerAlerts({"Yes"});  // no deduction limit: go on
        ASSERT_TRUE(qm::plannerSheets().command(qm::Planner::RRSP));
        settle();
        qm::plannerSheets().slider(qm::plannerSheets().picture1.slider.maxValue);
        qm::plannerSheets().evaluate();
        settle();
        ASSERT_NE(s7line3(), 1000);
    }
    kit::Window& rrspSheet() { return main->planner.sheet(qm::Planner::RRSP).window; }

    struct Sheet {
        const char* name;
        std::function<void()> show;
        kit::Window& window;
    };
    std::vector<Sheet> sheets() {
        return {
            {"print preview", [this] { edit().showViewPrint(); }, edit().viewPrintLocal},
            {"RRSP planner", [this] { rrspTrial(); }, rrspSheet()},
            {"form search", [this] { edit().mnuFormSearch_Click(); }, main->search.viewSearchLocal},
            {"calculation sources",
             [this] {
                 show("T1");
                 web().simulateCall("EditForward", "eventDblclick", {"line150"});
             },
             edit().viewSource},
            {"filing result", [this] { edit().showNetfileMsg(); }, edit().netfileMsg},
        };
    }
};

TEST_F(SheetRule, EverySheetEndsBeforeAMenuCommandOrQuit) {
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"New", [this] { hb->answerAlerts({"No"}); choose(edit().mnuFileNew); }},
        {"Save As", [this, n = 0]() mutable {
             hb->answerPanels({(dir / ("saved-" + std::to_string(++n) + ".X09")).string()});
             choose(edit().mnuFileSaveAs);
         }},
        {"Pension Splitter", [this] { choose(main->planner.mnuPension); }},  // refused: one return
    };
    for (const Sheet& s : sheets()) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(s.name) + ", " + c.name);
            typeReturn();
            s.show();
            settle();
            ASSERT_TRUE(s.window.isVisible());
            hb->clearRecords();
            c.run();
            EXPECT_EQ(hb->pendingAlertAnswers(), 0u) << "nothing was asked";
            EXPECT_FALSE(s.window.isVisible());
            EXPECT_FALSE(qm::plannerSheets().shown.has_value());
            // A planner ended as its Close does: the amount typed is back.
            if (std::string(c.name) != "New") {
                EXPECT_EQ(s7line3(), 1000);
            }
            if (!qm::thisWorkBook->saved) hb->answerAlerts({"No"});
            edit().mnuFileNew_Click();
            settle();
        }
    }
}

TEST_F(SheetRule, ACommandCancelledOverASheetLeavesItAndItsFiguresAsTheyWere) {
    struct Command {
        const char* name;
        std::size_t asks;  // questions and panels shown
        std::function<void()> run;
    };
    // Each answered Cancel, or its panel cancelled (no path given), or
    // refused; the changes stay unsaved throughout.
    const std::vector<Command> commands = {
        {"New", 1, [this] { hb->answerAlerts({"Cancel"}); choose(edit().mnuFileNew); }},
        {"Open", 1, [this] { hb->answerAlerts({"Cancel"}); choose(edit().mnuFileOpen); }},
        {"Quit", 1, [this] {
             hb->answerAlerts({"Cancel"});
             ASSERT_FALSE(kit::Application::shared().terminate());
             settle();
         }},
        {"Save, the panel of a file never written", 1, [this] { choose(edit().mnuFileSave); }},
        {"Save As, its panel", 1, [this] { choose(edit().mnuFileSaveAs); }},
        {"Open answered No, its panel", 2, [this] { hb->answerAlerts({"No"}); choose(edit().mnuFileOpen); }},
        {"Carry Forward, its panel", 1, [this] { choose(edit().mnuFileCarryForward); }},
        {"Delete Form, refused for the form shown", 1, [this] { choose(edit().mnuFormDelete); }},
        {"Check for Updates answered No", 1, [this] { hb->answerAlerts({"No"}); choose(edit().mnuUpdates); }},
    };
    typeReturn();
    for (const Sheet& s : sheets()) {
        s.show();
        settle();
        ASSERT_TRUE(s.window.isVisible()) << s.name;
        qm::thisWorkBook->saved = false;  // changes not saved: the File commands ask
        const double amount = s7line3();
        const std::string preview = main->print.WebBrowser1.url();
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(s.name) + ", " + c.name);
            hb->clearRecords();
            c.run();
            ASSERT_FALSE(HasFatalFailure());  // the program quit: nothing more to see
            EXPECT_EQ(hb->pendingAlertAnswers(), 0u) << "the question was asked";
            EXPECT_EQ(hb->alerts().size() + hb->panels().size(), c.asks);
            EXPECT_TRUE(s.window.isVisible());
            EXPECT_EQ(qm::plannerSheets().shown.has_value(), &s.window == &rrspSheet());
            EXPECT_EQ(s7line3(), amount);
            EXPECT_EQ(main->print.WebBrowser1.url(), preview);
            EXPECT_FALSE(qm::thisWorkBook->saved);
        }
        s.window.close();
        settle();
        EXPECT_EQ(s7line3(), 1000) << s.name;
    }
}

// Carry Forward, Delete Form, Split T3/T5, Create Netfile and Check for Updates over a planner's
// trial, with the review shown: answered Cancel or No, the trial and the
// review stay; once the command goes ahead, the planner puts back its kept
// amount and the review closes before the return changes or a file is written.
TEST_F(SheetRule, TheFormCommandsEndTheSheetAndTheReviewOnlyOnceTheyGoAhead) {
    const std::string lastYear = (dir / "last.X08").string();
    std::ofstream(lastYear) << "<?xml version=\"1.0\"?>\n<file decimalSep=\".\" groupSep=\",\"><return><form name=\"ID\">"
                               "<formData index=\"1\"><field name=\"city\">Ottawa</field></formData></form></return></file>\n";
    struct Command {
        const char* name;
        int copy;  // the T5 copy shown
        std::function<void()> cancel, goAhead;
    };
    const std::vector<Command> commands = {
        {"Carry Forward", 0, [this] { choose(edit().mnuFileCarryForward); },
         [this, lastYear] {
             hb->answerPanels({lastYear});
             choose(edit().mnuFileCarryForward);
             EXPECT_EQ(qm::getFieldValue("city", "ID", 0, 0).stringValue(), "Ottawa");
         }},
        {"Create Netfile", 0,
         [this] { choose(edit().mnuTaxReturnCreateNetfile); },
         [this] {
             hb->answerPanels({(dir / "ann.TAX").string()});
             choose(edit().mnuTaxReturnCreateNetfile);
         }},
        {"Split T3/T5", 0,
         [this] {
             hb->answerAlerts({"No"});
             choose(edit().mnuFormSpouse);
         },
         [this] {
             hb->answerAlerts({"Yes", "Yes", "OK"});  // split, equally, done
             choose(edit().mnuFormSpouse);
             EXPECT_NE(qm::currentTaxpayer()->form("T5")->copy(0)->spouseForm, nullptr);
         }},
        {"Check for Updates", 0,
         [this] {
             hb->answerAlerts({"No"});
             choose(edit().mnuUpdates);
         },
         [this] {
             hb->answerAlerts({"Yes"});
             choose(edit().mnuUpdates);
         }},
        {"Delete Form", 1,
         [this] {
             hb->answerAlerts({"No"});
             choose(edit().mnuFormDelete);
         },
         [this] {
             hb->answerAlerts({"Yes"});
             choose(edit().mnuFormDelete);
             EXPECT_EQ(qm::currentTaxpayer()->form("T5")->copyCount(), 1u);
         }},
    };
    typeReturn();
    qm::taxpayerNumber = 2;
    qm::recal_spouse();
    qm::Taxpayer* tp = qm::currentTaxpayer();
    tp->addForm("T5");
    tp->addForm("T5");
    ASSERT_EQ(tp->form("T5")->copyCount(), 2u);
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        show("T5", c.copy);
        rrspTrial();
        const double trial = s7line3();
        edit().mnuTaxReturnReviewTaxReturn_Click();
        settle();
        ASSERT_NE(qm::viewReview, nullptr);
        ASSERT_TRUE(qm::viewReview->window.isVisible());
        tp->returnReviewed = tp->reviewDone = true;  // the filing file may be written

        hb->clearRecords();
        c.cancel();
        EXPECT_EQ(hb->pendingAlertAnswers(), 0u) << "the question was asked";
        EXPECT_EQ(hb->alerts().size() + hb->panels().size(), 1u);
        EXPECT_TRUE(rrspSheet().isVisible());
        EXPECT_EQ(s7line3(), trial);
        EXPECT_TRUE(qm::viewReview->window.isVisible());

        hb->clearRecords();
        c.goAhead();
        EXPECT_EQ(hb->pendingAlertAnswers(), 0u);
        EXPECT_FALSE(rrspSheet().isVisible());
        EXPECT_FALSE(qm::plannerSheets().shown.has_value());
        EXPECT_EQ(s7line3(), 1000);
        EXPECT_FALSE(qm::viewReview->window.isVisible());
        if (rrspSheet().isVisible()) rrspSheet().close();
        settle();
    }
}

TEST_F(SheetRule, AnotherSheetChosenOverASheetEndsItFirst) {
    typeReturn();
    rrspTrial();
    choose(edit().mnuFilePrint);
    EXPECT_FALSE(rrspSheet().isVisible());
    EXPECT_TRUE(edit().viewPrintLocal.isVisible());
    EXPECT_EQ(s7line3(), 1000);
    // From the preview to a planner: the preview is emptied as its Cancel empties it.
    hb->answerAlerts({"Yes"});
    choose(main->planner.mnuRRSP);
    EXPECT_FALSE(edit().viewPrintLocal.isVisible());
    EXPECT_EQ(main->print.WebBrowser1.url(), "about:blank");
    EXPECT_TRUE(rrspSheet().isVisible());
}

TEST_F(SheetRule, SaveOverAPlannerTrialWritesTheKeptAmountAndLeavesNothingUnsaved) {
    typeReturn();
    const std::string path = (dir / "ann.X09").string();
    qm::thisWorkBook->changeFileName(path);
    qm::thisWorkBook->taxFileSaved = true;
    rrspTrial();
    choose(edit().mnuFileSave);
    EXPECT_FALSE(rrspSheet().isVisible());
    EXPECT_EQ(s7line3(), 1000);
    EXPECT_TRUE(qm::thisWorkBook->saved);
    qm::clearForms();
    ASSERT_TRUE(qm::loadXML(path));
    EXPECT_EQ(s7line3(), 1000);
}

TEST_F(SheetRule, TheCommandOfTheSheetShownIsNotOffered) {
    typeReturn();
    const std::vector<std::pair<Sheet, std::vector<kit::MenuItem*>>> cases = {
        {sheets()[0], {&edit().mnuFilePrint, &edit().mnuFilePrintAll}},
        {sheets()[1], {&main->planner.mnuRRSP}},
        {sheets()[2], {&edit().mnuFormSearch}},
        {sheets()[4], {&edit().mnuTaxReturnCreateNetfile}},
    };
    for (const auto& [s, items] : cases) {
        SCOPED_TRACE(s.name);
        s.show();
        settle();
        const double shown = s7line3();
        for (kit::MenuItem* item : items) {
            // Chosen while offered, the command would run over its own sheet: stop here.
            ASSERT_FALSE(item->validate()) << item->title();
            choose(*item);
            EXPECT_TRUE(s.window.isVisible()) << item->title();
        }
        EXPECT_EQ(s7line3(), shown);
        EXPECT_TRUE(edit().mnuFileSave.validate());
        s.window.close();
        settle();
        for (kit::MenuItem* item : items) EXPECT_TRUE(item->validate()) << item->title();
    }
}

TEST_F(SheetRule, ASourceRowOfAFreedCopyReachesNothing) {
    completeID();
    qm::FormBase* rental = qm::currentTaxpayer()->form("T776");
    ASSERT_NE(rental, nullptr);
    while (rental->copyCount() < 2) qm::currentTaxpayer()->addForm("T776");
    enter("T776", "line8141", "12000", 1);
    enter("T776", "line8230", "500", 1);
    edit().editForward->genSrcList(qm::findField("line8299", "T776", 1));
    edit().showViewSource();
    int row = -1;
    for (int r = 0; r < edit().List1.numberOfRows(); ++r)
        if (edit().List1.cellText(r, 0) == "T776 --> line8141  <><><>") row = r;
    ASSERT_GE(row, 0);

    // The sheet left standing while the returns are cleared, as a new file
    // clears them: the second copy is freed.
    qm::clearForms();
    settle();
    ASSERT_EQ(rental->copyCount(), 1u);
    edit().List1.reloadData();
    EXPECT_EQ(edit().List1.cellText(row, 0), "");
    const std::string shown = qm::currForm;
    hb->clearRecords();
    edit().List1.selectRow(row);
    edit().cmdOK_Click();
    settle();
    EXPECT_EQ(qm::currForm, shown);
    EXPECT_TRUE(hb->alerts().empty());
}

}  // namespace
}  // namespace qmtest

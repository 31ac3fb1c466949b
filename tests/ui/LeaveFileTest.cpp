// Leaving the open tax file (Quit, New, Open, as their handlers and a file
// handed to the program run them): a planner open with a trial evaluated
// closes as its Close does before the file is saved, so the file holds what
// was typed; Cancel on the question about saving leaves the planner and the
// review open as they were. (Chosen from the menus, the commands find every
// sheet ended already: SheetRuleTest.)
#include <functional>
#include <tuple>

#include "EditorFixture.h"
#include "file/FileCommands.h"
#include "file/TaxFile.h"
#include "model/Access.h"
#include "model/LifeCycle.h"
#include "model/WorkBook.h"
#include "planner/PlannerSheets.h"
#include "ui/AppDelegate.h"
#include "ui/ViewReview.h"
#include "ui/Views.h"

namespace qmtest {
namespace {

class LeaveFile : public EditorTest {
protected:
    // A return saved in a file of its name (so that Yes saves it without a
    // panel), then an RRSP contribution typed and not saved yet.
    void typeAndSave(const std::string& contribution = "5000") {
        completeID();
        enter("T1", "line128", "60000");
        path = (dir / "ann.X09").string();
        ASSERT_TRUE(qm::fileCommands().saveTaxFileLocal(path));
        qm::thisWorkBook->changeFileName(path);
        qm::thisWorkBook->taxFileSaved = true;
        enter("S7", "line3", contribution);
        ASSERT_FALSE(qm::thisWorkBook->saved);
    }
    void TearDown() override {
        qm::plannerSheets().shown.reset();
        EditorTest::TearDown();
    }

    double s7line3() { return qm::getFieldValue("line3", "S7", 0, 0).doubleValue(); }

    // The RRSP planner open, its slider at the right end and the trial evaluated.
    void evaluateRRSPTrial(double typed = 5000) {
        hb->answerAlerts({"Yes"});  // no deduction limit: go on
        ASSERT_TRUE(qm::plannerSheets().command(qm::Planner::RRSP));
        settle();
        ASSERT_TRUE(main->planner.sheets[0]->window.isVisible());
        qm::plannerSheets().slider(qm::plannerSheets().picture1.slider.maxValue);
        qm::plannerSheets().evaluate();
        settle();
        ASSERT_NE(s7line3(), typed);
    }

    std::string path;
};

TEST_F(LeaveFile, QuitNewAndOpenAnsweredYesSaveWhatWasTypedNotThePlannersTrial) {
    const std::vector<std::tuple<const char*, std::function<void()>, double>> commands = {
        {"Quit", [] { EXPECT_TRUE(qm::appDelegate->applicationShouldTerminate()); }, 5000},
        {"New", [this] { edit().mnuFileNew_Click(); }, 6000},
        {"Open", [this] { edit().mnuFileOpen_Click(); }, 7000},  // the open panel then cancelled
    };
    for (const auto& [name, run, typed] : commands) {
        SCOPED_TRACE(name);
        typeAndSave(std::to_string(static_cast<int>(typed)));
        evaluateRRSPTrial(typed);
        hb->answerAlerts({"Yes"});
        run();
        settle();
        EXPECT_FALSE(qm::plannerSheets().shown.has_value());
        EXPECT_FALSE(main->planner.sheets[0]->window.isVisible());
        // The file saved holds the amount typed.
        qm::clearForms();
        ASSERT_TRUE(qm::loadXML(path));
        EXPECT_EQ(s7line3(), typed);
    }
}

TEST_F(LeaveFile, CancelOnTheQuestionLeavesThePlannerAndTheReviewOpen) {
    typeAndSave();
    for (const char* name : {"Quit", "New", "Open"}) {
        SCOPED_TRACE(name);
        evaluateRRSPTrial();
        edit().mnuTaxReturnReviewTaxReturn_Click();
        settle();
        ASSERT_NE(qm::viewReview, nullptr);
        ASSERT_TRUE(qm::viewReview->window.isVisible());
        const double trial = s7line3();
        hb->answerAlerts({"Cancel"});
        if (std::string(name) == "Quit") {
            EXPECT_FALSE(qm::appDelegate->applicationShouldTerminate());
        } else if (std::string(name) == "New") {
            edit().mnuFileNew_Click();
        } else {
            edit().mnuFileOpen_Click();
        }
        settle();
        EXPECT_EQ(hb->pendingAlertAnswers(), 0u) << "the question was asked";
        EXPECT_TRUE(qm::viewReview->window.isVisible());
        EXPECT_TRUE(main->planner.sheets[0]->window.isVisible());
        EXPECT_EQ(s7line3(), trial);
        qm::plannerSheets().close();
        settle();
    }
}

// The answer No gives the changes up only once the command goes ahead: an
// open panel cancelled after it (or a file handed over with no path) leaves
// the return changed, so Quit asks again and Yes saves what was typed.
TEST_F(LeaveFile, ChangesAnsweredNoStayUnsavedWhenTheCommandStopsAfterTheQuestion) {
    const std::vector<std::tuple<const char*, std::function<void()>, double>> commands = {
        {"Open, its panel cancelled", [this] { edit().mnuFileOpen_Click(); }, 5000},
        {"a file handed over with no path", [] { EXPECT_FALSE(qm::appDelegate->application_openFile("")); }, 6000},
    };
    for (const auto& [name, run, typed] : commands) {
        SCOPED_TRACE(name);
        typeAndSave(std::to_string(static_cast<int>(typed)));
        hb->clearRecords();
        hb->answerAlerts({"No"});
        run();
        settle();
        EXPECT_EQ(hb->pendingAlertAnswers(), 0u) << "the question was asked";
        EXPECT_FALSE(qm::thisWorkBook->saved);
        EXPECT_EQ(s7line3(), typed);

        hb->clearRecords();
        hb->answerAlerts({"Yes"});
        EXPECT_TRUE(qm::appDelegate->applicationShouldTerminate());
        ASSERT_EQ(hb->alerts().size(), 1u);
        EXPECT_EQ(hb->alerts()[0].message, "Do you want to save the changes you made to ann.X09?");
        EXPECT_TRUE(qm::thisWorkBook->saved);
        qm::clearForms();
        ASSERT_TRUE(qm::loadXML(path));
        EXPECT_EQ(s7line3(), typed);
    }
}

}  // namespace
}  // namespace qmtest

// Leaving the open tax file (Quit, New, Open, as their handlers and a file
// handed to the program run them): a planner open with a trial evaluated
// closes as its Close does before the file is saved, so the file holds what
// was typed; Cancel on the question about saving leaves the planner and the
// review open as they were. (Chosen from the menus, the commands find every
// sheet ended already: SheetRuleTest.)
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

#include "EditorFixture.h"
#include "file/CarryForward.h"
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

    static std::string textOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
        const int entriesBack = callsOf("quillmarkEntryBack", "");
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
        // The command is dropped: the page shows the entry it took as typed.
        EXPECT_EQ(callsOf("quillmarkEntryBack", ""), entriesBack + 1);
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
        EXPECT_EQ(callsOf("quillmarkEntryBack", ""), 0) << "the command went ahead past the question";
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

// A file that fails to read, chosen after the question answered No (or last
// year's file carried forward), leaves the return exactly as it was: the
// values typed, the file's name and its unsaved changes, so Quit asks again
// and Yes saves what was typed. Every fault is found before anything of the
// file is stored, the last of its values too.
TEST_F(LeaveFile, AFileThatFailsToReadLeavesTheReturnAsItWasAndUnsaved) {
    auto file = [&](const std::string& name, const std::string& forms) {
        const std::string at = (dir / name).string();
        std::ofstream(at) << "<file><return><interviewFlag/><interviewPage/>" << forms << "</return></file>";
        return at;
    };
    const std::string t1 = "<form name=\"T1\"><formData index=\"1\"><field name=\"line101\" type=\"0\">100.00</field>";
    const std::string cut = "<file><return><interviewFlag/><interviewPage/>" + t1;
    const std::vector<std::tuple<const char*, std::string, const char*>> files = {
        {"cut in half", file("cut.X09", cut.substr(0, cut.size() - 7)), "Failed to parse "},
        {"a field T1 does not have", file("field.X09", t1 + "<field name=\"line999\" type=\"0\">1</field></formData></form>"),
         "Form \"T1\" has no field \"line999\"."},
        {"a field of a form not in use yet",
         file("deferred.X09", t1 + "</formData></form><form name=\"BC479\"><formData index=\"1\"><field name=\"nowhere\" type=\"0\">1</field></formData></form>"),
         "Form \"BC479\" has no field \"nowhere\"."},
        {"a child form's field",
         file("child.X09", t1 + "</formData></form><form name=\"T2125\"><formData index=\"1\"><form name=\"child\"><formData index=\"3\">"
                                "<field name=\"nowhere\" type=\"0\">1</field></formData></form></formData></form>"),
         "Form \"MOTOR\" has no field \"nowhere\"."},
        {"a last value refused", file("value.X09", t1 + "</formData></form><form name=\"ID\"><formData index=\"1\"><field name=\"DOB_day\" type=\"0\">99</field></formData></form>"),
         "field \"DOB_day\": Not a valid day."},
    };
    const std::string lastYear = (dir / "cut.X08").string();
    std::ofstream(lastYear) << cut.substr(0, cut.size() - 7);
    struct Command {
        const char* name;
        std::function<void(const std::string&)> run;
        std::size_t asks;  // the question, if any, and the refusal
    };
    const std::vector<Command> commands = {
        {"Open", [this](const std::string& p) { hb->answerAlerts({"No", "OK"}); hb->answerPanels({p}); edit().mnuFileOpen_Click(); }, 2},
        {"a file handed over",
         [](const std::string& p) { EXPECT_TRUE(qm::appDelegate->application_openFile(p)); }, 2},
        {"Carry Forward", [this, lastYear](const std::string&) { hb->answerPanels({lastYear}); edit().mnuFileCarryForward_Click(); }, 1},
    };
    int typed = 5000;
    for (const Command& c : commands) {
        for (const auto& [what, path, message] : files) {
            if (std::string(c.name) == "Carry Forward" && path != std::get<1>(files[0])) continue;  // last year's file is read by queries
            SCOPED_TRACE(std::string(c.name) + ", " + what);
            typeAndSave(std::to_string(typed += 100));
            enter("ID", "city", "Ottawa");
            std::string before, after;
            bool reported = false;
            ASSERT_TRUE(qm::taxFileBytes(before, reported));
            hb->clearRecords();
            if (std::string(c.name) == "a file handed over") hb->answerAlerts({"No", "OK"});
            c.run(path);
            settle();
            EXPECT_EQ(hb->pendingAlertAnswers(), 0u);
            ASSERT_EQ(hb->alerts().size(), c.asks);
            EXPECT_NE(hb->alerts().back().message.find(c.name == std::string("Carry Forward") ? "unable to parse" : message),
                      std::string::npos)
                << hb->alerts().back().message;
            ASSERT_TRUE(qm::taxFileBytes(after, reported));
            EXPECT_EQ(after, before);
            EXPECT_FALSE(qm::thisWorkBook->saved);
            EXPECT_EQ(qm::thisWorkBook->taxFileName, this->path);

            hb->clearRecords();
            hb->answerAlerts({"Yes"});
            EXPECT_TRUE(qm::appDelegate->applicationShouldTerminate());
            ASSERT_EQ(hb->alerts().size(), 1u);
            EXPECT_EQ(hb->alerts()[0].message, "Do you want to save the changes you made to ann.X09?");
            qm::clearForms();
            ASSERT_TRUE(qm::loadXML(this->path));
            EXPECT_EQ(s7line3(), typed);
            EXPECT_EQ(qm::getFieldValue("city", "ID", 0, 0).stringValue(), "Ottawa");
        }
    }
}

// The text of the box being typed in as another return takes the window: the
// command takes it into the return it was typed in first, and what the page
// still sends of it afterwards (the box left again as a question or a panel
// took the keyboard, reaching the program once the command is done and
// before the page of the return that comes is shown) is dropped, never
// entered into the return that comes.
TEST_F(LeaveFile, TextTypedBeforeAnotherReturnTakesTheWindowGoesOnlyIntoItsOwn) {
    completeID();
    auto saveAs = [&](const std::string& firstName, const std::string& name) {
        enter("ID", "first_name", firstName);
        const std::string at = (dir / name).string();
        EXPECT_TRUE(qm::fileCommands().saveTaxFileLocal(at));
        return at;
    };
    const std::string bob = saveAs("Bob", "bob.X09"), lastYear = saveAs("Anne", "last.X08"), ann = saveAs("Ann", "ann.X09");
    const std::string annText = textOf(ann);
    auto firstName = [](int ret) { return qm::getFieldValue("first_name", "ID", 0, ret).stringValue(); };
    auto choose = [this](int item) { main->navigate.cmbTaxpayer.handleEvent({{"type", "select"}, {"index", item}}); };
    struct Command {
        const char* name;
        std::function<void()> run;
        int shown;              // the return shown after it
        const char* shownHolds;  // its first name
        bool annSaved;          // the text typed is saved in ann.X09
    };
    const std::vector<Command> commands = {
        {"Open answered No", [&] { hb->answerAlerts({"No"}); hb->answerPanels({bob}); edit().mnuFileOpen_Click(); }, 0, "Bob", false},
        {"Open answered Yes", [&] { hb->answerAlerts({"Yes"}); hb->answerPanels({bob}); edit().mnuFileOpen_Click(); }, 0, "Bob", true},
        {"New answered No", [&] { hb->answerAlerts({"No"}); edit().mnuFileNew_Click(); }, 0, "", false},
        {"Carry Forward", [&] { hb->answerPanels({lastYear}); edit().mnuFileCarryForward_Click(); }, 0, "Anne", false},
        {"the spouse's return shown", [&] { choose(2); }, 1, "", false},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        std::ofstream(ann, std::ios::binary | std::ios::trunc) << annText;
        if (!qm::thisWorkBook->saved) hb->answerAlerts({"No"});
        hb->answerPanels({ann});
        edit().mnuFileOpen_Click();
        settle();
        ASSERT_EQ(firstName(0), "Ann");
        if (c.shown == 1) {
            hb->answerAlerts({"Yes"});
            choose(2);  // the spouse's return added
            settle();
            ASSERT_EQ(qm::taxpayerNumber, 2);
            choose(1);
            settle();
        }
        ASSERT_EQ(shownFile().substr(0, 2), "ID");
        // "Zo" typed into the first name, the keyboard left in it.
        const int box = web().document()->indexOf(el("first_name"));
        web().simulateFocus(el("first_name"));
        web().simulateInput(el("first_name"), "Zo");
        const std::uint64_t page = web().generation();
        c.run();
        // The box left again as a message or a panel took the keyboard, sent before the command ended.
        EXPECT_FALSE(web().handlePageEvent({{"generation", page}, {"event", "call"}, {"object", "EditForward"},
                                            {"method", "eventBlur"}, {"args", {"first_name"}},
                                            {"values", {{"input", box, "Zo"}}}, {"focus", nullptr}}));
        settle();
        EXPECT_EQ(hb->pendingAlertAnswers(), 0u);
        EXPECT_EQ(qm::currTaxpayer, c.shown);
        EXPECT_EQ(firstName(c.shown), c.shownHolds);
        EXPECT_EQ(el("first_name").value(), c.shownHolds);
        if (c.shown == 1) {
            EXPECT_EQ(firstName(0), "Zo") << "kept in the return it was typed in";
        }
        EXPECT_EQ(textOf(ann).find(">Zo<") != std::string::npos, c.annSaved);
        // The page of the return shown takes entries.
        type("DOB_year", "1961");
        EXPECT_EQ(qm::getFieldValue("DOB_year", "ID", 0, c.shown).stringValue(), "1961");
    }
}

}  // namespace
}  // namespace qmtest

// The help window and the update check against a small version server on
// 127.0.0.1.
#include "ui/kit/Http.h"

#include <atomic>
#include <chrono>
#include <set>
#include <cstdlib>
#include <thread>

#include "EditorFixture.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/WorkBook.h"
#include "platform/UserDefaults.h"
#include "ui/AppDelegate.h"
#include "ui/ViewHelp.h"

namespace qmtest {
namespace {

// The installed version is 1.1.1 with package code 3, and a row is compared with it part by part
// from the left. So 1.2.0 (0) is newer although its code is lower, because the second part decides
// first, while 1.1.0 (9) is older despite its higher code. The same version again is not newer.
// Text without a third part or a code in parentheses, with letters, with a negative part or with a
// number too large for an int has to be refused.
TEST(VersionPage, ParsedDefensivelyAndComparedPartByPart) {
    qm::version = 1, qm::subVersion = 1, qm::miniVersion = 1, qm::packageCode = 3;
    struct Case {
        const char* text;
        bool valid;
        bool newer;
    };
    const Case cases[] = {
        {"1.1.1 (3)", true, false}, {"1.1.1 (4)", true, true},  {"1.1.2 (0)", true, true},
        {"1.2.0 (0)", true, true},  {"2.0.0 (0)", true, true},  {"1.1.0 (9)", true, false},
        {"0.9.9 (9)", true, false}, {"1.1.1", false, false},    {"1.1 (3)", false, false},
        {"a.b.c (d)", false, false}, {"1.1.1 3", false, false}, {"", false, false},
        {"1.-1.1 (3)", false, false}, {"99999999999.1.1 (3)", false, false},
    };
    for (const Case& c : cases) {
        int a = 0, b = 0, m = 0, p = 0;
        // The four parts are used only after a successful parse; for a refused text the test
        // assumes nothing about what they hold.
        bool ok = qm::ViewHelp::parseVersion(c.text, a, b, m, p);
        EXPECT_EQ(ok, c.valid) << c.text;
        if (ok) {
            EXPECT_EQ(qm::ViewHelp::isNewer(a, b, m, p), c.newer) << c.text;
        }
    }
}

// Gives a test its own configuration folder and a local HTTP server for the update check. The
// server's thread answers the request while the test thread drives the editor, so the request
// counter is atomic. versionPage is a plain string and must be set before the click that leads to
// a request.
class Update : public EditorTest {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the string itself serves as the
        // buffer and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "qm-ui-cfg-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        config = pattern;
        // A variable that is unset and one that is empty are different states; hadConfig keeps
        // them apart so that TearDown can restore the right one.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfig = old ? old : "";
        hadConfig = old != nullptr;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // The base fixture starts after the variable is set, so whatever it reads from the
        // configuration folder comes from the temporary one.
        EditorTest::SetUp();
        // The handler reads versionPage when the request arrives, which lets one server give a
        // different page for each case of a test.
        server.Get("/mac/updates/2009/version.htm", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(versionPage, "text/html");
        });
        // The port is bound before the thread starts, so its number is known to useServer() from
        // here on.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to 200 times 5 ms, about one second, for the server to be listening.
        for (int i = 0; i < 200 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void TearDown() override {
        // stop() makes listen_after_bind return; joining before it would wait for a thread that
        // has no reason to end.
        server.stop();
        thread.join();
        EditorTest::TearDown();
        if (hadConfig) ::setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(config);
    }
    // Points the update check at the test server. A test that leaves this call out runs with no
    // server set.
    void useServer() { qm::UserDefaults::setObject("http://127.0.0.1:" + std::to_string(port), "UpdateServer"); }
    // Runs the application thread until the version page has arrived.
    void waitForAnswer(std::size_t alerts) {
        // Gives up after 500 rounds of 10 ms without failing, so the caller has to check the
        // number of alerts itself. The number counts from the last clearRecords() and includes the
        // question asked before the check.
        for (int i = 0; i < 500 && hb->alerts().size() < alerts; ++i) {
            settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path config;
    std::string oldConfig;
    bool hadConfig = false;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> requests{0};
    std::string versionPage;
};

const char* const kAsk = "Software is going to check for latest release. Please make sure that you have Internet connection.";
const char* const kUnable = "Unable to check updates. Please verify if Internet connection is available.";

// Without a server the check fails on the spot: both alerts are there when the click returns, with
// no waiting.
TEST_F(Update, NoServerSetCannotReachTheServer) {
    hb->answerAlerts({"Yes"});
    edit().mnuUpdates_Click();
    ASSERT_EQ(hb->alerts().size(), 2u);
    EXPECT_EQ(hb->alerts()[0].message, kAsk);
    EXPECT_EQ(hb->alerts()[1].message, kUnable);
    EXPECT_EQ(requests, 0);
}

TEST_F(Update, AnsweringNoSendsNoRequest) {
    useServer();
    hb->answerAlerts({"No"});
    edit().mnuUpdates_Click();
    // A request that is not sent cannot be waited for, so twenty rounds give a mistaken one time
    // to show up.
    for (int i = 0; i < 20; ++i) settle();
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(hb->alerts().size(), 1u);
}

TEST_F(Update, VersionPageAnswers) {
    useServer();
    struct Case {
        std::string page;
        std::string message;
    };
    const Case cases[] = {
        {"<html><body><input id=\"version\" value=\"1.1.1 (3)\"/></body></html>",
         "No update found. You are using the latest version of Quillmark."},
        {"<html><body><input id=\"version\" value=\"9.9.9 (9)\"/><input id=\"version\" value=\"1.1.0 (9)\"/></body></html>",
         "No update found. You are using the latest version of Quillmark."},
        {"<html><body><p>moved</p></body></html>", kUnable},
        {"<html><body><input id=\"other\" value=\"2.0.0 (0)\"/></body></html>", kUnable},
        {"<html><body><input id=\"version\" value=\"two\"/></body></html>", kUnable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        hb->clearRecords();
        versionPage = c.page;
        hb->answerAlerts({"Yes"});
        edit().mnuUpdates_Click();
        // The answer is handled later, while waitForAnswer runs the application, so the progress
        // text is still to be seen here.
        EXPECT_EQ(edit().infoBox.stringValue(), "Checking for updates...");
        waitForAnswer(2);
        ASSERT_EQ(hb->alerts().size(), 2u);
        EXPECT_EQ(hb->alerts()[1].message, c.message);
        EXPECT_EQ(edit().infoBox.stringValue(), "");
        EXPECT_FALSE(edit().help().window.isVisible());
    }
}

TEST_F(Update, NewerVersionQuitsAndOpensTheInstallPage) {
    useServer();
    versionPage = "<html><body><input id=\"version\" value=\"1.1.2 (0)\"/></body></html>";
    // No to the update: the application keeps running.
    hb->answerAlerts({"Yes", "No"});
    edit().mnuUpdates_Click();
    waitForAnswer(2);
    ASSERT_EQ(hb->alerts().size(), 2u);
    EXPECT_EQ(hb->alerts()[1].message, "An update is ready. Quillmark will now be closed in order to install the update.");
    EXPECT_FALSE(qm::closeByUpdate);
    EXPECT_FALSE(kit::Application::shared().hasTerminated());

    // Yes, then Cancel in the save question: still running, and the next quit opens the install page.
    qm::thisWorkBook->saved = false;
    hb->clearRecords();
    // The answers stand in the order of the questions: the check, the offer of the update, the
    // save question.
    hb->answerAlerts({"Yes", "Yes", "Cancel"});
    edit().mnuUpdates_Click();
    waitForAnswer(3);
    EXPECT_TRUE(qm::closeByUpdate);
    EXPECT_FALSE(kit::Application::shared().hasTerminated());
    EXPECT_TRUE(hb->openedURLs().empty());
    // The workbook is still unsaved, so quitting asks again. No lets terminate() go through, and
    // closeByUpdate, still set from the cancelled quit, makes it open the install page.
    hb->answerAlerts({"No"});
    EXPECT_TRUE(kit::Application::shared().terminate());
    ASSERT_EQ(hb->openedURLs().size(), 1u);
    EXPECT_EQ(hb->openedURLs()[0], "http://127.0.0.1:" + std::to_string(port) + "/mac/updates/2009/install_update.htm");
}

TEST_F(Update, FieldHelpButtonFollowsTheFieldDoubleClicked) {
    show("S1");
    qm::FieldData* withHelp = qm::findField("line305", "S1");
    ASSERT_FALSE(withHelp->helpFile().empty());
    web().simulateCall("EditForward", "eventDblclick", {"col1_line4"});
    EXPECT_FALSE(edit().cmdHelp.isEnabled());
    web().simulateCall("EditForward", "eventDblclick", {"line305"});
    EXPECT_TRUE(edit().cmdHelp.isEnabled());
    // No page for the link: said so, and no empty help window.
    fs::remove_all(dir / "config/Wayguide");
    edit().cmdHelp_Click();
    settle();
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(hb->alerts()[0].message, "There is no help page for this line yet.");
    EXPECT_FALSE(edit().help().window.isVisible());
    fs::create_directories(dir / "config/Wayguide/ref");
    // The stream is a temporary, so the page is written and closed before the next click looks for
    // it.
    std::ofstream(dir / "config/Wayguide/ref" / (std::string(withHelp->helpFile()) + ".htm")) << "<html><body>help</body></html>";
    edit().cmdHelp_Click();
    settle();
    EXPECT_TRUE(edit().help().window.isVisible());
    EXPECT_EQ(fs::path(edit().help().wbHelpBrowser.url()).filename(), std::string(withHelp->helpFile()) + ".htm");
}

// Every help link of the return and the Help menu's questions have their page
// in the data folder the build writes.
TEST_F(Update, EveryHelpLinkHasItsPage) {
    const fs::path data = savedDataFolder;  // the build's, in use before the test
    EXPECT_TRUE(fs::is_regular_file(data / "HelpFiles/faq.htm"));
    std::set<std::string> links;
    for (qm::FormBase* form : qm::taxpayerAt(0)->allForms.objectEnumerator())
        if (qm::FormData* copy = form->copy(0))
            for (const auto& field : copy->fields())
                if (!field->helpFile().empty()) links.emplace(field->helpFile());
    // A lower bound keeps the loop below from passing with next to nothing to check.
    EXPECT_GT(links.size(), 50u);
    for (const std::string& link : links) EXPECT_TRUE(fs::is_regular_file(data / "Wayguide/ref" / (link + ".htm"))) << link;
}

}  // namespace
}  // namespace qmtest

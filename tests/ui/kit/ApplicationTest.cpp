/*
 * Drives the shared application object against a headless backend that answers alerts and panels
 * from queues and records what was asked. Tasks and timers run when a test calls processPending or
 * advanceClock, so their order and number can be checked exactly. Further tests cover the
 * delegate's say in quitting, which addresses may be opened, and starting a program.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "ui/kit/Alert.h"
#include "ui/kit/Browser.h"
#include "ui/kit/HeadlessBackend.h"

namespace {

// The application object is shared by the whole process, so SetUp installs the headless backend
// again before each test.
class KitApplication : public ::testing::Test {
protected:
    void SetUp() override { hb = &kit::HeadlessBackend::install(); }
    kit::Application& app = kit::Application::shared();
    kit::HeadlessBackend* hb = nullptr;
};

TEST_F(KitApplication, AlertsAnswerFromTheQueueAndAreRecorded) {
    // An answer names a button by its title, or by its index after a number sign: #1 picks index
    // 1, here No.
    hb->answerAlerts({"No", "Cancel", "#1", "Maybe"});
    const std::vector<std::string> ync = {"Yes", "No", "Cancel"};
    EXPECT_EQ(kit::Alert(" ", "Save changes?", ync).runModal(), 1);
    EXPECT_EQ(kit::Alert(" ", "Again?", ync).runModal(), 2);
    EXPECT_EQ(kit::Alert(" ", "By index", ync).runModal(), 1);
    EXPECT_EQ(kit::Alert(" ", "Unknown title answers the first", ync).runModal(), 0);
    // Empty queue: the first button; no buttons given: "OK".
    EXPECT_EQ(kit::Alert(" ", "Line 102 on form T1 cannot be greater than line 101.", {}).runModal(), 0);

    ASSERT_EQ(hb->alerts().size(), 5u);
    EXPECT_EQ(hb->alerts()[0].title, " ");
    EXPECT_EQ(hb->alerts()[0].message, "Save changes?");
    EXPECT_EQ(hb->alerts()[4].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(hb->pendingAlertAnswers(), 0u);
}

TEST_F(KitApplication, PanelsReturnTheGivenPathsOrCancel) {
    // A string is the chosen path and nullopt a cancelled panel; open and save panels draw on the
    // same queue.
    hb->answerPanels({std::string("/tmp/a.X09"), std::nullopt});
    EXPECT_EQ(kit::OpenPanel().setFileTypes({"X09"}).runModal(), "/tmp/a.X09");
    EXPECT_EQ(kit::SavePanel().setFileName("newtaxfile.X09").runModal(), std::nullopt);
    EXPECT_EQ(kit::OpenPanel().runModal(), std::nullopt);  // nothing queued: cancelled
    ASSERT_EQ(hb->panels().size(), 3u);
    EXPECT_EQ(hb->panels()[0].kind, kit::PanelRequest::Kind::Open);
    EXPECT_EQ(hb->panels()[1].kind, kit::PanelRequest::Kind::Save);
    EXPECT_EQ(hb->panels()[1].fileName, "newtaxfile.X09");
}

TEST_F(KitApplication, OneShotTimerFiresOnceWhenDueAndNeverInsideAModal) {
    int fired = 0;
    app.scheduleTimer(0.1, [&] { ++fired; });
    app.processPending();
    app.advanceClock(0.05);
    EXPECT_EQ(fired, 0);
    app.advanceClock(0.05);
    EXPECT_EQ(fired, 1);
    app.advanceClock(1.0);
    EXPECT_EQ(fired, 1);

    auto id = app.scheduleTimer(0.1, [&] { ++fired; });
    app.invalidateTimer(id);
    app.advanceClock(1.0);
    EXPECT_EQ(fired, 1);

    app.scheduleTimer(0.1, [&] { ++fired; });
    {
        // A timer that comes due during a modal scope is held back, not lost: it runs at the first
        // processPending after the scope has ended.
        kit::ModalScope modal;
        app.advanceClock(0.2);
        EXPECT_EQ(fired, 1);
    }
    app.processPending();
    EXPECT_EQ(fired, 2);
}

// The task that pushes 3 is posted while 1 runs and so queues behind 2. processPending runs it in
// the same call and counts it, hence the result 3.
TEST_F(KitApplication, PostedTasksRunInOrderAndMayPostMore) {
    std::vector<int> order;
    app.post([&] {
        order.push_back(1);
        app.post([&] { order.push_back(3); });
    });
    app.post([&] { order.push_back(2); });
    EXPECT_EQ(order.size(), 0u);
    EXPECT_EQ(app.processPending(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(KitApplication, NothingRunsAfterATimerTerminates) {
    bool ran = false;
    // On the real clock a delay of 0 is due at once. The timer runs ahead of the posted task and
    // terminates, so one item is counted and the task stays unrun.
    app.useManualClock(false);
    app.scheduleTimer(0, [&] { app.terminate(); });
    app.post([&] { ran = true; });
    EXPECT_EQ(app.processPending(), 1);
    EXPECT_TRUE(app.hasTerminated());
    EXPECT_FALSE(ran);
}

// allow decides whether a quit goes on, and willTerminate counts the notices, so a refused quit
// can be told from an accepted one.
struct Delegate : kit::ApplicationDelegate {
    bool allow = false;
    int willTerminate = 0;
    bool applicationShouldTerminate() override { return allow; }
    void applicationWillTerminate() override { ++willTerminate; }
};

TEST_F(KitApplication, TerminateAsksTheDelegate) {
    Delegate d;
    app.setDelegate(&d);
    EXPECT_FALSE(app.terminate());
    EXPECT_FALSE(app.hasTerminated());
    EXPECT_EQ(d.willTerminate, 0);
    d.allow = true;
    EXPECT_TRUE(app.terminate());
    EXPECT_TRUE(app.hasTerminated());
    EXPECT_EQ(d.willTerminate, 1);
    app.run();  // returns at once once terminated
}

// The scheme is matched without regard to case and must stand at the very start, and a line break
// in the address is refused. Of the nine rows the three accepted ones reach the backend.
TEST_F(KitApplication, OnlyWebAndFileAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1/x", true},       {"HTTPS://example.invalid/", true},
        {"file:///opt/q/config/checkVersion.htm", true},
        {"javascript:alert(1)", false},     {"ftp://host/file", false},
        {"-n http://x", false},             {"", false},
        {"http://x/\nfile:///etc", false},  {"/etc/passwd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kit::isOpenableURL(c.url), c.ok) << c.url;
        EXPECT_EQ(app.openURL(c.url), c.ok) << c.url;
    }
    EXPECT_EQ(hb->openedURLs().size(), 3u);
}

TEST_F(KitApplication, SpawnDetachedStartsProgramsWithoutAShell) {
    char dir[] = "/tmp/kit-spawn-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // The semicolon and the blanks are part of the file name; split by a shell, they would leave
    // no file of this full name.
    std::string marker = std::string(dir) + "/made; echo injected";
    // The argument reaches the program as one word: no shell splits it.
    EXPECT_TRUE(kit::spawnDetached("/usr/bin/touch", {marker}));
    // The program runs on its own, so its file is awaited for up to 100 times 20 ms, two seconds.
    for (int i = 0; i < 100 && access(marker.c_str(), F_OK) != 0; ++i) usleep(20000);
    EXPECT_EQ(access(marker.c_str(), F_OK), 0);
    EXPECT_FALSE(kit::spawnDetached("/nonexistent/program", {}));
    // rmdir takes only an empty folder, so the file goes first.
    std::remove(marker.c_str());
    rmdir(dir);
}

}  // namespace

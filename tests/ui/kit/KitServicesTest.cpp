#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "ui/kit/Application.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/KitServices.h"

namespace {

// A folder of its own for each run, removed when the test ends however it ends.
struct FreshFolder {
    std::filesystem::path path;
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-kit-services-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~FreshFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

TEST(KitServices, ModelServicesReachTheKit) {
    auto& hb = kit::HeadlessBackend::install();
    kit::Window main("", true);
    kit::TextField status("", false);
    kit::ProgressIndicator bar;
    kit::KitServices s(&status, &bar, &main);

    s.info("Opening file...");
    EXPECT_EQ(status.stringValue(), "Opening file...");
    s.progress(true, 0, 10, 4);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.doubleValue(), 4);
    s.setTitle("smith.X09");
    EXPECT_EQ(main.title(), "smith.X09");

    hb.answerAlerts({"Cancel"});
    EXPECT_EQ(s.alert("Save changes?", {"Yes", "No", "Cancel"}), 2);
    EXPECT_EQ(hb.alerts().at(0).title, " ");

    hb.answerPanels({std::string("/tmp/a.X09"), std::nullopt});
    EXPECT_EQ(s.openPanel("/tmp", {"X09"}), "/tmp/a.X09");
    EXPECT_EQ(s.savePanel("/tmp", "newtaxfile.X09", "X09"), "");  // cancelled
    EXPECT_EQ(hb.panels().at(1).fileTypes, std::vector<std::string>{"X09"});
}

// The status line and the progress bar show at once in the middle of an
// event, each change its own batch; within a display hold they go with the
// event's own batch, except that an alert first shows what came before it.
TEST(KitServices, AHoldSendsTheStatusWithTheEventsBatch) {
    auto& hb = kit::HeadlessBackend::install();
    kit::Application& app = kit::Application::shared();
    kit::TextField status("", false);
    kit::ProgressIndicator bar;
    kit::KitServices s(&status, &bar, nullptr);
    auto steps = [&] {
        for (int i = 1; i <= 10; ++i) {
            s.info("Calculating...");
            s.progress(true, 0, 10, i);
            s.info("");
        }
    };
    app.flush();
    hb.clearRecords();
    steps();
    EXPECT_EQ(hb.batchesSent(), 30u);

    hb.clearRecords();
    app.post([&] {
        kit::DisplayHold hold;
        steps();
        s.progress(false, 0, 10, 0);
    });
    app.processPending();
    EXPECT_EQ(hb.batchesSent(), 1u);
    EXPECT_EQ(hb.controlStatesSent(), 2u);  // the status line and the bar, each once

    hb.clearRecords();
    app.post([&] {
        kit::DisplayHold hold;
        s.info("Searching...");
        s.alert("Continue?", {"Yes", "No"});
        s.info("");
    });
    app.processPending();
    EXPECT_EQ(hb.batchesSent(), 2u);
}

// Saving onto a file that is there asks first, as a desktop save panel does:
// Cancel goes back to the panel, Replace takes the path.
TEST(KitServices, SavingOverAFileAsksFirst) {
    auto& hb = kit::HeadlessBackend::install();
    kit::KitServices s(nullptr, nullptr, nullptr);
    FreshFolder fresh;
    ASSERT_FALSE(fresh.path.empty());
    const std::filesystem::path dir = fresh.path / "qm-save-over";
    std::filesystem::create_directories(dir);
    const std::string existing = (dir / "smith.X09").string();
    std::ofstream(existing) << "<file/>";

    hb.answerPanels({existing, existing});
    hb.answerAlerts({"Cancel", "Replace"});
    EXPECT_EQ(s.savePanel(dir.string(), "newtaxfile.X09", "X09"), existing);
    ASSERT_EQ(hb.alerts().size(), 2u);
    EXPECT_EQ(hb.alerts()[0].title, "\u201csmith.X09\u201d already exists. Do you want to replace it?");
    EXPECT_EQ(hb.alerts()[0].message, "A file or folder with the same name already exists in the folder qm-save-over. "
                                      "Replacing it will overwrite its current contents.");
    // The panel came back on Cancel with the name chosen.
    ASSERT_EQ(hb.panels().size(), 2u);
    EXPECT_EQ(hb.panels()[1].fileName, "smith.X09");

    // A new name is taken without a question.
    hb.clearRecords();
    hb.answerPanels({(dir / "jones.X09").string()});
    EXPECT_EQ(s.savePanel(dir.string(), "newtaxfile.X09", "X09"), (dir / "jones.X09").string());
    EXPECT_TRUE(hb.alerts().empty());

    // A name without the required type gets it, and is asked about when that file is there.
    hb.answerPanels({(dir / "jones").string(), (dir / "jones.x09").string(), (dir / "smith.txt").string(),
                     (dir / "smith").string()});
    hb.answerAlerts({"Replace"});
    EXPECT_EQ(s.savePanel(dir.string(), "", "X09"), (dir / "jones.X09").string());
    EXPECT_EQ(s.savePanel(dir.string(), "", "X09"), (dir / "jones.x09").string());
    EXPECT_EQ(s.savePanel(dir.string(), "", "X09"), (dir / "smith.txt.X09").string());
    EXPECT_TRUE(hb.alerts().empty());
    EXPECT_EQ(s.savePanel(dir.string(), "", "X09"), existing);
    ASSERT_EQ(hb.alerts().size(), 1u);
}

}  // namespace

#include <gtest/gtest.h>

#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/KitServices.h"

namespace {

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

}  // namespace

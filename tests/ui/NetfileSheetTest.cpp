// The filing result sheet: Tax Return > Create Netfile and the interview's
// "netfile" button write the filing file where the save panel says and show
// the sheet, whose buttons copy the path, open the information page and close it.
#include <fstream>
#include <sstream>

#include "EditorFixture.h"
#include "interview/InterviewCallbacks.h"
#include "model/Access.h"
#include "model/WorkBook.h"
#include "platform/UserDefaults.h"

namespace qmtest {
namespace {

class NetfileSheet : public EditorTest {
protected:
    // The return reviewed and every item settled, as Done in the review window
    // leaves it, with the foreign property question the filing file requires answered.
    void reviewed() {
        enter("T1", "foreign_property_no", "X");
        qm::currentTaxpayer()->returnReviewed = true;
        qm::currentTaxpayer()->reviewDone = true;
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(NetfileSheet, TheMenuCommandWritesTheFileAndTheSheetShowsWhoAndWhere) {
    completeID();
    enter("ID", "first_name", "Ann");
    enter("ID", "last_name", "Lee");
    const fs::path out = dir / "ann.tax";
    hb->answerPanels({out.string()});
    reviewed();
    qm::ViewEdit& e = edit();
    e.mnuTaxReturnCreateNetfile.performClick();
    settle();

    ASSERT_EQ(hb->panels().size(), 1u);
    EXPECT_EQ(hb->panels()[0].kind, kit::PanelRequest::Kind::Save);
    EXPECT_EQ(hb->panels()[0].fileTypes, std::vector<std::string>{"TAX"});
    EXPECT_EQ(hb->panels()[0].directory, qm::homeDirectory());
    EXPECT_EQ(read(out).rfind("SE*", 0), 0u);
    EXPECT_TRUE(e.netfileMsg.isVisible());
    EXPECT_TRUE(e.netfileMsg.isSheet());
    EXPECT_EQ(e.netfileName.stringValue(), "Ann Lee");
    EXPECT_EQ(e.netfilePath.stringValue(), out.string());

    // Copying the path and opening the information page keep the sheet.
    kit::Application::shared().setPasteboardString("before");
    e.cmdNetfileClipboard.performClick();
    EXPECT_EQ(kit::Application::shared().pasteboardString(), out.string());
    e.cmdNetfileHTMLLink.performClick();
    EXPECT_EQ(hb->openedURLs(), std::vector<std::string>{"https://www.netfile.gc.ca/rdy-eng.html"});
    EXPECT_TRUE(e.netfileMsg.isVisible());
    e.cmdNetfileOK.performClick();
    EXPECT_FALSE(e.netfileMsg.isVisible());
}

TEST_F(NetfileSheet, TheInterviewButtonRunsTheMenuCommand) {
    completeID();
    const fs::path out = dir / "from-interview.tax";
    hb->answerPanels({out.string()});
    reviewed();
    (qm::interview_callbacks->*qm::Interview_callbacks::findButton("netfile"))();
    settle();
    EXPECT_TRUE(fs::exists(out));
    EXPECT_TRUE(edit().netfileMsg.isVisible());
    // No name typed: no blank stands for it.
    EXPECT_EQ(edit().netfileName.stringValue(), "");
    EXPECT_EQ(edit().netfilePath.stringValue(), out.string());
}

TEST_F(NetfileSheet, NoSheetWithoutAFile) {
    completeID();
    // Not reviewed: refused before the save panel.
    edit().mnuTaxReturnCreateNetfile.performClick();
    settle();
    EXPECT_TRUE(hb->panels().empty());
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(hb->alerts()[0].message,
              "You haven't reviewed your tax return after latest change.\nPlease first use menu Tax "
              "Return->Review Tax Return.");
    // The save panel cancelled.
    reviewed();
    edit().mnuTaxReturnCreateNetfile.performClick();
    settle();
    EXPECT_EQ(hb->panels().size(), 1u);
    EXPECT_FALSE(edit().netfileMsg.isVisible());
    EXPECT_EQ(edit().infoBox.stringValue(), "");
}

}  // namespace
}  // namespace qmtest

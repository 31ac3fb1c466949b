// The smaller window controllers of the main window. Each registers itself in
// its global when made, so all of them exist when the editor starts up. The
// chart and quick-jump list are filled in by
// their own commands; here they hold what the shell and the editor ask of them.
#pragma once

#include "model/Startup.h"
#include "ui/ViewChart.h"
#include "ui/Views.h"
#include "ui/kit/Controls.h"

namespace qm {

class QuickJumpPages;

// The toolkit's version, written to the log at start-up. The focus goes back
// to a refused field by a 0.1 s timer from version 744 on.
constexpr double kitVersionNumber = 1038.36;

// The quick-jump drawer: a side panel of the main window with the outline of
// the interview pages visited. A click on an entry jumps to its page.
class ViewQuickJump : public kit::OutlineDataSource {
public:
    ViewQuickJump();
    ~ViewQuickJump() override;
    ViewQuickJump(const ViewQuickJump&) = delete;
    ViewQuickJump& operator=(const ViewQuickJump&) = delete;

    // ----- interface outlets -----
    kit::OutlineView treeViewJump;
    kit::Button viewQuickJump{"Close"};  // the drawer's close button; the drawer shows with it
    bool showed = false;

    void placeIn(kit::Window& window);
    void showView();
    void hideView();
    void hideView(kit::Control& sender);
    // The list the outline shows (nullptr: none).
    void setDataSource(QuickJumpPages* root);
    // Reads the list again, the root entry expanded.
    void reloadQJTree();
    void treeViewJump_Click(kit::Control& sender);

    int numberOfChildrenOfItem(kit::OutlineView& view, kit::OutlineItem item) override;
    kit::OutlineItem child(kit::OutlineView& view, int index, kit::OutlineItem item) override;
    bool isItemExpandable(kit::OutlineView& view, kit::OutlineItem item) override;
    std::string objectValue(kit::OutlineView& view, const kit::TableColumn& column, kit::OutlineItem item) override;
    bool isItemDimmed(kit::OutlineView& view, kit::OutlineItem item) override;

private:
    QuickJumpPages* root_ = nullptr;
};

}  // namespace qm

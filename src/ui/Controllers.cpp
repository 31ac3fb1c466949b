/*
 * Shows the tree of interview pages and jumps to the one clicked. The view is its own data source:
 * setDataSource stores the root, and the outline then asks for children and labels through the
 * methods at the end. A click goes through quickJumpTo, which may change the current return, so
 * the taxpayer box and tree are brought into line before the page loads.
 */
#include "ui/Controllers.h"

#include "interview/QuickJump.h"
#include "model/Globals.h"
#include "model/Validation.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/Views.h"

namespace qm {

namespace {
// Outline items are plain pointers to entries of the page tree, as child() hands them out, so the
// entries must live as long as the outline uses them.
const QuickJumpPages* entryOf(kit::OutlineItem item) { return static_cast<const QuickJumpPages*>(item); }
}  // namespace

ViewQuickJump::ViewQuickJump() {
    treeViewJump.addTableColumn({"page", ""});
    treeViewJump.setAction([this](kit::Control& sender) { treeViewJump_Click(sender); });
    viewQuickJump.setAction([this](kit::Control& sender) { hideView(sender); });
    treeViewJump.setHidden(true);
    viewQuickJump.setHidden(true);
    setViewQuickJump(this);
}

ViewQuickJump::~ViewQuickJump() {
    // Another view may have registered itself since; that one is left in place.
    if (qm::viewQuickJump == this) setViewQuickJump(nullptr);
}

void ViewQuickJump::placeIn(kit::Window& window) {
    window.add(viewQuickJump, "quickjump");
    window.add(treeViewJump, "quickjump");
}

void ViewQuickJump::showView() {
    showed = true;
    treeViewJump.setHidden(false);
    viewQuickJump.setHidden(false);
}

void ViewQuickJump::hideView() {
    showed = false;
    treeViewJump.setHidden(true);
    viewQuickJump.setHidden(true);
}

void ViewQuickJump::hideView(kit::Control&) { hideView(); }

void ViewQuickJump::setDataSource(QuickJumpPages* root) {
    root_ = root;
    treeViewJump.setOutlineDataSource(root ? this : nullptr);
    treeViewJump.reloadData();
}

void ViewQuickJump::reloadQJTree() {
    treeViewJump.setIndentationPerLevel(10);
    if (root_) treeViewJump.expandItem(root_);
    treeViewJump.reloadData();
}

void ViewQuickJump::treeViewJump_Click(kit::Control&) {
    // The entry being typed is taken into the return shown before the jump
    // may show the other; a refused one stops the jump (quickJumpTo reads it).
    validateField1();
    // Compared after the jump to see whether it changed the return.
    const int before = currTaxpayer;
    const std::string page = quickJumpTo(entryOf(treeViewJump.itemAtRow(treeViewJump.selectedRow())));
    if (page.empty() || !viewInterview) return;
    // The box's entries stand one above the taxpayer index: taxpayer 0 is item 1.
    if (viewNavigate && viewNavigate->cmbTaxpayer.indexOfSelectedItem() != currTaxpayer + 1) {
        viewNavigate->cmbTaxpayer.selectItemAtIndex(currTaxpayer + 1);
        viewNavigate->cmbTaxpayer_click();
        viewNavigate->generateFormList();
    }
    if (before != currTaxpayer) reloadQJTree();
    viewInterview->loadByNavigate = true;
    viewInterview->loadByGo = false;
    viewInterview->noEditReload = false;
    viewInterview->loadPage1(page);
}

int ViewQuickJump::numberOfChildrenOfItem(kit::OutlineView&, kit::OutlineItem item) {
    // A null item stands for the invisible top level, whose one child is the root entry.
    if (!item) return root_ ? 1 : 0;
    return static_cast<int>(entryOf(item)->children.size());
}

kit::OutlineItem ViewQuickJump::child(kit::OutlineView&, int index, kit::OutlineItem item) {
    if (!item) return root_;
    const auto& children = entryOf(item)->children;
    return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

bool ViewQuickJump::isItemExpandable(kit::OutlineView&, kit::OutlineItem item) {
    return !item || !entryOf(item)->children.empty();
}

std::string ViewQuickJump::objectValue(kit::OutlineView&, const kit::TableColumn&, kit::OutlineItem item) {
    const QuickJumpPages* entry = entryOf(item);
    // The root entry, or one without a title, gets the general heading.
    return entry && !entry->title.empty() ? jumpLabel(entry) : "Interview Pages (visited)";
}

bool ViewQuickJump::isItemDimmed(kit::OutlineView&, kit::OutlineItem item) { return item && entryOf(item)->noJump; }

}  // namespace qm

/*
 * Feeds the kit's controls JSON events such as a person's click or choice produces, with no
 * browser, and checks state through the getters. An event changes the control first and then runs
 * its action, so an action can read the new state; calls made by the program change state alone.
 * Tables and outlines pull their content from a data source through a raw pointer, and only on
 * reload or when an outline's row is opened or closed. The fixture installs the headless backend
 * before each test body, so it is there when the controls are built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"

using nlohmann::json;

namespace {

class KitControls : public ::testing::Test {
protected:
    void SetUp() override { kit::HeadlessBackend::install(); }
};

TEST_F(KitControls, PersonsEventsChangeStateThenRunTheAction) {
    kit::SegmentedControl tabs;
    tabs.setSegmentCount(4);
    // Labels run two ahead of the index, so segment 2 reads "Page4" and a mix-up of index and page
    // number would show.
    for (int k = 0; k < 4; ++k) tabs.setLabel("Page" + std::to_string(k + 2), k);
    int clicked = -1;
    // Reading the selection from inside the action proves the order: had the action run before the
    // state changed, clicked would not be 2.
    tabs.setAction([&](kit::Control& c) { clicked = static_cast<kit::SegmentedControl&>(c).selectedSegment(); });
    tabs.handleEvent({{"type", "select"}, {"index", 2}});
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(tabs.labelForSegment(2), "Page4");
    tabs.handleEvent({{"type", "select"}, {"index", 9}});  // out of range: ignored
    EXPECT_EQ(tabs.selectedSegment(), 2);
    tabs.setSelectedSegment(7);  // no such segment: none selected
    EXPECT_EQ(tabs.selectedSegment(), -1);

    kit::PopUpButton pop;
    pop.addItems({"Taxpayer", "Spouse"});
    std::string chosen;
    pop.setAction([&](kit::Control&) { chosen = pop.titleOfSelectedItem(); });
    pop.handleEvent({{"type", "select"}, {"index", 1}});
    EXPECT_EQ(chosen, "Spouse");
    pop.setEnabled(false);
    pop.handleEvent({{"type", "select"}, {"index", 0}});  // disabled: nothing
    EXPECT_EQ(pop.indexOfSelectedItem(), 1);
    pop.selectItemAtIndex(0);  // the program's own change runs no action
    // Item 0 is "Taxpayer", so chosen would have changed had the action run.
    EXPECT_EQ(chosen, "Spouse");

    kit::TextField field("a");
    field.handleEvent({{"type", "change"}, {"value", "b"}});
    EXPECT_EQ(field.stringValue(), "b");
    kit::TextField status("", false);  // a label: the person cannot type into it
    status.handleEvent({{"type", "change"}, {"value", "x"}});
    EXPECT_EQ(status.stringValue(), "");

    kit::Slider slider(0, 10000, 0);
    // A number past the upper end is brought back to it, 25000 to 10000, whereas an event with a
    // bad segment index is dropped.
    slider.handleEvent({{"type", "change"}, {"value", 25000}});
    EXPECT_EQ(slider.intValue(), 10000);

    kit::Matrix m(2, 1);
    // The tag 7 matches neither the row nor the column, so the check below can pass only by
    // reading the chosen cell's tag.
    m.setCellTag(1, 0, 7);
    m.handleEvent({{"type", "select"}, {"row", 1}, {"column", 0}});
    EXPECT_EQ(m.selectedTag(), 7);

    kit::Button box("Ticked", kit::Button::Type::CheckBox);
    // The event carries no value; the new state comes from the box itself.
    box.handleEvent({{"type", "click"}});
    EXPECT_TRUE(box.state());
}

// Does no range check, so the row asked for must be below names.size(). A column other than "name"
// shows the row number: row 2 gives "S1" under "name" and "2" under "n".
struct Rows : kit::TableDataSource {
    std::vector<std::string> names{"T4", "T5", "S1"};
    int numberOfRowsInTableView(kit::TableView&) override { return static_cast<int>(names.size()); }
    std::string objectValue(kit::TableView&, const kit::TableColumn& c, int row) override {
        return c.identifier == "name" ? names[static_cast<size_t>(row)] : std::to_string(row);
    }
};

TEST_F(KitControls, TablesReadTheirDataSourceOnReload) {
    Rows rows;
    kit::TableView table;
    table.addTableColumn({"name", "Form"});
    table.addTableColumn({"n", "#"});
    table.setDataSource(&rows);
    // Setting the source reads nothing yet; the table keeps its own row count until reloadData.
    EXPECT_EQ(table.numberOfRows(), 0);
    table.reloadData();
    EXPECT_EQ(table.numberOfRows(), 3);
    EXPECT_EQ(table.cellText(2, 0), "S1");
    int doubled = -1;
    table.setDoubleAction([&](kit::Control&) { doubled = table.clickedRow(); });
    // A double click also selects the row, and clickedRow is already set when the action runs.
    table.handleEvent({{"type", "doubleClick"}, {"row", 1}});
    EXPECT_EQ(doubled, 1);
    EXPECT_EQ(table.selectedRow(), 1);
    rows.names = {"T4"};
    table.reloadData();
    EXPECT_EQ(table.selectedRow(), -1);  // the selected row is gone

    json out;
    table.describe(out);
    // One inner list for each row, with the cells in the order the columns were added.
    EXPECT_EQ(out["rows"], json::parse(R"([["T4","0"]])"));
}

// A row chosen with the keys carries the window's number for that choice; the
// table's state says which choice it took last, a disabled table's too (the
// window would otherwise keep showing its own choice).
TEST_F(KitControls, TablesSayWhichChoiceFromTheKeysTheyTook) {
    Rows rows;
    kit::TableView table;
    table.addTableColumn({"name", "Form"});
    table.setDataSource(&rows);
    table.reloadData();
    auto asked = [&] {
        json out;
        table.describe(out);
        // A missing key reads as 0 too, so 0 means that no numbered choice has been taken.
        return out.value("asked", 0);
    };
    EXPECT_EQ(asked(), 0);
    table.handleEvent({{"type", "select"}, {"row", 2}, {"ask", 3}});
    EXPECT_EQ(table.selectedRow(), 2);
    EXPECT_EQ(asked(), 3);
    // The choice itself is still taken: row 1 is what the check after the disabled event finds
    // selected. Only the number stays at 3.
    table.handleEvent({{"type", "select"}, {"row", 1}, {"ask", 2}});  // an older number never goes back
    EXPECT_EQ(asked(), 3);
    table.setEnabled(false);
    // Disabled, the table leaves row 1 selected but still records number 4.
    table.handleEvent({{"type", "select"}, {"row", 0}, {"ask", 4}});
    EXPECT_EQ(table.selectedRow(), 1);
    EXPECT_EQ(asked(), 4);
}

// Items are the addresses of the strings in these vectors, so the vectors must not grow or be
// replaced while an outline holds items from them. A null item stands for the root.
struct Tree : kit::OutlineDataSource {
    // Root -> "T4" (with children "T4 (1)", "T4 (2)"), "S1".
    std::vector<std::string> top{"T4", "S1"}, kids{"T4 (1)", "T4 (2)"};
    int numberOfChildrenOfItem(kit::OutlineView&, kit::OutlineItem item) override {
        if (!item) return 2;
        return item == &top[0] ? 2 : 0;
    }
    kit::OutlineItem child(kit::OutlineView&, int i, kit::OutlineItem item) override {
        // Any item that is not null is taken to be "T4", the one parent with children.
        return item ? &kids[static_cast<size_t>(i)] : &top[static_cast<size_t>(i)];
    }
    bool isItemExpandable(kit::OutlineView&, kit::OutlineItem item) override { return item == &top[0]; }
    std::string objectValue(kit::OutlineView&, const kit::TableColumn&, kit::OutlineItem item) override {
        return *static_cast<const std::string*>(item);
    }
};

TEST_F(KitControls, OutlinesShowChildrenOfExpandedItems) {
    Tree tree;
    kit::OutlineView outline;
    outline.addTableColumn({"name", "Form"});
    outline.setOutlineDataSource(&tree);
    outline.reloadData();
    EXPECT_EQ(outline.numberOfRows(), 2);
    outline.handleEvent({{"type", "expand"}, {"row", 0}});
    // The rows are now T4, T4 (1), T4 (2), S1, so S1 has moved from row 1 to row 3. The assert
    // stops the test before it reads rows that are not there.
    ASSERT_EQ(outline.numberOfRows(), 4);
    EXPECT_EQ(outline.cellText(2, 0), "T4 (2)");
    EXPECT_EQ(outline.levelForRow(2), 1);
    EXPECT_EQ(outline.rowForItem(&tree.top[1]), 3);
    outline.collapseItem(&tree.top[0]);
    EXPECT_EQ(outline.numberOfRows(), 2);
}

TEST_F(KitControls, WindowsListTheirControlsAndForgetDestroyedOnes) {
    kit::Window w("newtaxfile.X09", true);
    kit::TextField status("", false);
    w.add(status, "status");
    {
        // The inner scope ends the button's life while the window lives on; its destruction alone
        // must take it off the window's list.
        kit::Button b("OK");
        w.add(b);
        EXPECT_EQ(w.contents().size(), 2u);
    }
    EXPECT_EQ(w.contents().size(), 1u);
    EXPECT_EQ(status.window(), &w);
    EXPECT_EQ(status.slot(), "status");
    bool closed = false;
    w.setCloseHandler([&] { closed = true; });
    w.makeKeyAndOrderFront();
    // The handler only sets a flag, so it is the window that hides itself on this event.
    w.handleEvent({{"type", "close"}});
    EXPECT_TRUE(closed);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace

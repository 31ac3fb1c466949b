// The kit's windows and controls. Their state lives here, in C++; the back end
// shows it (browser) or keeps it only in memory (headless).
//
// Ownership: a controller owns its windows and controls (as members or
// unique_ptrs). A control is placed in a window with Window::add(control,
// slot): the slot names the place in the window's layout ("status",
// "navigation", "editor.tabs", ... see web/index.html); controls without a
// known slot are shown in the window's general area, in the order added.
//
// Target/action: setAction() takes the handler that runs when the person uses
// the control (a click, a choice, an edited text). The back end first writes
// the person's change into the control (so the handler reads the new value),
// then runs the handler on the application thread. Setters called by the
// program never run the action.
//
// Every setter that changes what is shown marks the control changed; the
// changes of one event go to the browser together (Application::flush).
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace kit {

class Window;

class Control {
public:
    using Action = std::function<void(Control& sender)>;

    explicit Control(std::string kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& kind() const { return kind_; }

    Window* window() const { return window_; }
    const std::string& slot() const { return slot_; }

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& text);
    // Places the control over another one (a label over a picture): its left
    // edge x and bottom edge y from the other's bottom left corner, y upward,
    // in a box of the given height. Until placed it flows in its slot.
    void placeOver(const Control& anchor, double x, double y, double height);

    void setAction(Action action) { action_ = std::move(action); }
    bool hasAction() const { return static_cast<bool>(action_); }
    // Runs the action as if the person had used the control.
    virtual void performClick();

    // State as JSON for the browser (kind, id, window, slot, common flags and
    // the control's own fields).
    void describe(nlohmann::json& out) const;
    // A person's event from the browser: {"type": "...", ...}. Applies the
    // change, then runs the action. Unknown events are ignored.
    virtual void handleEvent(const nlohmann::json& event);

protected:
    virtual void describeOwn(nlohmann::json& out) const = 0;
    void changed();
    void runAction();

private:
    friend class Window;
    std::uint64_t id_;
    std::string kind_;
    Window* window_ = nullptr;
    std::string slot_;
    bool hidden_ = false;
    bool enabled_ = true;
    int tag_ = 0;
    std::string toolTip_;
    const Control* anchor_ = nullptr;
    double anchorX_ = 0, anchorY_ = 0, anchorHeight_ = 0;
    Action action_;
};

// A window: a title, shown or not, and the controls placed in it.
class Window : public Control {
public:
    explicit Window(std::string title = {}, bool isMain = false);
    ~Window() override;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    bool isVisible() const { return visible_; }
    // Shows the window and brings it to the front.
    void makeKeyAndOrderFront();
    void orderOut();   // hides it
    void close();      // hides it; runs the close handler
    bool isMain() const { return main_; }
    bool isMiniaturized() const { return false; }
    // A sheet: while it is shown, the windows behind it take no input.
    bool isSheet() const { return sheet_; }
    void setSheet(bool sheet);
    // Ends every sheet shown as its close box does: its close handler is the
    // sheet's own Cancel or Close (a sheet without one is only hidden).
    static void endSheets();
    void setCloseHandler(std::function<void()> h) { onClose_ = std::move(h); }
    // Run when a click in the window makes it the key window (a window without one is not told).
    void setBecomeKeyHandler(std::function<void()> h) { onBecomeKey_ = std::move(h); }

    // Places a control in this window at the named slot.
    void add(Control& control, const std::string& slot = {});
    void remove(Control& control);
    const std::vector<Control*>& contents() const { return contents_; }

    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::string title_;
    bool visible_ = false;
    bool main_ = false;
    bool sheet_ = false;
    std::vector<Control*> contents_;
    std::function<void()> onClose_;
    std::function<void()> onBecomeKey_;
};

// Push button or check box.
class Button : public Control {
public:
    enum class Type { Push, CheckBox };
    explicit Button(std::string title = {}, Type type = Type::Push);
    const std::string& title() const { return title_; }
    void setTitle(const std::string& t);
    bool state() const { return state_; }  // check box ticked
    void setState(bool on);
    Type type() const { return type_; }
    // "\r" makes it its window's default button: the keyboard is on it
    // whenever it is offered, so that Enter presses it.
    const std::string& keyEquivalent() const { return key_; }
    void setKeyEquivalent(const std::string& key);
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::string title_;
    Type type_;
    bool state_ = false;
    std::string key_;
};

// Text field; not editable it is a label (the status line is one).
class TextField : public Control {
public:
    explicit TextField(std::string value = {}, bool editable = true);
    const std::string& stringValue() const { return value_; }
    void setStringValue(const std::string& v);
    int intValue() const;
    double doubleValue() const;
    bool isEditable() const { return editable_; }
    void setEditable(bool e);
    // A continuous field runs its action at every change of the text, not only
    // when the person leaves it (a search text narrowing a list as it is typed).
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool c);
    // The text's colour by name ("" the default, "red", "blue").
    const std::string& textColor() const { return color_; }
    void setTextColor(const std::string& color);
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::string value_;
    bool editable_;
    bool continuous_ = false;
    std::string color_;
};

// Pop-up button: a list of item titles and one selected item (-1: none).
class PopUpButton : public Control {
public:
    PopUpButton();
    void removeAllItems();
    void addItem(const std::string& title);
    void addItems(const std::vector<std::string>& titles);
    const std::vector<std::string>& items() const { return items_; }
    int numberOfItems() const { return static_cast<int>(items_.size()); }
    int indexOfSelectedItem() const { return selected_; }
    void selectItemAtIndex(int index);                   // out of range: none
    bool selectItemWithTitle(const std::string& title);  // false when absent
    std::string titleOfSelectedItem() const;             // empty when none
    int indexOfItemWithTitle(const std::string& title) const;
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;
    std::vector<std::string> items_;
    int selected_ = -1;
};

// Combo box: an editable text with a list of suggestions.
class ComboBox : public Control {
public:
    ComboBox();
    void removeAllItems();
    void addItem(const std::string& title);
    const std::vector<std::string>& items() const { return items_; }
    const std::string& stringValue() const { return value_; }
    void setStringValue(const std::string& v);
    int indexOfSelectedItem() const;  // the item equal to the text, or -1
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::vector<std::string> items_;
    std::string value_;
};

// Segmented control (the page tabs): labelled segments, one selected or none.
class SegmentedControl : public Control {
public:
    SegmentedControl();
    int segmentCount() const { return static_cast<int>(labels_.size()); }
    void setSegmentCount(int n);   // new segments have empty labels
    void setLabel(const std::string& label, int segment);
    std::string labelForSegment(int segment) const;
    int selectedSegment() const { return selected_; }  // -1: none
    void setSelectedSegment(int segment);              // out of range: none
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::vector<std::string> labels_;
    int selected_ = -1;
};

// Slider between a minimum and a maximum.
class Slider : public Control {
public:
    Slider(double min = 0, double max = 100, double value = 0);
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    void setMinValue(double v);
    void setMaxValue(double v);
    double doubleValue() const { return value_; }
    int intValue() const;
    void setDoubleValue(double v);  // kept within the range
    // The frame the layout gives it: left edge and width within its row.
    double left() const { return left_; }
    double width() const { return width_; }
    void setFrame(double left, double width);
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    double min_, max_, value_;
    double left_ = 0, width_ = 0;  // a width of 0: the row's own
    // The number of the browser's last move taken: the browser keeps the
    // position it shows until every move it sent is taken, so a program state
    // sent before a later move never puts the slider back.
    double movesTaken_ = 0;
};

// Matrix of radio cells: rows x columns with titles; one selected cell.
class Matrix : public Control {
public:
    Matrix(int rows = 0, int columns = 1);
    int numberOfRows() const { return rows_; }
    int numberOfColumns() const { return cols_; }
    void renewRows(int rows, int columns);
    void setCellTitle(int row, int column, const std::string& title);
    std::string cellTitle(int row, int column) const;
    void setCellTag(int row, int column, int tag);
    int cellTag(int row, int column) const;
    int selectedRow() const { return selRow_; }
    int selectedColumn() const { return selCol_; }
    int selectedTag() const;  // tag of the selected cell, -1 when none
    void selectCell(int row, int column);  // out of range: none
    bool selectCellWithTag(int tag);
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    int rows_, cols_;
    std::vector<std::string> titles_;
    std::vector<int> tags_;
    int selRow_ = -1, selCol_ = -1;
};

// Progress bar (determinate or not).
class ProgressIndicator : public Control {
public:
    ProgressIndicator();
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    void setMinValue(double v);
    void setMaxValue(double v);
    double doubleValue() const { return value_; }
    void setDoubleValue(double v);
    void incrementBy(double delta);
    bool isIndeterminate() const { return indeterminate_; }
    void setIndeterminate(bool v);
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return animating_; }

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    double min_ = 0, max_ = 100, value_ = 0;
    bool indeterminate_ = false, animating_ = false;
};

// Menu item of the window's menu bar ("File", "Tax Return", ...). Before it
// is shown its validator (validateMenuItem) decides whether it is enabled.
class MenuItem : public Control {
public:
    MenuItem(std::string menu, std::string title, std::string keyEquivalent = {});
    const std::string& menu() const { return menu_; }
    const std::string& title() const { return title_; }
    void setTitle(const std::string& t);
    void setValidator(std::function<bool(const MenuItem&)> v) { validator_ = std::move(v); }
    // The sheet the command shows: while that sheet is shown the command is
    // not offered (choosing it would show what is already there).
    void setShowsSheet(const Window* sheet) { showsSheet_ = sheet; }
    // The command asks before it goes ahead (about saving, or for a file in a
    // panel) and ends the sheets itself once it does, so that a Cancel leaves
    // them as they were: choosing it does not end them first.
    void setEndsSheetsItself(bool ends = true) { endsSheetsItself_ = ends; }
    // Runs the validator and stores the result as the enabled state.
    bool validate();
    // A person's choice of the command, by mouse or by key: when it is
    // offered, every sheet shown ends first (see Window::endSheets), then the
    // command runs (a command that ends them itself, once it goes ahead, runs
    // at once). A sheet belongs to the return it shows, which a command may
    // save, print or leave.
    void choose();
    void performClick() override { choose(); }
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    std::string menu_, title_, key_;
    std::function<bool(const MenuItem&)> validator_;
    const Window* showsSheet_ = nullptr;
    bool endsSheetsItself_ = false;
};

// ----- table and outline views -----

struct TableColumn {
    std::string identifier;
    std::string title;
};

class TableView;

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual int numberOfRowsInTableView(TableView& table) = 0;
    virtual std::string objectValue(TableView& table, const TableColumn& column, int row) = 0;
    // A row whose whole text is drawn in dark grey.
    virtual bool isRowDarkGrey(TableView&, int) { return false; }
};

// Table view: columns, a data source it reads on reloadData(), a selected row
// (-1: none) and a double-click action.
class TableView : public Control {
public:
    TableView();
    void addTableColumn(TableColumn column);
    const std::vector<TableColumn>& tableColumns() const { return columns_; }
    void setDataSource(TableDataSource* ds) { dataSource_ = ds; }
    TableDataSource* dataSource() const { return dataSource_; }
    // Reads every row again from the data source.
    virtual void reloadData();
    int numberOfRows() const { return static_cast<int>(cells_.size()); }
    // The text shown in a cell as last read.
    std::string cellText(int row, int column) const;
    // Whether the row's text is drawn in dark grey, as last read.
    bool isRowDarkGrey(int row) const;
    int selectedRow() const { return selected_; }
    void selectRow(int row);   // out of range: none
    int clickedRow() const { return clicked_; }
    // The column of the last click (-1 when the click named none).
    int clickedColumn() const { return clickedColumn_; }
    void setDoubleAction(Action a) { doubleAction_ = std::move(a); }
    // The first column holds a tick: from the keyboard, Space clicks it (else
    // Space opens the row as Enter and a double click do).
    void setTickColumn(bool tick);
    bool tickColumn() const { return tickColumn_; }
    void handleEvent(const nlohmann::json& event) override;

protected:
    explicit TableView(std::string kind);
    void describeOwn(nlohmann::json& out) const override;
    std::vector<TableColumn> columns_;
    std::vector<std::vector<std::string>> cells_;
    int selected_ = -1;
    int clicked_ = -1;
    int clickedColumn_ = -1;
    bool tickColumn_ = false;
    int asked_ = 0;  // the last choice from the keyboard taken (the window numbers them)
    Action doubleAction_;

private:
    TableDataSource* dataSource_ = nullptr;
    std::vector<bool> darkGrey_;
};

class OutlineView;
// An item of an outline: a handle the data source gives out (nullptr is the root).
using OutlineItem = const void*;

class OutlineDataSource {
public:
    virtual ~OutlineDataSource() = default;
    virtual int numberOfChildrenOfItem(OutlineView& view, OutlineItem item) = 0;
    virtual OutlineItem child(OutlineView& view, int index, OutlineItem item) = 0;
    virtual bool isItemExpandable(OutlineView& view, OutlineItem item) = 0;
    virtual std::string objectValue(OutlineView& view, const TableColumn& column, OutlineItem item) = 0;
    // An item drawn in light grey text.
    virtual bool isItemDimmed(OutlineView&, OutlineItem) { return false; }
};

// Outline view: a table whose rows are the visible items of a tree; an
// expandable item shows its children while expanded.
class OutlineView : public TableView {
public:
    OutlineView();
    void setOutlineDataSource(OutlineDataSource* ds) { outlineSource_ = ds; }
    void reloadData() override;
    void expandItem(OutlineItem item);
    void collapseItem(OutlineItem item);
    bool isItemExpanded(OutlineItem item) const;
    OutlineItem itemAtRow(int row) const;
    int rowForItem(OutlineItem item) const;
    int levelForRow(int row) const;
    bool isRowDimmed(int row) const;
    double indentationPerLevel() const { return indentation_; }
    void setIndentationPerLevel(double points);
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    void addRows(OutlineItem parent, int level);
    OutlineDataSource* outlineSource_ = nullptr;
    std::vector<OutlineItem> items_;
    std::vector<int> levels_;
    std::vector<bool> expandable_;
    std::vector<bool> dimmed_;
    std::vector<OutlineItem> expanded_;
    double indentation_ = 14;
};

}  // namespace kit

/*
 * Holds the state of windows and controls, turns it into JSON for the browser and applies the
 * browser's events back onto it. A control enters the shared Application registry when it is built
 * and leaves it when destroyed. Setters store a new value and call changed(), which hands the
 * control to Application; describe() writes the common fields and then asks describeOwn() for the
 * rest. In the other direction handleEvent() checks the event, stores the person's change and then
 * runs the action, so the handler reads the new state. Windows and their controls hold raw
 * pointers to each other, which add(), remove() and both destructors keep in step. Tables and
 * outlines keep a copy of their data source's text, renewed by reloadData().
 */
#include "ui/kit/Controls.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/Foundation.h"
#include "ui/kit/Application.h"
#include "ui/kit/EventFields.h"

namespace kit {

using nlohmann::json;

namespace {
// The handlers below pass a fallback that their own checks reject: -1 for a row, column or index,
// and 0 for a table's "ask".
int intArg(const json& e, const char* key, int fallback) { return integerField<int>(e, key, fallback); }
std::string stringArg(const json& e, const char* key) { return textField(e, key, ""); }
std::string eventType(const json& e) { return stringArg(e, "type"); }
}  // namespace

// ----- Control -----

Control::Control(std::string kind) : id_(Application::shared().nextId()), kind_(std::move(kind)) {
    // The registry gets the pointer while only the Control part exists. Until the derived
    // constructor has finished, a virtual call such as describeOwn() would not reach the derived
    // class.
    Application::shared().registerControl(this);
}

Control::~Control() {
    // Takes this control out of the window's raw pointer list, which would otherwise dangle. A
    // window is never asked to remove itself here, because its Window part is already destroyed at
    // this point. Unregistering comes last, since remove() still reports this control as changed.
    if (window_ && window_ != this) window_->remove(*this);
    Application::shared().unregisterControl(this);
}

void Control::changed() { Application::shared().controlChanged(this); }

// An unchanged value returns early, so that nothing is reported for it; most setters below follow
// the same pattern.
void Control::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    changed();
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Control::setToolTip(const std::string& text) {
    if (toolTip_ == text) return;
    toolTip_ = text;
    changed();
}

// Calling an empty std::function throws, so a control without a handler has to be tested for
// first.
void Control::runAction() {
    if (action_) action_(*this);
}

// Tests only the enabled flag, so the program can click a hidden control, whereas handleEvent()
// ignores a person's click on one.
void Control::performClick() {
    if (enabled_) runAction();
}

// The common fields go in first and describeOwn() writes into the same object, so a control's own
// field must not reuse one of these names or it would replace the common value.
void Control::describe(json& out) const {
    out["id"] = id_;
    out["kind"] = kind_;
    // A control that is in no window is described with window 0.
    out["window"] = window_ ? window_->id() : 0;
    out["slot"] = slot_;
    out["hidden"] = hidden_;
    out["enabled"] = enabled_;
    // The tool tip and the "over" placement are left out when unset, so a reader of the JSON must
    // treat both keys as optional.
    if (!toolTip_.empty()) out["toolTip"] = toolTip_;
    if (anchor_) out["over"] = {{"id", anchor_->id()}, {"x", anchorX_}, {"y", anchorY_}, {"height", anchorHeight_}};
    describeOwn(out);
}

// The anchor is kept by address and its id is read at each describe(), so the anchor must outlive
// this control's last description. Its position is not copied: x, y and height are relative to it.
void Control::placeOver(const Control& anchor, double x, double y, double height) {
    if (anchor_ == &anchor && anchorX_ == x && anchorY_ == y && anchorHeight_ == height) return;
    anchor_ = &anchor;
    anchorX_ = x;
    anchorY_ = y;
    anchorHeight_ = height;
    changed();
}

// An event for a disabled or hidden control is dropped here, whatever the browser was showing when
// it was sent. The overrides below repeat this test where they need it, because they do not call
// this version.
void Control::handleEvent(const json& event) {
    if (!enabled_ || hidden_) return;
    if (eventType(event) == "click") runAction();
}

// ----- Window -----

Window::Window(std::string title, bool isMain) : Control("window"), title_(std::move(title)), main_(isMain) {}

// The window does not own its controls. Clearing their back pointers keeps a control destroyed
// later from calling remove() on a window that is gone.
Window::~Window() {
    for (Control* c : contents_) c->window_ = nullptr;
}

void Window::setTitle(const std::string& title) {
    if (title_ == title) return;
    title_ = title;
    changed();
}

// There is no early return for a window already visible: it has to be reported again to come to
// the front.
void Window::makeKeyAndOrderFront() {
    visible_ = true;
    changed();  // also brings it to the front in the browser
}

void Window::setSheet(bool sheet) {
    if (sheet_ == sheet) return;
    sheet_ = sheet;
    changed();
}

void Window::endSheets() {
    // Collected first: a sheet's end may change what the registry holds.
    std::vector<Window*> shown;
    // Windows are picked out of the registry by their dynamic type. Hidden sheets are passed over,
    // so their close handlers do not run.
    for (const auto& [id, c] : Application::shared().controls())
        if (auto* w = dynamic_cast<Window*>(c); w && w->isSheet() && w->isVisible()) shown.push_back(w);
    for (Window* w : shown) w->close();
}

void Window::orderOut() {
    if (!visible_) return;
    visible_ = false;
    changed();
}

// Hiding comes first, so the close handler already sees isVisible() as false. The handler runs
// even if the window was hidden before the call. A handler that wants to hide the window must use
// orderOut(), since calling close() from it would run it again without end.
void Window::close() {
    orderOut();
    if (onClose_) onClose_();
}

void Window::add(Control& control, const std::string& slot) {
    // A control already in this window only changes its slot and keeps its place in the order of
    // contents_. Adding it again would list it twice.
    if (control.window_ == this) {
        control.slot_ = slot;
        control.changed();
        return;
    }
    // Leaving the old window first keeps a control in the contents of one window at a time.
    if (control.window_) control.window_->remove(control);
    control.window_ = this;
    control.slot_ = slot;
    contents_.push_back(&control);
    // Both are reported because both descriptions change: the control's window and slot, and the
    // window's list of contents.
    control.changed();
    changed();
}

// A control that is not in this window is left alone, so the call can be repeated. After a removal
// the control keeps its slot name, but describes its window as 0.
void Window::remove(Control& control) {
    auto it = std::find(contents_.begin(), contents_.end(), &control);
    if (it == contents_.end()) return;
    contents_.erase(it);
    control.window_ = nullptr;
    control.changed();
    changed();
}

// Replaces the base version without its enabled and hidden tests, and runs no action: closing goes
// through the close handler instead.
void Window::handleEvent(const json& event) {
    const std::string type = eventType(event);
    if (type == "close")
        close();
    else if (type == "becomeKey" && onBecomeKey_)
        onBecomeKey_();
}

void Window::describeOwn(json& out) const {
    out["title"] = title_;
    out["visible"] = visible_;
    out["main"] = main_;
    out["sheet"] = sheet_;
    out["notifiesKey"] = static_cast<bool>(onBecomeKey_);
    // Made an array explicitly, so that a window without controls gives [] and not null. The ids
    // follow the order in which the controls were added.
    json ids = json::array();
    for (const Control* c : contents_) ids.push_back(c->id());
    out["contents"] = ids;
}

// ----- Button -----

Button::Button(std::string title, Type type) : Control("button"), title_(std::move(title)), type_(type) {}

void Button::setTitle(const std::string& t) {
    if (title_ == t) return;
    title_ = t;
    changed();
}

void Button::setState(bool on) {
    if (state_ == on) return;
    state_ = on;
    changed();
}

void Button::setKeyEquivalent(const std::string& key) {
    if (key_ == key) return;
    key_ = key;
    changed();
}

void Button::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || eventType(event) != "click") return;
    // The tick is turned over before the action runs: for an unticked box state_ goes from false
    // to true and the handler reads true. A push button leaves state_ as it is.
    if (type_ == Type::CheckBox) setState(!state_);
    runAction();
}

void Button::describeOwn(json& out) const {
    out["title"] = title_;
    out["checkBox"] = type_ == Type::CheckBox;
    out["state"] = state_;
    if (!key_.empty()) out["keyEquivalent"] = key_;
}

// ----- TextField -----

TextField::TextField(std::string value, bool editable)
    : Control("textField"), value_(std::move(value)), editable_(editable) {}

void TextField::setStringValue(const std::string& v) {
    if (value_ == v) return;
    value_ = v;
    changed();
}

// Reads the number at the start of the text and ignores what follows: "12 kr" gives 12, while a
// text that starts with no number gives 0. doubleValue() works the same way.
int TextField::intValue() const { return std::atoi(value_.c_str()); }
double TextField::doubleValue() const { return std::atof(value_.c_str()); }

void TextField::setEditable(bool e) {
    if (editable_ == e) return;
    editable_ = e;
    changed();
}

void TextField::setContinuous(bool c) {
    if (continuous_ == c) return;
    continuous_ = c;
    changed();
}

void TextField::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || !editable_ || eventType(event) != "change") return;
    // Written directly and not through setStringValue(), so the field is reported and its action
    // runs even when the text is the same as before.
    value_ = stringArg(event, "value");
    changed();
    runAction();
}

void TextField::setTextColor(const std::string& color) {
    if (color == color_) return;
    color_ = color;
    changed();
}

void TextField::describeOwn(json& out) const {
    out["value"] = value_;
    out["color"] = color_;
    out["editable"] = editable_;
    out["continuous"] = continuous_;
}

// ----- PopUpButton -----

PopUpButton::PopUpButton() : Control("popUpButton") {}

void PopUpButton::removeAllItems() {
    items_.clear();
    selected_ = -1;
    changed();
}

void PopUpButton::addItem(const std::string& title) {
    items_.push_back(title);
    // Whenever nothing is selected, adding an item selects the first one, not the one just added.
    // An emptied list therefore shows its first new item without a further call.
    if (selected_ < 0) selected_ = 0;
    changed();
}

void PopUpButton::addItems(const std::vector<std::string>& titles) {
    for (const auto& t : titles) addItem(t);
}

void PopUpButton::selectItemAtIndex(int index) {
    // Any index outside the list becomes -1 before the comparison. With three items, 2 is kept and
    // 3 clears the selection.
    int v = (index >= 0 && index < numberOfItems()) ? index : -1;
    if (v == selected_) return;
    selected_ = v;
    changed();
}

// With equal titles the first one is selected. An absent title leaves the selection as it was.
bool PopUpButton::selectItemWithTitle(const std::string& title) {
    int i = indexOfItemWithTitle(title);
    if (i < 0) return false;
    selectItemAtIndex(i);
    return true;
}

// The index needs no upper check: selected_ is set only to a tested index, to 0 once an item
// exists, or to -1, and emptying the list resets it.
std::string PopUpButton::titleOfSelectedItem() const {
    return selected_ >= 0 ? items_[static_cast<size_t>(selected_)] : std::string();
}

int PopUpButton::indexOfItemWithTitle(const std::string& title) const {
    auto it = std::find(items_.begin(), items_.end(), title);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void PopUpButton::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || eventType(event) != "select") return;
    int i = intArg(event, "index", -1);
    // Rejected here because selectItemAtIndex() would take a bad index as a request to clear the
    // selection. Choosing the item that is already selected still runs the action.
    if (i < 0 || i >= numberOfItems()) return;
    selectItemAtIndex(i);
    runAction();
}

void PopUpButton::describeOwn(json& out) const {
    out["items"] = items_;
    out["selected"] = selected_;
}

// ----- ComboBox -----

ComboBox::ComboBox() : Control("comboBox") {}

// The text is separate from the suggestions and stays when they are removed.
void ComboBox::removeAllItems() {
    items_.clear();
    changed();
}

void ComboBox::addItem(const std::string& title) {
    items_.push_back(title);
    changed();
}

void ComboBox::setStringValue(const std::string& v) {
    if (value_ == v) return;
    value_ = v;
    changed();
}

// Worked out from the text at each call, so it follows changes to the text and to the list. The
// match is exact, and the first of equal items wins.
int ComboBox::indexOfSelectedItem() const {
    auto it = std::find(items_.begin(), items_.end(), value_);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || eventType(event) != "change") return;
    value_ = stringArg(event, "value");
    changed();
    runAction();
}

void ComboBox::describeOwn(json& out) const {
    out["items"] = items_;
    out["value"] = value_;
}

// ----- SegmentedControl -----

SegmentedControl::SegmentedControl() : Control("segmentedControl") {}

// Labels of the remaining segments are kept, and a negative count is taken as 0. The selection is
// dropped only if its segment is cut off: going from five segments to three clears a selected 4
// but keeps a selected 2.
void SegmentedControl::setSegmentCount(int n) {
    n = std::max(n, 0);
    labels_.resize(static_cast<size_t>(n));
    if (selected_ >= n) selected_ = -1;
    changed();
}

void SegmentedControl::setLabel(const std::string& label, int segment) {
    if (segment < 0 || segment >= segmentCount()) return;
    labels_[static_cast<size_t>(segment)] = label;
    changed();
}

std::string SegmentedControl::labelForSegment(int segment) const {
    if (segment < 0 || segment >= segmentCount()) return {};
    return labels_[static_cast<size_t>(segment)];
}

void SegmentedControl::setSelectedSegment(int segment) {
    int v = (segment >= 0 && segment < segmentCount()) ? segment : -1;
    if (v == selected_) return;
    selected_ = v;
    changed();
}

void SegmentedControl::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || eventType(event) != "select") return;
    int i = intArg(event, "index", -1);
    if (i < 0 || i >= segmentCount()) return;
    // The person's click selects the segment; the action may select another.
    selected_ = i;
    // Reported even when the selected segment is clicked again, where setSelectedSegment() would
    // return without a report.
    changed();
    runAction();
}

void SegmentedControl::describeOwn(json& out) const {
    out["labels"] = labels_;
    out["selected"] = selected_;
}

// ----- Slider -----

Slider::Slider(double min, double max, double value) : Control("slider"), min_(min), max_(max), value_(value) {}

void Slider::setMinValue(double v) {
    min_ = v;
    changed();
}
void Slider::setMaxValue(double v) {
    max_ = v;
    changed();
}
int Slider::intValue() const { return qm::clampedInteger<int>(value_); }

void Slider::setDoubleValue(double v) {
    // std::clamp requires that the lower bound does not exceed the upper one, which can fail while
    // the limits are being set one by one. With min 10 and max 5 the upper bound becomes 10, and
    // so does the value.
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    changed();
}

// The move number is recorded before the enabled and hidden tests, so a refused move is
// acknowledged too. If move 12 arrives at a disabled slider, movesTaken_ becomes 12, the value
// stays, and the description sent back carries both.
void Slider::handleEvent(const json& event) {
    if (eventType(event) != "change") return;
    // A move refused is taken all the same: the browser then shows the program's position.
    if (auto move = event.find("move"); move != event.end() && move->is_number() && move->get<double>() != movesTaken_) {
        movesTaken_ = move->get<double>();
        changed();
    }
    if (!isEnabled() || isHidden()) return;
    auto it = event.find("value");
    if (it == event.end() || !it->is_number()) return;
    // The browser's value passes through the same clamp as the program's: with a range of 0 to
    // 100, 130 is stored as 100. The action runs even if the stored value did not change.
    setDoubleValue(it->get<double>());
    runAction();
}

void Slider::setFrame(double left, double width) {
    if (left == left_ && width == width_) return;
    left_ = left;
    width_ = width;
    changed();
}

void Slider::describeOwn(json& out) const {
    out["min"] = min_;
    out["max"] = max_;
    out["value"] = value_;
    out["moves"] = movesTaken_;
    // The left edge is sent only together with a positive width.
    if (width_ > 0) {
        out["left"] = left_;
        out["width"] = width_;
    }
}

// ----- Matrix -----

Matrix::Matrix(int rows, int columns) : Control("matrix"), rows_(0), cols_(0) { renewRows(rows, columns); }

// Starts afresh: old titles, tags and selection are all lost, even if the size is the same. Set
// titles and tags after this call, not before it.
void Matrix::renewRows(int rows, int columns) {
    rows_ = std::max(rows, 0);
    cols_ = std::max(columns, 0);
    // Cells are stored row by row, so a cell's index is row * cols_ + column: with two columns,
    // row 1, column 1 is index 3.
    titles_.assign(static_cast<size_t>(rows_ * cols_), {});
    tags_.assign(static_cast<size_t>(rows_ * cols_), 0);
    selRow_ = selCol_ = -1;
    changed();
}

void Matrix::setCellTitle(int row, int column, const std::string& title) {
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_) return;
    titles_[static_cast<size_t>(row * cols_ + column)] = title;
    changed();
}

std::string Matrix::cellTitle(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_) return {};
    return titles_[static_cast<size_t>(row * cols_ + column)];
}

// Tags are not part of describeOwn(), so a new one needs no changed().
void Matrix::setCellTag(int row, int column, int tag) {
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_) return;
    tags_[static_cast<size_t>(row * cols_ + column)] = tag;
}

int Matrix::cellTag(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_) return -1;
    return tags_[static_cast<size_t>(row * cols_ + column)];
}

// A result of -1 also comes from a selected cell whose own tag is -1.
int Matrix::selectedTag() const { return selRow_ < 0 ? -1 : cellTag(selRow_, selCol_); }

void Matrix::selectCell(int row, int column) {
    // Both parts become -1 together, which lets selectedTag() test the row alone.
    if (row < 0 || row >= rows_ || column < 0 || column >= cols_) row = column = -1;
    if (row == selRow_ && column == selCol_) return;
    selRow_ = row;
    selCol_ = column;
    changed();
}

// Searches row by row and selects the first match; without one the selection stays. Since
// renewRows() gives every cell tag 0, asking for 0 before any tag is set selects the cell at row
// 0, column 0.
bool Matrix::selectCellWithTag(int tag) {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (cellTag(r, c) == tag) {
                selectCell(r, c);
                return true;
            }
    return false;
}

void Matrix::handleEvent(const json& event) {
    if (!isEnabled() || isHidden() || eventType(event) != "select") return;
    int r = intArg(event, "row", -1), c = intArg(event, "column", -1);
    // An event naming no existing cell stops here, because selectCell() would clear the selection
    // for it.
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return;
    selectCell(r, c);
    runAction();
}

void Matrix::describeOwn(json& out) const {
    out["rows"] = rows_;
    out["columns"] = cols_;
    out["titles"] = titles_;
    out["selectedRow"] = selRow_;
    out["selectedColumn"] = selCol_;
}

// ----- ProgressIndicator -----

ProgressIndicator::ProgressIndicator() : Control("progressIndicator") {}

void ProgressIndicator::setMinValue(double v) {
    min_ = v;
    changed();
}
void ProgressIndicator::setMaxValue(double v) {
    max_ = v;
    changed();
}
void ProgressIndicator::setDoubleValue(double v) {
    if (v == value_) return;
    value_ = v;
    changed();
}
// Goes through setDoubleValue(), so a step of 0 reports nothing.
void ProgressIndicator::incrementBy(double delta) { setDoubleValue(value_ + delta); }
void ProgressIndicator::setIndeterminate(bool v) {
    indeterminate_ = v;
    changed();
}
void ProgressIndicator::startAnimation() {
    animating_ = true;
    changed();
}
void ProgressIndicator::stopAnimation() {
    animating_ = false;
    changed();
}

void ProgressIndicator::describeOwn(json& out) const {
    out["min"] = min_;
    out["max"] = max_;
    out["value"] = value_;
    out["indeterminate"] = indeterminate_;
    out["animating"] = animating_;
}

// ----- MenuItem -----

MenuItem::MenuItem(std::string menu, std::string title, std::string keyEquivalent)
    : Control("menuItem"), menu_(std::move(menu)), title_(std::move(title)), key_(std::move(keyEquivalent)) {}

void MenuItem::setTitle(const std::string& t) {
    if (title_ == t) return;
    title_ = t;
    changed();
}

// The validator is not called while the sheet this command shows is visible. The result overwrites
// the enabled flag, so a setEnabled() by the program lasts only until the next validation; an item
// with neither sheet nor validator always ends up enabled.
bool MenuItem::validate() {
    setEnabled(!(showsSheet_ && showsSheet_->isVisible()) && (!validator_ || validator_(*this)));
    return isEnabled();
}

void MenuItem::choose() {
    // The menu is validated as it opens; check again in case state moved on.
    if (!validate()) return;
    // Must follow validate(): a refused command then leaves the sheets open, and the command's own
    // sheet is still visible when it is tested. The close handlers finish before the action
    // starts.
    if (!endsSheetsItself_) Window::endSheets();
    runAction();
}

void MenuItem::handleEvent(const json& event) {
    // The stored enabled flag is not tested here, because choose() works it out again and the
    // stored one may be out of date.
    if (eventType(event) == "click") choose();
}

void MenuItem::describeOwn(json& out) const {
    out["menu"] = menu_;
    out["title"] = title_;
    out["key"] = key_;
}

// ----- TableView -----

TableView::TableView() : Control("tableView") {}
TableView::TableView(std::string kind) : Control(std::move(kind)) {}

// Rows already read are not extended: cellText() gives an empty text for the new column until
// reloadData() runs.
void TableView::addTableColumn(TableColumn column) {
    columns_.push_back(std::move(column));
    changed();
}

// Copies every cell, so later changes in the data source stay unseen until the next call. Without
// a data source the table becomes empty.
void TableView::reloadData() {
    cells_.clear();
    darkGrey_.clear();
    if (dataSource_) {
        int n = dataSource_->numberOfRowsInTableView(*this);
        for (int r = 0; r < n; ++r) {
            std::vector<std::string> row;
            for (const auto& col : columns_) row.push_back(dataSource_->objectValue(*this, col, r));
            cells_.push_back(std::move(row));
            darkGrey_.push_back(dataSource_->isRowDarkGrey(*this, r));
        }
    }
    // The selection is kept by row number, not by content. With row 7 selected, a reload to eight
    // rows keeps 7 and one to five rows clears it.
    if (selected_ >= numberOfRows()) selected_ = -1;
    changed();
}

std::string TableView::cellText(int row, int column) const {
    // The row has to be tested first, since the column test reads that row's length.
    if (row < 0 || row >= numberOfRows() || column < 0 ||
        column >= static_cast<int>(cells_[static_cast<size_t>(row)].size()))
        return {};
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Checked against the flags' own length, not the row count: an outline's reloadData() fills the
// rows but not these flags, so its rows answer false.
bool TableView::isRowDarkGrey(int row) const {
    return row >= 0 && row < static_cast<int>(darkGrey_.size()) && darkGrey_[static_cast<size_t>(row)];
}

void TableView::selectRow(int row) {
    int v = (row >= 0 && row < numberOfRows()) ? row : -1;
    if (v == selected_) return;
    selected_ = v;
    changed();
}

void TableView::setTickColumn(bool tick) {
    if (tick == tickColumn_) return;
    tickColumn_ = tick;
    changed();
}

void TableView::handleEvent(const json& event) {
    // A row chosen from the keyboard is shown at once by the window, which
    // keeps showing it until the table's state says this choice was taken.
    if (int ask = intArg(event, "ask", 0); ask > asked_) {
        // Taken before the enabled test, so a refused choice is answered too. Only a higher number
        // counts: after 4, an event with 5 is recorded and a late 3 is not.
        asked_ = ask;
        changed();
    }
    if (!isEnabled() || isHidden()) return;
    std::string type = eventType(event);
    int row = intArg(event, "row", -1);
    clickedColumn_ = intArg(event, "column", -1);
    if (type == "select") {
        // Selection, clicked row and clicked column are all stored before the handler runs, so it
        // can read any of them. A double click does the same but runs the double action in place
        // of the ordinary one.
        selectRow(row);
        clicked_ = row;
        runAction();
    } else if (type == "doubleClick") {
        selectRow(row);
        clicked_ = row;
        if (doubleAction_) doubleAction_(*this);
    }
}

void TableView::describeOwn(json& out) const {
    json cols = json::array();
    for (const auto& c : columns_) cols.push_back({{"identifier", c.identifier}, {"title", c.title}});
    out["columns"] = cols;
    out["rows"] = cells_;
    out["selected"] = selected_;
    // These three keys are sent only when they say something, so their absence means no grey row,
    // no keyboard choice taken yet and no tick column.
    if (std::find(darkGrey_.begin(), darkGrey_.end(), true) != darkGrey_.end()) out["darkGrey"] = darkGrey_;
    if (asked_) out["asked"] = asked_;
    if (tickColumn_) out["tickColumn"] = true;
}

// ----- OutlineView -----

OutlineView::OutlineView() : TableView("outlineView") {}

// Walks the tree depth first, adding each item before its children. For A (expanded, with child
// A1) and B the rows are A, A1, B with levels 0, 1, 0. Children of a collapsed item are not asked
// for. The source must be set, which reloadData() checks before the first call.
void OutlineView::addRows(OutlineItem parent, int level) {
    int n = outlineSource_->numberOfChildrenOfItem(*this, parent);
    for (int i = 0; i < n; ++i) {
        OutlineItem item = outlineSource_->child(*this, i, parent);
        bool expandable = outlineSource_->isItemExpandable(*this, item);
        std::vector<std::string> row;
        for (const auto& col : columns_) row.push_back(outlineSource_->objectValue(*this, col, item));
        // These lists run in parallel, one entry per row. All of them must be filled before the
        // recursive call, or the children's entries would come ahead of their parent's.
        cells_.push_back(std::move(row));
        items_.push_back(item);
        levels_.push_back(level);
        expandable_.push_back(expandable);
        dimmed_.push_back(outlineSource_->isItemDimmed(*this, item));
        if (expandable && isItemExpanded(item)) addRows(item, level + 1);
    }
}

// The expanded_ list is deliberately not cleared, so open items stay open across a reload. Items
// are matched by pointer, so the data source must give the same handle for the same item each
// time.
void OutlineView::reloadData() {
    cells_.clear();
    items_.clear();
    levels_.clear();
    expandable_.clear();
    dimmed_.clear();
    if (outlineSource_) addRows(nullptr, 0);
    if (selected_ >= numberOfRows()) selected_ = -1;
    changed();
}

// The item need not be visible or expandable: it is remembered, and addRows() shows its children
// once it appears as an expandable row.
void OutlineView::expandItem(OutlineItem item) {
    if (isItemExpanded(item)) return;
    expanded_.push_back(item);
    reloadData();
}

void OutlineView::collapseItem(OutlineItem item) {
    auto it = std::find(expanded_.begin(), expanded_.end(), item);
    if (it == expanded_.end()) return;
    // Only this item is forgotten. Expanded items below it stay in the list and are open again
    // when it is next expanded.
    expanded_.erase(it);
    reloadData();
}

bool OutlineView::isItemExpanded(OutlineItem item) const {
    return std::find(expanded_.begin(), expanded_.end(), item) != expanded_.end();
}

// A row out of range gives nullptr, the same value that stands for the root.
OutlineItem OutlineView::itemAtRow(int row) const {
    return (row >= 0 && row < static_cast<int>(items_.size())) ? items_[static_cast<size_t>(row)] : nullptr;
}

// Gives -1 for an item inside a collapsed parent, since only visible items have rows.
int OutlineView::rowForItem(OutlineItem item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int OutlineView::levelForRow(int row) const {
    return (row >= 0 && row < static_cast<int>(levels_.size())) ? levels_[static_cast<size_t>(row)] : -1;
}

bool OutlineView::isRowDimmed(int row) const {
    return row >= 0 && row < static_cast<int>(dimmed_.size()) && dimmed_[static_cast<size_t>(row)];
}

void OutlineView::setIndentationPerLevel(double points) {
    indentation_ = points;
    changed();
}

void OutlineView::handleEvent(const json& event) {
    std::string type = eventType(event);
    // Handled before the base class's enabled and hidden tests, so these two events work on a
    // disabled outline as well. They change the rows shown and run no action.
    if (type == "expand" || type == "collapse") {
        OutlineItem item = itemAtRow(intArg(event, "row", -1));
        if (!item) return;
        if (type == "expand") expandItem(item);
        else collapseItem(item);
        return;
    }
    TableView::handleEvent(event);
}

void OutlineView::describeOwn(json& out) const {
    TableView::describeOwn(out);
    out["levels"] = levels_;
    json exp = json::array();
    for (size_t i = 0; i < items_.size(); ++i) {
        // An item that is not expandable gives 0 even if it is in the expanded list.
        exp.push_back(!expandable_[i] ? 0 : (isItemExpanded(items_[i]) ? 2 : 1));
    }
    out["expand"] = exp;  // 0 leaf, 1 collapsed, 2 expanded
    out["dimmed"] = dimmed_;
    out["indent"] = indentation_;
}

}  // namespace kit

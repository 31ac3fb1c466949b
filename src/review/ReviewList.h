// The review list: the rows of the review window (tick, kind, text, item
// number), "Error" rows kept above "Review" rows, with the ticks remembered
// by first paragraph in the current return. The review run fills it; the
// window shows it. Without a window (tests, the script driver) the run keeps
// a list of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FieldData;
class Taxpayer;

// What a "Review" item's text is followed by in its row.
inline constexpr const char* reviewRequest = "\n\nPlease review this item. Tick box Reviewed if it is correct.";
// The summary's next steps.
inline constexpr const char* reviewNextFix =
    "\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying \"Review\" item.";
inline constexpr const char* reviewNextDone =
    "\n\nPlease click button Done to confirm tax return is ready. You can then proceed to create Netfile.";
inline constexpr const char* reviewErrorTick = "You can't tick box for \"Error\" item. Please fix the error in tax return.";
inline constexpr const char* reviewChanged =
    "Tax return has been changed. All reviewed items need to be checked again.\nPlease refresh the list.";

// The part of an item's text before its first blank line (the whole text when it has none).
std::string firstParagraph(std::string_view text);

class ReviewList {
public:
    struct Row {
        bool ticked = false;
        std::string kind;  // "Error" or "Review"
        std::string text;
        int number = 0;    // the item number, 1-based
    };
    enum class TextColour { Black, Blue };

    virtual ~ReviewList() = default;

    // --- The rows.
    std::vector<Row> rows;
    int listCount = 0;
    int reviewStart = 0;  // where the next "Error" row goes: the number of "Error" rows
    bool byRefresh = false;
    bool justShowed = true;
    // The text area.
    std::string text1;
    TextColour text1Colour = TextColour::Black;
    bool refreshEnabled = false;
    bool visible = false;

    void clearReviewList();
    // Adds the row of one item; answers the row index it now stands at.
    int addReviewList(const std::string& text, const std::string& kind, int number);
    int numberOfRows() const { return static_cast<int>(rows.size()); }
    bool ticked(int row) const;
    void setTicked(int row, bool on);

    // --- What the user does.
    // A click in the tick column of a row that now shows `on`.
    void matrixFlags_Click(int row, bool on);
    // A click on a row's kind or text: shows its full text.
    void matrixDesc_Click(int row);
    void cmdDone_Click();
    void cmdRefresh_Click();
    // The window became the key window: the notice of a change, when the return changed since the run.
    void windowDidBecomeKey();
    // A double click on a row: opens the form, copy and page of the item's field.
    void gotoSource(int row);

    // --- The window's own drawing; the plain list draws nothing.
    virtual void showWindow() { visible = true; }
    virtual void closeWindow() { visible = false; }
    virtual void redisplay() {}
    // Row r changed (or rows from r on, after an insertion); -1: the whole list.
    virtual void rowsChanged() {}
    virtual void textChanged() {}
    virtual void refreshChanged() {}

    void setText(const std::string& text, TextColour colour);
    void setRefreshEnabled(bool enabled);
};

// The list the review run fills: the window's when one is installed, else a plain one.
ReviewList& reviewList();
// Installs the review window's list (not owned); null restores the plain list.
void setReviewList(ReviewList* list);

// The filing run in review mode, installed by the electronic-filing code; the
// review run sends it after the checks. None installed: no filing findings.
void setReviewFilingRun(std::function<void()> run);

// How the review window opens an item's field in the editor (a form, a copy
// and a page, with the field marked). The shell installs the editor's; the
// plain default only records the request.
struct FieldJump {
    std::string form, field;
    int copy = 0, page = 1, colour = 1;
    bool switchedReturn = false;
};
void setFieldOpener(std::function<void(const FieldJump&)> opener);
const FieldJump& lastFieldJump();

}  // namespace qm

// The review run of the current return, the review items it adds, and the
// review list that holds them.
#include <utility>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qm {

namespace {

// Built at the first call and kept until the program ends, so the reference reviewList() hands out
// stays good after a window's list is installed or removed.
ReviewList& plainList() {
    static ReviewList list;
    return list;
}
ReviewList* installedList = nullptr;

// Answers a reference to the one stored function: setReviewFilingRun assigns through it and
// review_return calls through it. It is empty until something is installed, hence the test before
// the call.
std::function<void()>& filingRun() {
    static std::function<void()> run;
    return run;
}

FieldJump& lastJump() {
    static FieldJump jump;
    return jump;
}
std::function<void(const FieldJump&)>& opener() {
    static std::function<void(const FieldJump&)> open;
    return open;
}

// The field an item points to in the current return; null when the form, the
// copy or the field does not exist (the item is then left out).
FieldData* itemField(std::string_view field, std::string_view form, int copyIndex) {
    // Each step passes null on, so having no current return also answers null. copyIndex is
    // 0-based here, while the add functions take 1-based copies.
    Taxpayer* t = currentTaxpayer();
    FormBase* type = t ? t->form(form) : nullptr;
    FormData* copy = type ? type->copy(static_cast<std::size_t>(copyIndex)) : nullptr;
    return copy ? copy->field(field) : nullptr;
}

// For form "A", field "B" and index 0 the key is "A+B+0". Callers must bring the copy down to its
// 0-based index first, so that copies 0 and 1, which mean the same one, share a key.
std::string itemKey(std::string_view form, std::string_view field, int copyIndex) {
    std::string key(form);
    key.append("+").append(field).append("+").append(std::to_string(copyIndex));
    return key;
}

}  // namespace

std::unique_ptr<Review> thisReview;

// A new work book starts a new review.
void installReview() {
    // The static's initializer runs once however often this is called, which keeps the work book
    // hook from being registered twice.
    [[maybe_unused]] static const bool installed = [] {
        whenWorkBookStarts([] { thisReview = std::make_unique<Review>(); });
        return true;
    }();
}

// reviewRequest begins with a blank line, so "Check this" and "Check this" followed by the request
// both give "Check this". The ticks rely on that: they are stored from the row's text and looked
// up from the bare one.
std::string firstParagraph(std::string_view text) {
    std::size_t blank = text.find("\n\n");
    return std::string(blank == std::string_view::npos ? text : text.substr(0, blank));
}

// The installed list isn't owned, so its owner must call setReviewList(nullptr) before destroying
// it.
ReviewList& reviewList() { return installedList ? *installedList : plainList(); }
void setReviewList(ReviewList* list) { installedList = list; }
void setReviewFilingRun(std::function<void()> run) { filingRun() = std::move(run); }
void setFieldOpener(std::function<void(const FieldJump&)> open) { opener() = std::move(open); }
const FieldJump& lastFieldJump() { return lastJump(); }

// ----- the review list -----

void ReviewList::clearReviewList() {
    // reviewStart must fall together with the rows, or the next "Error" row would be inserted past
    // the end. The ticks remembered in the return are left alone.
    listCount = 0;
    reviewStart = 0;
    rows.clear();
    rowsChanged();
}

// A "Review" row goes to the end, any other kind to reviewStart. With one Error and two Reviews, a
// new Error lands at index 1 and both Reviews move down, so an answered index holds only until the
// next Error is added. The item number moves with its row.
int ReviewList::addReviewList(const std::string& text, const std::string& kind, int number) {
    int at;
    if (kind == "Review") {
        at = static_cast<int>(rows.size());
        rows.push_back({});
    } else {
        at = reviewStart++;
        rows.insert(rows.begin() + at, Row{});
    }
    // Taken only after the insertion, which may move the rows in memory.
    Row& row = rows[static_cast<std::size_t>(at)];
    row.kind = kind;
    row.text = text;
    row.number = number;
    ++listCount;
    rowsChanged();
    return at;
}

bool ReviewList::ticked(int row) const {
    return row >= 0 && row < numberOfRows() && rows[static_cast<std::size_t>(row)].ticked;
}

void ReviewList::setTicked(int row, bool on) {
    if (row < 0 || row >= numberOfRows()) return;
    rows[static_cast<std::size_t>(row)].ticked = on;
    rowsChanged();
}

void ReviewList::matrixFlags_Click(int row, bool on) {
    if (row < 0 || row >= numberOfRows()) return;
    Row& r = rows[static_cast<std::size_t>(row)];
    if (r.kind != "Review") {
        // An error is fixed in the return, never ticked off.
        if (on) {
            // The row carries the tick while the message is up; setTicked then removes it,
            // checking the index again and reporting the change.
            r.ticked = true;
            MsgBox(reviewErrorTick);
            setTicked(row, false);
        }
        return;
    }
    r.ticked = on;
    Taxpayer* t = currentTaxpayer();
    if (t) {
        // add_review_list looks this key up in the next run. Items with the same first paragraph
        // share one entry, so unticking one forgets the tick of both.
        const std::string key = firstParagraph(r.text);
        if (on)
            t->reviewedList.emplace(key, key);
        else
            t->reviewedList.erase(key);
    }
    rowsChanged();
}

void ReviewList::matrixDesc_Click(int row) {
    if (row < 0 || row >= numberOfRows() || validationError) return;
    setText(rows[static_cast<std::size_t>(row)].text, TextColour::Black);
}

void ReviewList::cmdDone_Click() {
    if (validationError) return;
    // An empty list counts as done. A single unticked row, which an "Error" row normally is, makes
    // reviewDone false.
    bool all = true;
    for (const Row& r : rows) all = all && r.ticked;
    if (Taxpayer* t = currentTaxpayer()) t->reviewDone = all;
    setText("", TextColour::Black);
    // Keeps windowDidBecomeKey from giving the change notice until another run has finished.
    justShowed = true;
    closeWindow();
}

void ReviewList::cmdRefresh_Click() {
    if (validationError || !thisReview) return;
    // Tells review_return to skip its second showWindow.
    byRefresh = true;
    thisReview->review_return();
    byRefresh = false;
}

void ReviewList::windowDidBecomeKey() {
    // The entry being typed is finished first, so that returnReviewed is read after it. A refused
    // entry leaves the list's text as it was.
    if (!validateField1()) return;
    Taxpayer* t = currentTaxpayer();
    if ((t && t->returnReviewed) || justShowed) return;
    setRefreshEnabled(true);
    setText(reviewChanged, TextColour::Blue);
}

void ReviewList::gotoSource(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    // The number, not the row, leads to the field, because Error rows shift the others: item 3 is
    // reviewFieldList[2] wherever its row stands.
    const int number = rows[static_cast<std::size_t>(row)].number;
    if (number < 1 || number > static_cast<int>(reviewFieldList.size())) return;
    FieldData* field = reviewFieldList[static_cast<std::size_t>(number - 1)];
    FormData* copy = field ? field->parent : nullptr;
    FormBase* type = copy ? copy->parent : nullptr;
    if (!type || !type->parent) return;
    FieldJump jump;
    jump.form = type->formName;
    jump.field = field->fieldName;
    // Worked out before the return is switched or a form put in use, so a copy that isn't found
    // changes nothing.
    jump.copy = getFormIndex(type->formDatas, copy);
    if (jump.copy < 0) return;
    jump.page = field->pageNum > 0 ? field->pageNum : 1;
    // The item lies in the other return: that return becomes the one shown.
    const int owner = type->parent->index();
    if (owner != currTaxpayer) {
        BatchScope batch;
        currTaxpayer = owner;
        jump.switchedReturn = true;
    }
    // Colour 2 marks a field with a local source field, or one on an internal form; others get 1.
    // A spouse field counts as not calculated while taxpayerNumber is 1.
    const bool calculated = !field->calculationLocal.srcField.empty() && !(field->spouse_field && taxpayerNumber == 1);
    jump.colour = calculated || type->internalField ? 2 : 1;
    const bool shown = !jump.switchedReturn && currForm == jump.form && currFormIndex == jump.copy &&
                       currPageIndex == jump.page;
    if (!shown) {
        // A form not in use is put in use first, as choosing it does.
        Taxpayer* t = type->parent;
        const int listRow = t->formList.indexOf(jump.form);
        if (listRow >= 0 && !t->formList.getFormUsed(listRow)) {
            t->formList.setFormUsed(listRow, true);
            calExternal(jump.form, 0);
            services().generateFormList();
        }
    }
    // Recorded before the opener is called, so lastFieldJump() answers it even when none is
    // installed.
    lastJump() = jump;
    if (opener()) opener()(jump);
}

void ReviewList::setText(const std::string& text, TextColour colour) {
    text1 = text;
    text1Colour = colour;
    textChanged();
}

void ReviewList::setRefreshEnabled(bool enabled) {
    refreshEnabled = enabled;
    refreshChanged();
}

// ----- the review run -----

void Review::review_return() {
    // Runs in a fixed order: EPS empties the list and counts, EPS_netfile adds to them, and the
    // filing run comes last because it must know which boxes already have a saved value error.
    BatchScope batch;
    services().info("Please wait while the system is checking your tax return...");
    // Must restart together with reviewFieldList, which EPS clears, since gotoSource uses number -
    // 1 as the index into it.
    reviewIndex = 0;
    Taxpayer* t = currentTaxpayer();
    if (!t) return;
    // Ticks given before the last change are forgotten.
    if (!t->returnReviewed) t->reviewedList.clear();
    ReviewList& list = reviewList();
    // Stays true during the run, so a window becoming key meanwhile doesn't show the change
    // notice.
    list.justShowed = true;
    list.clearReviewList();
    list.showWindow();

    EPS();
    EPS_netfile();

    inReview = true;
    // Starting from the saved value errors makes add_review_list1 pass over those boxes during the
    // filing run.
    added_review_fields = savedValueFields;
    if (filingRun()) filingRun()();
    inReview = false;
    list.justShowed = false;

    services().info("");
    // New Error rows start unticked, so one is enough for the "fix" text; an empty list gives the
    // "Done" text.
    bool allTicked = true;
    for (int r = 0; r < list.numberOfRows() && allTicked; ++r) allTicked = list.ticked(r);
    list.setText("Error:  " + std::to_string(errorNum) + "      Review:  " + std::to_string(reviewNum) +
                     (allTicked ? reviewNextDone : reviewNextFix),
                 ReviewList::TextColour::Black);
    if (!list.byRefresh) list.showWindow();
    list.redisplay();
    // A check may have emptied an answer box; the return is reviewed as it now stands.
    if (Taxpayer* now = currentTaxpayer()) now->returnReviewed = true;
    list.setRefreshEnabled(false);
}

void Review::EPS() {
    reviewList().clearReviewList();
    errorNum = 0;
    reviewNum = 0;
    reviewFieldList.clear();
    savedValueFields.clear();
    Prescreen checks(*this);
    // A check answering false ends this table only; review_return still goes on to EPS_netfile.
    for (Prescreen::Check check : Prescreen::preScreening)
        if (!(checks.*check)()) break;
}

void Review::EPS_netfile() {
    // Clears nothing: its items join those EPS left, so it has to run after EPS.
    Prescreen checks(*this);
    for (Prescreen::Check check : Prescreen::eligibility)
        if (!(checks.*check)()) break;
}

void Review::add_review_list(const std::string& text, int isError, std::string_view field, std::string_view form,
                               int copy) {
    FieldData* f = itemField(field, form, copy > 0 ? copy - 1 : 0);
    if (!f) return;
    // The field and its number are added in step: the third item gets number 3 and stands at index
    // 2. An item whose field is not found uses up no number.
    reviewFieldList.push_back(f);
    const int number = ++reviewIndex;
    ReviewList& list = reviewList();
    if (isError) {
        list.addReviewList(text, "Error", number);
        ++errorNum;
        return;
    }
    const int row = list.addReviewList(text + reviewRequest, "Review", number);
    Taxpayer* t = currentTaxpayer();
    // Restores a tick the user gave in an earlier run. review_return has already cleared these
    // when the return changed since.
    if (t && t->reviewedList.count(firstParagraph(text))) list.setTicked(row, true);
    ++reviewNum;
}

void Review::add_review_list1(const std::string& text, int isError, std::string_view field, std::string_view form,
                                int copy) {
    const int index = copy > 0 ? copy - 1 : 0;
    std::string key = itemKey(form, field, index);
    // The first item for a box wins; a later one is dropped even if its text or kind differs. A
    // box that isn't found is not remembered.
    if (added_review_fields.count(key)) return;
    FieldData* f = itemField(field, form, index);
    if (!f) return;
    added_review_fields.emplace(std::move(key), f);
    add_review_list(text, isError, field, form, copy);
}

void Review::add_saved_value_error(const std::string& text, std::string_view field, std::string_view form,
                                   int copy) {
    const int index = copy > 0 ? copy - 1 : 0;
    // Must happen before the filing run, when review_return copies this map. Only the map entry is
    // unique: a second call for the same box still adds another row.
    if (FieldData* f = itemField(field, form, index)) savedValueFields.emplace(itemKey(form, field, index), f);
    add_review_list(text, 1, field, form, copy);
}

void Review::add_review_list2(const std::string& text, int isError, std::string_view field, FormData* copy) {
    if (!copy || !copy->parent) return;
    const int index = getFormIndex(copy->parent->formDatas, copy);
    if (index < 0) return;
    // add_review_list1 takes 1-based copies, so the copy at position 2 is passed as 3 and brought
    // back to 2 there.
    add_review_list1(text, isError, field, copy->parent->formName, index + 1);
}

}  // namespace qm

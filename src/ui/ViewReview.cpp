/*
 * Shows the review list as a table and turns clicks on it into calls of the base list, which holds
 * the rows, their ticks, the text and the state of Refresh. The overrides go the other way: each
 * copies one part of that state to its control. The constructor builds the table and registers the
 * window, so it must run before other code can reach the list through viewReview. openReviewField
 * stands apart from the class and works only through the global controllers and the current form,
 * copy and page.
 */
#include "ui/ViewReview.h"

#include "model/FormCommands.h"
#include "model/Globals.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/Views.h"

namespace qm {

namespace {
// The kind as its column shows it: after 11 blanks.
const std::string kindIndent(11, ' ');
}  // namespace

ViewReview::ViewReview() {
    scrollList.addTableColumn({"Reviewed", "Reviewed"});
    scrollList.addTableColumn({"Type", "Type"});
    scrollList.addTableColumn({"Description", "Description"});
    window.add(scrollList);
    window.add(Text1);
    window.add(cmdRefresh);
    window.add(cmdDone);
    awakeFromNib();
}

ViewReview::~ViewReview() {
    // The registrations hold plain pointers to this object, so they are withdrawn before it is
    // gone.
    setReviewList(nullptr);
    setFieldOpener(nullptr);
    if (viewReview == this) setViewReview(nullptr);
}

void ViewReview::awakeFromNib() {
    setViewReview(this);
    setReviewList(this);
    setFieldOpener(openReviewField);
    scrollList.setDataSource(this);
    scrollList.setTickColumn(true);
    scrollList.setAction([this](kit::Control&) { scrollList_Click(); });
    // The entry being typed is taken into the return shown before the item's return is shown.
    scrollList.setDoubleAction([this](kit::Control&) {
        if (validateField1()) gotoSource(scrollList.clickedRow());
    });
    cmdDone.setAction([this](kit::Control&) { cmdDone_Click(); });
    cmdRefresh.setAction([this](kit::Control&) { cmdRefresh_Click(); });
    // Refresh starts disabled; later changes of refreshEnabled reach the button through
    // refreshChanged.
    cmdRefresh.setEnabled(false);
    window.setBecomeKeyHandler([this] { windowDidBecomeKey(); });
}

void ViewReview::close() { closeWindow(); }

void ViewReview::scrollList_Click() {
    const int row = scrollList.clickedRow();
    // A click outside the rows, such as one on empty space, is dropped here, so the calls below
    // get a valid row.
    if (row < 0 || row >= numberOfRows()) return;
    if (scrollList.clickedColumn() == 0)
        matrixFlags_Click(row, !ticked(row));
    else
        matrixDesc_Click(row);
}

int ViewReview::numberOfRowsInTableView(kit::TableView&) { return numberOfRows(); }

std::string ViewReview::objectValue(kit::TableView&, const kit::TableColumn& column, int row) {
    // A row outside the list gives empty text instead of an index past the end of rows.
    if (row < 0 || row >= numberOfRows()) return "";
    const Row& r = rows[static_cast<std::size_t>(row)];
    // The tick and the number share one cell: a ticked item 3 shows a checked box, a blank and 3.
    if (column.identifier == "Reviewed") return std::string(r.ticked ? "\u2611 " : "\u2610 ") + std::to_string(r.number);
    if (column.identifier == "Type") return kindIndent + r.kind;
    return r.text;
}

void ViewReview::showWindow() {
    // The qualified call runs the base version; without the qualifier this override would call
    // itself without end.
    ReviewList::showWindow();
    window.makeKeyAndOrderFront();
}

void ViewReview::closeWindow() {
    ReviewList::closeWindow();
    window.orderOut();
}

void ViewReview::redisplay() { scrollList.reloadData(); }
void ViewReview::rowsChanged() { scrollList.reloadData(); }
void ViewReview::textChanged() { Text1.setStringValue(text1); }
void ViewReview::refreshChanged() { cmdRefresh.setEnabled(refreshEnabled); }

void ViewReview::returnChanged() {
    const Taxpayer* t = currentTaxpayer();
    // Once Refresh is enabled, further changes return here, so the notice is set by the first
    // change only. A return already marked as reviewed raises no notice.
    if (!visible || justShowed || refreshEnabled || !t || t->returnReviewed) return;
    setRefreshEnabled(true);
    setText(reviewChanged, TextColour::Blue);
}

void openReviewField(const FieldJump& jump) {
    if (!viewEdit) return;
    if (jump.switchedReturn) {
        // The other return is shown: its interview restarts and its form list is rebuilt.
        if (viewInterview) {
            viewInterview->loadByNavigate = false;
            viewInterview->loadByGo = false;
        }
        if (viewNavigate) {
            // The combo's index is one above the taxpayer's: taxpayer 0 is selected as index 1.
            viewNavigate->cmbTaxpayer.selectItemAtIndex(currTaxpayer + 1);
            viewNavigate->setInterview();
            viewNavigate->generateFormList();
        }
    }
    kit::Window* main = viewInterview ? viewInterview->mainWindow : nullptr;
    // Form, copy and page can be equal in both returns, so a switch of return always takes the
    // loading path below, even when all three match.
    if (!jump.switchedReturn && currForm == jump.form && currFormIndex == jump.copy && currPageIndex == jump.page) {
        viewEdit->showField(jump.form, jump.field, jump.colour);
        if (main) main->makeKeyAndOrderFront();
        return;
    }
    // The field to mark is stored before loadForm starts, so that it is already there when the
    // page has loaded.
    viewEdit->showFieldDelay = true;
    viewEdit->formDelay = jump.form;
    viewEdit->fieldDelay = jump.field;
    viewEdit->colorDelay = jump.colour;
    if (viewNavigate) viewNavigate->idForm(formRowText(jump.form, jump.copy));
    if (main) main->makeKeyAndOrderFront();
    viewEdit->loadForm(jump.form, jump.copy, jump.page);
}

}  // namespace qm

// The review window: the review list of the last run in three columns (the
// tick with the item number, the kind, the text), "Error" rows on top, the
// text area below, and Refresh and Done. A click in the tick column ticks a
// "Review" row; a click on the kind or the text shows the row's full text; a
// double click opens the item's field in the editor.
#pragma once

#include <string>

#include "review/ReviewList.h"
#include "ui/kit/Controls.h"

namespace qm {

class ViewReview : public ReviewList, public kit::TableDataSource {
public:
    ViewReview();
    ~ViewReview() override;
    ViewReview(const ViewReview&) = delete;
    ViewReview& operator=(const ViewReview&) = delete;

    // ----- interface outlets -----
    kit::Window window{"Review"};
    kit::TableView scrollList;  // the columns: tick, kind, text
    kit::TextField Text1{"", false};
    kit::Button cmdRefresh{"Refresh"};
    kit::Button cmdDone{"Done"};

    void awakeFromNib();
    // Hides the window; nothing happens when it is not shown.
    void close();
    // A click in the list: the tick column ticks, the others show the row's text.
    void scrollList_Click();

    int numberOfRowsInTableView(kit::TableView& table) override;
    std::string objectValue(kit::TableView& table, const kit::TableColumn& column, int row) override;

    void showWindow() override;
    void closeWindow() override;
    void redisplay() override;
    void rowsChanged() override;
    void textChanged() override;
    void refreshChanged() override;
    // A change was taken into the return: while the window shows a run made
    // before it, Refresh is enabled and the notice of the change shown.
    void returnChanged();
};

// Opens an item's field in the editor: the other return shown first when it
// lies there, the field marked at once when its page is shown, else once the
// page has loaded.
void openReviewField(const FieldJump& jump);

}  // namespace qm

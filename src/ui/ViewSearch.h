// Form search: lists the forms of the current return with their titles,
// narrowed by the text typed, and opens the form of a double-clicked row.
#pragma once

#include <string>
#include <vector>

#include "model/Startup.h"
#include "ui/kit/Controls.h"

namespace qm {

// One row of the search list: the form name and the title shown.
class TableData {
public:
    std::string form;
    std::string title;
    void setForm(const std::string& formName, const std::string& formTitle) {
        form = formName;
        title = formTitle;
    }
};

class ViewSearch : public kit::TableDataSource {
public:
    ViewSearch();
    ~ViewSearch() override;

    // ----- interface outlets -----
    // The sheet over the main window that holds the search text and the list.
    kit::Window viewSearchLocal{"Search Forms"};
    kit::TextField Text1;
    kit::TableView ListView1;
    kit::Button cmdClose{"Close"};

    // The rows shown, in order.
    std::vector<TableData> tableDatas;

    void awakeFromNib();
    // Rebuilds the rows from the current return's form list and the search text.
    void generateList();
    void controlTextDidChange();
    void ListView1_dblClick();
    void ListView1_Click();
    void cmdClose_Click();

    int numberOfRowsInTableView(kit::TableView& table) override;
    std::string objectValue(kit::TableView& table, const kit::TableColumn& column, int row) override;
};


}  // namespace qm

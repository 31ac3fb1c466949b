// The navigation panel: the return selector and the list of the current
// return's forms, one row per copy of a multi-copy form ("T4 (2)"). Choosing
// a row shows that copy in the editor.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/Controls.h"

namespace qm {

class ViewNavigate : public kit::TableDataSource {
public:
    ViewNavigate();
    ~ViewNavigate() override;

    kit::PopUpButton cmbTaxpayer;
    kit::TableView formList;

    struct Row {
        std::string text;  // "T1", "T4 (2)"
        std::string form;
        int copy = 0;
    };
    std::vector<Row> rows;

    void initFormList();
    // Rebuilds the rows from the current return's form list.
    void generateFormList();
    // Selects the row with this text (no row when none has it).
    void idForm(const std::string& text);
    void formList_Click();

    int numberOfRowsInTableView(kit::TableView& table) override;
    std::string objectValue(kit::TableView& table, const kit::TableColumn& column, int row) override;
};

extern ViewNavigate* viewNavigate;

}  // namespace qm

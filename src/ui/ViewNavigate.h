// The navigation panel beside the form editor: the return selector, the form
// and slip pop-ups that add forms to the return, and the list of the current
// return's forms, one row per copy ("T1", "T5 (2)", "  MOTOR (1)" under its
// statement). A double-click on a row shows that copy in the editor.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/Controls.h"

namespace qm {

class FormData;

class ViewNavigate : public kit::TableDataSource {
public:
    ViewNavigate();
    ~ViewNavigate() override;

    kit::PopUpButton cmbForm;      // "", "S3", the optional forms that are not slips
    kit::PopUpButton cmbSlip;      // "", the optional slips
    kit::PopUpButton cmbTaxpayer;  // "", "Taxpayer 1", "Add spouse return" or the spouse's return
    kit::TableView lstTaxReturn;   // the navigation list: cell k is row k
    int matrixCount = 0;           // rows in use

    // Makes the double-click the list's action.
    void awakeFromNib();
    // Start-up: the pop-ups' items and the fixed forms' rows.
    void initFormList();
    // Rebuilds the rows of the current return.
    void generateFormList();
    void clearMatrixCells();
    // Appends the rows of a copy's child forms.
    void addChildForms(FormData* copy);
    // Selects the first row whose trimmed text is `text`; no change when none is.
    void idForm(const std::string& text);
    static bool isSlip(const std::string& formName);
    // Switches an optional form on, or adds a copy of a multi-copy form, and shows it.
    void selectForm(const std::string& formName);
    // Restarts the interview of the current return at its identification page.
    void setInterview();

    void lstTaxReturn_click();
    void lstTaxReturn_dblClick();
    void cmbForm_click();
    void cmbSlip_click();
    void cmbTaxpayer_click();

    // The text of cell k ("" for an empty cell or one out of range).
    std::string cellText(int k) const;

    int numberOfRowsInTableView(kit::TableView& table) override;
    std::string objectValue(kit::TableView& table, const kit::TableColumn& column, int row) override;

private:
    void addRow(const std::string& text);
    std::vector<std::string> cells_;  // every row of the return, however many copies it holds
};

extern ViewNavigate* viewNavigate;

}  // namespace qm

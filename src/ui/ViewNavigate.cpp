#include "ui/ViewNavigate.h"

#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "ui/ViewEdit.h"

namespace qm {

ViewNavigate* viewNavigate = nullptr;

ViewNavigate::ViewNavigate() {
    viewNavigate = this;
    cmbTaxpayer.addItems({"", "Taxpayer", "Add spouse return"});
    cmbTaxpayer.selectItemAtIndex(1);
    formList.addTableColumn({"form", ""});
    formList.setDataSource(this);
    formList.setAction([this](kit::Control&) { formList_Click(); });
}

ViewNavigate::~ViewNavigate() {
    if (viewNavigate == this) viewNavigate = nullptr;
}

void ViewNavigate::initFormList() { generateFormList(); }

void ViewNavigate::generateFormList() {
    rows.clear();
    Taxpayer* t = currentTaxpayer();
    if (t) {
        for (const FormItem& item : t->formList.items) {
            if (item.type == "C") continue;
            if (item.type != "D" && !item.used) continue;
            FormBase* type = t->form(item.name);
            std::size_t copies = type ? type->copyCount() : 1;
            if (item.multi == "Y") {
                for (std::size_t i = 0; i < copies; ++i)
                    rows.push_back({item.name + " (" + std::to_string(i + 1) + ")", item.name, static_cast<int>(i)});
            } else {
                rows.push_back({item.name, item.name, 0});
            }
        }
    }
    formList.reloadData();
}

void ViewNavigate::idForm(const std::string& text) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text == text) {
            formList.selectRow(static_cast<int>(i));
            return;
        }
    formList.selectRow(-1);
}

void ViewNavigate::formList_Click() {
    int r = formList.selectedRow();
    if (r < 0 || r >= static_cast<int>(rows.size()) || !viewEdit) return;
    Row row = rows[static_cast<std::size_t>(r)];
    if (!validateField()) {
        // Refused: the row of the form shown stays selected.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].form == currForm && rows[i].copy == currFormIndex) formList.selectRow(static_cast<int>(i));
        return;
    }
    if (row.form == currForm && row.copy == currFormIndex) return;
    viewEdit->loadForm(row.form, row.copy, 0);
}

int ViewNavigate::numberOfRowsInTableView(kit::TableView&) { return static_cast<int>(rows.size()); }

std::string ViewNavigate::objectValue(kit::TableView&, const kit::TableColumn&, int row) {
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].text : std::string();
}

}  // namespace qm

#include "ui/ViewNavigate.h"

#include <algorithm>
#include <vector>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormCommands.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/SpouseReturn.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"
#include "ui/EditForward.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/Views.h"

namespace qm {

ViewNavigate* viewNavigate = nullptr;

namespace {

// The interview page shows again without reloading the editor.
void refreshInterview() {
    if (!viewInterview) return;
    viewInterview->noEditReload = true;
    viewInterview->refresh();
}

}  // namespace

ViewNavigate::ViewNavigate() {
    viewNavigate = this;
    cmbForm.addItems({"", "S3"});
    cmbSlip.addItem("");
    cmbTaxpayer.addItems({"", "Taxpayer 1", "Add spouse return"});
    cmbTaxpayer.selectItemAtIndex(1);
    cmbForm.setToolTip("Add a form");
    cmbSlip.setToolTip("Add a slip");
    cmbTaxpayer.setToolTip("Return");
    cmbForm.setAction([this](kit::Control&) { cmbForm_click(); });
    cmbSlip.setAction([this](kit::Control&) { cmbSlip_click(); });
    cmbTaxpayer.setAction([this](kit::Control&) { cmbTaxpayer_click(); });
    lstTaxReturn.addTableColumn({"form", ""});
    lstTaxReturn.setDataSource(this);
    lstTaxReturn.setAction([this](kit::Control&) { lstTaxReturn_click(); });
}

ViewNavigate::~ViewNavigate() {
    if (viewNavigate == this) viewNavigate = nullptr;
}

void ViewNavigate::awakeFromNib() {
    lstTaxReturn.setDoubleAction([this](kit::Control&) { lstTaxReturn_dblClick(); });
}

// ----- the list -----

void ViewNavigate::addRow(const std::string& text) {
    cells_.push_back(text);
    matrixCount = static_cast<int>(cells_.size());
}

std::string ViewNavigate::cellText(int k) const {
    return k >= 0 && k < matrixCount ? cells_[static_cast<std::size_t>(k)] : std::string();
}

void ViewNavigate::clearMatrixCells() {
    cells_.clear();
    matrixCount = 0;
    lstTaxReturn.selectRow(-1);
}

void ViewNavigate::initFormList() {
    clearMatrixCells();
    cmbTaxpayer.removeAllItems();
    cmbTaxpayer.addItems({"", "Taxpayer 1", "Add spouse return"});
    cmbTaxpayer.selectItemAtIndex(currTaxpayer + 1);
    cmbSlip.removeAllItems();
    cmbSlip.addItem("");
    cmbForm.removeAllItems();
    cmbForm.addItems({"", "S3"});
    if (Taxpayer* t = currentTaxpayer()) {
        for (const FormItem& item : t->formList.items) {
            if (item.type == "D") {
                addRow(item.multi == "Y" ? copyRowText(item.name, 1) : item.name);
            } else if (item.type == "N") {
                if (isSlip(item.name)) cmbSlip.addItem(item.name);
                else cmbForm.addItem(item.name);
            }
        }
    }
    cmbSlip.selectItemAtIndex(0);
    cmbForm.selectItemAtIndex(0);
    lstTaxReturn.reloadData();
}

void ViewNavigate::generateFormList() {
    clearMatrixCells();
    if (Taxpayer* t = currentTaxpayer()) {
        for (const FormItem& item : t->formList.items) {
            bool listed = item.type == "D" || ((item.type == "N" || item.type == "P") && item.used);
            if (!listed) continue;
            FormBase* type = t->form(item.name);
            if (item.multi == "Y") {
                std::size_t copies = type ? type->copyCount() : 0;
                for (std::size_t k = 0; k < copies; ++k) {
                    addRow(copyRowText(item.name, static_cast<int>(k) + 1));
                    addChildForms(type->copy(k));
                }
            } else {
                addRow(item.name);
                if (type) addChildForms(type->copy(0));
            }
        }
    }
    lstTaxReturn.reloadData();
}

void ViewNavigate::addChildForms(FormData* copy) {
    if (!copy) return;
    for (FormDataChild* child : copy->childForms) {
        if (!child || !child->parent) continue;
        int k = getFormIndex(child->parent->formDatas, static_cast<FormData*>(child));
        if (k >= 0) addRow("  " + copyRowText(child->parent->formName, k + 1));
    }
}

void ViewNavigate::idForm(const std::string& text) {
    for (int k = 0; k < matrixCount; ++k)
        if (trim(cells_[static_cast<std::size_t>(k)]) == text) {
            lstTaxReturn.selectRow(k);
            return;
        }
}

bool ViewNavigate::isSlip(const std::string& name) {
    auto begins = [&](const char* p) { return name.rfind(p, 0) == 0; };
    if (begins("T3")) return true;
    if (begins("T4")) return name != "T4164";
    if (begins("T5")) return name != "T5004";
    return inList(name, {"RC210", "RC62", "RL-1", "T101", "T2202A"});
}

// ----- list actions -----

// A refused entry that is still pending has had its message: the clicks of a
// double-click do not show it again, they only leave the form where it is.
static bool entryAccepted() { return validation && validateField1(); }

void ViewNavigate::lstTaxReturn_click() { entryAccepted(); }

void ViewNavigate::lstTaxReturn_dblClick() {
    if (!entryAccepted()) return;
    if (!checkID()) {
        lstTaxReturn.selectRow(0);
        return;
    }
    cmbForm.selectItemAtIndex(0);
    cmbSlip.selectItemAtIndex(0);
    const int row = lstTaxReturn.clickedRow();
    const std::string text = row < matrixCount ? trim(cellText(row)) : std::string();
    if (text.empty()) return;
    if (upperCase(text) == upperCase(currForm)) {
        MsgBox("You are currently at " + std::string(isSlip(text) ? "slip " : "form ") + text + ".");
        return;
    }
    // "T5 (2)": the form, then the copy number between the parentheses.
    const std::vector<std::string> parts = splitText(text, " ");
    const std::string& form = parts[0];
    int n = 1;
    if (parts.size() >= 2 && parts[1].size() >= 2) n = std::max(1, intValue(parts[1].substr(1, parts[1].size() - 2)));
    if (!viewEdit || !viewEdit->canShowForm(form)) return;
    viewEdit->loadUrl(viewEdit->formDir + viewEdit->idFormName(form) + ".htm");
    currForm = form;
    currFormIndex = n - 1;
    currPageIndex = 1;
}

// ----- form pop-ups -----

void ViewNavigate::cmbForm_click() {
    if (!validateField() || !checkID()) return;
    cmbSlip.selectItemAtIndex(0);
    selectForm(cmbForm.titleOfSelectedItem());
    // The pop-up goes back to its title ("Add a form") once it has done its work.
    cmbForm.selectItemAtIndex(0);
}

void ViewNavigate::cmbSlip_click() {
    if (!validateField() || !checkID()) return;
    cmbForm.selectItemAtIndex(0);
    selectForm(cmbSlip.titleOfSelectedItem());
}

void ViewNavigate::selectForm(const std::string& formName) {
    const std::string name = trim(formName);
    if (name.empty()) return;
    Taxpayer* t = currentTaxpayer();
    int row = t ? t->formList.indexOf(name) : -1;
    FormBase* type = t ? t->form(name) : nullptr;
    if (row < 0 || !type) return;
    // What the choosers refuse, in one place and one order.
    if (const std::string refusal = addFormRefusal(*t, name); !refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    // A form that cannot be shown is neither switched on nor given a copy.
    if (viewEdit && !viewEdit->canShowForm(name)) return;
    const FormItem& item = t->formList.items[static_cast<std::size_t>(row)];
    // A form that follows another is never put in use on its own: the adding below refuses it.
    if (!item.used && item.type != "D" && !type->leaderForm) {
        // Switched on and shown at its first copy, as opening by name does.
        if (viewEdit) viewEdit->openForm(name);
        refreshInterview();
        return;
    }
    // A new copy with its links, start values and outside sources; the list follows.
    const std::size_t before = type->copyCount();
    t->addForm(name);
    if (type->copyCount() <= before) return;  // a child form gets copies only through its parent
    const int index = static_cast<int>(type->copyCount()) - 1;
    refreshInterview();
    if (viewEdit) viewEdit->loadForm(name, index);
    idForm(copyRowText(name, index + 1));
}

// ----- the interview -----

void ViewNavigate::setInterview() {
    restartInterviewPages(currentTaxpayer());
    if (viewInterview) {
        viewInterview->noEditReload = false;
        viewInterview->loadPage1("I2mn1");
    }
    // The identification page of the interview works on the form ID.
    if (viewEdit) viewEdit->loadID();
}

// ----- the return selector -----

void ViewNavigate::cmbTaxpayer_click() {
    // The item chosen: the entry taken first may rename the items (a first
    // name typed), which puts the selector back on the return shown.
    const int item = cmbTaxpayer.indexOfSelectedItem();
    if (!validateField1()) return;
    if (item <= 0) return;
    cmbTaxpayer.selectItemAtIndex(item);
    const int n = item - 1;
    // The interview of the return now current starts again at its identification page,
    // and the editor shows that return's own: nothing of the return left is entered in it.
    auto restartInterview = [this] {
        services().leaveReturnShown();
        if (viewInterview) {
            viewInterview->loadByNavigate = true;
            interviewFormIndex = 0;
        }
        setInterview();
    };
    if (n != currTaxpayer) {
        if (taxpayerNumber == 2 && (n == 0 || n == 1)) {
            services().closeReview();
            BatchScope batch;
            currTaxpayer = n;
            restartInterview();
            generateFormList();
        } else if (taxpayerNumber == 1 && n == 1) {
            services().closeReview();
            SpouseReturnResult r = addSpouseReturn(restartInterview);
            // The spouse's item is named; the selector stays on the return shown.
            if (r == SpouseReturnResult::Added) services().setTaxpayerItem(2, "Taxpayer 2");
            cmbTaxpayer.selectItemAtIndex(currTaxpayer + 1);
            cmbTaxpayer_click();
            return;
        }
    }
    services().refreshChart();
}

// ----- data source of the list -----

int ViewNavigate::numberOfRowsInTableView(kit::TableView&) { return matrixCount; }

std::string ViewNavigate::objectValue(kit::TableView&, const kit::TableColumn&, int row) { return cellText(row); }

}  // namespace qm

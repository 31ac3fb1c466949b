// The form editor's commands that change the forms of a return: open by name,
// delete the copy shown, the summary, split a joint slip with the spouse, and
// form search.
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormCommands.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"
#include "ui/AppDelegate.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/ViewNavigate.h"
#include "ui/ViewSearch.h"
#include "ui/Views.h"

namespace qm {

namespace {

bool mainWindowVisible() {
    return viewInterview && viewInterview->mainWindow && viewInterview->mainWindow->isVisible();
}

}  // namespace

void ViewEdit::mnuSummary_Click() {
    if (!validateField() || !checkID()) return;
    selector("SUM");
}

bool ViewEdit::selector(const std::string& formName) {
    Taxpayer* tp = currentTaxpayer();
    if (const std::string refusal = tp ? openFormRefusal(*tp, formName) : ""; !refusal.empty()) {
        MsgBox(refusal);
        return false;
    }
    openForm(formName);
    return true;
}

void ViewEdit::openForm(const std::string& formName) {
    Taxpayer* tp = currentTaxpayer();
    int row = tp ? tp->formList.indexOf(formName) : -1;
    if (row < 0) return;
    const FormItem& item = tp->formList.items[static_cast<std::size_t>(row)];
    if (currForm != formName && !canShowForm(formName)) return;
    if (!item.used && item.type != "D") {
        tp->switchFormOn(row);
    } else if (currForm == formName) {
        MsgBox("You are currently at " + std::string(ViewNavigate::isSlip(formName) ? "slip " : "form ") + formName + ".");
        return;
    }
    // Opening never adds a copy: a multi-copy form opens at its first copy.
    loadForm(formName, 0, 0);
    if (viewNavigate) viewNavigate->idForm(formRowText(formName, 0));
}

void ViewEdit::mnuFormDelete_Click() {
    if (!validateField1()) return;
    bool deleted = deleteFormCopy(
        currForm, currFormIndex,
        [](const std::string& rowText) {
            if (viewNavigate) viewNavigate->idForm(rowText);
        },
        commandGoesAhead);
    if (!deleted) return;
    if (mainWindowVisible()) {
        viewInterview->loadByNavigate = true;
        viewInterview->noEditReload = false;
        Taxpayer* tp = currentTaxpayer();
        if (tp && tp->interviewPages && !tp->interviewPages->currPage.empty())
            viewInterview->loadPage1(tp->interviewPages->currPage);
    }
    // The form now current, at its first page.
    loadForm(currForm, currFormIndex, 0);
    if (viewNavigate) viewNavigate->generateFormList();
}

void ViewEdit::mnuFormSpouse_Click() {
    if (!validateField1()) return;
    if (split2Spouse(currForm, currFormIndex) == -1) return;
    if (mainWindowVisible()) {
        // The interview's split links show the new state; the editor is not reloaded by it.
        viewInterview->noEditReload = true;
        viewInterview->webView.reload();
    }
    loadForm(currForm, currFormIndex);
}

int ViewEdit::split2Spouse(const std::string& formName, int i) {
    // A copy: the name is often the global currForm itself.
    const std::string f = formName;
    if (taxpayerNumber == 1) {
        MsgBox("You can use this feature only if you have spousal return.");
        return -1;
    }
    Taxpayer* tp = currentTaxpayer();
    FormBase* type = tp ? tp->form(f) : nullptr;
    FormData* copy = type && i >= 0 ? type->copy(static_cast<std::size_t>(i)) : nullptr;
    if (copy && copy->spouseForm) {
        MsgBox("This form has been split to spousal return already.");
        return -1;
    }
    if (f != "T3" && f != "T5" && f != "S3A") {
        MsgBox("Only T3, T5 and S3A can be split to spouse.");
        return -1;
    }
    if (!copy) return -1;
    if (getMsgBox("Do you want to split the " + f + " between you and your spouse?") != 1) return -1;

    // The copy's percentage field answers its share as a fraction.
    double own = getFieldValue("percentage", f, i).doubleValue() * 100;
    double spouse = 100 - own;
    if (own == 0) {
        if (getMsgBox("You didn't designate Your Percentage in form " + f + ". By default, the " + f +
                      " will be split equally between you and your spouse.\nDo you want to continue?") != 1)
            return -1;
        own = spouse = 50;
    }
    commandGoesAhead();

    // The spouse's copy: the other return adds a copy of the form (switching it
    // on when unused), which holds the spouse's share, is coupled with copy i and
    // takes the boxes entered on it (calculated in its own return).
    const int other = getSavedTaxpayer();
    Taxpayer* otherReturn = taxpayerAt(other);
    FormBase* otherType = otherReturn ? otherReturn->form(f) : nullptr;
    if (!otherType || otherType->formDatas.empty()) return -1;
    {
        TaxpayerScope owner(other);
        otherReturn->addForm(f);
        FormData* twin = otherType->formDatas.back();
        if (FieldData* share = twin->field("percentage")) share->setFieldValue(formatF(spouse));

        twin->spouseForm = copy;
        copy->spouseForm = twin;

        for (const auto& field : twin->fields()) {
            if (field->spouse_field || !field->isInput() || field->fieldName == "percentage")
                continue;
            FieldData* from = copy->field(field->fieldName);
            if (!from) continue;
            Value v = from->fieldValue();
            field->setFieldValue(v.isNumber() ? formatF(v.doubleValue()) : v.text());
        }
    }
    if (FieldData* share = copy->field("percentage")) share->setFieldValue(formatF(own));

    if (viewNavigate) viewNavigate->generateFormList();
    services().refreshChart();
    MsgBox("Form " + f + " is copied to spousal return.\n\nYour percentage: " + formatFixed(own, 2) +
           "%%\n\nYour spouse's percentage: " + formatFixed(spouse, 2) + "%%");
    return 0;
}

void ViewEdit::mnuFormSearch_Click() {
    if (!validateField() || !checkID()) return;
    if (!viewSearch) return;
    viewSearch->Text1.setStringValue("");
    viewSearch->generateList();
    showViewSearch();
}

void ViewEdit::showViewSearch() {
    if (viewSearch) viewSearch->viewSearchLocal.makeKeyAndOrderFront();
}

}  // namespace qm

#include "ui/EditForward.h"

#include "model/Access.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormList.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "platform/Foundation.h"
#include "ui/Controllers.h"
#include "ui/ViewEdit.h"
#include "ui/ViewInterview.h"
#include "ui/Views.h"
#include "ui/kit/Application.h"

namespace qm {

bool validation = true;

EditForward::~EditForward() {
    if (timer) kit::Application::shared().invalidateTimer(timer);
}

std::vector<std::string> EditForward::scriptMethods() const { return {"eventBlur", "eventDblclick", "eventSelect"}; }

void EditForward::callFromPage(kit::WebView& view, const std::string& method, const std::vector<std::string>& args) {
    if (&view != webView || args.empty()) return;
    if (method == "eventBlur") eventBlur(args[0]);
    else if (method == "eventSelect") eventSelect(args[0]);
    else if (method == "eventDblclick") eventDblclick(args[0]);
}

void EditForward::eventBlur(const std::string& name) {
    if (auto e = namedNode(name, 1)) processEvent(e, name, 1);
}

void EditForward::eventSelect(const std::string& name) {
    if (auto e = namedNode(name, 2)) processEvent(e, name, 2);
}

void EditForward::eventDblclick(const std::string& name) {
    if (auto e = namedNode(name, 1)) processEvent1(e, name);
}

kit::dom::Element EditForward::namedNode(const std::string& name, int kind) const {
    if (!webView || !webView->document()) return {};
    const char* tag = kind == 1 ? "input" : kind == 2 ? "select" : nullptr;
    if (!tag) return {};
    for (const auto& e : webView->document()->getElementsByTagName(tag))
        if (e.hasAttribute("name") && e.getAttribute("name") == name) return e;
    return {};
}

void EditForward::processEvent(kit::dom::Element element, const std::string& fieldName, int kind) {
    FormData* copy = shownCopy();
    FieldData* field = copy ? copy->field(fieldName) : nullptr;
    // While a refused entry is pending only that field counts: any other box
    // is held at its value, and the focus goes back to the refused field.
    if (!validation && !(savedForm == currForm && savedFormIndex == currFormIndex && savedFieldName == fieldName)) {
        if (field && element.value() != field->dispValue()) element.setValue(field->dispValue());
        setInputElementFocus(savedFieldName);
        return;
    }
    // The text goes to validation as typed, never cut to the box: one longer
    // than its box is refused there with a word, and stays in the box.
    const std::string pageText = element.value();
    validValue = pageText;
    if (!field) return;

    std::string before = field->dispValue();
    if (enterValue(copy, field, pageText)) {
        validationError = false;
        currValidField.clear();
        if (pageText != before && viewEdit) viewEdit->restoreValue();
        if (viewChart && viewChart->setValues()) viewChart->rePaint();
        validation = true;
        return;
    }

    // Refused: the field keeps its old value; the refused text stays in the box.
    currValidField = fieldName;
    savedFieldName = fieldName;
    savedForm = currForm;
    savedFormIndex = currFormIndex;
    validation = false;
    if (kind == 1) {
        validationError = true;
        if (kitVersionNumber < 744) {
            setInputElementFocus(savedFieldName);
        } else {
            kit::Application& app = kit::Application::shared();
            if (timer) app.invalidateTimer(timer);
            timer = app.scheduleTimer(0.1, [this] {
                timer = 0;
                triggerTimer();
            });
        }
    } else {
        if (viewEdit) viewEdit->restoreValue();
        validationError = false;
        validation = true;
    }
}

void EditForward::processEvent1(kit::dom::Element, const std::string& fieldName) {
    FormData* copy = shownCopy();
    FieldData* field = copy ? copy->field(fieldName) : nullptr;
    if (!field || !viewEdit) return;
    viewEdit->helpFile = field->helpFile();
    viewEdit->cmdHelp.setEnabled(!viewEdit->helpFile.empty());
    srcFieldList.removeAllObjects();
    hiddenSrcFieldList.removeAllObjects();
    sourceRows.clear();
    viewEdit->List1.reloadData();
    genSrcList(field);
    if (srcFieldList.count() > 0 && (!field->spouse_field || taxpayerNumber == 2)) viewEdit->showViewSource();
}

void EditForward::setInputElementFocus(const std::string& fieldName) {
    if (viewInterview && viewInterview->mainWindow) viewInterview->mainWindow->makeKeyAndOrderFront();
    if (webView) webView->callScript("setInputElementFocus", {fieldName});
}

void EditForward::triggerTimer() { setInputElementFocus(savedFieldName); }

void EditForward::forceBlur() {
    if (!webView || !webView->document()) return;
    // The field being typed in: the one with the focus, or the refused one
    // when the page reports no focus while its refusal is pending.
    kit::dom::Element focused = webView->focusedElement();
    std::string name;
    int kind = 1;
    if (focused && focused.tagName() == "INPUT") {
        name = focused.getAttribute("name");
    } else if (focused && focused.tagName() == "SELECT") {
        // A choice the page shows and has not sent yet (letters still being
        // typed on the list) is taken as its own choosing would take it.
        FormData* copy = shownCopy();
        FieldData* field = copy ? copy->field(focused.getAttribute("name")) : nullptr;
        if (field && focused.value() != field->dispValue()) {
            name = focused.getAttribute("name");
            kind = 2;
        }
    } else if (!validation && savedForm == currForm && savedFormIndex == currFormIndex) {
        name = savedFieldName;
        focused = namedNode(name, 1);
    }
    // With no box of the page holding the keyboard (a sheet held it as the
    // command came) there is nothing to take it from: the box the sheet
    // gives it back to as it ends keeps it.
    if (!focused) return;
    // The page gives the box up before the entry is processed: a message
    // about the entry then finds the box left already, so the keyboard going
    // to the message makes the page report no second leaving of it.
    webView->callScript("forceBlur", {}, kit::WebView::Echo::Suppress);
    if (!name.empty()) processEvent(focused, name, kind);
}

void EditForward::dropPendingEntry() {
    if (timer) kit::Application::shared().invalidateTimer(timer);
    timer = 0;
    if (!validation) {
        validation = true;
        validationError = false;
        currValidField.clear();
    }
    if (viewEdit) viewEdit->restoreValue();
}

// ----- calculation sources -----

void EditForward::genSrcList(FieldData* field) {
    collectSources(field);
    // By form name + "+" + field name.
    srcFieldList.sortUsingSelector([](const FieldData& a, const FieldData& b) { return a.compare(b); });
    sourceRows.clear();
    for (FieldData* src : srcFieldList)
        sourceRows.push_back({src->parent->taxpayerIndex(), src->parent->formName(), src->parent->copyIndex(),
                              std::string(src->fieldName)});
}

FieldData* EditForward::sourceField(int row) const {
    if (row < 0 || row >= static_cast<int>(sourceRows.size())) return nullptr;
    const SourceRow& r = sourceRows[static_cast<std::size_t>(row)];
    if (r.taxpayer < 0 || r.taxpayer >= taxpayerNumber || r.copy < 0) return nullptr;
    return findField(r.field, r.form, r.copy, r.taxpayer);
}

void EditForward::collectSources(FieldData* field) {
    if (!field || !field->parent) return;
    if (field->spouse_field && taxpayerNumber == 1) return;
    // A deferred form is set up the first time its sources are asked for
    // (it is not marked used in the form list).
    if (FormBase* type = field->parent->parent) setUpDeferredForm(*type);
    for (const auto& [ignored, src] : field->calculationLocal.srcField.entries()) {
        if (!src || !src->parent) continue;
        const std::string& form = src->parent->formName();
        std::string key = form + "+" + std::string(src->fieldName);
        if (src->parent->taxpayerIndex() != currTaxpayer) key += "+spouse";
        if (src->pageNum == 0) {
            if (hiddenSrcFieldList.objectForKey(key)) continue;
            hiddenSrcFieldList.setObject(src, key);
            collectSources(src);
            continue;
        }
        if (srcFieldList.objectForKey(key)) continue;
        FormBase* srcType = src->parent->parent;
        if (srcType && srcType->isProvincial()) {
            if (form.substr(0, 2) != currProvince) continue;
        } else if (src->fieldName.ends_with("_QC") && currProvince != "QC") {
            continue;
        }
        srcFieldList.setObject(src, key);
    }
}

bool EditForward::checkValue(FieldData* field, std::string& text) {
    if (!field || !field->parent) return false;
    // Read over all copies of its form: amounts and dates summed, texts counted where filled.
    const std::string& form = field->parent->formName();
    const int taxpayer = field->parent->taxpayerIndex();
    double value = isNumericType(field->fieldType) ? getFieldSumValue(field->fieldName, form, taxpayer)
                                                   : getFieldCountValue(field->fieldName, form, taxpayer);
    if (value != 0) {
        text += "  <><><>";
        return true;
    }
    return false;
}

std::string EditForward::rowText(int row) {
    FieldData* f = sourceField(row);
    if (!f || !f->parent) return {};
    std::string text = f->parent->formName() + " --> " + std::string(f->fieldName);
    if (f->parent->taxpayerIndex() != currTaxpayer) text += " (spouse return)";
    checkValue(f, text);
    return text;
}

bool EditForward::rowHasValue(int row) {
    std::string ignored;
    return checkValue(sourceField(row), ignored);
}

int EditForward::numberOfRowsInTableView(kit::TableView&) { return static_cast<int>(sourceRows.size()); }

std::string EditForward::objectValue(kit::TableView&, const kit::TableColumn&, int row) { return rowText(row); }

bool EditForward::isRowDarkGrey(kit::TableView&, int row) { return !rowHasValue(row); }

}  // namespace qm

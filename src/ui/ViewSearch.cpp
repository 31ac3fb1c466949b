/*
 * Keeps the rows of the form search and opens the form chosen from them. Each change of the text
 * rebuilds tableDatas from the current return's form list, and the table then reads its cells back
 * through the data source methods. A double click passes the row's form name to the editor, and
 * the sheet closes unless the editor refuses the form. The rows are empty until generateList first
 * runs.
 */
#include "ui/ViewSearch.h"

#include <algorithm>
#include <cctype>

#include "platform/Foundation.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "ui/ViewEdit.h"
#include "ui/ViewNavigate.h"
#include "ui/Views.h"

namespace qm {

ViewSearch::ViewSearch() {
    setViewSearch(this);
    ListView1.addTableColumn({"Form", "Form"});
    ListView1.addTableColumn({"Title", "Title"});
    viewSearchLocal.setSheet(true);
    viewSearchLocal.add(Text1);
    viewSearchLocal.add(ListView1);
    viewSearchLocal.add(cmdClose);
    awakeFromNib();
}

ViewSearch::~ViewSearch() {
    if (viewSearch == this) setViewSearch(nullptr);
}

void ViewSearch::awakeFromNib() {
    ListView1.setDataSource(this);
    ListView1.setAction([this](kit::Control&) { ListView1_Click(); });
    ListView1.setDoubleAction([this](kit::Control&) { ListView1_dblClick(); });
    // Continuous sending makes the list follow the text while it is typed.
    Text1.setContinuous(true);
    Text1.setAction([this](kit::Control&) { controlTextDidChange(); });
    cmdClose.setAction([this](kit::Control&) { cmdClose_Click(); });
}

void ViewSearch::generateList() {
    tableDatas.clear();
    // Key and form text are both put in upper case, so case does not matter. An empty key keeps
    // all candidates, and without a current return the list ends up empty.
    const std::string key = upperCase(Text1.stringValue());
    if (Taxpayer* tp = currentTaxpayer()) {
        for (const FormItem& item : tp->formList.items) {
            // Provincial forms of the province of residence only (and S10 for Quebec).
            bool candidate = !item.ofAnotherProvince(currProvince) || (currProvince == "QC" && item.name == "S10");
            if (!candidate) continue;
            // Name and title are searched as one string joined by a blank, so a key may match
            // either of them or run across both.
            if (!key.empty() && upperCase(item.name + " " + item.title).find(key) == std::string::npos) continue;
            std::string title = item.title;
            std::replace(title.begin(), title.end(), '_', ' ');
            tableDatas.emplace_back();
            tableDatas.back().setForm(item.name, title);
        }
    }
    ListView1.reloadData();
}

void ViewSearch::controlTextDidChange() {
    generateList();
    ListView1.reloadData();
}

void ViewSearch::ListView1_dblClick() {
    int row = ListView1.clickedRow();
    if (row < 0 || row >= static_cast<int>(tableDatas.size())) return;
    // The name is copied, so it stays valid even if tableDatas is rebuilt during the calls below.
    const std::string form = tableDatas[static_cast<std::size_t>(row)].form;
    // When checkID fails, the sheet closes and no form is opened.
    if (!checkID()) {
        cmdClose_Click();
        return;
    }
    // A refused form (a programme statement of the other kind) keeps the sheet open for another choice.
    if (viewEdit && !viewEdit->selector(form)) return;
    cmdClose_Click();
}

void ViewSearch::ListView1_Click() {}

void ViewSearch::cmdClose_Click() { viewSearchLocal.orderOut(); }

int ViewSearch::numberOfRowsInTableView(kit::TableView&) { return static_cast<int>(tableDatas.size()); }

std::string ViewSearch::objectValue(kit::TableView&, const kit::TableColumn& column, int row) {
    if (row < 0 || row >= static_cast<int>(tableDatas.size())) return "";
    const TableData& d = tableDatas[static_cast<std::size_t>(row)];
    // Any column other than Form shows the title.
    return column.identifier == "Form" ? d.form : d.title;
}

}  // namespace qm

// The script object of a form page ("EditForward"): the page's three calls
// (a field left, a choice made, a field double-clicked) come in here and run
// the road of one typed value; the program's calls to the page (give the
// focus back, give up the focus) go out from here. It is also the data source
// of the calculation-source table.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/Application.h"
#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class FieldData;

// No refused entry is pending.
extern bool validation;

class EditForward : public kit::ScriptObject, public kit::TableDataSource {
public:
    kit::WebView* webView = nullptr;
    kit::WebView* webFrame = nullptr;  // the frame of the page: the view itself, our pages have one frame
    std::string savedForm;
    int savedFormIndex = 0;
    std::string savedFieldName;
    std::string currValidField;
    kit::TimerId timer = 0;

    EditForward() = default;
    ~EditForward() override;

    void setWebView(kit::WebView* view) { webView = view; }
    void setWebFrame(kit::WebView* frame) { webFrame = frame; }

    // The page's calls.
    void eventBlur(const std::string& name);
    void eventSelect(const std::string& name);
    void eventDblclick(const std::string& name);

    // The first INPUT (kind 1) or SELECT (kind 2) named so, or a null element.
    kit::dom::Element namedNode(const std::string& name, int kind) const;
    // One entry: the element's text through validation into the field (kind 1 input box, 2 selection list).
    void processEvent(kit::dom::Element element, const std::string& fieldName, int kind);
    // A double-click: help button and calculation sources.
    void processEvent1(kit::dom::Element element, const std::string& fieldName);

    void setInputElementFocus(const std::string& fieldName);
    void triggerTimer();
    // Makes the page give up the field being typed in: the entry is processed
    // here at once, then the page is told to blur without reporting it again.
    void forceBlur();
    // The window moved to another browser tab: a refused entry pending there
    // is given up, and every box shows its field's value again.
    void dropPendingEntry();

    // Calculation sources of a field, into srcFieldList (sorted) and hiddenSrcFieldList.
    void genSrcList(FieldData* field);
    // A row of the calculation-source sheet: where its field lies (return,
    // form, copy and field), found again each time the row is read, so that a
    // row never reaches a copy freed since (by a new file or another one opened).
    struct SourceRow {
        int taxpayer = 0;
        std::string form;
        int copy = 0;
        std::string field;
    };
    std::vector<SourceRow> sourceRows;
    // The field of a row; null when there is no such row or its copy, or its
    // return, is no longer in use.
    FieldData* sourceField(int row) const;
    bool checkValue(FieldData* field, std::string& text);
    // The text of a row: "FORM --> field", " (spouse return)", and the value mark.
    std::string rowText(int row);
    // Whether the row's source holds a value (a row without one is drawn in dark grey).
    bool rowHasValue(int row);

    // kit::ScriptObject
    std::vector<std::string> scriptMethods() const override;
    void callFromPage(kit::WebView& view, const std::string& method, const std::vector<std::string>& args) override;
    // kit::TableDataSource
    int numberOfRowsInTableView(kit::TableView& table) override;
    std::string objectValue(kit::TableView& table, const kit::TableColumn& column, int row) override;
    // A source without a value is drawn in dark grey.
    bool isRowDarkGrey(kit::TableView& table, int row) override;

private:
    void collectSources(FieldData* field);
};

}  // namespace qm

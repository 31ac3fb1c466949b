// The print preview: loads the print page of a form (or of the whole return),
// fills it with the return's values and prints it.
#pragma once

#include <string>

#include "model/Startup.h"
#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class ViewPrint : public kit::WebViewDelegate {
public:
    ViewPrint();
    ~ViewPrint() override;

    // ----- interface outlets -----
    kit::Button cmdPrint{"Print"};
    kit::ProgressIndicator progressBar1;
    kit::WebView WebBrowser1;
    // The main frame of the print page last loaded.
    kit::WebView* webFrame = nullptr;
    kit::Button cmdCancel{"Cancel"};

    // Places the sheet's controls in its window (the editor's viewPrintLocal).
    void placeIn(kit::Window& sheet);

    // A print page has loaded: widens its boxes, fills it, enables Print.
    void didFinishLoad(kit::WebView& view) override;
    void didFailLoad(kit::WebView& view, const std::string& address) override;
    void buttonPrint_Click();
    void buttonCancel_Click();
    // Prints the preview's document: margins top 18pt, left 1pt, centred horizontally.
    void print();
    // The province's full name for its code; any other text unchanged.
    static std::string getProvinceLocal(const std::string& code);
    // Fill the print page of one form (Print) / the print-all page (Print All).
    void restoreValue(kit::WebView& view);
    void restoreValueAll(kit::WebView& view);

    // Operations the sheet may bind; no command invokes them.
    void reduceHeight();
    void removeInputFields();
    void scrollToLast();
    void scrollToFirst();

private:
    void closeSheet();
};

}  // namespace qm

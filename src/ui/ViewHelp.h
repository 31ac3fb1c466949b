// The help window: one web view for the questions page, the field help pages
// and the planners' help. Kept hidden, it also fetches the update server's
// version page for the update check.
#pragma once

#include <string>

#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class ViewHelp : public kit::WebViewDelegate {
public:
    ViewHelp();
    ~ViewHelp() override;

    kit::Window window{"Help"};
    kit::WebView wbHelpBrowser;

    void awakeFromNib();
    void showWindow() { window.makeKeyAndOrderFront(); }
    void loadFile(const std::string& path) { wbHelpBrowser.loadFile(path); }

    void didFinishLoad(kit::WebView& view) override;
    void decidePolicyForNewWindow(kit::WebView& view, const std::string& address) override;

    // The version text "a.b.c (p)" read into its four numbers; false when it
    // is not of that form.
    static bool parseVersion(const std::string& text, int& a, int& b, int& c, int& p);
    // Whether a.b.c (p) is newer than the program's version.
    static bool isNewer(int a, int b, int c, int p);
};

}  // namespace qm

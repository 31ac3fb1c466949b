// The interview panel of the main window: its web view and zoom box. The
// interview pages and their questions come with the interview itself; the
// panel loads a page by name and carries the zoom box to the editor.
#pragma once

#include <string>

#include "ui/kit/Controls.h"
#include "ui/kit/WebView.h"

namespace qm {

class ViewInterview : public kit::WebViewDelegate {
public:
    explicit ViewInterview(kit::Window* mainWindow);
    ~ViewInterview() override;

    kit::Window* mainWindow;
    kit::WebView webView;
    kit::PopUpButton cmbScrZoom;
    bool noEditReload = false;
    bool loadByNavigate = false;
    bool loadByGo = false;
    bool srcFieldSpouse = false;
    std::string pageShown;

    // Loads the interview page of that name unless it is shown already.
    void loadPage(const std::string& page);
    void loadPage1(const std::string& page);
    void refresh();
    // Shows the zoom step in the zoom box ("+1" for a positive step).
    void setScrZoom(int step);
    void cmbScrZoom_Click();
};

extern ViewInterview* viewInterview;

}  // namespace qm

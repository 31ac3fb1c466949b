/*
 * Shows help pages in one web view and runs the update check through the same view. When a load
 * ends, didFinishLoad goes by the address: a page with version.htm in it is searched for its
 * version input, which parseVersion splits and isNewer compares with the program's own numbers,
 * and the window is closed before the result is told. awakeFromNib registers the object in
 * viewHelp and the destructor withdraws it.
 */
#include "ui/ViewHelp.h"

#include <cctype>

#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "ui/ViewEdit.h"
#include "ui/Views.h"
#include "ui/kit/Application.h"

namespace qm {

namespace {

const char* const kUnable = "Unable to check updates. Please verify if Internet connection is available.";

// A whole number written with digits only (no sign, no blanks).
bool digits(const std::string& s, int& out) {
    // Nine digits at most keep the value within a 32-bit int, so std::stoi cannot throw for range.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(s);
    return true;
}

}  // namespace

ViewHelp::ViewHelp() {
    window.add(wbHelpBrowser);
    wbHelpBrowser.setDelegate(this);
}

ViewHelp::~ViewHelp() {
    // Clears the global only while it still points here, so a controller registered later is left
    // alone.
    if (viewHelp == this) setViewHelp(nullptr);
}

void ViewHelp::awakeFromNib() {
    setViewHelp(this);
    wbHelpBrowser.setMaintainsBackForwardList(false);
}

void ViewHelp::decidePolicyForNewWindow(kit::WebView&, const std::string& address) { openInBrowser(address); }

// For "12.3.4 (5)" the dots stand at 2 and 4, the third part is "4 (5)" and its blank splits it
// into 4 and "(5)", giving 12, 3, 4 and 5. On false, some of the outputs may already have been
// written.
bool ViewHelp::parseVersion(const std::string& text, int& a, int& b, int& c, int& p) {
    std::size_t d1 = text.find('.');
    if (d1 == std::string::npos) return false;
    std::size_t d2 = text.find('.', d1 + 1);
    if (d2 == std::string::npos) return false;
    std::string third = text.substr(d2 + 1);
    std::size_t blank = third.find(' ');
    if (blank == std::string::npos) return false;
    std::string pack = third.substr(blank + 1);
    if (pack.size() < 3 || pack.front() != '(' || pack.back() != ')') return false;
    return digits(text.substr(0, d1), a) && digits(text.substr(d1 + 1, d2 - d1 - 1), b) &&
           digits(third.substr(0, blank), c) && digits(pack.substr(1, pack.size() - 2), p);
}

// The first number that differs decides, and equal versions are not newer: 5.3.0 (1) is newer than
// 5.2.9 (8).
bool ViewHelp::isNewer(int a, int b, int c, int p) {
    if (a != version) return a > version;
    if (b != subVersion) return b > subVersion;
    if (c != miniVersion) return c > miniVersion;
    return p > packageCode;
}

void ViewHelp::didFinishLoad(kit::WebView& view) {
    if (&view != &wbHelpBrowser) return;
    kit::dom::Document* doc = view.document();
    bool versionPage = view.url().find("version.htm") != std::string::npos;
    if (!doc || !doc->body()) {
        window.close();
        // A version page without a body is a failed check, not fetched again.
        if (!versionPage) {
            view.reload();
            return;
        }
    }
    if (!versionPage) return;
    if (viewEdit) viewEdit->info("");
    std::vector<kit::dom::Element> inputs = doc && doc->body() ? doc->getElementsByTagName("input")
                                                               : std::vector<kit::dom::Element>{};
    if (inputs.empty()) {
        window.close();
        MsgBox(kUnable);
        return;
    }
    std::string value;
    bool found = false;
    for (const kit::dom::Element& in : inputs)
        if (in.idName() == "version") {
            value = in.value();
            found = true;
        }
    window.close();
    int a = 0, b = 0, c = 0, p = 0;
    if (!found || !parseVersion(value, a, b, c, p)) {
        MsgBox(kUnable);
        return;
    }
    if (!isNewer(a, b, c, p)) {
        MsgBox("No update found. You are using the latest version of Quillmark.");
        return;
    }
    if (getMsgBox("An update is ready. Quillmark will now be closed in order to install the update.") == 1) {
        // Set before terminate, so the flag already holds while the application shuts down.
        closeByUpdate = true;
        kit::Application::shared().terminate();
    }
}

}  // namespace qm

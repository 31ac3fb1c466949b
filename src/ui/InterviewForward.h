// The script object of every interview page ("InterviewForward"). Pages never
// navigate by themselves: their script hands each click, drag start and drop
// here with the element's address (tag and index among the page's elements
// of that tag) and, for a click, whether the element is now ticked. This
// object decides what it means: a walk step, a go-link, an error link into
// the editor, a copy shown, added, split or deleted, a question answered, a
// button's action, or a link for the web browser.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/WebView.h"

namespace qm {

class InterviewForward : public kit::ScriptObject {
public:
    kit::WebView* webView = nullptr;
    // The text of the copy link being dragged; emptied by every drop.
    std::string dataBuff;

    void setWebView(kit::WebView* view) { webView = view; }

    void eventLinkClick(kit::dom::Node node, bool ticked);
    void eventDragStart(kit::dom::Node node);
    void eventDrop(kit::dom::Node node);
    void setFocus();

    std::vector<std::string> scriptMethods() const override;
    void callFromPage(kit::WebView& view, const std::string& method, const std::vector<std::string>& args) override;

private:
    // While the editor holds a refused value, the interview takes no event:
    // the focus goes back to the refused field.
    bool refusedValuePending();
    void clickLink(kit::dom::Element a);
    void clickIcon(kit::dom::Element img);
    void walk(bool forward);
    void follow(const std::string& page, bool returnChanged);
};

}  // namespace qm

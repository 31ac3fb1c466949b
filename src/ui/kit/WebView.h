// A web view: shows one HTML page (with its IFRAME frames), keeps the page's
// document model in C++ (Dom.h) and carries the script bridge both ways.
//
// Loading: loadFile() reads and parses the page at once, but the new page
// takes the place of the old one, and the delegate's didFinishLoad() runs, as
// a later event of the run loop, never inside the call that asked for the
// load (as in a browser). Each finished load increases generation().
//
// Script bridge, page to program: setScriptObject("EditForward", &obj) gives
// the page a script object of that name; the page's calls of its methods
// (only those in scriptMethods()) reach obj.callFromPage(). Each call comes
// with the page's current values (written into the document first, so
// Element::value() reads what the page holds), the field that has the focus
// and the page's load generation; calls from a page no longer shown are
// dropped.
//
// Program to page: callScript("setInputElementFocus", {"line150"}) calls a
// function of the page (headless: recorded by the back end). A program that
// has already done in C++ what the page function would report back (forceBlur
// finishing the pending entry from focusedElement()) passes
// Echo::Suppress: the script-object calls the page makes while running that
// function are then dropped by the page's bridge.
//
// Focus: the page reports which INPUT, SELECT or TEXTAREA has the focus and
// its latest text; focusedElement() returns it (a null Element when none).
// That latest text is an entry under way until a call of the page hands it
// over; dropPendingEntry() gives it up.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/Controls.h"
#include "ui/kit/Dom.h"

namespace kit {

class WebView;

// A C++ object that pages may call by name.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    // The method names a page may call; any other call is refused.
    virtual std::vector<std::string> scriptMethods() const = 0;
    virtual void callFromPage(WebView& view, const std::string& method, const std::vector<std::string>& args) = 0;
};

// A ScriptObject made of named handlers (handy for small pages and tests).
class ScriptObjectTable : public ScriptObject {
public:
    using Handler = std::function<void(WebView&, const std::vector<std::string>&)>;
    void add(const std::string& method, Handler h) { handlers_[method] = std::move(h); }
    std::vector<std::string> scriptMethods() const override;
    void callFromPage(WebView& view, const std::string& method, const std::vector<std::string>& args) override;

private:
    std::map<std::string, Handler> handlers_;
};

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    // The page has loaded and is shown (the page set-up runs here).
    virtual void didFinishLoad(WebView& view) {}
    // The page could not be loaded (missing file, refused address, network error).
    virtual void didFailLoad(WebView& view, const std::string& address) {}
    // A link or script of the page asks for a new window with this address.
    virtual void decidePolicyForNewWindow(WebView& view, const std::string& address) {}
    // Another field of the page has the focus, or none (focusedElement()).
    virtual void didChangeFocus(WebView& view) {}
    // The page's window moved to another browser tab, which never showed what
    // was typed here: an entry the program holds back (a refused one) goes too.
    virtual void didDropPendingEntry(WebView& view) {}
};

class WebView : public Control {
public:
    enum class Echo { Send, Suppress };

    WebView();
    ~WebView() override;

    void setDelegate(WebViewDelegate* d) { delegate_ = d; }
    // Pages and their frames are read only from inside this folder (the data
    // folder); a page outside it fails to load. Empty: no limit.
    void setRootFolder(const std::string& folder);
    const std::string& rootFolder() const { return root_; }
    // One more folder pages may be read from besides the root folder (pages
    // the program writes for itself, such as the generated interview pages).
    // Empty: none.
    void setOtherFolder(const std::string& folder);

    // Loads an HTML file of the root folder. False when it cannot be read (the
    // failure is also reported to the delegate as a later event).
    bool loadFile(const std::string& path);
    // Loads HTML text, as if read from `address`.
    void loadHTML(const std::string& html, const std::string& address = {});
    // Loads an http:// address in the background (the update check's version
    // page); the result arrives as a later event like any load.
    void loadURL(const std::string& address);
    // Loads the current page again.
    void reload();
    bool isLoading() const { return pendingLoads_ > 0; }

    // Address of the page shown (the file path for files).
    const std::string& url() const { return url_; }
    std::uint64_t generation() const { return generation_; }
    dom::Document* document() const { return document_.get(); }

    void setScriptObject(const std::string& name, ScriptObject* object);
    ScriptObject* scriptObject(const std::string& name) const;
    void callScript(const std::string& function, const std::vector<std::string>& args = {},
                    Echo echo = Echo::Send);

    // Text size steps (makeTextLarger / makeTextSmaller); 0 is the page's own size.
    void makeTextLarger();
    void makeTextSmaller();
    int textSizeStep() const { return textSize_; }
    void setMaintainsBackForwardList(bool) {}
    // The browser may show the next page in the document that shows this one
    // when both pages carry the same scripts and no frames (the form pages):
    // no new document is built, which makes a page switch several times
    // faster. The page's content, address and load generation are those of a
    // load; only the scripts' window stays. Off by default.
    void setReusesDocument(bool reuse);
    bool reusesDocument() const { return reusesDocument_; }

    dom::Element focusedElement() const;
    // The window moved to another browser tab: the text typed into the box
    // with the focus and not handed to the program by a call of the page goes
    // (the box shows again what it held when it got the focus), no box has the
    // focus, and the delegate drops what it holds back. What the old tab
    // names as not saved is then true, and the new tab never enters it.
    void dropPendingEntry();
    // The page shown gives way to the next one the program loads (the return
    // it shows gave way to another): until that page is shown, what this one
    // still sends (typed text, the focus, a box left as a message or a panel
    // took the keyboard) is dropped, as a page no longer shown is; the text
    // typed in it is never entered. With no load asked for, it stays live.
    void leavePage();

    // A page event (from the browser's bridge, or built by tests with the
    // helpers below): {"generation": g, "event": "call"|"focus"|"newWindow",
    // "object", "method", "args", "values": [[tag, index, value]...],
    // "focus": {"tag", "index"} or null, "url"}. Returns false when dropped.
    bool handlePageEvent(const nlohmann::json& event);
    // Test helpers: the page of the current generation calls a method / moves
    // the focus / shows a text in an element.
    bool simulateCall(const std::string& object, const std::string& method, const std::vector<std::string>& args);
    void simulateFocus(const dom::Element& element);
    void simulateInput(const dom::Element& element, const std::string& text);

    // Page operations for the browser since the last call (DOM changes and
    // script calls in the order made), for the current generation.
    nlohmann::json takeOperations();
    bool hasOperations() const;

    // The browser back end tells which served address shows a file.
    void handleEvent(const nlohmann::json& event) override;

protected:
    void describeOwn(nlohmann::json& out) const override;

private:
    void drainDocumentChanges();
    std::unique_ptr<dom::Document> readPage(const std::string& path, int depth);
    void loadFrames(dom::Document& doc, int depth);
    void commit(std::uint64_t loadNumber, std::unique_ptr<dom::Document> doc, std::string address);
    void fail(std::uint64_t loadNumber, std::string address);
    bool insideRoot(const std::string& path) const;

    WebViewDelegate* delegate_ = nullptr;
    std::string root_;
    std::string other_;
    std::string url_;
    std::uint64_t generation_ = 0;
    std::uint64_t loadNumber_ = 0;  // latest load asked for
    int pendingLoads_ = 0;
    std::unique_ptr<dom::Document> document_;
    std::map<std::string, ScriptObject*> objects_;
    nlohmann::json ops_ = nlohmann::json::array();
    int textSize_ = 0;
    bool reusesDocument_ = false;
    std::string focusTag_;
    int focusIndex_ = -1;
    std::string focusValue_;  // the focused box's text when it got the focus or was last handed over
    std::optional<std::uint64_t> left_;  // the generation of a page left for the next load
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace kit

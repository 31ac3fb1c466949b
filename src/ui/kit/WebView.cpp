/*
 * Holds a page as a document on the program's side and keeps it in step with the browser's copy. A
 * load takes a number and ends in a posted task, where commit installs the document under a new
 * generation or fail reports the address. Document changes and script calls queue up as operations
 * until takeOperations hands them over, while handlePageEvent brings in values, focus and calls
 * that name the current generation. The destructor clears a shared flag that the posted tasks test
 * before they touch the view.
 */
#include "ui/kit/WebView.h"

#include <filesystem>
#include <thread>

#include "platform/Files.h"
#include "ui/kit/Application.h"
#include "ui/kit/EventFields.h"
#include "ui/kit/Http.h"

namespace kit {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Ends the recursion for a page that includes itself: the page is depth 0, frames down to depth 3
// are read, and those at depth 3 get no frames of their own.
constexpr int kMaxFrameDepth = 3;

}  // namespace

// ----- ScriptObjectTable -----

std::vector<std::string> ScriptObjectTable::scriptMethods() const {
    std::vector<std::string> out;
    for (const auto& [name, h] : handlers_) out.push_back(name);
    return out;
}

// A name without a handler is ignored.
void ScriptObjectTable::callFromPage(WebView& view, const std::string& method, const std::vector<std::string>& args) {
    auto it = handlers_.find(method);
    if (it != handlers_.end()) it->second(view, args);
}

// ----- WebView -----

WebView::WebView() : Control("webView"), alive_(std::make_shared<std::atomic<bool>>(true)) {
    Application::shared().registerWebView(this);
}

WebView::~WebView() {
    *alive_ = false;
    Application::shared().unregisterWebView(this);
}

void WebView::setRootFolder(const std::string& folder) {
    std::error_code ec;
    // Kept in canonical form because insideRoot compares it, component by component, with a
    // canonical path.
    root_ = folder.empty() ? std::string() : fs::weakly_canonical(folder, ec).string();
}

void WebView::setOtherFolder(const std::string& folder) {
    std::error_code ec;
    other_ = folder.empty() ? std::string() : fs::weakly_canonical(folder, ec).string();
}

// With no root set, every path passes, whatever the other folder is. Otherwise the path must lie
// in one of the two. With root "/a/b", the path "/a/b/../c/p" resolves to "/a/c/p", whose relative
// form "../c/p" is refused. So is "/a/bc/p", which a plain prefix comparison would let through.
bool WebView::insideRoot(const std::string& path) const {
    if (root_.empty()) return true;
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto inside = [&](const std::string& folder) {
        if (folder.empty()) return false;
        fs::path rel = p.lexically_relative(folder);
        return !rel.empty() && *rel.begin() != ".." && rel.is_relative();
    };
    return inside(root_) || inside(other_);
}

// Gives null for a page outside the folders or one that can't be read. loadFrames comes back here
// for each frame with the depth raised by one, so frame files pass the same folder test.
std::unique_ptr<dom::Document> WebView::readPage(const std::string& path, int depth) {
    std::string html;
    if (!insideRoot(path) || !qm::readWholeFile(path, html)) return nullptr;
    auto doc = dom::Document::parse(html, path);
    loadFrames(*doc, depth);
    return doc;
}

void WebView::loadFrames(dom::Document& doc, int depth) {
    if (depth >= kMaxFrameDepth || doc.url().empty()) return;
    fs::path base = fs::path(doc.url()).parent_path();
    for (const dom::Element& f : doc.getElementsByTagName("iframe")) {
        std::string src = f.getAttribute("src");
        if (src.empty() || src.find("://") != std::string::npos || src.front() == '/') continue;
        // The query and fragment are not part of the file's name: "a.html?x=1#top" reads "a.html"
        // beside the page that holds the frame.
        std::string file = src.substr(0, src.find_first_of("?#"));
        if (auto child = readPage((base / file).string(), depth + 1)) doc.setFrameDocument(f, std::move(child));
    }
}

// The file is read and parsed before this returns, so the result says at once whether that worked.
// The view keeps its old document until the posted task runs.
bool WebView::loadFile(const std::string& path) {
    std::uint64_t n = ++loadNumber_;
    ++pendingLoads_;
    auto doc = readPage(path, 0);
    bool ok = doc != nullptr;
    // Moved into the task through a shared_ptr: std::function needs copyable state.
    auto shared = std::make_shared<std::unique_ptr<dom::Document>>(std::move(doc));
    std::shared_ptr<std::atomic<bool>> alive = alive_;
    // The load ends in a later task; its changes go out with those of the
    // event that asked for it, so the browser asks for the page at once.
    Application::shared().postJoined([this, alive, n, shared, path, ok] {
        if (!*alive) return;
        if (ok) commit(n, std::move(*shared), path);
        else fail(n, path);
    });
    return ok;
}

// The address becomes the page's url, so a later reload goes by it and not by this text.
void WebView::loadHTML(const std::string& html, const std::string& address) {
    std::uint64_t n = ++loadNumber_;
    ++pendingLoads_;
    auto shared = std::make_shared<std::unique_ptr<dom::Document>>(dom::Document::parse(html, address));
    std::shared_ptr<std::atomic<bool>> alive = alive_;
    Application::shared().post([this, alive, n, shared, address] {
        if (*alive) commit(n, std::move(*shared), address);
    });
}

void WebView::loadURL(const std::string& address) {
    // Only plain http: the version page of the update server.
    const std::string scheme = "http://";
    std::uint64_t n = ++loadNumber_;
    ++pendingLoads_;
    std::shared_ptr<std::atomic<bool>> alive = alive_;
    if (address.rfind(scheme, 0) != 0) {
        Application::shared().post([this, alive, n, address] {
            if (*alive) fail(n, address);
        });
        return;
    }
    // The detached thread may outlive the view, so it works on its own copies and merely passes
    // `this` on. The posted task tests the flag before it uses the pointer.
    std::thread([this, alive, n, address, scheme] {
        std::string rest = address.substr(scheme.size());
        size_t slash = rest.find('/');
        // "h:81/v" after the scheme gives host "h:81" and path "/v"; without a slash all of it is
        // the host and the path is "/".
        std::string host = rest.substr(0, slash);
        std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
        std::string body;
        bool ok = false;
        try {
            httplib::Client client("http://" + host);
            client.set_connection_timeout(10);
            client.set_read_timeout(20);
            // Any status but 200 counts as a failed load, as does an exception.
            if (auto res = client.Get(path.c_str()); res && res->status == 200) {
                body = res->body;
                ok = true;
            }
        } catch (...) {
            ok = false;
        }
        Application::shared().post([this, alive, n, address, body, ok] {
            if (!*alive) return;
            if (ok) commit(n, dom::Document::parse(body, address), address);
            else fail(n, address);
        });
    }).detach();
}

void WebView::reload() {
    if (url_.rfind("http://", 0) == 0) loadURL(url_);
    else if (!url_.empty()) loadFile(url_);
}

void WebView::commit(std::uint64_t loadNumber, std::unique_ptr<dom::Document> doc, std::string address) {
    // Superseded loads are counted down too, since each load raised the count once; otherwise
    // handlePageEvent would go on refusing a left page's events. With loads 1 and 2 begun, the
    // task of load 1 finds loadNumber_ at 2 and drops its document without telling the delegate.
    --pendingLoads_;
    if (loadNumber != loadNumber_) return;  // a later load superseded this one
    document_ = std::move(doc);
    url_ = std::move(address);
    ++generation_;
    // Operations still queued name elements of the old document by tag and index, and would hit
    // the wrong ones in the new page.
    ops_ = json::array();
    focusTag_.clear();
    focusIndex_ = -1;
    focusValue_.clear();
    changed();
    // Comes last, when the new page's state is complete, as the delegate may read it or start
    // another load from here.
    if (delegate_) delegate_->didFinishLoad(*this);
}

void WebView::fail(std::uint64_t loadNumber, std::string address) {
    --pendingLoads_;
    if (loadNumber != loadNumber_) return;
    // The previous document, its url and its generation stay in place after a failure.
    if (delegate_) delegate_->didFailLoad(*this, address);
}

void WebView::setScriptObject(const std::string& name, ScriptObject* object) {
    // The object is not owned. describeOwn and handlePageEvent use the pointer later, so it must
    // be taken out, by passing null, before the object goes away.
    if (object) objects_[name] = object;
    else objects_.erase(name);
    changed();
}

ScriptObject* WebView::scriptObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second;
}

void WebView::drainDocumentChanges() {
    if (!document_) return;
    auto add = [this](dom::Document& d, int frame) {
        // Frame -1 stands for the page itself, whose operations carry no "frame". With two IFRAMEs
        // of which the first did not load, a change in the second carries frame 1.
        for (const dom::Change& c : d.takeChanges()) {
            json op = {{"op", c.op}, {"tag", c.tag}, {"index", c.index}};
            if (!c.name.empty()) op["name"] = c.name;
            op["value"] = c.value;
            if (frame >= 0) op["frame"] = frame;
            ops_.push_back(std::move(op));
        }
    };
    add(*document_, -1);
    // A frame is addressed by its IFRAME's index, counting frames that did not load.
    auto frames = document_->getElementsByTagName("iframe");
    for (size_t i = 0; i < frames.size(); ++i)
        if (dom::Document* d = frames[i].contentDocument()) add(*d, static_cast<int>(i));
}

void WebView::callScript(const std::string& function, const std::vector<std::string>& args, Echo echo) {
    // Changes made before the call are queued ahead of it, so the script finds the page as the
    // program had left it.
    drainDocumentChanges();
    json op = {{"op", "call"}, {"function", function}, {"args", args}};
    if (echo == Echo::Suppress) op["suppressEcho"] = true;
    ops_.push_back(std::move(op));
    Application::shared().backend().scriptCalled(*this, function, args);
    changed();
}

json WebView::takeOperations() {
    drainDocumentChanges();
    json out = json::array();
    // The swap leaves ops_ empty, so an operation is handed out once.
    out.swap(ops_);
    return out;
}

bool WebView::hasOperations() const {
    return !ops_.empty() || (document_ && document_->hasChanges());
}

void WebView::setReusesDocument(bool reuse) {
    reusesDocument_ = reuse;
    changed();
}

void WebView::makeTextLarger() {
    ++textSize_;
    changed();
}

void WebView::makeTextSmaller() {
    --textSize_;
    changed();
}

dom::Element WebView::focusedElement() const {
    if (!document_ || focusTag_.empty()) return {};
    return document_->elementAt(focusTag_, focusIndex_);
}

// Puts the focused box back to focusValue_, the text it held on getting the focus or at the last
// call. A box that held "5", was changed to "7" when a call came and then to "79" goes back to
// "7".
void WebView::dropPendingEntry() {
    if (!document_) return;
    if (dom::Element e = focusedElement(); e && e.value() != focusValue_) e.setValue(focusValue_);
    focusTag_.clear();
    focusIndex_ = -1;
    if (delegate_) delegate_->didDropPendingEntry(*this);
}

void WebView::leavePage() {
    // Marks this generation as left. handlePageEvent refuses its events only while a load is
    // pending, so the page works again if that load fails.
    left_ = generation_;
    focusTag_.clear();
    focusIndex_ = -1;
}

bool WebView::handlePageEvent(const json& event) {
    if (!document_) return false;
    // An event must name the generation on show: one sent by page 3 after page 4 was committed
    // would apply its indexes to the wrong elements.
    auto g = event.find("generation");
    if (g == event.end() || !g->is_number_integer() || g->get<std::int64_t>() < 0 ||
        static_cast<std::uint64_t>(g->get<std::int64_t>()) != generation_)
        return false;
    if (left_ == generation_ && pendingLoads_ > 0) return false;

    // The page's current values first, so the call reads what the page holds.
    if (auto v = event.find("values"); v != event.end() && v->is_array()) {
        for (const auto& item : *v) {
            // An item is [tag, index, text]; a malformed one is skipped and the others still
            // count.
            if (!item.is_array() || item.size() != 3 || !item[0].is_string() || !item[2].is_string()) continue;
            auto index = asInteger<int>(item[1]);
            std::string tag = item[0].get<std::string>();
            if (!index || (tag != "input" && tag != "select" && tag != "textarea")) continue;
            document_->applyPageValue(tag, *index, item[2].get<std::string>());
        }
    }
    std::string kind = textField(event, "event", "");
    if (auto f = event.find("focus"); f != event.end()) {
        auto tag = textField(*f, "tag");
        auto index = integerField<int>(*f, "index");
        // Compared before the new focus is stored, since focusValue_ must stay as it is when an
        // event merely repeats the same box.
        const bool moved = !tag || *tag != focusTag_ || !index || *index != focusIndex_;
        if (tag && !tag->empty() && index) {
            focusTag_ = *tag;
            focusIndex_ = *index;
        } else {
            focusTag_.clear();
            focusIndex_ = -1;
        }
        // What the box held as it got the focus (a page reports the focus
        // again as it comes back to the same box) is not an entry under way.
        if (moved || kind == "focus")
            if (dom::Element e = focusedElement()) focusValue_ = e.value();
    }
    // A call hands the page's values to the program, the focused box's too.
    if (kind == "call")
        if (dom::Element e = focusedElement()) focusValue_ = e.value();

    if (kind == "call") {
        std::string object = textField(event, "object", "");
        std::string method = textField(event, "method", "");
        ScriptObject* target = scriptObject(object);
        if (!target) return false;
        auto allowed = target->scriptMethods();
        // The page can call just the methods that the object lists, the same list describeOwn
        // gives out.
        if (std::find(allowed.begin(), allowed.end(), method) == allowed.end()) return false;
        std::vector<std::string> args;
        if (auto a = event.find("args"); a != event.end() && a->is_array())
            for (const auto& x : *a) args.push_back(x.is_string() ? x.get<std::string>() : x.dump());
        target->callFromPage(*this, method, args);
        return true;
    }
    if (kind == "newWindow") {
        if (delegate_) delegate_->decidePolicyForNewWindow(*this, textField(event, "url", ""));
        return true;
    }
    // The delegate hears of the focus after values and focus are stored. An "input" event has done
    // its work by then, and an unknown kind returns false.
    if (kind == "focus" && delegate_) delegate_->didChangeFocus(*this);
    return kind == "focus" || kind == "input";
}

// The simulate methods build the event a page would send, with the current generation, so it
// passes the same checks and steps.
bool WebView::simulateCall(const std::string& object, const std::string& method, const std::vector<std::string>& args) {
    return handlePageEvent({{"generation", generation_}, {"event", "call"}, {"object", object}, {"method", method},
                            {"args", args}});
}

void WebView::simulateFocus(const dom::Element& element) {
    json focus = nullptr;
    // An empty element leaves the focus null, which clears the stored focus. Any other must belong
    // to this view's document, as its index is looked up there.
    if (element) focus = {{"tag", element.localName()}, {"index", document_->indexOf(element)}};
    handlePageEvent({{"generation", generation_}, {"event", "focus"}, {"focus", focus}});
}

void WebView::simulateInput(const dom::Element& element, const std::string& text) {
    if (!element) return;
    handlePageEvent({{"generation", generation_},
                     {"event", "input"},
                     {"values", json::array({json::array({element.localName(), document_->indexOf(element), text})})}});
}

void WebView::handleEvent(const json& event) {
    // Page events reach the view through handlePageEvent; nothing else here.
}

void WebView::describeOwn(json& out) const {
    out["address"] = url_;
    // The number a page must send back with its events for handlePageEvent to take them.
    out["generation"] = generation_;
    out["textSize"] = textSize_;
    if (reusesDocument_) out["reusesDocument"] = true;
    json objects = json::object();
    for (const auto& [name, obj] : objects_) objects[name] = obj->scriptMethods();
    out["objects"] = objects;
}

}  // namespace kit

// The browser back end: the windows are drawn by a web browser talking to a
// small HTTP server on 127.0.0.1.
//
// Security: the server listens on 127.0.0.1 only. Every request must carry
// the run's random token as the first path segment (http://127.0.0.1:PORT/
// TOKEN/...) and a loopback Host header (127.0.0.1, localhost or [::1] with
// the server's port); a request with an Origin header must come from such an
// origin. Anything else is refused with 403. Only web/ (the shell) and the
// data folder are served, never a path outside them. Responses carry
// Referrer-Policy: no-referrer so the token never leaves in a Referer. A
// refused address of this port (an earlier run's token) is answered with a
// page that says in words that Quillmark was started again and where its
// window opens now. The limits on each connection and request are
// the connection layer's (HttpConnection.h). A request for several ranges
// gets the whole file. Every field of an
// event is read with its type checked: a malformed event is refused (400) and
// logged.
//
// One live window: the shell names its tab (?tab=NAME on its API requests);
// the tab that loaded the state last is the live one, and the others' polls,
// sockets, events and api/alive are answered 409 {"moved":true}. The name
// outlives a reload of the tab and nothing else (a tab opened from it or
// duplicated has a name of its own). When another tab takes the window, the
// text the tab before was typing and had not handed over is dropped
// (WebView::dropPendingEntry): that tab names it as not saved, and the new
// tab neither shows it nor enters it.
//
// Protocol (all under /TOKEN/):
//   GET  ""                the main window shell (web/index.html)
//   GET  web/...           the shell's files
//   GET  config/...        the data folder; HTML pages get the bridge script
//   GET  page/ID           a page a web view was given as text (loadHTML)
//   GET  view/ID/...       a page (and its frames) that a web view loaded from
//                          its own root folder outside the data folder (the
//                          print-all page in the per-user folder)
//   GET  api/state         everything shown now: {seq, controls, pages, modal}
//   GET  api/poll?since=N  waits (up to 20 s) for batches after N: {seq, batches}
//   GET  api/alive         204 while the tab is the live one
//   GET  api/socket?since=N
//                          a web socket, the browser's one connection for both
//                          ways: the program sends each batch as it is made
//                          ({seq, batches}, starting with those after N, or
//                          {seq, reset} when they are no longer kept); the
//                          browser sends its events as it would post them,
//                          one message each time, each answered {"ack":true}
//                          or, refused, {"ack":false} (up to 16 sockets at once)
//   POST api/event         a person's event (JSON), or a list of events in the
//                          order they happened (those the browser held while
//                          the one before them travelled):
//        {"type":"control","id":ID,"event":{...}}   -> Control::handleEvent
//        {"type":"page","view":ID,...}              -> WebView::handlePageEvent
//        {"type":"validateMenus"}                   -> MenuItem::validate for all
//        {"type":"quit"}                            -> Application::terminate
//        {"type":"sync","n":N}                      -> a batch {"synced":N} once the
//                          events before it have run and their batches are sent
//        {"type":"modal","id":N,"action":"answer"|"cd"|"typed"|"ok"|"cancel",...}
//                          ("typed" carries the panel's name box as "text")
// An event that comes over the socket is checked and refused (and logged)
// as a posted one is; the socket stays open. A socket's message has the
// limits of a request's body and must arrive within a request's time.
// Each event runs on the application thread; the changes it made go back as
// one batch. While a modal alert or panel waits, only its own answer is taken
// (other events wait in the queue); static files are still served.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/kit/Application.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kit {

// A port number as written on the command line: digits only, 1 to 65535;
// 0 for anything else ("80abc", "+80", "", "70000").
int parsePort(std::string_view text);

// What a name typed into a panel's name box asks for, in the panel showing
// `folder`: a name of that folder or a full path. A folder is entered, a file
// is chosen (for a save panel, any name in a folder that exists), and a name
// that names nothing is said so; the panel shows the folder of a typed path.
struct TypedPanelPath {
    std::string folder;  // the folder to show next; empty: the one shown
    std::string chosen;  // the path chosen; empty: the panel stays
    std::string note;    // what the panel says of the name; empty: nothing
};
TypedPanelPath typedPanelPath(const std::string& folder, std::string_view typed, bool saving,
                              const std::vector<std::string>& fileTypes);

class BrowserBackend : public Backend {
public:
    struct Options {
        std::string dataFolder;  // config/
        std::string webFolder;   // web/
        int port = 0;            // 0: a free port
        std::string token;       // empty: a new random token
    };

    explicit BrowserBackend(Options options);
    ~BrowserBackend() override;

    // Starts listening; false when the port cannot be bound (startError()
    // then says why, for example that the port is in use).
    bool start();
    const std::string& startError() const { return startError_; }
    void stop();
    int port() const { return port_; }
    const std::string& token() const { return token_; }
    // http://127.0.0.1:PORT/TOKEN/
    std::string address() const;

    int runAlert(const AlertRequest& request) override;
    std::optional<std::string> runPanel(const PanelRequest& request) override;
    bool openURL(const std::string& url) override;
    void pasteboardChanged(const std::string& text) override;
    void scriptCalled(WebView& view, const std::string& function, const std::vector<std::string>& args) override {}
    void flush() override;
    void terminated() override;

    // Exposed for tests: whether a request with this Host/Origin/path passes,
    // and which file a served path maps to (empty when refused).
    bool hostAllowed(const std::string& host) const;
    std::string resolveServedPath(const std::string& rootFolder, const std::string& relative) const;

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void serveFile(const std::string& root, const std::string& rel, bool injectBridge, httplib::Response& res);
    void handleEventRequest(const httplib::Request& req, httplib::Response& res);
    // Checks the events of a request's body or a socket's message from a tab
    // and runs them in order: Refused (logged) when any is malformed or `ok`
    // is false, Moved when the tab is not the live one.
    enum class Taken { Yes, Refused, Moved };
    Taken takeEvents(const std::string& text, bool ok, const std::string& tab);
    void runSocket(const httplib::Request& req, httplib::Response& res);
    std::string batchesSince(std::uint64_t since) const;  // caller holds mutex_
    void wakeSessions();                                 // caller holds mutex_
    // One live window: the tab that loaded the state last. Another tab's
    // requests are answered that the window moved (409, {"moved":true}).
    bool movedFrom(const std::string& tab) const;  // caller holds mutex_
    void takeWindow(const std::string& tab);       // caller holds mutex_
    static void refuseMoved(httplib::Response& res);
    void dispatchEvent(const nlohmann::json& ev);  // caller holds mutex_
    void pushBatch(nlohmann::json batch);  // caller holds mutex_
    nlohmann::json waitForModal(std::uint64_t id, nlohmann::json modal);
    std::string injectBridge(const std::string& html) const;
    std::string servedBase(const std::string& html) const;
    std::string servedAddress(const WebView& view);
    void keepForReload(const std::string& view, const nlohmann::json& op);  // caller holds mutex_
    void startReloadLog(const std::string& view, const nlohmann::json& generation);  // caller holds mutex_
    // What the person typed into a page (an event's values) goes into the
    // page's reload log as the program's own value changes do, so a window
    // reloaded (or opened in another tab) shows every box as it was.
    void keepTypedValues(const std::string& view, const nlohmann::json& ev);  // caller holds mutex_

    Options opt_;
    std::string token_;
    std::string startError_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable cv_;
    std::uint64_t seq_ = 0;
    std::deque<std::pair<std::uint64_t, std::string>> outbox_;  // the batches as sent
    nlohmann::json controls_ = nlohmann::json::object();  // id -> state
    nlohmann::json pages_ = nlohmann::json::object();     // view id -> {generation, src, ops}
    // view id -> the target of each operation kept in its ops, and the operation's place
    std::map<std::string, std::map<std::string, std::size_t>> reloadPlaces_;
    std::map<std::uint64_t, std::string> inlinePages_;    // view id -> html
    std::map<std::uint64_t, std::string> viewRoots_;      // view id -> its root folder (view/ID/...)
    nlohmann::json modal_;                                 // the modal shown, or null
    std::uint64_t lastModal_ = 0;
    std::deque<nlohmann::json> modalEvents_;
    bool stopping_ = false;
    bool quit_ = false;
    std::string liveTab_;  // the shell's own name of the tab that shows the window live
    static constexpr std::size_t kSessions = 16;
    std::vector<int> sessions_;  // the wake pipe of each open socket
};

}  // namespace kit

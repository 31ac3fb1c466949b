#include "ui/kit/BrowserBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/Files.h"
#include "platform/Html.h"
#include "ui/kit/Browser.h"
#include "ui/kit/Controls.h"
#include "ui/kit/EventFields.h"
#include "ui/kit/Http.h"
#include "ui/kit/HttpConnection.h"
#include "ui/kit/WebView.h"

namespace kit {

namespace fs = std::filesystem;
using nlohmann::json;
using http::closeAfterThisRequest;
using http::currentStream;
using http::GuardedServer;
using http::kMaxRequestBody;
using http::LimitedStream;

namespace {

// Batches kept for a browser that polls late. The browser asks again as soon
// as an answer arrives, so it is seldom more than a batch or two behind; one
// further behind than this fetches the whole state instead. Kept as sent
// (text), so a long session holds a few of them and never more.
constexpr std::size_t kKeptBatches = 64;
constexpr auto kPollWait = std::chrono::seconds(20);

// What a window that moved to another tab is told, instead of taking its events or sending it batches.
constexpr const char* kMovedAnswer = "{\"moved\":true}";
// The answers to each message of a socket: its events were taken, or refused as malformed.
constexpr const char* kTaken = "{\"ack\":true}";
constexpr const char* kRefused = "{\"ack\":false}";

// The answer to an address of an earlier run (its token is not this run's):
// the program answering it runs, so it was started again since that address
// was opened. The new address is not given: it is the run's token.
constexpr const char* kOldAddressPage =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Quillmark was started again</title></head>"
    "<body style=\"font-family: sans-serif; font-size: 15px; margin: 40px; max-width: 40em\">"
    "<h1 style=\"font-size: 20px\">Quillmark was started again</h1>"
    "<p>This address belongs to the Quillmark that was running before, so it no longer opens the window. "
    "Each time Quillmark starts, its window has a new address.</p>"
    "<p>Open the window of the Quillmark now running from the address it printed when it started. What was "
    "saved in your tax file is kept there.</p></body></html>";

std::string randomToken() {
    std::random_device rd;
    std::string out;
    const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        unsigned v = rd();
        out += hex[v & 15];
        out += hex[(v >> 4) & 15];
    }
    return out;
}

bool constantTimeEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string contentType(const fs::path& p) {
    std::string ext = lower(p.extension().string());
    if (ext == ".htm" || ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".js") return "text/javascript; charset=utf-8";
    if (ext == ".css") return "text/css; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".png") return "image/png";
    if (ext == ".gif") return "image/gif";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".txt" || ext == ".lst") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// Whether another program listens on the port of 127.0.0.1.
bool portInUse(int port) {
    int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool inUse = ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno == EADDRINUSE;
    ::close(sock);
    return inUse;
}

json listFolder(const std::string& folder, const std::vector<std::string>& types) {
    json entries = json::array();
    std::error_code ec;
    std::vector<std::pair<std::string, bool>> items;
    for (const auto& e : fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, ec)) {
        std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        bool dir = e.is_directory(ec);
        if (!dir && !types.empty()) {
            std::string ext = lower(e.path().extension().string());
            bool ok = std::any_of(types.begin(), types.end(), [&](const std::string& t) { return ext == "." + lower(t); });
            if (!ok) continue;
        }
        items.emplace_back(name, dir);
    }
    std::sort(items.begin(), items.end());
    for (const auto& [name, dir] : items) entries.push_back({{"name", name}, {"dir", dir}});
    return entries;
}

}  // namespace

TypedPanelPath typedPanelPath(const std::string& folder, std::string_view typed, bool saving,
                              const std::vector<std::string>& fileTypes) {
    const std::string_view space = " \t\r\n\f\v";
    auto first = typed.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    typed = typed.substr(first, typed.find_last_not_of(space) - first + 1);
    // The full path, with runs of "/" as one and no "/" at its end.
    std::string joined = typed.front() == '/' ? std::string(typed)
                                               : (folder == "/" ? "" : folder) + "/" + std::string(typed);
    std::string full;
    for (char c : joined)
        if (c != '/' || full.empty() || full.back() != '/') full += c;
    if (full.size() > 1 && full.back() == '/') full.pop_back();
    auto cut = full.rfind('/');
    std::string parent = cut > 0 ? full.substr(0, cut) : "/";
    std::string base = full.substr(cut + 1);
    if (base.empty()) return {"/", "", ""};
    TypedPanelPath to;
    std::string listed = folder;
    if (parent != folder) {
        // Another folder: the name is looked for in it, and the panel shows it.
        std::error_code ec;
        if (!fs::is_directory(parent, ec)) return {"", "", "The folder \u201c" + parent + "\u201d does not exist."};
        to.folder = parent;
        listed = fs::weakly_canonical(parent, ec).string();
    }
    json entries = listFolder(listed, fileTypes);
    auto found = std::find_if(entries.begin(), entries.end(), [&](const json& e) { return e["name"] == base; });
    if (found != entries.end() && (*found)["dir"].get<bool>()) return {full, "", ""};
    if (found != entries.end() || saving) return {"", full, ""};
    auto dot = base.rfind('.');
    std::string extension = dot != std::string::npos && dot > 0 ? lower(base.substr(dot + 1)) : "";
    bool typedType = std::any_of(fileTypes.begin(), fileTypes.end(), [&](const std::string& t) { return lower(t) == extension; });
    if (!fileTypes.empty() && !typedType) {
        std::string types;
        for (const auto& t : fileTypes) types += (types.empty() ? "." : ", .") + t;
        to.note = "\u201c" + base + "\u201d is not a " + types + " file.";
    } else {
        to.note = "The file \u201c" + base + "\u201d does not exist in \u201c" + parent + "\u201d.";
    }
    return to;
}

int parsePort(std::string_view text) {
    int port = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return port >= 1 && port <= 65535 ? port : 0;
}

BrowserBackend::BrowserBackend(Options options) : opt_(std::move(options)) {
    token_ = opt_.token.empty() ? randomToken() : opt_.token;
    std::error_code ec;
    if (!opt_.dataFolder.empty()) opt_.dataFolder = fs::weakly_canonical(opt_.dataFolder, ec).string();
    if (!opt_.webFolder.empty()) opt_.webFolder = fs::weakly_canonical(opt_.webFolder, ec).string();
    modal_ = nullptr;
}

BrowserBackend::~BrowserBackend() { stop(); }

std::string BrowserBackend::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + token_ + "/";
}

bool BrowserBackend::start() {
    server_ = std::make_unique<GuardedServer>();
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Nothing is compressed: the library would compress every answer the
        // browser accepts compressed, at its strongest setting, which costs far
        // more than sending the bytes over the loopback connection. The request
        // object is the server's own (not const), so its header can be dropped here.
        auto& request = const_cast<httplib::Request&>(req);
        request.headers.erase("Accept-Encoding");
        // A request for several ranges of a page gets the whole page: the
        // library would answer each range in a part of its own, and a few
        // bytes of header can name thousands of them.
        if (request.ranges.size() > 1) {
            request.ranges.clear();
            request.headers.erase("Range");
        }
        res.set_header("Referrer-Policy", "no-referrer");
        res.set_header("Cache-Control", "no-store");
        res.set_header("X-Content-Type-Options", "nosniff");
        bool ours = hostAllowed(req.get_header_value("Host"));
        if (ours && req.has_header("Origin")) {
            std::string origin = req.get_header_value("Origin");
            std::string prefix = "http://";
            ours = origin.rfind(prefix, 0) == 0 && hostAllowed(origin.substr(prefix.size()));
        }
        std::string want = "/" + token_ + "/";
        bool ok = ours && req.path.size() >= want.size() && constantTimeEqual(req.path.substr(0, want.size()), want);
        if (!ok) {
            res.status = 403;
            // An address of this program's port without this run's token: a
            // window or bookmark of a run that has ended. It is told so in
            // words; a request from elsewhere gets no more than the refusal.
            if (ours) res.set_content(kOldAddressPage, "text/html; charset=utf-8");
            else res.set_content("Forbidden", "text/plain");
            closeAfterThisRequest = true;
            return httplib::Server::HandlerResponse::Handled;
        }
        // A body larger than any page sends is refused before it is read.
        if (req.get_header_value<std::uint64_t>("Content-Length") > kMaxRequestBody) {
            res.status = 413;
            closeAfterThisRequest = true;  // what follows on the connection is the unread body
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    server_->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { handleEventRequest(req, res); });

    if (opt_.port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            startError_ = "no free port on 127.0.0.1";
            return false;
        }
    } else {
        if (!server_->bind_to_port("127.0.0.1", opt_.port)) {
            startError_ = portInUse(opt_.port) ? "port " + std::to_string(opt_.port) +
                                                     " is in use (is Quillmark already running?)"
                                               : "cannot listen on 127.0.0.1:" + std::to_string(opt_.port);
            return false;
        }
        port_ = opt_.port;
    }
    static_cast<GuardedServer*>(server_.get())->widenBacklog();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

void BrowserBackend::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        wakeSessions();
    }
    cv_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    if (server_) static_cast<GuardedServer*>(server_.get())->finish();
}

bool BrowserBackend::hostAllowed(const std::string& host) const {
    std::string p = ":" + std::to_string(port_);
    return host == "127.0.0.1" + p || host == "localhost" + p || host == "[::1]" + p;
}

std::string BrowserBackend::resolveServedPath(const std::string& rootFolder, const std::string& relative) const {
    if (rootFolder.empty() || relative.empty()) return {};
    // Plain relative names only: no empty, "." or ".." segment, no backslash or NUL.
    if (relative.find('\\') != std::string::npos || relative.find('\0') != std::string::npos) return {};
    std::stringstream ss(relative);
    std::string seg;
    while (std::getline(ss, seg, '/'))
        if (seg.empty() || seg == "." || seg == "..") return {};
    if (relative.back() == '/') return {};
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::path(rootFolder) / relative, ec);
    if (ec) return {};
    // Links inside the folder must not lead out of it either.
    fs::path rel = full.lexically_relative(rootFolder);
    if (rel.empty() || *rel.begin() == ".." || !fs::is_regular_file(full, ec)) return {};
    return full.string();
}

std::string BrowserBackend::servedBase(const std::string& html) const {
    // A page written outside the data folder (a generated interview page) names
    // the data folder's folder it belongs to by its file address in <base>.
    // The browser cannot read file addresses from a served page: it gets the
    // folder's served address instead. Any other base is left alone.
    std::string low = lower(html.substr(0, std::min<size_t>(html.size(), 4096)));
    const std::string tag = "<base href=\"file://";
    size_t at = low.find(tag);
    if (at == std::string::npos || opt_.dataFolder.empty()) return html;
    size_t from = at + tag.size() - 7, end = html.find('"', from);
    if (end == std::string::npos) return html;
    std::string path = qm::pathOfFileAddress(html.substr(from, end - from));
    if (path.empty()) return html;
    std::error_code ec;
    fs::path rel = fs::weakly_canonical(path, ec).lexically_relative(opt_.dataFolder);
    if (ec || rel.empty() || *rel.begin() == ".." || !fs::is_directory(path, ec)) return html;
    std::string served = "/" + token_ + "/config/" + (rel == "." ? std::string() : rel.generic_string() + "/");
    return html.substr(0, from) + served + html.substr(end);
}

std::string BrowserBackend::injectBridge(const std::string& page) const {
    const std::string html = servedBase(page);
    // The script is written into the page itself, so that showing a page costs
    // one request and not two; by its address only if it cannot be.
    std::string script;
    std::string tag = qm::readWholeFile(resolveServedPath(opt_.webFolder, "bridge.js"), script) &&
                              lower(script).find("</script") == std::string::npos
                          ? "<script>" + script + "</script>"
                          : "<script src=\"/" + token_ + "/web/bridge.js\"></script>";
    std::string low = lower(html.substr(0, std::min<size_t>(html.size(), 4096)));
    size_t head = low.find("<head");
    if (head != std::string::npos) {
        size_t close = low.find('>', head);
        if (close != std::string::npos) return html.substr(0, close + 1) + tag + html.substr(close + 1);
    }
    return tag + html;
}

void BrowserBackend::serveFile(const std::string& root, const std::string& rel, bool inject, httplib::Response& res) {
    std::string path = resolveServedPath(root, rel);
    std::string body;
    if (path.empty() || !qm::readWholeFile(path, body)) {
        res.status = 404;
        res.set_content("Not found", "text/plain");
        return;
    }
    std::string type = contentType(path);
    if (inject && type.rfind("text/html", 0) == 0) body = injectBridge(body);
    res.set_content(body, type);
}

void BrowserBackend::handle(const httplib::Request& req, httplib::Response& res) {
    std::string rel = req.path.substr(token_.size() + 2);
    if (rel.empty() || rel == "index.html") return serveFile(opt_.webFolder, "index.html", false, res);
    if (rel.rfind("web/", 0) == 0) return serveFile(opt_.webFolder, rel.substr(4), false, res);
    if (rel.rfind("config/", 0) == 0) return serveFile(opt_.dataFolder, rel.substr(7), true, res);
    if (rel.rfind("view/", 0) == 0) {
        std::uint64_t id = std::strtoull(rel.c_str() + 5, nullptr, 10);
        std::size_t slash = rel.find('/', 5);
        std::string root;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = viewRoots_.find(id);
            if (it != viewRoots_.end()) root = it->second;
        }
        if (root.empty() || slash == std::string::npos) {
            res.status = 404;
            return;
        }
        return serveFile(root, rel.substr(slash + 1), true, res);
    }
    if (rel.rfind("page/", 0) == 0) {
        std::uint64_t id = std::strtoull(rel.c_str() + 5, nullptr, 10);
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = inlinePages_.find(id);
        if (it == inlinePages_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(injectBridge(it->second), "text/html; charset=utf-8");
        return;
    }
    const std::string tab = req.get_param_value("tab");
    if (rel == "api/state") {
        std::lock_guard<std::mutex> lock(mutex_);
        takeWindow(tab);
        json state = {{"seq", seq_}, {"controls", controls_}, {"pages", pages_}, {"modal", modal_}, {"quit", quit_}};
        res.set_content(state.dump(), "application/json");
        return;
    }
    if (rel == "api/alive") {
        std::lock_guard<std::mutex> lock(mutex_);
        if (movedFrom(tab)) return refuseMoved(res);
        res.status = 204;
        return;
    }
    if (rel == "api/poll") {
        std::uint64_t since = std::strtoull(req.get_param_value("since").c_str(), nullptr, 10);
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, kPollWait, [&] { return seq_ > since || stopping_ || movedFrom(tab); });
        if (movedFrom(tab)) return refuseMoved(res);
        res.set_content(batchesSince(since), "application/json");
        return;
    }
    if (rel == "api/socket") return runSocket(req, res);
    res.status = 404;
}

std::string BrowserBackend::batchesSince(std::uint64_t since) const {
    std::string out = "{\"seq\":" + std::to_string(seq_);
    if (!outbox_.empty() && outbox_.front().first > since + 1) {
        out += ",\"reset\":true}";  // batches were dropped: fetch the state again
        return out;
    }
    out += ",\"batches\":[";
    bool first = true;
    for (const auto& [n, b] : outbox_) {
        if (n <= since) continue;
        if (!first) out += ',';
        out += b;
        first = false;
    }
    out += "]}";
    return out;
}

void BrowserBackend::runSocket(const httplib::Request& req, httplib::Response& res) {
    LimitedStream* stream = currentStream;
    const std::string key = req.get_header_value("Sec-WebSocket-Key");
    if (!stream || lower(req.get_header_value("Upgrade")) != "websocket" || key.empty() ||
        req.get_header_value("Sec-WebSocket-Version") != "13") {
        res.status = 400;
        return;
    }
    int wake[2];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || sessions_.size() >= kSessions || ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            res.status = 503;
            return;
        }
        sessions_.push_back(wake[1]);
    }
    // From here on the connection is the socket's: the library's answer is not sent.
    res.status = 101;
    closeAfterThisRequest = true;
    stream->takeOver();
    const std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Accept: " + http::socketAccept(key) + "\r\n\r\n";
    std::uint64_t sent = std::strtoull(req.get_param_value("since").c_str(), nullptr, 10);
    const std::string tab = req.get_param_value("tab");
    // Sends the batches made since the last sent; false when the connection is to end.
    auto sendNew = [&] {
        std::string out;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return false;
            if (movedFrom(tab)) {
                out = kMovedAnswer;
            } else {
                if (seq_ == sent) return true;
                out = batchesSince(sent);
                sent = seq_;
            }
        }
        return http::sendFrame(*stream, 0x1, out) && out != kMovedAnswer;
    };
    bool open = stream->writeAll(answer.data(), answer.size()) && sendNew();
    while (open) {
        pollfd p[2] = {{stream->socket(), POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (stream->hasBuffered()) {
            p[0].revents = POLLIN;
        } else if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (p[1].revents) {
            char drain[64];
            while (::read(wake[0], drain, sizeof drain) > 0) {
            }
            open = sendNew();
        }
        if (open && p[0].revents) {
            std::string text;
            int got = http::readMessage(*stream, text);
            if (got < 0) open = false;
            // Each message is answered, so the browser knows which of its events arrived; a
            // tab whose window moved is told so, and the socket ends. A message too large to
            // take is refused as a malformed one is: the socket goes on.
            else if (got == 2) {
                std::clog << "Quillmark: refused a message larger than a request's body" << std::endl;
                open = http::sendFrame(*stream, 0x1, kRefused);
            } else if (got > 0) {
                Taken taken = takeEvents(text, true, tab);
                open = http::sendFrame(*stream, 0x1, taken == Taken::Yes ? kTaken
                                                     : taken == Taken::Refused ? kRefused : kMovedAnswer) &&
                       taken != Taken::Moved;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessions_.erase(std::find(sessions_.begin(), sessions_.end(), wake[1]));
    }
    ::close(wake[0]);
    ::close(wake[1]);
}

namespace {

// Whether an event has the fields its type needs, each of its type; a
// malformed event is refused before it reaches the application thread.
bool wellFormedEvent(const json& ev, const std::string& type) {
    auto has = [&](const char* key) { return ev.contains(key); };
    if (type == "modal")
        return integerField<std::uint64_t>(ev, "id") && textField(ev, "action") &&
               (!has("button") || integerField<int>(ev, "button")) && (!has("path") || textField(ev, "path")) &&
               (!has("text") || textField(ev, "text"));
    if (type == "control") return integerField<std::uint64_t>(ev, "id") && (!has("event") || ev["event"].is_object());
    if (type == "page") return integerField<std::uint64_t>(ev, "view").has_value();
    if (type == "sync") return integerField<std::uint64_t>(ev, "n").has_value();
    return type == "validateMenus" || type == "quit";
}

// Runs an event's work, so that a fault in reading it never ends the application.
void runEvent(const char* what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        std::clog << "Quillmark: a " << what << " event failed: " << e.what() << std::endl;
    }
}

}  // namespace

void BrowserBackend::handleEventRequest(const httplib::Request& req, httplib::Response& res) {
    std::string rel = req.path.substr(token_.size() + 2);
    switch (takeEvents(req.body, rel == "api/event", req.get_param_value("tab"))) {
    case Taken::Yes: res.status = 204; break;
    case Taken::Refused: res.status = 400; break;
    case Taken::Moved: refuseMoved(res); break;
    }
}

BrowserBackend::Taken BrowserBackend::takeEvents(const std::string& text, bool ok, const std::string& tab) {
    json body = json::parse(text, nullptr, false);
    // One event, or a list of at least one; every one of them well formed, or none is taken.
    const json events = body.is_array() && !body.empty() ? body : json::array({body});
    std::string refused;
    for (const json& ev : events) {
        const std::string type = ev.is_object() ? textField(ev, "type", "") : std::string();
        if (!ok || !ev.is_object() || !wellFormedEvent(ev, type)) {
            refused = type;
            ok = false;
            break;
        }
    }
    if (!ok) {
        std::clog << "Quillmark: refused a malformed event" << (refused.empty() ? std::string() : " of type " + refused)
                  << std::endl;
        return Taken::Refused;
    }
    // Whether the tab is the live one, and the events queued, at one time: a
    // tab that takes the window meanwhile finds them queued before it.
    std::lock_guard<std::mutex> lock(mutex_);
    if (movedFrom(tab)) return Taken::Moved;
    for (const json& ev : events) dispatchEvent(ev);
    return Taken::Yes;
}

void BrowserBackend::dispatchEvent(const json& ev) {
    const std::string type = textField(ev, "type", "");
    if (type == "modal") {
        modalEvents_.push_back(ev);
        cv_.notify_all();
        return;
    }
    Application& app = Application::shared();
    if (type == "control") {
        std::uint64_t id = integerField<std::uint64_t>(ev, "id", 0);
        json event = ev.contains("event") ? ev["event"] : json::object();
        app.post([id, event] {
            runEvent("control", [&] {
                if (Control* c = Application::shared().controlById(id)) c->handleEvent(event);
            });
        });
    } else if (type == "page") {
        std::uint64_t id = integerField<std::uint64_t>(ev, "view", 0);
        keepTypedValues(std::to_string(id), ev);
        app.post([id, ev] {
            runEvent("page", [&] {
                if (WebView* v = Application::shared().webViewById(id)) v->handlePageEvent(ev);
            });
        });
    } else if (type == "sync") {
        // Answered once everything queued before it has run and sent its changes.
        std::uint64_t n = integerField<std::uint64_t>(ev, "n", 0);
        app.post([this, n] {
            std::lock_guard<std::mutex> lock(mutex_);
            pushBatch({{"synced", n}});
        });
    } else if (type == "validateMenus") {
        app.post([] {
            for (auto& [id, c] : Application::shared().controls())
                if (auto* m = dynamic_cast<MenuItem*>(c)) m->validate();
        });
    } else {
        app.post([] { Application::shared().terminate(); });
    }
}

void BrowserBackend::pushBatch(json batch) {
    outbox_.emplace_back(++seq_, batch.dump());
    while (outbox_.size() > kKeptBatches) outbox_.pop_front();
    cv_.notify_all();
    wakeSessions();
}

bool BrowserBackend::movedFrom(const std::string& tab) const { return !tab.empty() && tab != liveTab_; }

void BrowserBackend::takeWindow(const std::string& tab) {
    if (tab.empty() || tab == liveTab_) return;
    // What the tab before typed and did not hand over is not carried into
    // this one: that tab names it as not saved, and this one never enters it.
    if (!liveTab_.empty())
        Application::shared().post([] {
            for (auto& [id, view] : Application::shared().webViews()) view->dropPendingEntry();
        });
    liveTab_ = tab;
    cv_.notify_all();
    wakeSessions();
}

void BrowserBackend::refuseMoved(httplib::Response& res) {
    res.status = 409;
    res.set_content(kMovedAnswer, "application/json");
}

void BrowserBackend::wakeSessions() {
    for (int fd : sessions_) [[maybe_unused]] auto n = ::write(fd, "", 1);
}

std::string BrowserBackend::servedAddress(const WebView& view) {
    const std::string& url = view.url();
    if (url.empty()) return {};
    std::error_code ec;
    fs::path p = fs::weakly_canonical(url, ec);
    if (!ec && !opt_.dataFolder.empty()) {
        fs::path rel = p.lexically_relative(opt_.dataFolder);
        if (!rel.empty() && *rel.begin() != ".." && fs::is_regular_file(p, ec))
            return "config/" + rel.generic_string();
    }
    // A file of the view's own root folder outside the data folder.
    if (!ec && !view.rootFolder().empty()) {
        fs::path rel = p.lexically_relative(view.rootFolder());
        if (!rel.empty() && *rel.begin() != ".." && fs::is_regular_file(p, ec))
            return "view/" + std::to_string(view.id()) + "/" + rel.generic_string();
    }
    return "page/" + std::to_string(view.id());
}

void BrowserBackend::flush() {
    Application& app = Application::shared();
    json batch = json::object();
    json controls = json::array();
    std::map<std::uint64_t, std::string> newInline;
    std::map<std::uint64_t, std::string> newRoots;
    std::map<std::uint64_t, std::string> pageTexts;
    for (std::uint64_t id : app.takeChangedControls()) {
        Control* c = app.controlById(id);
        if (!c) continue;
        json state;
        c->describe(state);
        if (auto* v = dynamic_cast<WebView*>(c)) {
            std::string src = servedAddress(*v);
            state["src"] = src;
            if (src.rfind("page/", 0) == 0 && v->document()) newInline[v->id()] = v->document()->serialize();
            if (src.rfind("view/", 0) == 0) newRoots[v->id()] = v->rootFolder();
            std::string text;
            if (v->reusesDocument() && src.rfind("config/", 0) == 0 &&
                qm::readWholeFile(resolveServedPath(opt_.dataFolder, src.substr(7)), text))
                pageTexts[v->id()] = servedBase(text);
        }
        controls.push_back(std::move(state));
    }
    json removed = app.takeRemovedControls();
    json pages = json::array();
    for (auto& [id, view] : app.webViews()) {
        if (!view->hasOperations()) continue;
        pages.push_back({{"view", id}, {"generation", view->generation()}, {"ops", view->takeOperations()}});
    }
    if (controls.empty() && removed.empty() && pages.empty()) return;

    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [id, html] : newInline) inlinePages_[id] = std::move(html);
    for (auto& [id, root] : newRoots) viewRoots_[id] = std::move(root);
    for (const auto& c : controls) controls_[std::to_string(c["id"].get<std::uint64_t>())] = c;
    for (const auto& id : removed) {
        controls_.erase(std::to_string(id.get<std::uint64_t>()));
        pages_.erase(std::to_string(id.get<std::uint64_t>()));
        reloadPlaces_.erase(std::to_string(id.get<std::uint64_t>()));
        inlinePages_.erase(id.get<std::uint64_t>());
        viewRoots_.erase(id.get<std::uint64_t>());
    }
    // The state keeps each page's operations since it loaded, so a browser
    // that reloads the shell can rebuild the page as shown.
    // A new page of a view that reuses its document goes with the batch (and
    // is not kept), so that the browser shows it without asking for it.
    for (auto& c : controls) {
        if (c["kind"] != "webView") continue;
        std::string key = std::to_string(c["id"].get<std::uint64_t>());
        if (pages_.contains(key) && pages_[key]["generation"] == c["generation"]) continue;
        startReloadLog(key, c["generation"]);
        if (auto text = pageTexts.find(c["id"].get<std::uint64_t>()); text != pageTexts.end())
            c["page"] = std::move(text->second);
    }
    for (const auto& p : pages) {
        std::string key = std::to_string(p["view"].get<std::uint64_t>());
        if (!pages_.contains(key) || pages_[key]["generation"] != p["generation"]) startReloadLog(key, p["generation"]);
        for (const auto& op : p["ops"]) keepForReload(key, op);
    }
    if (!controls.empty()) batch["controls"] = controls;
    if (!removed.empty()) batch["removed"] = removed;
    if (!pages.empty()) batch["pages"] = pages;
    pushBatch(std::move(batch));
}

void BrowserBackend::keepTypedValues(const std::string& view, const json& ev) {
    auto values = ev.find("values");
    if (values == ev.end() || !values->is_array() || !ev.contains("generation")) return;
    if (!pages_.contains(view) || pages_[view]["generation"] != ev["generation"]) return;
    for (const auto& item : *values) {
        if (!item.is_array() || item.size() != 3 || !item[0].is_string() || !item[2].is_string()) continue;
        const std::string tag = item[0].get<std::string>();
        auto index = asInteger<int>(item[1]);
        if (!index || *index < 0 || (tag != "input" && tag != "select" && tag != "textarea")) continue;
        keepForReload(view, {{"op", "value"}, {"tag", tag}, {"index", *index}, {"value", item[2]}});
    }
}

void BrowserBackend::startReloadLog(const std::string& view, const json& generation) {
    pages_[view] = {{"generation", generation}, {"ops", json::array()}};
    reloadPlaces_.erase(view);
}

// A later operation of the same kind on the same target (an attribute or the
// value of one element, a call of one page function) takes the place of the
// earlier one, so the log stays as large as the page however long the session
// runs. Operations that change the structure end the run of operations that
// may be replaced, since the targets after them may be other elements.
void BrowserBackend::keepForReload(const std::string& view, const json& op) {
    json& ops = pages_[view]["ops"];
    auto& places = reloadPlaces_[view];
    const std::string kind = op.value("op", "");
    std::string target;
    if (kind == "call") {
        target = "call " + op.value("function", "");
    } else if (kind == "attr" || kind == "removeAttr" || kind == "value") {
        target = (kind == "value" ? "value " : "attr ") + std::to_string(op.value("frame", -1)) + " " +
                 op.value("tag", "") + " " + std::to_string(op.value("index", -1)) + " " + op.value("name", "");
    } else {
        places.clear();
        ops.push_back(op);
        return;
    }
    auto [place, fresh] = places.emplace(target, ops.size());
    if (fresh) ops.push_back(op);
    else ops[place->second] = op;
}

json BrowserBackend::waitForModal(std::uint64_t id, json modal) {
    std::unique_lock<std::mutex> lock(mutex_);
    modal_ = modal;
    pushBatch({{"modal", modal_}});
    for (;;) {
        cv_.wait(lock, [&] { return stopping_ || !modalEvents_.empty(); });
        if (stopping_) break;
        json ev = modalEvents_.front();
        modalEvents_.pop_front();
        if (integerField<std::uint64_t>(ev, "id", 0) != id) continue;  // an answer to an earlier modal
        std::string action = textField(ev, "action", "");
        if (action == "typed" && modal_.contains("folder")) {
            // A name typed into a panel: a file chosen ends the panel; a
            // folder is shown, and what is wrong with the name said, at once.
            std::string shown = modal_["folder"].get<std::string>();
            bool saving = modal_["kind"] == "save";
            std::vector<std::string> types = modal_["fileTypes"];
            std::string typed = textField(ev, "text", "");
            lock.unlock();
            TypedPanelPath to = typedPanelPath(shown, typed, saving, types);
            lock.lock();
            if (!to.chosen.empty()) {
                ev = {{"type", "modal"}, {"id", id}, {"action", "ok"}, {"path", to.chosen}};
            } else {
                if (to.folder.empty() && to.note.empty()) {  // nothing typed: the panel waits on
                    pushBatch({{"modal", modal_}});
                    continue;
                }
                if (to.note.empty()) {
                    modal_.erase("note");
                } else {
                    // The name stays in the name box beside what is said of it.
                    modal_["note"] = to.note;
                    modal_["fileName"] = typed;
                }
                action = "cd";
                ev["path"] = to.folder.empty() ? shown : to.folder;
            }
        }
        if (action == "cd" && modal_.contains("folder")) {
            // Panel navigation: list the folder asked for and wait on.
            std::string folder = textField(ev, "path", "");
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) {
                // No such folder (any more): the panel, shown again as it is, waits on.
                pushBatch({{"modal", modal_}});
                continue;
            }
            folder = fs::weakly_canonical(folder, ec).string();
            json types = modal_["fileTypes"];
            lock.unlock();
            json entries = listFolder(folder, types);
            lock.lock();
            // The folder and its entries change together: a state read meanwhile
            // shows the panel as it was.
            modal_["folder"] = folder;
            modal_["entries"] = entries;
            pushBatch({{"modal", modal_}});
            continue;
        }
        modal_ = nullptr;
        pushBatch({{"modalDone", id}});
        return ev;
    }
    modal_ = nullptr;
    return json::object();
}

int BrowserBackend::runAlert(const AlertRequest& request) {
    std::uint64_t id = ++lastModal_;
    json modal = {{"id", id},
                  {"kind", "alert"},
                  {"title", request.title},
                  {"message", request.message},
                  {"buttons", request.buttons}};
    json answer = waitForModal(id, modal);
    int button = integerField<int>(answer, "button", 0);
    return (button >= 0 && button < static_cast<int>(request.buttons.size())) ? button : 0;
}

std::optional<std::string> BrowserBackend::runPanel(const PanelRequest& request) {
    std::uint64_t id = ++lastModal_;
    std::error_code ec;
    std::string folder = request.directory;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        const char* home = std::getenv("HOME");
        folder = home ? home : "/";
    }
    folder = fs::weakly_canonical(folder, ec).string();
    json modal = {{"id", id},
                  {"kind", request.kind == PanelRequest::Kind::Open ? "open" : "save"},
                  {"title", request.title},
                  {"folder", folder},
                  {"fileName", request.fileName},
                  {"fileTypes", request.fileTypes},
                  {"chooseFolders", request.canChooseDirectories},
                  {"entries", listFolder(folder, request.fileTypes)}};
    json answer = waitForModal(id, modal);
    if (textField(answer, "action", "") != "ok") return std::nullopt;
    std::string path = textField(answer, "path", "");
    if (path.empty() || path.front() != '/') return std::nullopt;
    if (request.kind == PanelRequest::Kind::Open) {
        bool ok = request.canChooseDirectories ? fs::is_directory(path, ec) : fs::is_regular_file(path, ec);
        if (!ok) return std::nullopt;
    } else if (!fs::is_directory(fs::path(path).parent_path(), ec) || fs::is_directory(path, ec)) {
        return std::nullopt;
    }
    return path;
}

bool BrowserBackend::openURL(const std::string& url) { return launchBrowser(url); }

void BrowserBackend::pasteboardChanged(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    pushBatch({{"pasteboard", text}});
}

void BrowserBackend::terminated() {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    pushBatch({{"quit", true}});
}

}  // namespace kit

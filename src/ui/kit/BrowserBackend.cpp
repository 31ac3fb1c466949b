#include "ui/kit/BrowserBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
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
#include "ui/kit/WebView.h"

namespace kit {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Batches kept for a browser that polls late. The browser asks again as soon
// as an answer arrives, so it is seldom more than a batch or two behind; one
// further behind than this fetches the whole state instead. Kept as sent
// (text), so a long session holds a few of them and never more.
constexpr std::size_t kKeptBatches = 64;
constexpr auto kPollWait = std::chrono::seconds(20);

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

namespace {

// ---- The connection layer: what one client may take of the server.

// A request is at most what the application's own pages send: a request line
// and headers of a few hundred bytes, an event's values of a few kilobytes.
constexpr std::size_t kMaxRequestHead = 16 * 1024;
constexpr std::size_t kMaxRequestBody = 1024 * 1024;
// A request must arrive whole within this time, however slowly it trickles.
constexpr auto kRequestTime = std::chrono::seconds(5);
// A connection waits this long for its next request before it is closed.
constexpr auto kIdleTime = std::chrono::seconds(1);
constexpr auto kWriteTime = std::chrono::seconds(5);
constexpr std::size_t kRequestsPerConnection = 100;
// At most this many workers serve requests at once; a long poll or a web socket holds one of them.
constexpr std::size_t kWorkers = 32;

using Clock = std::chrono::steady_clock;

// Set by a handler of the worker's request to end its connection after the answer.
thread_local bool closeAfterThisRequest = false;

int millisecondsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60'000));
}

bool waitFor(int sock, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{sock, events, 0};
        int n = ::poll(&p, 1, millisecondsUntil(deadline));
        if (n < 0 && errno == EINTR) continue;
        return n > 0 && (p.revents & (events | POLLHUP | POLLERR));
    }
}

void addressOf(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                  : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0 || addr.ss_family != AF_INET) return;
    auto* in = reinterpret_cast<sockaddr_in*>(&addr);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in->sin_port);
}

// A connection's stream that gives each request a budget of bytes and of
// time: a longer request line or headers, a larger body or a request that
// trickles in too slowly ends the connection instead of taking memory or a
// worker for ever. What arrives is read in blocks and handed out from a buffer:
// the library reads a request's head one byte at a time, and a wait and a
// receive for every byte would cost more than the rest of the request. The
// buffer starts with what the head reader received (the request's head, and
// whatever came after it).
class LimitedStream : public httplib::Stream {
public:
    LimitedStream(int sock, std::string received) : sock_(sock), buffer_(std::move(received)) {}

    void startRequest(Clock::time_point deadline) {
        headLeft_ = kMaxRequestHead;
        bodyLeft_ = kMaxRequestBody;
        inHead_ = true;
        lastFour_ = 0;
        deadline_ = deadline;
    }

    // Whether the whole head of the next request has already been received.
    bool hasBufferedHead() const { return headEnd(buffer_, bufferStart_) != std::string::npos; }
    // What has been received and not read yet.
    std::string takeBuffered() {
        std::string rest = buffer_.substr(bufferStart_);
        buffer_.clear();
        bufferStart_ = 0;
        return rest;
    }
    // The connection is no longer HTTP (a web socket): the library's own
    // answer to the request is not sent.
    void takeOver() { takenOver_ = true; }
    bool takenOver() const { return takenOver_; }
    // Writes the whole of the bytes, or fails.
    bool writeAll(const char* p, std::size_t n) {
        while (n > 0) {
            ssize_t w = sendSome(p, n);
            if (w <= 0) return false;
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }
    // Reads exactly n bytes by the deadline, from the buffer first.
    bool readExactly(char* p, std::size_t n, Clock::time_point deadline) {
        while (n > 0) {
            if (bufferStart_ == buffer_.size() && !receive(deadline)) return false;
            std::size_t k = std::min(n, buffer_.size() - bufferStart_);
            std::memcpy(p, buffer_.data() + bufferStart_, k);
            bufferStart_ += k;
            p += k;
            n -= k;
        }
        return true;
    }
    bool hasBuffered() const { return bufferStart_ < buffer_.size(); }

    // The end of a request head in the bytes from `from` on (just past its blank line), or npos.
    static std::size_t headEnd(const std::string& bytes, std::size_t from) {
        std::size_t crlf = bytes.find("\r\n\r\n", from);
        std::size_t lf = bytes.find("\n\n", from);
        if (crlf == std::string::npos && lf == std::string::npos) return std::string::npos;
        return crlf != std::string::npos && (lf == std::string::npos || crlf < lf) ? crlf + 4 : lf + 2;
    }

    bool is_readable() const override { return Clock::now() < deadline_; }
    bool is_writable() const override {
        return !takenOver_ && waitFor(sock_, POLLOUT, Clock::now() + kWriteTime);
    }

    ssize_t read(char* ptr, size_t size) override {
        std::size_t& left = inHead_ ? headLeft_ : bodyLeft_;
        if (left == 0 || takenOver_) return -1;
        if (!hasBuffered() && !receive(deadline_)) return -1;
        std::size_t n = std::min({size, left, buffer_.size() - bufferStart_});
        std::memcpy(ptr, buffer_.data() + bufferStart_, n);
        bufferStart_ += n;
        take(ptr, n);
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (takenOver_) return static_cast<ssize_t>(size);
        return sendSome(ptr, size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, false, ip, port); }
    int socket() const override { return sock_; }

private:
    bool receive(Clock::time_point deadline) {
        if (!waitFor(sock_, POLLIN, deadline)) return false;
        char block[4096];
        ssize_t n;
        do n = ::recv(sock_, block, sizeof block, 0);
        while (n < 0 && errno == EINTR);
        if (n <= 0) return false;
        buffer_.assign(block, static_cast<std::size_t>(n));
        bufferStart_ = 0;
        return true;
    }

    ssize_t sendSome(const char* ptr, std::size_t size) {
        if (!waitFor(sock_, POLLOUT, Clock::now() + kWriteTime)) return -1;
        ssize_t n;
        do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    // Counts bytes against the head until the blank line that ends it, then against the body.
    void take(const char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!inHead_) {
                bodyLeft_ -= n - i;
                return;
            }
            --headLeft_;
            lastFour_ = (lastFour_ << 8) | static_cast<unsigned char>(p[i]);
            if (lastFour_ == 0x0D0A0D0Au) inHead_ = false;
        }
    }

    int sock_;
    std::size_t headLeft_ = 0;
    std::size_t bodyLeft_ = 0;
    bool inHead_ = true;
    bool takenOver_ = false;
    std::uint32_t lastFour_ = 0;
    Clock::time_point deadline_;
    std::string buffer_;
    std::size_t bufferStart_ = 0;
};

// The stream of the request the worker is serving, for a handler that takes
// its connection over.
thread_local LimitedStream* currentStream = nullptr;

void closeConnection(int sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

// ---- Web sockets: the one connection that carries a browser's events and the program's batches.

std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

std::string sha1(const std::string& message) {
    std::uint32_t h[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    std::string m = message;
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    m += '\x80';
    while (m.size() % 64 != 56) m += '\0';
    for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (i * 8)) & 0xFF);
    for (std::size_t off = 0; off < m.size(); off += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            w[i] = 0;
            for (int k = 0; k < 4; ++k) w[i] = (w[i] << 8) | static_cast<unsigned char>(m[off + 4 * i + k]);
        }
        for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999u;
            else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1u;
            else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDCu;
            else f = b ^ c ^ d, k = 0xCA62C1D6u;
            std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = t;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
    }
    std::string out;
    for (std::uint32_t v : h)
        for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (i * 8)) & 0xFF);
    return out;
}

std::string base64(const std::string& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                          static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
    }
    if (i + 1 == bytes.size()) {
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// The answer to a browser's key that shows the server speaks web sockets.
std::string socketAccept(const std::string& key) { return base64(sha1(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")); }

bool sendFrame(LimitedStream& stream, unsigned opcode, const std::string& payload) {
    std::string head(1, static_cast<char>(0x80 | opcode));
    const std::size_t n = payload.size();
    if (n < 126) {
        head += static_cast<char>(n);
    } else if (n < 65536) {
        head += static_cast<char>(126);
        head += static_cast<char>((n >> 8) & 0xFF);
        head += static_cast<char>(n & 0xFF);
    } else {
        head += static_cast<char>(127);
        for (int i = 7; i >= 0; --i) head += static_cast<char>((static_cast<std::uint64_t>(n) >> (i * 8)) & 0xFF);
    }
    head += payload;
    return stream.writeAll(head.data(), head.size());
}

// Reads the browser's next message. A message (all of its frames) must
// arrive within the time of a request and be no larger than a request's
// body; the browser's frames are masked, text only, with no extension.
// Answers a ping and a close. 1: a message in `text`; 0: a control frame
// only; -1: the connection ends.
int readMessage(LimitedStream& stream, std::string& text) {
    text.clear();
    const Clock::time_point deadline = Clock::now() + kRequestTime;
    bool inMessage = false;
    for (;;) {
        unsigned char h[2];
        if (!stream.readExactly(reinterpret_cast<char*>(h), 2, deadline)) return -1;
        const bool fin = h[0] & 0x80;
        const unsigned opcode = h[0] & 0x0F;
        std::uint64_t length = h[1] & 0x7F;
        if ((h[0] & 0x70) || !(h[1] & 0x80)) return -1;
        if (length >= 126) {
            unsigned char ext[8];
            const int size = length == 126 ? 2 : 8;
            if (!stream.readExactly(reinterpret_cast<char*>(ext), static_cast<std::size_t>(size), deadline)) return -1;
            length = 0;
            for (int i = 0; i < size; ++i) length = (length << 8) | ext[i];
        }
        if (opcode >= 8 && (!fin || length > 125)) return -1;
        if (length > kMaxRequestBody - std::min(text.size(), kMaxRequestBody)) {
            sendFrame(stream, 0x8, std::string("\x03\xF1", 2));  // too big
            return -1;
        }
        unsigned char mask[4];
        if (!stream.readExactly(reinterpret_cast<char*>(mask), 4, deadline)) return -1;
        std::string payload(static_cast<std::size_t>(length), '\0');
        if (!stream.readExactly(payload.data(), payload.size(), deadline)) return -1;
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
        if (opcode == 0x8) {
            sendFrame(stream, 0x8, payload.substr(0, std::min<std::size_t>(payload.size(), 2)));
            return -1;
        }
        if (opcode == 0x9) {
            if (!sendFrame(stream, 0xA, payload)) return -1;
        } else if (opcode == 0xA) {
        } else if (opcode == 0x1 && !inMessage) {
            inMessage = true;
            text = std::move(payload);
        } else if (opcode == 0x0 && inMessage) {
            text += payload;
        } else {
            sendFrame(stream, 0x8, std::string("\x03\xEA", 2));  // not a frame of this protocol
            return -1;
        }
        if (opcode < 8 && fin) return 1;
        if (opcode >= 8 && !inMessage) return 0;
    }
}

// Holds the connections that are not in the middle of a request: new ones,
// those between two requests, and those whose request head is still on its
// way. One thread waits on all of them at once and reads what arrives without
// blocking; a connection goes to a worker only once the whole head of its
// request is here. So a client that sends its head a line a second, or keeps
// a connection open and says nothing, costs a place in this list and never a
// worker. A connection says nothing for at most kIdleTime, and a request's
// head must arrive whole within kRequestTime, or the connection is closed.
class HeadReader {
public:
    // Serves a request whose head has arrived: the connection, what has been
    // received, the request's deadline and how many more requests it may make.
    using Serve = std::function<void(int, std::string, Clock::time_point, std::size_t)>;

    explicit HeadReader(Serve serve) : serve_(std::move(serve)) {
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        thread_ = std::thread(&HeadReader::run, this);
    }
    ~HeadReader() {
        stop();
        if (wake_ >= 0) ::close(wake_);
    }

    // Takes a connection with the bytes of its next request received so far.
    void add(int sock, std::string received, std::size_t requestsLeft) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!stopping_) {
                Clock::time_point now = Clock::now();
                bool started = !received.empty();
                pending_.push_back({sock, std::move(received), now + (started ? kRequestTime : kIdleTime), requestsLeft,
                                    started ? now + kRequestTime : Clock::time_point()});
                sock = -1;
            }
        }
        if (sock >= 0) closeConnection(sock);
        else wake();
    }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake();
        if (thread_.joinable()) thread_.join();
    }

private:
    // More connections than any browser opens; past this the one waiting longest is closed.
    static constexpr std::size_t kHeld = 2048;

    struct Connection {
        int sock;
        std::string bytes;
        Clock::time_point deadline;
        std::size_t requestsLeft;
        Clock::time_point requestDeadline;  // set by its first byte
    };

    void wake() {
        std::uint64_t one = 1;
        if (wake_ >= 0) [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
    }

    // Reads what has arrived on a connection; true when it is to be dropped
    // from the list (handed to a worker, or closed).
    bool readFrom(Connection& c, Clock::time_point now) {
        char block[4096];
        for (;;) {
            ssize_t n = ::recv(c.sock, block, sizeof block, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (n <= 0) {
                closeConnection(c.sock);
                return true;
            }
            if (c.bytes.empty()) c.deadline = c.requestDeadline = now + kRequestTime;
            std::size_t from = c.bytes.size() < 3 ? 0 : c.bytes.size() - 3;
            c.bytes.append(block, static_cast<std::size_t>(n));
            if (LimitedStream::headEnd(c.bytes, from) != std::string::npos) {
                serve_(c.sock, std::move(c.bytes), c.requestDeadline, c.requestsLeft);
                return true;
            }
            if (c.bytes.size() >= kMaxRequestHead) {
                closeConnection(c.sock);
                return true;
            }
        }
        if (c.deadline <= now) {
            closeConnection(c.sock);
            return true;
        }
        return false;
    }

    void run() {
        std::vector<Connection> held;
        std::vector<pollfd> fds;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stopping_) break;
                for (auto& c : pending_) held.push_back(std::move(c));
                pending_.clear();
            }
            if (held.size() > kHeld) {
                std::size_t over = held.size() - kHeld;
                for (std::size_t i = 0; i < over; ++i) closeConnection(held[i].sock);
                held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(over));
            }
            // A connection whose head came with the one before it is served at once.
            Clock::time_point now = Clock::now();
            Clock::time_point next = Clock::time_point::max();
            fds.assign(1, pollfd{wake_, POLLIN, 0});
            for (const auto& c : held) {
                fds.push_back(pollfd{c.sock, POLLIN, 0});
                next = std::min(next, c.deadline);
            }
            int timeout = held.empty() ? -1 : millisecondsUntil(next) + 1;
            int n = ::poll(fds.data(), fds.size(), timeout);
            if (n < 0 && errno != EINTR) break;
            if (fds[0].revents & POLLIN) {
                std::uint64_t count;
                [[maybe_unused]] auto r = ::read(wake_, &count, sizeof count);
            }
            now = Clock::now();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < held.size(); ++i) {
                bool ready = fds[i + 1].revents != 0;
                bool drop = ready ? readFrom(held[i], now) : held[i].deadline <= now;
                if (drop && !ready) closeConnection(held[i].sock);
                if (!drop) {
                    if (kept != i) held[kept] = std::move(held[i]);
                    ++kept;
                }
            }
            held.resize(kept);
        }
        for (auto& c : held) closeConnection(c.sock);
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& c : pending_) closeConnection(c.sock);
        pending_.clear();
    }

    Serve serve_;
    int wake_ = -1;
    std::mutex mutex_;
    std::vector<Connection> pending_;
    bool stopping_ = false;
    std::thread thread_;
};

// The workers serving connections. A worker is started only when a connection
// finds none idle, up to kWorkers, and the worker idle for the shortest time
// takes the next connection. One browser keeps a few connections open at a
// time, so a long session keeps using the same few workers: the others, which
// could each hold a stack and an allocator arena of their own, are never
// started. A burst of connections (a page with many files, a client holding
// connections open) still finds the whole pool, and waits in turn past it.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t limit) : limit_(limit) {}
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!idle_.empty()) {
            Worker* w = idle_.back();
            idle_.pop_back();
            w->job = std::move(job);
            w->wake.notify_one();
            return;
        }
        if (workers_.size() < limit_) {
            // The new worker takes the job once this call lets go of the lock.
            auto w = std::make_unique<Worker>();
            try {
                w->thread = std::thread(&WorkerPool::run, this, w.get());
                w->job = std::move(job);
                workers_.push_back(std::move(w));
                return;
            } catch (const std::system_error&) {
                // No thread to be had now: a running worker takes the connection in turn.
            }
        }
        if (workers_.empty()) {
            lock.unlock();
            job();  // nor any worker: the connection is served here rather than never
            return;
        }
        waiting_.push_back(std::move(job));
    }

    // Finishes the connections taken and those waiting, then ends the workers.
    void shutdown() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            for (Worker* w : idle_) w->wake.notify_one();
        }
        for (auto& w : workers_)
            if (w->thread.joinable()) w->thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::function<void()> job;
        std::condition_variable wake;
    };

    void run(Worker* w) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (!w->job && !waiting_.empty()) {
                w->job = std::move(waiting_.front());
                waiting_.pop_front();
            }
            if (w->job) {
                std::function<void()> job = std::move(w->job);
                w->job = nullptr;
                lock.unlock();
                job();
                job = nullptr;  // what the job holds is let go outside the lock
                lock.lock();
                continue;
            }
            if (stopping_) return;
            idle_.push_back(w);
            w->wake.wait(lock, [&] { return w->job || stopping_; });
            if (!w->job) idle_.erase(std::find(idle_.begin(), idle_.end(), w));
        }
    }

    const std::size_t limit_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<Worker*> idle_;  // the most recently idle last
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
};

// Runs the library's job for an accepted connection at once, on the
// listening thread: the job only hands the connection to the head reader.
class HandOver : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { job(); }
    void shutdown() override {}
};

// The HTTP server with the limits above. Accepted connections wait in the
// head reader until a request's head is whole; then a worker serves it, and
// the requests that came with it, and gives the connection back. The port is
// bound for this process alone: a second instance on the same port fails to
// start instead of taking half of the requests.
class GuardedServer : public httplib::Server {
public:
    GuardedServer()
        : pool_(kWorkers), reader_([this](int sock, std::string received, Clock::time_point deadline, std::size_t left) {
              auto job = std::make_shared<std::tuple<int, std::string, Clock::time_point, std::size_t>>(
                  sock, std::move(received), deadline, left);
              pool_.enqueue([this, job] {
                  auto& [s, r, d, l] = *job;
                  serve(s, std::move(r), d, l);
              });
          }) {
        new_task_queue = [] { return new HandOver(); };
        set_payload_max_length(kMaxRequestBody);
        set_socket_options([](int sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    // Room for a burst of connections to wait to be accepted.
    void widenBacklog() {
        int sock = svr_sock_;
        if (sock != INVALID_SOCKET) ::listen(sock, 512);
    }

    // After the listening has stopped: closes the connections held and lets
    // the workers finish theirs.
    void finish() {
        reader_.stop();
        pool_.shutdown();
    }

private:
    bool process_and_close_socket(int sock) override {
        // An answer is written as its head and then its body: with small
        // writes held back until the last is acknowledged, the body would wait
        // for the browser's delayed acknowledgement (some 40 ms) on every answer.
        int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        reader_.add(sock, {}, kRequestsPerConnection);
        return true;
    }

    // Serves the request whose head has arrived, and those whose heads came
    // with it, then gives the connection back to the head reader.
    void serve(int sock, std::string received, Clock::time_point deadline, std::size_t left) {
        LimitedStream stream(sock, std::move(received));
        stream.startRequest(deadline);
        for (;; --left) {
            closeAfterThisRequest = false;
            bool closed = false;
            currentStream = &stream;
            bool ok = process_request(stream, left <= 1, closed, nullptr);
            currentStream = nullptr;
            if (!ok || closed || closeAfterThisRequest || stream.takenOver() || left <= 1 ||
                svr_sock_ == INVALID_SOCKET)
                break;
            if (!stream.hasBufferedHead()) {
                reader_.add(sock, stream.takeBuffered(), left - 1);
                return;
            }
            stream.startRequest(Clock::now() + kRequestTime);
        }
        closeConnection(sock);
    }

    WorkerPool pool_;
    HeadReader reader_;
};

}  // namespace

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
        bool ok = hostAllowed(req.get_header_value("Host"));
        if (ok && req.has_header("Origin")) {
            std::string origin = req.get_header_value("Origin");
            std::string prefix = "http://";
            ok = origin.rfind(prefix, 0) == 0 && hostAllowed(origin.substr(prefix.size()));
        }
        std::string want = "/" + token_ + "/";
        if (ok) ok = req.path.size() >= want.size() && constantTimeEqual(req.path.substr(0, want.size()), want);
        if (!ok) {
            res.status = 403;
            res.set_content("Forbidden", "text/plain");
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
    if (rel == "api/state") {
        std::lock_guard<std::mutex> lock(mutex_);
        json state = {{"seq", seq_}, {"controls", controls_}, {"pages", pages_}, {"modal", modal_}, {"quit", quit_}};
        res.set_content(state.dump(), "application/json");
        return;
    }
    if (rel == "api/poll") {
        std::uint64_t since = std::strtoull(req.get_param_value("since").c_str(), nullptr, 10);
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, kPollWait, [&] { return seq_ > since || stopping_; });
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
                               "Sec-WebSocket-Accept: " + socketAccept(key) + "\r\n\r\n";
    std::uint64_t sent = std::strtoull(req.get_param_value("since").c_str(), nullptr, 10);
    // Sends the batches made since the last sent; false when the connection is to end.
    auto sendNew = [&] {
        std::string out;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return false;
            if (seq_ == sent) return true;
            out = batchesSince(sent);
            sent = seq_;
        }
        return sendFrame(*stream, 0x1, out);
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
            int got = readMessage(*stream, text);
            if (got < 0) open = false;
            else if (got > 0) takeEvents(text, true);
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
    res.status = takeEvents(req.body, rel == "api/event") ? 204 : 400;
}

bool BrowserBackend::takeEvents(const std::string& text, bool ok) {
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
        return false;
    }
    for (const json& ev : events) dispatchEvent(ev);
    return true;
}

void BrowserBackend::dispatchEvent(const json& ev) {
    const std::string type = textField(ev, "type", "");
    if (type == "modal") {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            modalEvents_.push_back(ev);
        }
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
        app.post([id, ev] {
            runEvent("page", [&] {
                if (WebView* v = Application::shared().webViewById(id)) v->handlePageEvent(ev);
            });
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
                if (to.folder.empty() && to.note.empty()) continue;  // nothing typed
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
            if (!fs::is_directory(folder, ec)) continue;
            modal_["folder"] = fs::weakly_canonical(folder, ec).string();
            lock.unlock();
            json entries = listFolder(modal_["folder"].get<std::string>(), modal_["fileTypes"]);
            lock.lock();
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

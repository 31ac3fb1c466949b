#include "ui/kit/HttpConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

namespace kit::http {

thread_local bool closeAfterThisRequest = false;
thread_local LimitedStream* currentStream = nullptr;

namespace {

// A connection waits this long for its next request before it is closed.
constexpr auto kIdleTime = std::chrono::seconds(1);
constexpr auto kWriteTime = std::chrono::seconds(5);
constexpr std::size_t kRequestsPerConnection = 100;
// At most this many workers serve requests at once; a long poll or a web socket holds one of them.
constexpr std::size_t kWorkers = 32;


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

void closeConnection(int sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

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

}  // namespace

void LimitedStream::startRequest(Clock::time_point deadline) {
    headLeft_ = kMaxRequestHead;
    bodyLeft_ = kMaxRequestBody;
    inHead_ = true;
    lastFour_ = 0;
    deadline_ = deadline;
}

std::string LimitedStream::takeBuffered() {
    std::string rest = buffer_.substr(bufferStart_);
    buffer_.clear();
    bufferStart_ = 0;
    return rest;
}

bool LimitedStream::writeAll(const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = sendSome(p, n);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool LimitedStream::readExactly(char* p, std::size_t n, Clock::time_point deadline) {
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

std::size_t LimitedStream::headEnd(const std::string& bytes, std::size_t from) {
    std::size_t crlf = bytes.find("\r\n\r\n", from);
    std::size_t lf = bytes.find("\n\n", from);
    if (crlf == std::string::npos && lf == std::string::npos) return std::string::npos;
    return crlf != std::string::npos && (lf == std::string::npos || crlf < lf) ? crlf + 4 : lf + 2;
}

bool LimitedStream::is_writable() const { return !takenOver_ && waitFor(sock_, POLLOUT, Clock::now() + kWriteTime); }

ssize_t LimitedStream::read(char* ptr, size_t size) {
    std::size_t& left = inHead_ ? headLeft_ : bodyLeft_;
    if (left == 0 || takenOver_) return -1;
    if (!hasBuffered() && !receive(deadline_)) return -1;
    std::size_t n = std::min({size, left, buffer_.size() - bufferStart_});
    std::memcpy(ptr, buffer_.data() + bufferStart_, n);
    bufferStart_ += n;
    take(ptr, n);
    return static_cast<ssize_t>(n);
}

ssize_t LimitedStream::write(const char* ptr, size_t size) {
    if (takenOver_) return static_cast<ssize_t>(size);
    return sendSome(ptr, size);
}

void LimitedStream::get_remote_ip_and_port(std::string& ip, int& port) const { addressOf(sock_, true, ip, port); }
void LimitedStream::get_local_ip_and_port(std::string& ip, int& port) const { addressOf(sock_, false, ip, port); }

bool LimitedStream::receive(Clock::time_point deadline) {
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

ssize_t LimitedStream::sendSome(const char* ptr, std::size_t size) {
    if (!waitFor(sock_, POLLOUT, Clock::now() + kWriteTime)) return -1;
    ssize_t n;
    do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
}

void LimitedStream::take(const char* p, std::size_t n) {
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
// arrive within the time of a request; one larger than a request's body is
// read through and not kept. The browser's frames are masked, text only,
// with no extension. Answers a ping and a close. 1: a message in `text`; 2: a
// message too large to take; 0: a control frame only; -1: the connection ends.
int readMessage(LimitedStream& stream, std::string& text) {
    text.clear();
    const Clock::time_point deadline = Clock::now() + kRequestTime;
    bool inMessage = false;
    bool tooLarge = false;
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
        const bool control = opcode >= 8;
        if (control ? (!fin || length > 125 || opcode > 0xA) : opcode != (inMessage ? 0x0u : 0x1u)) {
            sendFrame(stream, 0x8, std::string("\x03\xEA", 2));  // not a frame of this protocol
            return -1;
        }
        unsigned char mask[4];
        if (!stream.readExactly(reinterpret_cast<char*>(mask), 4, deadline)) return -1;
        if (!control && (tooLarge || length > kMaxRequestBody - text.size())) {
            // Read through in blocks, so that what is not kept takes no memory.
            tooLarge = true;
            text.clear();
            char block[16384];
            for (std::uint64_t left = length; left > 0;) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof block));
                if (!stream.readExactly(block, n, deadline)) return -1;
                left -= n;
            }
        } else {
            std::string payload(static_cast<std::size_t>(length), '\0');
            if (!stream.readExactly(payload.data(), payload.size(), deadline)) return -1;
            for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
            if (opcode == 0x8) {
                sendFrame(stream, 0x8, payload.substr(0, std::min<std::size_t>(payload.size(), 2)));
                return -1;
            }
            if (opcode == 0x9 && !sendFrame(stream, 0xA, payload)) return -1;
            if (!control) text += payload;
        }
        if (!control) inMessage = true;
        if (!control && fin) return tooLarge ? 2 : 1;
        if (control && !inMessage) return 0;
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

GuardedServer::GuardedServer()
    : pool_(std::make_unique<WorkerPool>(kWorkers)),
      reader_(std::make_unique<HeadReader>([this](int sock, std::string received, Clock::time_point deadline,
                                                  std::size_t left) {
          auto job = std::make_shared<std::tuple<int, std::string, Clock::time_point, std::size_t>>(
              sock, std::move(received), deadline, left);
          pool_->enqueue([this, job] {
              auto& [s, r, d, l] = *job;
              serve(s, std::move(r), d, l);
          });
      })) {
    new_task_queue = [] { return new HandOver(); };
    set_payload_max_length(kMaxRequestBody);
    set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

GuardedServer::~GuardedServer() = default;

void GuardedServer::widenBacklog() {
    int sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, 512);
}

void GuardedServer::finish() {
    reader_->stop();
    pool_->shutdown();
}

bool GuardedServer::process_and_close_socket(int sock) {
    // An answer is written as its head and then its body: with small
    // writes held back until the last is acknowledged, the body would wait
    // for the browser's delayed acknowledgement (some 40 ms) on every answer.
    int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    reader_->add(sock, {}, kRequestsPerConnection);
    return true;
}

void GuardedServer::serve(int sock, std::string received, Clock::time_point deadline, std::size_t left) {
    LimitedStream stream(sock, std::move(received));
    stream.startRequest(deadline);
    for (;; --left) {
        closeAfterThisRequest = false;
        bool closed = false;
        currentStream = &stream;
        bool ok = process_request(stream, left <= 1, closed, nullptr);
        currentStream = nullptr;
        if (!ok || closed || closeAfterThisRequest || stream.takenOver() || left <= 1 || svr_sock_ == INVALID_SOCKET)
            break;
        if (!stream.hasBufferedHead()) {
            reader_->add(sock, stream.takeBuffered(), left - 1);
            return;
        }
        stream.startRequest(Clock::now() + kRequestTime);
    }
    closeConnection(sock);
}

}  // namespace kit::http

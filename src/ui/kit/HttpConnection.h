// The connection layer of the browser back end: an HTTP server that bounds
// what one client may take of it, and the framing of web sockets. It knows
// nothing of the application: BrowserBackend puts its handlers on it.
//
// A request may hold a 16 KB request line and headers and a 1 MB body and
// must arrive within 5 s; connections idle for a second are closed. One
// thread holds the connections while their request heads arrive (and between
// requests), reading without blocking, so a slow or idle client never holds a
// worker; a whole request goes to a pool of up to 32 workers, started as
// needed, the most recently idle one first. The port is bound for this
// process alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/kit/Http.h"

namespace kit::http {

// A request is at most what the application's own pages send: a request line
// and headers of a few hundred bytes, an event's values of a few kilobytes.
constexpr std::size_t kMaxRequestHead = 16 * 1024;
constexpr std::size_t kMaxRequestBody = 1024 * 1024;
// A request must arrive whole within this time, however slowly it trickles.
constexpr auto kRequestTime = std::chrono::seconds(5);

using Clock = std::chrono::steady_clock;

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

    void startRequest(Clock::time_point deadline);
    // Whether the whole head of the next request has already been received.
    bool hasBufferedHead() const { return headEnd(buffer_, bufferStart_) != std::string::npos; }
    // What has been received and not read yet.
    std::string takeBuffered();
    // The connection is no longer HTTP (a web socket): the library's own
    // answer to the request is not sent.
    void takeOver() { takenOver_ = true; }
    bool takenOver() const { return takenOver_; }
    // Writes the whole of the bytes, or fails.
    bool writeAll(const char* p, std::size_t n);
    // Reads exactly n bytes by the deadline, from the buffer first.
    bool readExactly(char* p, std::size_t n, Clock::time_point deadline);
    bool hasBuffered() const { return bufferStart_ < buffer_.size(); }

    // The end of a request head in the bytes from `from` on (just past its blank line), or npos.
    static std::size_t headEnd(const std::string& bytes, std::size_t from);

    bool is_readable() const override { return Clock::now() < deadline_; }
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return sock_; }

private:
    bool receive(Clock::time_point deadline);
    ssize_t sendSome(const char* ptr, std::size_t size);
    // Counts bytes against the head until the blank line that ends it, then against the body.
    void take(const char* p, std::size_t n);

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

// Set by a handler of the worker's request to end its connection after the answer.
extern thread_local bool closeAfterThisRequest;
// The stream of the request the worker is serving, for a handler that takes
// its connection over (a web socket); null outside a request.
extern thread_local LimitedStream* currentStream;

// ---- Web sockets: the one connection that carries a browser's events and the program's batches.

// The answer to a browser's key that shows the server speaks web sockets.
std::string socketAccept(const std::string& key);
bool sendFrame(LimitedStream& stream, unsigned opcode, const std::string& payload);
// Reads the browser's next message. A message (all of its frames) must
// arrive within the time of a request; one larger than a request's body is
// read through and not kept. The browser's frames are masked, text only,
// with no extension. Answers a ping and a close. 1: a message in `text`; 2: a
// message too large to take; 0: a control frame only; -1: the connection ends.
int readMessage(LimitedStream& stream, std::string& text);

class HeadReader;
class WorkerPool;

// The HTTP server with the limits above. Accepted connections wait in the
// head reader until a request's head is whole; then a worker serves it, and
// the requests that came with it, and gives the connection back. The port is
// bound for this process alone: a second instance on the same port fails to
// start instead of taking half of the requests.
class GuardedServer : public httplib::Server {
public:
    GuardedServer();
    ~GuardedServer() override;

    // Room for a burst of connections to wait to be accepted.
    void widenBacklog();
    // After the listening has stopped: closes the connections held and lets
    // the workers finish theirs.
    void finish();

private:
    bool process_and_close_socket(int sock) override;
    // Serves the request whose head has arrived, and those whose heads came
    // with it, then gives the connection back to the head reader.
    void serve(int sock, std::string received, Clock::time_point deadline, std::size_t left);

    std::unique_ptr<WorkerPool> pool_;
    std::unique_ptr<HeadReader> reader_;
};

}  // namespace kit::http

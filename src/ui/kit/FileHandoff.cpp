/*
 * Passes a file's path from a newly started run to one already running, over a Unix stream socket
 * in a private folder. The sender writes the path, closes its sending side to mark the end, and
 * waits for a fixed reply. The receiver serves one connection at a time on its own thread, which
 * sleeps in poll until a client or the wake pipe stirs. Both ends check the peer's user and the
 * form of the path.
 */
#include "ui/kit/FileHandoff.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Files.h"

namespace kit {

namespace {

constexpr const char* kSocketName = "/open.sock";
constexpr const char* kTaken = "taken\n";
// Long enough for any path the system can open, and no longer.
constexpr std::size_t kLongestPath = PATH_MAX;

bool fillAddress(const std::string& path, sockaddr_un& address) {
    // The size test keeps room for the closing zero byte that the copy includes; with Linux's
    // 108-byte sun_path, 107 characters is the longest path accepted.
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Whether the other end of a connected socket runs as this user.
bool peerIsThisUser(int fd) {
    // The kernel supplies these credentials, so the peer cannot claim another user by what it
    // sends.
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::getuid();
}

// The limit applies to each single read or write that waits, not to the exchange as a whole.
void setTimeouts(int fd, int seconds) {
    timeval t{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
}

// Reads until the other end closes its side, at most `limit` bytes (one more
// tells that the text was too long).
std::string readToEnd(int fd, std::size_t limit) {
    std::string text;
    char buffer[4096];
    // The size is tested between blocks, so the result can exceed `limit` by up to one buffer;
    // callers must treat a longer text as refused. A timeout ends the loop like a close does.
    while (text.size() <= limit) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// A connection to the socket of the folder, checked to be this user's; -1 when none answers.
int connectTo(const std::string& socketPath) {
    sockaddr_un address;
    if (!fillAddress(socketPath, address)) return -1;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A socket file left by a run that ended refuses the connection, so it counts as no listener.
    // On success the caller owns the descriptor.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !peerIsThisUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A path the program may be handed: absolute, of one line, not too long.
bool acceptablePath(const std::string& path) {
    if (path.size() < 2 || path.size() > kLongestPath || path[0] != '/') return false;
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, would be negative as
    // signed chars and be refused as control characters.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::string handoffFolder(std::string& why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    // Named apart from the forwarding pages' folders (quillmark-XXXXXX), which go with their run.
    std::string folder = runtime && *runtime == '/' ? std::string(runtime) + "/quillmark.open"
                         : (tmp && *tmp == '/' ? std::string(tmp) : std::string("/tmp")) + "/quillmark.open." +
                               std::to_string(::getuid());
    // A folder that exists already is accepted for now; the checks below decide whether it can be
    // used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "the folder " + folder + " cannot be made: " + std::strerror(errno);
        return {};
    }
    struct stat st {};
    // lstat looks at a link itself rather than its target, so a link fails the folder test. Any
    // right for group or others fails too: 0750 & 077 leaves 050.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        why = "the folder " + folder + " is not a folder of this user's alone";
        return {};
    }
    sockaddr_un address;
    // Only a trial: the filled address is dropped, but a name too long is reported here with its
    // reason.
    if (!fillAddress(folder + kSocketName, address)) {
        why = "the folder " + folder + " has too long a name";
        return {};
    }
    return folder;
}

bool handFileTo(const std::string& folder, const std::string& path) {
    if (!acceptablePath(path)) return false;
    int fd = connectTo(folder + kSocketName);
    if (fd < 0) return false;
    setTimeouts(fd, 10);
    // The shutdown is what ends the receiver's readToEnd; without it both sides would wait until a
    // timeout. Only the exact reply counts as taken.
    bool taken = qm::writeAll(fd, path) == 0 && ::shutdown(fd, SHUT_WR) == 0 && readToEnd(fd, 64) == kTaken;
    ::close(fd);
    return taken;
}

bool FileHandoff::listen(const std::string& folder, std::function<void(const std::string&)> received,
                         std::string& why) {
    stop();
    const std::string socketPath = folder + kSocketName;
    // This test must come before the unlink below, which would otherwise cut off a live listener.
    if (int other = connectTo(socketPath); other >= 0) {
        ::close(other);
        why = "another run of Quillmark takes the files handed over";
        return false;
    }
    sockaddr_un address;
    if (!fillAddress(socketPath, address)) {
        why = "the folder " + folder + " has too long a name";
        return false;
    }
    // What is left there is the socket of a run that ended: no one answers it.
    ::unlink(socketPath.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The mode is set before listen, so no client can connect earlier. pipe2 comes last, so a
    // failure leaves only fd_ to close.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(fd_, 8) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        why = std::string("the channel cannot be opened: ") + std::strerror(errno);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return false;
    }
    // Set only on success, so that stop() never removes a socket this object did not open. The
    // callback must be in place before the thread starts, as serve() reads it without a lock.
    socketPath_ = socketPath;
    received_ = std::move(received);
    thread_ = std::thread([this] { serve(); });
    return true;
}

void FileHandoff::serve() {
    for (;;) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The wake pipe is looked at first, so a stop wins over a client that is waiting.
        if (p[1].revents) return;
        if (!p[0].revents) continue;
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        if (peerIsThisUser(client)) {
            setTimeouts(client, 5);
            std::string path = readToEnd(client, kLongestPath);
            if (acceptablePath(path)) {
                // The reply follows the callback, so the sender learns of success only after
                // `received` has returned; a slow callback holds up both it and the next client.
                received_(path);
                qm::writeAll(client, kTaken);
            }
        }
        ::close(client);
    }
}

// May be called repeatedly or before listen(), but not from within `received`, since the thread
// would then join itself.
void FileHandoff::stop() {
    if (thread_.joinable()) {
        char wake = 1;
        [[maybe_unused]] ssize_t w = ::write(wake_[1], &wake, 1);
        // The descriptors stay open until the thread has ended, because it still polls them.
        thread_.join();
    }
    for (int* fd : {&fd_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
    socketPath_.clear();
}

}  // namespace kit

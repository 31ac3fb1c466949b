// Handing a tax file to the program this user already runs: `quillmark FILE`
// started while another run is up gives that run the file's path and ends.
//
// Safety: the channel is a Unix socket in a folder of this user's alone (mode
// 0700, owned by the user, not a link), so no other local user can reach it,
// and each connection is checked to come from this user. What arrives is only
// ever a path, which the running program opens as a tax file (after its save
// question), never runs or passes on.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace kit {

// The folder of the channel: $XDG_RUNTIME_DIR/quillmark.open when that is
// set, else quillmark.open.<uid> in the temporary folder; made when missing. Empty, with
// the reason in `why`, when it is not this user's alone.
std::string handoffFolder(std::string& why);

// Gives `path` to the program listening in `folder`; true once that program
// took it. False when no program listens there (or it did not answer).
bool handFileTo(const std::string& folder, const std::string& path);

// The running program's end of the channel: each path handed to it is given to
// `received` on the channel's own thread (post it to the application thread).
class FileHandoff {
public:
    FileHandoff() = default;
    ~FileHandoff() { stop(); }
    FileHandoff(const FileHandoff&) = delete;
    FileHandoff& operator=(const FileHandoff&) = delete;

    // Listens in `folder`, unless a program listens there already (the files
    // then go to that one). False with the reason in `why` when it cannot.
    bool listen(const std::string& folder, std::function<void(const std::string&)> received, std::string& why);
    // Stops listening and removes the socket.
    void stop();
    // The socket's path while listening, else empty.
    const std::string& socketPath() const { return socketPath_; }

private:
    void serve();

    int fd_ = -1;
    int wake_[2] = {-1, -1};
    std::string socketPath_;
    std::function<void(const std::string&)> received_;
    std::thread thread_;
};

}  // namespace kit

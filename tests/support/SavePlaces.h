// The places a person may choose for a file the application writes, one of
// each kind, with what every writer does there: the file written (the path
// itself, or the file a link there leads to, the link kept), or the save
// refused with its message and what stands there kept. Every place is made in
// the test's own folder, so that a writer that takes a place it should refuse
// writes nowhere else.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace qmtest {

struct SavePlace {
    const char* kind;
    std::string path;     // what the person chose
    std::string written;  // the file that receives the text, "" when refused
    std::string refusal;  // the message of a refused save, "" when written
};

// Leaves a socket bound at `path`, as a program that listens there would.
inline void bindSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path) << path;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

// Makes the places in `dir`, their names ending in `suffix`.
inline std::vector<SavePlace> makeSavePlaces(const std::filesystem::path& dir, const std::string& suffix) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "real");
    auto at = [&](const char* name) { return (dir / (name + suffix)).string(); };
    auto real = [&](const char* name) { return (dir / "real" / (name + suffix)).string(); };
    auto notAFile = [](const std::string& path, const char* what) {
        return "Failed to save " + path + "\nIt is a " + what + ", not a file, and is left as it is. Choose another name.";
    };
    auto noPermission = [](const std::string& path) {
        return "Unable to save to file " + path +
               ". Please check file attributes for permissions.\nOr, you can use a different file name.";
    };
    std::ofstream(at("file")) << "old";
    std::ofstream(real("target")) << "old";
    fs::create_symlink(real("target"), at("link"));
    fs::create_symlink(real("new"), at("dangling"));
    fs::create_directories(at("folder"));
    ::mkfifo(at("pipe").c_str(), 0600);
    fs::create_symlink(at("pipe"), at("to-pipe"));
    bindSocket(at("socket"));
    const fs::path locked = dir / "locked";
    fs::create_directories(locked);
    fs::create_symlink(locked / ("y" + suffix), at("into-locked"));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string missing = (dir / "missing").string();
    return {
        {"a regular file", at("file"), at("file"), ""},
        {"a link to a file", at("link"), real("target"), ""},
        {"a dangling link", at("dangling"), real("new"), ""},
        {"a folder", at("folder"), "", notAFile(at("folder"), "folder")},
        {"a pipe", at("pipe"), "", notAFile(at("pipe"), "pipe")},
        {"a link to a pipe", at("to-pipe"), "", notAFile(at("to-pipe"), "pipe")},
        {"a socket", at("socket"), "", notAFile(at("socket"), "socket")},
        {"a folder that does not exist", missing + "/x" + suffix, "", "The folder " + missing + " does not exist."},
        {"a path through a plain file", at("file") + "/x" + suffix, "",
         "Failed to save " + at("file") + "/x" + suffix + "\nNot a directory"},
        {"a read-only folder", (locked / ("x" + suffix)).string(), "", noPermission((locked / ("x" + suffix)).string())},
        {"a link into a read-only folder", at("into-locked"), "", noPermission(at("into-locked"))},
    };
}

// Runs `body` as a person whom the permissions of folders stop: in this
// process or, run as root (whom none stops, as on CI), in a child process as
// the user nobody, to whom the test's folder `dir` is handed first. A failure
// in the child fails the test.
inline void asPersonHeldByPermissions(const std::filesystem::path& dir, const std::function<void()>& body) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) return body();
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        bool handed = ::lchown(dir.c_str(), nobody, nobody) == 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            handed = handed && ::lchown(entry.path().c_str(), nobody, nobody) == 0;
        if (!handed || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
        body();
        std::cout.flush();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the test as the user nobody failed (wait status " << status << ")";
}

}  // namespace qmtest

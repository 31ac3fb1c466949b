// The places a person may choose for a file the application writes, one of
// each kind, with what every writer does there: the file written (the path
// itself, or the file a link there leads to, the link kept), or the save
// refused with its message and what stands there kept.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmtest {

struct SavePlace {
    const char* kind;
    std::string path;     // what the person chose
    std::string written;  // the file that receives the text, "" when refused
    std::string refusal;  // the message of a refused save, "" when written
};

// Makes the places in `dir`, their names ending in `suffix`.
inline std::vector<SavePlace> makeSavePlaces(const std::filesystem::path& dir, const std::string& suffix) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "real");
    auto at = [&](const char* name) { return (dir / (name + suffix)).string(); };
    auto real = [&](const char* name) { return (dir / "real" / (name + suffix)).string(); };
    auto notAFile = [](const std::string& path, const char* what) {
        return "Failed to save " + path + "\nIt is a " + what + ", not a file, and is left as it is. Choose another name.";
    };
    std::ofstream(at("file")) << "old";
    std::ofstream(real("target")) << "old";
    fs::create_symlink(real("target"), at("link"));
    fs::create_symlink(real("new"), at("dangling"));
    fs::create_directories(at("folder"));
    ::mkfifo(at("pipe").c_str(), 0600);
    const std::string missing = (dir / "missing").string();
    return {
        {"a regular file", at("file"), at("file"), ""},
        {"a link to a file", at("link"), real("target"), ""},
        {"a dangling link", at("dangling"), real("new"), ""},
        {"a folder", at("folder"), "", notAFile(at("folder"), "folder")},
        {"a pipe", at("pipe"), "", notAFile(at("pipe"), "device or a pipe")},
        {"a folder that does not exist", missing + "/x" + suffix, "", "The folder " + missing + " does not exist."},
    };
}

}  // namespace qmtest

#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

namespace qm {

namespace {

constexpr const char* kSavingMark = ".saving-";
constexpr std::size_t kSuffixLength = 6;

WriteCall writeCall = nullptr;  // null: write(2)

long writeBytes(int fd, const void* data, std::size_t size) {
    return writeCall ? writeCall(fd, data, size) : static_cast<long>(::write(fd, data, size));
}

// Flushes a folder's list of names to disk, so that a rename done in it
// outlives a power cut.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A write beyond the file-size limit then fails with EFBIG instead of the
// signal ending the process. A handler someone installed is left alone.
void ignoreFileSizeSignal() {
    static const bool done = [] {
        struct sigaction old {};
        if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

std::string randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string s;
    for (std::size_t i = 0; i < kSuffixLength; ++i) s += letters[generator() % (sizeof letters - 1)];
    return s;
}

// The start of the temporary names of a file's writes: the file's name, cut
// (at a character's first byte) so that the temporary name keeps within the
// longest name the folder takes.
std::string temporaryPrefix(const std::string& folder, const std::string& name) {
    long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (most <= 0) most = 255;
    const std::size_t room = static_cast<std::size_t>(most) - std::strlen(kSavingMark) - kSuffixLength;
    std::size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep) + kSavingMark;
}

bool isSuffix(std::string_view s) {
    if (s.size() != kSuffixLength) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the temporary files that earlier writes of this file left when they
// were killed. A write still running holds a lock on its file, so it is spared.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view entryName(entry->d_name);
        if (entryName.substr(0, prefix.size()) != prefix || !isSuffix(entryName.substr(prefix.size()))) continue;
        const std::string stale = folder + std::string(entryName);
        int fd = ::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(stale.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

int writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const long n = writeBytes(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

bool readWholeFile(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    text = ss.str();
    return true;
}

bool makeFolders(const std::string& folder) {
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        std::string partial = folder.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) errno = ENOTDIR;
    return S_ISDIR(st.st_mode);
}

std::string folderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool resolveLinks(const std::string& path, std::string& resolved) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = at;
            return true;
        }
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) >= target.size()) {  // the link changed while it was read
            errno = ENAMETOOLONG;
            return false;
        }
        target.resize(static_cast<std::size_t>(n));
        at = !target.empty() && target.front() == '/' ? target : folderPart(at) + target;
    }
    errno = ELOOP;
    return false;
}

std::string cannotSaveMessage(const std::string& path) {
    return "Unable to save to file " + path +
           ". Please check file attributes for permissions.\nOr, you can use a different file name.";
}

namespace {

// What stands at a path that is no regular file, as a person would call it.
const char* kindOfPlace(mode_t mode) {
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "pipe";
    if (S_ISSOCK(mode)) return "socket";
    return "device";
}

bool permissionRefused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

std::string refusedSavePlace(const std::string& path, std::string& target) {
    const std::string failed = "Failed to save " + path + "\n";
    if (!resolveLinks(path, target)) return failed + std::strerror(errno);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return failed + "It is a " + kindOfPlace(st.st_mode) + ", not a file, and is left as it is. Choose another name.";
    std::string folder = folderPart(target);
    const char* in = folder.empty() ? "." : folder.c_str();
    // The save writes a new file beside the old one and renames it over: the folder must take both.
    if (::stat(in, &st) == 0 && ::access(in, W_OK | X_OK) == 0) return "";
    const int error = errno;
    if (permissionRefused(error)) return cannotSaveMessage(path);
    if (error != ENOENT) return failed + std::strerror(error);
    if (folder.size() > 1) folder.pop_back();
    return "The folder " + folder + " does not exist.";
}

WriteCall setWriteCallForTesting(WriteCall call) {
    WriteCall previous = writeCall;
    writeCall = call;
    return previous;
}

bool writeFileAtomically(const std::string& given, const std::string& text, std::string& error,
                         const WriteOptions& options) {
    ignoreFileSizeSignal();
    std::string path = given;
    if (options.throughLink && !resolveLinks(given, path)) {
        error = std::strerror(errno);
        return false;
    }
    const std::string folder = folderPart(path);
    const std::string name = path.substr(folder.size());
    if (name.empty()) {
        error = std::strerror(EISDIR);
        return false;
    }
    if (options.makeFolders && !folder.empty() && !makeFolders(folder)) {
        error = std::strerror(errno);
        return false;
    }
    const std::string prefix = temporaryPrefix(folder, name);
    removeStaleTemporaries(folder, prefix);

    // A new file gets the permissions the user's umask gives; a replaced one keeps its own.
    // O_EXCL with O_CREAT never opens through a link: a name taken by anything is passed over.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = folder + prefix + randomSuffix();
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::flock(fd, LOCK_EX);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    int failure = writeAll(fd, text);
    if (!failure && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(tmp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(tmp.c_str());
        error = std::strerror(failure);
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace qm

/*
 * Checks an address, picks a browser program from the environment and starts it as a detached
 * process with the address as an argument. launchAppWindow either starts chromium itself or falls
 * back to launchBrowser, which resolves each candidate name through findProgram; both end in
 * spawnDetached. The forwarding page is a separate pair of calls: a page written by
 * writeForwardingPage stays on disk until removeForwardingPage is called with its path. Nothing is
 * kept between calls.
 */
#include "ui/kit/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/Files.h"

extern char** environ;

namespace kit {

namespace {
// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Finds an executable in PATH (or the given path when it holds a slash).
std::string findProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // With "/a:/b" (size 5), `start` goes 0, 3, 6, and 6 ends the loop.
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        // An empty entry is skipped, not taken as the current folder as a shell would.
        if (!dir.empty()) {
            std::string full = dir + "/" + name;
            // A folder can pass X_OK too, hence the test for a regular file.
            struct stat st {};
            if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(full.c_str(), X_OK) == 0) return full;
        }
        start = end + 1;
    }
    return {};
}
}  // namespace

bool isOpenableURL(const std::string& url) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get refused.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") || startsWithNoCase(url, "file://");
}

std::vector<std::string> browserCandidates() {
    std::vector<std::string> out;
    if (const char* b = std::getenv("QUILLMARK_BROWSER"); b && *b) out.emplace_back(b);
    out.insert(out.end(), {"xdg-open", "chromium", "firefox"});
    return out;
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& args) {
    if (access(program.c_str(), X_OK) != 0) return false;
    // Built before the fork, so the child need not allocate memory, which could deadlock if
    // another thread held the allocator's lock. The pointers borrow from `program` and `args`.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Double fork so the browser is not our child and leaves no zombie.
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        setsid();
        pid_t grandchild = fork();
        // This exit status tells the caller only whether the second fork worked; a failing execve
        // ends the grandchild later, unseen by the caller.
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execve(program.c_str(), argv.data(), environ);
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool launchBrowser(const std::string& url) {
    if (!isOpenableURL(url)) return false;
    for (const auto& name : browserCandidates()) {
        std::string program = findProgram(name);
        // The first name that resolves decides: if its start fails, later names are not tried.
        if (!program.empty()) return spawnDetached(program, {url});
    }
    return false;
}

std::string writeForwardingPage(const std::string& url, const std::function<void(const std::string&)>& named) {
    if (!isOpenableURL(url) || url.find_first_of("\"'<>&\\") != std::string::npos) return {};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    std::string base = runtime && *runtime == '/' ? runtime : tmp && *tmp == '/' ? tmp : "/tmp";
    std::string folder = base + "/quillmark-XXXXXX";
    // Replaces the X's in place, so `folder` holds the real name from here on.
    if (!::mkdtemp(folder.data())) return {};  // mode 0700
    std::string page = folder + "/open.html";
    if (named) named(page);
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quillmark</title>"
                       "<meta http-equiv=\"refresh\" content=\"0;url=" + url + "\"></head>"
                       "<body><script>location.replace(\"" + url + "\");</script></body></html>\n";
    // Made for this user alone from the start, under its own name only: whatever
    // removes the page by that name once `named` has run leaves nothing behind.
    const int fd = ::open(page.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0 && qm::writeAll(fd, html) == 0;
    // Closes even after a failed write; an error reported only at close also counts as not
    // written.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        removeForwardingPage(page);
        return {};
    }
    return page;
}

void removeForwardingPage(const std::string& page) {
    // Accepts the empty result of a failed writeForwardingPage. The page goes first, since rmdir
    // removes only an empty folder.
    if (page.empty()) return;
    ::unlink(page.c_str());
    ::rmdir(page.substr(0, page.rfind('/')).c_str());
}

bool launchAppWindow(const std::string& url) {
    if (!isOpenableURL(url)) return false;
    // Setting the variable, even to nothing, skips the app window.
    if (std::getenv("QUILLMARK_BROWSER") == nullptr) {
        std::string chromium = findProgram("chromium");
        if (!chromium.empty()) return spawnDetached(chromium, {"--app=" + url});
    }
    return launchBrowser(url);
}

}  // namespace kit

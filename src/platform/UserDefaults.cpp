#include "platform/UserDefaults.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace qm {

namespace {

// One "key<TAB>value" per line; backslash, tab and line breaks in a value are escaped.
std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

std::string configFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/quillmark";
    return homeDirectory() + "/.config/quillmark";
}

std::map<std::string, std::string, std::less<>> readAll() {
    std::map<std::string, std::string, std::less<>> all;
    std::ifstream in(UserDefaults::path());
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        all[unescape(std::string_view(line).substr(0, tab))] = unescape(std::string_view(line).substr(tab + 1));
    }
    return all;
}

bool makeFolders(const std::string& folder) {
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        partial = folder.substr(0, pos);
        if (partial.empty()) continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string UserDefaults::path() { return configFolder() + "/defaults"; }

std::string UserDefaults::stringForKey(std::string_view key) {
    auto all = readAll();
    auto it = all.find(key);
    return it == all.end() ? std::string() : it->second;
}

bool UserDefaults::setObject(std::string_view value, std::string_view key) {
    auto all = readAll();
    all[std::string(key)] = std::string(value);
    const std::string folder = configFolder();
    if (!makeFolders(folder)) return false;
    std::ostringstream text;
    for (const auto& [k, v] : all) text << escape(k) << '\t' << escape(v) << '\n';
    // Written beside the old file and renamed over it, so a failed write keeps the old settings.
    std::string tmp = folder + "/defaults.XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) return false;
    const std::string data = text.str();
    bool ok = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path().c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

}  // namespace qm

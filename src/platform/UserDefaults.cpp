/*
 * Keeps the settings as key and value lines in one file and works out the configuration and cache
 * folders from the environment. Nothing stays in memory between calls: a lookup reads the whole
 * file, and a store reads it, changes one entry and writes all entries back in key order. The line
 * format holds only while escape and unescape undo each other exactly.
 */
#include "platform/UserDefaults.h"

#include "platform/Files.h"

#include <pwd.h>
#include <unistd.h>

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
        // A backslash that ends the text has no partner, so it is kept as it stands; the test also
        // keeps the read of the next character within the text.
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
        // The first raw tab is the separator, because escape writes a tab inside a key as a
        // backslash and "t".
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        all[unescape(std::string_view(line).substr(0, tab))] = unescape(std::string_view(line).substr(tab + 1));
    }
    return all;
}

}  // namespace

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string userCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base = cache && *cache == '/' ? std::string(cache) : homeDirectory() + "/.cache";
    // "/tmp/c" and "/tmp/c/" both give "/tmp/c/quillmark/".
    if (base.back() != '/') base += '/';
    return base + "quillmark/";
}

std::string UserDefaults::path() { return configFolder() + "/defaults"; }

std::string UserDefaults::stringForKey(std::string_view key) {
    auto all = readAll();
    auto it = all.find(key);
    // A key stored with an empty text reads the same as a missing key.
    return it == all.end() ? std::string() : it->second;
}

bool UserDefaults::setObject(std::string_view value, std::string_view key) {
    auto all = readAll();
    all[std::string(key)] = std::string(value);
    std::ostringstream text;
    for (const auto& [k, v] : all) text << escape(k) << '\t' << escape(v) << '\n';
    // Written beside the old file and renamed over it, so a failed write keeps the old settings.
    std::string error;
    return writeFileAtomically(path(), text.str(), error);
}

}  // namespace qm

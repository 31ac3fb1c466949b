// The user's settings that outlive a run: a few named texts kept in a small
// file under $XDG_CONFIG_HOME/quillmark (or ~/.config/quillmark).
#pragma once

#include <string>
#include <string_view>

namespace qm {

class UserDefaults {
public:
    // The settings file in use: $XDG_CONFIG_HOME/quillmark/defaults, or
    // ~/.config/quillmark/defaults when XDG_CONFIG_HOME is not set.
    static std::string path();

    // The text stored under a key, "" when there is none.
    static std::string stringForKey(std::string_view key);
    // Stores a text under a key and writes the file; false when it could not be written.
    static bool setObject(std::string_view value, std::string_view key);
};

// The user's home folder ($HOME, or the password database's entry).
std::string homeDirectory();

// The per-user folder of the files the application writes for itself and can
// make again (generated pages), ending in a slash: $XDG_CACHE_HOME/quillmark/,
// or ~/.cache/quillmark/ when XDG_CACHE_HOME is not set to an absolute path.
std::string userCacheFolder();

}  // namespace qm

// A test's own folder for what it writes: made anew under the system's
// temporary folder with a name no earlier run and no other user chose, so
// that nothing found there (a file, a link planted by someone) is written
// through.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace qmtest {

// A new empty folder, for this user only; its name starts with `prefix`.
inline std::filesystem::path freshFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
    return pattern;
}

// Sets an environment variable while it lives, and puts back what was there.
class EnvScope {
public:
    EnvScope(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvScope() { old_ ? (void)::setenv(name_, old_->c_str(), 1) : (void)::unsetenv(name_); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The person's home, settings and cache folders in `folder` while it lives, so
// that what the program keeps for the person (the folder last saved in, the
// pages printed) stays in the test's folder.
class UserFoldersIn {
public:
    explicit UserFoldersIn(const std::filesystem::path& folder)
        : home_("HOME", (folder / "home").string()),
          config_("XDG_CONFIG_HOME", (folder / "home/.config").string()),
          cache_("XDG_CACHE_HOME", (folder / "home/.cache").string()) {}

private:
    EnvScope home_, config_, cache_;
};

}  // namespace qmtest

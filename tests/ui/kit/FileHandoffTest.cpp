// Handing a file to the running program: only through a folder of this user's
// alone, only an absolute path of one line, and to one listener at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ui/kit/FileHandoff.h"

namespace fs = std::filesystem;

namespace {

// Points XDG_RUNTIME_DIR at a scratch folder for the length of one test, and collects the paths a
// listener receives.
class FileHandoffTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* was = std::getenv("XDG_RUNTIME_DIR");
        // The text is copied because setenv may invalidate the pointer getenv returned. An empty
        // optional records that the variable was not set, so TearDown can unset it rather than
        // leave it empty.
        saved_ = was ? std::optional<std::string>(was) : std::nullopt;
        // The process id keeps test programs running at the same time out of each other's folder.
        runtime_ = fs::temp_directory_path() / ("qm-handoff-" + std::to_string(::getpid()));
        fs::create_directories(runtime_);
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_) ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(runtime_);
    }

    // The paths a listener received, waited for until `count` arrived.
    std::vector<std::string> received(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested before waiting, so paths that came early count. After ten
        // seconds it returns what there is, and the caller's comparison fails instead of hanging.
        cv_.wait_for(lock, std::chrono::seconds(10), [&] { return paths_.size() >= count; });
        return paths_;
    }
    std::function<void(const std::string&)> receiver() {
        // Holds a pointer to the fixture, and takes the lock because it may run on another thread
        // than received().
        return [this](const std::string& p) {
            std::lock_guard<std::mutex> lock(mutex_);
            paths_.push_back(p);
            cv_.notify_all();
        };
    }

    fs::path runtime_;

private:
    std::optional<std::string> saved_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> paths_;
};

TEST_F(FileHandoffTest, APathReachesTheOneListenerOfThisUsersFolder) {
    std::string why;
    const std::string folder = kit::handoffFolder(why);
    ASSERT_EQ(folder, (runtime_ / "quillmark.open").string()) << why;
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits; 0700 leaves the owner alone with access.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_FALSE(kit::handFileTo(folder, "/home/ann/2009.X09")) << "no program listens yet";
    kit::FileHandoff running;
    ASSERT_TRUE(running.listen(folder, receiver(), why)) << why;
    kit::FileHandoff second;
    EXPECT_FALSE(second.listen(folder, receiver(), why));
    EXPECT_NE(why.find("another run"), std::string::npos) << why;

    // Only an absolute path of one line is taken.
    for (const char* refused : {"2009.X09", "/home/ann/a\nb.X09", ""}) EXPECT_FALSE(kit::handFileTo(folder, refused)) << refused;
    EXPECT_TRUE(kit::handFileTo(folder, "/home/ann/2009 Lee.X09"));
    // The list holds exactly one path, so none of the refused ones got through either.
    EXPECT_EQ(received(1), std::vector<std::string>{"/home/ann/2009 Lee.X09"});

    running.stop();
    EXPECT_FALSE(fs::exists(folder + "/open.sock"));
    EXPECT_FALSE(kit::handFileTo(folder, "/home/ann/2009.X09"));
    // Once that run ends, a later one listens.
    ASSERT_TRUE(second.listen(folder, receiver(), why)) << why;
}

TEST_F(FileHandoffTest, AFolderOthersMayEnterIsRefused) {
    fs::create_directories(runtime_ / "quillmark.open");
    // This replaces the mode with 0750, which lets the group list and enter the folder. It is
    // refused as found, not tightened.
    fs::permissions(runtime_ / "quillmark.open", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    std::string why;
    EXPECT_EQ(kit::handoffFolder(why), "");
    EXPECT_NE(why.find("alone"), std::string::npos) << why;

    // The name must be free before the link can take it.
    fs::remove(runtime_ / "quillmark.open");
    // The link leads to a real folder of this same user, so a check that followed it would see the
    // right owner.
    fs::create_directory_symlink(runtime_, runtime_ / "quillmark.open");
    EXPECT_EQ(kit::handoffFolder(why), "") << "a link is no folder of one's own";
}

}  // namespace

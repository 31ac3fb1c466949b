// Whole files read at once: every byte as it stands, and nothing for what is
// no readable file; whole files written at once; where a save may write.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, BytesAsTheyStandAndNothingForWhatIsNoFile) {
    char tmpl[] = "/tmp/quillmark-files-XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    const std::string bytes("line\r\n\0second\nlast", 18);
    std::ofstream(dir / "page.htm", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.htm", std::ios::binary);

    std::string text = "old";
    EXPECT_TRUE(qm::readWholeFile((dir / "page.htm").string(), text));
    EXPECT_EQ(text, bytes);
    EXPECT_TRUE(qm::readWholeFile((dir / "empty.htm").string(), text));
    EXPECT_EQ(text, "");

    // A missing file and a folder read as nothing, and leave the text as it was.
    text = "kept";
    EXPECT_FALSE(qm::readWholeFile((dir / "missing.htm").string(), text));
    EXPECT_FALSE(qm::readWholeFile(dir.string(), text));
    EXPECT_EQ(text, "kept");

    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A file's name may be as long as its folder takes (255 bytes): the
// temporary name of the write is cut to fit, also amid letters of two bytes,
// and nothing is left beside the file. One byte more is the system's refusal.
TEST(WriteFileAtomically, NamesAsLongAsTheFolderTakes) {
    char tmpl[] = "/tmp/quillmark-files-XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    auto named = [](std::size_t bytes, const std::string& letter) {
        std::string name;
        while (name.size() + letter.size() + 4 <= bytes) name += letter;
        return name + std::string(bytes - 4 - name.size(), 'n') + ".X09";
    };
    struct Case {
        std::string name;
        bool written;
    } cases[] = {
        {named(241, "n"), true},  {named(242, "n"), true},   {named(250, "n"), true},
        {named(255, "n"), true},  {named(255, "\xC3\xA9"), true}, {named(256, "n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.name.size()) + " bytes");
        const std::string path = (dir / c.name).string();
        std::string error;
        for (const char* text : {"first", "second"}) {
            EXPECT_EQ(qm::writeFileAtomically(path, text, error), c.written) << error;
            std::string read;
            if (c.written) {
                EXPECT_TRUE(qm::readWholeFile(path, read));
                EXPECT_EQ(read, text);
            } else {
                EXPECT_EQ(error, "File name too long");
            }
        }
        std::size_t beside = 0;
        for (const auto& e : fs::directory_iterator(dir)) beside += e.path().filename() != c.name;
        EXPECT_EQ(beside, 0u) << "a temporary file was left";
        std::error_code ec;
        fs::remove(path, ec);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A device is no file a save may replace. The rule is only asked about a link
// to one; no test writes through such a link, since a save that took it would
// replace the machine's device.
TEST(RefusedSavePlace, ALinkToADeviceIsRefused) {
    char tmpl[] = "/tmp/quillmark-files-XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    const fs::path link = dir / "to-device.tax";
    fs::create_symlink("/dev/null", link);
    std::string target;
    EXPECT_EQ(qm::refusedSavePlace(link.string(), target),
              "Failed to save " + link.string() + "\nIt is a device, not a file, and is left as it is. Choose another name.");
    EXPECT_EQ(target, "/dev/null");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

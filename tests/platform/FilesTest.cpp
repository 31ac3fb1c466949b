// Whole files read at once: every byte as it stands, and nothing for what is
// no readable file.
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

}  // namespace

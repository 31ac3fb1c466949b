// The whole listing of a large file of both returns, kept beside this test, as
// typed, cleared and reopened: a change to recalculation, field storage, clearing or
// reading that moves any figure of any copy shows here as the first line that differs,
// and a field that does not come back as it was typed fails the test whatever the
// kept listings say.
// Run the test with QUILLMARK_WRITE_LISTINGS=1 to write the kept listings anew after
// a change that is meant to move figures.
#include <cstdlib>
#include <fstream>

#include "file/FileTestModel.h"
#include "support/FullReturns.h"

namespace qmtest {

namespace {

using WholeListing = FileTestModel;

std::string keptPath(const char* name) { return std::string(QUILLMARK_SOURCE_DIR) + "/tests/file/fixtures/" + name; }

// Compares with the kept listing and names the first line that differs.
void expectKept(const std::string& actual, const char* name) {
    if (const char* w = std::getenv("QUILLMARK_WRITE_LISTINGS"); w && *w == '1') {
        std::ofstream(keptPath(name), std::ios::binary) << actual;
        return;
    }
    std::ifstream in(keptPath(name), std::ios::binary);
    ASSERT_TRUE(in) << "no kept listing " << name;
    std::stringstream kept;
    kept << in.rdbuf();
    std::istringstream a(actual), k(kept.str());
    std::string lineA, lineK;
    for (int line = 1;; ++line) {
        bool moreA = static_cast<bool>(std::getline(a, lineA));
        bool moreK = static_cast<bool>(std::getline(k, lineK));
        if (!moreA && !moreK) break;
        ASSERT_EQ(moreA ? lineA : "<end>", moreK ? lineK : "<end>") << name << " line " << line;
    }
}

}  // namespace

TEST_F(WholeListing, LargeFileOfBothReturnsTypedSavedAndReopened) {
    fillBothReturns(40);
    // The returns were joined by hand: the spouse fields follow the other return,
    // as adding the spouse's return makes them.
    recal_spouse();
    ASSERT_EQ(taxpayers[0]->form("T4")->copyCount(), 40u);
    const std::string typed = listing();
    expectKept(typed, "both-returns-typed.listing");

    std::string path = (dir / "large.X09").string();
    ASSERT_TRUE(writeXML(path));
    clearForms();
    expectKept(listing(), "both-returns-cleared.listing");
    ASSERT_TRUE(loadXML(path));
    const std::string reopened = listing();
    expectKept(reopened, "both-returns-reopened.listing");
    // Every field of every copy comes back as it was typed or worked out: no field
    // shown is left out of the file on purpose (inputs are saved, the values worked
    // out are worked out again). The forms of the other provinces, which the fill
    // types into too, are neither listed nor saved, and no line of a form in use
    // may read them.
    EXPECT_EQ(firstDifference(reopened, typed), "");
    EXPECT_TRUE(modelFaults().empty());
}

}  // namespace qmtest

// The filing run over the rule tables that ship with the application: which
// returns it refuses and why, and what the filing file of a return holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/FullReturns.h"
#include "support/ModelTest.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

const char* const kSixSources =
    "You aren't eligible to Netfile: more than 6 sources of self-employment and/or AgriStability and AgriInvest "
    "Programs and/or rental income(loss) and/or employment expense.";

// The groups of a filing file, each cut into its start text and elements.
using Group = std::vector<std::string>;
std::vector<Group> groupsOf(const std::string& file) {
    std::vector<Group> groups;
    std::stringstream all(file);
    for (std::string text; std::getline(all, text, '!');) {
        Group g;
        std::stringstream one(text);
        for (std::string element; std::getline(one, element, '*');) g.push_back(element);
        if (!text.empty() && text.back() == '*') g.push_back("");
        groups.push_back(g);
    }
    return groups;
}

class FilingRunTest : public qmtest::ModelTest {
protected:
    fs::path dir;

    void SetUp() override {
        ModelTest::SetUp();
        thisWorkBook->Workbook_Open();
        dir = fs::temp_directory_path() / ("qm-filing-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        thisWorkBook->inReview = false;
    }
    void TearDown() override {
        fs::remove_all(dir);
        ModelTest::TearDown();
    }

    // A filing run of the current return, marked as reviewed and done unless
    // told otherwise, answered with a file in the test's folder; the file's
    // text, "" when the run left none.
    std::string file(bool reviewed = true) {
        if (reviewed) currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
        const fs::path out = dir / ("return" + std::to_string(currTaxpayer) + ".tax");
        fs::remove(out);
        headless.savePaths = {out.string()};
        thisWorkBook->output_netfile();
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << "a partial file was left";
        if (!fs::exists(out)) return "";
        std::ifstream in(out, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> texts;
        for (const auto& a : headless.alerts) texts.push_back(a.message);
        return texts;
    }
};

TEST_F(FilingRunTest, BothFilledReturnsAreFiledWithTheMostCopiesAFileCarries) {
    qmtest::fillBothReturns();
    // Filled in full, a return has far more statements to file than a filing file carries.
    EXPECT_EQ(file(), "");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{kSixSources});
    headless.alerts.clear();

    qmtest::readyForFiling();
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        currTaxpayer = r;
        const std::vector<Group> groups = groupsOf(file());
        EXPECT_TRUE(headless.alerts.empty()) << headless.alerts.front().message;
        ASSERT_GT(groups.size(), 2u);
        EXPECT_EQ(groups.front()[0], "SE");
        int records = 0;
        for (const Group& g : groups) records += g[0] == "SFD";
        EXPECT_EQ(records, 6);
        // The closing group: its number, the count of supplementary records.
        ASSERT_GE(groups.back().size(), 3u);
        EXPECT_EQ(groups.back()[0], "SE");
        EXPECT_EQ(groups.back()[1], std::to_string(groups.size() - 2));
        EXPECT_EQ(groups.back()[2], "6");
        EXPECT_TRUE(headless.hasEvent("showNetfileMsg:Name Name|" + (dir / ("return" + std::to_string(r) + ".tax")).string()));
    }
    currTaxpayer = 0;
}

}  // namespace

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
#include "review/ReviewFixture.h"
#include "support/FullReturns.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

const char* const kSixSources =
    "You aren't eligible to Netfile: more than 6 sources of self-employment and/or AgriStability and AgriInvest "
    "Programs and/or rental income(loss) and/or employment expense.";
const char* const kThreeCais =
    "You aren't eligible to Netfile: more than 3 AgriStability and AgriInvest Programs Supplementary form SFD.";
const char* const kNotReviewed =
    "You haven't reviewed your tax return after latest change.\nPlease first use menu Tax Return->Review Tax Return.";
const char* const kUnsettled =
    "There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.";
const char* const kNoIncome =
    "There is no income from line 101 to line 150 of form T1. Please confirm this at line 9915 in form APPENDIX.";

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

class FilingRunTest : public qmtest::ReviewTest {
protected:
    fs::path dir;

    void SetUp() override {
        ReviewTest::SetUp();
        thisWorkBook->Workbook_Open();
        dir = fs::temp_directory_path() / ("qm-filing-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        thisWorkBook->inReview = false;
    }
    void TearDown() override {
        fs::remove_all(dir);
        ReviewTest::TearDown();
    }

    // A filing run of the current return, marked as reviewed and done unless
    // told otherwise, answered with a file in the test's folder; the file's
    // text, "" when the run left none.
    std::string file(bool reviewed = true) {
        if (reviewed) currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
        const fs::path out = path();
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
    fs::path path() const { return dir / ("return" + std::to_string(currTaxpayer) + ".tax"); }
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

// A copy of a filed form with its filing marks set as they stand, whatever
// its amounts would make of them: the selection reads the marks alone.
void markCopy(const char* form, int copy, const char* netfile, const char* cais = nullptr) {
    Taxpayer* t = currentTaxpayer();
    t->addForm(form);
    FormBase* type = t->form(form);
    while (static_cast<int>(type->copyCount()) <= copy) type->add_formData();
    type->copy(static_cast<std::size_t>(copy))->field("netfile")->setFieldValue(netfile);
    if (cais) type->copy(static_cast<std::size_t>(copy))->field("CAIS")->setFieldValue(cais);
}

// Every refusal of the filing run: the alerts it shows, in order, and no file
// left behind; a refusal before the save panel asks for no file at all. The
// eligibility checks refuse through the review: their item is an error, and
// a return whose review lists an error is not filed.
TEST_F(FilingRunTest, EveryRefusalSaysWhyAndLeavesNoFile) {
    const std::string notEligible = "You are not eligible to NETFILE since you are claiming ";
    const std::string mailIt = "  Please print out your tax return and mail it to CRA.";
    struct Case {
        const char* name;
        std::vector<qmtest::Entry> entries;
        enum { Unreviewed, Reviewed, Done } state;
        std::string reviewError;           // an error item the review lists
        std::vector<std::string> alerts;   // the filing run's
        void (*marks)() = nullptr;         // filing marks set by hand
    } cases[] = {
        {"not reviewed", {}, Case::Unreviewed, "", {kNotReviewed}},
        {"review with an error", {}, Case::Reviewed, kNoIncome, {kUnsettled}},
        {"gift of capital property without its eligible amount",
         {{"T1170", "line6822", "500"}},
         Case::Reviewed,
         "You entered line 6822 on form T1170. Please designate eligible amount of gift in column 6.",
         {kUnsettled}},
        {"overseas employment credit", {{"T626", "line6774", "100"}}, Case::Reviewed,
         notEligible + "form T626." + mailIt, {kUnsettled}},
        {"Alberta stock savings credit", {{"ID", "dec31_province", "AB"}, {"T89", "line3", "100"}}, Case::Reviewed,
         notEligible + "form T89." + mailIt, {kUnsettled}},
        {"Newfoundland and Labrador research credit", {{"ID", "dec31_province", "NL"}, {"T1129", "line6", "100"}},
         Case::Reviewed, notEligible + "form T1129." + mailIt, {kUnsettled}},
        {"foreign tax credit of a second country", {{"T2209", "amountCountry2", "100", 1}}, Case::Reviewed,
         notEligible + "form T2209 for more than one country." + mailIt +
             "\nIf you claim foreign taxes paid to only one country and no business foreign tax credit(s), don't "
             "select foreign county number in form T2209.",
         {kUnsettled}},
        {"restricted farm loss above farming income", {{"LOSS", "restrictFarm_thisyear", "100"}}, Case::Reviewed,
         "Restricted farm loss of previous years in form LOSS, cannot exceed line 141 in form T1, net farming income.",
         {kUnsettled}},
        {"more than 22 children", {{"S1", "line366", "23"}}, Case::Reviewed,
         notEligible + "more than 22 children at line 366 on form S1." + mailIt, {kUnsettled}},
        {"seven statements", {}, Case::Done, "", {kSixSources},
         [] { for (int c = 0; c < 7; ++c) markCopy("T2125", c, "1"); }},
        {"seven copies over the three sections", {}, Case::Done, "", {kSixSources},
         [] {
             markCopy("T776", 0, "1");
             markCopy("T1273", 0, "1", "3");  // a statement and a programme copy: counted twice
             for (int c = 0; c < 4; ++c) markCopy("TL2", c, "2");
         }},
        {"four programme copies of the CAIS group", {}, Case::Done, "", {kThreeCais},
         [] { for (int c = 0; c < 4; ++c) markCopy("T1274", c, "2", "3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        headless.alerts.clear();
        headless.events.clear();
        put({"APPENDIX", "noIncome", c.reviewError == kNoIncome ? "" : "X"});
        for (const qmtest::Entry& e : c.entries) put(e);
        if (c.marks) c.marks();
        if (c.state == Case::Reviewed) {
            thisWorkBook->review_return();
            std::vector<std::string> errors;
            for (const ReviewList::Row& r : reviewList().rows)
                if (r.kind == "Error") errors.push_back(r.text);
            EXPECT_NE(std::find(errors.begin(), errors.end(), c.reviewError), errors.end())
                << (errors.empty() ? "no error" : errors.front());
        }
        if (c.state == Case::Done) currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
        headless.alerts.clear();
        headless.savePaths = {path().string()};
        thisWorkBook->output_netfile();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(headless.savePaths.size(), 1u) << "a file was asked for";
        EXPECT_TRUE(fs::is_empty(dir));
        EXPECT_FALSE(headless.hasEvent("showNetfileMsg:"));
    }
}

}  // namespace

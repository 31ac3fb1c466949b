// The filing run over the rule tables that ship with the application: which
// returns it refuses and why, and what the filing file of a return holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "filing/Interpreter.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "review/Review.h"
#include "review/ReviewFixture.h"
#include "support/FullReturns.h"
#include "support/Scratch.h"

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
        dir = qmtest::freshFolder("qm-filing-run");
        thisReview->inReview = false;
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
        thisInterpreter->output_netfile();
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
        put({"T1", "foreign_property_no", "X"});
        for (const qmtest::Entry& e : c.entries) put(e);
        if (c.marks) c.marks();
        if (c.state == Case::Reviewed) {
            thisReview->review_return();
            std::vector<std::string> errors;
            for (const ReviewList::Row& r : reviewList().rows)
                if (r.kind == "Error") errors.push_back(r.text);
            EXPECT_NE(std::find(errors.begin(), errors.end(), c.reviewError), errors.end())
                << (errors.empty() ? "no error" : errors.front());
        }
        if (c.state == Case::Done) currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
        headless.alerts.clear();
        headless.savePaths = {path().string()};
        thisInterpreter->output_netfile();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(headless.savePaths.size(), 1u) << "a file was asked for";
        EXPECT_TRUE(fs::is_empty(dir));
        EXPECT_FALSE(headless.hasEvent("showNetfileMsg:"));
    }
}

// The review's run of the filing rules goes on after a refusal of the copies
// to file; the refusal stops the rules at their first check, and nothing is
// asked for or written.
TEST_F(FilingRunTest, InTheReviewARefusalIsShownAndStopsTheRules) {
    for (int c = 0; c < 7; ++c) markCopy("T2125", c, "1");
    headless.savePaths = {path().string()};
    thisReview->inReview = true;
    thisInterpreter->output_netfile();
    thisReview->inReview = false;
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{kSixSources, "Error number:-1"}));
    EXPECT_EQ(headless.savePaths.size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir));
}

// A return with a business, a rental loss, a farm and a harmonized programme
// statement with supplementary information, filed: each record of the file
// holds the codes of the amounts the person entered and the lines they make,
// with the amounts of the return's fields.
TEST_F(FilingRunTest, TheFilingFileOfAReturnWithStatementsHoldsItsFields) {
    for (const qmtest::Entry& e : std::vector<qmtest::Entry>{
             {"ID", "first_name", "Ann"}, {"ID", "last_name", "Lee"}, {"ID", "single", "X"},
             {"ID", "SIN", "130692544"}, {"ID", "DOB_year", "1970"}, {"ID", "DOB_month", "5"}, {"ID", "DOB_day", "17"},
             {"ID", "street", "12 Main St"}, {"ID", "city", "Winnipeg"}, {"ID", "prov", "MB"},
             {"ID", "postal_code", "R3C 1A1"}, {"ID", "dec31_province", "MB"}, {"ID", "self_employ_province", "MB"},
             {"T1", "foreign_property_no", "X"},
             {"T2125", "business_name", "Lee Design"}, {"T2125", "part1", "X"}, {"T2125", "line8000", "50000"},
             {"T2125", "line8810", "1200.40"},
             {"T776", "line8141", "12000"}, {"T776", "line8710", "15000"},
             {"T2042", "line9371", "8000"}, {"T2042", "line9790", "2000"},
             {"T1273", "commodity_sale_code1", "003"}, {"T1273", "commodity_sale_amount1", "12000"},
             {"T1273", "line9661", "4000"}, {"T1273", "section9_line104", "12"},
         })
        put(e);
    thisReview->review_return();
    for (const ReviewList::Row& r : reviewList().rows) EXPECT_EQ(r.kind, "Review") << r.text;
    const std::vector<Group> groups = groupsOf(file());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{});
    ASSERT_GT(groups.size(), 2u);

    // The identification.
    const Group id = groups[1];
    ASSERT_EQ(id[0], "ID");
    ASSERT_GE(id.size(), 16u);
    const std::vector<std::string> identification = {"130692544", "ANN", "LEE", "12 MAIN ST", "", "", "WINNIPEG", "MB",
                                                     "R3C 1A1", "MB", "", "1970", "5", "17", "6"};
    EXPECT_EQ(Group(id.begin() + 1, id.begin() + 16), identification);

    // The records: the form's code and amount groups, each amount its field's.
    struct Record {
        std::string form;
        std::vector<std::pair<std::string, std::string>> amounts;
        Group header;
    };
    std::vector<Record> records;
    for (const Group& g : groups) {
        if (g[0] == "SFD") records.push_back({g.size() > 2 ? g[2] : "", {}, g});
        if (g[0] == "SFA" && !records.empty()) records.back().amounts.emplace_back(g[1], g.size() > 2 ? g[2] : "");
    }
    using Amounts = std::vector<std::pair<std::string, std::string>>;
    const Amounts programme = {{"9950", "12000"}, {"003", "12000"}, {"9661", "4000"}, {"9959", "12000"},
                               {"9968", "4000"},  {"9969", "8000"},  {"9944", "8000"}, {"9946", "8000"}};
    const std::vector<std::pair<std::string, Amounts>> expected = {
        {"T1273", programme},
        {"T2042", {{"9371", "8000"}, {"9659", "8000"}, {"9790", "2000"}, {"9898", "2000"}, {"9899", "6000"},
                   {"9946", "6000"}}},
        {"T2125", {{"8000", "50000"}, {"8299", "50000"}, {"8519", "50000"}, {"8810", "1200"}, {"9368", "1200"},
                   {"9369", "48800"}, {"9946", "48800"}}},
        {"T776", {{"8141", "12000"}, {"8299", "12000"}, {"8710", "15000"}, {"9369", "-3000"}, {"9946", "-3000"}}},
        // The programme statement again, in the group of supplementary information: its
        // second walk of the map stops at the first commodity row the first walk left without a code.
        {"CAIS", {{"9950", "12000"}, {"003", "12000"}}},
    };
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        SCOPED_TRACE(expected[r].first);
        EXPECT_EQ(records[r].form, expected[r].first);
        EXPECT_EQ(records[r].amounts, expected[r].second);
        const std::string form = records[r].form == "CAIS" ? "T1273" : records[r].form;
        for (const auto& [code, amount] : records[r].amounts) {
            if (FieldData* f = currentTaxpayer()->form(form)->copy(0)->field("line" + code)) {
                EXPECT_EQ(amount, formatF0(f->fieldRoundValue().doubleValue())) << code;
            }
        }
    }
    // The business's record is headed by its name.
    ASSERT_GE(records[2].header.size(), 4u);
    EXPECT_EQ(records[2].header[3], "LEE DESIGN");
    // The closing group counts the records.
    EXPECT_EQ(groups.back()[2], std::to_string(records.size()));
}

}  // namespace

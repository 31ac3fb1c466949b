// The filing interpreter over small rule tables written by each test into a
// data folder of its own, through the whole filing run.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Files.h"
#include "review/Review.h"
#include "support/ModelTest.h"
#include "support/SavePlaces.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// Rows joined by CR LF, the columns of a row by tabs.
std::string table(const std::vector<std::string>& rows) {
    // The last row ends in CR LF too, so {"A", "B"} gives "A\r\nB\r\n".
    std::string out;
    for (const std::string& r : rows) out += r + "\r\n";
    return out;
}

// Opened in binary so that bytes compare as written, such as the single byte 0xC9 for an accented
// letter. A file that cannot be opened reads as "".
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Points the process-wide data folder at a scratch folder, so that each test's rule tables are the
// ones read, and undoes this in TearDown. A test writes a table, calls run() and compares the text
// returned, or reads the alerts and events that the headless front end recorded.
class FilingTest : public qmtest::ModelTest {
protected:
    // The answer path lies inside the data folder, so removing the folder also takes away the
    // filed return and anything left beside it.
    fs::path dir, out;
    std::string savedFolder;

    void SetUp() override {
        ModelTest::SetUp();
        savedFolder = dataFolder();
        dir = qmtest::freshFolder("qm-filing");
        fs::create_directories(dir / "HelpFiles");
        setDataFolder(dir.string() + "/");
        out = dir / "return.tax";
        Taxpayer* t = currentTaxpayer();
        // Both flags must be set for a run to get past its opening checks;
        // FilingNeedsAReviewedReturn clears them one at a time and gets a different alert for
        // each.
        t->returnReviewed = true;
        t->reviewDone = true;
        // Review mode is shared state, and a run made in it files nothing, so it is reset before
        // as well as after every test.
        thisReview->inReview = false;
    }
    void TearDown() override {
        // The setting goes back before the folder is deleted, so it does not name a folder that is
        // gone.
        setDataFolder(savedFolder);
        thisReview->inReview = false;
        fs::remove_all(dir);
        ModelTest::TearDown();
    }

    // The structure rows, then "EOF", then the X12 sheet's rules (after a
    // first row that is not a group: a group on the first row is never found).
    void writeX12(const std::vector<std::string>& structure, const std::vector<std::string>& rules) {
        std::vector<std::string> rows = structure;
        rows.push_back("EOF");
        rows.push_back("RULES\tX12");
        rows.insert(rows.end(), rules.begin(), rules.end());
        // Opening truncates, so a later case in the same test replaces the earlier rules. The
        // temporary stream closes at the end of the statement, which puts the whole table on disk
        // before a run reads it.
        std::ofstream(dir / "HelpFiles" / "X12", std::ios::binary) << table(rows);
    }
    // One group row of the structure around the interchange, kind "1".
    void writeOneGroup(const std::vector<std::string>& elements) {
        std::vector<std::string> rules = {"GROUP\tG"};
        rules.insert(rules.end(), elements.begin(), elements.end());
        rules.push_back("ENDGROUP");
        // The columns of a structure row are the name written, the rule group, the kind, the
        // mandatory mark and the repeat count: "XX", "PAD", "1", "", "15" writes "XX!" fifteen
        // times.
        writeX12({"INTERCHANGE", "G\tG\t1\tM\t1", "ENDINTERCHANGE"}, rules);
    }
    // A filing run of the return as reviewed (an entry clears the flags),
    // answered with the output path; the file's text, "" when none.
    std::string run(bool reviewed = true) {
        // Passing false leaves the flags as the test set them, which is how the refusals are
        // reached.
        if (reviewed) currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
        headless.savePaths.push_back(out.string());
        thisInterpreter->output_netfile();
        // The text is whatever stands at the path, so after a failed run it can be the earlier
        // file. An empty answer does not tell a missing file from an empty one.
        return fs::exists(out) ? readFile(out) : std::string();
    }
    // Calling back() on an empty vector is undefined, hence the test for no alerts.
    std::string lastAlert() const { return headless.alerts.empty() ? "" : headless.alerts.back().message; }
};

// The unnamed empty element after 382K holds its separator until the telephone element writes its
// own, giving "**" before the ten zeros. The empty element at the end has no value after it, so
// its separator is dropped and "!" follows directly.
TEST_F(FilingTest, TheSeparatorOfAnEmptyElementIsHeldUntilAValueIsWritten) {
    // Fifteen groups before the SE group, so that SENUM reads 14 there.
    writeX12({"INTERCHANGE", "XX\tPAD\t1\t\t15", "SE\tSE\t1\tM\t1", "ENDINTERCHANGE"},
             {"GROUP\tPAD", "ENDGROUP", "GROUP\tSE", "SENUM\tSENUM\t3", "productNum\t$productNum\t1\tM\t4\t4",
              "\t\t1\t\t1\t10", "telephone\t$telephone\t1\t\t10\t10", "\t\t1\t\t1\t10", "ENDGROUP"});
    std::string expected;
    // SENUM is the number of groups begun, its own included, less two: 16 - 2 = 14 here, 1 - 2 =
    // -1 for a lone group, and 5 - 2 = 3 in the loop test.
    for (int i = 0; i < 15; ++i) expected += "XX!";
    EXPECT_EQ(run(), expected + "SE*14*382K**0000000000!");
    EXPECT_TRUE(headless.hasEvent("showNetfileMsg:|" + out.string()));
}

// The columns of an element are its name, value, kind, mark, shortest and longest length, a label,
// and the field it comes from. Values come out in capitals. Blanks around a value are trimmed when
// the two lengths differ, unless the mark is D, and kept when they are equal, as with 4 and 4.
TEST_F(FilingTest, ValueElementsAreWrittenByTheirMarksAndLengths) {
    setFieldValue("Ann", "first_name", "ID");
    struct Case {
        const char* name;
        std::vector<std::string> elements;
        std::string written;
    } cases[] = {
        {"all empty", {"a\t\t1\t\t0\t5", "b\t\t1\t\t0\t5"}, "G!"},
        {"empty between values", {"a\tx\t1\t\t0\t5", "b\t\t1\t\t0\t5", "c\ty\t1\t\t0\t5"}, "G*X**Y!"},
        {"variable length trimmed", {"a\t  ab  \t1\t\t1\t9"}, "G*AB!"},
        {"fixed length keeps blanks", {"a\t ab \t1\t\t4\t4"}, "G* AB !"},
        {"blanks kept by D", {"a\t ab \t1\tD\t1\t9"}, "G* AB !"},
        {"field of a form", {"a\t(first_name,ID)\t1\tM\t1\t20\t\tfirst_name,ID"}, "G*ANN!"},
        {"counter", {"a\tSENUM\t3"}, "G*-1!"},
        {"unknown variable kind keeps its separator", {"a\t\t7", "b\tz\t1\t\t1\t2"}, "G**Z!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOneGroup(c.elements);
        EXPECT_EQ(run(), c.written);
        // Without this, a case that wrote nothing would read the text of the case before it.
        fs::remove(out);
    }
}

// Every fault here lies in one element of a single group. The last two columns feed the messages:
// "first_name,ID" becomes "first_name in form ID", and "code" labels the length error, where
// "abcdef" has 6 characters against a longest length of 3.
TEST_F(FilingTest, AFailedRunLeavesNoFileAndSaysWhy) {
    struct Case {
        const char* name;
        std::vector<std::string> elements;
        std::string message;
    } cases[] = {
        {"mandatory value missing", {"first\t(first_name,ID)\t1\tM\t1\t20\t\tfirst_name,ID"},
         "Mandatory field is missing: first_name in form ID"},
        {"accessor no form answers", {"x\t$noSuchAccessor\t1\t\t0\t9"}, "Un-defined rule accessor: $noSuchAccessor in form X12"},
        {"field no form has", {"x\t(noSuchField,ID)\t1\t\t0\t9"}, "Un-defined field in rule file: noSuchField in form ID"},
        {"too long", {"x\tabcdef\t1\t\t1\t3\tcode\tfirst_name,ID"}, "Invalid field length 6:code.\nThe valid length is between 1 and 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOneGroup(c.elements);
        EXPECT_EQ(run(), "");
        EXPECT_FALSE(fs::exists(out.string() + ".part"));
        EXPECT_EQ(lastAlert(), "The netfile " + out.string() + " was not written: " + c.message);
        // The failure can still be asked for after the run has returned.
        EXPECT_TRUE(thisInterpreter->failed());
    }
}

// The filing file is written whole or not at all: whatever stops the write,
// the earlier file stays as it was, the failure is reported with the
// system's reason, and nothing is left beside it; links planted at the
// scratch names never receive the filing record.
TEST_F(FilingTest, AFailedWriteKeepsTheEarlierFileAndLeavesNothingBehind) {
    const std::string record = "G*OK!";
    // The target of the planted links; a writer that opened a scratch name through a link would
    // overwrite this text.
    const fs::path victim = dir / "elsewhere";
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get both paths as
        // arguments; nullptr plants nothing.
        void (*plant)(const fs::path& out, const fs::path& victim);
        bool fullDisk = false;
        bool sizeLimit = false;
        std::string alert = {};             // the failure's message, "" for a file written
        std::vector<std::string> leftBeside = {};  // what the folder holds beside the file and the victim
    } cases[] = {
        {"a full disk", nullptr, true, false, "No space left on device"},
        {"a file-size limit", nullptr, false, true, "File too large"},
        {"a scratch file of a killed run",
         [](const fs::path& out, const fs::path&) { std::ofstream(out.string() + ".saving-AbC123") << "G*HALF"; }},
        {"a scratch file of the former writer",
         [](const fs::path& out, const fs::path&) { std::ofstream(out.string() + ".part") << "G*HALF"; },
         false, false, "", {"return.tax.part"}},
        {"links planted at scratch names",
         [](const fs::path& out, const fs::path& victim) {
             fs::create_symlink(victim, out.string() + ".part");
             fs::create_symlink(victim, out.string() + ".saving-AbC123");
         },
         false, false, "", {"return.tax.part", "return.tax.saving-AbC123"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Planted files and links would otherwise carry over into the next case. The rules go with
        // the folder, so they are written again before each run.
        fs::remove_all(dir);
        fs::create_directories(dir / "HelpFiles");
        writeOneGroup({"b\tok\t1\t\t1\t5"});
        std::ofstream(out) << "the earlier file";
        std::ofstream(victim) << "not to be touched";
        if (c.plant) c.plant(out, victim);
        // An event left by an earlier successful case would satisfy, or wrongly fail, the checks
        // on showNetfileMsg below.
        headless.alerts.clear();
        headless.events.clear();

        const WriteCall previous = c.fullDisk ? setWriteCallForTesting([](int, const void*, unsigned long) -> long {
            errno = ENOSPC;
            return -1;
        })
                                              : nullptr;
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        if (c.sizeLimit) {
            rlimit small = old;
            // Two bytes are fewer than the five of "G*OK!", so the write cannot finish and fails
            // with EFBIG. Just the soft limit is lowered, since an ordinary process may raise that
            // again but not the hard one. Passing the limit also raises SIGXFSZ, which ends a
            // process that neither ignores nor handles it.
            small.rlim_cur = 2;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const std::string written = run();
        // Lifted straight after the run, because the limit holds for every file the test process
        // writes.
        if (c.sizeLimit) ::setrlimit(RLIMIT_FSIZE, &old);
        if (c.fullDisk) setWriteCallForTesting(previous);

        if (c.alert.empty()) {
            EXPECT_EQ(written, record);
            // symlink_status does not follow links, so a link standing at the output path would
            // fail here even if it led to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
            EXPECT_TRUE(headless.hasEvent("showNetfileMsg:"));
        } else {
            EXPECT_EQ(written, "the earlier file");
            EXPECT_EQ(lastAlert(), "The netfile " + out.string() + " was not written: " + c.alert);
            EXPECT_FALSE(headless.hasEvent("showNetfileMsg:"));
        }
        EXPECT_EQ(readFile(victim), "not to be touched");
        std::vector<std::string> beside;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n != "HelpFiles" && n != "return.tax" && n != "elsewhere") beside.push_back(n);
        }
        // A directory is listed in no set order, so the names are sorted before they are compared
        // with the sorted expectation.
        std::sort(beside.begin(), beside.end());
        // A regular file under a ".saving-" name is expected to be cleared away by the next
        // successful run, while a ".part" file and links under either name are left where they
        // are.
        EXPECT_EQ(beside, c.leftBeside);
    }
}

// The filing file goes where a tax file's save would put it: through a link,
// never over what is no file, never into a folder it had to make or may not
// write in. A place refused is refused as soon as it is chosen, before the
// rules run, and what stands there is kept.
TEST_F(FilingTest, SavePlacesFollowTheOneRuleOfEveryWriter) {
    writeOneGroup({"b\tok\t1\t\t1\t5"});
    const std::vector<qmtest::SavePlace> places = qmtest::makeSavePlaces(dir / "places", ".tax");
    // Permission bits do not hold root back, so the locked folder is a real test just for a user
    // bound by them.
    qmtest::asPersonHeldByPermissions(dir, [&] {
        for (const qmtest::SavePlace& place : places) {
            SCOPED_TRACE(place.kind);
            headless.events.clear();
            headless.savePaths.push_back(place.path);
            // Called directly because run() would answer with the fixture's own path instead of
            // the place under test. The review flags from SetUp still stand, as no entry is made
            // here.
            thisInterpreter->output_netfile();
            if (!place.refusal.empty()) {
                EXPECT_EQ(lastAlert(), place.refusal);
                EXPECT_FALSE(headless.hasEvent("showNetfileMsg:"));
                continue;
            }
            EXPECT_TRUE(headless.hasEvent("showNetfileMsg:"));
            EXPECT_EQ(readFile(place.written), "G*OK!");
            // Path and written place differ where the path is a link. The link must then still be
            // a link after the save, not replaced by the file.
            EXPECT_EQ(fs::is_symlink(place.path), place.path != place.written);
        }
    });
    EXPECT_TRUE(fs::is_directory(dir / "places" / "folder.tax"));
    EXPECT_TRUE(fs::is_fifo(dir / "places" / "pipe.tax"));
    EXPECT_TRUE(fs::is_symlink(dir / "places" / "to-pipe.tax"));
    EXPECT_TRUE(fs::is_socket(dir / "places" / "socket.tax"));
    EXPECT_TRUE(fs::is_symlink(dir / "places" / "into-locked.tax"));
    // An empty folder shows that no scratch file was left there either.
    EXPECT_TRUE(fs::is_empty(dir / "places" / "locked"));
    EXPECT_FALSE(fs::exists(dir / "places" / "missing"));
}

TEST_F(FilingTest, SeparatorsAndUnencodableCharactersInAPersonsTextAreReported) {
    // "*" and "!" separate elements and end groups in the record, so one inside a name would be
    // read as structure.
    for (const char* name : {"Jo*Ann", "Jo!", "Zb\xC5\x82yszek"}) {  // the last holds U+0142, not in Windows-1252
        SCOPED_TRACE(name);
        setFieldValue(name, "last_name", "ID");
        writeOneGroup({"last\t(last_name,ID)\t1\t\t1\t30\t\tlast_name,ID"});
        EXPECT_EQ(run(), "");
        EXPECT_NE(lastAlert().find("cannot be filed: last_name in form ID"), std::string::npos) << lastAlert();
    }
    // A letter that Windows-1252 holds is written in that encoding.
    setFieldValue("B\xC3\xA9lair", "last_name", "ID");
    writeOneGroup({"last\t(last_name,ID)\t1\t\t1\t30\t\tlast_name,ID"});
    // The letter is put in capitals before it is encoded: UTF-8 C3 A9 becomes the capital, which
    // is C9 in Windows-1252, where the small letter would be E9.
    EXPECT_EQ(run(), "G*B\xC9LAIR!");
}

TEST_F(FilingTest, ReviewModeWritesNothingAndTurnsRuleErrorsIntoItems) {
    writeOneGroup({"first\t(first_name,ID)\t1\tM\t1\t20\t\tfirst_name,ID", "b\tok\t1\t\t1\t5"});
    thisReview->inReview = true;
    // A review has to work on a return not yet reviewed, so the cleared flag must not stop the run
    // in this mode.
    currentTaxpayer()->returnReviewed = false;
    const int errorsBefore = thisReview->errorNum;
    thisInterpreter->output_netfile();
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(headless.savePaths.empty() || headless.savePaths.size() == 0);
    // The missing mandatory name counts as one error; the second element is in order and adds
    // none.
    EXPECT_EQ(thisReview->errorNum, errorsBefore + 1);
}

TEST_F(FilingTest, FilingNeedsAReviewedReturn) {
    writeOneGroup({"a\tx\t1\t\t1\t5"});
    currentTaxpayer()->returnReviewed = false;
    EXPECT_EQ(run(false), "");
    EXPECT_EQ(lastAlert(),
              "You haven't reviewed your tax return after latest change.\nPlease first use menu Tax Return->Review Tax "
              "Return.");
    // Set again so that the run gets past the first check and the second flag is what stops it.
    currentTaxpayer()->returnReviewed = true;
    currentTaxpayer()->reviewDone = false;
    EXPECT_EQ(run(false), "");
    EXPECT_EQ(lastAlert(), "There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.");
}

TEST_F(FilingTest, StructureFaultsAreAlerted) {
    struct Case {
        std::vector<std::string> structure;
        std::string alert;
    } cases[] = {
        {{"G\tG\t1\t\t1"}, "No INTERCHANGE start point"},
        {{"INTERCHANGE", "INTERCHANGE"}, "INTERCHANGE in INTERCHANGE"},
        {{"INTERCHANGE", "LOOP\tLOOP_A\t\t\t2", "G\tG\t1\t\t1", "ENDINTERCHANGE"}, "End of INTERCHANGE at level 2"},
        {{"INTERCHANGE", "G\tG\t5\t\t1", "ENDINTERCHANGE"}, "Unexpected type found:5"},
        {{"INTERCHANGE", "H\tH\t1\tM\t1", "ENDINTERCHANGE"}, "No GROUP FOUND:H"},
    };
    // Levels count the interchange and the loops open within it: a LOOP without its ENDLOOP leaves
    // level 2 at ENDINTERCHANGE. H is refused because the rules define the group G alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        writeX12(c.structure, {"GROUP\tG", "ENDGROUP"});
        EXPECT_EQ(run(), "");
        bool shown = false;
        // Searches all alerts, since the one for the fault need not be the last one shown.
        for (const auto& a : headless.alerts) shown = shown || a.message == c.alert;
        EXPECT_TRUE(shown);
        headless.alerts.clear();
    }
}

TEST_F(FilingTest, LoopsTakeSuccessiveDefinitionsAndEndWhenTheirGroupIsAbsent) {
    // A loop "LOOP_R" repeats the group R by kind "0": each repetition asks
    // for the next definition; the third is absent and ends the whole loop.
    writeX12({"INTERCHANGE", "LOOP\tLOOP_R\t\t\t9", "R\tR\t0\t\t1", "T\tT\t1\t\t1", "ENDLOOP\tLOOP_R", "E\tE\t1\t\t1",
              "ENDINTERCHANGE"},
             {"GROUP\tR", "n\tone\t1\t\t1\t9", "ENDGROUP", "GROUP\tR", "n\ttwo\t1\t\t1\t9", "ENDGROUP", "GROUP\tT",
              "ENDGROUP", "GROUP\tE", "s\tSENUM\t3", "ENDGROUP"});
    // The loop allows nine passes but ends in the third, when no definition of R is left, and T is
    // not written in that pass. T is of kind "1" and uses its single definition in both passes.
    EXPECT_EQ(run(), "R*ONE!T!R*TWO!T!E*3!");
}

TEST_F(FilingTest, TheSheetListHoldsTheCopiesMarkedForFiling) {
    EXPECT_TRUE(thisInterpreter->setX12Array());
    std::vector<std::string> names;
    for (const auto& e : thisInterpreter->x12Array) names.push_back(e[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"X12", "X12GROUPMARK", "X12GROUPMARK", "X12GROUPMARK", "X12"}));

    Taxpayer* t = currentTaxpayer();
    t->addForm("T2125");
    FormBase* type = t->form("T2125");
    while (type->copyCount() < 7) t->addForm("T2125");
    // Seven marked copies are one more than the six allowed, so the list is refused with an alert.
    for (std::size_t c = 0; c < 7; ++c) type->copy(c)->field("netfile")->setFieldValue("1");
    EXPECT_FALSE(thisInterpreter->setX12Array());
    EXPECT_EQ(lastAlert(),
              "You aren't eligible to Netfile: more than 6 sources of self-employment and/or AgriStability and "
              "AgriInvest Programs and/or rental income(loss) and/or employment expense.");
    type->copy(6)->field("netfile")->setFieldValue("");
    EXPECT_TRUE(thisInterpreter->setX12Array());
    // The five fixed entries and one for each of the six copies still marked.
    EXPECT_EQ(thisInterpreter->x12Array.size(), 11u);
}

TEST_F(FilingTest, CodeVariablesWalkTheMapsFromTheirFirstRowsAtEveryRun) {
    auto* t1 = filingMap("Field");
    auto* four = filingMap("Sfield");
    ASSERT_TRUE(t1 && four);
    auto fill = [&] {
        // Setting the count to zero makes the added rows replace the map's contents rather than
        // follow them.
        t1->fieldCount = 0;
        t1->add_netfile_field("101", "$", "(line101,T1)");
        t1->add_netfile_field("115", "A", "text");
        t1->add_netfile_field("150", "$", "87.60");
        t1->add_netfile_field("266", "N", "1");
        four->fieldCount = 0;
        four->add_netfile_field("5804", "$/C", "(line5804,province,AB428,ON428)");
        four->add_netfile_field("5808", "$/C", "12.34");
    };
    fill();
    // The row for 5804 names amounts for AB and ON, so in QC it has none and its code is left out.
    currProvince = "QC";
    std::string code, amount, all;
    Interpreter& wb = *thisInterpreter;
    // find_Variable goes on from these positions, so they are set back before a walk that must
    // start at the first row.
    wb.fieldCurr = wb.subFieldCurr = wb.in_field = 0;
    // Asking for a code moves to the next row with something to file, and asking for the amount
    // then reads that same row, so the two calls must alternate in this order. A result other than
    // 0 ends the walk.
    while (wb.find_Variable("TIA_3_817", code) == 0) {
        ASSERT_EQ(wb.find_Variable("TIA_3_782", amount), 0);
        all += "*" + code + "*" + amount;
    }
    // "$" amounts are rounded to whole dollars, 87.60 to 88, and "$/C" amounts are written in
    // cents, 12.34 as 1234. The "N" row brings an extra separator with its amount, hence "266**1".
    // Codes 101, 115 and 5804 are left out.
    EXPECT_EQ(all, "*150*88*266**1*5808*1234");
    currProvince.clear();
}

TEST_F(FilingTest, AStatementMarkedForFilingIsWalkedAfreshAtEveryRun) {
    Taxpayer* t = currentTaxpayer();
    t->addForm("T2042");
    // This mark puts the copy on the list of sheets to file; without it the loop would have no
    // statement to walk.
    setFieldValue("1", "netfile", "T2042");
    setFieldValue("500", "line9371", "T2042");
    writeX12({"INTERCHANGE", "SE\tSE\t1\tM\t1", "LOOP\tLOOP_TFS1\t\t\t6", "S\tS\t1\t\t99", "F\tF\t1\t\t1",
              "ENDLOOP\tLOOP_TFS1", "ENDINTERCHANGE"},
             {"GROUP\tSE", "ENDGROUP"});
    // The groups S and F are defined in the statement's own sheet, not in X12, which here defines
    // SE alone.
    std::ofstream(dir / "HelpFiles" / "T2042", std::ios::binary)
        << table({"RULES\tT2042", "GROUP\tS", "c\tTIA_7_817\t2", "v\tTIA_7_782\t2", "ENDGROUP", "GROUP\tF",
                  "q\tSEQNO\t3", "ENDGROUP"});
    const std::string first = run();
    // rfind from position 0 tests how the text begins. S repeats for each code and amount of the
    // statement, up to 99 times, and F follows once the codes run out, here after 9946.
    EXPECT_EQ(first.rfind("SE!S*9371*500!", 0), 0u) << first;
    EXPECT_NE(first.find("S*9946*500!F*0!"), std::string::npos) << first;
    fs::remove(out);
    // Positions left at the end of the first walk would make the second run lose its S groups. The
    // file is removed first so that the text compared comes from the second run.
    EXPECT_EQ(run(), first);
}

}  // namespace

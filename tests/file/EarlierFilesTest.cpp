// Files saved by earlier versions open whole, though entry now refuses some of
// what they hold; the review names each such value on its form, to be corrected.
#include <map>

#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/Entry.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qmtest {

using EarlierFiles = FileTestModel;

TEST_F(EarlierFiles, OpenWholeAndTheReviewNamesWhatEntryNowRefuses) {
    struct Case {
        const char* file;
        const char* form;
        const char* field;
        const char* shown;  // the field as the file holds it
        const char* error;  // the review's Error on that field, "" for none
    };
    const Case cases[] = {
        {"birth-feb31.X09", "ID", "DOB_day", "31", "Correct \"Enter your date of birth: Day\" on form ID: Not a valid day."},
        {"entry-feb29.X09", "ID", "entry_day", "29",
         "Correct \"If you became a resident of Canada in 2009, give the date of entry: Day\" on form ID: Not a valid "
         "day."},
        {"long-fund-name.X09", "T1170", "mutual_fund_name1", "Fonds \u00e9quilibr\u00e9 Nord Canada",
         "Correct \"Name (line 1)\" on form T1170: The text is longer than the 20 characters its box holds."},
        // Its year box empty, a fiscal period ends in the tax year, which has no 29 February.
        {"period-feb29.X09", "T2125", "fiscal_to_day", "29",
         "Correct \"Fiscal period: to day\" on form T2125: Not a valid day."},
        {"emptied-default.X09", "NL428", "line6187", "", ""},
        {"restricted-farm-loss.X09", "T2042", "line141_1", "-4,750.00", ""},
        {"one-return.X09", "T4", "box14", "42,000.00", ""},
        {"two-returns.X09", "T4", "box14", "30,000.00", ""},
    };
    if (!thisReview) thisReview = std::make_unique<Review>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ui.alerts.clear();
        const std::string path = fixture(c.file);
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        EXPECT_EQ(thisWorkBook->taxFileName, path);
        EXPECT_EQ(shown(c.form, c.field), c.shown);

        reviewList().clearReviewList();
        reviewFieldList.clear();
        Prescreen(*thisReview).savedValuesFit();
        const auto& rows = reviewList().rows;
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(rows.empty()) << rows.front().text;
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].kind, "Error");
        EXPECT_EQ(rows[0].text, c.error);
        // The row opens the box to correct.
        ASSERT_EQ(reviewFieldList.size(), 1u);
        EXPECT_EQ(reviewFieldList[0], field(c.form, c.field));
    }
}

// Corrected, the value is taken and the review says no more of it.
TEST_F(EarlierFiles, ACorrectedValueLeavesTheReview) {
    ui.openPaths.push_back(fixture("birth-feb31.X09"));
    fileCommands().openTaxFile();
    ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    if (!thisReview) thisReview = std::make_unique<Review>();
    type("ID", "DOB_day", "28");
    reviewList().clearReviewList();
    Prescreen(*thisReview).savedValuesFit();
    EXPECT_TRUE(reviewList().rows.empty());
}

// The review run itself names each such value, once: a text of a thousand
// characters, which the filing rules would also find too long for them, is
// named with its box's own limit only.
TEST_F(EarlierFiles, TheReviewRunNamesEachSavedValueOnce) {
    struct Case {
        const char* file;
        const char* form;
        const char* field;
        const char* error;
    } cases[] = {
        {"birth-feb31.X09", "ID", "DOB_day", "Correct \"Enter your date of birth: Day\" on form ID: Not a valid day."},
        {"long-first-name.X09", "ID", "first_name",
         "Correct \"First name and initial\" on form ID: The text is longer than the 24 characters its box holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ui.openPaths.push_back(fixture(c.file));
        fileCommands().openTaxFile();
        ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        thisReview->review_return();
        std::vector<std::string> named;
        const auto& rows = reviewList().rows;
        for (const ReviewList::Row& row : rows)
            if (reviewFieldList[static_cast<std::size_t>(row.number - 1)] == field(c.form, c.field))
                named.push_back(row.kind + ": " + row.text);
        EXPECT_EQ(named, std::vector<std::string>{std::string("Error: ") + c.error});
    }
}

// A type of farm loss read from a file follows the rule of a typed one on each
// programme statement: p and n are kept as P and N, in the box, in every figure
// and in the next save; any other text opens as saved, its figures by its first
// letter, and the review names it on its box, as typing refuses it.
TEST_F(EarlierFiles, ASavedTypeOfFarmLossFollowsTheRuleOfATypedOne) {
    const std::string refusal =
        "The type of farm loss can only be P (restricted farm loss), N (no loss claimed) or blank.";
    const std::string label = "Type of farm loss: P (restricted farm loss), N (no loss claimed) or blank";
    struct Statement {
        const char* form;
        const char* province;
        const char* statementA;  // in use beside a statement B
    } statements[] = {
        {"T1163", "ON", nullptr}, {"T1164", "ON", "T1163"}, {"T1273", "MB", nullptr}, {"T1274", "MB", "T1273"}};
    struct Case {
        const char* saved;      // as the file holds it
        const char* kept;       // in the box after the open, and in the next save
        const char* figuresAs;  // the typed type whose figures it gives
        bool named;             // by the review, as typing refuses it
    } cases[] = {
        {"P", "P", "P", false},           {"p", "P", "P", false},  {"N", "N", "N", false},
        {"n", "N", "N", false},           {"Partial", "Partial", "P", true}, {"x", "x", "", true},
        {"Nil", "Nil", "N", true},
    };
    if (!thisReview) thisReview = std::make_unique<Review>();
    // What the box, line 141 and T1A section V show.
    auto figures = [](const char* form) {
        return shown(form, "farm_loss_type") + " | " + shown("T1", "line141") + " | " +
               shown("T1A", "sectionV_line1") + " | " + shown("T1A", "sectionV_result");
    };
    auto enter = [](const char* form, const char* name, const char* text) {
        FieldData* f = field(form, name);
        return f && enterValue(f->parent, f, text);
    };
    for (const Statement& s : statements) {
        SCOPED_TRACE(s.form);
        fileCommands().newTaxFile();
        for (auto [name, text] : {std::pair{"single", "X"}, {"DOB_year", "1960"}, {"DOB_month", "5"}, {"DOB_day", "5"},
                                  {"dec31_province", s.province}})
            ASSERT_TRUE(enter("ID", name, text)) << name;
        if (s.statementA) use(s.statementA);
        use(s.form);
        use("T1A");
        ASSERT_TRUE(enter(s.form, "line9953", "20000"));
        // What typing gives.
        std::map<std::string, std::string> typed;
        for (const char* type : {"", "N", "P"}) {
            ASSERT_TRUE(enter(s.form, "farm_loss_type", type));
            typed[type] = figures(s.form);
        }
        EXPECT_EQ(typed["P"], "P | -8,750.00 | 11,250.00 | 11,250.00");
        const std::string path = (dir / "typed.X09").string();
        ASSERT_TRUE(writeXML(path));
        const std::string written = "<field name=\"farm_loss_type\" type=\"0\">";
        const std::string file = readFile(path);
        const std::size_t at = file.find(written + "P<");
        ASSERT_NE(at, std::string::npos);

        for (const Case& c : cases) {
            SCOPED_TRACE(c.saved);
            std::string saved = file;
            saved.replace(at + written.size(), 1, c.saved);
            ui.alerts.clear();
            ui.openPaths.push_back(scratch("saved.X09", saved));
            fileCommands().openTaxFile();
            ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
            std::string expected = typed[c.figuresAs];
            expected.replace(0, expected.find(' '), c.kept);
            EXPECT_EQ(figures(s.form), expected);

            thisReview->review_return();
            std::vector<std::string> named;
            for (const ReviewList::Row& row : reviewList().rows)
                if (reviewFieldList[static_cast<std::size_t>(row.number - 1)] == field(s.form, "farm_loss_type"))
                    named.push_back(row.kind + ": " + row.text);
            EXPECT_EQ(named, c.named ? std::vector<std::string>{"Error: Correct \"" + label + "\" on form " + s.form +
                                                                 ": " + refusal}
                                     : std::vector<std::string>{});

            ASSERT_TRUE(writeXML(path));
            EXPECT_NE(readFile(path).find(written + c.kept + "<"), std::string::npos);
        }
    }
}

}  // namespace qmtest

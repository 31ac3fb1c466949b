// Files saved by earlier versions open whole, though entry now refuses some of
// what they hold; the review names each such value on its form, to be corrected.
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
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

}  // namespace qmtest

// The review run and its list: the order of the rows, the counts and the next
// step, the ticks kept by first paragraph, Done, Refresh, the notice of a
// change, and opening an item's field.
#include "model/Services.h"
#include "model/Validation.h"
#include "review/Review.h"
#include "review/ReviewFixture.h"
#include "support/FullReturns.h"
#include "support/KeptGlobal.h"

namespace qmtest {
namespace {

using qm::ReviewList;

class ReviewRunTest : public ReviewTest {
protected:
    ReviewList& list = qm::reviewList();

    void SetUp() override {
        ReviewTest::SetUp();
        list.clearReviewList();
        list.justShowed = true;
        list.byRefresh = false;
        qm::setFieldOpener(nullptr);
    }
    static void runReview() { qm::thisReview->review_return(); }
    // The fields that quiet every check of a new return: no income, and the
    // foreign property question that the filing file requires answered.
    static void quietReturn() { put({{"APPENDIX", "noIncome", "X"}, {"T1", "foreign_property_no", "X"}}); }
    int rowOf(const std::string& kind, int from = 0) {
        for (int r = from; r < list.numberOfRows(); ++r)
            if (list.rows[static_cast<std::size_t>(r)].kind == kind) return r;
        return -1;
    }
};

TEST_F(ReviewRunTest, ReturnWithoutFindingsCanBeDone) {
    quietReturn();
    runReview();
    EXPECT_EQ(list.numberOfRows(), 0);
    EXPECT_EQ(list.text1,
              "Error:  0      Review:  0\n\nPlease click button Done to confirm tax return is ready. You can then "
              "proceed to create Netfile.");
    EXPECT_TRUE(qm::currentTaxpayer()->returnReviewed);
    EXPECT_FALSE(list.refreshEnabled);
    EXPECT_EQ(headless.status, "");
    list.cmdDone_Click();
    EXPECT_TRUE(qm::currentTaxpayer()->reviewDone);
    EXPECT_FALSE(list.visible);
}

// Errors stand above reviews in the order they came; the item number, not the
// row, names the field a double click opens.
TEST_F(ReviewRunTest, ErrorsStandAboveReviewsAndOpenTheirOwnField) {
    qm::Review& b = *qm::thisReview;
    qm::reviewFieldList.clear();
    b.reviewIndex = 0;
    b.add_review_list("first", 0, "line101", "T1");
    b.add_review_list("second", 0, "line104", "T1");
    b.add_review_list("third", 1, "box14", "T4", 2);  // the only copy: copy number 2 does not exist
    b.add_review_list("third", 1, "box14", "T4", 1);
    b.add_review_list("fourth", 0, "line113", "T1");
    ASSERT_EQ(list.numberOfRows(), 4);
    std::vector<int> numbers;
    for (const auto& r : list.rows) numbers.push_back(r.number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(list.rows[1].text, std::string("first") + qm::reviewRequest);
    EXPECT_EQ(b.errorNum, 1);
    EXPECT_EQ(b.reviewNum, 3);

    list.gotoSource(0);
    EXPECT_EQ(qm::lastFieldJump().form, "T4");
    EXPECT_EQ(qm::lastFieldJump().field, "box14");
    EXPECT_EQ(qm::lastFieldJump().copy, 0);
    EXPECT_EQ(qm::lastFieldJump().colour, 1);
    list.gotoSource(1);
    EXPECT_EQ(qm::lastFieldJump().field, "line101");
    EXPECT_EQ(qm::lastFieldJump().colour, 2);  // a line the T1 calculates
}

// The filing run's findings come once per form, field and copy; copy numbers 0 and 1 are one copy.
TEST_F(ReviewRunTest, OncePerKeyItems) {
    qm::Review& b = *qm::thisReview;
    qm::reviewFieldList.clear();
    b.added_review_fields.clear();
    b.add_review_list1("rule a", 1, "line101", "T1", 0);
    b.add_review_list1("rule b", 1, "line101", "T1", 1);
    b.add_review_list2("rule c", 1, "line101", qm::currentTaxpayer()->form("T1")->copy(0));
    b.add_review_list1("no such field", 1, "line9999", "T1");
    b.add_review_list1("no such form", 1, "line101", "NOFORM");
    EXPECT_EQ(list.numberOfRows(), 1);
    EXPECT_EQ(qm::reviewFieldList.size(), 1u);
    EXPECT_EQ(b.added_review_fields.count("T1+line101+0"), 1u);
}

// Ticks are remembered by first paragraph: they come back on Refresh, are
// shared by two items with the same first paragraph, and are forgotten after a change.
TEST_F(ReviewRunTest, TicksSurviveRefreshButNotAChange) {
    quietReturn();
    put({{"T1", "line101", "100"}, {"T1", "line102", "200"}, {"T1", "line457", "10"}, {"APPENDIX", "noIncome", ""}});
    runReview();
    const int r = rowOf("Review");
    ASSERT_GE(r, 0);
    list.matrixFlags_Click(r, true);
    list.cmdRefresh_Click();
    EXPECT_TRUE(list.ticked(rowOf("Review")));

    // An error row is never ticked.
    const int e = rowOf("Error");
    ASSERT_GE(e, 0);
    list.matrixFlags_Click(e, true);
    EXPECT_FALSE(list.ticked(e));
    ASSERT_FALSE(headless.alerts.empty());
    EXPECT_EQ(headless.alerts.back().message, qm::reviewErrorTick);
    list.cmdDone_Click();
    EXPECT_FALSE(qm::currentTaxpayer()->reviewDone);

    // Two items with one first paragraph share a tick.
    qm::Review& b = *qm::thisReview;
    b.add_review_list("Same first.\n\nOne tail", 0, "line101", "T1");
    b.add_review_list("Same first.\n\nOther tail", 0, "line104", "T1");
    const int n = list.numberOfRows();
    list.matrixFlags_Click(n - 2, true);
    b.add_review_list("Same first.\n\nThird tail", 0, "line113", "T1");
    EXPECT_TRUE(list.ticked(list.numberOfRows() - 1));

    // A change: the notice, Refresh enabled, and the ticks forgotten by the next run.
    list.justShowed = false;
    put({"T1", "line101", "200"});
    EXPECT_FALSE(qm::currentTaxpayer()->returnReviewed);
    list.windowDidBecomeKey();
    EXPECT_EQ(list.text1, qm::reviewChanged);
    EXPECT_EQ(list.text1Colour, ReviewList::TextColour::Blue);
    EXPECT_TRUE(list.refreshEnabled);
    list.cmdRefresh_Click();
    for (int row = 0; row < list.numberOfRows(); ++row) EXPECT_FALSE(list.ticked(row)) << row;
    EXPECT_NE(list.text1.find(qm::reviewNextFix), std::string::npos);
}

// Done records whether every row is ticked: with each Review row ticked it is done
// and the window closes; one row unticked again and it is not. While a refused
// entry stands in the editor, Done does nothing at all.
TEST_F(ReviewRunTest, DoneRecordsEveryReviewRowTickedAndWaitsForARefusedEntry) {
    qm::Review& b = *qm::thisReview;
    qm::reviewFieldList.clear();
    b.reviewIndex = 0;
    b.add_review_list("first", 0, "line101", "T1");
    b.add_review_list("second", 0, "line104", "T1");
    ASSERT_EQ(list.numberOfRows(), 2);
    qm::Taxpayer* t = qm::currentTaxpayer();
    t->reviewDone = false;

    list.matrixFlags_Click(0, true);
    list.matrixFlags_Click(1, true);
    list.showWindow();
    list.setText("shown", ReviewList::TextColour::Black);
    list.cmdDone_Click();
    EXPECT_TRUE(t->reviewDone);
    EXPECT_FALSE(list.visible);
    EXPECT_EQ(list.text1, "");

    list.matrixFlags_Click(1, false);
    list.cmdDone_Click();
    EXPECT_FALSE(t->reviewDone);

    // A refused entry stands: Done changes nothing and the window stays.
    list.matrixFlags_Click(1, true);
    list.showWindow();
    list.setText("shown", ReviewList::TextColour::Black);
    {
        KeptGlobal<bool> refused(qm::validationError, true);
        list.cmdDone_Click();
    }
    EXPECT_FALSE(t->reviewDone);
    EXPECT_TRUE(list.visible);
    EXPECT_EQ(list.text1, "shown");
    list.cmdDone_Click();
    EXPECT_TRUE(t->reviewDone);
}

// A check that empties an answer box changes the return, yet the run leaves it reviewed.
TEST_F(ReviewRunTest, RunThatClearsAnAnswerEndsReviewed) {
    put({{"APPENDIX", "spouseNonResident", "X"}});
    runReview();
    EXPECT_EQ(qm::getFieldValue("spouseNonResident", "APPENDIX").stringValue(), "");
    EXPECT_TRUE(qm::currentTaxpayer()->returnReviewed);
}

// The run asks about amounts typed above what the return takes: the Newfoundland
// and Labrador claim of 10,000 of net capital losses against 3,000 of taxable
// capital gains, and a rental allowance of 6,000 where line 9936 takes 5,000.
TEST_F(ReviewRunTest, RunNamesClaimsAboveWhatTheReturnTakes) {
    put({{"ID", "dec31_province", "NL"}, {"T4", "box14", "50000"}, {"T4", "box22", "9000"},
         {"S3", "third_proceeds", "6000"}, {"LOSS", "capital_amount5_1", "10000"}, {"LOSS", "capital_thisyear", "10000"},
         {"T776", "property1_gross_rent", "18000"}, {"T776", "line8521", "13000"},
         {"T776", "areaA_start_UCC1", "150000"}, {"T776", "areaA_CCA1", "6000"}});
    runReview();
    std::vector<std::string> named;
    for (const Item& i : items())
        if (i.kind == "Review" && (i.form == "LOSS" || i.form == "T776"))
            named.push_back(i.form + " " + i.field + ": " + i.text.substr(0, i.text.find(" of ")));
    EXPECT_EQ(named, (std::vector<std::string>{"LOSS capital_thisyear: You claimed 10,000.00",
                                               "T776 areaA_CCA1: The capital cost allowance"}));
}

// The whole run over both returns filled: every check runs without a fault,
// in either return.
TEST_F(ReviewRunTest, FullRunOverEitherReturnHasNoFault) {
    fillBothReturns();
    qm::clearModelFaults();
    for (int r : {0, 1}) {
        qm::taxpayerNumber = 2;
        qm::currTaxpayer = r;
        runReview();
        EXPECT_EQ(qm::thisReview->errorNum + qm::thisReview->reviewNum, list.numberOfRows());
        EXPECT_EQ(static_cast<int>(qm::reviewFieldList.size()), list.numberOfRows());
    }
    EXPECT_TRUE(qm::modelFaults().empty()) << qm::modelFaults().front();
}

// A double click on an item of the other return makes that return current and
// puts a form not in use in use before it opens.
TEST_F(ReviewRunTest, OpeningAnItemOfTheOtherReturn) {
    qm::taxpayerNumber = 2;
    qm::currTaxpayer = 1;
    qm::reviewFieldList.clear();
    qm::thisReview->add_review_list("spouse item", 1, "line6774", "T626");
    qm::currTaxpayer = 0;
    std::vector<qm::FieldJump> jumps;
    qm::setFieldOpener([&](const qm::FieldJump& j) { jumps.push_back(j); });
    list.gotoSource(0);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_TRUE(jumps[0].switchedReturn);
    EXPECT_EQ(qm::currTaxpayer, 1);
    qm::Taxpayer* t = qm::currentTaxpayer();
    EXPECT_TRUE(t->formList.getFormUsed(t->formList.indexOf("T626")));
    qm::setFieldOpener(nullptr);
}

}  // namespace
}  // namespace qmtest

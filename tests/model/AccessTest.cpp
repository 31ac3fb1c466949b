// Field access by name, answer flags, small helpers and the message helpers.
#include <gtest/gtest.h>

#include <climits>

#include "support/TestForms.h"

using namespace qm;
using namespace qmtest;

namespace {
// GoogleTest makes a new fixture object for each test, so each one starts with its own TestModel
// and an empty list of recorded alerts.
class Access : public ::testing::Test {
protected:
    TestModel model;
};
}  // namespace

TEST_F(Access, GetAndSetByName) {
    setFieldValue("250", "a", "TA");
    EXPECT_DOUBLE_EQ(getFieldValue("sum", "TA").doubleValue(), 250);
    // The last argument names the return, so the 5 goes to return 1 while return 0 keeps its 250.
    // The getters take the copy and the return in the same order.
    setFieldValue("5", "a", "TA", -1, 1);
    EXPECT_DOUBLE_EQ(getFieldValue("a", "TA", 0, 1).doubleValue(), 5);
    EXPECT_DOUBLE_EQ(getFieldValue("a", "TA").doubleValue(), 250);
    EXPECT_EQ(getFieldValue("tick", "TA").stringValue(), "");
}

// Until a deferred form is set up, its internal fields such as "inner" do not exist, though
// "public_line" can be looked up. The write of 12 is dropped, and the read gives an empty text,
// not the number 0.
TEST_F(Access, DeferredFormReadsEmptyAndIgnoresWrites) {
    EXPECT_TRUE(taxpayers[0]->form("TD")->internalField);
    EXPECT_EQ(taxpayers[0]->form("TD")->copy(0)->field("inner"), nullptr);
    setFieldValue("12", "public_line", "TD");
    Value v = getFieldValue("public_line", "TD");
    EXPECT_TRUE(v.isText());
    EXPECT_EQ(v.text(), "");
    EXPECT_EQ(taxpayers[0]->form("TD")->copy(0)->field("public_line")->dispValue(), "");
}

TEST_F(Access, LocalTaxpayerFollowsTheCalculatedField) {
    currTaxpayer = 0;
    // The field belongs to return 1, so setLocalTaxpayer moves currTaxpayer from 0 to 1. The
    // restore then brings back the 0 set above, which is why the two calls go in this order.
    currCalculationField = model.f("TA", "sum", 0, 1);
    setLocalTaxpayer();
    EXPECT_EQ(currTaxpayer, 1);
    restoreLocalTaxpayer();
    EXPECT_EQ(currTaxpayer, 0);
    EXPECT_EQ(getSpouse(), 1);
    EXPECT_EQ(getSavedTaxpayer(), -1);
    taxpayerNumber = 2;
    EXPECT_EQ(getSavedTaxpayer(), 1);
}

TEST_F(Access, FlagsWithReturnSuffixes) {
    // Both returns need the chain income, employment, t4, since a suffix can send a flag to either
    // tree.
    for (auto& t : taxpayers) {
        InterviewFlags* top = t->interviewFlagsTree->addChild("income");
        InterviewFlags* mid = top->addChild("employment");
        mid->addChild("t4");
    }
    setFlag("t4_2", true);  // writes return 1 even with one return in use
    EXPECT_TRUE(taxpayers[1]->interviewFlags("t4")->flag);
    EXPECT_FALSE(getFlag("t4_2"));  // reads NO while one return is in use
    taxpayerNumber = 2;
    EXPECT_TRUE(getFlag("t4_2"));
    // Suffix 1 means return 0, suffix 2 means return 1, and 3 writes both, so the reads with _1
    // and _2 below both give YES.
    setFlag("income_3", true);
    EXPECT_TRUE(getFlag("income_1"));
    EXPECT_TRUE(getFlag("income_2"));
    // Both lower flags are set first, so that the NO reads after "income" is cleared can only come
    // from the clearing.
    setFlag("employment", true);
    setFlag("t4", true);
    setFlag("income", false);  // NO clears every descendant
    EXPECT_FALSE(getFlag("employment"));
    EXPECT_FALSE(getFlag("t4"));
    setFlag("employment", true);
    EXPECT_FALSE(getFlag("t4"));  // YES leaves the children alone
    EXPECT_FALSE(getFlag("t4_x"));
    // An unknown suffix reads as NO and raises an alert with the whole name. The count of one also
    // shows that the earlier reads, even "t4_2" with one return in use, raised none.
    ASSERT_EQ(model.headless.alerts.size(), 1u);
    EXPECT_EQ(model.headless.alerts[0].message, "wrong flag name : t4_x");
}

TEST_F(Access, ExtractNumberAndIsNumeric) {
    // The number is taken from between the brackets. A text with no bracket gives INT_MAX, while a
    // lone or reversed bracket gives 0.
    EXPECT_EQ(extractNumber("T4 (3)"), 3);
    EXPECT_EQ(extractNumber("T4"), INT_MAX);
    EXPECT_EQ(extractNumber("T4 3)"), 0);
    EXPECT_EQ(extractNumber("T4 )3("), 0);
    // The text itself is judged, so long amounts keep their cents.
    for (const char* yes : {"-5", "5.", ".5", "007", "", "12", "05", "1.123456", "-0.5", "38736088343.49",
                            "12345678901234567890.123456"})
        EXPECT_TRUE(isNumeric(yes)) << yes;
    // Only a leading minus is accepted as a sign, and at most six decimals: 1.123456 passes above
    // and 1.1234567 fails here. An empty text counts as numeric, but a minus alone does not.
    for (const char* no : {"+5", " 5", "1e3", "1,234", "1.1234567", "e5", "t1", "1e309", "-", "--5", "1.2.3", "5 "})
        EXPECT_FALSE(isNumeric(no)) << no;
    EXPECT_EQ(Space(2), "&nbsp;&nbsp;");
    EXPECT_EQ(Space(-1), "");
}

TEST_F(Access, MessageHelpersShowTextLiterally) {
    // Answers are button positions counted from 0, so 2 is Cancel, which getMsgBox1 turns into -1.
    model.headless.answers = {2};
    EXPECT_EQ(getMsgBox1("Save changes?"), -1);
    // Position 1 is No, returned as 0. That uses up the only answer, and the second box then
    // returns 1.
    model.headless.answers = {1};
    EXPECT_EQ(getMsgBox("Delete?"), 0);
    EXPECT_EQ(getMsgBox("Delete?"), 1);
    // setMsgBox turns a doubled percent sign into one, whereas MsgBox shows %d and %s as they
    // stand.
    setMsgBox("Line 438 cannot exceed 45%% of line 437.");
    MsgBox("Failed to validate C:%d%s.X09");
    auto& a = model.headless.alerts;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(a[3].message, "Line 438 cannot exceed 45% of line 437.");
    EXPECT_EQ(a[3].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(a[4].message, "Failed to validate C:%d%s.X09");
}

TEST(OrderedDictionary, RemovesEveryKeyOfTheRemovedObject) {
    MutableOrderedDictionary<int> d;
    int a = 1, b = 2;
    d.setObject(&a, "x");
    d.setObject(&b, "y");
    d.setObject(&a, "z");
    EXPECT_EQ(d.count(), 3u);
    // The list holds a, b, a. Removing position 0 drops both keys of a, but only that one
    // position, so b and a remain and the count is 2.
    d.removeObjectAtIndex(0);
    EXPECT_EQ(d.objectForKey("x"), nullptr);
    EXPECT_EQ(d.objectForKey("z"), nullptr);
    EXPECT_EQ(d.objectForKey("y"), &b);
    EXPECT_EQ(d.count(), 2u);
    d.setObject(&b, "w", 0);
    EXPECT_EQ(d.objectAtIndex(0), &b);
    // With b inserted in front the list is b, b, a. The comparison is negative when x goes first,
    // so the sort brings a, whose value is 1, to position 0.
    d.sortUsingSelector([](const int& x, const int& y) { return x - y; });
    EXPECT_EQ(*d.objectAtIndex(0), 1);
}

namespace {
class FilingCopy : public FormDataSFD {
public:
    void add_netfile_fields() override {
        // The base call must come first, because it empties the table: without that, a rebuild
        // would add 601 more rows to the old ones.
        FormDataSFD::add_netfile_fields();
        for (int i = 0; i < 600; ++i) add_netfile_field(std::to_string(i), "$", "(a,TA)");
        // This is row 600. The loop has already made a row named "266" at place 266, so names may
        // repeat and rows are reached by place.
        add_netfile_field("266", "$", "$line266", "M", "Missing.", "(a,TA)");
    }
};
}  // namespace

TEST_F(Access, FilingTableGrowsAndRebuilds) {
    FilingCopy copy;
    copy.init();
    EXPECT_EQ(copy.fieldCount, 601);  // more rows than the old fixed table held
    copy.setNetfileFieldName(600, "999");
    copy.setNetfileFieldMsg(600, "changed");
    EXPECT_EQ(copy.getNetfileFieldName(600), "999");
    // Rebuilding discards the name and message changed above, and row 600 has its declared texts
    // again.
    copy.add_netfile_fields();
    EXPECT_EQ(copy.fieldCount, 601);
    EXPECT_EQ(copy.getNetfileFieldName(600), "266");
    EXPECT_EQ(copy.getNetfileFieldMandatory(600), "M");
    EXPECT_EQ(copy.getNetfileFieldMsg(600), "Missing.");
    EXPECT_EQ(copy.getNetfileFieldName(601), "");

    setFieldValue("12.50", "a", "TA");
    model.f("TA", "a")->fieldDec = 0;
    // The amount is stored again because rounding is done as a text is stored. With no decimals
    // 12.50 rounds to 13, while getStringValue still gives 12.5.
    model.f("TA", "a")->setFieldValue("12.50");
    EXPECT_DOUBLE_EQ(copy.getRoundValue("a", "TA"), 13);
    EXPECT_DOUBLE_EQ(copy.getStringValue("a", "TA").doubleValue(), 12.5);
    model.addCopy("TS");
    model.addCopy("TS");
    for (int i = 0; i < 3; ++i) model.f("TS", "box", i)->setFieldValue(std::to_string(i + 1));
    // Copy and return are passed as texts here: copy 2 of return 0 holds 3.
    EXPECT_DOUBLE_EQ(copy.getRoundValue("box", "TS", "2", "0"), 3);
    auto* slipCopy = taxpayers[0]->form("TS")->copy(0);
    FilingCopy onSlip;
    // Borrowing the parent is enough to place this object in a return, so the sum runs over the
    // three TS copies: 1 + 2 + 3 = 6.
    onSlip.parent = slipCopy->parent;
    EXPECT_DOUBLE_EQ(onSlip.roundSumValue("box"), 6);
    EXPECT_DOUBLE_EQ(copy.roundSumValue("box", "TS"), 0);  // a copy outside any return reads nothing
}

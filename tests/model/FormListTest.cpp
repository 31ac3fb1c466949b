/*
 * Checks how a form list is read from text, how the next form to show is chosen, and how marking a
 * form as used sets up a deferred form. The first tests work on a formlist alone. The later ones
 * build a TestModel, whose returns each own a list, and go from a row found by indexOf to
 * setFormUsed and on to the form itself. They share global state such as the data folder, the
 * services and currTaxpayer, so a test that replaces one of the first two puts it back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/FormList.h"
#include "model/Startup.h"
#include "support/TestForms.h"

using namespace qm;

namespace {

struct Row {
    std::string name, type, multi, title;
};

// Rows are read through the list's own getters, so the comparison covers what callers of the list
// see.
std::vector<Row> rowsOf(const formlist& list) {
    std::vector<Row> out;
    for (int i = 0; i < list.iFormcount(); ++i)
        out.push_back({list.getForm(i), list.getFormType(i), list.getMulti(i), list.getFormTitle(i)});
    return out;
}

// EXPECT_EQ on two vectors of Row compares them element by element with this operator.
bool operator==(const Row& a, const Row& b) {
    return a.name == b.name && a.type == b.type && a.multi == b.multi && a.title == b.title;
}

}  // namespace

// A row is its first four words, split at single blanks and ended by CR LF. In the LF case the
// fourth word therefore runs on to the next blank and becomes "T\nB", and the words after it are
// ignored.
TEST(FormListText, ReadsRowsUpToTheFirstEmptyLine) {
    struct Case {
        const char* label;
        std::string text;
        std::vector<Row> rows;
    } cases[] = {
        {"extra words ignored, list ends at the empty line",
         "A D N Title\r\nB N Y Other words and here\r\n\r\nC N N Ignored\r\n",
         {{"A", "D", "N", "Title"}, {"B", "N", "Y", "Other"}}},
        {"last line without CR LF", "A D N Title\r\nB P N Last", {{"A", "D", "N", "Title"}, {"B", "P", "N", "Last"}}},
        {"two blanks give an empty word", "A  D N\r\n", {{"A", "", "D", "N"}}},
        {"a short line is skipped", "A D N Title\r\nB N\r\nC N N Third\r\n",
         {{"A", "D", "N", "Title"}, {"C", "N", "N", "Third"}}},
        {"empty text", "", {}},
        {"starts with an empty line", "\r\nA D N Title\r\n", {}},
        {"LF alone is not a line end", "A D N T\nB D N T\r\n", {{"A", "D", "N", "T\nB"}}},
    };
    for (const auto& c : cases) {
        // Each case gets a new list, so no row can come from the case before.
        formlist list;
        list.loadFormListText(c.text);
        // Row has no print function, so the label is what tells which case failed.
        EXPECT_EQ(rowsOf(list), c.rows) << c.label;
    }
}

TEST(FormListText, GrowsPastTwoHundredRowsAndReadsNothingOutsideTheRows) {
    std::string text;
    for (int i = 0; i < 450; ++i) text += "F" + std::to_string(i) + " N Y Title\r\n";
    formlist list;
    list.loadFormListText(text);
    ASSERT_EQ(list.iFormcount(), 450);
    EXPECT_EQ(list.getForm(449), "F449");
    // With 450 rows the last index is 449. An index equal to the count or below 0 reads as an
    // empty name, and a write outside the rows is ignored.
    EXPECT_EQ(list.getForm(450), "");
    EXPECT_EQ(list.getForm(-1), "");
    EXPECT_FALSE(list.getFormUsed(1000));
    list.setFormUsed(1000, true);  // nothing happens
    list.setFormUsed(-3, true);
    EXPECT_EQ(list.indexOf("F7"), 7);
    EXPECT_EQ(list.indexOf("nope"), -1);
}

TEST(FormListText, MissingFileLeavesTheListEmpty) {
    // The data folder is global, so it is put back at the end. The check between is an EXPECT
    // because a failed ASSERT would return before the folder is restored.
    std::string saved = dataFolder();
    setDataFolder("/nonexistent/quillmark/");
    formlist list;
    list.init();
    EXPECT_EQ(list.iFormcount(), 0);
    setDataFolder(saved);
}

TEST(FormListForwardOne, TakesTheNextShownFormOrID) {
    formlist list;
    list.loadFormListText(
        "T1 D N T1\r\nOPT N Y Opt\r\nKID C N Kid\r\nON428 P N On\r\nUSED N N Used\r\nLAST D N Last\r\n");
    // LAST is chosen though it was never marked as used: type D rows need no mark, while an N row
    // is passed over until it has one.
    EXPECT_EQ(list.forwardOne("T1"), "LAST");  // unused optional, child and provincial rows are skipped
    list.setFormUsed(list.indexOf("USED"), true);
    EXPECT_EQ(list.forwardOne("T1"), "USED");
    list.setFormUsed(list.indexOf("KID"), true);
    EXPECT_EQ(list.forwardOne("OPT"), "USED");  // a child form is never shown
    // "ID" is the answer both after the last row and for a name the list does not have.
    EXPECT_EQ(list.forwardOne("LAST"), "ID");
    EXPECT_EQ(list.forwardOne("NOTLISTED"), "ID");
}

namespace {

// Records every status text shown.
struct StatusLog : HeadlessServices {
    // Texts are kept in order, so a test can check the message and the empty text that follows it.
    std::vector<std::string> shown;
    void info(const std::string& text) override {
        shown.push_back(text);
        HeadlessServices::info(text);
    }
};

}  // namespace

TEST(FormListUse, FirstUseSetsUpADeferredFormOnce) {
    qmtest::TestModel model;
    StatusLog log;
    // The log replaces the model's services only after the model is built, so it holds just what
    // setFormUsed shows.
    setServices(&log);
    Taxpayer* tp = taxpayers[0].get();
    FormBase* td = tp->form("TD");
    ASSERT_TRUE(td->internalField);
    EXPECT_EQ(td->copy(0)->field("inner"), nullptr);
    int row = tp->formList.indexOf("TD");

    // The first use declares the internal fields, clears internalField and shows two status texts:
    // the message, then an empty one.
    tp->formList.setFormUsed(row, true);
    EXPECT_TRUE(tp->formList.getFormUsed(row));
    EXPECT_FALSE(td->internalField);
    EXPECT_NE(td->copy(0)->field("inner"), nullptr);
    EXPECT_EQ(log.shown, (std::vector<std::string>{"Init form TD...", ""}));

    // Taking the form out of use changes only its flag. The fields stay declared, so the next use
    // has nothing to set up and the log stays at two texts.
    tp->formList.setFormUsed(row, false);
    EXPECT_FALSE(tp->formList.getFormUsed(row));
    EXPECT_FALSE(td->internalField);  // stays set up
    tp->formList.setFormUsed(row, true);
    EXPECT_EQ(log.shown.size(), 2u);  // not set up again

    // The spouse's return keeps its own deferred form waiting.
    EXPECT_TRUE(taxpayers[1]->form("TD")->internalField);
    EXPECT_TRUE(modelFaults().empty());
    // The log is destroyed before the model, being declared after it, so the services must point
    // back to the model's own before the test ends.
    setServices(&model.headless);
}

TEST(FormListUse, SettingUpTheOtherReturnsFormWorksInThatReturn) {
    qmtest::TestModel model;
    Taxpayer* spouse = taxpayers[1].get();
    // The return that owns the list decides which form is set up, not currTaxpayer, which is 0
    // before and after.
    spouse->formList.setFormUsed(spouse->formList.indexOf("TD"), true);
    EXPECT_FALSE(spouse->form("TD")->internalField);
    EXPECT_TRUE(taxpayers[0]->form("TD")->internalField);
    EXPECT_EQ(currTaxpayer, 0);
}

// Reading a file and adding the spouse put the province's own forms in use in
// the return named, whichever return is current; text that is no province code
// puts none in use.
TEST(ProvinceForms, OnlyThatProvincesFormsGoInUseInThatReturn) {
    qmtest::TestModel model;
    Taxpayer* spouse = taxpayers[1].get();
    auto used = [](Taxpayer* t, const char* form) { return t->formList.getFormUsed(t->formList.indexOf(form)); };
    // "O" is the start of "ON" but no code itself, so a match on the first letters alone would
    // fail here.
    spouse->useProvinceForms("O");
    EXPECT_FALSE(used(spouse, "ON428"));
    spouse->useProvinceForms("ON");
    EXPECT_TRUE(used(spouse, "ON428"));
    EXPECT_FALSE(used(spouse, "AB428"));
    EXPECT_FALSE(used(taxpayers[0].get(), "ON428"));
    EXPECT_EQ(currTaxpayer, 0);
    EXPECT_TRUE(modelFaults().empty());
}

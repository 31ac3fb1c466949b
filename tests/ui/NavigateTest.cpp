// The navigation panel: rows of the form list (copies, child forms, a row for
// every copy), the double-click, the form and slip pop-ups with the programme
// statement rule, and the return selector adding and switching the spouse's return.
#include <nlohmann/json.hpp>

#include "EditorFixture.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "file/FileCommands.h"
#include "ui/ViewInterview.h"

namespace qmtest {
namespace {

// Drives the navigation panel with the select and double-click events its pop-ups and form list
// receive, then compares what the panel shows with the model behind it. An action is sent through
// a helper that lets the program settle, after which the tests read the rows, the selection, the
// alerts and the globals for the current form, copy and return. Those globals carry over from one
// step to the next within a test, so the order of steps matters. Answers to questions and panels
// are queued before the action that brings them up.
class Navigate : public EditorTest {
protected:
    // Adds a one-field page for each form these tests open, and the ID page under a second name.
    // WS gets none here, which the double-click test relies on for its message about a missing
    // page.
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        for (const char* f : {"T4", "T5", "S3", "T1163", "T2125", "MOTOR", "ON479"}) p[f] = formPage({"box14"});
        p["ID-ON"] = p["ID"];
        return p;
    }

    // The base set-up comes first because the loop below works on the returns it leaves in
    // qm::taxpayers.
    void SetUp() override {
        EditorTest::SetUp();
        // The answer flags and interview pages that adding the spouse's return touches.
        for (auto& t : qm::taxpayers) {
            t->interviewFlagsTree->addChild("spouse_together");
            // Starts set, so that the spouse test can see it cleared in both returns.
            t->interviewFlagsTree->addChild("only_person")->flag = true;
            for (const char* page : {"I1mn2", "I2mn1", "I5mn1"}) t->interviewPages->addChild(page);
        }
        // Drops whatever was recorded during set-up, so that a test checking modelFaults() at its
        // end sees only its own.
        qm::clearModelFaults();
    }
    qm::ViewNavigate& nav() { return main->navigate; }
    // Returns count from 0: 0 is the taxpayer's, 1 the spouse's. The selector's items are one
    // higher, its item 0 being blank.
    qm::Taxpayer* taxpayer(int r = 0) { return qm::taxpayerAt(r); }

    // Reads the rows through matrixCount and cellText, the panel's own account of them;
    // EveryCopyHasItsRow checks that the list control has the same number.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int k = 0; k < nav().matrixCount; ++k) out.push_back(nav().cellText(k));
        return out;
    }
    std::string selectedRow() { return nav().cellText(nav().lstTaxReturn.selectedRow()); }
    // The match is exact, so a child form is found only with its two leading spaces, as in "
    // MOTOR (1)". A text no row has gives -1, which a caller must check before using it as an
    // index.
    int rowOf(const std::string& text) {
        for (int k = 0; k < nav().matrixCount; ++k)
            if (nav().cellText(k) == text) return k;
        return -1;
    }


    // Takes the row as given: a rowOf that found nothing sends -1. Settling afterwards lets the
    // work the click set off finish before the test looks at the result.
    void doubleClick(int row) {
        nav().lstTaxReturn.handleEvent({{"type", "doubleClick"}, {"row", row}});
        settle();
    }
    // Finds the item by its title, so a test doesn't depend on the order of the items. A missing
    // title fails the test and returns from here without sending the event, but the calling test
    // still runs on.
    void choose(kit::PopUpButton& p, const std::string& title) {
        int i = p.indexOfItemWithTitle(title);
        ASSERT_GE(i, 0) << title;
        p.handleEvent({{"type", "select"}, {"index", i}});
        settle();
    }
    // Alerts pile up over a test, so an old message stays the last one when an action raises none.
    // To show that nothing was said, the tests compare the number of alerts instead.
    std::string lastAlert() { return hb->alerts().empty() ? "" : hb->alerts().back().message; }
};

// The names are chosen to lie close together: T4 is a slip and T4164 is not, T5 is and T5004 is
// not, T2202A is and T2202 is not. Matching on the first letters alone would fail here.
TEST(NavigateSlip, ByName) {
    for (const char* slip : {"T3", "T4", "T4A", "T4A(OAS)", "T5", "T5013A", "T5008", "RC210", "RC62", "RL-1", "T101",
                             "T2202A"})
        EXPECT_TRUE(qm::ViewNavigate::isSlip(slip)) << slip;
    for (const char* form : {"T4164", "T5004", "T1", "S3", "T2125", "RC6", "T2202", "RL-2", "ID"})
        EXPECT_FALSE(qm::ViewNavigate::isSlip(form)) << form;
}

TEST_F(Navigate, StartUpFillsPopUpsAndListsFixedForms) {
    const auto& forms = nav().cmbForm.items();
    // Stops the test before the fixed indexes below could read past the end.
    ASSERT_GE(forms.size(), 3u);
    EXPECT_EQ(forms[0], "");
    EXPECT_EQ(forms[1], "S3");
    auto has = [](const std::vector<std::string>& v, const char* s) { return std::find(v.begin(), v.end(), s) != v.end(); };
    EXPECT_TRUE(has(forms, "T1163"));
    EXPECT_TRUE(has(forms, "T4164"));
    EXPECT_FALSE(has(forms, "T4"));
    EXPECT_FALSE(has(forms, "ON428"));  // provincial forms are in neither pop-up
    const auto& slips = nav().cmbSlip.items();
    EXPECT_EQ(slips[0], "");
    EXPECT_TRUE(has(slips, "T4"));
    EXPECT_TRUE(has(slips, "RC62"));
    EXPECT_FALSE(has(slips, "T5004"));
    // Item 1 is the taxpayer's return; item 2 offers to add the spouse's until there is one, and
    // then stands for it.
    EXPECT_EQ(nav().cmbTaxpayer.items(), (std::vector<std::string>{"", "Taxpayer 1", "Add spouse return"}));
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 1);
    auto r = rows();
    ASSERT_GE(r.size(), 6u);
    EXPECT_EQ(r[0], "ID");
    EXPECT_TRUE(has(r, "S3 (1)"));
    // A fixed form such as S3 has its row from the start, while a slip gets one only once a copy
    // is added.
    EXPECT_FALSE(has(r, "T4 (1)"));
    EXPECT_EQ(selectedRow(), "ID");
}

TEST_F(Navigate, CopiesAndChildFormsGetTheirRows) {
    completeID();
    choose(nav().cmbSlip, "T5");
    choose(nav().cmbSlip, "T5");
    choose(nav().cmbSlip, "T5");
    auto r = rows();
    int first = rowOf("T5 (1)");
    ASSERT_GE(first, 0);
    EXPECT_EQ(r[static_cast<size_t>(first + 1)], "T5 (2)");
    EXPECT_EQ(r[static_cast<size_t>(first + 2)], "T5 (3)");
    EXPECT_EQ(selectedRow(), "T5 (3)");
    EXPECT_EQ(qm::currForm, "T5");
    // The row's number counts from 1 and the index from 0, so "T5 (3)" is copy 2.
    EXPECT_EQ(qm::currFormIndex, 2);

    // The second copy goes: the rows close up.
    qm::deleForm("T5", 1);
    // The copy was deleted in the model directly, so the list has to be built again before its
    // rows are read.
    nav().generateFormList();
    // Rows are numbered by position: with copy 1 gone, the former third copy becomes "T5 (2)" and
    // no "T5 (3)" is left.
    EXPECT_EQ(rowOf("T5 (2)"), first + 1);
    EXPECT_EQ(rowOf("T5 (3)"), -1);

    // Two statements, each with its motor-vehicle child form under it.
    hb->answerAlerts({"OK", "OK"});
    choose(nav().cmbForm, "T2125");
    choose(nav().cmbForm, "T2125");
    for (int copy : {0, 1}) {
        // coupleForms is given no copy number, so the statement the child form goes to is set here
        // as the current copy.
        qm::currFormIndex = copy;
        qm::coupleForms("motor", "X", "T2125", "MOTOR", qm::childSlotMotor);
    }
    int s = rowOf("T2125 (1)");
    ASSERT_GE(s, 0);
    r = rows();
    EXPECT_EQ(r[static_cast<size_t>(s + 1)], "  MOTOR (1)");
    EXPECT_EQ(r[static_cast<size_t>(s + 2)], "T2125 (2)");
    EXPECT_EQ(r[static_cast<size_t>(s + 3)], "  MOTOR (2)");
    // idForm takes the name without the indent that the row of a child form shows.
    nav().idForm("MOTOR (2)");
    EXPECT_EQ(nav().lstTaxReturn.selectedRow(), s + 3);
    // A text no row has leaves the selection.
    nav().idForm("T4 (9)");
    EXPECT_EQ(nav().lstTaxReturn.selectedRow(), s + 3);
    // The child row opens the child copy.
    doubleClick(s + 3);
    EXPECT_EQ(qm::currForm, "MOTOR");
    EXPECT_EQ(qm::currFormIndex, 1);
    EXPECT_EQ(shownFile(), "MOTOR.htm");
}

TEST_F(Navigate, EveryCopyHasItsRow) {
    completeID();
    const std::size_t copies = qm::maxFormCopies;
    // Calls the panel directly instead of going through the pop-up, once for each copy the limit
    // allows.
    for (std::size_t i = 0; i < copies; ++i) nav().selectForm("T4");
    ASSERT_EQ(taxpayer()->form("T4")->copyCount(), copies);
    const int last = rowOf("T4 (" + std::to_string(copies) + ")");
    ASSERT_GE(last, 0);
    EXPECT_EQ(nav().lstTaxReturn.numberOfRows(), nav().matrixCount);
    EXPECT_EQ(selectedRow(), "T4 (" + std::to_string(copies) + ")");  // the copy just added
    // Moves the selection off the copy just added, so that the double-clicks start from another
    // row.
    nav().lstTaxReturn.selectRow(0);
    doubleClick(rowOf("T4 (85)"));
    EXPECT_EQ(qm::currForm, "T4");
    EXPECT_EQ(qm::currFormIndex, 84);
    doubleClick(last);
    EXPECT_EQ(qm::currFormIndex, static_cast<int>(copies) - 1);
    // Row numbers run to matrixCount - 1; asking for the one after gives an empty text.
    EXPECT_EQ(nav().cellText(nav().matrixCount), "");
}

TEST_F(Navigate, DoubleClickOpensTheCopy) {
    // An incomplete identification form: its message, and the first row selected.
    nav().lstTaxReturn.selectRow(3);
    // No completeID yet, so opening T1 is refused. The selection goes to row 0, the ID form to be
    // completed, and not back to row 3, where it was.
    doubleClick(rowOf("T1"));
    EXPECT_EQ(lastAlert(), "Please select your marital status on Dec. 31.");
    EXPECT_EQ(nav().lstTaxReturn.selectedRow(), 0);
    EXPECT_EQ(qm::currForm, "ID");

    completeID();
    nav().cmbForm.selectItemAtIndex(1);  // the pop-ups go back to blank on a double-click
    doubleClick(rowOf("ID"));
    EXPECT_EQ(lastAlert(), "You are currently at form ID.");
    EXPECT_EQ(nav().cmbForm.indexOfSelectedItem(), 0);
    // Counted after the message about ID, so that opening T1 and the T4 copy can be shown to raise
    // no further alert.
    size_t alerts = hb->alerts().size();

    doubleClick(rowOf("T1"));
    EXPECT_EQ(hb->alerts().size(), alerts);
    EXPECT_EQ(qm::currForm, "T1");
    EXPECT_EQ(shownFile(), "T1.htm");
    EXPECT_EQ(selectedRow(), "T1");
    EXPECT_EQ(edit().lblPage.stringValue(), "T1");

    // A multi-copy row is always loaded again.
    choose(nav().cmbSlip, "T4");
    EXPECT_EQ(selectedRow(), "T4 (1)");
    // Registering the event handler marks a page load: one more call after the double-click shows
    // that the page was loaded again although it was already the one shown.
    int loads = callsOf("registerEventHandler", "");
    doubleClick(rowOf("T4 (1)"));
    EXPECT_EQ(hb->alerts().size(), alerts);
    EXPECT_EQ(callsOf("registerEventHandler", ""), loads + 1);
    EXPECT_EQ(qm::currFormIndex, 0);

    // A form whose page file is missing says so and stays where it was.
    doubleClick(rowOf("WS"));
    EXPECT_EQ(lastAlert(), "Form WS can't be shown: this version of Quillmark has no page for it yet.");
    EXPECT_EQ(qm::currForm, "T4");
    EXPECT_EQ(selectedRow(), "T4 (1)");

    // A single click only commits the field being typed.
    alerts = hb->alerts().size();
    nav().lstTaxReturn.handleEvent({{"type", "select"}, {"row", rowOf("T1")}});
    settle();
    EXPECT_EQ(qm::currForm, "T4");
    EXPECT_EQ(hb->alerts().size(), alerts);
}

TEST_F(Navigate, FormPopUpsSwitchOnAddCopiesAndRefuse) {
    completeID("QC");
    struct Case {
        const char* province;
        const char* form;
        const char* message;
    };
    // Together the cases cover both pairs of statements: QC and NT are refused either, BC is sent
    // from T1163/T1164 to T1273/T1274, and ON and PE the other way round.
    const Case refusals[] = {
        {"QC", "T1163", "Residents of QC can't use AgriStability and AgriInvest Programs form."},
        {"NT", "T1274", "Residents of NT can't use AgriStability and AgriInvest Programs form."},
        {"BC", "T1164", "Use form T1273/T1274 instead of T1163/T1164."},
        {"ON", "T1273", "Use form T1163/T1164 instead of T1273/T1274."},
        {"PE", "T1274", "Use form T1163/T1164 instead of T1273/T1274."},
    };
    for (const Case& c : refusals) {
        // Set directly in the global, which the rule reads, so the ID form needn't be filled in
        // again for each case.
        qm::currProvince = c.province;
        choose(nav().cmbForm, c.form);
        EXPECT_EQ(lastAlert(), c.message) << c.province << " " << c.form;
        // A refusal has to come before the form is put in use, or its row would appear in the
        // list.
        EXPECT_FALSE(taxpayer()->formList.find(c.form)->used) << c.form;
    }

    qm::currProvince = "ON";
    choose(nav().cmbSlip, "T4");
    choose(nav().cmbForm, "T1163");
    EXPECT_TRUE(taxpayer()->formList.find("T1163")->used);
    EXPECT_EQ(nav().cmbSlip.indexOfSelectedItem(), 0);  // the other pop-up goes back to blank
    EXPECT_EQ(nav().cmbForm.indexOfSelectedItem(), 0);  // and so does this one, to its title
    EXPECT_EQ(qm::currForm, "T1163");
    EXPECT_EQ(selectedRow(), "T1163");
    EXPECT_TRUE(qm::viewInterview->noEditReload);
    choose(nav().cmbForm, "T1163");
    EXPECT_EQ(lastAlert(), "T1163 can't have more than one copy.");
    EXPECT_EQ(taxpayer()->form("T1163")->copyCount(), 1u);

    // S3 is a fixed form: each choice adds a copy.
    choose(nav().cmbForm, "S3");
    // S3 already had its first copy as a fixed form, so the first choice makes two.
    EXPECT_EQ(taxpayer()->form("S3")->copyCount(), 2u);
    EXPECT_EQ(selectedRow(), "S3 (2)");
    EXPECT_EQ(qm::currFormIndex, 1);

    // The blank item resets the other pop-up and does nothing else.
    choose(nav().cmbSlip, "T4");
    // Counted after the T4 just added, so that the blank item can be shown to add nothing.
    size_t t4 = taxpayer()->form("T4")->copyCount();
    size_t alerts = hb->alerts().size();
    choose(nav().cmbForm, "");
    EXPECT_EQ(nav().cmbSlip.indexOfSelectedItem(), 0);
    EXPECT_EQ(taxpayer()->form("T4")->copyCount(), t4);
    EXPECT_EQ(hb->alerts().size(), alerts);
    EXPECT_EQ(qm::currForm, "T4");
}

TEST_F(Navigate, ARefusedEntryCancelsEveryAction) {
    completeID();
    show("T1");
    type("line128", "12abc");
    // Puts the keyboard back in the box holding the refused text, so that each action below has to
    // take that entry first and stops when it can't.
    web().simulateFocus(el("line128"));
    doubleClick(rowOf("S1"));
    EXPECT_EQ(qm::currForm, "T1");
    choose(nav().cmbSlip, "T4");
    EXPECT_FALSE(taxpayer()->formList.find("T4")->used);
    // Married is entered so that a missing marital status can't be what stops the spouse's return.
    enter("ID", "married", "X");
    choose(nav().cmbTaxpayer, "Add spouse return");
    EXPECT_EQ(qm::taxpayerNumber, 1);
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 2);  // left on the item chosen
    // No message about the spouse means the command stopped at the refused entry, before its own
    // checks and its question.
    for (const auto& a : hb->alerts()) EXPECT_EQ(a.message.find("spouse"), std::string::npos) << a.message;
}

TEST_F(Navigate, PopUpsNeedACompleteIdentification) {
    choose(nav().cmbSlip, "T4");
    EXPECT_EQ(lastAlert(), "Please select your marital status on Dec. 31.");
    EXPECT_FALSE(taxpayer()->formList.find("T4")->used);
}

TEST_F(Navigate, SpouseReturnRefusedWithoutMaritalStatusOrProvince) {
    choose(nav().cmbTaxpayer, "Add spouse return");
    EXPECT_EQ(lastAlert(),
              "You should be married or living common-law to add your spouse's return.\nEnter your marital status in form ID.");
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 1);
    EXPECT_EQ(qm::taxpayerNumber, 1);

    // With the marital status given, the next check is reached: the two are made in this order,
    // the province second.
    enter("ID", "common_law", "X");
    choose(nav().cmbTaxpayer, "Add spouse return");
    EXPECT_EQ(lastAlert(),
              "Select your residence on December 31 on form ID. You cannot change the field after adding your spouse's return.");
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 1);

    // No to the question: still one return, the marital status kept.
    completeID();
    // completeID leaves the return married, as the next test shows, so common-law is entered again
    // for the status checked at the end.
    enter("ID", "common_law", "X");
    hb->answerAlerts({"No"});
    choose(nav().cmbTaxpayer, "Add spouse return");
    EXPECT_NE(lastAlert().find("Please confirm you want to add your spouse's return."), std::string::npos);
    EXPECT_EQ(qm::taxpayerNumber, 1);
    EXPECT_EQ(qm::currTaxpayer, 0);
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 1);
    EXPECT_EQ(nav().cmbTaxpayer.items()[2], "Add spouse return");
    // 2 is common-law here; the next test gets 1 for married.
    EXPECT_EQ(qm::thisWorkBook->maritalStatus, 2);
}

TEST_F(Navigate, AddingTheSpouseReturnAndSwitching) {
    completeID("ON");
    enter("ID", "spouse_SIN", "046454286");
    enter("ID", "spouse_first_name", "Marie");
    enter("ID", "spouse_DOB_year", "1962");
    enter("ID", "spouse_DOB_month", "4");
    enter("ID", "spouse_DOB_day", "9");
    enter("ID", "street", "12 Elm St");
    enter("ID", "city", "Ottawa");
    enter("ID", "postal_code", "K1A0B1");
    // Set only in the taxpayer's return, to show below that it isn't copied into the spouse's.
    qm::setFieldValue("X", "line391_yes", "S6", 0, 0);
    ASSERT_TRUE(taxpayer()->formList.find("ON479")->used);
    qm::setFieldValue("250", "line6033", "ON479", 0, 0);
    // Empty beforehand, so the X found later can only come from adding the spouse's return.
    ASSERT_TRUE(qm::getFieldValue("claim303", "S1", 0, 0).isEmptyText());

    hb->answerAlerts({"Yes"});
    choose(nav().cmbTaxpayer, "Add spouse return");
    EXPECT_EQ(qm::taxpayerNumber, 2);
    EXPECT_EQ(qm::currTaxpayer, 1);
    EXPECT_EQ(nav().cmbTaxpayer.items()[2], "Taxpayer 2");
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 2);
    EXPECT_TRUE(edit().mnuFormSpouse.validate());
    EXPECT_EQ(qm::thisWorkBook->maritalStatus, 1);

    // Reads from return 1, the spouse's, and from the ID form unless another is named.
    auto spouse = [](const char* field, const char* form = "ID") {
        return qm::getFieldValue(field, form, 0, 1).stringValue();
    };
    EXPECT_EQ(spouse("SIN"), "046454286");
    EXPECT_EQ(spouse("first_name"), "Marie");
    EXPECT_EQ(qm::getFieldValue("DOB_year", "ID", 0, 1).intValue(), 1962);
    EXPECT_EQ(qm::getFieldValue("DOB_month", "ID", 0, 1).intValue(), 4);
    EXPECT_EQ(qm::getFieldValue("DOB_day", "ID", 0, 1).intValue(), 9);
    EXPECT_EQ(spouse("street"), "12 Elm St");
    EXPECT_EQ(spouse("city"), "Ottawa");
    EXPECT_EQ(spouse("dec31_province"), "ON");
    EXPECT_EQ(spouse("married"), "X");
    EXPECT_EQ(spouse("last_name"), "");
    // The spouse's Ontario forms are in use and the couple's claims settled.
    for (const char* f : {"ON428", "ON479"}) EXPECT_TRUE(taxpayer(1)->formList.find(f)->used) << f;
    // The 250 stays with the taxpayer who claimed it and is not claimed a second time by the
    // spouse.
    EXPECT_EQ(qm::getFieldValue("line6033", "ON479", 0, 1).doubleValue(), 0);
    EXPECT_EQ(qm::getFieldValue("line6033", "ON479", 0, 0).doubleValue(), 250);
    EXPECT_EQ(qm::getFieldValue("claim303", "S1", 0, 0).stringValue(), "X");
    EXPECT_EQ(spouse("line391_yes", "S6"), "");
    EXPECT_EQ(spouse("line382_yes", "S6"), "X");
    EXPECT_EQ(qm::getFieldValue("line382_yes", "S6", 0, 0).stringValue(), "X");
    // Each return keeps its own flags, so both have to be changed when the couple is formed.
    for (int r : {0, 1}) {
        ASSERT_NE(taxpayer(r)->interviewFlags("spouse_together"), nullptr);
        EXPECT_TRUE(taxpayer(r)->interviewFlags("spouse_together")->flag);
        EXPECT_TRUE(taxpayer(r)->interviewFlags("spouse_together")->disabled);
        EXPECT_FALSE(taxpayer(r)->interviewFlags("only_person")->flag);
    }
    // The spouse's interview restarts at the identification page.
    EXPECT_EQ(taxpayer(1)->interviewPages->currPage, "I2mn1");
    EXPECT_EQ(qm::viewInterview->pageShown, "I2mn1");
    EXPECT_EQ(rows()[0], "ID");
    EXPECT_EQ(qm::currForm, "ID");

    // The current return again: nothing but the chart.
    choose(nav().cmbTaxpayer, "Taxpayer 2");
    EXPECT_EQ(qm::currTaxpayer, 1);

    // Back to the taxpayer's return: its forms listed, its interview restarted.
    choose(nav().cmbSlip, "T4");
    // The slip was added while the spouse's return was current, so its row belongs there and is
    // gone once the taxpayer's return is shown.
    EXPECT_GE(rowOf("T4 (1)"), 0);
    // The taxpayer's item named after the person: the selector stays on the return shown.
    qm::services().setTaxpayerItem(1, "Anne Tremblay");
    // The 1 passed above is an item of the selector, not a return: the taxpayer's item was renamed
    // while item 2 stayed selected.
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 2);
    // Set to another page, so that finding I2mn1 after the switch shows the interview was really
    // restarted.
    qm::viewInterview->pageShown = "I5mn1";
    choose(nav().cmbTaxpayer, "Anne Tremblay");
    EXPECT_EQ(qm::currTaxpayer, 0);
    EXPECT_EQ(rowOf("T4 (1)"), -1);
    EXPECT_EQ(qm::viewInterview->pageShown, "I2mn1");
    EXPECT_TRUE(qm::viewInterview->loadByNavigate);
    EXPECT_FALSE(qm::inBatch);
    EXPECT_EQ(selectedRow(), "ID");
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(qm::modelFaults().empty()) << qm::modelFaults().front();
}


TEST_F(Navigate, AFailedOpenLeavesTheWindowShowingTheReturnAsItWas) {
    completeID();
    enter("ID", "first_name", "Anne");
    enter("ID", "last_name", "Tremblay");
    choose(nav().cmbSlip, "T4");
    ASSERT_EQ(nav().cmbTaxpayer.items()[1], "Anne Tremblay");
    ASSERT_GE(rowOf("T4 (1)"), 0);
    // The rows and the selection are kept from before the attempt, to be compared after it.
    const std::vector<std::string> listed = rows();
    const std::string shown = selectedRow();
    const std::string damaged = (dir / "damaged.X09").string();
    // Neither element is closed, so parsing fails. The stream is a temporary and closes at the end
    // of this statement, which puts the text in the file before it is opened.
    std::ofstream(damaged) << "<file><return>";
    // Marked as saved so that opening doesn't first ask about saving, for which no answer is
    // queued.
    qm::thisWorkBook->saved = true;
    hb->answerPanels({damaged});
    qm::fileCommands().openTaxFile();
    settle();
    // rfind with position 0 tests only the start of the message; the rest is left unchecked.
    EXPECT_EQ(lastAlert().rfind("Failed to parse ", 0), 0u) << lastAlert();

    EXPECT_EQ(nav().cmbTaxpayer.items()[1], "Anne Tremblay");
    EXPECT_EQ(nav().cmbTaxpayer.indexOfSelectedItem(), 1);
    EXPECT_EQ(rows(), listed);
    EXPECT_EQ(selectedRow(), shown);
    EXPECT_EQ(edit().infoBox.stringValue(), "");
    EXPECT_EQ(qm::getFieldValue("first_name", "ID", 0, 0).stringValue(), "Anne");
    // The return was never saved under a name, so it must still have the name of a new file and
    // not that of the damaged one.
    EXPECT_EQ(qm::thisWorkBook->taxFileName, qm::newTaxFileName);
}

}  // namespace
}  // namespace qmtest

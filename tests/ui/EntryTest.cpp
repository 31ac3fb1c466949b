// The road of one typed value through the editor: accepted, blank, refused in
// an input box (focus back after 0.1 s, other fields ignored), refused in a
// selection list (page restored), and the page rewrite after a change.
#include <functional>

#include "EditorFixture.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "ui/AppDelegate.h"

namespace qmtest {
namespace {

class Entry : public EditorTest {};

TEST_F(Entry, AcceptedAmountIsStoredFormattedAndRewritesDependants) {
    show("T1");
    ASSERT_EQ(shownFile(), "T1.htm");
    struct Case {
        const char* text;
        std::string line128;  // stored display text
        bool unsaved;
    };
    const Case cases[] = {
        {"1000", qm::formatNumber(1000, 2), true},
        {"  2500 ", qm::formatNumber(2500, 2), true},
        {"   ", "", true},  // blanks only: cleared without a message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qm::thisWorkBook->saved = true;
        type("line128", c.text);
        EXPECT_TRUE(hb->alerts().empty());
        EXPECT_TRUE(qm::validation);
        EXPECT_FALSE(qm::validationError);
        EXPECT_EQ(qm::findField("line128", "T1")->dispValue(), c.line128);
        // The page shows the model's display texts, the typed box and the total alike.
        EXPECT_EQ(el("line128").value(), qm::findField("line128", "T1")->dispValue());
        EXPECT_EQ(el("line150").value(), qm::findField("line150", "T1")->dispValue());
        EXPECT_EQ(qm::thisWorkBook->saved, !c.unsaved);
    }
    // Total income followed each entry.
    type("line128", "1000");
    EXPECT_EQ(qm::findField("line150", "T1")->numValue, 1000);
    EXPECT_NE(el("line150").value(), "");
}

TEST_F(Entry, RetypingTheShownTextChangesNothing) {
    show("T1");
    type("line128", "1000");
    qm::thisWorkBook->saved = true;
    web().takeOperations();
    type("line128", el("line128").value());
    EXPECT_TRUE(qm::thisWorkBook->saved);
    // No rewrite: nothing goes to the page.
    EXPECT_TRUE(web().takeOperations().empty());
}

TEST_F(Entry, RefusedInputKeepsFocusAndIgnoresOtherFieldsUntilCorrected) {
    show("T1");
    type("line128", "1000");
    type("line128", "12abc");
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_FALSE(qm::validation);
    EXPECT_TRUE(qm::validationError);
    EXPECT_EQ(qm::findField("line128", "T1")->numValue, 1000);  // old value kept
    EXPECT_EQ(el("line128").value(), "12abc");                   // refused text stays in the box

    // The focus comes back only after 0.1 s.
    EXPECT_EQ(callsOf("setInputElementFocus", "line128"), 0);
    kit::Application::shared().advanceClock(0.05);
    EXPECT_EQ(callsOf("setInputElementFocus", "line128"), 0);
    kit::Application::shared().advanceClock(0.06);
    EXPECT_EQ(callsOf("setInputElementFocus", "line128"), 1);

    // Another field's entry is ignored while the refusal is pending: its box
    // is held at its value (nothing shows as entered that the return lacks)
    // and the focus goes back to the refused field.
    type("line156", "300");
    EXPECT_EQ(qm::findField("line156", "T1")->dispValue(), "");
    EXPECT_EQ(el("line156").value(), "");
    EXPECT_EQ(callsOf("setInputElementFocus", "line128"), 2);
    EXPECT_EQ(hb->alerts().size(), 1u);

    // A command is refused too: the page gives up the field, which is refused again.
    web().simulateFocus(el("line128"));
    EXPECT_FALSE(qm::validateField());
    EXPECT_EQ(hb->alerts().size(), 2u);

    // Corrected: accepted, and the other fields count again.
    type("line128", "700");
    EXPECT_TRUE(qm::validation);
    EXPECT_FALSE(qm::validationError);
    EXPECT_EQ(qm::findField("line128", "T1")->numValue, 700);
    type("line156", "300");
    EXPECT_EQ(qm::findField("line156", "T1")->numValue, 300);
    EXPECT_EQ(hb->alerts().size(), 2u);
}

TEST_F(Entry, RefusedInputThenBlankClearsThePendingRefusal) {
    show("T1");
    type("line128", "abc");
    EXPECT_FALSE(qm::validation);
    type("line128", "");
    EXPECT_TRUE(qm::validation);
    EXPECT_EQ(hb->alerts().size(), 1u);
}

TEST_F(Entry, RefusedChoiceRestoresThePageAndLeavesNothingPending) {
    // The identification page is shown at start-up.
    ASSERT_EQ(qm::currForm, "ID");
    choose("DOB_month", "12");
    EXPECT_EQ(qm::findField("DOB_month", "ID")->dispValue(), "12");
    choose("DOB_month", "13");
    EXPECT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(qm::findField("DOB_month", "ID")->dispValue(), "12");
    EXPECT_EQ(el("DOB_month").value(), "12");
    EXPECT_TRUE(qm::validation);
    EXPECT_FALSE(qm::validationError);
    EXPECT_FALSE(kit::Application::shared().hasPendingTimers());
    // Other fields are not blocked.
    type("DOB_year", "1960");
    EXPECT_EQ(qm::findField("DOB_year", "ID")->dispValue(), "1960");

    // A choice made while a typed entry is refused is held too: the list
    // shows the return's value again.
    type("DOB_year", "19x0");
    ASSERT_FALSE(qm::validation);
    choose("DOB_month", "2");
    EXPECT_EQ(qm::findField("DOB_month", "ID")->dispValue(), "12");
    EXPECT_EQ(el("DOB_month").value(), "12");
}

// A list takes a choice made with its keys when the typing pauses or the list
// is left; a command coming before that (its key equivalent) takes the choice
// first, as it takes a box's entry, and a refused one is put back.
TEST_F(Entry, CommandTakesTheChoiceOfTheListBeingTyped) {
    ASSERT_EQ(qm::currForm, "ID");
    web().simulateFocus(el("DOB_month"));
    web().simulateInput(el("DOB_month"), "12");
    EXPECT_TRUE(qm::validateField());
    EXPECT_EQ(qm::findField("DOB_month", "ID")->dispValue(), "12");

    // The list as the return holds it: nothing to take.
    qm::thisWorkBook->saved = true;
    EXPECT_TRUE(qm::validateField());
    EXPECT_TRUE(qm::thisWorkBook->saved);

    web().simulateInput(el("DOB_month"), "13");
    EXPECT_TRUE(qm::validateField());
    EXPECT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(qm::findField("DOB_month", "ID")->dispValue(), "12");
    EXPECT_EQ(el("DOB_month").value(), "12");
    EXPECT_TRUE(qm::validation);
}

TEST_F(Entry, EventsOfAPageNoLongerShownAreDropped) {
    show("T1");
    std::uint64_t old = web().generation();
    show("T1", 0, 2);
    ASSERT_NE(web().generation(), old);
    nlohmann::json stale = {{"generation", old}, {"event", "call"}, {"object", "EditForward"},
                            {"method", "eventBlur"}, {"args", {"line128"}}};
    EXPECT_FALSE(web().handlePageEvent(stale));
}

TEST_F(Entry, QuitAsksAboutUnsavedChangesAndRefusedEntries) {
    show("T1");
    qm::AppDelegate* d = qm::appDelegate.get();
    ASSERT_EQ(kit::Application::shared().delegate(), d);
    // Nothing changed: quits without a question.
    EXPECT_TRUE(d->applicationShouldTerminate());
    EXPECT_TRUE(hb->alerts().empty());

    type("line128", "1000");
    hb->answerAlerts({"Cancel"});
    EXPECT_FALSE(d->applicationShouldTerminate());
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_NE(hb->alerts()[0].message.find("Do you want to save the changes"), std::string::npos);
    hb->answerAlerts({"No"});
    EXPECT_TRUE(d->applicationShouldTerminate());

    // A refused value in the box being typed keeps the application running.
    type("line128", "x1");
    web().simulateFocus(el("line128"));
    std::size_t before = hb->alerts().size();
    EXPECT_FALSE(d->applicationShouldTerminate());
    EXPECT_EQ(hb->alerts().size(), before + 1);
}

// A text longer than its box is refused with a word, never cut: not by the
// page (it sets the box no maxlength), nor here when an old page still carries
// one. The box keeps what was typed, to be corrected.
class BoxLength : public EditorTest {
protected:
    std::string lengthsList() override { return "ID\tfirst_name\t20\nT1\tline128\t14\n"; }
};

TEST_F(BoxLength, LongerTextIsRefusedWithAWordAndKeptInTheBox) {
    const std::string longName(30, 'A'), fullName(20, 'B');
    el("first_name").setAttribute("maxlength", "20");
    type("first_name", "ANNE");
    type("first_name", longName);
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(hb->alerts()[0].message, "The text is longer than the 20 characters its box holds.");
    EXPECT_FALSE(qm::validation);
    EXPECT_EQ(el("first_name").value(), longName);
    EXPECT_EQ(qm::findField("first_name", "ID")->value, "ANNE");

    // Corrected in the box to what it holds: taken as typed.
    type("first_name", fullName);
    EXPECT_EQ(hb->alerts().size(), 1u);
    EXPECT_TRUE(qm::validation);
    EXPECT_EQ(qm::findField("first_name", "ID")->value, fullName);
    EXPECT_EQ(el("first_name").value(), fullName);
}

// An amount has no length but its size: a pasted amount longer than its box
// is taken whole, never cut to a smaller figure.
TEST_F(BoxLength, LongerAmountIsTakenWhole) {
    show("T1");
    el("line128").setAttribute("maxlength", "14");
    type("line128", "1,234,567,890.12");
    EXPECT_TRUE(hb->alerts().empty());
    EXPECT_DOUBLE_EQ(qm::findField("line128", "T1")->numValue, 1234567890.12);
}

// An amount shown with its commas and cents may be longer than the box takes
// from the keyboard: leaving the box sends it back unchanged, never cut.
TEST_F(Entry, ShownAmountLongerThanItsBoxIsNotCut) {
    show("T1");
    el("line128").setAttribute("maxlength", "14");
    type("line128", "1891728393.77");
    ASSERT_EQ(qm::findField("line128", "T1")->dispValue(), qm::formatNumber(1891728393.77, 2));
    type("line128", el("line128").value());
    EXPECT_DOUBLE_EQ(qm::findField("line128", "T1")->numValue, 1891728393.77);
    EXPECT_TRUE(hb->alerts().empty());
}

// The window moved to another browser tab, which never showed what was typed
// here: an entry under way or refused goes, and the next command (a Save's
// validation) in the new tab enters and refuses nothing.
TEST_F(Entry, WhatTheTabBeforeTypedGoesWhenTheWindowMoves) {
    show("T1");
    type("line128", "1000");
    struct Case {
        const char* what;
        std::function<void()> typing;
    } cases[] = {
        {"typed, not left", [&] { web().simulateFocus(el("line116")); web().simulateInput(el("line116"), "25x"); }},
        {"refused", [&] { type("line116", "25x"); web().simulateFocus(el("line116")); }},
    };
    for (const Case& c : cases) {
        const std::size_t alerts = hb->alerts().size();
        c.typing();
        web().dropPendingEntry();
        settle();
        kit::Application::shared().advanceClock(0.2);
        EXPECT_TRUE(qm::validation) << c.what;
        EXPECT_EQ(el("line116").value(), "") << c.what;
        const int focusBack = callsOf("setInputElementFocus", "line116");
        EXPECT_TRUE(qm::validateField()) << c.what;
        EXPECT_EQ(callsOf("setInputElementFocus", "line116"), focusBack) << c.what;
        EXPECT_EQ(hb->alerts().size() - alerts, std::string(c.what) == "refused" ? 1u : 0u) << c.what;
        EXPECT_EQ(qm::findField("line116", "T1")->dispValue(), "") << c.what;
        EXPECT_EQ(qm::findField("line128", "T1")->numValue, 1000) << c.what;
    }
}

}  // namespace
}  // namespace qmtest

// What the interview pages' links, icons, questions and copy lists do to the
// model, and which form copy the editor shows after a page has loaded, over
// the real model and page tree.
#include <functional>
#include <optional>
#include <vector>

#include "interview/Interview.h"
#include "interview/InterviewTestModel.h"
#include "interview/LinkProtocol.h"
#include "interview/PageDecoration.h"
#include "model/FormBase.h"
#include "model/FormData.h"

using namespace qm;
using namespace qmtest;

namespace {

class LinkProtocol : public InterviewTestModel {
protected:
    void SetUp() override {
        InterviewTestModel::SetUp();
        identify("ON");
        currProvince = "ON";
        currForm = "ID";
        currFormIndex = 0;
        currPageIndex = 1;
        interviewFormIndex = kNoInterviewCopy;
        localTaxpayer = 0;
        pageIndexChanged = false;
    }
    void TearDown() override {
        interviewFormIndex = kNoInterviewCopy;
        currProvince.clear();
        InterviewTestModel::TearDown();
    }
    void onPage(const char* page) { pages(0).currPage = page; }
    int copies(const char* form) { return static_cast<int>(tp(0)->form(form)->copyCount()); }
    std::string lastAlert() { return ui.alerts.empty() ? std::string() : ui.alerts.back().message; }
};

TEST_F(LinkProtocol, OnlyWebAddressesGoToTheBrowser) {
    const std::pair<const char*, bool> cases[] = {
        {"http://www.cra-arc.gc.ca/", true}, {"https://example.ca/a?b=1", true}, {"HTTPS://EXAMPLE.CA", true},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},    {"http://a b", false},
        {"http://", false},                   {"ftp://host/x", false},           {"", false},
        {"https://x\n", false},
    };
    for (const auto& [address, web] : cases) EXPECT_EQ(isWebAddress(address), web) << address;
}

TEST_F(LinkProtocol, ErrorLinksOpenTheFormPageAndBlock) {
    onPage("I2mn1");
    // A form not shown: its copy 0 and the page the id names; the same link again only highlights.
    auto t = errorLink("T1_line150");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->form, "T1");
    EXPECT_EQ(t->block, "line150");
    EXPECT_EQ(t->copy, 0);
    EXPECT_EQ(t->page, 1);
    EXPECT_TRUE(t->show);
    EXPECT_EQ(currForm, "T1");
    t = errorLink("T1_line150");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->show);
    t = errorLink("T1_line300_3");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->page, 3);
    EXPECT_TRUE(t->show);
    EXPECT_EQ(currPageIndex, 3);
    // The province's own schedule, and Quebec refused.
    currProvince = "NS";
    t = errorLink("provS11_top");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->form, "NS(S11)");
    currProvince = "QC";
    EXPECT_FALSE(errorLink("provS11_top"));
    EXPECT_EQ(lastAlert(), "Quillmark does not support QC provincial forms.");
    // A form that does not exist.
    EXPECT_FALSE(errorLink("NOSUCH_top"));
    EXPECT_EQ(lastAlert(), "Can't locate NOSUCH (1)");
}

TEST_F(LinkProtocol, ErrorLinksCheckTheChosenCopy) {
    use("T2125");
    tp(0)->addForm("T2125");
    onPage("I3mn022");  // a page of a chosen T2125 copy
    pages(0).findPage2("I3mn022")->formName = "T2125";
    interviewFormIndex = 1;
    auto t = errorLink("T2125_partA");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->copy, 1);
    EXPECT_EQ(currFormIndex, 1);
    // A chosen copy beyond the form's copies is refused, with the 0-based index.
    interviewFormIndex = 4;
    const int before = currFormIndex;
    EXPECT_FALSE(errorLink("T2125_partA"));
    EXPECT_EQ(lastAlert(), "Can't locate T2125 (4)");
    EXPECT_EQ(currFormIndex, before);
    // The page's form lacks the chosen copy while the linked form has it: its copy, not a crash.
    interviewFormIndex = 1;
    pages(0).findPage2("I3mn022")->formName = "T1";
    EXPECT_TRUE(errorLink("T2125_partB"));
}

TEST_F(LinkProtocol, GoLinksChooseTheCopyAndThePages) {
    use("T2125");
    tp(0)->addForm("T2125");
    EXPECT_EQ(goLink("go_T2125_2"), "I3mn022");
    EXPECT_EQ(interviewFormIndex, 1);
    EXPECT_EQ(currFormIndex, 1);
    EXPECT_EQ(pages(0).currPage, "I3mn022");
    EXPECT_TRUE(pages(0).getShowed("I3mn022"));
    for (InterviewPages* sibling : pages(0).findPage2("I3mn022")->parent->children)
        EXPECT_EQ(sibling->formName, "T2125") << sibling->pageName;
    EXPECT_EQ(goLink("GO_T2125"), "I3mn022");
    EXPECT_EQ(interviewFormIndex, 0);
    EXPECT_EQ(goLink("go_NOSUCH_1"), "");
    EXPECT_EQ(pages(0).currPage, "I3mn022");
}

TEST_F(LinkProtocol, AStatementAddedFromItsActivityPageCountsThatIncome) {
    struct Case {
        const char* page;
        const char* ticked;  // the box of the new copy that is ticked, "" for none
    } cases[] = {{"I3mn021", "part1"}, {"I3mn031", "part2"}, {"I3mn002", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        pages(0).currPage = c.page;
        ASSERT_TRUE(addCopy("T2125"));
        const int copy = copies("T2125") - 1;
        for (const char* box : {"part1", "part2"})
            EXPECT_EQ(getFieldValue(box, "T2125", copy, 0).stringValue(), std::string(box) == c.ticked ? "X" : "")
                << box;
    }
}

TEST_F(LinkProtocol, CopyLinksAddingAndDeletingCopies) {
    EXPECT_EQ(copyLink("form_T4", "T4 (2)"), std::make_pair(std::string("T4"), 1));
    EXPECT_EQ(copyLink("form_T4", "T4"), std::make_pair(std::string("T4"), 0));
    EXPECT_EQ(copyLink("form_T4", "T4 (0)"), std::make_pair(std::string("T4"), 0));

    // The first copy of an optional form puts it in use; the next one is a new copy.
    EXPECT_TRUE(addCopy("T4"));
    EXPECT_TRUE(addCopy("T4"));
    EXPECT_EQ(copies("T4"), 2);
    // A single-copy form in use takes no second copy.
    use("S10");
    ASSERT_EQ(copies("S10"), 1);
    EXPECT_FALSE(addCopy("S10"));
    EXPECT_EQ(lastAlert(), "S10 can't have more than one copy.");
    EXPECT_EQ(copies("S10"), 1);

    // Dropping the second T4 on the bin and confirming deletes copy index 1.
    enter("T4", "box14", "222", 1);
    auto buffer = dragText("form_T4", "T4 (2)");
    ASSERT_TRUE(buffer);
    EXPECT_EQ(*buffer, "T4 (2)");
    ui.answers.push_back(0);  // Yes
    EXPECT_TRUE(dropCopy(*buffer));
    EXPECT_EQ(lastAlert(), "T4 (2) will be permanently deleted.");
    EXPECT_EQ(copies("T4"), 1);
    // Declined: nothing changes.
    addCopy("T4");
    ui.answers.push_back(1);  // No
    EXPECT_FALSE(dropCopy("T4 (2)"));
    EXPECT_EQ(copies("T4"), 2);
    // A form of the province of residence is refused; an element that is no copy link drags nothing.
    EXPECT_FALSE(dropCopy("ON428 (1)"));
    EXPECT_EQ(lastAlert(), "You can't delete ON428 (1)");
    EXPECT_FALSE(dragText("go_T4", "T4 (1)"));
    EXPECT_FALSE(dragText("form_", ""));
    EXPECT_FALSE(dropCopy(""));
}

TEST_F(LinkProtocol, QuestionsSetAndClearTheirFlags) {
    ASSERT_NE(flag("spouse_together"), nullptr);
    answerRadio("spouse_togetherYes");
    EXPECT_TRUE(flag("spouse_together")->flag);
    EXPECT_TRUE(radioTicked("spouse_togetherYes"));
    EXPECT_FALSE(radioTicked("spouse_togetherNo"));
    answerRadio("spouse_togetherNo");
    EXPECT_FALSE(flag("spouse_together")->flag);
    EXPECT_TRUE(radioTicked("spouse_togetherNo"));

    EXPECT_TRUE(answerCheckbox("spouse_together", true));
    EXPECT_TRUE(checkboxTicked("spouse_together"));
    // Unticking asks; No keeps the flag, Yes clears it.
    ui.answers.push_back(1);  // No
    EXPECT_TRUE(answerCheckbox("spouse_together", false));
    EXPECT_TRUE(flag("spouse_together")->flag);
    ui.answers.push_back(0);  // Yes
    EXPECT_FALSE(answerCheckbox("spouse_together", false));
    EXPECT_FALSE(flag("spouse_together")->flag);
}

TEST_F(LinkProtocol, WalkBackFromTheSummaryAfterAProvinceChange) {
    const int slot = provinceSlot(0);
    ASSERT_GT(slot, 0);
    ASSERT_TRUE(linkProvPages("ON", slot, 0));
    ASSERT_TRUE(linkProvPages("ON", slot, 1));
    onPage("I5mn1");
    currProvince = "NS";  // changed since the province's pages were linked
    const WalkStep step = walkBack("I5mn1");
    EXPECT_EQ(step.page, "I4mn30");
    EXPECT_FALSE(step.returnChanged);
    EXPECT_NE(pages(0).findPage2("I4mn41NS"), nullptr);
    // Forward from the start marks the page shown.
    onPage("I1mn1");
    const WalkStep first = walkForward("I1mn1");
    EXPECT_EQ(first.page, "I1mn2");
    EXPECT_TRUE(pages(0).getShowed("I1mn2"));
}

// ----- the editor after a page has loaded -----

struct FollowUpCase {
    const char* what;
    const char* page;
    InterviewLoadState state;
    const char* currFormBefore;
    int currFormIndexBefore;
    int chosen;
    bool indexChanged;
    std::vector<std::pair<std::string, int>> shown;
    bool noEditReloadAfter;
};

TEST_F(LinkProtocol, EditorFollowUp) {
    use("T2125");
    tp(0)->addForm("T2125");
    tp(0)->addForm("T2125");
    pages(0).findPage2("I3mn022")->formName = "T2125";
    const std::vector<FollowUpCase> cases = {
        {"page without a form shows BLANK", "I3mn001", {}, "T1", 0, kNoInterviewCopy, false, {{"BLANK", 0}}, false},
        {"noEditReload keeps the editor", "I3mn001", {true, false, false, false}, "T1", 0, 0, false, {}, true},
        {"srcFieldSpouse is used once", "I2mn1", {false, true, false, true}, "T1", 0, 0, false, {}, true},
        {"walk to another form, no copy chosen", "I3mn022", {false, false, false, true}, "T1", 0, kNoInterviewCopy,
         false, {{"T2125", 0}}, false},
        {"walk to a fixed-copy page of the chosen copy", "I3mn022", {false, false, false, true}, "T1", 0, 2, false,
         {{"T2125", 2}}, false},
        {"a changed page without loadByNavigate", "I3mn022", {}, "T1", 0, 2, false, {}, false},
        {"same form, another chosen copy", "I3mn022", {}, "T2125", 0, 1, false, {{"T2125", 1}}, false},
        {"same form and copy", "I3mn022", {}, "T2125", 1, 1, false, {}, false},
        {"the walk moved the editor to page 1", "I3mn022", {false, false, false, true}, "T2125", 1, 1, true,
         {{"T2125", 1}}, false},
        {"go-link shows the page's form", "I3mn022", {false, false, true, false}, "T2125", 1, 1, false,
         {{"T2125", 1}}, false},
        {"go-link to a page without a form shows the editor's page", "I3mn001", {true, false, true, false}, "T1", 0,
         0, false, {{"T1-3", 0}}, true},
    };
    for (const FollowUpCase& c : cases) {
        onPage(c.page);
        currForm = c.currFormBefore;
        currFormIndex = c.currFormIndexBefore;
        interviewFormIndex = c.chosen;
        pageIndexChanged = c.indexChanged;
        localTaxpayer = 0;
        InterviewLoadState s = c.state;
        std::vector<std::pair<std::string, int>> shown;
        editorFollowUp(s, "T1-3", [&](const std::string& form, int copy) { shown.emplace_back(form, copy); });
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(s.noEditReload, c.noEditReloadAfter) << c.what;
        EXPECT_FALSE(s.srcFieldSpouse) << c.what;
    }
}

TEST_F(LinkProtocol, ChildFormPagesShowTheChildOfTheChosenCopy) {
    use("T2125");
    tp(0)->addForm("T2125");
    onPage("I3mn025");  // H1: the first child slot of the chosen T2125 copy
    InterviewPages* node = pages(0).currPageNode();
    ASSERT_TRUE(node && node->childForm);
    node->formName = "T2125";
    // Without a child in the slot there is nothing to show.
    EXPECT_FALSE(localFormCopy("T2125", 1));
    // A page that is no child-form page shows the copy itself.
    onPage("I3mn022");
    EXPECT_EQ(localFormCopy("T2125", 1), std::make_optional(std::make_pair(std::string("T2125"), 1)));
}

}  // namespace

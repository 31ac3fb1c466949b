// The interview's walk over the real page tree, with one and two returns, and
// the quick-jump list built from the pages visited.
#include <functional>
#include <set>

#include "interview/Interview.h"
#include "interview/InterviewCallbacks.h"
#include "interview/InterviewTestModel.h"
#include "interview/LinkProtocol.h"
#include "interview/PageDecoration.h"
#include "interview/QuickJump.h"
#include "model/Provinces.h"
#include "model/Validation.h"

using namespace qm;
using namespace qmtest;

namespace {

class InterviewWalk : public InterviewTestModel {
protected:
    // A married couple, the spouse's return added by the walk from "I2mn2".
    void walkIntoACouple() {
        identify("ON");
        enter("ID", "married", "X");
        pages(0).currPage = "I2mn1";
        ASSERT_EQ(nextAt(), "I2mn2/0");
        flag("spouse_together")->flag = true;
        ASSERT_EQ(nextAt(), "I2mn1/1");
    }
    void go(const char* page, int ret = 0) {
        currTaxpayer = ret;
        pages(ret).currPage = page;
    }
};

}  // namespace

TEST_F(InterviewWalk, OneReturnWalksThroughIdentificationAndBack) {
    identify();
    ASSERT_EQ(pages(0).currPage, "I1mn1");
    // Single: the spouse's pages are skipped.
    for (const char* expected : {"I1mn2/0", "I2mn1/0", "I2mn3/0", "I2mn6/0", "I2mn4/0", "I3mn001/0", "I3mn002/0"})
        EXPECT_EQ(nextAt(), expected);
    for (const char* expected : {"I3mn001/0", "I2mn4/0", "I2mn6/0", "I2mn3/0", "I2mn1/0", "I1mn2/0", "I1mn1/0"})
        EXPECT_EQ(backAt(), expected);
    EXPECT_EQ(back(), "") << "nothing comes before the start page";
    EXPECT_EQ(pages(0).currPage, "I1mn1");
}

TEST_F(InterviewWalk, TheForeignPropertyPageAnswersOnTheT1) {
    identify();
    for (const char* expected : {"I1mn2/0", "I2mn1/0", "I2mn3/0", "I2mn6/0"}) ASSERT_EQ(nextAt(), expected);
    EXPECT_EQ(pages(0).findPage2("I2mn6")->formName, "T1");  // the form that holds line 266 is beside the page
    auto box = [](const char* name) { return getFieldValue(name, "T1", 0, 0).stringValue(); };
    EXPECT_FALSE(radioTicked("field_foreign_property_yes") || radioTicked("field_foreign_property_no"));
    answerRadio("field_foreign_property_no");
    EXPECT_EQ(box("foreign_property_no"), "X");
    EXPECT_TRUE(radioTicked("field_foreign_property_no"));
    EXPECT_FALSE(radioTicked("field_foreign_property_yes"));
    answerRadio("field_foreign_property_yes");  // the pair stays exclusive, as on the form
    EXPECT_EQ(box("foreign_property_yes"), "X");
    EXPECT_EQ(box("foreign_property_no"), "");
    EXPECT_FALSE(thisWorkBook->saved);
    // A name that is no box of the page's form answers nothing.
    answerRadio("field_no_such_box");
    EXPECT_TRUE(modelFaults().empty());
}

TEST_F(InterviewWalk, IncompleteIdentificationStopsEveryStepButTheFirstTwo) {
    EXPECT_EQ(nextAt(), "I1mn2/0");
    EXPECT_EQ(nextAt(), "I2mn1/0");
    EXPECT_EQ(nextAt(), "I2mn1/0");
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_EQ(ui.alerts.back().message, "Please select your marital status on Dec. 31.");
    enter("ID", "single", "X");
    EXPECT_EQ(nextAt(), "I2mn1/0");
    EXPECT_EQ(ui.alerts.back().message, "Please enter your date of birth.");
}

TEST_F(InterviewWalk, TheWalkAddsTheSpouseAndVisitsSpousePagesInBothTurns) {
    walkIntoACouple();
    EXPECT_EQ(taxpayerNumber, 2);
    EXPECT_EQ(thisWorkBook->maritalStatus, 1);
    EXPECT_EQ(getFieldValue("married", "ID", 0, 1).stringValue(), "X");
    EXPECT_EQ(getFieldValue("dec31_province", "ID", 0, 1).stringValue(), "ON");
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(flag("spouse_together", r)->flag && flag("spouse_together", r)->disabled) << r;
        EXPECT_FALSE(flag("only_person", r)->flag) << r;
    }
    EXPECT_TRUE(pages(1).getShowed("I2mn2"));
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:2 Taxpayer 2"));
    EXPECT_TRUE(ui.hasEvent("switchTaxpayer:1"));
    EXPECT_EQ(pages(1).currPage, "I2mn1");

    // The spouse's identification, then each turn of the questions page.
    enter("ID", "DOB_year", "1962", 0, 1);
    enter("ID", "DOB_day", "3", 0, 1);
    for (const char* expected : {"I2mn3/0", "I2mn3/1", "I2mn6/0", "I2mn6/1", "I2mn4/0"}) EXPECT_EQ(nextAt(), expected);
    for (const char* expected : {"I2mn6/1", "I2mn6/0", "I2mn3/1", "I2mn3/0", "I2mn1/1", "I2mn1/0"})
        EXPECT_EQ(backAt(), expected);
    EXPECT_EQ(pages(0).currPage, "I2mn1");
    EXPECT_EQ(pages(1).currPage, "I2mn1");
}

TEST_F(InterviewWalk, ASpousePageShownInTheSpousesTurnOnly) {
    walkIntoACouple();
    enter("ID", "DOB_year", "1962", 0, 1);
    // Business activities: only the spouse's flags are set.
    flag("Self-employement", 1)->flag = true;
    flag("Business", 1)->flag = true;
    go("I3mn02");
    EXPECT_EQ(nextAt(), "I3mn021/1");
    EXPECT_EQ(pages(1).currPage, "I3mn021");
}

TEST_F(InterviewWalk, MultiCopyPagesAndArrivalOnAForm) {
    identify();
    flag("Self-employement")->flag = true;
    flag("Business")->flag = true;
    // After the last sub-page the walk returns to the multi-copy page.
    go("I3mn027");
    EXPECT_EQ(nextAt(), "I3mn021/0");

    // A page of an optional form puts it in use once; a fixed-copy page keeps the editor's copy.
    taxpayers[0]->addForm("T2125");
    currFormIndex = 1;
    currPageIndex = 2;
    interviewFormIndex = 1;
    ui.events.clear();
    go("I3mn022");
    EXPECT_EQ(nextAt(), "I3mn023/0");
    EXPECT_EQ(currFormIndex, 1);
    EXPECT_EQ(currPageIndex, 2);
    EXPECT_EQ(interviewFormIndex, 1);

    // A page that works on copy 0 resets the editor.
    pageIndexChanged = false;
    go("I3mn27");
    EXPECT_EQ(nextAt(), "I3mn28/0");
    EXPECT_EQ(currFormIndex, 0);
    EXPECT_EQ(currPageIndex, 1);
    EXPECT_EQ(interviewFormIndex, 0);
    EXPECT_TRUE(pageIndexChanged);

    const int row = tp(0)->formList.indexOf("T1-M");
    ASSERT_FALSE(tp(0)->formList.getFormUsed(row));
    ui.events.clear();
    go("I3mn331");
    EXPECT_EQ(nextAt(), "I3mn332/0");
    EXPECT_TRUE(tp(0)->formList.getFormUsed(row));
    EXPECT_TRUE(ui.hasEvent("generateFormList:"));
    ui.events.clear();
    go("I3mn331");
    EXPECT_EQ(nextAt(), "I3mn332/0");
    EXPECT_FALSE(ui.hasEvent("generateFormList:"));
    // A page without a form shows the blank page.
    go("I6mn2");
    EXPECT_EQ(nextAt(), "I6mn3/0");
    EXPECT_EQ(currForm, "BLANK");
    EXPECT_EQ(next(), "") << "nothing follows the last page";
}

TEST_F(InterviewWalk, ThePageAfterTheFederalCreditsIsTheProvincesTopicsPage) {
    identify("NS");
    go("I4mn30");
    EXPECT_EQ(nextAt(), "I4mn40NS/0");
    for (int r = 0; r < 2; ++r) EXPECT_EQ(pages(r).children.objectAtIndex(19)->pageName, "I4mn40NS") << r;
    flag("NSLowIncome")->flag = true;
    EXPECT_EQ(nextAt(), "I4mn41NS/0");
    EXPECT_EQ(backAt(), "I4mn40NS/0");

}

TEST_F(InterviewWalk, WithoutAProvinceLinkedTheSlotIsPassedBy) {
    identify("NS");
    go("I4mn36");
    EXPECT_EQ(nextAt(), "I5mn1/0");
    // Back over the province pages: the callback of "I4mn36" links the province on the way.
    EXPECT_EQ(backAt(), "I4mn30/0");
    EXPECT_EQ(pages(0).children.objectAtIndex(19)->pageName, "I4mn40NS");
}

TEST_F(InterviewWalk, QuickJumpListsVisitedPagesAndJumpsToTheirReturn) {
    walkIntoACouple();
    for (const char* p : {"I3mn11", "I3mn111", "I3mn122", "I4mn41ON", "I4mn41AB"}) pages(0).setShowed(p);
    pages(1).setShowed("I3mn24");
    pages(1).setShowed("I3mn26");
    pages(0).setShowed("I3mn22");  // below a multi-copy page never shown

    jumplist1();
    std::vector<std::string> top;
    for (const auto& e : quickJumpPages->children) top.push_back(e->pageName);
    // The start page never; the next two always; the province filter keeps Ontario's only.
    EXPECT_EQ(top, (std::vector<std::string>{"I1mn2", "I2mn1", "I3mn11", "I3mn24"}));
    QuickJumpPages* investment = quickJumpPages->findPage("I3mn11");
    ASSERT_EQ(investment->children.size(), 2u);
    EXPECT_EQ(investment->children[0]->pageName, "I3mn111");
    EXPECT_EQ(investment->children[1]->pageName, "I3mn122");
    EXPECT_EQ(quickJumpPages->findPage("I3mn22"), nullptr);
    EXPECT_EQ(ui.status, "");

    // A page reached while the list is open goes in at its place.
    pages(0).setShowed("I3mn124");
    add_point("I3mn124");
    pages(0).setShowed("I3mn123");
    add_point("I3mn123");
    ASSERT_EQ(investment->children.size(), 4u);
    EXPECT_EQ(investment->children[2]->pageName, "I3mn123");
    EXPECT_EQ(investment->children[3]->pageName, "I3mn124");

    // Each entry says whose return it opens.
    EXPECT_EQ(jumpLabel(quickJumpPages->findPage("I3mn26")), quickJumpPages->findPage("I3mn26")->title + " (spouse)");
    const std::string own = quickJumpPages->findPage("I3mn122")->title;
    setFieldValue("", "first_name", "ID", 0, 0);
    setFieldValue("", "last_name", "ID", 0, 0);
    EXPECT_EQ(jumpLabel(quickJumpPages->findPage("I3mn122")), own + " (taxpayer)");
    setFieldValue("Anne", "first_name", "ID", 0, 0);
    setFieldValue("Roy", "last_name", "ID", 0, 0);
    EXPECT_EQ(jumpLabel(quickJumpPages->findPage("I3mn122")), own + " (Anne Roy)");

    // A page shown only in the spouse's return opens in the spouse's return.
    currTaxpayer = 0;
    interviewFormIndex = 3;
    EXPECT_EQ(quickJumpTo(quickJumpPages->findPage("I3mn26")), "I3mn26");
    EXPECT_EQ(currTaxpayer, 1);
    EXPECT_EQ(pages(1).currPage, "I3mn26");
    EXPECT_EQ(interviewFormIndex, 0);
    EXPECT_EQ(quickJumpTo(quickJumpPages->findPage("I3mn122")), "I3mn122");
    EXPECT_EQ(currTaxpayer, 0);
    // The title row and a greyed page jump nowhere.
    EXPECT_EQ(quickJumpTo(quickJumpPages.get()), "");
    pages(0).setShowed("I3mn2");
    auto greyed = QuickJumpPages::new_page("I3mn2", "", true);
    EXPECT_EQ(quickJumpTo(greyed.get()), "");
    EXPECT_EQ(pages(0).currPage, "I3mn122");
}

// Every page has a text in the quick-jump list: the tree's title where the
// page tables give one, else the title its page shows; no row is empty.
TEST_F(InterviewWalk, EveryPageOfTheQuickJumpListHasAText) {
    std::vector<InterviewPages*> all;
    std::function<void(InterviewPages&)> collect = [&](InterviewPages& node) {
        for (InterviewPages* c : node.children) {
            if (!c->pageName.empty()) all.push_back(c);
            collect(*c);
        }
    };
    collect(pages(0));
    for (const Province& p : provinces) {
        all.push_back(pages(0).provincePages(p.code)->objectAtIndex(0));
        collect(*all.back());
    }
    for (const InterviewPages* p : all) {
        EXPECT_FALSE(describedTitle(p->pageName).empty()) << p->pageName << " shows no title";
        EXPECT_NE(jumpTitle(*p), p->pageName) << p->pageName;
    }
    EXPECT_EQ(jumpTitle(*pages(0).findPage2("I3mn7")), "Other employment income");
    EXPECT_EQ(jumpTitle(*pages(0).findPage2("I3mn01")), "Employment Topics");

    identify("ON");
    linkProvPages("ON", provinceSlot(0), 0);
    for (InterviewPages* p : all) p->showed = true;
    jumplist1();
    int rows = 0;
    std::function<void(const QuickJumpPages&)> check = [&](const QuickJumpPages& entry) {
        for (const auto& c : entry.children) {
            ++rows;
            EXPECT_NE(c->title, "") << c->pageName;
            EXPECT_NE(c->title, c->pageName);
            check(*c);
        }
    };
    check(*quickJumpPages);
    EXPECT_GT(rows, 150);
}

TEST_F(InterviewWalk, EveryConditionalPageHasItsCallbackAndEveryCallbackItsPage) {
    std::set<std::string> names, conditional;
    std::function<void(InterviewPages&)> collect = [&](InterviewPages& node) {
        for (InterviewPages* c : node.children) {
            names.insert(c->pageName);
            if (c->condition_show && !c->pageName.empty()) conditional.insert(c->pageName);
            collect(*c);
        }
    };
    collect(pages(0));
    for (const Province& p : provinces) {
        InterviewPages* topics = pages(0).provincePages(p.code)->objectAtIndex(0);
        names.insert(topics->pageName);
        collect(*topics);
    }
    for (const std::string& name : conditional)
        EXPECT_NE(Interview_callbacks::findPageCondition(name), nullptr) << "no callback for page " << name;
    // Every callback bears the name of a page, but one that the Yukon set once
    // had, three dependant questions no page asks and the two shared by the
    // statement pages.
    std::set<std::string> without;
    for (const std::string& name : Interview_callbacks::pageConditionNames())
        if (!names.count(name)) without.insert(name);
    EXPECT_EQ(without, (std::set<std::string>{"I4mn44YT", "I4mn4", "I4mn5", "I4mn6", "IfCCA", "IfMotor"}));
}

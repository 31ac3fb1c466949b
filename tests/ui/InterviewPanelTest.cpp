// The interview panel on the headless kit with the real interview and form
// pages: every page loads and is filled without a fault, what the filling
// writes into a page, and what the page's clicks, drags and drops do.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include "EditorFixture.h"
#include "interview/Interview.h"
#include "interview/QuickJump.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/InterviewFlags.h"
#include "model/LifeCycle.h"
#include "model/Provinces.h"
#include "model/SpouseReturn.h"
#include "model/Validation.h"
#include "ui/Controllers.h"
#include "ui/InterviewForward.h"
#include "ui/ViewNavigate.h"
#include "ui/ViewInterview.h"

namespace qmtest {
namespace {

class InterviewPanel : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The real interview and form pages, beside the fixture's.
        const fs::path real(savedDataFolder);
        fs::copy(real / "Interview", dir / "config/Interview", fs::copy_options::recursive);
        fs::copy(real / "Forms", dir / "config/Forms",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        qm::clearModelFaults();
        // Generated pages go to the test's own folder, never the user's.
        if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCache = old;
        ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
        page().setOtherFolder(qm::generatedPagesFolder());  // as the program does at its start
    }
    void TearDown() override {
        if (oldCache) ::setenv("XDG_CACHE_HOME", oldCache->c_str(), 1);
        else ::unsetenv("XDG_CACHE_HOME");
        qm::interviewFormIndex = qm::kNoInterviewCopy;
        EditorTest::TearDown();
    }

    std::optional<std::string> oldCache;

    qm::ViewInterview& iv() { return main->interview; }
    kit::WebView& page() { return iv().webView; }
    qm::InterviewPages& root(int r = 0) { return *qm::taxpayerAt(r)->interviewPages; }

    // The interview on a page, as the walk leaves it: the current page node and the page loaded.
    void open(const std::string& name) {
        root(qm::currTaxpayer).currPage = name;
        iv().loadPage1(name);
        settle();
    }
    kit::dom::Element byId(const std::string& tag, const std::string& id) {
        for (const auto& e : page().document()->getElementsByTagName(tag))
            if (e.idName() == id) return e;
        return {};
    }
    kit::dom::Element iconTitled(const std::string& title) {
        for (const auto& e : page().document()->getElementsByTagName("img"))
            if (e.getAttribute("title") == title) return e;
        return {};
    }
    // The page hands a click on an element to its script object.
    void click(const kit::dom::Element& e, bool ticked = false) {
        ASSERT_TRUE(e);
        page().simulateCall("InterviewForward", "eventLinkClick",
                            {e.localName(), std::to_string(page().document()->indexOf(e)), ticked ? "1" : "0"});
        settle();
    }
    std::string shownPage() { return iv().getUrl(); }
    void writePage(const std::string& name, const std::string& html) {
        std::ofstream(dir / "config/Interview" / (name + ".htm")) << html;
    }
    // Every page of the taxpayer's tree and of the thirteen province sets.
    std::vector<qm::InterviewPages*> allPages() {
        std::vector<qm::InterviewPages*> out;
        std::function<void(qm::InterviewPages&)> walk = [&](qm::InterviewPages& node) {
            for (qm::InterviewPages* c : node.children) {
                if (!c->pageName.empty()) out.push_back(c);
                walk(*c);
            }
        };
        walk(root());
        for (const qm::Province& p : qm::provinces) {
            qm::InterviewPages* topics = root().provincePages(p.code)->objectAtIndex(0);
            out.push_back(topics);
            walk(*topics);
        }
        return out;
    }
};

TEST_F(InterviewPanel, EveryPageLoadsAndIsFilledForEitherReturn) {
    completeID("ON");
    enter("ID", "first_name", "Ann");
    qm::joinSpouseReturn();
    settle();
    ASSERT_EQ(qm::taxpayerNumber, 2);
    const std::vector<qm::InterviewPages*> pages = allPages();
    ASSERT_GT(pages.size(), 300u);
    int filled = 0;
    for (int r = 0; r < 2; ++r) {
        qm::currTaxpayer = r;
        for (qm::InterviewPages* p : pages) {
            // A province's pages are in the walk once its set is in the province slot.
            const std::string& name = p->pageName;
            if (std::isalpha(static_cast<unsigned char>(name.back()))) {
                ASSERT_TRUE(qm::linkProvPages(name.substr(name.size() - 2), qm::provinceSlot(r), r)) << name;
            }
            const std::size_t calls = hb->scriptCalls().size();
            open(p->pageName);
            if (shownPage() != p->pageName) {
                ADD_FAILURE() << p->pageName << " did not load";
                continue;
            }
            bool registered = false;
            for (std::size_t i = calls; i < hb->scriptCalls().size(); ++i)
                registered |= hb->scriptCalls()[i].function == "registerEventHandler";
            EXPECT_TRUE(registered) << p->pageName << " (return " << r << ")";
            EXPECT_EQ(page().scriptObject("InterviewForward"), iv().interviewForward.get());
            ++filled;
        }
    }
    EXPECT_EQ(filled, static_cast<int>(2 * pages.size()));
    for (const std::string& f : qm::modelFaults()) ADD_FAILURE() << f;
    for (const auto& a : hb->alerts()) ADD_FAILURE() << "alert: " << a.message;
}

TEST_F(InterviewPanel, TheFillingOfOnePage) {
    const std::string html =
        "<html><head></head><body style=\"margin:0\">"
        "<p><span id=\"couple\">who</span> <span id=\"couple1\">you</span> <span id=\"couple2\">spouse</span>"
        " <span id=\"formAlias\">form</span></p>"
        "<span id=\"showfield_line150\"><b>income</b>text</span>"
        "<span id=\"showfield_line101\"><b>employment</b></span>"
        "<span id=\"fieldvalue_line101\">kept</span><span id=\"fieldvalue_line128\">kept</span>"
        "<ul id=\"form_T4\"></ul><ul id=\"form_T5\"></ul><ul id=\"form_S3A\"></ul>"
        "<a id=\"couple\" href=\"#\">both</a><table><tr id=\"second\"><td>x</td></tr></table>"
        "<input type=\"radio\" id=\"spouse_togetherYes\"/><input type=\"radio\" id=\"spouse_togetherNo\"/>"
        "<input type=\"checkbox\" id=\"maritalStatus\"/>"
        "</body></html>";
    writePage("I3mnT1", html);
    root().newPage("I3mnT1", "T1", "Test", {});
    completeID("ON");
    enter("ID", "first_name", "Ann");
    enter("ID", "last_name", "Lee");
    enter("T1", "line101", "0.50");
    qm::taxpayerAt(0)->addForm("T4");
    qm::taxpayerAt(0)->addForm("T4");
    qm::taxpayerAt(0)->interviewFlags("maritalStatus")->flag = true;
    qm::taxpayerAt(0)->interviewFlags("maritalStatus")->disabled = true;
    qm::interviewFormIndex = 0;
    open("I3mnT1");
    ASSERT_EQ(shownPage(), "I3mnT1");
    // One return: the couple rows are hidden, only the taxpayer named.
    EXPECT_EQ(byId("span", "couple").innerHTML(), "who");
    EXPECT_EQ(byId("span", "couple1").innerHTML(), "Ann Lee");
    EXPECT_EQ(byId("span", "couple1").style(), ";color:#008000");
    EXPECT_EQ(byId("span", "couple2").innerHTML(), "spouse");
    EXPECT_EQ(byId("span", "formAlias").innerHTML(), "(T11)");
    EXPECT_EQ(byId("a", "couple").style(), ";display:none");
    EXPECT_EQ(byId("tr", "second").style(), ";display:none");
    EXPECT_EQ(page().document()->body().style(), "margin:0");
    // Blocks: an empty line and one of 0.50 hide their children; a field's text fills its span.
    EXPECT_EQ(byId("span", "showfield_line150").children()[0].style(), ";display:none");
    EXPECT_EQ(byId("span", "showfield_line101").children()[0].style(), ";display:none");
    EXPECT_EQ(byId("span", "fieldvalue_line128").innerHTML(), "kept");
    EXPECT_EQ(byId("span", "fieldvalue_line101").innerHTML(), "0.50");
    // Copy lists: a slip without go icons, an empty list of a form not in use left alone.
    const std::string t4 = byId("ul", "form_T4").innerHTML();
    EXPECT_NE(t4.find("T4 (2)"), std::string::npos) << t4;
    EXPECT_EQ(t4.find("circle3"), std::string::npos) << t4;
    EXPECT_EQ(byId("ul", "form_T5").innerHTML(), "");
    // Questions.
    EXPECT_TRUE(byId("input", "spouse_togetherNo").hasAttribute("checked"));
    EXPECT_FALSE(byId("input", "spouse_togetherYes").hasAttribute("checked"));
    EXPECT_TRUE(byId("input", "maritalStatus").hasAttribute("checked"));
    EXPECT_TRUE(byId("input", "maritalStatus").hasAttribute("disabled"));
    EXPECT_EQ(iv().tbsInterview.selectedSegment(), 2);

    // Two returns, the spouse's turn: the spouse named in blue on a pale yellow page, split icons on T5.
    qm::joinSpouseReturn();
    enter("T1", "line101", "1.00");
    qm::taxpayerAt(1)->addForm("T5");
    qm::taxpayerAt(1)->addForm("T5");
    qm::currTaxpayer = 1;
    root(1).newPage("I3mnT1", "T1", "Test", {});
    open("I3mnT1");
    EXPECT_EQ(byId("span", "couple").innerHTML(), "Taxpayer 2");
    EXPECT_EQ(byId("span", "couple").style(), ";color:#0000FF");
    EXPECT_EQ(byId("span", "formAlias").style(), ";color:#0000FF");
    EXPECT_EQ(page().document()->body().style(), "margin:0;background:#FFFFC0");
    EXPECT_EQ(byId("a", "couple").style(), "");
    const std::string t5 = byId("ul", "form_T5").innerHTML();
    EXPECT_NE(t5.find("split_T5_2"), std::string::npos) << t5;
    EXPECT_NE(t5.find("opacity:.3;"), std::string::npos) << t5;
}

// What speaks of the person's spouse shows to a married or common-law person,
// alone or with the spouse's return; the spouse's tick box and what speaks of
// two returns only with two. Each status is entered as a person enters it and
// the page shown again, so a change of status shows at the next load.
TEST_F(InterviewPanel, SpouseTopicsFollowTheMaritalStatus) {
    completeID("ON");
    enter("ID", "first_name", "Ann");
    // An element is seen when no element around it is hidden.
    auto seen = [&](const std::string& tag, const std::string& id) {
        kit::dom::Element e = byId(tag, id);
        if (!e) return false;
        for (; e; e = e.parentElement())
            if (e.style().find("display:none") != std::string::npos) return false;
        return true;
    };
    struct Case {
        const char* status;  // the box ticked on the identification, or "spouse's return"
        bool ownBox, spouseBox;
    };
    const Case cases[] = {
        {"single", false, false},
        {"married", true, false},
        {"common_law", true, false},
        {"separated", false, false},
        {"spouse's return", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        if (std::string(c.status) == "spouse's return") {
            enter("ID", "married", "X");
            ASSERT_EQ(qm::addSpouseReturn(), qm::SpouseReturnResult::Added);
            qm::currTaxpayer = 0;
        } else {
            enter("ID", c.status, "X");
        }
        open("I4mn20");
        ASSERT_EQ(shownPage(), "I4mn20");
        for (const char* topic : {"spouseAmount", "spouseTransfer"}) {
            EXPECT_EQ(seen("input", std::string(topic) + "_1"), c.ownBox) << topic;
            EXPECT_EQ(seen("input", std::string(topic) + "_2"), c.spouseBox) << topic;
        }
        // A topic of every person keeps its own box, and the spouse's with two returns.
        EXPECT_TRUE(seen("input", "under18_1"));
        EXPECT_EQ(seen("input", "under18_2"), c.spouseBox);
        open("I4mn21");
        EXPECT_EQ(seen("a", "DONATION_toSpouse"), c.ownBox);
    }
    // The spouse's return, married too, shows the same rows in its own turn.
    qm::currTaxpayer = 1;
    open("I4mn20");
    EXPECT_TRUE(seen("input", "spouseAmount_2"));
}

TEST_F(InterviewPanel, ValueSpansOnAPageWithoutAFormAreSkipped) {
    writePage("I3mnT2",
              "<html><head></head><body><span id=\"fieldvalue_line150\">kept</span>"
              "<span id=\"couple1\">you</span><input type=\"checkbox\" id=\"maritalStatus\"/></body></html>");
    root().newPage("I3mnT2", "", "Test", {});
    qm::taxpayerAt(0)->interviewFlags("maritalStatus")->flag = true;
    open("I3mnT2");
    EXPECT_EQ(byId("span", "fieldvalue_line150").innerHTML(), "kept");
    // The rest of the page is filled and the page's script object given.
    EXPECT_EQ(byId("span", "couple1").innerHTML(), "Taxpayer 1");
    EXPECT_TRUE(byId("input", "maritalStatus").hasAttribute("checked"));
    EXPECT_EQ(page().scriptObject("InterviewForward"), iv().interviewForward.get());
}

TEST_F(InterviewPanel, APageWithoutABodyIsLoadedOnceMore) {
    writePage("I1mn2", "<html><head><title>x</title></head></html>");
    ASSERT_FALSE(kit::dom::Document::parse("<html><head><title>x</title></head></html>")->body());
    open("I1mn2");
    const auto generation = page().generation();
    for (int i = 0; i < 5; ++i) settle();
    EXPECT_LE(page().generation(), generation + 1);
}

TEST_F(InterviewPanel, AGeneratedPageThatCannotBeWrittenIsShownFromItsText) {
    // A file stands where the user's folder of generated pages would be made.
    std::ofstream(dir / "blocked") << "x";
    ::setenv("XDG_CACHE_HOME", (dir / "blocked").c_str(), 1);
    completeID("ON");
    ASSERT_TRUE(root().findPage2("I3mn28")->dynamic);
    const std::size_t calls = hb->scriptCalls().size();
    open("I3mn28");
    ASSERT_EQ(shownPage(), "I3mn28");
    EXPECT_FALSE(fs::exists(qm::interviewPageFile("I3mn28")));
    // Made for the return (its blocks resolved), finding its script in the data folder, and filled.
    const std::string html = page().document()->serialize();
    EXPECT_EQ(html.find("showfield_"), std::string::npos);
    const auto bases = page().document()->getElementsByTagName("base");
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_NE(bases[0].getAttribute("href").find("/config/Interview/"), std::string::npos);
    bool registered = false;
    for (std::size_t i = calls; i < hb->scriptCalls().size(); ++i)
        registered |= hb->scriptCalls()[i].function == "registerEventHandler";
    EXPECT_TRUE(registered);
    // The walk goes on from it.
    click(iconTitled("FORWARD"));
    EXPECT_NE(shownPage(), "I3mn28");
    EXPECT_FALSE(shownPage().empty());
}

TEST_F(InterviewPanel, ArrowsWalkAndTheEditorFollows) {
    completeID("ON");
    open("I1mn1");
    ASSERT_EQ(shownPage(), "I1mn1");
    click(iconTitled("FORWARD"));
    EXPECT_EQ(shownPage(), "I1mn2");
    EXPECT_TRUE(iv().loadByNavigate);
    click(iconTitled("FORWARD"));
    EXPECT_EQ(shownPage(), "I2mn1");
    EXPECT_EQ(qm::currForm, "ID");
    click(iconTitled("BACK"));
    EXPECT_EQ(shownPage(), "I1mn2");
    // While the editor holds a refused value the page does nothing.
    qm::validationError = true;
    click(iconTitled("FORWARD"));
    EXPECT_EQ(shownPage(), "I1mn2");
}

TEST_F(InterviewPanel, APageWithoutAFormHasTheNeutralEditorPage) {
    completeID("ON");
    show("T1");
    ASSERT_GE(main->navigate.lstTaxReturn.selectedRow(), 0);
    open("I3mn001");
    EXPECT_EQ(qm::currForm, "BLANK");
    EXPECT_EQ(shownFile(), "BLANK-2.htm");
    EXPECT_EQ(main->navigate.lstTaxReturn.selectedRow(), -1);  // no other form claimed as shown
    EXPECT_TRUE(hb->alerts().empty());
    // A page with a form, reached by the walk, marks its row again.
    iv().loadByNavigate = true;
    open("I2mn1");
    EXPECT_EQ(main->navigate.cellText(main->navigate.lstTaxReturn.selectedRow()), "ID");
}

TEST_F(InterviewPanel, LinksQuestionsAndCopies) {
    completeID("ON");
    open("I2mn1");
    // An error link opens the form and highlights its block once the page has loaded.
    click(byId("a", "ID_SIN"));
    EXPECT_EQ(qm::currForm, "ID");
    // A text node inside a link counts as the link.
    show("T1");
    iv().interviewForward->eventLinkClick(byId("a", "ID_SIN").firstChild(), false);
    settle();
    EXPECT_EQ(qm::currForm, "ID");

    // A question's radio button sets its flag and the page is filled again.
    enter("ID", "married", "X");
    open("I2mn2");
    ASSERT_EQ(shownPage(), "I2mn2");
    click(byId("input", "spouse_togetherYes"), true);
    EXPECT_TRUE(qm::taxpayerAt(0)->interviewFlags("spouse_together")->flag);
    EXPECT_TRUE(byId("input", "spouse_togetherYes").hasAttribute("checked"));

    // Links for the web browser: only web addresses, never anything else.
    writePage("I1mn2", "<html><head></head><body><a href=\"https://example.ca/x\" target=\"_blank\">a</a>"
                       "<a href=\"file:///etc/passwd\" target=\"_blank\">b</a></body></html>");
    open("I1mn2");
    click(page().document()->getElementsByTagName("a")[0]);
    click(page().document()->getElementsByTagName("a")[1]);
    EXPECT_EQ(hb->openedURLs(), std::vector<std::string>{"https://example.ca/x"});

    // Adding a copy from a slip page, then dropping it on the bin.
    open("I3mn002");
    ASSERT_EQ(shownPage(), "I3mn002");
    click(byId("img", "frm_T4"));
    click(byId("img", "frm_T4"));
    EXPECT_EQ(qm::taxpayerAt(0)->form("T4")->copyCount(), 2u);
    ASSERT_NE(byId("ul", "form_T4").innerHTML().find("T4 (2)"), std::string::npos);
    // A copy's link shows it in the editor, whose page takes the keyboard once
    // it is in: what is called before that is not the page shown.
    const std::size_t calls = hb->scriptCalls().size();
    click(byId("ul", "form_T4").getElementsByTagName("a")[1]);
    settle();
    EXPECT_EQ(qm::currForm, "T4");
    EXPECT_EQ(qm::currFormIndex, 1);
    std::vector<std::string> editorCalls;
    for (std::size_t i = calls; i < hb->scriptCalls().size(); ++i)
        if (hb->scriptCalls()[i].view == edit().viewEdit.id()) editorCalls.push_back(hb->scriptCalls()[i].function);
    ASSERT_FALSE(editorCalls.empty());
    EXPECT_EQ(editorCalls.back(), "quillmarkTakeKeyboard");
    EXPECT_EQ(std::count(editorCalls.begin(), editorCalls.end(), "quillmarkTakeKeyboard"), 1);
    EXPECT_NE(std::find(editorCalls.begin(), editorCalls.end(), "registerEventHandler"), editorCalls.end());
    kit::dom::Element second = byId("ul", "form_T4").getElementsByTagName("a")[1];
    auto& forward = *iv().interviewForward;
    forward.eventDragStart(second);
    hb->answerAlerts({"Yes"});
    forward.eventDrop(byId("div", "bin"));
    settle();
    EXPECT_EQ(qm::taxpayerAt(0)->form("T4")->copyCount(), 1u);
    // A second drop without a new drag does nothing.
    const std::size_t alerts = hb->alerts().size();
    forward.eventDrop(byId("div", "bin"));
    EXPECT_EQ(hb->alerts().size(), alerts);
}

TEST_F(InterviewPanel, TheQuickJumpDrawer) {
    completeID("ON");
    qm::ViewQuickJump& qj = main->quickJump;
    kit::OutlineView& tree = qj.treeViewJump;
    const std::string icons = "<html><head></head><body><img title=\"FORWARD\"><img title=\"Quick Jump\"></body></html>";
    writePage("I2mn1", icons);
    open("I1mn1");
    click(iconTitled("FORWARD"));
    click(iconTitled("FORWARD"));
    ASSERT_EQ(shownPage(), "I2mn1");
    EXPECT_FALSE(qj.showed);
    EXPECT_TRUE(tree.isHidden());

    // The icon rebuilds the list and opens the drawer, the title row expanded.
    click(iconTitled("Quick Jump"));
    EXPECT_TRUE(qj.showed);
    EXPECT_FALSE(tree.isHidden());
    ASSERT_GE(tree.numberOfRows(), 3);
    EXPECT_EQ(tree.cellText(0, 0), "Interview Pages (visited)");
    EXPECT_EQ(tree.levelForRow(1), 1);
    EXPECT_EQ(tree.indentationPerLevel(), 10);
    // The row of a page's entry, every entry expanded.
    auto rowOf = [&](const std::string& name) {
        for (int r = 0; r < tree.numberOfRows(); ++r) tree.expandItem(tree.itemAtRow(r));
        return tree.rowForItem(qm::quickJumpPages->findPage(name));
    };
    EXPECT_EQ(rowOf("I1mn1"), -1);  // the start page
    EXPECT_EQ(rowOf("I1mn2"), 1);
    EXPECT_EQ(tree.cellText(1, 0), qm::quickJumpPages->findPage("I1mn2")->title + " (taxpayer)");

    // A page reached while the drawer is open shows at once.
    const std::string next = root().nextPage("I2mn1");
    ASSERT_FALSE(next.empty());
    ASSERT_EQ(rowOf(next), -1);
    click(iconTitled("FORWARD"));
    ASSERT_EQ(shownPage(), next);
    EXPECT_GE(rowOf(next), 0);

    // A click on the title row does nothing; one on an entry jumps there.
    tree.handleEvent({{"type", "select"}, {"row", 0}});
    settle();
    EXPECT_EQ(shownPage(), next);
    tree.handleEvent({{"type", "select"}, {"row", rowOf("I1mn2")}});
    settle();
    EXPECT_EQ(shownPage(), "I1mn2");
    EXPECT_EQ(root().currPage, "I1mn2");

    // A greyed entry is drawn dimmed and goes nowhere.
    root().findPage2("I2mn1")->noJump = true;
    open("I2mn1");
    click(iconTitled("Quick Jump"));
    open("I1mn2");
    ASSERT_GE(rowOf("I2mn1"), 1);
    EXPECT_TRUE(tree.isRowDimmed(rowOf("I2mn1")));
    EXPECT_FALSE(tree.isRowDimmed(rowOf("I1mn2")));
    tree.handleEvent({{"type", "select"}, {"row", rowOf("I2mn1")}});
    settle();
    EXPECT_EQ(shownPage(), "I1mn2");
    root().findPage2("I2mn1")->noJump = false;

    // A change of the identification closes the drawer.
    enter("ID", "dec31_province", "NS");
    EXPECT_FALSE(qj.showed);
    EXPECT_TRUE(tree.isHidden());

    // A page shown only in the spouse's return opens there, the selector following.
    qm::joinSpouseReturn();
    settle();
    ASSERT_EQ(qm::taxpayerNumber, 2);
    qm::currTaxpayer = 0;
    const std::string spouseOnly = root().nextPage(next);
    ASSERT_FALSE(spouseOnly.empty());
    root(1).findPage2(spouseOnly)->showed = true;
    open("I2mn1");
    click(iconTitled("Quick Jump"));
    ASSERT_GE(rowOf(spouseOnly), 0);
    // An amount typed in the taxpayer's T1 and not left yet is taken into
    // the taxpayer's return before the spouse's is shown, never into hers.
    show("T1");
    web().simulateFocus(el("line128"));
    web().simulateInput(el("line128"), "777");
    tree.handleEvent({{"type", "select"}, {"row", rowOf(spouseOnly)}});
    settle();
    EXPECT_EQ(qm::getFieldValue("line128", "T1", 0, 0).stringValue(), "777");
    EXPECT_EQ(qm::getFieldValue("line128", "T1", 0, 1).stringValue(), "0");
    EXPECT_EQ(qm::currTaxpayer, 1);
    EXPECT_EQ(main->navigate.cmbTaxpayer.indexOfSelectedItem(), 2);
    EXPECT_EQ(shownPage(), spouseOnly);
    EXPECT_EQ(root(1).currPage, spouseOnly);

    // A new file closes the drawer.
    qm::clearForms();
    EXPECT_FALSE(qj.showed);
}

}  // namespace
}  // namespace qmtest

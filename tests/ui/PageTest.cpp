// Page files, page set-up and rewriting: file names by form, page and
// province, the zoom list, switching optional forms on, read-only and spouse
// colouring, input widths, block and field highlights, page tabs, and the
// calculation-source list.
#include "EditorFixture.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"

namespace qmtest {
namespace {

class Page : public EditorTest {
protected:
    std::string zoomList() override { return "T1 2 0\r\nID -1 0\r\nS1 x\r\n\r\nS2 3 0\r\n"; }
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        p["T1"] = formPage({"line128", "line156", "line150", "line116", "line101",
                            "<tr><td id=\"block1 inner\">a</td><td>b</td><td id=\"END\">c</td><td id=\"END\">d</td>"
                            "<td>e</td></tr>",
                            "<tr><td id=\"other\">f</td><td>g</td></tr>"});
        p["NARROW"] = formPage({"line128"}, "Arial Narrow");
        p["T4"] = formPage({"box14"});
        p["T1229"] = formPage({"CCEE_line13", "CCEE_line14"});
        p["ID"] = formPage({"first_name", "select:DOB_month=1,2,12,13", "DOB_year", "spouse_first_name"});
        return p;
    }
};

TEST(PageFileName, ByFormPageAndProvince) {
    kit::HeadlessBackend::install();
    struct Case {
        const char* province;
        const char* form;
        int page;
        const char* file;
    };
    const Case cases[] = {
        {"ON", "ID", 0, "ID-ON"},       {"ON", "ID", 1, "ID-ON"},       {"ON", "T1", 3, "T1-3-ON"},
        {"ON", "SUM", 4, "SUM-4-ON"},   {"ON", "S6", 0, "S6-ON"},       {"MB", "ID", 0, "ID"},
        {"MB", "T1", 3, "T1-3"},        {"MB", "SUM", 4, "SUM-4"},      {"MB", "S6", 0, "S6"},
        {"MB", "S6", 2, "S6-2"},        {"QC", "S1", 2, "S1-2-QC"},     {"QC", "S1", 0, "S1-QC"},
        {"QC", "WS", 0, "WS-QC"},       {"QC", "T1", 2, "T1-2-QC"},     {"QC", "S5", 2, "S5-2-QC"},
        {"AB", "SUM", 3, "SUM-3-AB"},   {"BC", "SUM", 3, "SUM-3"},      {"AB", "DONATION", 2, "DONATE-2"},
        {"QC", "WS", 2, "WS-2"},        {"AB", "S6", 2, "S6-2-AB"},     {"", "T4", 0, "T4"},
        {"NU", "S6", 2, "S6-2-NU"},     {"", "T4", 2, "T4-2"},          {"AB", "T1014WS", 0, "T1014WS"},
    };
    qm::MainWindow main(qm::returnForms());  // the editor of a fresh model, never awoken
    for (const Case& c : cases) {
        qm::currProvince = c.province;
        EXPECT_EQ(main.edit->idFormName(c.form, c.page), c.file) << c.province << " " << c.form << " " << c.page;
    }
    qm::currProvince.clear();
    kit::Application::shared().reset();
}

TEST(PageInputWidth, ByFontAndSize) {
    EXPECT_EQ(qm::ViewEdit::inputWidth(1, "Arial Narrow"), 14);
    EXPECT_EQ(qm::ViewEdit::inputWidth(10, "'Arial Narrow', sans-serif"), 55);
    EXPECT_EQ(qm::ViewEdit::inputWidth(10, "Verdana"), 77);
    EXPECT_EQ(qm::ViewEdit::inputWidth(1, ""), 32);
}

TEST_F(Page, StartUpShowsTheIdentificationPage) {
    EXPECT_EQ(qm::viewEdit, main->edit.get());
    EXPECT_NE(qm::viewInterview, nullptr);
    EXPECT_NE(qm::viewChart, nullptr);
    EXPECT_NE(qm::viewQuickJump, nullptr);
    EXPECT_NE(qm::viewPrint, nullptr);
    EXPECT_NE(qm::viewSearch, nullptr);
    EXPECT_TRUE(qm::initDone);
    EXPECT_TRUE(qm::validation);
    EXPECT_NE(main->window.title().find("newtaxfile.X09"), std::string::npos);
    EXPECT_EQ(shownFile(), "ID.htm");
    EXPECT_EQ(edit().lblPage.stringValue(), "ID");
    EXPECT_EQ(edit().infoBox.stringValue(), "");
    EXPECT_EQ(edit().formDir, dir.string() + "/config/Forms/");
    EXPECT_EQ(callsOf("registerEventHandler", ""), 1);
    // The navigation list holds the fixed forms and selects the form shown.
    ASSERT_GT(main->navigate.matrixCount, 3);
    EXPECT_EQ(main->navigate.cellText(main->navigate.lstTaxReturn.selectedRow()), "ID");
    // The split command needs two returns.
    EXPECT_FALSE(edit().mnuFormSpouse.validate());
    EXPECT_TRUE(edit().mnuFileSave.validate());
}

TEST_F(Page, ZoomListStepsApplyPerForm) {
    EXPECT_EQ(edit().zoomCount, 2);  // a short line is passed over, an empty line ends the list
    EXPECT_EQ(edit().zoomIndex("T1 (2)"), 0);
    EXPECT_EQ(edit().zoomIndex("S2"), -1);
    EXPECT_EQ(web().textSizeStep(), -1);  // ID
    show("T1");
    EXPECT_EQ(web().textSizeStep(), 2);
    show("S1");  // no row: the page's own size
    EXPECT_EQ(web().textSizeStep(), 0);
    show("T1");
    edit().setScrRate1(1);
    settle();
    EXPECT_EQ(web().textSizeStep(), 1);
}

TEST_F(Page, ReadOnlyAndSpouseColouring) {
    show("T1");
    EXPECT_FALSE(el("line128").hasAttribute("readonly"));  // entered
    EXPECT_TRUE(el("line150").hasAttribute("readonly"));   // calculated
    EXPECT_NE(el("line150").style().find(";cursor:"), std::string::npos);
    // One return: a spouse field is editable and white.
    EXPECT_FALSE(el("line116").hasAttribute("readonly"));
    EXPECT_EQ(el("line116").style().find("#CCFFCC"), std::string::npos);
    qm::taxpayerNumber = 2;
    edit().restoreValue();
    EXPECT_TRUE(el("line116").hasAttribute("readonly"));
    EXPECT_NE(el("line116").style().find(";background:#CCFFCC;cursor:pointer"), std::string::npos);
    // Rewriting the page again marks nothing twice and sends nothing.
    const std::string spouse = el("line116").style(), calculated = el("line150").style();
    web().document()->takeChanges();
    edit().restoreValue();
    EXPECT_EQ(el("line116").style(), spouse);
    EXPECT_EQ(el("line150").style(), calculated);
    EXPECT_FALSE(web().document()->hasChanges());
    qm::taxpayerNumber = 1;
    // A field made with a default value is read-only too; one with a help page shows the help cursor.
    show("S1");
    EXPECT_TRUE(el("col1_line4").hasAttribute("readonly"));
    EXPECT_EQ(el("col1_line4").value(), qm::findField("col1_line4", "S1")->dispValue());
    ASSERT_FALSE(qm::findField("line305", "S1")->helpFile().empty());
    EXPECT_TRUE(el("line305").hasAttribute("readonly"));
    EXPECT_NE(el("line305").style().find(";cursor:help"), std::string::npos);
    EXPECT_EQ(el("line305").style().find(";cursor:pointer"), std::string::npos);
    // An input its form starts with an amount takes typing, showing the amount.
    show("T1229");
    EXPECT_FALSE(el("CCEE_line13").hasAttribute("readonly"));
    EXPECT_EQ(el("CCEE_line13").value(), "100%");
    EXPECT_TRUE(el("CCEE_line14").hasAttribute("readonly"));
}

TEST_F(Page, InputWidthsFollowTheFont) {
    show("T1");
    EXPECT_NE(el("line128").style().find("; width:77px"), std::string::npos);
    edit().loadUrl(edit().formDir + "NARROW.htm");
    settle();
    EXPECT_NE(el("line128").style().find("; width:55px"), std::string::npos);
}

TEST_F(Page, BlockHighlightColoursTheNamedCellsOnly) {
    show("T1");
    edit().setNamedSpan("block1");
    auto tds = web().document()->getElementsByTagName("td");
    int coloured = 0;
    for (auto& td : tds)
        if (td.style().find("; background:#F0C2D2") != std::string::npos) ++coloured;
    // The naming cell opens two blocks: it and the following cells up to the second END.
    EXPECT_EQ(coloured, 4);
    EXPECT_EQ(callsOf("scrollToElement", "block1"), 1);
    edit().setNamedSpan("other");
    coloured = 0;
    for (auto& td : tds)
        if (td.style().find("; background:#F0C2D2") != std::string::npos) ++coloured;
    EXPECT_EQ(coloured, 2);  // the earlier block is cleared; "other" runs to the end of its row
}

TEST_F(Page, FieldHighlightMovesFromFieldToField) {
    show("T1");
    edit().showField("T1", "LINE128", 1);
    EXPECT_EQ(el("line128").style().rfind("background:#FFFF99;", 0), 0u);
    edit().showField("T1", "line156", 2);
    EXPECT_EQ(el("line128").style().find("background:#"), std::string::npos);
    EXPECT_EQ(el("line156").style().rfind("background:#99FF99;", 0), 0u);
    // A spouse field on green keeps the highlight colour last.
    qm::taxpayerNumber = 2;
    edit().restoreValue();
    edit().showField("T1", "line116", 1);
    std::string s = el("line116").style();
    EXPECT_EQ(s.rfind("background:#FFFF99;", 0), 0u);
    EXPECT_EQ(s.substr(s.size() - 20), ";background:#FFFF99;");
    edit().showField("T1", "line128", 1);
    EXPECT_EQ(el("line116").style().find("#FFFF99"), std::string::npos);
    qm::taxpayerNumber = 1;
    // Selection lists colour their neighbour cells.
    show("ID");
    edit().showField("ID", "DOB_month", 2);
    auto cell = el("DOB_month").parentElement();
    EXPECT_EQ(cell.previousElementSibling().style().rfind("background:#99FF99;", 0), 0u);
    EXPECT_EQ(cell.nextElementSibling().style().rfind("background:#99FF99;", 0), 0u);
    edit().showField("ID", "first_name", 1);
    EXPECT_EQ(cell.previousElementSibling().style().find("#99FF99"), std::string::npos);
}

TEST_F(Page, PageTabsShowAndLoadThePagesOfTheCopy) {
    show("T1");
    ASSERT_EQ(edit().tabPage.segmentCount(), 3);
    EXPECT_EQ(edit().tabPage.labelForSegment(2), "Page3");
    EXPECT_EQ(edit().tabPage.selectedSegment(), 0);
    EXPECT_TRUE(edit().pageArrowLeft.isHidden());
    edit().tabPage.setSelectedSegment(1);
    edit().tabPage.performClick();
    settle();
    EXPECT_EQ(shownFile(), "T1-2.htm");
    EXPECT_EQ(qm::currPageIndex, 2);
    EXPECT_EQ(edit().tabPage.selectedSegment(), 1);
    // A refused entry blocks the tabs.
    type("line206", "zz");
    web().simulateFocus(el("line206"));
    edit().tabPage.setSelectedSegment(2);
    edit().tabPage.performClick();
    settle();
    EXPECT_EQ(shownFile(), "T1-2.htm");
    EXPECT_EQ(edit().tabPage.selectedSegment(), 1);
}

TEST_F(Page, OptionalFormsAndMissingCopies) {
    qm::Taxpayer* t = qm::currentTaxpayer();
    int row = t->formList.indexOf("T4");
    ASSERT_GE(row, 0);
    ASSERT_FALSE(t->formList.items[static_cast<size_t>(row)].used);
    // A later copy of a form not in use shows the blank page.
    show("T4", 2);
    EXPECT_EQ(qm::currForm, "BLANK");
    EXPECT_EQ(shownFile(), "BLANK.htm");
    EXPECT_TRUE(edit().tabPage.isHidden());
    EXPECT_EQ(edit().lblPage.stringValue(), "");
    // Copy 0 switches it on and lists it.
    show("T4");
    EXPECT_TRUE(t->formList.items[static_cast<size_t>(row)].used);
    bool listed = false;
    for (int k = 0; k < main->navigate.matrixCount; ++k) listed = listed || main->navigate.cellText(k) == "T4 (1)";
    EXPECT_TRUE(listed);
    EXPECT_EQ(edit().lblPage.stringValue(), "T4 (1)");
    // A copy past the last one shows copy 0, page 1.
    show("T4", 3, 2);
    EXPECT_EQ(qm::currFormIndex, 0);
    EXPECT_EQ(qm::currPageIndex, 1);
    EXPECT_EQ(shownFile(), "T4.htm");
    // A missing page file says so; the editor and the status line stay.
    show("S2");
    EXPECT_EQ(shownFile(), "T4.htm");
    EXPECT_EQ(qm::currForm, "T4");
    EXPECT_EQ(edit().infoBox.stringValue(), "");
    EXPECT_EQ(hb->alerts().back().message, "Form S2 can't be shown: this version of Quillmark has no page for it yet.");
}

TEST_F(Page, SourceListOpensTheSourceOfACalculatedLine) {
    show("T1");
    type("line128", "1000");
    web().simulateCall("EditForward", "eventDblclick", {"line150"});
    settle();
    ASSERT_TRUE(edit().viewSource.isVisible());
    int rows = edit().List1.numberOfRows();
    ASSERT_GT(rows, 1);
    // Sorted, the visible sources behind hidden ones, with the value mark
    // where filled; a source without a value is drawn in dark grey.
    int line128 = -1, grey = 0;
    for (int r = 0; r < rows; ++r) {
        std::string text = edit().List1.cellText(r, 0);
        if (r > 0) {
            std::string prev = edit().List1.cellText(r - 1, 0);
            EXPECT_LE(prev.substr(0, prev.find(" -->")), text.substr(0, text.find(" -->")));
        }
        if (text.rfind("T1 --> line128", 0) == 0) line128 = r;
        const bool marked = text.ends_with("  <><><>");
        EXPECT_EQ(edit().List1.isRowDarkGrey(r), !marked) << text;
        grey += !marked;
    }
    ASSERT_GE(line128, 0);
    EXPECT_EQ(edit().List1.cellText(line128, 0), "T1 --> line128  <><><>");
    EXPECT_GT(grey, 0);
    EXPECT_FALSE(qm::hiddenSrcFieldList.count() == 0);
    // Choosing a source on the page shown highlights it at once.
    edit().List1.selectRow(line128);
    edit().cmdOK_Click();
    EXPECT_FALSE(edit().viewSource.isVisible());
    EXPECT_EQ(el("line128").style().rfind("background:#FFFF99;", 0), 0u);

    // A field without sources shows no sheet.
    web().simulateCall("EditForward", "eventDblclick", {"line156"});
    EXPECT_FALSE(edit().viewSource.isVisible());
}

TEST_F(Page, SourceInTheSpouseReturnSwitchesToThatReturn) {
    qm::taxpayerNumber = 2;  // both returns in use
    qm::setFieldValue("Marie", "first_name", "ID", 0, 1);
    web().simulateCall("EditForward", "eventDblclick", {"spouse_first_name"});
    settle();
    ASSERT_TRUE(edit().viewSource.isVisible());
    ASSERT_EQ(edit().List1.numberOfRows(), 1);
    EXPECT_EQ(edit().List1.cellText(0, 0), "ID --> first_name (spouse return)  <><><>");
    edit().List1.selectRow(0);
    edit().cmdOK_Click();
    settle();
    // Switched as the return selector switches: the selector, the interview restarted for that return.
    EXPECT_EQ(qm::currTaxpayer, 1);
    EXPECT_EQ(main->navigate.cmbTaxpayer.indexOfSelectedItem(), 2);
    EXPECT_EQ(qm::viewInterview->pageShown, "I2mn1");
    EXPECT_TRUE(qm::viewInterview->srcFieldSpouse);
    // The source's page of that return, the source highlighted as an entered field.
    EXPECT_EQ(qm::currForm, "ID");
    EXPECT_EQ(el("first_name").value(), "Marie");
    EXPECT_EQ(el("first_name").style().rfind("background:#FFFF99;", 0), 0u);
}

TEST_F(Page, DeferredFormIsSetUpInTheReturnThatOwnsIt) {
    // The source walk may reach a form of the other return that is not set up yet.
    qm::taxpayerNumber = 2;
    qm::setFieldValue("Marie", "first_name", "ID", 0, 1);
    qm::FormBase* type = qm::taxpayers[1]->form("T1-M");
    ASSERT_TRUE(type && type->internalField);
    ASSERT_EQ(qm::currTaxpayer, 0);
    edit().editForward->genSrcList(type->copy(0)->field("line20"));
    EXPECT_FALSE(type->internalField);
    EXPECT_EQ(qm::currTaxpayer, 0);
    EXPECT_NE(qm::srcFieldList.objectForKey("T1-M+line18+spouse"), nullptr);
    // Its fields with outside sources were calculated in its own return.
    qm::FieldData* name = type->copy(0)->field("first_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->dispValue(), "Marie");
}

TEST_F(Page, DelayedHighlightWaitsForItsForm) {
    edit().showFieldDelay = true;
    edit().formDelay = "S1";
    edit().fieldDelay = "line305";
    edit().colorDelay = 2;
    show("T1");
    EXPECT_TRUE(edit().showFieldDelay);
    show("S1");
    EXPECT_FALSE(edit().showFieldDelay);
    EXPECT_EQ(el("line305").style().rfind("background:#99FF99;", 0), 0u);
}

}  // namespace
}  // namespace qmtest

// The Print and Print All commands and the print preview: which print page a
// form prints on, the widths of the input boxes, the values written into the
// paper pages as bordered text, row heights by page size, headers and footers
// with their page numbers, and the sheet's Print and Cancel buttons.
#include <nlohmann/json.hpp>

#include "EditorFixture.h"
#include "file/PrintAll.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "ui/ViewPrint.h"

namespace qmtest {
namespace {

using kit::dom::Document;
using kit::dom::Element;

std::string nbsp(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u00a0";
    return s;
}
std::string footer(int page, int count) {
    return nbsp(110) + std::to_string(page) + "/" + std::to_string(count) + nbsp(60) + "KT-04-392" + nbsp(30) + "2009";
}

class Print : public EditorTest {
protected:
    std::map<std::string, std::string> pages() override {
        auto p = EditorTest::pages();
        p["T4"] = formPage({"box14"});
        return p;
    }
    void SetUp() override {
        EditorTest::SetUp();
        fs::copy(fs::path(QUILLMARK_SOURCE_DIR) / "tests/ui/fixtures/print", dir / "config/Print",
                 fs::copy_options::recursive);
        hb->clearRecords();
    }
    qm::ViewPrint& pv() { return main->print; }
    Document* preview() { return pv().WebBrowser1.document(); }
    Document* frame(std::size_t k) { return preview()->frames().at(k); }
    // The one element of a frame with this name (DIV once filled).
    Element named(std::size_t k, const std::string& name, std::size_t nth = 0) {
        auto list = frame(k)->getElementsByName(name);
        return list.size() > nth ? list[nth] : Element();
    }
    // The texts of the header and footer DIVs, in order.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const Element& d : preview()->getElementsByTagName("div")) out.push_back(d.children().at(0).textContent());
        return out;
    }
    std::vector<std::string> footers() {
        std::vector<std::string> all = labels(), out;
        for (std::size_t i = 1; i < all.size(); i += 2) out.push_back(all[i]);
        return out;
    }
    void printForm(const std::string& form, int copy = 0) {
        qm::currForm = form;
        qm::currFormIndex = copy;
        edit().mnuFilePrint_Click();
        settle();
    }
    qm::FieldData* field(const std::string& form, const std::string& name, int copy = 0) {
        return qm::currentTaxpayer()->form(form)->copy(static_cast<std::size_t>(copy))->field(name);
    }
    // The print-all template, and a folder for the page built from it.
    void printAllTemplate() {
        std::ofstream all(dir / "config/Print/ALL.htm", std::ios::binary);
        all << "<html>\r\n<head><title>All</title></head>\r\n<body>\r\n</body>\r\n</html>\r\n";
        qm::thisPrintRun->printOutDir = (dir / "out").string() + "/";
    }
    bool hasAlert(const std::string& message) {
        for (const auto& a : hb->alerts())
            if (a.message == message) return true;
        return false;
    }
};

TEST(PrintInputWidth, NarrowBoxesOnePixelNarrowerThanTheEditors) {
    EXPECT_EQ(qm::ViewEdit::inputWidth(1, "Arial Narrow", 14), 14);
    EXPECT_EQ(qm::ViewEdit::inputWidth(5, "'Arial Narrow', sans-serif", 14), 34);
    EXPECT_EQ(qm::ViewEdit::inputWidth(10, "Verdana", 14), 77);
    EXPECT_EQ(qm::ViewEdit::inputWidth(5, "Arial Narrow"), 35);  // the editor's rule
}

TEST(PrintProvinceNames, CodesAndOtherTexts) {
    EXPECT_EQ(qm::ViewPrint::getProvinceLocal("ON"), "Ontario");
    EXPECT_EQ(qm::ViewPrint::getProvinceLocal("NL"), "Newfoundland and Labrador");
    EXPECT_EQ(qm::ViewPrint::getProvinceLocal("YT"), "Yukon Territory");
    EXPECT_EQ(qm::ViewPrint::getProvinceLocal("on"), "on");
    EXPECT_EQ(qm::ViewPrint::getProvinceLocal(""), "");
}

TEST_F(Print, PageNameByFormAndProvince) {
    for (const char* name : {"T1-ON", "S8", "S8-QC", "SUM", "SUM-MB"})
        std::ofstream(dir / "config/Print" / (std::string(name) + ".htm")) << "<html><body><p>x</p></body></html>";
    struct Case {
        const char* province;
        const char* form;
        const char* page;
        const char* printed;
    };
    const Case cases[] = {
        {"", "ID", "T1.htm", "T1"},      {"ON", "ID", "T1-ON.htm", "T1"}, {"QC", "S8", "S8-QC.htm", "S8"},
        {"ON", "S8", "S8.htm", "S8"},    {"", "SUM", "SUM.htm", "SUM"},   {"MB", "SUM", "SUM-MB.htm", "SUM"},
        {"MB", "T4", "T4.htm", "T4"},
    };
    for (const Case& c : cases) {
        qm::currProvince = c.province;
        printForm(c.form);
        EXPECT_EQ(fs::path(pv().WebBrowser1.url()).filename().string(), c.page) << c.province << " " << c.form;
        EXPECT_EQ(qm::currPrintForm, c.printed);
        pv().buttonCancel_Click();
        settle();
    }
}

TEST_F(Print, BlankPageAsksForAForm) {
    printForm("BLANK");
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(hb->alerts()[0].message, "First go to the form you want to print.");
    EXPECT_FALSE(edit().viewPrintLocal.isVisible());
    EXPECT_TRUE(pv().WebBrowser1.url().empty());
}

TEST_F(Print, SlipValuesBecomeBorderedText) {
    qm::setFieldValue("1234.5", "box14", "T4", 0);
    printForm("T4");
    ASSERT_TRUE(preview());
    EXPECT_TRUE(frame(0)->getElementsByTagName("input").empty());
    Element box = named(0, "box14");
    ASSERT_TRUE(box);
    EXPECT_EQ(box.tagName(), "DIV");
    EXPECT_EQ(box.textContent(), field("T4", "box14")->dispValue());
    EXPECT_FALSE(box.textContent().empty());
    EXPECT_EQ(box.getAttribute("size"), "10");  // the input's own attributes stay
    // Size 10 in Verdana: 77 pixels wide when loaded, 4 less as text.
    EXPECT_EQ(box.style(),
              "border-left:thin solid black; border-right:thin solid black; border-top:thin solid black; "
              "border-bottom:thin solid black;height:10pt;width:73px;font-size:8.0pt;line-height:10pt;");
    EXPECT_EQ(footers(), std::vector<std::string>{footer(1, 1)});
    EXPECT_TRUE(pv().cmdPrint.isEnabled());
    EXPECT_TRUE(edit().viewPrintLocal.isVisible());
}

TEST_F(Print, T1PagesWithIdentificationHeadersAndRowScaling) {
    qm::setFieldValue("Jane", "first_name", "ID", 0);
    qm::setFieldValue("O'Neil & Sons", "last_name", "ID", 0);
    qm::setFieldValue("ON", "dec31_province", "ID", 0);
    qm::setFieldValue("50000", "line101", "T1", 0);
    // Living in Ontario, the T1 prints on its Ontario page.
    fs::copy_file(dir / "config/Print/T1.htm", dir / "config/Print/T1-ON.htm");
    printForm("ID");
    EXPECT_EQ(fs::path(pv().WebBrowser1.url()).filename().string(), "T1-ON.htm");
    ASSERT_TRUE(preview());
    ASSERT_EQ(preview()->frames().size(), 3u);

    // Page 1 shows the identification; the narrow box in Arial Narrow (size 5: 34 px).
    EXPECT_EQ(named(0, "first_name").textContent(), "Jane");
    EXPECT_NE(named(0, "last_name").style().find("width:30px;"), std::string::npos);
    // A province in a wide box prints its name: 200 - 24 = 176 > 150; 120 - 24 = 96 does not.
    Element wide = named(0, "dec31_province", 0), narrow = named(0, "dec31_province", 1);
    EXPECT_EQ(wide.textContent(), "Ontario");
    EXPECT_NE(wide.style().find("width:176px;"), std::string::npos);
    EXPECT_EQ(narrow.textContent(), "ON");
    EXPECT_EQ(narrow.style().find("Width"), std::string::npos);  // the earlier width declaration is left out
    EXPECT_NE(narrow.style().find("color:black;"), std::string::npos);
    EXPECT_NE(narrow.style().find("width:96px;"), std::string::npos);

    // Page 2 ("medium"): the T1's values, rows at 0.6.
    EXPECT_EQ(named(1, "line101").textContent(), field("T1", "line101")->dispValue());
    EXPECT_NE(named(1, "line101").style().find("height:10pt;"), std::string::npos);
    Element row = frame(1)->getElementsByTagName("tr").at(0);
    EXPECT_EQ(row.getAttribute("height"), "24");
    EXPECT_EQ(row.children().at(0).style(), ";height:12.00pt;color:black");
    // Page 3 ("large"): values 9pt high, rows at 0.4 (20 / 0.75 x 0.4 = 10.67 -> 10 x 0.75).
    Element row3 = frame(2)->getElementsByTagName("tr").at(0);
    EXPECT_EQ(row3.getAttribute("height"), "16");
    EXPECT_EQ(row3.children().at(0).style(), ";height:7.50pt");
    EXPECT_NE(named(2, "line260").style().find("height:9pt;"), std::string::npos);

    // A box the copy has no field for: its message, and it stays a box; the others are filled.
    EXPECT_TRUE(hasAlert("Can't find field: nosuch"));
    EXPECT_EQ(named(2, "nosuch").tagName(), "INPUT");
    EXPECT_EQ(named(2, "line260").tagName(), "DIV");

    // No social insurance number: the name alone, with no gap after it.
    std::string header = "Jane O'Neil & Sons";
    std::vector<std::string> all = labels();
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t i = 0; i < all.size(); i += 2) EXPECT_EQ(all[i], header) << i;
    EXPECT_EQ(footers(), (std::vector<std::string>{footer(1, 3), footer(2, 3), footer(3, 3)}));
}

// A value box's text stands inside the box: its line as high as the box, and a
// figure too wide for it drawn smaller, so that no comma or cent is cut off.
TEST_F(Print, ValueTextFitsItsBox) {
    auto fontOf = [&](const std::string& value) {
        qm::setFieldValue(value, "box14", "T4", 0);
        printForm("T4");
        Element box = named(0, "box14");
        std::string style = box.style();
        EXPECT_NE(style.find(";line-height:10pt;"), std::string::npos) << style;
        std::size_t at = style.find("font-size:");
        return at == std::string::npos ? 0.0 : qm::doubleValue(style.substr(at + 10));
    };
    EXPECT_DOUBLE_EQ(fontOf("3500"), 8.0);
    // Ten digits and their cents, 7.8 em of Arial, in 73 pixels (55 points): under 7 points.
    double ten = fontOf("1891728393.77");
    EXPECT_EQ(named(0, "box14").textContent(), "1,891,728,393.77");
    EXPECT_GT(ten, 5.0);
    EXPECT_LT(ten, 7.0);
}

TEST_F(Print, SmallerTextAndLeftoverBoxesAsText) {
    printForm("T1");
    ASSERT_EQ(named(2, "nosuch").tagName(), "INPUT");  // no such field: left a box
    pv().reduceHeight();
    Element box = named(2, "nosuch");
    EXPECT_EQ(box.style().substr(box.style().size() - 14), ";font-size:5pt");  // "large"
    pv().removeInputFields();
    box = named(2, "nosuch");
    EXPECT_EQ(box.tagName(), "DIV");
    EXPECT_NE(box.style().find("height:9pt;width:73px;"), std::string::npos);
    EXPECT_TRUE(frame(2)->getElementsByTagName("input").empty());
}

TEST_F(Print, ChangesReachTheBrowserByFrameAndElement) {
    fs::remove(dir / "config/Print/pages/T1-2.htm");  // a paper page that does not load
    printForm("T1");
    pv().removeInputFields();  // the box left on the third page
    nlohmann::json ops = pv().WebBrowser1.takeOperations();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]["op"], "outer");
    EXPECT_EQ(ops[0]["frame"], 2);  // counted among all IFRAMEs, the one not loaded too
    EXPECT_EQ(ops[0]["tag"], "input");
    EXPECT_EQ(ops[0]["index"], 0);
    EXPECT_EQ(ops[0]["value"].get<std::string>().rfind("<div name=\"nosuch\"", 0), 0u) << ops[0].dump();
}

TEST_F(Print, ProgrammeStatementLeavesFirstAndLastPageBlank) {
    printForm("T1273");
    std::vector<std::string> all = labels();
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i : {0u, 1u, 6u, 7u}) EXPECT_EQ(all[i], nbsp(200)) << i;
    EXPECT_EQ(all[3], footer(1, 2));
    EXPECT_EQ(all[5], footer(2, 2));
    EXPECT_NE(all[2], nbsp(200));
}

TEST_F(Print, PrintAllNumbersEachCopyApart) {
    qm::Taxpayer* t = qm::currentTaxpayer();
    qm::FormBase* t5 = t->form("T5");
    while (t5->formDatas.size() < 2) t5->add_formData();
    qm::setFieldValue("111", "box13", "T5", 0);
    qm::setFieldValue("222", "box13", "T5", 1);
    qm::FormData* id = t->form("ID")->copy(0);
    qm::FormData* t1 = t->form("T1")->copy(0);
    qm::FormData *a = t5->copy(0), *b = t5->copy(1);
    qm::thisPrintRun->formCol = {id, t1, t1, a, a, b, b};
    qm::thisPrintRun->inPrint = true;
    edit().showViewPrint();
    pv().WebBrowser1.setRootFolder((dir / "config").string());
    pv().WebBrowser1.loadFile((dir / "config/Print/ALLPRT.htm").string());
    settle();

    EXPECT_FALSE(qm::thisPrintRun->inPrint);
    EXPECT_EQ(footers(), (std::vector<std::string>{footer(1, 3), footer(2, 3), footer(3, 3), footer(1, 2), footer(2, 2),
                                                   footer(1, 2), footer(2, 2)}));
    EXPECT_EQ(named(3, "box13").textContent(), a->field("box13")->dispValue());
    EXPECT_EQ(named(5, "box13").textContent(), b->field("box13")->dispValue());
    EXPECT_NE(named(3, "box13").textContent(), named(5, "box13").textContent());

    // The next single print fills its page by the form shown again.
    printForm("T4");
    EXPECT_EQ(footers(), std::vector<std::string>{footer(1, 1)});
}

TEST_F(Print, PrintAllCommandLoadsTheWholeReturn) {
    printAllTemplate();
    qm::setFieldValue("Jane", "first_name", "ID", 0);
    edit().mnuFilePrintAll_Click();
    settle();
    ASSERT_EQ(fs::path(pv().WebBrowser1.url()).filename().string(), "ALLPRT.htm");
    ASSERT_GE(preview()->frames().size(), 3u);
    // The T1's three pages come first, the first of them filled from the identification.
    EXPECT_EQ(named(0, "first_name").textContent(), "Jane");
    std::vector<std::string> f = footers();
    EXPECT_EQ(std::vector<std::string>(f.begin(), f.begin() + 3),
              (std::vector<std::string>{footer(1, 3), footer(2, 3), footer(3, 3)}));
    EXPECT_TRUE(pv().cmdPrint.isEnabled());
    qm::thisPrintRun->printOutDir.clear();
}

TEST_F(Print, PrintButtonPrintsWithMarginsAndEmptiesThePreview) {
    printForm("T4");
    ASSERT_TRUE(pv().cmdPrint.isEnabled());
    pv().cmdPrint.performClick();
    settle();
    const auto& calls = hb->scriptCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().function, "quillmarkPrint");
    EXPECT_EQ(calls.back().view, pv().WebBrowser1.id());
    // Top, bottom, left, right: every margin inside what a printer can print
    // (a sixth of an inch or more), the page centred across.
    const std::vector<std::string>& args = calls.back().args;
    ASSERT_EQ(args.size(), 6u);
    for (int k = 0; k < 4; ++k) EXPECT_GE(std::stoi(args[static_cast<std::size_t>(k)]), 12) << "margin " << k;
    EXPECT_EQ(args[4], "1");
    EXPECT_EQ(pv().WebBrowser1.url(), "about:blank");
    EXPECT_FALSE(edit().viewPrintLocal.isVisible());
}

TEST_F(Print, CancelEmptiesThePreviewAndNextPrintWaitsForItsFill) {
    printForm("T4");
    ASSERT_TRUE(pv().cmdPrint.isEnabled());
    pv().cmdCancel.performClick();
    settle();
    EXPECT_EQ(pv().WebBrowser1.url(), "about:blank");
    EXPECT_FALSE(edit().viewPrintLocal.isVisible());

    qm::currForm = "T4";
    edit().mnuFilePrint_Click();
    EXPECT_TRUE(edit().viewPrintLocal.isVisible());
    EXPECT_FALSE(pv().cmdPrint.isEnabled());
    EXPECT_TRUE(pv().progressBar1.isAnimating());
    settle();
    EXPECT_TRUE(pv().cmdPrint.isEnabled());
    EXPECT_FALSE(pv().progressBar1.isAnimating());
    EXPECT_EQ(footers(), std::vector<std::string>{footer(1, 1)});
}

TEST_F(Print, PrintAllCancelledBeforeItsPageLoadedLeavesTheNextPrintToItsForm) {
    printAllTemplate();
    edit().mnuFilePrintAll_Click();
    pv().cmdCancel.performClick();
    settle();
    EXPECT_FALSE(edit().viewPrintLocal.isVisible());
    printForm("T4");
    EXPECT_EQ(footers(), std::vector<std::string>{footer(1, 1)});
    EXPECT_EQ(named(0, "box14").tagName(), "DIV");
    qm::thisPrintRun->printOutDir.clear();
}

TEST_F(Print, MissingPrintPageSaysSo) {
    printForm("S9");
    ASSERT_EQ(hb->alerts().size(), 1u);
    EXPECT_EQ(hb->alerts()[0].message, "The print page S9.htm could not be opened.");
    EXPECT_FALSE(pv().cmdPrint.isEnabled());
}

}  // namespace
}  // namespace qmtest

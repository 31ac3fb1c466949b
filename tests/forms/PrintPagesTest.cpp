// The print pages of the data folder: what the print preview and the
// print-all page require of them, and that every page the Print command can
// ask for exists.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file/PrintAll.h"
#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormList.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "forms/PageDescriptions.h"
#include "support/ModelTest.h"

namespace {

using namespace qm;
namespace fs = std::filesystem;

// The empty entry stands beside the thirteen codes, so each form is also asked for under no
// province. The list feeds both the name map in SetUp and the check that a page file exists for
// each pairing, so a code added here widens both.
const std::vector<std::string> kProvinces = {"",   "AB", "BC", "MB", "NB", "NL", "NS",
                                             "NT", "NU", "ON", "PE", "QC", "SK", "YT"};

// Binary mode leaves carriage returns in the text, which the line-ending checks below rely on. A
// file that can't be opened yields an empty string and no error, so it is the caller's assertions
// that notice.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A final eol adds no empty piece: "a\nb\n" and "a\nb" both give {"a", "b"}. A blank line in the
// middle does stay, as an empty string, so the positions of the lines hold.
std::vector<std::string> lines(const std::string& text, const std::string& eol) {
    std::vector<std::string> out;
    size_t pos = 0, next;
    while ((next = text.find(eol, pos)) != std::string::npos) {
        out.push_back(text.substr(pos, next - pos));
        pos = next + eol.size();
    }
    if (pos < text.size()) out.push_back(text.substr(pos));
    return out;
}

// The leading space in the search keeps a name from matching the tail of a longer one. The 3 added
// to the name's length covers that space, the equals sign and the opening quote: for src the value
// starts 6 characters after the match. A line without the attribute gives an empty string.
std::string attribute(const std::string& line, const std::string& name) {
    size_t at = line.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    at += name.size() + 3;
    return line.substr(at, line.find('"', at) - at);
}

// The forms with editor page descriptions.
std::set<std::string> describedForms() {
    // The set counts a form once however many page files it has.
    std::set<std::string> out;
    for (const qmtest::PageFile& p : qmtest::describedPages()) out.insert(p.form);
    return out;
}

struct Control {
    std::string tag, name, size;
};

// What one parsed page holds. The row counts are totals over the whole page, so a table nested in
// another adds to the same numbers.
struct Paper {
    std::vector<Control> controls;
    int rows = 0, rowsWithHeight = 0, cellsWithHeight = 0;
    bool script = false;
};

// Visits siblings by the loop and children by recursion, adding to the one Paper, so controls are
// gathered in document order. A null node ends it at once, which covers an empty document and a
// childless element.
void walk(xmlNode* node, Paper& p) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        std::string tag = reinterpret_cast<const char*>(n->name);
        // xmlGetProp returns an allocated copy that must be freed here. A missing attribute and an
        // empty one both come back as "".
        auto prop = [&](const char* name) {
            xmlChar* v = xmlGetProp(n, BAD_CAST name);
            std::string s = v ? reinterpret_cast<const char*>(v) : "";
            xmlFree(v);
            return s;
        };
        if (tag == "input" || tag == "select") p.controls.push_back({tag, prop("name"), prop("size")});
        if (tag == "script") p.script = true;
        if (tag == "tr") {
            ++p.rows;
            if (!prop("height").empty()) ++p.rowsWithHeight;
            // Text nodes such as line breaks can come before the first cell, so they are passed
            // over to reach the first element.
            xmlNode* cell = n->children;
            while (cell && cell->type != XML_ELEMENT_NODE) cell = cell->next;
            if (cell) {
                xmlChar* v = xmlGetProp(cell, BAD_CAST "style");
                // The style has to begin with the height: one that sets it after another property
                // isn't counted.
                if (v && std::string(reinterpret_cast<const char*>(v)).rfind("height:", 0) == 0) ++p.cellsWithHeight;
                xmlFree(v);
            }
        }
        walk(n->children, p);
    }
}

// A page that can't be parsed records a failure but still returns an empty Paper, so the calling
// test goes on. The strings in Paper are copies and outlive the freed document.
Paper paper(const fs::path& path) {
    Paper p;
    htmlDocPtr doc = htmlReadFile(path.c_str(), "UTF-8", HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "no paper page " << path;
    if (doc) {
        walk(xmlDocGetRootElement(doc), p);
        xmlFreeDoc(doc);
    }
    return p;
}

class PrintPages : public qmtest::ModelTest {
protected:
    PrintPages() : ModelTest(false) {}
    fs::path dir = dataFolder() + "Print";
    std::map<std::string, std::string> formOf;  // print page name -> form

    void SetUp() override {
        ModelTest::SetUp();
        Taxpayer* t = taxpayers[0].get();
        qmtest::useDescribedForms(t, qmtest::describedPages());
        // Turns printPageName round, from page name back to form. Where several provinces give the
        // same name, emplace keeps the first entry.
        for (FormBase* type : t->allForms.objectEnumerator())
            for (const std::string& p : kProvinces) formOf.emplace(printPageName(type->formName, p), type->formName);
    }
};

TEST_F(PrintPages, HoldHeaderFrameAndFooterForEveryPaperPage) {
    int pages = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string file = e.path().filename().string();
        if (e.path().extension() != ".htm" || file == "ALL.htm") continue;
        SCOPED_TRACE(file);
        ++pages;
        std::string name = e.path().stem().string();
        // This must come before the lookup by index, which would otherwise add an empty form for
        // an unknown name.
        ASSERT_TRUE(formOf.count(name)) << "no form prints on this page";
        std::string form = formOf[name];
        std::string text = readFile(e.path());
        EXPECT_EQ(text.find('\r'), std::string::npos);
        std::vector<std::string> ls = lines(text, "\n");
        size_t body = 0;
        while (body < ls.size() && ls[body].rfind("<body", 0) != 0) ++body;
        size_t end = body;
        while (end < ls.size() && ls[end].rfind("</body", 0) != 0) ++end;
        // Without a body line both searches run to the end of the file, so this one check catches
        // a missing opening or closing tag. Past it, end is greater than body and the unsigned
        // subtraction below can't wrap.
        ASSERT_LT(end, ls.size()) << "no body";
        ASSERT_GT(end - body - 1, 0u);
        ASSERT_EQ((end - body - 1) % 3, 0u) << "header, frame and footer lines";
        for (size_t i = 0; i < body; ++i) EXPECT_EQ(ls[i].find("<div"), std::string::npos) << ls[i];
        // Each sheet takes three lines: header, frame, footer. With body at 10 and end at 17 there
        // are six lines between, so i is 11 then 14 and k is 0 then 1.
        for (size_t i = body + 1, k = 0; i < end; i += 3, ++k) {
            EXPECT_EQ(ls[i], "<div id=\"header\"><span></span></div>");
            EXPECT_EQ(ls[i + 2], "<div id=\"footer\"><span></span></div>");
            const std::string& frame = ls[i + 1];
            ASSERT_EQ(frame.rfind("<iframe", 0), 0u) << frame;
            EXPECT_TRUE(std::set<std::string>({"full", "small", "medium", "large"}).count(attribute(frame, "class"))) << frame;
            std::string src = attribute(frame, "src");
            ASSERT_EQ(src.rfind("pages/", 0), 0u) << frame;
            // The T1 starts with the identification page.
            std::string shown = form == "T1" && k == 0 ? "ID" : form;
            EXPECT_EQ(src.rfind(shown == "ID" ? "pages/ID" : "pages/", 0), 0u) << frame;
            FormData* copy = taxpayers[0]->form(shown)->copy(0);
            ASSERT_NE(copy, nullptr);
            Paper p = paper(dir / src);
            EXPECT_FALSE(p.script);
            EXPECT_GT(p.rowsWithHeight, 0) << src;
            EXPECT_EQ(p.cellsWithHeight, p.rowsWithHeight) << src;
            for (const Control& c : p.controls) {
                EXPECT_NE(copy->field(c.name), nullptr) << src << ": " << c.tag << " \"" << c.name << "\" is no field of " << shown;
                if (c.tag == "input") {
                    // Only inputs need a size; a select is accepted without one.
                    EXPECT_FALSE(c.size.empty()) << src << ": " << c.name;
                }
            }
        }
        for (size_t i = end + 1; i < ls.size(); ++i) EXPECT_EQ(ls[i].find("<div"), std::string::npos) << ls[i];
    }
    EXPECT_GT(pages, 0);
}

// A page that needs more room than a sheet has goes on more sheets
// ("<file>-sheet2", ...): together they show every box of the editor's page.
TEST_F(PrintPages, EveryBoxOfAnEditorPageIsOnItsSheets) {
    const fs::path editor = fs::path(dataFolder()) / "Forms";
    int split = 0;
    for (const qmtest::PageFile& p : qmtest::describedPages()) {
        if (p.form == "BLANK") continue;
        SCOPED_TRACE(p.file);
        // A multiset, so a box printed twice or left out differs from the editor's page even when
        // the set of names is the same.
        std::multiset<std::string> printed;
        for (int k = 1;; ++k) {
            fs::path sheet = dir / "pages" / (p.file + (k == 1 ? "" : "-sheet" + std::to_string(k)) + ".htm");
            if (!fs::exists(sheet)) {
                EXPECT_GT(k, 1) << "no paper page";
                // k is the first sheet number not found. A page with only its base file stops at 2
                // and adds nothing; one with a second sheet stops at 3 or later and counts as
                // split.
                split += k > 2;
                break;
            }
            for (const Control& c : paper(sheet).controls) printed.insert(c.name);
        }
        std::multiset<std::string> shown;
        for (const Control& c : paper(editor / (p.file + ".htm")).controls) shown.insert(c.name);
        EXPECT_EQ(printed, shown);
    }
    EXPECT_GE(split, 4) << "T5013, T5013A and the programme statements' page 5 print on several sheets";
}

TEST_F(PrintPages, ThePrintCommandFindsAPageForEveryDescribedForm) {
    for (const std::string& form : describedForms()) {
        if (form == "ID" || form == "BLANK") continue;  // the identification prints with the T1
        for (const std::string& province : kProvinces)
            EXPECT_TRUE(fs::exists(dir / (printPageName(form, province) + ".htm"))) << form << " in \"" << province << "\"";
    }
    // The provincial editions of the T1 start with that province's identification page.
    std::string t1on = readFile(dir / "T1-ON.htm");
    EXPECT_NE(t1on.find("<iframe class=\"" ), std::string::npos);
    EXPECT_LT(t1on.find("src=\"pages/ID-ON.htm\""), t1on.find("src=\"pages/T1.htm\""));
    EXPECT_NE(t1on.find("src=\"pages/T1-3-ON.htm\""), std::string::npos);
}

TEST_F(PrintPages, TheTemplateOpensAndClosesThePrintAllPage) {
    std::string text = readFile(dir / "ALL.htm");
    ASSERT_FALSE(text.empty());
    // The template ends its lines with CRLF, whereas the print pages may hold no carriage return
    // at all.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> ls = lines(text, "\r\n");
    size_t close = 0;
    while (close < ls.size() && ls[close].rfind("</body", 0) != 0) ++close;
    ASSERT_LT(close, ls.size());
    ASSERT_GT(close, 0u);
    EXPECT_EQ(ls[close - 1].rfind("<body", 0), 0u) << "an empty body";
    // After splitting at CRLF, a newline left inside a piece would be a bare one.
    for (const std::string& l : ls) EXPECT_EQ(l.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("<iframe"), std::string::npos);
    // Its look is the look of the print pages.
    auto style = [](const std::string& t) { return t.substr(t.find("<style"), t.find("</style>") - t.find("<style")); };
    std::string ours = style(text);
    // The print page's style has bare newlines, so the carriage returns go before the two are
    // compared.
    ours.erase(std::remove(ours.begin(), ours.end(), '\r'), ours.end());
    EXPECT_EQ(ours, style(readFile(dir / "T1.htm")));
}

TEST_F(PrintPages, ThePrintAllPageShowsEachFrameWithTheCopyItWasBuiltFrom) {
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/quillmark-printall-XXXXXX";
    fs::path out = mkdtemp(tmpl);
    std::string saved = currProvince;
    // The province is global state that the run's page names follow; Ontario is why the first
    // frame is expected to be ID-ON.
    currProvince = "ON";
    PrintRun run;
    run.printOutDir = out.string();
    ASSERT_TRUE(run.printAll());
    currProvince = saved;

    std::vector<std::string> frames;
    for (const std::string& l : lines(readFile(out / "ALLPRT.htm"), "\r\n"))
        if (l.rfind("<iframe", 0) == 0) frames.push_back(attribute(l, "src"));
    // Frame k and formCol entry k are matched by position below, so equal lengths have to be
    // settled first.
    ASSERT_EQ(frames.size(), run.formCol.size());
    ASSERT_GE(frames.size(), 5u);
    EXPECT_EQ(frames[0], "pages/ID-ON.htm");
    EXPECT_EQ(run.formCol[0]->formName(), "ID");
    EXPECT_EQ(run.formCol[1]->formName(), "T1");
    for (size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(frames[k]);
        ASSERT_TRUE(fs::exists(out / frames[k])) << "the paper page is beside the print-all page";
        for (const Control& c : paper(out / frames[k]).controls)
            EXPECT_NE(run.formCol[k]->field(c.name), nullptr) << c.name << " is no field of " << run.formCol[k]->formName();
    }
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing.
    fs::remove_all(out, ec);
}

}  // namespace

// What the pages say beside their boxes: the two kinds of dividends named as
// the 2009 forms name them, on screen and on paper, and the interview's
// summary pages listing every line that makes the total they show.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"

namespace {

using namespace qm;

xmlNode* inputNamed(xmlNode* node, const std::string& name) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (std::string(reinterpret_cast<const char*>(n->name)) == "input") {
            xmlChar* v = xmlGetProp(n, BAD_CAST "name");
            const bool found = v && name == reinterpret_cast<const char*>(v);
            xmlFree(v);
            if (found) return n;
        }
        if (xmlNode* in = inputNamed(n->children, name)) return in;
    }
    return nullptr;
}

// The words of the table row that holds the box of a field ("" when the page has none).
std::string rowOf(const std::string& path, const std::string& field) {
    htmlDocPtr doc = htmlReadFile(path.c_str(), "UTF-8", HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "no page " << path;
    if (!doc) return "";
    std::string text;
    xmlNode* n = inputNamed(xmlDocGetRootElement(doc), field);
    while (n && std::string(reinterpret_cast<const char*>(n->name)) != "tr") n = n->parent;
    if (n) {
        xmlChar* t = xmlNodeGetContent(n);
        if (t) text = reinterpret_cast<const char*>(t);
        xmlFree(t);
    }
    xmlFreeDoc(doc);
    return text;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "no page " << path;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of its own form that a total adds, through the working fields no page shows.
std::vector<const FieldData*> shownSources(const FieldData* total) {
    std::vector<const FieldData*> out;
    for (const auto& [key, src] : total->calculationLocal.srcField.entries()) {
        if (!src || src->parent != total->parent) continue;  // another form's
        if (src->pageNum != 0) {
            out.push_back(src);
        } else {
            for (const FieldData* f : shownSources(src)) out.push_back(f);
        }
    }
    return out;
}

}  // namespace

TEST(Wording, DividendsAreNamedByTheirKind) {
    const std::string other = "other than eligible dividends";
    struct Case {
        const char* page;   // the page file, on screen and on paper
        const char* field;
        bool otherThanEligible;  // else eligible dividends
    } cases[] = {
        {"S4", "dividend1", true},  {"S4", "line180", true},  {"S4", "dividend5", false},
        {"T1", "line180", true},    {"T5", "box11", true},    {"T5", "box25", false},
        {"T3", "box32", true},      {"T3", "box50", false},   {"T4PS", "box31", true},
        {"T4PS", "box25", false},   {"T5013", "box51_1", true}, {"T5013", "box52_1", false},
    };
    for (const Case& c : cases) {
        for (const std::string folder : {"Forms/", "Print/pages/"}) {
            SCOPED_TRACE(folder + c.page + " " + c.field);
            // A print page may go on several sheets.
            std::string row = rowOf(dataFolder() + folder + c.page + ".htm", c.field);
            for (int sheet = 2; row.empty() && folder != "Forms/" && sheet <= 5; ++sheet) {
                const std::string path = dataFolder() + folder + c.page + "-sheet" + std::to_string(sheet) + ".htm";
                if (std::ifstream(path)) row = rowOf(path, c.field);
            }
            ASSERT_NE(row.find("axable amount"), std::string::npos) << row;
            if (c.otherThanEligible) {
                EXPECT_NE(row.find(other), std::string::npos) << row;
            } else {
                EXPECT_EQ(row.find("other than"), std::string::npos) << row;
                EXPECT_NE(row.find("eligible dividends"), std::string::npos) << row;
            }
        }
    }
    // Line 120 holds both kinds.
    for (const char* page : {"S4", "T1"})
        EXPECT_NE(rowOf(dataFolder() + "Forms/" + page + ".htm", "line120").find("(eligible and other than eligible)"),
                  std::string::npos)
            << page;
}

// A summary page shows each line its total adds (where it is not 0), so the
// lines shown add up to the total.
TEST(Wording, SummaryPagesListEveryLineOfTheirTotals) {
    HeadlessServices ui;
    setServices(&ui);
    startModel(returnForms());
    struct Case {
        const char* page;
        const char* form;
        std::vector<const char*> totals;  // the totals whose source lines the page shows
    } cases[] = {
        {"I3mn28", "T1", {"line150"}},
        {"I3mn50", "T1", {"line233", "line257"}},
        {"I4mn30", "S1", {"line335"}},
    };
    for (const Case& c : cases) {
        const std::string page = fileText(dataFolder() + "Interview/templat/" + c.page + ".htm");
        FormData* copy = taxpayers[0]->form(c.form)->copy(0);
        int lines = 0;
        for (const char* total : c.totals) {
            FieldData* t = copy->field(total);
            ASSERT_NE(t, nullptr) << total;
            ASSERT_FALSE(t->calculationLocal.srcField.entries().empty()) << total;
            for (const FieldData* src : shownSources(t)) {
                const std::string name(src->fieldName);
                ++lines;
                EXPECT_NE(page.find("\"fieldvalue_" + name + "\""), std::string::npos)
                    << c.page << " leaves out " << name << " of " << total;
            }
        }
        EXPECT_GE(lines, 10) << c.page;
    }
    setServices(nullptr);
}

// The relationship box of Schedule 5 offers the words its amounts know, and
// still takes any text.
TEST(Wording, RelationshipBoxOffersTheKnownWords) {
    const std::string page = fileText(dataFolder() + "Forms/S5.htm");
    const std::size_t box = page.find("name=\"chart2_relationship\"");
    ASSERT_NE(box, std::string::npos);
    const std::size_t list = page.find("<datalist id=\"choices_chart2_relationship\">", box);
    ASSERT_NE(list, std::string::npos);
    const std::string choices = page.substr(list, page.find("</datalist>", list) - list);
    for (const char* word : {"child", "grandchild", "brother", "sister", "parent", "grandparent"})
        EXPECT_NE(choices.find("<option value=\"" + std::string(word) + "\">"), std::string::npos) << word;
    EXPECT_NE(page.find("list=\"choices_chart2_relationship\"", box - 200), std::string::npos);
    // On paper the box is the box alone.
    EXPECT_EQ(fileText(dataFolder() + "Print/pages/S5.htm").find("datalist"), std::string::npos);
}

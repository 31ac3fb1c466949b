// What the pages say beside their boxes: the two kinds of dividends named as
// the 2009 forms name them, on screen and on paper, and the interview's
// summary pages listing every line that makes the total they show.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "interview/CallbackTables.h"
#include "interview/InterviewCallbacks.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "forms/SlipBoxes.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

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

// The value callbacks a page shows, by the ids of its spans.
std::vector<std::string> valuesOf(const std::string& page) {
    std::vector<std::string> names;
    const std::string mark = "id=\"functionvalue_";
    for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        names.push_back(page.substr(from, page.find('"', from) - from));
    }
    return names;
}

// The boxes that name a kind of dividends, on the schedule, the return and the slips.
struct DividendBox {
    const char* page;  // the page file, on screen and on paper
    const char* field;
    bool otherThanEligible;  // else eligible dividends
    bool slip;
};
const DividendBox kDividendBoxes[] = {
    {"S4", "dividend1", true, false},  {"S4", "line180", true, false},     {"S4", "dividend5", false, false},
    {"T1", "line180", true, false},    {"T5", "box11", true, true},        {"T5", "box25", false, true},
    {"T3", "box32", true, true},       {"T3", "box50", false, true},       {"T4PS", "box25", true, true},
    {"T4PS", "box31", false, true},    {"T5013", "box51_1", true, true},   {"T5013", "box52_1", false, true},
    {"T5013A", "box51_1", true, true}, {"T5013A", "box52_1", false, true},
};

// The row of a field's box on the screen page (Forms/) or on paper
// (Print/pages/), where a page may go on several sheets.
std::string shownRow(const std::string& folder, const std::string& page, const std::string& field) {
    std::string row = rowOf(dataFolder() + folder + page + ".htm", field);
    for (int sheet = 2; row.empty() && folder != "Forms/" && sheet <= 5; ++sheet) {
        const std::string path = dataFolder() + folder + page + "-sheet" + std::to_string(sheet) + ".htm";
        if (std::ifstream(path)) row = rowOf(path, field);
    }
    return row;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(Wording, DividendsAreNamedByTheirKind) {
    const std::string other = "other than eligible dividends";
    for (const DividendBox& c : kDividendBoxes) {
        for (const std::string folder : {"Forms/", "Print/pages/"}) {
            SCOPED_TRACE(folder + c.page + " " + c.field);
            const std::string row = shownRow(folder, c.page, c.field);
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

// A slip box's row names the kind of amount that the line it reaches takes,
// with the box's number; so do the rows that name the two kinds of dividends
// without reaching a line, and the other rows below.
TEST(Wording, SlipBoxesAreNamedByWhatTheyHold) {
    struct Row {
        std::string page;
        std::string field;
        std::string words;
    };
    std::vector<Row> rows = {
        {"T4PS", "box24", "actual amount of dividends other than eligible dividends"},
        {"T4PS", "box26", "dividend tax credit for dividends other than eligible dividends"},
        {"T4PS", "box30", "actual amount of eligible dividends"},
        {"T4PS", "box32", "dividend tax credit for eligible dividends"},
        {"T4E", "box20", "taxable tuition assistance"},
        {"T4", "province", "10province of employment"},
        {"T4", "employment_code", "29employment code"},
        {"T4", "business_number", "54employer's account number"},
        {"T691-2", "line_c_2", "dividends other than eligible dividends"},
        {"T691-2", "line_d_1", "taxable amount of eligible dividends"},
        {"T1206", "line6834", "dividends other than eligible dividends"},
    };
    for (const qmtest::SlipBox& b : qmtest::slipBoxes()) {
        std::string number = std::string(b.box).substr(3);
        rows.push_back({b.slip, b.box, number.substr(0, number.find('_'))});
        rows.push_back({b.slip, b.box, b.words});
    }
    for (const Row& r : rows) {
        for (const std::string folder : {"Forms/", "Print/pages/"}) {
            SCOPED_TRACE(folder + r.page + " " + r.field);
            const std::string row = lowered(shownRow(folder, r.page, r.field));
            EXPECT_NE(row.find(r.words), std::string::npos) << row;
            if (r.words.find("of eligible dividends") != std::string::npos) {
                EXPECT_EQ(row.find("other than"), std::string::npos) << row;
            }
        }
    }
}

// A slip's dividends go to the line of the kind its box names: the taxable
// amount of eligible dividends to S4's eligible amount, the others to line 180.
class WordingModel : public qmtest::ModelTest {};

TEST_F(WordingModel, SlipDividendsGoToTheLineOfTheirKind) {
    FormData* s4 = taxpayers[0]->form("S4")->copy(0);
    for (const DividendBox& c : kDividendBoxes) {
        if (!c.slip) continue;
        SCOPED_TRACE(std::string(c.page) + " " + c.field);
        ASSERT_TRUE(qmtest::enter(c.page, c.field, "1000"));
        EXPECT_EQ(s4->field("dividend1")->numValue, c.otherThanEligible ? 1000 : 0);
        EXPECT_EQ(s4->field("line180")->numValue, c.otherThanEligible ? 1000 : 0);
        EXPECT_EQ(s4->field("dividend5")->numValue, c.otherThanEligible ? 0 : 1000);
        ASSERT_TRUE(qmtest::enter(c.page, c.field, ""));
    }
}

// A summary page shows each line its total adds (where it is not 0), so the
// lines shown add up to the total: a line of the page's own form by its box,
// a line of another form (a province's credit form) by a value callback that
// reads it.
TEST(Wording, SummaryPagesListEveryLineOfTheirTotals) {
    HeadlessServices ui;
    setServices(&ui);
    startModel(returnForms());
    struct Case {
        const char* page;
        const char* form;
        std::vector<const char*> totals;  // the totals whose source lines the page shows
        bool byCallback = false;          // the form is not the page's own
    } cases[] = {
        {"I3mn28", "T1", {"line150"}},
        {"I3mn50", "T1", {"line233", "line257"}},
        {"I4mn30", "S1", {"line335"}},
        {"I4mn50AB", "AB428", {"line5880", "line6150", "line50"}},
        {"I4mn50BC", "BC428", {"line5880", "line6150", "line69"}},
        {"I4mn50BC", "BC479", {"line23"}, true},
        {"I4mn50MB", "MB428", {"line5880", "line6150", "line65"}},
        {"I4mn50MB", "MB479", {"line56"}, true},
        {"I4mn50NB", "NB428", {"line5880", "line6150", "line77"}},
        {"I4mn50NL", "NL428", {"line5880", "line6150", "line80"}},
        {"I4mn50NS", "NS428", {"line5880", "line6150", "line82"}},
        {"I4mn50NT", "NT428", {"line5880", "line6150", "line54"}},
        {"I4mn50NT", "NT479", {"line6251"}, true},
        {"I4mn50NU", "NU428", {"line5880", "line6150", "line52"}},
        {"I4mn50NU", "NU479", {"line27"}, true},
        {"I4mn50ON", "ON428", {"line5880", "line6150", "line69"}},
        {"I4mn50ON", "ON479", {"line35"}, true},
        {"I4mn50PE", "PE428", {"line5880", "line6150", "line77"}},
        {"I4mn50SK", "SK428", {"line5880", "line6150", "line75"}},
        {"I4mn50SK", "SK479", {"line11"}, true},
        {"I4mn50YT", "YT428", {"line5880", "line6150", "line75"}},
        {"I4mn50YT", "YT479", {"line28"}, true},
    };
    std::map<std::string, int> lines;  // by page
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.form);
        const std::string page = fileText(dataFolder() + "Interview/templat/" + c.page + ".htm");
        if (c.byCallback) qmtest::use(c.form);  // a credit form has its working lines once in use
        FormData* copy = taxpayers[0]->form(c.form)->copy(0);
        for (const char* total : c.totals) {
            FieldData* t = copy->field(total);
            ASSERT_NE(t, nullptr) << total;
            ASSERT_FALSE(t->calculationLocal.srcField.entries().empty()) << total;
            const std::vector<const FieldData*> sources = shownSources(t);
            lines[c.page] += static_cast<int>(sources.size());
            if (!c.byCallback) {
                for (const FieldData* src : sources)
                    EXPECT_NE(page.find("\"fieldvalue_" + std::string(src->fieldName) + "\""), std::string::npos)
                        << c.page << " leaves out " << src->fieldName << " of " << total;
                continue;
            }
            // Each line given an amount of its own, some callback of the page shows it.
            double amount = 1000;
            for (const FieldData* src : sources)
                const_cast<FieldData*>(src)->setFieldValue(std::to_string(amount += 111.25));
            std::set<std::string> shown;
            for (const std::string& name : valuesOf(page)) {
                auto fn = Interview_callbacks::findValue(name);
                ASSERT_NE(fn, nullptr) << name;
                shown.insert((interview_callbacks->*fn)(copy));
            }
            for (const FieldData* src : sources) {
                const double value = const_cast<FieldData*>(src)->fieldValue().doubleValue();
                EXPECT_NE(value, 0) << src->fieldName;
                EXPECT_TRUE(shown.count(shownAmount(value))) << c.page << " leaves out " << src->fieldName << " of " << total;
            }
        }
    }
    for (const auto& [page, n] : lines) EXPECT_GE(n, 10) << page;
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

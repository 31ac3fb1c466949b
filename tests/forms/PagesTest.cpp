// The form pages of the data folder against the forms they show: every INPUT
// and SELECT is named after a field of its form that belongs on that page, and
// every field a person types into appears on a page of its form.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormList.h"
#include "model/Globals.h"
#include "model/PageFiles.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "forms/PageDescriptions.h"
#include "support/ModelTest.h"

namespace {

using namespace qm;
namespace fs = std::filesystem;

using qmtest::PageFile;

// The page of the form a file shows, as the page generator listed it.
int pageOf(const PageFile& p) { return pageOfFile(p.file).second; }

struct Element {
    std::string tag, name;
    int siblingElements = 0;  // elements in the same parent, itself included
    std::string cls, size, maxlength;
};

std::string attribute(xmlNode* n, const char* name) {
    xmlChar* v = xmlGetProp(n, BAD_CAST name);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

void collect(xmlNode* node, std::vector<Element>& out, std::string& script) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        std::string tag = reinterpret_cast<const char*>(n->name);
        if (tag == "input" || tag == "select") {
            int count = 0;
            for (xmlNode* s = n->parent->children; s; s = s->next) count += s->type == XML_ELEMENT_NODE;
            out.push_back({tag, attribute(n, "name"), count, attribute(n, "class"), attribute(n, "size"),
                           attribute(n, "maxlength")});
        }
        if (tag == "script") {
            xmlChar* text = xmlNodeGetContent(n);
            if (text) script += reinterpret_cast<const char*>(text);
            xmlFree(text);
        }
        collect(n->children, out, script);
    }
}

class Pages : public qmtest::ModelTest {
protected:
    Pages() : ModelTest(false) {}
    void SetUp() override {
        ModelTest::SetUp();
        pages = qmtest::describedPages();
        qmtest::useDescribedForms(taxpayers[0].get(), pages);
    }

    static FormData* copyOf(const std::string& form) {
        FormBase* type = taxpayers[0]->form(form);
        return type ? type->copy(0) : nullptr;
    }
    static std::vector<Element> elements(const std::string& file, std::string* script = nullptr) {
        std::string path = dataFolder() + "Forms/" + file + ".htm";
        htmlDocPtr doc = htmlReadFile(path.c_str(), "UTF-8", HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
        EXPECT_NE(doc, nullptr) << "no page file " << path;
        std::vector<Element> out;
        std::string text;
        if (doc) {
            collect(xmlDocGetRootElement(doc), out, text);
            xmlFreeDoc(doc);
        }
        if (script) *script = text;
        return out;
    }

    std::vector<PageFile> pages;
};

TEST_F(Pages, EveryElementIsAFieldOfItsFormOnThatPage) {
    ASSERT_FALSE(pages.empty());
    for (const PageFile& p : pages) {
        SCOPED_TRACE(p.file);
        FormData* copy = copyOf(p.form);
        ASSERT_NE(copy, nullptr) << "no form " << p.form;
        std::set<std::string> seen;
        for (const Element& e : elements(p.file)) {
            FieldData* f = copy->field(e.name);
            EXPECT_NE(f, nullptr) << e.tag << " \"" << e.name << "\" is no field of " << p.form;
            if (f) {
                EXPECT_EQ(f->pageNum, pageOf(p)) << e.name << " belongs on another page";
            }
            EXPECT_TRUE(seen.insert(e.name).second) << e.name << " shown twice";
            if (e.tag == "select") {
                EXPECT_EQ(e.siblingElements, 1) << "the list " << e.name << " must stand alone in its cell";
            }
        }
    }
}

TEST_F(Pages, EveryFieldAPersonTypesIntoIsOnAPage) {
    std::map<std::string, std::set<std::string>> shown;  // form -> names on its pages
    for (const PageFile& p : pages)
        for (const Element& e : elements(p.file)) shown[p.form].insert(e.name);
    for (const auto& [form, names] : shown) {
        FormData* copy = copyOf(form);
        ASSERT_NE(copy, nullptr);
        for (const auto& f : copy->fields()) {
            if (f->pageNum < 1) continue;  // internal fields have no element
            bool typed = f->spouse_field || (f->calculationLocal.srcField.empty() && f->valueType != valueTypeDefault);
            if (typed) {
                EXPECT_TRUE(names.count(std::string(f->fieldName))) << form << " " << f->fieldName << " is on no page";
            }
        }
    }
}

// The browser would stop the typing at a box's maxlength and cut a paste to
// it without a word: only a tick box, which holds one mark, has one. Every
// other box is bounded by the program, which refuses a longer text with a
// message: a text box at least at its size, an amount by its largest value.
TEST_F(Pages, BoxesAreBoundedByTheProgramNotCutByThePage) {
    for (const PageFile& p : pages) {
        SCOPED_TRACE(p.file);
        FormData* copy = copyOf(p.form);
        ASSERT_NE(copy, nullptr);
        for (const Element& e : elements(p.file)) {
            if (e.tag != "input") continue;
            if (e.cls == "tick") {
                EXPECT_EQ(e.maxlength, "1") << e.name;
                continue;
            }
            EXPECT_EQ(e.maxlength, "") << e.name << " is cut by the page";
            FieldData* f = copy->field(e.name);
            if (!f || e.size.empty()) continue;
            // 0: an amount, bounded by its value rather than its length.
            const std::size_t most = boxLength(*f);
            if (most != 0) {
                EXPECT_GE(most, std::stoul(e.size)) << e.name << " takes less than its box shows";
            }
        }
    }
}

// The list beside the pages names every page file made, under its own form, so
// that the editor and printing reach it for some province: "T1-3-ON" is page 3
// of T1 in Ontario, "DONATE-2", named apart from its form, page 2 of DONATION.
TEST_F(Pages, EveryPageFileIsListedUnderItsFormAndPage) {
    ASSERT_FALSE(pages.empty());
    const std::vector<std::string> provinces = {"", "AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                                "NU", "ON", "PE", "QC", "SK", "YT"};
    for (const PageFile& p : pages) {
        auto [form, page] = pageOfFile(p.file);
        EXPECT_EQ(form, p.form) << p.file;
        ASSERT_GT(page, 0) << p.file << " is not listed";
        bool reached = std::any_of(provinces.begin(), provinces.end(),
                                   [&](const std::string& code) { return pageFileName(form, page, code) == p.file; });
        EXPECT_TRUE(reached) << p.file << " is shown for no province";
    }
}

TEST_F(Pages, EveryPageDefinesThePageFunctions) {
    for (const PageFile& p : pages) {
        std::string script;
        elements(p.file, &script);
        for (const char* fn : {"registerEventHandler", "setInputElementFocus", "forceBlur", "scrollToField", "scrollToElement"})
            EXPECT_NE(script.find(std::string("function ") + fn + "("), std::string::npos) << p.file << " lacks " << fn;
        for (const char* call : {"eventBlur", "eventSelect", "eventDblclick"})
            EXPECT_NE(script.find(call), std::string::npos) << p.file << " never calls " << call;
    }
}

// The identification page's blocks that the return check highlights.
TEST_F(Pages, IdentificationPagesHoldTheCheckedBlocks) {
    for (const char* file : {"ID", "ID-BC", "ID-NL", "ID-NT", "ID-ON", "ID-QC", "ID-SK", "ID-YT"}) {
        std::ifstream in(dataFolder() + "Forms/" + file + ".htm");
        std::stringstream text;
        text << in.rdbuf();
        // The block's name opens its cell's id; the names of the row's boxes may follow it.
        for (const char* block : {"marital_status", "date_of_birth", "province"})
            EXPECT_TRUE(std::regex_search(text.str(), std::regex(std::string("id=\"") + block + "[ \"]"))) << file << " " << block;
    }
}

}  // namespace

namespace {

// A field's name without its row number: the boxes of one column of a chart share it.
std::string columnOf(const std::string& field) {
    std::size_t end = field.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(field[end - 1]))) --end;
    return field.substr(0, end);
}

bool capitalized(const std::string& text) { return !text.empty() && std::isupper(static_cast<unsigned char>(text[0])); }

}  // namespace

// The labels the review names boxes by, as a whole: a label of one word is a
// box's own name (in capitals, and no box of another line of the form has it),
// never a word of a sentence ("at") nor a column's heading alone ("Net"); and
// no label joins the names of two boxes ("Number Name of fund ..., Proceeds of
// disposition", the names of the boxes beside an amount, not the amount's).
TEST_F(Pages, BoxLabelsNameTheirOwnBox) {
    std::map<std::string, std::map<std::string, std::string>> byForm;  // form -> field -> label
    for (const auto& [key, label] : boxList("labels.lst")) {
        const std::size_t tab = key.find('\t');
        byForm[key.substr(0, tab)][key.substr(tab + 1)] = label;
    }
    ASSERT_GT(byForm.size(), 150u);
    for (const auto& [form, labels] : byForm) {
        SCOPED_TRACE(form);
        std::map<std::string, std::set<std::string>> oneWord;  // label -> the columns it names
        std::set<std::string> names;                           // the labels that are a box's name
        for (const auto& [field, label] : labels) {
            if (label.find(' ') == std::string::npos) {
                EXPECT_TRUE(capitalized(label)) << field << ": \"" << label << "\"";
                oneWord[label].insert(columnOf(field));
            }
            if (capitalized(label)) names.insert(label);
        }
        for (const auto& [label, columns] : oneWord)
            EXPECT_EQ(columns.size(), 1u) << "\"" << label << "\" names " << *columns.begin() << " and "
                                          << *columns.rbegin();
        for (const auto& [field, label] : labels)
            for (const std::string& first : names) {
                if (label.size() <= first.size() || label.compare(0, first.size() + 1, first + " ") != 0) continue;
                std::string rest = label.substr(first.size() + 1);
                rest = rest.substr(0, std::min(rest.find(", "), rest.find(" (")));
                EXPECT_FALSE(rest != first && names.count(rest))
                    << field << ": \"" << label << "\" joins \"" << first << "\" and \"" << rest << "\"";
            }
    }
}

// Every box of the rental and farming statements' pages has a label of its
// own, by which the review names it: no box goes without one, and no two boxes
// of a page share one, but the rows of one column of a chart.
TEST_F(Pages, StatementBoxesHaveALabelOfTheirOwn) {
    const std::set<std::string> forms = {"T776", "T2042", "T1163", "T1164", "T1273", "T1274"};
    int checked = 0;
    for (const PageFile& p : pages) {
        if (!forms.count(p.form)) continue;
        ++checked;
        SCOPED_TRACE(p.file);
        std::map<std::string, std::string> named;  // label -> the first box under it
        for (const Element& e : elements(p.file)) {
            const std::string label = boxLabel(p.form, e.name);
            EXPECT_FALSE(label.empty()) << e.name << " has no label";
            if (label.empty()) continue;
            auto [first, fresh] = named.emplace(label, e.name);
            EXPECT_TRUE(fresh || columnOf(first->second) == columnOf(e.name))
                << e.name << " and " << first->second << " share \"" << label << "\"";
        }
    }
    EXPECT_EQ(checked, 24);
}

// The tax file's writer against the tree libxml2 builds and writes, which it
// replaced: the same bytes for the kept fixtures, a full file of both returns,
// and texts and names holding every character escaping can touch.
#include <libxml/tree.h>

#include <algorithm>

#include "file/FileCommands.h"
#include "file/XmlFile.h"

#include "file/FileTestModel.h"
#include "support/FullReturns.h"

namespace qmtest {

namespace {

// ---- The writer as it was: a tree of the template with the returns added, written by libxml2.

bool childType(FormBase* type) { return type && (type->isChild() || dynamic_cast<FormBaseChild*>(type)); }

// A form with no row in the return's form list counts as not visible. Type "D" is visible whether
// used or not, while "N" and "P" need the used mark: an unused "N" row gives false, and so does
// any other type even when used.
bool visible(Taxpayer* t, const std::string& name) {
    const FormItem* row = t->formList.find(name);
    if (!row) return false;
    if (row->type == "D") return true;
    return (row->type == "N" || row->type == "P") && row->used;
}

// The order of the tests matters. A field with no source gives "2" if its value is the default and
// "0" otherwise. One with a source gives "1", except that a spouse field outside a child copy
// falls back to "0" while taxpayerNumber is 1.
const char* typeWritten(const FieldData& f, bool childCopy) {
    if (f.calculationLocal.srcField.empty()) return f.valueType == valueTypeDefault ? "2" : "0";
    if (!childCopy && f.spouse_field && taxpayerNumber == 1) return "0";
    return "1";
}

// The tree is flattened: each flag element goes under the same parent, in depth-first order, so
// nesting is not visible in the output. Called with depth 1, it writes three levels of descendants
// and stops at the fourth.
void flags(xmlNodePtr parent, const InterviewFlags* node, int depth) {
    if (depth > 3) return;
    for (const auto& c : node->children) {
        if (c->flag || c->disabled) {
            xmlNodePtr n = xmlNewChild(parent, nullptr, xc("flag"), nullptr);
            xmlNewProp(n, xc("name"), xc(xmlSafeText(c->flagName).c_str()));
            xmlNewProp(n, xc("set"), xc(c->flag ? "-1" : "0"));
            xmlNewProp(n, xc("disabled"), xc(c->disabled ? "-1" : "0"));
        }
        // The descent does not depend on the node itself being written, so a set flag below an
        // unset one still appears.
        flags(parent, c.get(), depth + 1);
    }
}

// Flattens the same way as flags(), but reaches one level deeper: four levels of descendants when
// started at depth 1.
void pages(xmlNodePtr parent, const InterviewPages* node, int depth) {
    if (depth > 4) return;
    for (const InterviewPages* c : node->children) {
        if (c->showed) {
            xmlNodePtr n = xmlNewChild(parent, nullptr, xc("page"), nullptr);
            xmlNewProp(n, xc("name"), xc(xmlSafeText(c->pageName).c_str()));
            xmlNewProp(n, xc("showed"), xc(c->showed ? "-1" : "0"));
        }
        pages(parent, c, depth + 1);
    }
}

void field(xmlNodePtr data, const FieldData& f, bool childCopy) {
    // xmlNewTextChild takes the text literally and leaves escaping to serialization. xmlNewChild
    // would read an "&" in the value as the start of an entity reference.
    xmlNodePtr n = xmlNewTextChild(data, nullptr, xc("field"), xc(xmlSafeText(f.dispValue()).c_str()));
    xmlNewProp(n, xc("name"), xc(std::string(f.fieldName).c_str()));
    xmlNewProp(n, xc("type"), xc(typeWritten(f, childCopy)));
}

// The forms next year's carry-forward reads: written whatever their use, the
// first copy even with nothing shown.
bool readNextYear(const std::string& form) { return form == "CARRY" || form == "T1A"; }

// Element order is part of the comparison: flags, then pages, then forms in the order of allForms.
// The two interview elements are created even when nothing goes into them.
void oldReturn(xmlNodePtr ret, int r) {
    Taxpayer* t = taxpayerAt(r);
    flags(xmlNewChild(ret, nullptr, xc("interviewFlag"), nullptr), t->interviewFlagsTree.get(), 1);
    pages(xmlNewChild(ret, nullptr, xc("interviewPage"), nullptr), t->interviewPages.get(), 1);
    for (FormBase* type : t->allForms.array()) {
        // Child types are passed over here because their copies are written inside the parent copy
        // that holds them, further down.
        if (childType(type) || !(visible(t, type->formName) || readNextYear(type->formName))) continue;
        xmlNodePtr form = nullptr;
        for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
            FormData* copy = type->formDatas[k];
            xmlNodePtr data = nullptr;
            // Elements are created on first need, so a form or copy with nothing to write leaves
            // no empty element. The index comes from the position in formDatas, not from a count
            // of written copies: if only copies 0 and 2 have content, they get indexes 1 and 3.
            auto ensureData = [&] {
                if (!form) {
                    form = xmlNewChild(ret, nullptr, xc("form"), nullptr);
                    xmlNewProp(form, xc("name"), xc(type->formName.c_str()));
                }
                if (!data) {
                    data = xmlNewChild(form, nullptr, xc("formData"), nullptr);
                    xmlNewProp(data, xc("index"), xc(std::to_string(k + 1).c_str()));
                    // The link is written on the second return's side only, counted from 1. A
                    // negative twin index leaves the attribute out.
                    if (r == 1 && copy->spouseForm) {
                        int twin = copy->spouseForm->copyIndex();
                        if (twin >= 0) xmlNewProp(data, xc("spouseForm"), xc(std::to_string(twin + 1).c_str()));
                    }
                }
            };
            for (const auto& f : copy->fields()) {
                // The test looks at the value before xmlSafeText drops characters, so a value made
                // only of dropped characters still produces a field element, with empty text.
                if (f->dispValue().empty()) continue;
                ensureData();
                field(data, *f, false);
            }
            // With two returns, a coupled copy is written even without values, in either return.
            // With one return the coupling alone is not enough.
            if (!data && copy->spouseForm && taxpayerNumber == 2) ensureData();
            if (!data && k == 0 && readNextYear(type->formName)) ensureData();
            xmlNodePtr children = nullptr;
            for (int slot = 0; slot < 3; ++slot) {
                FormDataChild* child = copy->childForms[static_cast<std::size_t>(slot)];
                // A child counts only while its parent type still lists it in formDatas; a slot
                // pointing to an unlisted child is skipped.
                if (!child || !child->parent ||
                    std::find(child->parent->formDatas.begin(), child->parent->formDatas.end(), child) ==
                        child->parent->formDatas.end())
                    continue;
                // A held child is enough to have the parent copy written, even if the parent has
                // no values of its own.
                ensureData();
                if (!children) {
                    children = xmlNewChild(data, nullptr, xc("form"), nullptr);
                    xmlNewProp(children, xc("name"), xc("child"));
                }
                xmlNodePtr childData = xmlNewChild(children, nullptr, xc("formData"), nullptr);
                // The slot gives the index, so a lone child in the last slot gets index 3. The
                // element is made before the fields are examined, so a child with no values is
                // still written.
                xmlNewProp(childData, xc("index"), xc(std::to_string(slot + 1).c_str()));
                for (const auto& f : child->fields())
                    if (!f->dispValue().empty()) field(childData, *f, true);
            }
        }
    }
}

std::string oldWriter() {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    XmlParseError err = XmlParseError::None;
    xmlDocPtr doc = parseXmlFileSafely(ctxt, taxFileTemplatePath(), err);
    EXPECT_NE(doc, nullptr);
    // The empty string returned here is what stops the caller, which asserts that the expected
    // text is not empty.
    if (!doc) {
        xmlFreeParserCtxt(ctxt);
        return {};
    }
    xmlNodePtr root = xmlDocGetRootElement(doc);
    // xmlSetProp replaces an attribute the template's root may already carry; xmlNewProp would add
    // a second one of the same name.
    xmlSetProp(root, xc("decimalSep"), xc(decimalSep.c_str()));
    xmlSetProp(root, xc("groupSep"), xc(groupSep.c_str()));
    for (int r = 0; r < std::clamp(taxpayerNumber, 1, 2); ++r) {
        xmlNodePtr ret = nullptr;
        // The first return fills the template's first element child, stepping over text nodes such
        // as whitespace. A second return, or a template with no such element, gets a new element
        // appended to the root.
        if (r == 0)
            for (ret = root->children; ret && ret->type != XML_ELEMENT_NODE;) ret = ret->next;
        if (!ret) ret = xmlNewChild(root, nullptr, xc("return"), nullptr);
        oldReturn(ret, r);
    }
    xmlChar* mem = nullptr;
    int size = 0;
    // Format 0 adds no indentation, which matters because the result is compared byte for byte.
    // The buffer belongs to libxml2, so it is copied by its size and then released with xmlFree.
    xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 0);
    std::string out(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
    xmlFree(mem);
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return out;
}

class TaxFileWriter : public FileTestModel {
protected:
    // The file written now, the same as the old writer's; twice, the second
    // time into the storage the first left.
    void expectSameAsOldWriter(const char* what) {
        // The expected text is built from the same global model that writeXML reads, so the state
        // must be set up before the call. A failed assertion here leaves only this helper, and the
        // calling test carries on with its next case.
        const std::string expected = oldWriter();
        ASSERT_FALSE(expected.empty()) << what;
        for (int pass = 0; pass < 2; ++pass) {
            std::string path = (dir / "written.X09").string();
            ASSERT_TRUE(writeXML(path)) << what;
            const std::string written = readFile(path);
            if (written == expected) continue;
            std::size_t at = 0;
            while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
            // Both excerpts begin up to 80 bytes before the difference: at byte 300 they start at
            // 220. If one text is a prefix of the other, the difference falls at the shorter one's
            // end, and substr still starts within both.
            const std::size_t from = at < 80 ? 0 : at - 80;
            FAIL() << what << ": differs at byte " << at << "\nold: " << expected.substr(from, 200)
                   << "\nnew: " << written.substr(from, 200);
        }
    }
};

}  // namespace

TEST_F(TaxFileWriter, KeptFixturesAreWrittenAsTheOldWriterWroteThem) {
    for (const char* name : {"one-return.X09", "two-returns.X09", "comma-decimals.X09"}) {
        fileCommands().newTaxFile();
        ASSERT_TRUE(loadXML(fixture(name))) << name;
        expectSameAsOldWriter(name);
    }
    fileCommands().newTaxFile();
    expectSameAsOldWriter("a new file");
}

TEST_F(TaxFileWriter, FullFileOfBothReturnsIsWrittenAsTheOldWriterWroteIt) {
    fillBothReturns(12);
    ASSERT_EQ(taxpayerNumber, 2);
    expectSameAsOldWriter("both returns");
    // A coupled copy of the spouse left empty is still written, with its twin.
    use("T4", 1);
    FormBase* t4 = taxpayers[1]->form("T4");
    FormData* spouseCopy = t4->formDatas.back();
    // Takes the sixth T4 copy, so the filled return must hold at least six. Setting the link on
    // the spouse's side is enough, since that is the side whose attribute is written.
    spouseCopy->spouseForm = taxpayers[0]->form("T4")->formDatas[5];
    expectSameAsOldWriter("an empty coupled copy");
    spouseCopy->spouseForm = nullptr;
    // This leaves out the second return and also changes the first: its sourced spouse fields
    // outside child copies now have type "0" instead of "1".
    taxpayerNumber = 1;
    expectSameAsOldWriter("the taxpayer's return alone");
}

// Texts and names with every character the escaping treats apart, characters
// XML cannot hold (dropped), non-ASCII text, a text left empty by the dropping,
// and separators of other locales.
TEST_F(TaxFileWriter, EscapingIsTheOldWritersForEveryCharacter) {
    std::string everyAscii;
    // Starts at 1 because a zero byte would end the text wherever it passes through c_str(), and
    // stops at 127 because a single higher byte is not valid UTF-8.
    for (int c = 1; c < 128; ++c) everyAscii += static_cast<char>(c);
    const std::string texts[] = {
        everyAscii,
        "Ben & <Jerry> \"quoted\" 'single' ]]> &amp; &#65;",
        "tab\there\nnew line\r\nreturn\rend",
        "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD \xC2\xA0 \xE2\x80\xA8",
        "bad \xC3 \xFF\xFE \xED\xA0\x80 \xEF\xBF\xBE \xC0\xAF end",  // invalid sequences and characters
        "\x01\x02\x1F",                                           // nothing left
        " ",
    };
    FormData* id = taxpayers[0]->form("ID")->copy(0);
    for (const std::string& text : texts) {
        // Each text is tried in both escaping contexts: as element content through the field, and
        // as an attribute value through the flag and page names.
        id->field("first_name")->setFieldValue(text);
        taxpayers[0]->interviewFlags("only_person")->addChild(text)->flag = true;
        taxpayers[0]->interviewPages->findPage2("I5mn1")->addChild(text)->showed = true;
        expectSameAsOldWriter(text.c_str());
    }
    // The separators land in attributes of the root element, so the last pair puts markup
    // characters and a double quote there.
    const std::pair<const char*, const char*> separators[] = {{",", " "}, {",", "\xC2\xA0"}, {".", "'"}, {"&", "<\">"}};
    for (auto [decimal, group] : separators) {
        decimalSep = decimal;
        groupSep = group;
        expectSameAsOldWriter(group);
    }
    // The separators are globals that outlive this test, so they are put back. This line is
    // reached even after a mismatch, because the helper's failure does not end the test body.
    decimalSep = ".";
    groupSep = ",";
}

}  // namespace qmtest

// Reading a tax file in one streaming pass, checked against the shipped
// document type as it goes: it must take and refuse exactly the files that a
// whole tree parse followed by validation takes and refuses, and hand over the
// same names, values and texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file/XmlFile.h"

namespace qmtest {

using namespace qm;
namespace fs = std::filesystem;

namespace {

// The static local loads the document type on the first call, and later calls share that object.
// Nothing here checks that the load worked, so a test that passes the result on to dumpTree relies
// on it being non-null.
std::shared_ptr<const XmlDocumentType> shipped() {
    static const auto type = XmlDocumentType::load(std::string(QUILLMARK_SOURCE_DIR) + "/config/HelpFiles/return.xml");
    return type;
}

// One scale for both readers, so that their outcomes can be compared. Parse stands for a file that
// is not well-formed, Validate for one refused for another reason than that or its size.
enum class Verdict { Taken, Parse, Validate, TooLarge };

// Verdicts are compared as words so that a failing check prints "Failed to parse" rather than a
// bare number. The switch has no default; the last return serves only a value outside the
// enumeration.
const char* verdictName(Verdict v) {
    switch (v) {
    case Verdict::Taken: return "taken";
    case Verdict::Parse: return "Failed to parse";
    case Verdict::Validate: return "Failed to validate";
    case Verdict::TooLarge: return "too large";
    }
    return "?";
}

// Every element below and with `e`, its declared attributes that are present
// and the text of the text-only ones, as one line.
std::string dumpTree(xmlNodePtr e) {
    // libxml2 holds names as unsigned UTF-8 bytes, hence the cast.
    std::string out = reinterpret_cast<const char*>(e->name);
    const auto& types = shipped()->elements();
    // A negative result means the type does not declare the element. It is marked with "?" and its
    // children are not walked, since there is no entry to index.
    const int t = shipped()->find(out);
    if (t < 0) return out + "?";
    // Attributes are listed in the order the document type declares them, not the order the file
    // wrote them, so both dumps agree on order. An attribute that is present but undeclared does
    // not show in the dump.
    for (const auto& a : types[static_cast<std::size_t>(t)].attributes)
        if (xmlHasAttr(e, a.name.c_str())) out += " " + a.name + "=[" + qm::xmlAttr(e, a.name.c_str()) + "]";
    // Text directly inside any other element is left out, so the dump says nothing about white
    // space kept or dropped between elements.
    if (types[static_cast<std::size_t>(t)].textOnly) out += " text=[" + xmlText(e) + "]";
    out += " {";
    // Comments, instructions and text are sibling nodes in a libxml2 tree, so they are passed over
    // here.
    for (xmlNodePtr c = e->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out += dumpTree(c);
    return out + "}";
}

// This must build the same string, character for character, as the overload for libxml2 nodes,
// because the tests compare the two dumps directly. Change the format in both or in neither. For
// example, a file element holding one empty return gives "file {return {}}".
std::string dumpTree(XmlTree::Element e) {
    std::string out(e.name());
    // The result of find is used as an index unchecked, so the element must come from a tree that
    // was accepted against shipped(). The callers here dump a tree only after its reading returned
    // None.
    const auto& type = shipped()->elements()[static_cast<std::size_t>(shipped()->find(e.name()))];
    for (const auto& a : type.attributes)
        if (e.has(a.name)) out += " " + a.name + "=[" + std::string(e.attr(a.name)) + "]";
    if (type.textOnly) out += " text=[" + std::string(e.text()) + "]";
    out += " {";
    e.eachChild([&](XmlTree::Element c) { out += dumpTree(c); });
    return out + "}";
}

// The whole tree parse and validation, as files were read before.
Verdict readAsTree(const std::string& path, std::string& dump) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    XmlParseError error;
    xmlDocPtr doc = parseXmlFileSafely(ctxt, path, error);
    // Freeing the parser context does not free the document it built, so doc stays usable and has
    // to be freed on its own.
    xmlFreeParserCtxt(ctxt);
    // The order of these checks sets the verdict. Size comes first, then a missing document with
    // NotWellFormed counts as Parse. A missing document with any other error falls through to
    // Validate, where the test of doc also keeps a null pointer from the validator.
    if (error == XmlParseError::TooLarge) return Verdict::TooLarge;
    if (!doc && error == XmlParseError::NotWellFormed) return Verdict::Parse;
    const bool valid = doc && validateXmlAgainst(doc, shipped()->dtd());
    // The dump is taken before the document is freed, as it walks the document's nodes. For a
    // refused file the caller's string is left as it was.
    if (valid) dump = dumpTree(xmlDocGetRootElement(doc));
    if (doc) xmlFreeDoc(doc);
    return valid ? Verdict::Taken : Verdict::Validate;
}

Verdict readStreaming(const std::string& path, std::string& dump) {
    XmlTree tree;
    // The tree lives only for this call, and the caller gets its dump as a string, filled in only
    // for a file that was taken. That matches readAsTree, so two refusals leave two untouched
    // strings.
    switch (readXmlFileChecked(path, shipped(), tree)) {
    case XmlParseError::None:
        dump = dumpTree(tree.root());
        return Verdict::Taken;
    case XmlParseError::TooLarge: return Verdict::TooLarge;
    case XmlParseError::NotWellFormed: return Verdict::Parse;
    // Any remaining error, Invalid among them, counts as Validate, just as readAsTree treats
    // whatever is neither too large nor badly formed.
    default: return Verdict::Validate;
    }
}

// Gives each test a folder of its own, so tests running side by side do not overwrite each other's
// files.
class XmlReading : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/quillmark-xml-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        // With an error code remove_all reports a failed removal there instead of throwing, and
        // the test result is not affected by it.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Each call overwrites the same file, so a path from an earlier call now leads to the new
    // content: read one file before writing the next. Binary mode keeps "\r\n" and the zero bytes
    // of UTF-16 as given. The temporary stream is closed at the end of its statement, so the file
    // is complete when the path is returned.
    std::string scratch(const std::string& content) const {
        std::string p = (dir / "file.X09").string();
        std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
        return p;
    }
};

}  // namespace

TEST_F(XmlReading, TakesAndRefusesWhatTheTreeAndItsValidationDid) {
    // Stops the test here if the type did not load, as both dumps dereference it.
    ASSERT_TRUE(shipped());
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // Names an external type that is never written to the test's folder. Its mere presence changes
    // how an undeclared entity is judged: "&x;" in a field's text is a Parse refusal without this
    // line and a Validate refusal with it.
    const std::string ext = "<!DOCTYPE file SYSTEM \"return.dtd\">";
    // The arguments are pasted in without escaping, so a case can pass references, CDATA sections
    // or whole elements as the name or text. Text meant literally has to arrive already escaped.
    auto field = [](const std::string& name, const std::string& text, const std::string& type = "0") {
        return "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"" + name + "\" type=\"" + type +
               "\">" + text + "</field></formData></form></return></file>";
    };
    auto flag = [](const std::string& inside) {
        return "<file><return><interviewFlag>" + inside + "</interviewFlag></return></file>";
    };
    // Puts a zero byte after each input byte, which is right for characters up to U+00FF: "5"
    // becomes 35 00 and the byte E9 becomes E9 00. The braces build a two-character string, so the
    // zero is kept and does not end it.
    auto utf16 = [](const std::string& latin1) {  // little-endian, after its byte order mark
        std::string out = "\xFF\xFE";
        for (char c : latin1) out += std::string{c, '\0'};
        return out;
    };
    struct Case {
        const char* name;
        std::string xml;
        Verdict expected;
    };
    // Many cases differ from a neighbour in one point, which ties the verdict to that point. An
    // index of "é" is taken when the XML declaration names an encoding, but refused with no
    // declaration, after a UTF-8 byte order mark or in UTF-16. A file that is invalid and then cut
    // short must give Parse, so a reader may not settle on Validate at the first undeclared
    // element; it has to read on to the end.
    const std::vector<Case> cases = {
        // Taken, with the texts as the tree held them.
        {"valid", decl + field("box14", "1,234.50"), Verdict::Taken},
        {"two returns", "<file><return/><return/></file>", Verdict::Taken},
        {"separators and all parts",
         "<file decimalSep=\",\" groupSep=\".\"><return><interviewFlag><flag name=\"a\" set=\"-1\" disabled=\"0\"/>"
         "</interviewFlag><interviewPage><page name=\"I2mn1\" showed=\"-1\"/></interviewPage><form name=\"T2125\">"
         "<formData index=\"1\"><field name=\"x\" type=\"1\">2</field><form name=\"child\"><formData index=\"3\">"
         "<field name=\"y\" type=\"0\">3</field></formData></form></formData></form></return>"
         "<return><form name=\"T4\"><formData index=\"1\" spouseForm=\"1\"/></form></return></file>",
         Verdict::Taken},
        {"white space between elements kept out",
         "<file>\n  <return>\n    <form name=\"T4\">\t</form>\n  </return>\n</file>\n", Verdict::Taken},
        {"markup in names and values",
         field("a&amp;b &lt;c&gt; &#38; &#38;#38; &#60;", "Ben &amp; &lt;Jerry&gt; &#38;#38; &#x26;"), Verdict::Taken},
        {"white space in values kept", field(" a\tb ", "  two\n lines\r\n  "), Verdict::Taken},
        {"carriage return by reference", field("a&#13;b", "c&#13;d"), Verdict::Taken},
        {"CDATA in a field", field("box14", "<![CDATA[<b>&amp;</b>]]> and more"), Verdict::Taken},
        {"comment inside a field", field("box14", "12<!-- note -->34"), Verdict::Taken},
        {"instruction inside a field", field("box14", "1<?pi x?>2"), Verdict::Taken},
        {"empty field", field("box14", ""), Verdict::Taken},
        {"blank CDATA in element content", "<file><return><![CDATA[  ]]></return></file>", Verdict::Taken},
        {"comments and instructions between elements",
         "<?pi x?><!-- c --><file><!-- c --><?pi y?><return/></file><!-- c -->", Verdict::Taken},
        {"UTF-8 text", field("box14", "Ren\xC3\xA9\xE2\x82\xAC"), Verdict::Taken},
        {"Latin-1 converted", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + field("n\xE9", "Ren\xE9"),
         Verdict::Taken},
        {"index with surrounding spaces under the file's own type",
         "<!DOCTYPE file [<!ATTLIST formData index NMTOKEN #REQUIRED>]><file><return><form name=\"T4\">"
         "<formData index=\" 1 \"/></form></return></file>",
         Verdict::Taken},
        {"attribute defaulted by the file's own type left out",
         "<!DOCTYPE file [<!ATTLIST formData extra CDATA \"x\" index NMTOKEN \"1\">]><file><return><form name=\"T4\">"
         "<formData/></form></return></file>",
         Verdict::Validate},
        {"external document type not loaded", ext + "<file><return/></file>", Verdict::Taken},
        {"a declared element other than file at the root", "<return/>", Verdict::Taken},
        {"non-ASCII token under a named encoding", decl + "<file><return><form name=\"T4\"><formData index=\"\xC3\xA9\"/></form></return></file>",
         Verdict::Taken},
        {"standalone without white space", "<?xml version=\"1.0\" standalone=\"yes\"?><file><return/></file>", Verdict::Taken},
        {"own notation declared", "<!DOCTYPE file [<!NOTATION n SYSTEM \"x\">]><file><return/></file>", Verdict::Taken},
        // Refused as invalid.
        {"undeclared element", "<file><return><extra/></return></file>", Verdict::Validate},
        {"undeclared root", "<taxes/>", Verdict::Validate},
        {"undeclared attribute", "<file colour=\"red\"><return/></file>", Verdict::Validate},
        {"bad enumeration value", flag("<flag name=\"a\" set=\"1\"/>"), Verdict::Validate},
        {"enumeration value with spaces", flag("<flag name=\"a\" set=\" 0\"/>"), Verdict::Validate},
        {"bad field type", field("box14", "5", "3"), Verdict::Validate},
        {"missing required attribute", flag("<flag set=\"0\"/>"), Verdict::Validate},
        {"field without type", "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"a\">1</field>"
                               "</formData></form></return></file>",
         Verdict::Validate},
        {"token with markup", "<file><return><form name=\"T4\"><formData index=\"1&amp;\"/></form></return></file>",
         Verdict::Validate},
        {"token with a space", "<file><return><form name=\"T4\"><formData index=\"1 2\"/></form></return></file>",
         Verdict::Validate},
        {"non-ASCII token under Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><file><return><form name=\"T4\">"
                                          "<formData index=\"\xE9\"/></form></return></file>",
         Verdict::Taken},
        {"UTF-16 with a byte order mark", utf16(field("box14", "5")), Verdict::Taken},
        {"UTF-16 token beyond ASCII", utf16("<file><return><form name=\"T4\"><formData index=\"\xE9\"/></form></return></file>"),
         Verdict::Validate},
        {"non-ASCII token after a UTF-8 byte order mark", "\xEF\xBB\xBF<file><return><form name=\"T4\">"
                                                           "<formData index=\"\xC3\xA9\"/></form></return></file>",
         Verdict::Validate},
        {"non-ASCII token without a named encoding",
         "<file><return><form name=\"T4\"><formData index=\"\xC3\xA9\"/></form></return></file>", Verdict::Validate},
        {"wrong child order", "<file><return><interviewPage/><interviewFlag/></return></file>", Verdict::Validate},
        {"field after the child forms",
         "<file><return><form name=\"T4\"><formData index=\"1\"><form name=\"child\"/><field name=\"a\" type=\"0\"/>"
         "</formData></form></return></file>",
         Verdict::Validate},
        {"no return", "<file/>", Verdict::Validate},
        {"three returns", "<file><return/><return/><return/></file>", Verdict::Validate},
        {"text in element content", "<file><return>x</return></file>", Verdict::Validate},
        {"CDATA text in element content", "<file><return><![CDATA[x]]></return></file>", Verdict::Validate},
        {"text in an EMPTY element", flag("<flag name=\"a\">x</flag>"), Verdict::Validate},
        {"white space in an EMPTY element", flag("<flag name=\"a\"> </flag>"), Verdict::Validate},
        {"empty CDATA in an EMPTY element", flag("<flag name=\"a\"><![CDATA[]]></flag>"), Verdict::Validate},
        {"comment in an EMPTY element", flag("<flag name=\"a\"><!--x--></flag>"), Verdict::Validate},
                {"element in a field", field("box14", "1<flag name=\"a\"/>"), Verdict::Validate},
        {"standalone with white space in element content",
         "<?xml version=\"1.0\" standalone=\"yes\"?><file> <return/></file>", Verdict::Validate},
        {"default namespace", "<file xmlns=\"urn:x\"><return/></file>", Verdict::Validate},
        {"prefixed namespace", "<file xmlns:a=\"urn:x\"><return/></file>", Verdict::Validate},
        {"undeclared prefix", "<a:file><return/></a:file>", Verdict::Validate},
        {"xml prefix", "<file xml:lang=\"en\"><return/></file>", Verdict::Validate},
        {"namespace defaulted by the file's own type",
         "<!DOCTYPE file [<!ATTLIST file xmlns CDATA \"urn:x\">]><file><return/></file>", Verdict::Validate},
        {"own type does not count", "<!DOCTYPE file [<!ELEMENT file ANY><!ELEMENT extra EMPTY>]><file><extra/></file>",
         Verdict::Validate},
        // Entities: refused as invalid, unless the file is not well-formed.
        {"entity declared", "<!DOCTYPE file [<!ENTITY x \"y\">]><file><return/></file>", Verdict::Validate},
        {"entity declared and used", "<!DOCTYPE file [<!ENTITY x \"y\">]>" + field("a", "&x;"), Verdict::Validate},
        {"entity used in an attribute", "<!DOCTYPE file [<!ENTITY x \"y\">]>" + field("&x;", "1"), Verdict::Validate},
        {"parameter entity declared", "<!DOCTYPE file [<!ENTITY % p \"\">]><file><return/></file>", Verdict::Validate},
        {"unparsed entity declared",
         "<!DOCTYPE file [<!NOTATION n SYSTEM \"x\"><!ENTITY u SYSTEM \"u\" NDATA n>]><file><return/></file>",
         Verdict::Validate},
        {"external entity declared", "<!DOCTYPE file [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + field("a", "&x;"),
         Verdict::Validate},
        {"entity declared in a file cut short", "<!DOCTYPE file [<!ENTITY x \"y\">]><file><return>", Verdict::Parse},
        {"undeclared entity in text", field("a", "&x;"), Verdict::Parse},
        {"undeclared entity in text beside an external type", ext + field("a", "&x;"), Verdict::Validate},
        {"undeclared entity in an attribute beside an external type", ext + field("a&x;", "1"), Verdict::Validate},
        {"undeclared entity in the root's attribute beside an external type",
         ext + "<file decimalSep=\"&x;\"><return/></file>", Verdict::Taken},
        // Not well-formed.
        {"cut short", decl + "<file><return>", Verdict::Parse},
        {"not XML", "hello", Verdict::Parse},
        {"empty", "", Verdict::Parse},
        {"repeated attribute", "<file decimalSep=\".\" decimalSep=\",\"><return/></file>", Verdict::Parse},
        {"invalid and then cut short", "<file><extra/><return>", Verdict::Parse},
        {"second root", "<file><return/></file><file><return/></file>", Verdict::Parse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch(c.xml);
        // Fresh strings for each case: a refused file leaves both empty, and a dump from the case
        // before cannot slip into the comparison.
        std::string before, after;
        const Verdict old = readAsTree(path, before);
        const Verdict now = readStreaming(path, after);
        // The tree reading is held to the written verdict, and the streaming reading to the
        // tree's. If only this check fails, the two readers still agree and it is the expectation
        // or the validator that moved.
        EXPECT_EQ(std::string(verdictName(old)), verdictName(c.expected));
        EXPECT_EQ(std::string(verdictName(now)), verdictName(old));
        EXPECT_EQ(after, before);
    }
}

// A document type of other shapes than the shipped one: mixed content naming
// elements, content of any kind, fixed values and a list of name tokens.
TEST_F(XmlReading, OtherDocumentTypesAreCheckedAsTheValidatorChecksThem) {
    // The type is taken from the internal subset of a small document written here. The statement
    // that writes it also closes the stream, so load sees the whole file.
    const std::string templatePath = (dir / "type.xml").string();
    std::ofstream(templatePath) << "<!DOCTYPE file [<!ELEMENT file (#PCDATA|a|b|c)*><!ELEMENT a ANY><!ELEMENT b EMPTY>"
                                   "<!ELEMENT c (b+)><!ATTLIST b f CDATA #FIXED \"x&amp;y\" g CDATA #FIXED \"z\""
                                   " t NMTOKENS #IMPLIED>]><file/>";
    const auto type = XmlDocumentType::load(templatePath);
    ASSERT_TRUE(type);
    struct Case {
        std::string xml;
        bool valid;
    };
    // ANY admits every declared element, file itself included, but not the undeclared d. An empty
    // c fails because b+ asks for at least one b. "p q" is two name tokens, while "p <" is not a
    // token list since "<" is no name character. The fixed value g is accepted when repeated
    // exactly and refused otherwise; for f, whose declared value holds a reference, the
    // expectation is what the validator answers.
    const std::vector<Case> cases = {
        {"<file>t<a/>u<b/><c><b/></c>v</file>", true}, {"<file><a>any <b/> thing<file/></a></file>", true},
        {"<file><d/></file>", false},                  {"<file><c/></file>", false},
        {"<file><b g=\"z\"/></file>", true},           {"<file><b g=\"w\"/></file>", false},
        {"<file><b f=\"x&amp;y\"/></file>", false},    {"<file><b t=\"p q\"/></file>", true},
        {"<file><b t=\"p &lt;\"/></file>", false},     {"<file><a><d/></a></file>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const std::string path = scratch(c.xml);
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        XmlParseError error;
        xmlDocPtr doc = parseXmlFileSafely(ctxt, path, error);
        xmlFreeParserCtxt(ctxt);
        // Every case is well-formed, so a missing document is a mistake in the case itself;
        // stopping keeps a null pointer from the validator.
        ASSERT_TRUE(doc);
        EXPECT_EQ(validateXmlAgainst(doc, type->dtd()), c.valid);
        xmlFreeDoc(doc);
        XmlTree tree;
        // The reader is called directly and no dumps are compared, because readStreaming and
        // dumpTree look names up in the shipped type, not in this one.
        EXPECT_EQ(readXmlFileChecked(path, type, tree), c.valid ? XmlParseError::None : XmlParseError::Invalid);
    }
}

TEST_F(XmlReading, KeptFixturesAndTheTemplateReadAsTheTreeReadThem) {
    const std::string fixtures = std::string(QUILLMARK_SOURCE_DIR) + "/tests/file/fixtures/";
    // The last path is the file shipped() loads its type from, read here as an ordinary file
    // checked against its own declarations.
    for (const std::string& path : {fixtures + "one-return.X09", fixtures + "two-returns.X09",
                                    fixtures + "comma-decimals.X09", fixtures + "lastyear-two.X08",
                                    std::string(QUILLMARK_SOURCE_DIR) + "/config/HelpFiles/return.xml"}) {
        SCOPED_TRACE(path);
        std::string before, after;
        // Both verdicts are checked as well as the dumps: if both readers refused a fixture, two
        // empty dumps would compare equal.
        EXPECT_EQ(readAsTree(path, before), Verdict::Taken);
        EXPECT_EQ(readStreaming(path, after), Verdict::Taken);
        EXPECT_EQ(after, before);
    }
}

TEST_F(XmlReading, TextsAndValuesArriveDecoded) {
    // The tab is written as a reference because a literal tab in an attribute value is normalized
    // to a space. Inside the CDATA section "&amp;" is plain text and keeps its five characters,
    // while the "&lt;" before it becomes "<". The reference 233 arrives as the UTF-8 bytes C3 A9.
    const std::string path = scratch(
        "<file decimalSep=\"a&amp;b&#38;c&lt;\"><return><form name=\"T4\"><formData index=\"1\">"
        "<field name=\"x&#x9;y\" type=\"0\">&lt;<![CDATA[&amp;]]>&#233;\xE2\x82\xAC</field></formData></form></return></file>");
    XmlTree tree;
    ASSERT_EQ(readXmlFileChecked(path, shipped(), tree), XmlParseError::None);
    const XmlTree::Element root = tree.root();
    EXPECT_TRUE(root.is("file"));
    EXPECT_EQ(root.attr("decimalSep"), "a&b&c<");
    EXPECT_FALSE(root.has("groupSep"));
    // Four steps down: return, form, formData, field.
    const XmlTree::Element field = root.firstChild().firstChild().firstChild().firstChild();
    ASSERT_TRUE(field.is("field"));
    EXPECT_EQ(field.attr("name"), "x\ty");
    EXPECT_EQ(field.text(), "<&amp;\xC3\xA9\xE2\x82\xAC");
    // The text belongs to the field itself and does not count as a child element.
    EXPECT_FALSE(field.firstChild());
    EXPECT_FALSE(field.next());
}

TEST_F(XmlReading, ATreeReadAgainHoldsOnlyTheLastFile) {
    XmlTree tree;
    // The first file has more of everything than the second: an attribute, a second return and a
    // form. Anything left over from it would show in the dump below.
    ASSERT_EQ(readXmlFileChecked(scratch("<file decimalSep=\",\"><return><form name=\"T4\"/></return><return/></file>"),
                                 shipped(), tree),
              XmlParseError::None);
    ASSERT_EQ(readXmlFileChecked(scratch("<file><return/></file>"), shipped(), tree), XmlParseError::None);
    EXPECT_EQ(dumpTree(tree.root()), "file {return {}}");
    EXPECT_EQ(readXmlFileChecked(scratch("<file><extra/></file>"), shipped(), tree), XmlParseError::Invalid);
    // A refused reading leaves no root at all, neither that of the refused file nor that of the
    // file read before. Clearing the tree after that must also leave it without one.
    EXPECT_FALSE(tree.root());
    tree.clear();
    EXPECT_FALSE(tree.root());
}

TEST_F(XmlReading, RefusedUnreadAsTheTreeParseRefused) {
    XmlTree tree;
    // A missing file and a folder in place of a file are reported like content that is not
    // well-formed; there is no separate error for a file that can't be read.
    EXPECT_EQ(readXmlFileChecked((dir / "missing.X09").string(), shipped(), tree), XmlParseError::NotWellFormed);
    EXPECT_EQ(readXmlFileChecked(dir.string(), shipped(), tree), XmlParseError::NotWellFormed);
    const std::string path = scratch("");
    // Grows the empty file to one byte over the limit without writing the content out. The added
    // bytes read as zeros, which are not XML, so the answer TooLarge shows that size is judged
    // ahead of form.
    fs::resize_file(path, static_cast<std::uintmax_t>(maxXmlFileSize) + 1);
    EXPECT_EQ(readXmlFileChecked(path, shipped(), tree), XmlParseError::TooLarge);
    // Without a document type nothing is valid, but a file that is not well-formed is still refused as such.
    EXPECT_EQ(readXmlFileChecked(scratch("<file><return/></file>"), nullptr, tree), XmlParseError::Invalid);
    EXPECT_EQ(readXmlFileChecked(scratch("<file>"), nullptr, tree), XmlParseError::NotWellFormed);
    // The same tree went through all the refusals above and still has no root.
    EXPECT_FALSE(tree.root());
}

}  // namespace qmtest

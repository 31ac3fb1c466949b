// Reading XML files from outside without trusting them: no network, no
// external entity or document type loaded, no entity expanded.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Foundation.h"

namespace qm {

enum class XmlParseError { None, NoContext, NotWellFormed, Entities, TooLarge, Invalid };

// The largest file taken: several times a return with the most copies of
// its forms. A larger file is refused as XmlParseError::TooLarge unread.
inline constexpr long long maxXmlFileSize = 32LL * 1024 * 1024;
// The message that refuses it.
std::string tooLargeMessage(const std::string& path);

// Parses a file with the given parser context. The file's own document type is
// read but never loaded from outside, and a document that declares or refers
// to an entity (other than the five predefined ones and character references)
// is refused as XmlParseError::Entities. Null on failure, with where and why
// in `why` when given ("Line 3: " and the parser's words, for a text that is
// not well-formed).
xmlDocPtr parseXmlFileSafely(xmlParserCtxtPtr ctxt, const std::string& path, XmlParseError& error,
                             std::string* why = nullptr);

// Validates a document against a document type that is not its own (the one
// the application ships), whatever document type the file carries; when it
// does not hold, the validator's first complaint in `why` when given.
bool validateXmlAgainst(xmlDocPtr doc, xmlDtdPtr dtd, std::string* why = nullptr);

// A document type read once from the internal subset of a file (the template
// the application ships) and kept: each element read is checked against it.
// Element and attribute names are its own, compared once while reading.
class XmlDocumentType {
public:
    struct Attribute {
        std::string name;
        xmlAttributePtr decl;
        bool required;
        bool anyText;  // CDATA and not #FIXED: every value is valid
    };
    struct Element {
        std::string name;
        xmlElementPtr decl;
        std::vector<Attribute> attributes;
        std::vector<std::string> mixedChildren;  // the elements a mixed content allows
        bool textOnly = false;                   // #PCDATA only
        int required = 0;                        // how many attributes are #REQUIRED
    };
    // The type of the file's internal subset; null when the file cannot be
    // read or declares none.
    static std::shared_ptr<const XmlDocumentType> load(const std::string& path);
    ~XmlDocumentType();
    XmlDocumentType(const XmlDocumentType&) = delete;
    XmlDocumentType& operator=(const XmlDocumentType&) = delete;

    xmlDtdPtr dtd() const { return holder_ ? holder_->intSubset : nullptr; }
    const std::vector<Element>& elements() const { return elements_; }
    // The element declared with that name, or -1.
    int find(std::string_view name) const;

private:
    XmlDocumentType() = default;
    xmlDocPtr holder_ = nullptr;
    std::vector<Element> elements_;
};

// A document read in one pass into a few arrays: its elements (nothing else:
// no comments, no processing instructions), their attributes and the texts
// of the elements whose content may be text. Texts are as the parser gives
// them: UTF-8, references decoded, CDATA sections as text, white space kept.
class XmlTree {
    struct Attr;

public:
    using Index = std::uint32_t;
    static constexpr Index none = ~Index{0};

    class Element {
    public:
        Element() = default;
        Element(const XmlTree* tree, Index i) : tree_(tree), i_(i) {}
        explicit operator bool() const { return i_ != none; }
        // Its place in the tree, the same for as long as the tree holds the file.
        Index index() const { return i_; }
        std::string_view name() const;
        bool is(std::string_view n) const { return i_ != none && name() == n; }
        // An attribute's text, "" when absent; whether it is present.
        std::string_view attr(std::string_view n) const;
        bool has(std::string_view n) const;
        std::string_view text() const;
        Element firstChild() const { return {tree_, i_ == none ? none : tree_->nodes_[i_].firstChild}; }
        Element next() const { return {tree_, i_ == none ? none : tree_->nodes_[i_].next}; }
        template <class Fn>
        void eachChild(Fn fn) const {
            for (Element c = firstChild(); c; c = c.next()) fn(c);
        }

    private:
        const Attr* find(std::string_view n) const;
        const XmlTree* tree_ = nullptr;
        Index i_ = none;
    };

    Element root() const { return {this, nodes_.empty() ? none : 0}; }

    // Empties the tree. Its storage, and that of the file's text read into it,
    // is kept for the next file read into the same tree, so that opening one
    // file after another does not map fresh memory each time; unless it has
    // grown beyond what the largest ordinary tax file needs.
    void clear();

private:
    friend class XmlTreeReader;
    friend XmlParseError readXmlFileChecked(const std::string& path, std::shared_ptr<const XmlDocumentType> type,
                                            XmlTree& tree, std::string* why);
    struct Node {
        std::uint16_t type;       // in the document type's elements
        std::uint16_t attrCount;
        Index firstAttr;
        Index firstChild = none;
        Index next = none;
        Index textBegin = 0;
        Index textSize = 0;
    };
    struct Attr {
        const std::string* name;  // as the document type declares it
        Index begin;
        Index size;
    };
    std::string_view slice(Index begin, Index size) const { return std::string_view(texts_).substr(begin, size); }
    const XmlDocumentType::Element& typeOf(const Node& n) const { return type_->elements()[n.type]; }

    std::shared_ptr<const XmlDocumentType> type_;
    std::vector<Node> nodes_;
    std::vector<Attr> attrs_;
    std::string texts_;
    std::string source_;  // the file's text while it is read
};

// Reads a file in one streaming pass into `tree`, checking it against the
// document type as it goes, never against the file's own declarations. The
// file is taken and refused as parseXmlFileSafely and then validateXmlAgainst
// take and refuse it: TooLarge, NotWellFormed, Entities, or Invalid (also when
// there is no type). The root's name is not checked here. On failure `why`,
// when given, says where and why: the line ("Line 3: ") and the parser's
// words, or the element, attribute or value that does not hold and the rule
// it breaks.
XmlParseError readXmlFileChecked(const std::string& path, std::shared_ptr<const XmlDocumentType> type, XmlTree& tree,
                                 std::string* why = nullptr);

// An attribute's text, "" when absent; whether the attribute is present.
std::string xmlAttr(xmlNodePtr node, const char* name);
bool xmlHasAttr(xmlNodePtr node, const char* name);
// The element's text content.
std::string xmlText(xmlNodePtr node);
// Whether an element has that name.
inline bool xmlIs(xmlNodePtr node, const char* name) {
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}
inline const xmlChar* xc(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A text as it may appear in XML: invalid UTF-8 sequences and control
// characters that XML 1.0 cannot hold are dropped.
std::string xmlSafeText(std::string_view text);


}  // namespace qm

#include "file/XmlFile.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/valid.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlregexp.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sys/stat.h>

namespace qm {

namespace {

// No entity, document type or schema is ever fetched while our files are parsed.
xmlParserInputPtr refuseExternal(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

class ExternalLoaderGuard {
public:
    ExternalLoaderGuard() : previous_(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(refuseExternal); }
    ~ExternalLoaderGuard() { xmlSetExternalEntityLoader(previous_); }

private:
    xmlExternalEntityLoader previous_;
};

bool declaresEntities(xmlDtdPtr dtd) {
    if (!dtd) return false;
    auto count = [](void* table) { return table ? xmlHashSize(static_cast<xmlHashTablePtr>(table)) : 0; };
    return count(dtd->entities) > 0 || count(dtd->pentities) > 0;
}

bool holdsEntityReference(xmlNodePtr node) {
    for (; node; node = node->next) {
        if (node->type == XML_ENTITY_REF_NODE || node->type == XML_ENTITY_NODE) return true;
        if (node->type == XML_ELEMENT_NODE) {
            for (xmlAttrPtr a = node->properties; a; a = a->next)
                if (holdsEntityReference(a->children)) return true;
            if (holdsEntityReference(node->children)) return true;
        }
    }
    return false;
}

void silent(void*, const char*, ...) {}

// Words of libxml2's, without the line end it gives them.
std::string trimmedWords(const char* words) {
    std::string text = words ? words : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The words, after the line the parser stands on.
std::string atLine(xmlParserCtxtPtr ctxt, const std::string& words) {
    const int line = ctxt ? xmlSAX2GetLineNumber(ctxt) : 0;
    return line > 0 ? "Line " + std::to_string(line) + ": " + words : words;
}

// The first error the parser met in the text it parses now (the context's
// lastError holds its last, which may follow from the first), kept for that
// parser context only.
struct FirstParseError {
    const void* ctxt = nullptr;
    int line = 0;
    std::string words;
};
FirstParseError firstParseError;

void keepFirstParseError(void* ctx, xmlErrorPtr e) {
    if (!e || e->level < XML_ERR_ERROR || !e->message || firstParseError.ctxt == ctx) return;
    firstParseError = {ctx, e->line, trimmedWords(e->message)};
}

// The parser's own account of why a text is not well-formed: its line and words.
std::string parserWhy(xmlParserCtxtPtr ctxt) {
    if (ctxt && firstParseError.ctxt == ctxt) {
        const FirstParseError& e = firstParseError;
        return e.line > 0 ? "Line " + std::to_string(e.line) + ": " + e.words : e.words;
    }
    const xmlError* e = ctxt ? &ctxt->lastError : nullptr;
    if (!e || e->code == XML_ERR_OK || !e->message) return "The file is not well-formed XML.";
    const std::string words = trimmedWords(e->message);
    return e->line > 0 ? "Line " + std::to_string(e->line) + ": " + words : words;
}

// Keeps the validator's first complaint in the text its context's userData names.
void firstValidityError(void* ctx, const char* msg, ...) {
    auto* why = static_cast<std::string*>(ctx);
    if (!why || !why->empty()) return;
    char text[512];
    va_list args;
    va_start(args, msg);
    std::vsnprintf(text, sizeof text, msg, args);
    va_end(args);
    *why = trimmedWords(text);
}

// A file's own attribute declarations may not give an attribute a default
// value: the parser would add it to every element of that name, past the
// check of the attributes a tag holds (and at a cost that grows with the
// square of their number). None of our document types declares one, so such
// a file is refused as not well-formed, and the parse stops there.
void attributeDeclWithoutDefault(void* ctx, const xmlChar* elem, const xmlChar* fullname, int type, int def,
                                 const xmlChar* defaultValue, xmlEnumerationPtr tree) {
    if (!defaultValue) return xmlSAX2AttributeDecl(ctx, elem, fullname, type, def, defaultValue, tree);
    if (tree) xmlFreeEnumeration(tree);
    auto ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlStopParser(ctxt);  // errNo tells why: XML_ERR_USER_STOP
    ctxt->wellFormed = 0;
}

// The document types the application ships are read with their declarations
// as they stand.
void attributeDeclAsDeclared(void* ctx, const xmlChar* elem, const xmlChar* fullname, int type, int def,
                             const xmlChar* defaultValue, xmlEnumerationPtr tree) {
    xmlSAX2AttributeDecl(ctx, elem, fullname, type, def, defaultValue, tree);
}

// Whether a start tag holds more attributes than any element of our files can:
// the parser's check for repeated attributes grows with the square of their
// number, so such a tag is refused before parsing. Comments, CDATA sections,
// declarations and processing instructions are passed over.
bool tagWithTooManyAttributes(std::string_view text) {
    constexpr int maxAttributes = 64;
    static constexpr auto inTag = [] {  // the characters that matter inside a tag
        std::array<bool, 256> marks{};
        for (unsigned char c : {'"', '\'', '=', '>'}) marks[c] = true;
        return marks;
    }();
    std::size_t i = 0;
    auto skipPast = [&](std::string_view end) {
        std::size_t e = text.find(end, i);
        i = e == std::string_view::npos ? text.size() : e + end.size();
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!")) {
            ++i;  // a declaration of the document type: it names attributes but holds none
        } else {
            int count = 0;
            for (++i; i < text.size(); ++i) {
                const char c = text[i];
                if (!inTag[static_cast<unsigned char>(c)]) continue;
                if (c == '>') break;
                if (c == '=') {
                    if (++count > maxAttributes) return true;
                } else {
                    i = text.find(c, i + 1);  // past the quoted value
                    if (i == std::string_view::npos) return false;
                }
            }
        }
    }
    return false;
}

// What xmlCtxtReadMemory does up to the parse itself, with one difference:
// attributes are not looked up in the file's own declarations as they are
// read, to register IDs and references (two table look-ups for every
// attribute). Our document types declare neither, and a file's own
// declarations play no part in reading it. The handlers in the context's SAX
// block are kept, less those the options turn off.
bool prepareInMemory(xmlParserCtxtPtr ctxt, const std::string& data, const std::string& path) {
    xmlCtxtReset(ctxt);
    // Errors are not shown; the first is kept to say where and why.
    firstParseError = {};
    if (ctxt->sax) ctxt->sax->serror = keepFirstParseError;
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateMem(data.data(), static_cast<int>(data.size()), XML_CHAR_ENCODING_NONE);
    if (!buffer) return false;
    xmlParserInputPtr input = xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return false;
    }
    if (inputPush(ctxt, input) < 0) return false;  // the input is freed by the failed push
    // No XML_PARSE_NOENT, DTDLOAD, DTDATTR or DTDVALID: nothing is substituted or loaded.
    // Short texts are kept inside their nodes (XML_PARSE_COMPACT), sparing an allocation each.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                                XML_PARSE_COMPACT);
    ctxt->loadsubset |= XML_SKIP_IDS;
    if (ctxt->sax && ctxt->sax->attributeDecl == xmlSAX2AttributeDecl)
        ctxt->sax->attributeDecl = attributeDeclWithoutDefault;
    if (!ctxt->input->filename) ctxt->input->filename = reinterpret_cast<char*>(xmlStrdup(xc(path.c_str())));
    return true;
}

xmlDocPtr parseInMemory(xmlParserCtxtPtr ctxt, const std::string& data, const std::string& path) {
    if (!prepareInMemory(ctxt, data, path)) return nullptr;
    xmlParseDocument(ctxt);
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    return doc;
}

// The file read here, as a plain file: never a URL, a pipe or a compressed
// stream. It must not be opened by the parser itself (xmlCtxtReadFile and the
// like): the parser loads the document through the external entity loader,
// which refuses everything, so every file would fail to parse.
XmlParseError readPlainFile(const std::string& path, std::string& data, std::string* why) {
    auto unread = [&](const char* reason) {
        if (why) *why = reason;
        return XmlParseError::NotWellFormed;
    };
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return unread("The file cannot be found.");
    if (!S_ISREG(st.st_mode)) return unread("It is not a file.");
    if (st.st_size > maxXmlFileSize) return XmlParseError::TooLarge;
    std::ifstream in(path, std::ios::binary);
    // Read whole into place; a file that grew since it was measured is read on to its end.
    data.resize(static_cast<std::size_t>(st.st_size));
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(in.gcount()));
    char chunk[65536];
    while (in && (in.read(chunk, sizeof chunk) || in.gcount() > 0))
        data.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (!in.eof()) return unread("The file cannot be read.");
    if (tagWithTooManyAttributes(data)) return unread("A tag holds more attributes than any element of a tax file.");
    return XmlParseError::None;
}

// Parses a file's text into a tree, refusing what is not well-formed and any
// entity declared or referred to.
xmlDocPtr parseTextSafely(xmlParserCtxtPtr ctxt, const std::string& data, const std::string& path,
                          XmlParseError& error, std::string* why) {
    ExternalLoaderGuard guard;
    xmlDocPtr doc = parseInMemory(ctxt, data, path);
    if (!doc || !ctxt->wellFormed) {
        if (doc) xmlFreeDoc(doc);
        // An attribute default of the file's own is refused as the validator
        // refuses the attribute it would add.
        const bool defaulted = ctxt->errNo == XML_ERR_USER_STOP;
        error = defaulted ? XmlParseError::Invalid : XmlParseError::NotWellFormed;
        if (why) *why = defaulted ? atLine(ctxt, "The file gives an attribute a default value.") : parserWhy(ctxt);
        return nullptr;
    }
    if (declaresEntities(doc->intSubset) || declaresEntities(doc->extSubset) || holdsEntityReference(doc->children)) {
        xmlFreeDoc(doc);
        error = XmlParseError::Entities;
        if (why) *why = "The file declares or refers to an entity.";
        return nullptr;
    }
    return doc;
}

}  // namespace

xmlDocPtr parseXmlFileSafely(xmlParserCtxtPtr ctxt, const std::string& path, XmlParseError& error, std::string* why) {
    error = XmlParseError::None;
    if (!ctxt) {
        error = XmlParseError::NoContext;
        return nullptr;
    }
    std::string data;
    error = readPlainFile(path, data, why);
    if (error != XmlParseError::None) return nullptr;
    return parseTextSafely(ctxt, data, path, error, why);
}

std::string tooLargeMessage(const std::string& path) {
    return "The file \"" + literalText(path) + "\" is larger than any tax file (" +
           std::to_string(maxXmlFileSize / (1024 * 1024)) + " MB) and was not opened.";
}

bool validateXmlAgainst(xmlDocPtr doc, xmlDtdPtr dtd, std::string* why) {
    if (!doc || !dtd) {
        if (why) *why = "There is no document type to check the file against.";
        return false;
    }
    xmlValidCtxtPtr v = xmlNewValidCtxt();
    if (!v) return false;
    v->error = why ? firstValidityError : silent;
    v->userData = why;
    v->warning = silent;
    // The file's own declarations play no part: only the shipped ones are used.
    xmlDtdPtr own = doc->intSubset;
    xmlDtdPtr ext = doc->extSubset;
    doc->intSubset = nullptr;
    doc->extSubset = nullptr;
    int ok = xmlValidateDtd(v, doc, dtd);
    doc->intSubset = own;
    doc->extSubset = ext;
    xmlFreeValidCtxt(v);
    return ok == 1;
}

std::string xmlAttr(xmlNodePtr node, const char* name) {
    xmlChar* v = xmlGetNoNsProp(node, xc(name));
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

bool xmlHasAttr(xmlNodePtr node, const char* name) { return xmlHasNsProp(node, xc(name), nullptr) != nullptr; }

std::string xmlText(xmlNodePtr node) {
    std::string s;
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            s += reinterpret_cast<const char*>(c->content);
    return s;
}

std::string xmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
            ++i;
            continue;
        }
        int len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
        if (c >= 0xF5) len = 0;
        bool ok = len > 0 && i + len <= text.size();
        for (int k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok) {
            unsigned cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
            for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            bool minimal = (len == 2 && cp >= 0x80) || (len == 3 && cp >= 0x800) || (len == 4 && cp >= 0x10000);
            bool allowed = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp != 0xFFFE && cp != 0xFFFF;
            if (minimal && allowed) out.append(text.substr(i, static_cast<std::size_t>(len)));
            i += static_cast<std::size_t>(len);
        } else {
            ++i;
        }
    }
    return out;
}

// ---- The document type, read once

XmlDocumentType::~XmlDocumentType() {
    if (holder_) xmlFreeDoc(holder_);
}

namespace {

std::string declaredName(const xmlChar* prefix, const xmlChar* name);

// Every element a mixed content names, however its choices nest.
void collectMixedChildren(xmlElementContentPtr c, std::vector<std::string>& names) {
    if (!c) return;
    if (c->type == XML_ELEMENT_CONTENT_ELEMENT) names.push_back(declaredName(c->prefix, c->name));
    collectMixedChildren(c->c1, names);
    collectMixedChildren(c->c2, names);
}

std::string declaredName(const xmlChar* prefix, const xmlChar* name) {
    std::string n = prefix ? std::string(reinterpret_cast<const char*>(prefix)) + ":" : std::string();
    return n + reinterpret_cast<const char*>(name);
}

}  // namespace

std::shared_ptr<const XmlDocumentType> XmlDocumentType::load(const std::string& path) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (ctxt && ctxt->sax) ctxt->sax->attributeDecl = attributeDeclAsDeclared;
    XmlParseError err;
    xmlDocPtr doc = parseXmlFileSafely(ctxt, path, err);
    if (ctxt) xmlFreeParserCtxt(ctxt);
    if (!doc) return nullptr;
    std::shared_ptr<XmlDocumentType> type(new XmlDocumentType);
    type->holder_ = doc;
    if (!doc->intSubset) return nullptr;
    xmlValidCtxtPtr v = xmlNewValidCtxt();
    if (!v) return nullptr;
    v->error = silent;
    v->warning = silent;
    bool built = true;
    for (xmlNodePtr c = doc->intSubset->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_DECL) continue;
        auto* decl = reinterpret_cast<xmlElementPtr>(c);
        if (decl->etype == XML_ELEMENT_TYPE_UNDEFINED) continue;
        Element e{declaredName(decl->prefix, decl->name), decl, {}, {}};
        // The content models are compiled now, so reading only ever reads them.
        if (decl->etype == XML_ELEMENT_TYPE_ELEMENT && !decl->contModel && !xmlValidBuildContentModel(v, decl))
            built = false;
        if (decl->etype == XML_ELEMENT_TYPE_MIXED) {
            e.textOnly = decl->content && decl->content->type == XML_ELEMENT_CONTENT_PCDATA;
            if (!e.textOnly) collectMixedChildren(decl->content, e.mixedChildren);
        }
        for (xmlAttributePtr a = decl->attributes; a; a = a->nexth) {
            const bool required = a->def == XML_ATTRIBUTE_REQUIRED;
            e.required += required ? 1 : 0;
            e.attributes.push_back({declaredName(a->prefix, a->name), a, required,
                                    a->atype == XML_ATTRIBUTE_CDATA && a->def != XML_ATTRIBUTE_FIXED});
        }
        type->elements_.push_back(std::move(e));
    }
    xmlFreeValidCtxt(v);
    if (!built || type->elements_.empty() || type->elements_.size() > 0xFFFF) return nullptr;
    return type;
}

int XmlDocumentType::find(std::string_view name) const {
    for (std::size_t k = 0; k < elements_.size(); ++k)
        if (elements_[k].name == name) return static_cast<int>(k);
    return -1;
}

// ---- The compact tree

std::string_view XmlTree::Element::name() const {
    return i_ == none ? std::string_view() : std::string_view(tree_->typeOf(tree_->nodes_[i_]).name);
}

const XmlTree::Attr* XmlTree::Element::find(std::string_view n) const {
    if (i_ == none) return nullptr;
    const Node& node = tree_->nodes_[i_];
    for (Index k = node.firstAttr, end = node.firstAttr + node.attrCount; k < end; ++k) {
        const std::string& name = *tree_->attrs_[k].name;  // never empty
        if (name.size() == n.size() && name[0] == n[0] && name == n) return &tree_->attrs_[k];
    }
    return nullptr;
}

std::string_view XmlTree::Element::attr(std::string_view n) const {
    const Attr* a = find(n);
    return a ? tree_->slice(a->begin, a->size) : std::string_view();
}

bool XmlTree::Element::has(std::string_view n) const { return find(n) != nullptr; }

void XmlTree::clear() {
    constexpr std::size_t kept = 16 * 1024 * 1024;
    const std::size_t held = nodes_.capacity() * sizeof(Node) + attrs_.capacity() * sizeof(Attr) +
                             texts_.capacity() + source_.capacity();
    if (held > kept) {
        *this = XmlTree();
        return;
    }
    type_.reset();
    nodes_.clear();
    attrs_.clear();
    texts_.clear();
    source_.clear();
}

std::string_view XmlTree::Element::text() const {
    if (i_ == none) return {};
    const Node& node = tree_->nodes_[i_];
    return tree_->slice(node.textBegin, node.textSize);
}

// ---- Reading a file into the tree
//
// The checks are those the validator makes of a finished tree against a
// document type that is not the file's own, made as each element starts and
// ends: the element declared; its place in its parent's content model; no text
// but white space in element content (none at all in a standalone document);
// nothing in an EMPTY element, not even a comment; every attribute declared
// and its value valid for its type as the validator sees it (with markup
// characters escaped); every #REQUIRED attribute present; no namespace at all,
// since the type declares none. Parsing goes on to the end after a refusal,
// so that a file that is also not well-formed is refused as such.
class XmlTreeReader {
public:
    XmlTreeReader(XmlTree& tree, std::shared_ptr<const XmlDocumentType> type, xmlParserCtxtPtr ctxt)
        : tree_(tree), type_(type.get()), ctxt_(ctxt) {
        tree_.type_ = std::move(type);
        refused_ = !type_;
        if (type_) attributeIds_.resize(type_->elements().size());
    }
    ~XmlTreeReader() { closeAll(); }
    XmlTreeReader(const XmlTreeReader&) = delete;
    XmlTreeReader& operator=(const XmlTreeReader&) = delete;

    static xmlSAXHandler handler() {
        xmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = startElement;
        h.endElementNs = endElement;
        h.characters = characters;
        h.ignorableWhitespace = characters;
        h.comment = comment;
        h.processingInstruction = instruction;
        h.reference = reference;
        h.entityDecl = entityDecl;
        h.unparsedEntityDecl = unparsedEntityDecl;
        h.attributeDecl = attributeDecl;
        return h;
    }

    bool entityDeclared() const { return entityDeclared_; }
    // Where and why the file was refused, once verdict() refuses it.
    std::string why() const {
        switch (verdict()) {
        case XmlParseError::NotWellFormed:
            if (!ctxt_->wellFormed) return parserWhy(ctxt_);
            return tree_.nodes_.empty() ? "The file holds no element." : "The file ends inside an element.";
        case XmlParseError::Entities:
        case XmlParseError::Invalid:
            return !type_ ? "There is no document type to check the file against." : why_;
        default:
            return {};
        }
    }

    XmlParseError verdict() const {
        if (foreignDeclaration_) return XmlParseError::Invalid;
        if (!ctxt_->wellFormed) return XmlParseError::NotWellFormed;
        if (entities_) return XmlParseError::Entities;
        if (refused_) return XmlParseError::Invalid;
        return tree_.nodes_.empty() || !open_.empty() ? XmlParseError::NotWellFormed : XmlParseError::None;
    }

private:
    using Index = XmlTree::Index;
    using ElementType = XmlDocumentType::Element;
    struct Open {
        Index node;
        Index lastChild;
        const ElementType* type;
        xmlRegExecCtxtPtr exec;  // the content model's progress, for element content
    };

    static XmlTreeReader& of(void* ctx) {
        return *static_cast<XmlTreeReader*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
    }

    void closeAll() {
        for (Open& o : open_)
            if (o.exec) xmlRegFreeExecCtxt(o.exec);
        open_.clear();
    }
    // Refuses the file, saying where and why (the first refusal is the one kept).
    void refuse(std::string why) {
        if (!refused_ && why_.empty()) why_ = atLine(ctxt_, why);
        refused_ = true;
        closeAll();
    }
    static std::string quoted(const xmlChar* name) { return "\"" + std::string(reinterpret_cast<const char*>(name)) + "\""; }
    std::string quotedOpen() const { return open_.empty() ? std::string() : "\"" + open_.back().type->name + "\""; }

    // Whether the open element may hold a child of that name next.
    static bool allows(const Open& parent, const xmlChar* name) {
        switch (parent.type->decl->etype) {
        case XML_ELEMENT_TYPE_ANY:
            return true;
        case XML_ELEMENT_TYPE_MIXED:
            for (const std::string& n : parent.type->mixedChildren)
                if (n == reinterpret_cast<const char*>(name)) return true;
            return false;
        case XML_ELEMENT_TYPE_ELEMENT:
            return parent.exec && xmlRegExecPushString(parent.exec, name, nullptr) >= 0;
        default:
            return false;
        }
    }

    // Appends an attribute value as the tree would hold it: the parser hands
    // each '&' over as "&#38;"; any other '&' starts an entity reference.
    bool appendValue(const char* b, const char* e) {
        while (b < e) {
            const auto* amp = static_cast<const char*>(std::memchr(b, '&', static_cast<std::size_t>(e - b)));
            if (!amp) break;
            tree_.texts_.append(b, amp);
            if (e - amp < 5 || std::memcmp(amp, "&#38;", 5) != 0) return false;
            tree_.texts_ += '&';
            b = amp + 5;
        }
        tree_.texts_.append(b, e);
        return true;
    }

    // ASCII with no character the validator escapes.
    static bool plainText(std::string_view value) {
        for (char c : value)
            if (static_cast<unsigned char>(c) >= 0x80 || c == '&' || c == '<' || c == '>' || c == '\r') return false;
        return true;
    }

    // The element type of a name, and the attribute of an element type: names
    // come from the parser's dictionary, so each is looked up by its text once
    // and then known by its address.
    int elementId(const xmlChar* name) {
        for (const auto& [known, id] : elementIds_)
            if (known == name) return id;
        const int id = type_->find(reinterpret_cast<const char*>(name));
        if (xmlDictOwns(ctxt_->dict, name) == 1) elementIds_.emplace_back(name, id);
        return id;
    }
    int attributeId(int element, const xmlChar* name) {
        auto& ids = attributeIds_[static_cast<std::size_t>(element)];
        for (const auto& [known, id] : ids)
            if (known == name) return id;
        const auto& declared = type_->elements()[static_cast<std::size_t>(element)].attributes;
        int id = -1;
        for (std::size_t k = 0; k < declared.size() && id < 0; ++k)
            if (declared[k].name == reinterpret_cast<const char*>(name)) id = static_cast<int>(k);
        if (xmlDictOwns(ctxt_->dict, name) == 1) ids.emplace_back(name, id);
        return id;
    }

    // Whether a value is valid for a declared attribute, as the validator sees
    // it: with '&', '<', '>' and CR escaped, and characters beyond ASCII as
    // character references unless the document names its encoding.
    bool validValue(const ElementType& element, const XmlDocumentType::Attribute& attribute, std::string_view value) {
        const xmlAttributePtr decl = attribute.decl;
        if (decl->atype == XML_ATTRIBUTE_ENUMERATION && decl->def != XML_ATTRIBUTE_FIXED && plainText(value)) {
            // Seen as it is; a value among the declared names is a valid name token.
            for (xmlEnumerationPtr e = decl->tree; e; e = e->next)
                if (value == reinterpret_cast<const char*>(e->name)) return true;
            return false;
        }
        std::string seen;
        seen.reserve(value.size());
        bool ascii = true;
        for (char c : value) {
            switch (c) {
            case '&': seen += "&amp;"; break;
            case '<': seen += "&lt;"; break;
            case '>': seen += "&gt;"; break;
            case '\r': seen += "&#13;"; break;
            default:
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
                seen += c;
            }
        }
        if (!ascii) {
            if (!namedEncoding_) return false;  // a character reference is no valid value
            return validBeyondAscii(element, attribute, seen);
        }
        if (!xmlValidateAttributeValue(decl->atype, xc(seen.c_str()))) return false;
        if (decl->def == XML_ATTRIBUTE_FIXED && !xmlStrEqual(xc(seen.c_str()), decl->defaultValue)) return false;
        if (decl->atype == XML_ATTRIBUTE_ENUMERATION) {
            xmlEnumerationPtr e = decl->tree;
            while (e && !xmlStrEqual(e->name, xc(seen.c_str()))) e = e->next;
            if (!e) return false;
        }
        return true;
    }

    // The validator's own check of one attribute, for values beyond ASCII,
    // where the rules for names differ between its entry points.
    bool validBeyondAscii(const ElementType& element, const XmlDocumentType::Attribute& attribute,
                          const std::string& value) {
        xmlDoc doc;
        std::memset(&doc, 0, sizeof doc);
        doc.type = XML_DOCUMENT_NODE;
        doc.extSubset = type_->dtd();
        xmlNode elem;
        std::memset(&elem, 0, sizeof elem);
        elem.type = XML_ELEMENT_NODE;
        elem.name = xc(element.name.c_str());
        elem.doc = &doc;
        ::xmlAttr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = XML_ATTRIBUTE_NODE;
        attr.name = xc(attribute.name.c_str());
        attr.parent = &elem;
        attr.doc = &doc;
        xmlValidCtxt v;
        std::memset(&v, 0, sizeof v);
        v.error = silent;
        v.warning = silent;
        v.valid = 1;
        return xmlValidateOneAttribute(&v, &doc, &elem, &attr, xc(value.c_str())) == 1;
    }

    void start(const xmlChar* localname, const xmlChar* prefix, int namespaces, int attributes,
               const xmlChar** values) {
        if (prefix || namespaces > 0) return refuse("Element " + quoted(localname) + " names a namespace.");
        const int t = elementId(localname);
        if (t < 0) return refuse("Element " + quoted(localname) + " is not one of a tax file.");
        const ElementType& element = type_->elements()[static_cast<std::size_t>(t)];
        if (open_.empty()) {
            standalone_ = ctxt_->standalone == 1;
            namedEncoding_ = ctxt_->encoding || (ctxt_->input && ctxt_->input->encoding);
        } else if (!allows(open_.back(), localname)) {
            return refuse("Element " + quoted(localname) + " is not allowed here in " + quotedOpen() + ".");
        }
        const auto index = static_cast<Index>(tree_.nodes_.size());
        XmlTree::Node node{static_cast<std::uint16_t>(t), 0, static_cast<Index>(tree_.attrs_.size())};
        int required = 0;
        for (int k = 0; k < attributes; ++k) {
            const xmlChar** a = values + 5 * k;  // name, prefix, URI, value, end of value
            if (a[1]) return refuse("Attribute " + quoted(a[0]) + " of element " + quoted(localname) + " names a namespace.");
            const int found = attributeId(t, a[0]);
            if (found < 0) return refuse("Element " + quoted(localname) + " has no attribute " + quoted(a[0]) + ".");
            const auto at = static_cast<std::size_t>(found);
            const auto begin = static_cast<Index>(tree_.texts_.size());
            if (!appendValue(reinterpret_cast<const char*>(a[3]), reinterpret_cast<const char*>(a[4]))) {
                entities_ = true;
                return refuse("Attribute " + quoted(a[0]) + " of element " + quoted(localname) + " refers to an entity.");
            }
            const auto size = static_cast<Index>(tree_.texts_.size() - begin);
            const auto& attribute = element.attributes[at];
            if (!attribute.anyText && !validValue(element, attribute, tree_.slice(begin, size)))
                return refuse("Attribute " + quoted(a[0]) + " of element " + quoted(localname) + " cannot be \"" +
                              std::string(tree_.slice(begin, size)) + "\".");
            required += attribute.required ? 1 : 0;
            tree_.attrs_.push_back({&attribute.name, begin, size});
        }
        if (required < element.required) {
            for (const XmlDocumentType::Attribute& a : element.attributes) {
                bool given = false;
                for (int k = 0; k < attributes && !given; ++k)
                    given = a.name == reinterpret_cast<const char*>(values[5 * k]);
                if (a.required && !given)
                    return refuse("Element " + quoted(localname) + " lacks its attribute \"" + a.name + "\".");
            }
        }
        node.attrCount = static_cast<std::uint16_t>(attributes);
        tree_.nodes_.push_back(node);
        if (!open_.empty()) {
            Open& parent = open_.back();
            if (parent.lastChild == XmlTree::none)
                tree_.nodes_[parent.node].firstChild = index;
            else
                tree_.nodes_[parent.lastChild].next = index;
            parent.lastChild = index;
        }
        xmlRegExecCtxtPtr exec = nullptr;
        if (element.decl->etype == XML_ELEMENT_TYPE_ELEMENT) {
            exec = xmlRegNewExecCtxt(element.decl->contModel, nullptr, nullptr);
            if (!exec) return refuse("Element " + quoted(localname) + " could not be checked.");
        }
        open_.push_back({index, XmlTree::none, &element, exec});
    }

    void end() {
        Open o = open_.back();
        open_.pop_back();
        if (o.exec) {
            const int done = xmlRegExecPushString(o.exec, nullptr, nullptr);
            xmlRegFreeExecCtxt(o.exec);
            if (done != 1) refuse("Element \"" + o.type->name + "\" ends before its content is complete.");
        }
    }

    void text(const char* ch, int len) {
        const Open& o = open_.back();
        switch (o.type->decl->etype) {
        case XML_ELEMENT_TYPE_EMPTY:
            return refuse("Element " + quotedOpen() + " must be empty.");
        case XML_ELEMENT_TYPE_ELEMENT:
            if (standalone_) return refuse("Element " + quotedOpen() + " holds text between its elements.");
            for (int k = 0; k < len; ++k)
                if (!IS_BLANK_CH(ch[k])) return refuse("Element " + quotedOpen() + " holds text between its elements.");
            return;
        default:
            break;
        }
        XmlTree::Node& node = tree_.nodes_[o.node];
        std::string& texts = tree_.texts_;
        if (node.textSize == 0) {
            node.textBegin = static_cast<Index>(texts.size());
        } else if (node.textBegin + node.textSize != texts.size()) {  // a child came between: move the text up
            std::string sofar = texts.substr(node.textBegin, node.textSize);
            node.textBegin = static_cast<Index>(texts.size());
            texts += sofar;
        }
        texts.append(ch, static_cast<std::size_t>(len));
        node.textSize += static_cast<Index>(len);
    }

    static void startElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar*,
                             int namespaces, const xmlChar**, int attributes, int defaulted, const xmlChar** values) {
        XmlTreeReader& r = of(ctx);
        // Attributes defaulted by the file's own declarations are no part of it.
        if (!r.refused_) r.start(localname, prefix, namespaces, attributes - defaulted, values);
    }
    static void endElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
        XmlTreeReader& r = of(ctx);
        if (!r.refused_) r.end();
    }
    static void characters(void* ctx, const xmlChar* ch, int len) {
        XmlTreeReader& r = of(ctx);
        if (!r.refused_ && !r.open_.empty()) r.text(reinterpret_cast<const char*>(ch), len);
    }
    // A comment or processing instruction is content only of an EMPTY element.
    static void comment(void* ctx, const xmlChar*) {
        XmlTreeReader& r = of(ctx);
        if (!r.refused_ && !r.open_.empty() && r.open_.back().type->decl->etype == XML_ELEMENT_TYPE_EMPTY)
            r.refuse("Element " + r.quotedOpen() + " must be empty.");
    }
    static void instruction(void* ctx, const xmlChar*, const xmlChar*) { comment(ctx, nullptr); }
    // A reference to an entity that is not declared, which the parser lets
    // pass when the document names an external subset. The tree keeps it
    // only where an element is open.
    static void reference(void* ctx, const xmlChar*) {
        XmlTreeReader& r = of(ctx);
        if (!r.refused_ && !r.open_.empty()) {
            r.entities_ = true;
            r.refuse("Element " + r.quotedOpen() + " refers to an entity.");
        }
    }
    // The file's own declarations may only repeat ours, as every file we
    // write does: an attribute declared otherwise (above all with a default
    // value, which the parser would add to every element of that name, at a
    // cost that grows with the square of their number) refuses the file at
    // once.
    bool ownDeclaration(const xmlChar* elem, const xmlChar* name, int type, int def, const xmlChar* defaultValue) const {
        if (!type_) return false;
        const int e = type_->find(reinterpret_cast<const char*>(elem));
        if (e < 0) return false;
        for (const XmlDocumentType::Attribute& a : type_->elements()[static_cast<std::size_t>(e)].attributes)
            if (a.name == reinterpret_cast<const char*>(name))
                return a.decl->atype == type && a.decl->def == def && xmlStrEqual(a.decl->defaultValue, defaultValue);
        return false;
    }
    static void attributeDecl(void* ctx, const xmlChar* elem, const xmlChar* name, int type, int def,
                              const xmlChar* defaultValue, xmlEnumerationPtr tree) {
        if (tree) xmlFreeEnumeration(tree);  // the handler owns it
        XmlTreeReader& r = of(ctx);
        if (r.ownDeclaration(elem, name, type, def, defaultValue)) return;
        if (!r.foreignDeclaration_)
            r.why_ = atLine(r.ctxt_, "The file declares attribute " + quoted(name) + " of element " + quoted(elem) +
                                         " otherwise than a tax file does.");
        r.foreignDeclaration_ = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }
    static void entityDecl(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
        of(ctx).entityDeclared_ = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }
    static void unparsedEntityDecl(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
        of(ctx).entityDeclared_ = true;
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
    }

    XmlTree& tree_;
    const XmlDocumentType* type_;
    xmlParserCtxtPtr ctxt_;
    std::vector<Open> open_;
    std::vector<std::pair<const xmlChar*, int>> elementIds_;
    std::vector<std::vector<std::pair<const xmlChar*, int>>> attributeIds_;
    bool refused_ = false;
    std::string why_;
    bool entities_ = false;
    bool entityDeclared_ = false;
    bool foreignDeclaration_ = false;
    bool standalone_ = false;
    bool namedEncoding_ = false;
};

XmlParseError readXmlFileChecked(const std::string& path, std::shared_ptr<const XmlDocumentType> type, XmlTree& tree,
                                 std::string* why) {
    tree.clear();
    std::string& data = tree.source_;
    XmlParseError error = readPlainFile(path, data, why);
    if (error != XmlParseError::None) return error;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return XmlParseError::NoContext;
    bool entityDeclared = false;
    {
        XmlTreeReader reader(tree, std::move(type), ctxt);
        ExternalLoaderGuard guard;
        *ctxt->sax = XmlTreeReader::handler();
        if (prepareInMemory(ctxt, data, path)) {
            ctxt->_private = &reader;
            xmlParseDocument(ctxt);
            error = reader.verdict();
            if (why) *why = reader.why();
        } else {
            error = XmlParseError::NotWellFormed;
            if (why) *why = "The file cannot be read.";
        }
        entityDeclared = reader.entityDeclared();
        ctxt->_private = nullptr;
    }
    if (ctxt->myDoc) xmlFreeDoc(ctxt->myDoc);  // made by the parser itself for an entity declared
    ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(ctxt);
    if (entityDeclared) {
        // Refused either way; whether as not well-formed is for the whole parse to say.
        xmlParserCtxtPtr whole = xmlNewParserCtxt();
        if (!whole) return XmlParseError::NoContext;
        XmlParseError wholeError = XmlParseError::None;
        if (xmlDocPtr doc = parseTextSafely(whole, data, path, wholeError, why)) xmlFreeDoc(doc);
        xmlFreeParserCtxt(whole);
        error = wholeError == XmlParseError::NotWellFormed ? wholeError : XmlParseError::Entities;
        if (why && error == XmlParseError::Entities) *why = "The file declares an entity.";
    }
    if (error != XmlParseError::None)
        tree.clear();
    else
        data.clear();
    return error;
}

}  // namespace qm

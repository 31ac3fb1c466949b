#include "file/XmlFile.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/valid.h>
#include <libxml/xmlIO.h>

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

// Whether a start tag holds more attributes than any element of our files can:
// the parser's check for repeated attributes grows with the square of their
// number, so such a tag is refused before parsing. Comments, CDATA sections,
// declarations and processing instructions are passed over.
bool tagWithTooManyAttributes(std::string_view text) {
    constexpr int maxAttributes = 64;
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
            char quote = 0;
            for (++i; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++count > maxAttributes) return true;
                } else if (c == '>') {
                    break;
                }
            }
        }
    }
    return false;
}

// What xmlCtxtReadMemory does, with one difference: attributes are not looked
// up in the file's own declarations as they are read, to register IDs and
// references (two table look-ups for every attribute). Our document types
// declare neither, and a file's own declarations play no part in reading it.
xmlDocPtr parseInMemory(xmlParserCtxtPtr ctxt, const std::string& data, const std::string& path) {
    xmlCtxtReset(ctxt);
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateMem(data.data(), static_cast<int>(data.size()), XML_CHAR_ENCODING_NONE);
    if (!buffer) return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    if (inputPush(ctxt, input) < 0) return nullptr;  // the input is freed by the failed push
    // No XML_PARSE_NOENT, DTDLOAD, DTDATTR or DTDVALID: nothing is substituted or loaded.
    // Short texts are kept inside their nodes (XML_PARSE_COMPACT), sparing an allocation each.
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                                XML_PARSE_COMPACT);
    ctxt->loadsubset |= XML_SKIP_IDS;
    if (!ctxt->input->filename) ctxt->input->filename = reinterpret_cast<char*>(xmlStrdup(xc(path.c_str())));
    xmlParseDocument(ctxt);
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    return doc;
}

}  // namespace

xmlDocPtr parseXmlFileSafely(xmlParserCtxtPtr ctxt, const std::string& path, XmlParseError& error) {
    error = XmlParseError::None;
    if (!ctxt) {
        error = XmlParseError::NoContext;
        return nullptr;
    }
    // The file is read here, as a plain file: never a URL, a pipe or a compressed stream.
    // It must not be opened by the parser itself (xmlCtxtReadFile and the like):
    // the parser loads the document through the external entity loader, which
    // refuses everything below, so every file would fail to parse.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = XmlParseError::NotWellFormed;
        return nullptr;
    }
    if (st.st_size > maxXmlFileSize) {
        error = XmlParseError::TooLarge;
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) data.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (!in.eof()) {
        error = XmlParseError::NotWellFormed;
        return nullptr;
    }
    if (tagWithTooManyAttributes(data)) {
        error = XmlParseError::NotWellFormed;
        return nullptr;
    }
    ExternalLoaderGuard guard;
    xmlDocPtr doc = parseInMemory(ctxt, data, path);
    if (!doc || !ctxt->wellFormed) {
        if (doc) xmlFreeDoc(doc);
        error = XmlParseError::NotWellFormed;
        return nullptr;
    }
    if (declaresEntities(doc->intSubset) || declaresEntities(doc->extSubset) || holdsEntityReference(doc->children)) {
        xmlFreeDoc(doc);
        error = XmlParseError::Entities;
        return nullptr;
    }
    return doc;
}

std::string tooLargeMessage(const std::string& path) {
    return "The file \"" + literalText(path) + "\" is larger than any tax file (" +
           std::to_string(maxXmlFileSize / (1024 * 1024)) + " MB) and was not opened.";
}

bool validateXmlAgainst(xmlDocPtr doc, xmlDtdPtr dtd) {
    if (!doc || !dtd) return false;
    xmlValidCtxtPtr v = xmlNewValidCtxt();
    if (!v) return false;
    v->error = silent;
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

std::string_view xmlAttrView(xmlNodePtr node, const char* name, std::string& spare) {
    for (xmlAttrPtr a = node ? node->properties : nullptr; a; a = a->next) {
        if (a->ns || !xmlStrEqual(a->name, xc(name))) continue;
        xmlNodePtr c = a->children;
        if (c && !c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
            return c->content ? std::string_view(reinterpret_cast<const char*>(c->content)) : std::string_view();
        break;
    }
    spare = xmlAttr(node, name);
    return spare;
}

bool xmlHasAttr(xmlNodePtr node, const char* name) { return xmlHasNsProp(node, xc(name), nullptr) != nullptr; }

std::string xmlText(xmlNodePtr node) {
    std::string s;
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            s += reinterpret_cast<const char*>(c->content);
    return s;
}

std::string_view xmlTextView(xmlNodePtr node, std::string& spare) {
    xmlNodePtr c = node ? node->children : nullptr;
    if (!c) return {};
    if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
        return c->content ? std::string_view(reinterpret_cast<const char*>(c->content)) : std::string_view();
    spare = xmlText(node);
    return spare;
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

}  // namespace qm

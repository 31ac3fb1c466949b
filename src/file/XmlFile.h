// Reading XML files from outside without trusting them: no network, no
// external entity or document type loaded, no entity expanded.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "platform/Foundation.h"

namespace qm {

enum class XmlParseError { None, NoContext, NotWellFormed, Entities, TooLarge };

// The largest file taken: several times a return with the most copies of
// its forms. A larger file is refused as XmlParseError::TooLarge unread.
inline constexpr long long maxXmlFileSize = 32LL * 1024 * 1024;
// The message that refuses it.
std::string tooLargeMessage(const std::string& path);

// Parses a file with the given parser context. The file's own document type is
// read but never loaded from outside, and a document that declares or refers
// to an entity (other than the five predefined ones and character references)
// is refused as XmlParseError::Entities. Null on failure.
xmlDocPtr parseXmlFileSafely(xmlParserCtxtPtr ctxt, const std::string& path, XmlParseError& error);

// Validates a document against a document type that is not its own (the one
// the application ships), whatever document type the file carries.
bool validateXmlAgainst(xmlDocPtr doc, xmlDtdPtr dtd);

// An attribute's text, "" when absent; whether the attribute is present.
std::string xmlAttr(xmlNodePtr node, const char* name);
bool xmlHasAttr(xmlNodePtr node, const char* name);
// The same texts without copying them when the document holds them in one
// piece; otherwise they are put together in `spare`, which the view then shows.
// The view lasts as long as the document and `spare` stay unchanged.
std::string_view xmlAttrView(xmlNodePtr node, const char* name, std::string& spare);
// The element's text content.
std::string xmlText(xmlNodePtr node);
std::string_view xmlTextView(xmlNodePtr node, std::string& spare);
// Whether an element has that name.
inline bool xmlIs(xmlNodePtr node, const char* name) {
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}
inline const xmlChar* xc(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A text as it may appear in XML: invalid UTF-8 sequences and control
// characters that XML 1.0 cannot hold are dropped.
std::string xmlSafeText(std::string_view text);


}  // namespace qm

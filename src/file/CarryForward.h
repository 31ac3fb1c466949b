// The query layer over last year's tax file (".X08") used by carry-forward:
// the file is parsed as plain XML, without its document type, and read by
// XPath queries. The work book's carry-forward steps are in WorkBook.h.
#pragma once

#include <libxml/xpath.h>

#include <string>

namespace qm {

// Last year's document, its root, the query context and the last result.
extern xmlDocPtr xmlDocLastYear;
extern xmlNodePtr rootNode;
extern xmlXPathContextPtr xpathCtx;
extern xmlXPathObjectPtr xpathObj;

// Parses the file and makes a query context; false after a message
// ("Error: unable to parse file \"...\"." or "Error: unable to create new XPath context.").
bool createXpathFromFile(const std::string& path);
// Frees the previous result and evaluates the query; false after a message.
bool evaluateXpathExpression(const std::string& query);
// The first node of the result, or null.
xmlNodePtr selectSingleNode(const std::string& query);
// The result's node set, or null when the evaluation failed.
xmlNodeSetPtr selectNodes(const std::string& query);
// Frees the result, the context and the document.
void cleanupXpath();

}  // namespace qm

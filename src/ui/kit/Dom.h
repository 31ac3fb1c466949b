// The document model of a web view's page, built in C++ with libxml2's HTML
// parser. The editor, the interview and printing do their document work here,
// synchronously; every change the program makes (attribute, value, inner
// HTML) is also logged so the browser can apply the same change to the page it
// shows (WebView collects the log).
//
// Element identity between the two sides: an element is addressed by its tag
// and its index among the document's elements of that tag in document order
// (document.getElementsByTagName(tag)[index] in the browser). Pages are
// well-formed HTML, so libxml2 and the browser build the same elements.
//
// Values: an INPUT's value starts as its "value" attribute; a SELECT's value
// is that of its selected OPTION (the first OPTION when none is marked);
// a TEXTAREA's value is its text. setValue() changes the value, not the
// attribute, as in the browser.
//
// Handles (Node, Element) are small values that point into their Document;
// they stay valid while the document lives and the node is not replaced by
// setInnerHTML().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace kit::dom {

class Document;

class Node {
public:
    Node() = default;
    Node(Document* doc, _xmlNode* node) : doc_(doc), node_(node) {}
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Node& o) const { return node_ == o.node_; }

    bool isElement() const;
    bool isText() const;
    // Upper-case tag name for elements ("INPUT"), "#text" for text nodes.
    std::string nodeName() const;
    // Text of a text node; the text of all descendants for an element.
    std::string textContent() const;

    Node parentNode() const;
    Node previousSibling() const;  // any node, text included
    Node nextSibling() const;
    Node firstChild() const;
    std::vector<Node> childNodes() const;

    Document* document() const { return doc_; }
    _xmlNode* raw() const { return node_; }

protected:
    Document* doc_ = nullptr;
    _xmlNode* node_ = nullptr;
};

class Element : public Node {
public:
    Element() = default;
    Element(Document* doc, _xmlNode* node) : Node(doc, node) {}
    // A node that is an element, else a null Element.
    static Element from(const Node& n);

    std::string tagName() const;    // upper case, as the browser reports it
    std::string localName() const;  // lower case

    bool hasAttribute(const std::string& name) const;
    std::string getAttribute(const std::string& name) const;  // empty when absent
    void setAttribute(const std::string& name, const std::string& value);
    void removeAttribute(const std::string& name);
    std::vector<std::pair<std::string, std::string>> attributes() const;

    std::string idName() const { return getAttribute("id"); }
    std::string name() const { return getAttribute("name"); }
    // The "size" attribute as a whole number (0 when absent or not a number).
    int size() const;
    std::string style() const { return getAttribute("style"); }
    void setStyle(const std::string& s) { setAttribute("style", s); }

    std::string value() const;
    void setValue(const std::string& v);

    std::string innerHTML() const;
    void setInnerHTML(const std::string& html);
    // Replaces the element by the nodes of `html` (the print preview turns
    // input boxes into plain text this way). The handle is null afterwards.
    void setOuterHTML(const std::string& html);

    Element parentElement() const;
    Element previousElementSibling() const;
    Element nextElementSibling() const;
    std::vector<Element> children() const;
    std::vector<Element> getElementsByTagName(const std::string& tag) const;

    // A CSS property from the inline styles of the element and its ancestors
    // (nearest first): our pages set the layout facts the program reads
    // (font-family, width) inline. Empty when none sets it.
    std::string computedStyle(const std::string& property) const;

    // The document of an IFRAME (nullptr when not loaded).
    Document* contentDocument() const;
};

// One change made by the program, for the browser.
struct Change {
    std::string tag;     // lower case
    int index = 0;       // among the document's elements of that tag
    std::string op;      // "attr", "removeAttr", "value", "html", "outer"
    std::string name;    // attribute name
    std::string value;   // new value or HTML
};

class Document {
public:
    // Parses HTML text; `url` is the page's address (a file path for pages of
    // the data folder). Never fails: libxml2 recovers from errors.
    static std::unique_ptr<Document> parse(const std::string& html, const std::string& url = {});
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& url() const { return url_; }
    Element documentElement() const;
    Element body() const;  // null Element when the page has no BODY
    std::vector<Element> getElementsByTagName(const std::string& tag) const;
    Element getElementById(const std::string& id) const;
    std::vector<Element> getElementsByName(const std::string& name) const;
    std::string serialize() const;

    // Address of an element for the browser, and the way back.
    int indexOf(const Element& e) const;
    Element elementAt(const std::string& tag, int index) const;

    // Program changes not yet sent. Logging can be switched off while the
    // page's own values are written in (applyPageValue).
    std::vector<Change> takeChanges();
    bool hasChanges() const { return !changes_.empty(); }
    // The browser reports the value an element holds in the page: stored
    // without being logged as a program change.
    void applyPageValue(const std::string& tag, int index, const std::string& value);

    // IFRAME documents, loaded by the web view (see WebView::load).
    void setFrameDocument(const Element& iframe, std::unique_ptr<Document> doc);
    std::vector<Document*> frames() const;  // in document order of their IFRAMEs
    Document* frameDocument(_xmlNode* iframe) const;

private:
    Document() = default;
    friend class Node;
    friend class Element;
    void log(const Element& e, const char* op, const std::string& name, const std::string& value);
    void structureChanged() { indexCache_.clear(); }
    std::string initialValue(_xmlNode* n) const;

    _xmlDoc* doc_ = nullptr;
    std::string url_;
    std::unordered_map<_xmlNode*, std::string> values_;
    std::vector<Change> changes_;
    mutable std::map<std::string, std::unordered_map<_xmlNode*, int>> indexCache_;
    std::map<_xmlNode*, std::unique_ptr<Document>> frames_;
};

}  // namespace kit::dom

/*
 * Parses HTML into a libxml2 tree and lets callers read and edit it through small handles that
 * carry a document pointer and a node pointer. An edit made through Element changes the tree or
 * the values_ map and adds a Change to changes_, which takeChanges() hands over. Form values live
 * beside the tree in values_, with initialValue() reading the markup when no entry exists. Since
 * values_, frames_ and indexCache_ are keyed by raw node pointers, code that frees nodes must drop
 * their entries, and code that adds or removes elements must call structureChanged().
 */
#include "ui/kit/Dom.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kit::dom {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters: bytes of UTF-8 text above 127 may be negative as char,
    // which tolower() does not accept.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string trim(const std::string& s) {
    // Text made only of blanks gives npos here and returns empty. For " ab " the first hit is 1
    // and the last is 2, so two characters are kept.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
// The pointer borrows the string's buffer. A temporary such as X(lower(name)) holds only until the
// end of the full expression, so the result must not be stored from one.
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
// Makes a copy and maps null to an empty string. The caller still owns the libxml2 string and has
// to free it.
std::string S(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

bool isTag(xmlNode* n, const char* tag) {
    return n && n->type == XML_ELEMENT_NODE && n->name &&
           xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar*>(tag)) == 0;
}

// Elements of a tag ("*" for all) under `root`, in document order.
void collect(xmlNode* root, const std::string& tag, std::vector<xmlNode*>& out) {
    // Walks depth first, adding a parent before its descendants, which gives the order that
    // indexes rely on. The root itself is not added, so a caller that needs it must add it.
    for (xmlNode* c = root ? root->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (tag == "*" || isTag(c, tag.c_str())) out.push_back(c);
        collect(c, tag, out);
    }
}

std::string nodeText(xmlNode* n) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string s = S(t);
    xmlFree(t);
    return s;
}

std::string dumpNode(xmlDoc* doc, xmlNode* n) {
    xmlBuffer* buf = xmlBufferCreate();
    htmlNodeDump(buf, doc, n);
    std::string s(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    return s;
}

// An OPTION's value: its value attribute, else its text.
std::string optionValue(xmlNode* opt) {
    xmlChar* v = xmlGetProp(opt, reinterpret_cast<const xmlChar*>("value"));
    // A value attribute that is present but empty still counts, so value="" yields an empty string
    // and not the option's text.
    if (v) {
        std::string s = S(v);
        xmlFree(v);
        return s;
    }
    return trim(nodeText(opt));
}

}  // namespace

// ----- Node -----

bool Node::isElement() const { return node_ && node_->type == XML_ELEMENT_NODE; }
bool Node::isText() const { return node_ && (node_->type == XML_TEXT_NODE || node_->type == XML_CDATA_SECTION_NODE); }

std::string Node::nodeName() const {
    if (!node_) return {};
    if (isElement()) return upper(S(node_->name));
    if (isText()) return "#text";
    return S(node_->name);
}

std::string Node::textContent() const { return node_ ? nodeText(node_) : std::string(); }

Node Node::parentNode() const {
    // The HTML element's parent is the document node, which is reported as no parent. This is what
    // ends upward walks such as the one in computedStyle().
    if (!node_ || !node_->parent || node_->parent->type == XML_HTML_DOCUMENT_NODE) return {};
    return Node(doc_, node_->parent);
}
Node Node::previousSibling() const { return node_ ? Node(doc_, node_->prev) : Node(); }
Node Node::nextSibling() const { return node_ ? Node(doc_, node_->next) : Node(); }
Node Node::firstChild() const { return node_ ? Node(doc_, node_->children) : Node(); }

std::vector<Node> Node::childNodes() const {
    std::vector<Node> out;
    for (xmlNode* c = node_ ? node_->children : nullptr; c; c = c->next) out.emplace_back(doc_, c);
    return out;
}

// ----- Element -----

Element Element::from(const Node& n) { return n.isElement() ? Element(n.document(), n.raw()) : Element(); }

std::string Element::tagName() const { return node_ ? upper(S(node_->name)) : std::string(); }
std::string Element::localName() const { return node_ ? lower(S(node_->name)) : std::string(); }

bool Element::hasAttribute(const std::string& name) const {
    // The HTML parser stores attribute names in lower case and xmlHasProp() compares case exactly,
    // so the name is lowered first.
    return node_ && xmlHasProp(node_, X(lower(name))) != nullptr;
}

std::string Element::getAttribute(const std::string& name) const {
    if (!node_) return {};
    xmlChar* v = xmlGetProp(node_, X(lower(name)));
    std::string s = S(v);
    xmlFree(v);
    return s;
}

void Element::setAttribute(const std::string& name, const std::string& value) {
    if (!node_) return;
    std::string n = lower(name);
    // The value it already holds changes nothing and is not sent again.
    if (hasAttribute(n) && getAttribute(n) == value) return;
    xmlSetProp(node_, X(n), X(value));
    doc_->log(*this, "attr", n, value);
}

void Element::removeAttribute(const std::string& name) {
    if (!node_) return;
    std::string n = lower(name);
    // Only an attribute that exists is removed and logged, so a repeated call adds no second
    // entry.
    if (xmlAttr* a = xmlHasProp(node_, X(n))) {
        xmlRemoveProp(a);
        doc_->log(*this, "removeAttr", n, {});
    }
}

std::vector<std::pair<std::string, std::string>> Element::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    if (!node_) return out;
    for (xmlAttr* a = node_->properties; a; a = a->next) {
        // The last argument asks for entities to be replaced by their text. An attribute without a
        // value has no children and comes out as an empty string.
        xmlChar* v = xmlNodeListGetString(node_->doc, a->children, 1);
        out.emplace_back(S(a->name), S(v));
        xmlFree(v);
    }
    return out;
}

// atoi() reads leading digits, so "20px" gives 20.
int Element::size() const { return std::atoi(getAttribute("size").c_str()); }

std::string Element::value() const {
    if (!node_) return {};
    // A stored value hides the markup. Once an entry exists, changing the "value" attribute no
    // longer affects what is returned here.
    auto it = doc_->values_.find(node_);
    if (it != doc_->values_.end()) return it->second;
    return doc_->initialValue(node_);
}

void Element::setValue(const std::string& v) {
    if (!node_) return;
    // What is stored and what is logged can differ: for a SELECT without a matching OPTION the
    // stored value is empty, while the log carries v as it was passed.
    std::string stored = v;
    if (isTag(node_, "select")) {
        // Choosing a value no OPTION has leaves the list without a choice.
        std::vector<xmlNode*> opts;
        collect(node_, "option", opts);
        bool found = std::any_of(opts.begin(), opts.end(), [&](xmlNode* o) { return optionValue(o) == v; });
        if (!found) stored.clear();
    }
    doc_->values_[node_] = stored;
    doc_->log(*this, "value", {}, v);
}

std::string Element::innerHTML() const {
    std::string out;
    for (xmlNode* c = node_ ? node_->children : nullptr; c; c = c->next) out += dumpNode(node_->doc, c);
    return out;
}

// The HTML parser puts text that stands outside a block into a paragraph of
// its own ("Ann Lee" in a SPAN becomes <p>Ann Lee</p>), which the browser
// does not: such paragraphs, when the text held none, give way to their content.
static void unwrapImpliedParagraphs(xmlNode* parent, const std::string& html) {
    std::string lower = html;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The caller has emptied the parent before parsing, so its children all come from `html`. If
    // that text holds no "<p", a P among them can only have been added by the parser.
    if (lower.find("<p") != std::string::npos) return;
    for (xmlNode* c = parent->children; c;) {
        xmlNode* next = c->next;
        if (c->type == XML_ELEMENT_NODE && xmlStrcasecmp(c->name, BAD_CAST "p") == 0) {
            // Moves the content out in front of the paragraph, keeping its order. libxml2 may
            // merge a moved text node into a text neighbour and free it, so the loop reads
            // c->children afresh and does not touch `inner` again.
            while (xmlNode* inner = c->children) {
                xmlUnlinkNode(inner);
                xmlAddPrevSibling(c, inner);
            }
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = next;
    }
}

void Element::setInnerHTML(const std::string& html) {
    if (!node_) return;
    // Forget the values and frames of the nodes about to go.
    std::vector<xmlNode*> gone;
    // This has to run before the nodes are freed: a later node may get the same address and would
    // then inherit an old value or frame. The element itself is not in the list, so its own value
    // stays.
    collect(node_, "*", gone);
    for (xmlNode* g : gone) {
        doc_->values_.erase(g);
        doc_->frames_.erase(g);
    }
    xmlNode* c = node_->children;
    while (c) {
        // The next pointer is read first because the node is gone after xmlFreeNode().
        xmlNode* next = c->next;
        xmlUnlinkNode(c);
        xmlFreeNode(c);
        c = next;
    }
    if (!html.empty()) {
        xmlNode* list = nullptr;
        // Repeated ids (the interview's copy lists have them) are no error to report.
        xmlStructuredErrorFunc quiet = [](void*, auto*) {};
        // The handler is a setting of libxml2 and not of this one parse, so it is taken out again
        // right after the call. The auto* parameter lets the lambda fit whichever error pointer
        // type the library declares.
        xmlSetStructuredErrorFunc(nullptr, quiet);
        xmlParserErrors err = xmlParseInNodeContext(node_, html.c_str(), static_cast<int>(html.size()),
                                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET,
                                                    &list);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (err == XML_ERR_OK && list) {
            // The parsed nodes belong to no parent until this call links them in; from then on the
            // tree owns them.
            xmlAddChildList(node_, list);
            unwrapImpliedParagraphs(node_, html);
        } else {
            // When parsing fails or yields no nodes, any partial list is freed and the HTML goes
            // in as literal text, so the content is not lost.
            if (list) xmlFreeNodeList(list);
            xmlNodeAddContentLen(node_, X(html), static_cast<int>(html.size()));
        }
    }
    // New or removed descendants shift the numbers of later elements, so cached indexes are
    // dropped. The element's own index is unaffected, as its descendants come after it in document
    // order, and log() can still compute it after the edit.
    doc_->structureChanged();
    doc_->log(*this, "html", {}, html);
}

void Element::setOuterHTML(const std::string& html) {
    if (!node_ || !node_->parent) return;
    // The browser addresses the element as it was before the change.
    Change change{localName(), doc_->indexOf(*this), "outer", {}, html};
    // collect() leaves out its root, so the element being replaced is put in by hand.
    std::vector<xmlNode*> gone{node_};
    collect(node_, "*", gone);
    for (xmlNode* g : gone) {
        doc_->values_.erase(g);
        doc_->frames_.erase(g);
    }
    xmlNode* list = nullptr;
    if (!html.empty()) {
        // Parsed in the parent's context, since the new nodes will stand where the element stands
        // now. With empty HTML the list stays null and the element is simply removed.
        xmlParserErrors err = xmlParseInNodeContext(node_->parent, html.c_str(), static_cast<int>(html.size()),
                                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET,
                                                    &list);
        if (err != XML_ERR_OK) {
            if (list) xmlFreeNodeList(list);
            list = xmlNewDocText(node_->doc, X(html));
        }
    }
    for (xmlNode* n = list; n;) {
        // Read before the insert, because a text node may be merged into the text before it and
        // freed. The links are cleared so that each node goes in alone and not as part of the
        // parsed chain.
        xmlNode* next = n->next;
        n->next = n->prev = nullptr;
        n->parent = nullptr;
        xmlAddPrevSibling(node_, n);
        n = next;
    }
    // The element serves as the insertion point for the loop above, so it can be freed only now.
    xmlUnlinkNode(node_);
    xmlFreeNode(node_);
    node_ = nullptr;
    doc_->structureChanged();
    // Pushed directly instead of through log(), which would work out the address from a handle
    // that is now null.
    doc_->changes_.push_back(std::move(change));
}

Element Element::parentElement() const { return Element::from(parentNode()); }

Element Element::previousElementSibling() const {
    for (xmlNode* p = node_ ? node_->prev : nullptr; p; p = p->prev)
        if (p->type == XML_ELEMENT_NODE) return Element(doc_, p);
    return {};
}

Element Element::nextElementSibling() const {
    for (xmlNode* p = node_ ? node_->next : nullptr; p; p = p->next)
        if (p->type == XML_ELEMENT_NODE) return Element(doc_, p);
    return {};
}

std::vector<Element> Element::children() const {
    std::vector<Element> out;
    for (xmlNode* c = node_ ? node_->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out.emplace_back(doc_, c);
    return out;
}

std::vector<Element> Element::getElementsByTagName(const std::string& tag) const {
    std::vector<xmlNode*> nodes;
    collect(node_, tag, nodes);
    std::vector<Element> out;
    for (xmlNode* n : nodes) out.emplace_back(doc_, n);
    return out;
}

std::string Element::computedStyle(const std::string& property) const {
    std::string want = lower(property);
    // Climbs from the element to the root and stops at the first one that declares the property.
    for (Element e = *this; e; e = e.parentElement()) {
        std::string style = e.style();
        // Later declarations win within one style attribute.
        std::string found;
        bool has = false;
        size_t pos = 0;
        // For "width: 10px; WIDTH:20px" the first pass covers 0 to 11 and finds 10px, the next
        // starts at 12 and replaces it with 20px. The last pass sets pos beyond the size, which
        // ends the loop.
        while (pos <= style.size()) {
            size_t end = style.find(';', pos);
            if (end == std::string::npos) end = style.size();
            std::string decl = style.substr(pos, end - pos);
            // Only the first colon splits name from value, so a value may contain further colons.
            size_t colon = decl.find(':');
            if (colon != std::string::npos && lower(trim(decl.substr(0, colon))) == want) {
                found = trim(decl.substr(colon + 1));
                has = true;
            }
            pos = end + 1;
        }
        // The flag, not the text, decides: a declaration with an empty value also ends the search
        // and hides the ancestors' values.
        if (has) return found;
    }
    return {};
}

Document* Element::contentDocument() const { return doc_ ? doc_->frameDocument(node_) : nullptr; }

// ----- Document -----

std::unique_ptr<Document> Document::parse(const std::string& html, const std::string& url) {
    std::unique_ptr<Document> d(new Document());
    d->url_ = url;
    // No network, no error output; recover from sloppy markup as a browser does.
    int opts = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    // Empty input is replaced by a minimal page so that the parser has something to build a tree
    // from.
    std::string text = html.empty() ? std::string("<html></html>") : html;
    d->doc_ = htmlReadMemory(text.data(), static_cast<int>(text.size()), url.empty() ? nullptr : url.c_str(),
                             "UTF-8", opts);
    // Ensures that doc_ is not left null by a failed parse; the other methods pass it to libxml2
    // without checking.
    if (!d->doc_) d->doc_ = htmlNewDoc(nullptr, nullptr);
    return d;
}

Document::~Document() {
    // Destroys the frame documents, and through them any nested ones, while the IFRAME nodes that
    // key them still exist.
    frames_.clear();
    if (doc_) xmlFreeDoc(doc_);
}

// Handles hold a non-const Document because they can edit it, so a lookup on a const Document
// still returns elements that can be changed.
Element Document::documentElement() const { return Element(const_cast<Document*>(this), xmlDocGetRootElement(doc_)); }

Element Document::body() const {
    auto v = getElementsByTagName("body");
    return v.empty() ? Element() : v.front();
}

std::vector<Element> Document::getElementsByTagName(const std::string& tag) const {
    std::vector<xmlNode*> nodes;
    collect(reinterpret_cast<xmlNode*>(doc_), tag, nodes);
    std::vector<Element> out;
    for (xmlNode* n : nodes) out.emplace_back(const_cast<Document*>(this), n);
    return out;
}

Element Document::getElementById(const std::string& id) const {
    // Searches the whole tree on each call. When an id occurs more than once, the first in
    // document order is returned.
    for (const Element& e : getElementsByTagName("*"))
        if (e.idName() == id) return e;
    return {};
}

std::vector<Element> Document::getElementsByName(const std::string& name) const {
    std::vector<Element> out;
    for (const Element& e : getElementsByTagName("*"))
        if (e.hasAttribute("name") && e.name() == name) out.push_back(e);
    return out;
}

std::string Document::serialize() const {
    // libxml2 allocates the output, so it is copied by its reported size and then released with
    // xmlFree().
    xmlChar* mem = nullptr;
    int size = 0;
    htmlDocDumpMemory(doc_, &mem, &size);
    std::string s(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
    xmlFree(mem);
    return s;
}

int Document::indexOf(const Element& e) const {
    if (!e) return -1;
    std::string tag = e.localName();
    auto& cache = indexCache_[tag];
    // Numbers all elements of the tag on first use and keeps the result until structureChanged().
    // With two INPUTs in the page, the first gets 0 and the second 1. A null handle or an element
    // outside this tree gives -1.
    if (cache.empty()) {
        std::vector<xmlNode*> nodes;
        collect(reinterpret_cast<xmlNode*>(doc_), tag, nodes);
        for (size_t i = 0; i < nodes.size(); ++i) cache[nodes[i]] = static_cast<int>(i);
    }
    auto it = cache.find(e.raw());
    return it == cache.end() ? -1 : it->second;
}

Element Document::elementAt(const std::string& tag, int index) const {
    if (index < 0) return {};
    // The inverse of indexOf(), counting in the same order. An index past the end gives a null
    // Element.
    auto v = getElementsByTagName(lower(tag));
    return index < static_cast<int>(v.size()) ? v[static_cast<size_t>(index)] : Element();
}

void Document::log(const Element& e, const char* op, const std::string& name, const std::string& value) {
    // The index is the one valid at the moment of logging, with earlier changes already made, so
    // the entries have to be applied in the order they were logged.
    changes_.push_back(Change{e.localName(), indexOf(e), op, name, value});
}

std::vector<Change> Document::takeChanges() {
    std::vector<Change> out;
    // Swapping empties the log in the same step, so each change is handed out once.
    out.swap(changes_);
    return out;
}

void Document::applyPageValue(const std::string& tag, int index, const std::string& value) {
    Element e = elementAt(tag, index);
    // Writes to values_ directly, because setValue() would log the value and send it back. An
    // address that matches no element is ignored, and a SELECT's value is stored without checking
    // its options.
    if (e) values_[e.raw()] = value;
}

std::string Document::initialValue(xmlNode* n) const {
    if (isTag(n, "select")) {
        std::vector<xmlNode*> opts;
        // Options inside an OPTGROUP are found too, as collect() goes through all levels. The
        // first one marked selected wins, else the first in the list, and a list without options
        // gives an empty value.
        collect(n, "option", opts);
        for (xmlNode* o : opts)
            if (xmlHasProp(o, reinterpret_cast<const xmlChar*>("selected"))) return optionValue(o);
        return opts.empty() ? std::string() : optionValue(opts.front());
    }
    if (isTag(n, "textarea")) return nodeText(n);
    if (isTag(n, "input") || isTag(n, "option") || isTag(n, "button")) {
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>("value"));
        std::string s = S(v);
        xmlFree(v);
        return s;
    }
    return {};
}

void Document::setFrameDocument(const Element& iframe, std::unique_ptr<Document> doc) {
    // The map takes ownership. A document already held for this IFRAME is destroyed, so pointers
    // to it from contentDocument() or frames() must not be kept across this call. With a null
    // iframe the passed document is dropped.
    if (iframe) frames_[iframe.raw()] = std::move(doc);
}

std::vector<Document*> Document::frames() const {
    std::vector<Document*> out;
    // Goes through the tree and not through frames_, whose order follows node addresses. IFRAMEs
    // without a loaded document are left out.
    for (const Element& f : getElementsByTagName("iframe"))
        if (Document* d = frameDocument(f.raw())) out.push_back(d);
    return out;
}

Document* Document::frameDocument(_xmlNode* iframe) const {
    auto it = frames_.find(iframe);
    // The returned pointer is only borrowed; frames_ keeps ownership.
    return it == frames_.end() ? nullptr : it->second.get();
}

}  // namespace kit::dom

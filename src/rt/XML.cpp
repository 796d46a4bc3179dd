/*
 * Parses XML text into pugixml trees and gives query, edit and write access to them through light
 * handles. A handle is a raw node pointer paired with a shared pointer to its document, which
 * keeps the node's memory alive; a list holds many node pointers and the set of documents behind
 * them. Parsing runs through finishParse, which turns parser failures into numbered errors and
 * settles on one root node. Queries walk the tree and wrap the nodes they find without copying
 * them, so handles on one document see each other's edits, while copies get a document of their
 * own.
 */
#include "rt/XML.h"

#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Utf8.h"

namespace rt {

RT_DEFINE_CLASS(XML, "XML") {}
RT_DEFINE_CLASS(XMLList, "XMLList") {}

const ClassInfo& XML::classInfo() const { return staticClassInfo(); }
const ClassInfo& XMLList::classInfo() const { return staticClassInfo(); }

namespace {

// Comments, processing instructions, the declaration and the doctype are not kept (their flags
// are off); whitespace-only text is dropped (parse_ws_pcdata off) and text is trimmed. A
// fragment parse lets a bare text or an empty input become a text node, as XML(text) does.
constexpr unsigned kParseFlags =
    (pugi::parse_default & ~pugi::parse_ws_pcdata) | pugi::parse_trim_pcdata | pugi::parse_fragment;

// CDATA counts as text throughout, so its content is queried like plain text and is written back
// escaped, not as a CDATA section.
bool isText(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Returns a pointer into qname itself, so the result lives only as long as the node's name. "a:b"
// gives "b"; a name with no colon comes back whole.
const char* localName(const char* qname) {
    const char* colon = std::strrchr(qname, ':');
    return colon ? colon + 1 : qname;
}

// Does the node match a child/descendant name test? "*" matches every node; a name matches
// elements of that local name.
bool matches(pugi::xml_node n, const std::string& name, bool any) {
    if (any) return true;
    // The type test comes first because a text node's name is empty, and an empty search name
    // would otherwise match it.
    return n.type() == pugi::node_element && name == localName(n.name());
}

String text16(const char* utf8) { return String::fromUtf8(utf8); }

// Puts the number both in the text and in the error's id: 1090 starts the message with "Error
// #1090: ". As it never returns, the cases that call it need no break.
[[noreturn]] void throwParse(int id, const char16_t* message) {
    String full = String(u"Error #") + numberToString(id) + String(u": ") + String(message);
    throw TypeError(full, id);
}

// The innermost element still open when the parser stopped: the end of the last-child chain.
pugi::xml_node innermostOpen(const pugi::xml_document& doc) {
    pugi::xml_node open;
    for (pugi::xml_node n = doc.last_child(); n; n = n.last_child()) {
        // pugixml keeps the partial tree after a failure. For "<a><b>x</a>" the chain is a, b, x;
        // the text x ends the walk and b is returned.
        if (n.type() != pugi::node_element) break;
        open = n;
    }
    return open;
}

// Call this only with a failed result: every path through it throws, and a status without a case
// of its own ends as error 1090.
[[noreturn]] void throwParseError(const pugi::xml_document& doc, const pugi::xml_parse_result& r) {
    switch (r.status) {
        case pugi::status_bad_cdata:
            throwParse(1091, u"XML parser failure: Unterminated CDATA section.");
        case pugi::status_bad_doctype:
            throwParse(1093, u"XML parser failure: Unterminated DOCTYPE declaration.");
        case pugi::status_bad_comment:
            throwParse(1094, u"XML parser failure: Unterminated comment.");
        case pugi::status_bad_attribute:
            throwParse(1095, u"XML parser failure: Unterminated attribute.");
        case pugi::status_bad_pi:
            throwParse(1097, u"XML parser failure: Unterminated processing instruction.");
        case pugi::status_end_element_mismatch: {
            pugi::xml_node open = innermostOpen(doc);
            if (open) {
                String name = text16(open.name());
                // Built here and not by throwParse, which takes a fixed message, because this one
                // names the element twice.
                String msg = String(u"Error #1085: The element type \"") + name +
                             String(u"\" must be terminated by the matching end-tag \"</") + name +
                             String(u">\".");
                throw TypeError(msg, 1085);
            }
            // Reached when the tree holds no element, as for a lone "</a>"; the general 1090 error
            // follows.
            break;
        }
        case pugi::status_out_of_memory:
            throw Error(u"XML parser failure: out of memory.");
        default:
            break;
    }
    throwParse(1090, u"XML parser failure: element is malformed.");
}

Ref<XML> finishParse(const XML::Document& doc, const pugi::xml_parse_result& r) {
    // The result is checked before the nodes are counted, since a failed parse can leave a partial
    // tree that would pass the count.
    if (!r) throwParseError(*doc, r);
    std::size_t count = 0;
    for (pugi::xml_node n = doc->first_child(); n; n = n.next_sibling()) ++count;
    // The fragment parse accepts several top-level nodes, so the single root is enforced here:
    // "<a/><b/>" counts 2 and throws, and so does "<a/>x", because top-level text counts too.
    if (count > 1)
        throwParse(1088, u"The markup in the document following the root element must be well-formed.");
    // Empty input, or input holding only dropped nodes such as comments, gets an empty text node,
    // so the handle made below has a node to point at.
    if (count == 0) doc->append_child(pugi::node_pcdata);
    return make<XML>(doc, doc->first_child().internal_object());
}

// ---- the writer ------------------------------------------------------------------------

void escapeText(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
}

// Line breaks and tabs become character references because an XML parser turns raw ones in an
// attribute value into spaces, and the value would change when read back. Quotes need escaping
// here, unlike in element text, as the value is written between them.
void escapeAttribute(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#xA;"; break;
            case '\r': out += "&#xD;"; break;
            case '\t': out += "&#x9;"; break;
            default: out += c;
        }
    }
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The writer needs its own trimming: the parser trims plain text only, not CDATA, and text added
// by appendChild is stored as given. For all-blank input b reaches e and the result is empty.
std::string_view trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isXmlSpace(s[b])) ++b;
    while (e > b && isXmlSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Two spaces a level: level 2 gives a line break and four spaces.
void newline(std::string& out, std::size_t level) {
    out += '\n';
    out.append(level * 2, ' ');
}

// Children go on lines of their own unless the only child is text.
bool indentsChildren(pugi::xml_node n) {
    // "<a>x</a>" stays on one line, while "<a>x<b/></a>" and "<a><b/></a>" are spread out.
    // writeNode asks this again at each sibling and end tag, so the tree must not change during a
    // write.
    pugi::xml_node first = n.first_child();
    return first && (first.next_sibling() || !isText(first));
}

// Leaves the tag unclosed, since the caller picks "/>" or ">" by whether there are children. Names
// are written with their prefixes, unlike what name() returns.
void writeOpenTag(std::string& out, pugi::xml_node n) {
    out += '<';
    out += n.name();
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        escapeAttribute(out, a.value());
        out += '"';
    }
}

// Iterative, so a deeply nested document cannot exhaust the stack.
void writeNode(std::string& out, pugi::xml_node root) {
    if (isText(root)) {
        escapeText(out, trimmed(root.value()));
        return;
    }
    pugi::xml_node n = root;
    std::size_t level = 0;
    // Here level is the number of start tags still open. For a holding b holding x: "<a>" raises
    // it to 1 and indents b, "<b>" raises it to 2 with no line break, x is written, "</b>" follows
    // directly at level 1, and "</a>" goes on its own line at level 0.
    for (;;) {
        // Enter n.
        bool descended = false;
        if (isText(n)) {
            escapeText(out, trimmed(n.value()));
        } else if (n.type() == pugi::node_element) {
            writeOpenTag(out, n);
            if (!n.first_child()) {
                out += "/>";
            } else {
                out += '>';
                bool indent = indentsChildren(n);
                ++level;
                if (indent) newline(out, level);
                n = n.first_child();
                descended = true;
            }
        }
        if (descended) continue;
        // Leave n and every ancestor whose last child it was.
        for (;;) {
            // Tested before the siblings are looked at; otherwise writing a node inside a larger
            // document would run on into the nodes after it.
            if (n == root) return;
            if (pugi::xml_node next = n.next_sibling()) {
                if (indentsChildren(n.parent())) newline(out, level);
                n = next;
                break;
            }
            // Going up means the last child is done, so the level drops before the line break and
            // the end tag lines up with its start tag.
            n = n.parent();
            --level;
            if (indentsChildren(n)) newline(out, level);
            out += "</";
            out += n.name();
            out += '>';
        }
    }
}

// Joins the node's direct text children and skips elements between them, so text deeper down is
// not included. Nothing is trimmed here, unlike in the writer.
String simpleText(pugi::xml_node n) {
    if (isText(n)) return text16(n.value());
    // Mostly one text child (a language entry, a label), read without joining.
    pugi::xml_node first = n.first_child();
    while (first && !isText(first)) first = first.next_sibling();
    if (!first) return String::empty();
    pugi::xml_node second = first.next_sibling();
    while (second && !isText(second)) second = second.next_sibling();
    if (!second) return text16(first.value());
    std::string s = first.value();
    for (pugi::xml_node c = second; c; c = c.next_sibling())
        if (isText(c)) s += c.value();
    return String::fromUtf8(s);
}

// Looking at direct children is enough, since deeper elements need an element child to hold them.
// An element with no children is simple, so its toString() is an empty text and not "<a/>".
bool simpleContent(pugi::xml_node n) {
    if (isText(n)) return true;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return false;
    return true;
}

// Children matching a name test, appended to out.
void collectChildren(XMLList& out, const XML::Document& doc, pugi::xml_node n, const std::string& name,
                     bool any, bool elementsOnly) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (elementsOnly && c.type() != pugi::node_element) continue;
        // Keeps other node types out even when the name test accepts everything.
        if (c.type() != pugi::node_element && !isText(c)) continue;
        if (matches(c, name, any)) out.add(doc, c.internal_object());
    }
}

// Descendants in document order (pre-order), the node itself excluded.
void collectDescendants(XMLList& out, const XML::Document& doc, pugi::xml_node root,
                        const std::string& name, bool any) {
    // Walks by links instead of recursion, so deep nesting costs no stack. A match is still
    // searched inside: for b in "<a><b><b/></b></a>" the outer b is added, then the inner one.
    pugi::xml_node n = root.first_child();
    while (n) {
        if ((n.type() == pugi::node_element || isText(n)) && matches(n, name, any))
            out.add(doc, n.internal_object());
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling()) n = n.parent();
        // The climb ends at a node with a next sibling or at the root; at the root the walk must
        // stop, as the root's own siblings are not its descendants.
        if (!n || n == root) break;
        n = n.next_sibling();
    }
}

void collectText(XMLList& out, const XML::Document& doc, pugi::xml_node n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (isText(c)) out.add(doc, c.internal_object());
}

// Is a an ancestor of b, or b itself?
bool containsNode(pugi::xml_node a, pugi::xml_node b) {
    // Climbs from b, so the cost is b's depth and not the size of a's subtree. Nodes of different
    // documents never meet.
    for (pugi::xml_node n = b; n; n = n.parent())
        if (n == a) return true;
    return false;
}

}  // namespace

// ---- XML -------------------------------------------------------------------------------

XML::XML(Document doc, pugi::xml_node_struct* node) : doc_(std::move(doc)), node_(node) {}

Ref<XML> XML::parse(const String& text) {
    std::string utf8 = text.toUtf8();
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer copies the bytes into memory the document owns, so the local string may go when
    // this returns.
    pugi::xml_parse_result r = doc->load_buffer(utf8.data(), utf8.size(), kParseFlags, pugi::encoding_utf8);
    return finishParse(doc, r);
}

Ref<XML> XML::parseUtf8Text(std::string_view bytes) {
    // The byte order mark is removed first, so both routes below start from the same bytes.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.remove_prefix(3);
    // Well-formed UTF-8 is what its UTF-16 text gives back when encoded again: the bytes are the
    // buffer parse() would make.
    if (!isWellFormedUtf8(bytes)) return parse(String::fromUtf8(bytes));
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(bytes.data(), bytes.size(), kParseFlags, pugi::encoding_utf8);
    return finishParse(doc, r);
}

Ref<XML> XML::parseUtf8(std::string_view bytes) {
    auto doc = std::make_shared<pugi::xml_document>();
    // The parser works out the encoding from the first bytes, so input in UTF-16, for example, is
    // converted as well; parseUtf8Text instead fixes it to UTF-8.
    pugi::xml_parse_result r = doc->load_buffer(bytes.data(), bytes.size(), kParseFlags, pugi::encoding_auto);
    return finishParse(doc, r);
}

XML::Kind XML::kind() const {
    return isText(pugi::xml_node(node_)) ? Kind::Text : Kind::Element;
}

// The prefix is dropped, so "ns:item" gives "item". A text node has no name and gives a default
// String, not String::empty().
String XML::name() const {
    pugi::xml_node n(node_);
    if (n.type() != pugi::node_element) return String();
    return text16(localName(n.name()));
}

// A missing attribute reads the same as an empty one; hasAttribute tells them apart. The name is
// compared whole, prefix included, whereas element searches compare local names only.
String XML::attribute(const String& name) const {
    pugi::xml_attribute a = pugi::xml_node(node_).attribute(name.toUtf8().c_str());
    return a ? text16(a.value()) : String::empty();
}

bool XML::hasAttribute(const String& name) const {
    return static_cast<bool>(pugi::xml_node(node_).attribute(name.toUtf8().c_str()));
}

std::vector<std::pair<String, String>> XML::attributes() const {
    std::vector<std::pair<String, String>> out;
    for (pugi::xml_attribute a = pugi::xml_node(node_).first_attribute(); a; a = a.next_attribute())
        out.emplace_back(text16(a.name()), text16(a.value()));
    return out;
}

// An existing attribute keeps its place and takes the new value; a new one goes last. Text nodes
// and empty names are ignored without an error.
void XML::setAttribute(const String& name, const String& value) {
    pugi::xml_node n(node_);
    if (n.type() != pugi::node_element) return;
    std::string key = name.toUtf8();
    if (key.empty()) return;
    pugi::xml_attribute a = n.attribute(key.c_str());
    if (!a) a = n.append_attribute(key.c_str());
    a.set_value(value.toUtf8().c_str());
}

// "*" takes text nodes as well as elements; elements("*") leaves the text out.
Ref<XMLList> XML::child(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    collectChildren(*out, doc_, pugi::xml_node(node_), key, key == "*", false);
    return out;
}

// Gives the same node as the first entry of child(name), but stops there and builds no list. The
// result is a null Ref when nothing matches.
Ref<XML> XML::firstChild(const String& name) const {
    std::string key = name.toUtf8();
    const bool any = key == "*";
    for (pugi::xml_node c = pugi::xml_node(node_).first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element && !isText(c)) continue;
        if (matches(c, key, any)) return make<XML>(doc_, c.internal_object());
    }
    return Ref<XML>();
}

Ref<XMLList> XML::children() const {
    auto out = make<XMLList>();
    collectChildren(*out, doc_, pugi::xml_node(node_), std::string(), true, false);
    return out;
}

Ref<XMLList> XML::elements(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    collectChildren(*out, doc_, pugi::xml_node(node_), key, key == "*", true);
    return out;
}

Ref<XMLList> XML::descendants(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    collectDescendants(*out, doc_, pugi::xml_node(node_), key, key == "*");
    return out;
}

Ref<XMLList> XML::text() const {
    auto out = make<XMLList>();
    collectText(*out, doc_, pugi::xml_node(node_));
    return out;
}

bool XML::hasSimpleContent() const { return simpleContent(pugi::xml_node(node_)); }

// "<a>hi</a>" gives "hi", while "<a><b/></a>" gives its indented markup because of the element
// child.
String XML::toString() const {
    pugi::xml_node n(node_);
    return simpleContent(n) ? simpleText(n) : toXMLString();
}

String XML::toXMLString() const {
    std::string out;
    writeNode(out, pugi::xml_node(node_));
    return String::fromUtf8(out);
}

Ref<XML> XML::parent() const {
    pugi::xml_node p = pugi::xml_node(node_).parent();
    // The root's parent in pugixml is the document node, which is not an element, so a root
    // reports no parent.
    if (!p || p.type() != pugi::node_element) return Ref<XML>();
    return make<XML>(doc_, p.internal_object());
}

// Counts all earlier siblings, text included: b in "<a>x<b/></a>" has index 1. A root has no
// element parent and gives -1.
int XML::childIndex() const {
    pugi::xml_node n(node_);
    if (!n.parent() || n.parent().type() != pugi::node_element) return -1;
    int i = 0;
    for (pugi::xml_node s = n.previous_sibling(); s; s = s.previous_sibling()) ++i;
    return i;
}

// The copy is the top node of a new document, so it has no parent() and edits to either side do
// not reach the other.
Ref<XML> XML::copy() const {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node c = doc->append_copy(pugi::xml_node(node_));
    return make<XML>(doc, c.internal_object());
}

// Adds a copy: child keeps pointing at its original node, and later changes to it do not show
// here. The child must not be null, as it is dereferenced at once; on a text node the call does
// nothing.
void XML::appendChild(const Ref<XML>& child) {
    pugi::xml_node n(node_);
    if (n.type() != pugi::node_element) return;
    pugi::xml_node src(child->node_);
    if (containsNode(src, n)) {
        // Appending an ancestor (or the node itself) into its own subtree: copy it out first.
        Ref<XML> detached = child->copy();
        n.append_copy(pugi::xml_node(detached->node_));
        return;
    }
    n.append_copy(src);
}

void XML::appendChild(const Ref<XMLList>& children) {
    // The list is a fixed set of nodes, so appending to this subtree does not change it.
    for (Ref<XML> x : *children) appendChild(x);
}

// The string is stored as text and not parsed, so "<b/>" is written out as "&lt;b/&gt;". It
// becomes a node of its own even after another text, and toString() joins the two.
void XML::appendChild(const String& text) {
    pugi::xml_node n(node_);
    if (n.type() != pugi::node_element) return;
    n.append_child(pugi::node_pcdata).set_value(text.toUtf8().c_str());
}

// ---- XMLList ---------------------------------------------------------------------------

void XMLList::add(const XML::Document& doc, pugi::xml_node_struct* node) {
    // Each document is stored once, however many of its nodes are listed; that shared pointer
    // keeps the raw node pointers valid. Nodes themselves are not checked for repeats.
    bool known = false;
    for (const XML::Document& d : docs_)
        if (d == doc) {
            known = true;
            break;
        }
    if (!known) docs_.push_back(doc);
    nodes_.push_back(node);
}

const XML::Document& XMLList::documentOf(pugi::xml_node_struct* node) const {
    // With one document there is nothing to search. Otherwise the node's root is compared with
    // each document's root, so the node must belong to this list.
    if (docs_.size() == 1) return docs_.front();
    pugi::xml_node root = pugi::xml_node(node).root();
    for (const XML::Document& d : docs_)
        if (d->root() == root) return d;
    return docs_.front();  // not reached: every member was added with its document
}

// The handle is made anew on each call; an index past the end gives a null Ref.
Ref<XML> XMLList::at(std::size_t i) const {
    if (i >= nodes_.size()) return Ref<XML>();
    return make<XML>(documentOf(nodes_[i]), nodes_[i]);
}

Ref<XMLList> XMLList::child(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    for (pugi::xml_node_struct* n : nodes_)
        collectChildren(*out, documentOf(n), pugi::xml_node(n), key, key == "*", false);
    return out;
}

Ref<XMLList> XMLList::children() const {
    auto out = make<XMLList>();
    for (pugi::xml_node_struct* n : nodes_)
        collectChildren(*out, documentOf(n), pugi::xml_node(n), std::string(), true, false);
    return out;
}

Ref<XMLList> XMLList::elements(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    for (pugi::xml_node_struct* n : nodes_)
        collectChildren(*out, documentOf(n), pugi::xml_node(n), key, key == "*", true);
    return out;
}

// Searches each member by itself, so if the list holds both a node and its ancestor, what lies
// below that node is added twice.
Ref<XMLList> XMLList::descendants(const String& name) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    for (pugi::xml_node_struct* n : nodes_)
        collectDescendants(*out, documentOf(n), pugi::xml_node(n), key, key == "*");
    return out;
}

Ref<XMLList> XMLList::text() const {
    auto out = make<XMLList>();
    for (pugi::xml_node_struct* n : nodes_) collectText(*out, documentOf(n), pugi::xml_node(n));
    return out;
}

// Values are joined with no separator: "1" and "2" give "12". Members without the attribute add
// nothing.
String XMLList::attribute(const String& name) const {
    std::string key = name.toUtf8();
    std::string joined;
    for (pugi::xml_node_struct* n : nodes_)
        if (pugi::xml_attribute a = pugi::xml_node(n).attribute(key.c_str())) joined += a.value();
    return String::fromUtf8(joined);
}

// Members without the attribute are skipped, so positions here need not match positions in the
// list; an empty value that is present is kept.
std::vector<String> XMLList::attributeValues(const String& name) const {
    std::string key = name.toUtf8();
    std::vector<String> out;
    for (pugi::xml_node_struct* n : nodes_)
        if (pugi::xml_attribute a = pugi::xml_node(n).attribute(key.c_str())) out.push_back(text16(a.value()));
    return out;
}

Ref<XMLList> XMLList::filterAttribute(const String& name, const String& value) const {
    auto out = make<XMLList>();
    std::string key = name.toUtf8();
    std::string want = value.toUtf8();
    for (pugi::xml_node_struct* n : nodes_) {
        pugi::xml_attribute a = pugi::xml_node(n).attribute(key.c_str());
        // The attribute must exist: a search for an empty value does not select members that lack
        // it.
        if (a && want == a.value()) out->add(documentOf(n), n);
    }
    return out;
}

// A single member is judged by its content, but among several any element makes the list complex,
// so two "<b>x</b>" members print as markup and not as "xx".
bool XMLList::hasSimpleContent() const {
    if (nodes_.empty()) return true;
    if (nodes_.size() == 1) return simpleContent(pugi::xml_node(nodes_.front()));
    for (pugi::xml_node_struct* n : nodes_)
        if (pugi::xml_node(n).type() == pugi::node_element) return false;
    return true;
}

String XMLList::toString() const {
    if (!hasSimpleContent()) return toXMLString();
    std::string s;
    for (pugi::xml_node_struct* n : nodes_) {
        pugi::xml_node x(n);
        if (isText(x)) {
            s += x.value();
        } else {
            // An element gets here only as the sole member, because hasSimpleContent() turns down
            // longer lists that hold one.
            for (pugi::xml_node c = x.first_child(); c; c = c.next_sibling())
                if (isText(c)) s += c.value();
        }
    }
    return String::fromUtf8(s);
}

// Members are separated by a line break with none at the end, and each starts again at no
// indentation.
String XMLList::toXMLString() const {
    std::string out;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (i) out += '\n';
        writeNode(out, pugi::xml_node(nodes_[i]));
    }
    return String::fromUtf8(out);
}

Ref<XMLList> XMLList::copy() const {
    auto out = make<XMLList>();
    if (nodes_.empty()) return out;
    // All copies go side by side into one new document, even when the members came from several,
    // so documentOf on the new list needs no search.
    auto doc = std::make_shared<pugi::xml_document>();
    for (pugi::xml_node_struct* n : nodes_) {
        pugi::xml_node c = doc->append_copy(pugi::xml_node(n));
        out->add(doc, c.internal_object());
    }
    return out;
}

}  // namespace rt

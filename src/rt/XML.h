#pragma once
// XML documents queried the E4X way: XML is one node (an element or a text node), XMLList an
// ordered list of nodes. Nodes are references into a shared document; the document stays alive
// while any XML or XMLList refers to it, and changes made through one reference show through
// every other reference to the same node.
//
// Parsing follows the platform's defaults: comments, processing instructions, the declaration
// and the doctype are dropped, whitespace-only text is dropped and text is trimmed; CDATA is
// kept as text. A malformed document throws TypeError with the platform's message
// ("Error #1090: XML parser failure: element is malformed." and its kin).
//
// toXMLString pretty-prints as the platform does by default: two spaces per level, an element
// whose only child is text on one line, an empty element as "<a/>", no trailing line break.
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/Object.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace rt {

class XMLList;

class XML : public Object {
public:
    const ClassInfo& classInfo() const override;
    using Self = XML;
    using Super = Object;
    static void describeClass(ClassBuilder<XML>& c);
    static const ClassInfo& staticClassInfo();
    using Document = std::shared_ptr<pugi::xml_document>;
    enum class Kind { Element, Text };

    // XML(text): one element, one text node (a text without markup, "" for an empty text), or
    // TypeError. More than one top-level node is an error (#1088).
    static Ref<XML> parse(const String& text);
    // The same from bytes: UTF-8, or UTF-16 when a byte order mark says so.
    static Ref<XML> parseUtf8(std::string_view bytes);
    // The document of UTF-8 text as ByteArray::readUTFBytes reads it (one leading byte order mark
    // dropped, an ill-formed sequence read as U+FFFD): parse(bytes->readUTFBytes(n)), without
    // making the UTF-16 text and its UTF-8 copy when the bytes are well-formed.
    static Ref<XML> parseUtf8Text(std::string_view bytes);

    // A node of a document (used by the parser and by XMLList).
    XML(Document doc, pugi::xml_node_struct* node);

    Kind kind() const;
    bool isElement() const { return kind() == Kind::Element; }
    // The local name (without a prefix); null for a text node.
    String name() const;

    // The attribute's value; "" when it is missing.
    String attribute(const String& name) const;
    bool hasAttribute(const String& name) const;
    // Name and value pairs in document order.
    std::vector<std::pair<String, String>> attributes() const;
    // Sets (or adds, last) an attribute; nothing on a text node.
    void setAttribute(const String& name, const String& value);

    // Element children of that local name; "*" gives every child (elements and text).
    Ref<XMLList> child(const String& name) const;
    // The first node child(name) gives, without making the list; null when there is none.
    Ref<XML> firstChild(const String& name) const;
    // Every child, elements and text, in order.
    Ref<XMLList> children() const;
    // Element children of that local name ("*": all of them).
    Ref<XMLList> elements(const String& name = u"*") const;
    // Descendant elements of that local name in document order, this node excluded; "*" gives
    // every descendant node, text included.
    Ref<XMLList> descendants(const String& name = u"*") const;
    // The text children.
    Ref<XMLList> text() const;

    // A text node, or an element without element children.
    bool hasSimpleContent() const;
    // Simple content gives its text (the text children joined); complex content gives
    // toXMLString().
    String toString() const override;
    String toXMLString() const;

    // The parent element; null for a root or a copy.
    Ref<XML> parent() const;
    // The place among the parent's children; -1 without a parent.
    int childIndex() const;
    std::size_t length() const { return 1; }

    // A deep copy in a new document, without a parent.
    Ref<XML> copy() const;
    // Appends a copy of the node (of each node of a list) as the last child, or a new text
    // node; nothing on a text node. Appending a node into its own subtree copies it first.
    void appendChild(const Ref<XML>& child);
    void appendChild(const Ref<XMLList>& children);
    void appendChild(const String& text);

    const Document& document() const { return doc_; }
    pugi::xml_node_struct* node() const { return node_; }

private:
    Document doc_;
    pugi::xml_node_struct* node_;
};

class XMLList : public Object {
public:
    const ClassInfo& classInfo() const override;
    using Self = XMLList;
    using Super = Object;
    static void describeClass(ClassBuilder<XMLList>& c);
    static const ClassInfo& staticClassInfo();
    XMLList() = default;

    std::size_t length() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    // The i-th node; null past the end.
    Ref<XML> at(std::size_t i) const;
    Ref<XML> operator[](std::size_t i) const { return at(i); }

    // The same queries over every member, results in member order.
    Ref<XMLList> child(const String& name) const;
    Ref<XMLList> children() const;
    Ref<XMLList> elements(const String& name = u"*") const;
    Ref<XMLList> descendants(const String& name = u"*") const;
    Ref<XMLList> text() const;
    // The values of the attribute on the members that have it, joined without a separator
    // ("" when none has it): the text of list.@name.
    String attribute(const String& name) const;
    // The same values one by one.
    std::vector<String> attributeValues(const String& name) const;
    // The members whose attribute equals value (list.(@name == value)); a member without the
    // attribute never matches, not even "".
    Ref<XMLList> filterAttribute(const String& name, const String& value) const;

    // Empty, a single member with simple content, or no element among the members.
    bool hasSimpleContent() const;
    // Simple content: the members' texts joined; otherwise toXMLString().
    String toString() const override;
    // Each member's toXMLString, joined with "\n".
    String toXMLString() const;

    // Deep copies of the members, in one new document.
    Ref<XMLList> copy() const;

    class iterator {
    public:
        iterator(const XMLList* list, std::size_t i) : list_(list), i_(i) {}
        Ref<XML> operator*() const { return list_->at(i_); }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const XMLList* list_;
        std::size_t i_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, nodes_.size()); }

    // Used by the queries: adds a node of a document.
    void add(const XML::Document& doc, pugi::xml_node_struct* node);

private:
    const XML::Document& documentOf(pugi::xml_node_struct* node) const;

    std::vector<pugi::xml_node_struct*> nodes_;
    // The documents of the members (almost always one).
    std::vector<XML::Document> docs_;
};

}  // namespace rt

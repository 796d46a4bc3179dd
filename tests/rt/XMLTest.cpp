#include "rt/XML.h"

#include <gtest/gtest.h>

#include <string>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

using rt::Ref;
using rt::String;
using rt::XML;
using rt::XMLList;

namespace {

// A small layout-like document: windows with buttons, a trimmed text, a comment and a
// processing instruction that must not show.
const char16_t* kLayout =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    u"<!-- layout -->\n"
    u"<ui>\n"
    u"  <window name=\"guild\" x=\"10\">\n"
    u"    <btn id=\"a\" skin=\"s1\"/>\n"
    u"    <?editor hint?>\n"
    u"    <btn id=\"b\"/>\n"
    u"    <btn id=\"e\" skin=\"\"/>\n"
    u"  </window>\n"
    u"  <window name=\"fleet\"><panel><btn id=\"c\" skin=\"s2\"/></panel></window>\n"
    u"  <text id=\"t\">  hello &amp; bye  </text>\n"
    u"</ui>";

Ref<XML> layout() { return XML::parse(kLayout); }

std::string u8(const String& s) { return s.toUtf8(); }

std::string ids(const Ref<XMLList>& list) {
    std::string out;
    for (Ref<XML> x : *list) {
        if (!out.empty()) out += ',';
        out += u8(x->attribute(u"id"));
    }
    return out;
}

TEST(XMLTest, QueriesOnALayoutDocument) {
    Ref<XML> ui = layout();
    EXPECT_EQ(u8(ui->name()), "ui");
    EXPECT_EQ(ui->length(), 1u);

    Ref<XMLList> windows = ui->child(u"window");
    ASSERT_EQ(windows->length(), 2u);
    EXPECT_EQ(u8(windows->at(0)->attribute(u"name")), "guild");
    EXPECT_EQ(u8(windows->at(1)->attribute(u"name")), "fleet");
    EXPECT_TRUE(windows->at(2).isNull());  // past the end

    // Children by name over a list, in document order; the processing instruction is gone.
    EXPECT_EQ(ids(windows->child(u"btn")), "a,b,e");
    EXPECT_EQ(windows->at(0)->children()->length(), 3u);
    EXPECT_EQ(ids(ui->descendants(u"btn")), "a,b,e,c");
    EXPECT_EQ(ui->child(u"nothing")->length(), 0u);

    // Attributes: a missing one reads "", an empty one is present.
    Ref<XML> b = windows->at(0)->child(u"btn")->at(1);
    EXPECT_EQ(u8(b->attribute(u"skin")), "");
    EXPECT_FALSE(b->hasAttribute(u"skin"));
    Ref<XML> e = windows->at(0)->child(u"btn")->at(2);
    EXPECT_TRUE(e->hasAttribute(u"skin"));
    auto attrs = windows->at(0)->attributes();
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(u8(attrs[0].first), "name");
    EXPECT_EQ(u8(attrs[1].first), "x");
    EXPECT_EQ(rt::toNumber(attrs[1].second), 10);

    // An empty list reads "" for attributes; a list joins its members' values.
    EXPECT_EQ(u8(ui->child(u"nothing")->attribute(u"url")), "");
    EXPECT_EQ(u8(ui->descendants(u"btn")->attribute(u"skin")), "s1s2");
    std::vector<String> skins = ui->descendants(u"btn")->attributeValues(u"skin");
    ASSERT_EQ(skins.size(), 3u);  // a, e (empty) and c; b has none
    EXPECT_EQ(u8(skins[1]), "");

    // Text is trimmed, entities decoded.
    Ref<XML> text = ui->child(u"text")->at(0);
    EXPECT_EQ(u8(text->toString()), "hello & bye");
    EXPECT_EQ(u8(text->text()->toString()), "hello & bye");
    EXPECT_EQ(text->text()->at(0)->kind(), XML::Kind::Text);
    EXPECT_TRUE(text->text()->at(0)->name().isNull());

    // Parents and places.
    EXPECT_EQ(u8(b->parent()->attribute(u"name")), "guild");
    EXPECT_EQ(b->childIndex(), 1);
    EXPECT_TRUE(ui->parent().isNull());
    EXPECT_EQ(ui->childIndex(), -1);
}

// firstChild is child(name)'s first node, found without the list.
TEST(XMLTest, FirstChildIsTheFirstOfChild) {
    Ref<XML> ui = layout();
    Ref<XML> guild = ui->child(u"window")->at(0);
    struct Case {
        Ref<XML> node;
        const char16_t* name;
    };
    const Case cases[] = {
        {ui, u"window"},      // the first of two
        {ui, u"text"},        // after other elements
        {ui, u"nothing"},     // none
        {ui, u"*"},           // any child
        {guild, u"btn"},      // below the top
        {guild, u"panel"},    // only in the next window
        {ui->child(u"text")->at(0), u"*"},  // the text child
        {ui->child(u"text")->at(0)->children()->at(0), u"*"},  // a text node has none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(String(c.name)));
        const Ref<XML> expected = c.node->child(c.name)->at(0);
        const Ref<XML> found = c.node->firstChild(c.name);
        ASSERT_EQ(found.isNull(), expected.isNull());
        if (!found) continue;
        EXPECT_EQ(found->node(), expected->node());
        EXPECT_EQ(found->document(), expected->document());
    }
    // The node found is the document's own: a change through it shows in the document.
    ui->firstChild(u"window")->setAttribute(u"x", u"11");
    EXPECT_EQ(u8(ui->child(u"window")->at(0)->attribute(u"x")), "11");
}

TEST(XMLTest, FilterByAttributeEquality) {
    Ref<XML> ui = layout();
    Ref<XMLList> btns = ui->descendants(u"btn");
    struct Case {
        const char16_t* attr;
        const char16_t* value;
        const char* ids;
    } cases[] = {
        {u"id", u"b", "b"},
        {u"skin", u"s2", "c"},
        {u"skin", u"", "e"},  // a missing attribute never equals "", an empty one does
        {u"id", u"zz", ""},
        {u"missing", u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.attr) + "=" + u8(c.value));
        EXPECT_EQ(ids(btns->filterAttribute(c.attr, c.value)), c.ids);
    }
    // The text of a filtered element, as the language table reads it.
    Ref<XML> lang = XML::parse(u"<lang><item id=\"1\">one</item><item id=\"2\">two[br]lines</item></lang>");
    EXPECT_EQ(u8(lang->child(u"item")->filterAttribute(u"id", u"2")->toString()), "two[br]lines");
    EXPECT_EQ(u8(lang->child(u"item")->filterAttribute(u"id", u"9")->toString()), "");
}

TEST(XMLTest, TextAndStringConversionFollowE4X) {
    struct Case {
        const char16_t* xml;
        const char* toString;
        const char* toXMLString;
    } cases[] = {
        {u"<a>x</a>", "x", "<a>x</a>"},
        {u"<a/>", "", "<a/>"},
        {u"<a></a>", "", "<a/>"},
        {u"<a>  </a>", "", "<a/>"},                          // whitespace-only text dropped
        {u"<a><![CDATA[ <b> ]]></a>", " <b> ", "<a>&lt;b&gt;</a>"},  // CDATA kept as text
        {u"<a><b>1</b></a>", "<a>\n  <b>1</b>\n</a>", "<a>\n  <b>1</b>\n</a>"},
        {u"<a>hi <b/> there</a>", "<a>\n  hi\n  <b/>\n  there\n</a>", "<a>\n  hi\n  <b/>\n  there\n</a>"},
        {u"just text", "just text", "just text"},
        {u"", "", ""},
        {u"<a t=\"q&quot;&lt;&amp;&#10;\"/>", "", "<a t=\"q&quot;&lt;&amp;&#xA;\"/>"},
        {u"<a>&lt;&gt;&amp;\"</a>", "<>&\"", "<a>&lt;&gt;&amp;\"</a>"},
        {u"\xFEFF<a>bom</a>", "bom", "<a>bom</a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.xml));
        Ref<XML> x = XML::parse(c.xml);
        EXPECT_EQ(u8(x->toString()), c.toString);
        EXPECT_EQ(u8(x->toXMLString()), c.toXMLString);
        // The generic text conversion goes through the same rules.
        EXPECT_EQ(u8(rt::toString(rt::Value(x))), c.toString);
    }

    // Lists: simple content joins the texts, complex content prints each member on its line.
    Ref<XML> doc = XML::parse(u"<r><a>1</a><a>2</a><c><d/></c></r>");
    EXPECT_EQ(u8(doc->child(u"a")->toString()), "<a>1</a>\n<a>2</a>");
    EXPECT_EQ(u8(doc->child(u"a")->at(0)->toString()), "1");
    EXPECT_EQ(u8(doc->child(u"a")->text()->toString()), "12");
    EXPECT_EQ(u8(doc->child(u"c")->toString()), "<c>\n  <d/>\n</c>");
    EXPECT_EQ(u8(doc->child(u"zz")->toString()), "");
    // Several text children (a comment between two of them) join in order.
    EXPECT_EQ(u8(XML::parse(u"<a>x<![CDATA[y]]>z<!-- c -->w</a>")->toString()), "xyzw");
}

TEST(XMLTest, ToXMLStringRoundTrips) {
    Ref<XML> ui = layout();
    String printed = ui->toXMLString();
    EXPECT_EQ(u8(printed),
              "<ui>\n"
              "  <window name=\"guild\" x=\"10\">\n"
              "    <btn id=\"a\" skin=\"s1\"/>\n"
              "    <btn id=\"b\"/>\n"
              "    <btn id=\"e\" skin=\"\"/>\n"
              "  </window>\n"
              "  <window name=\"fleet\">\n"
              "    <panel>\n"
              "      <btn id=\"c\" skin=\"s2\"/>\n"
              "    </panel>\n"
              "  </window>\n"
              "  <text id=\"t\">hello &amp; bye</text>\n"
              "</ui>");
    EXPECT_EQ(u8(XML::parse(printed)->toXMLString()), u8(printed));

    // Non-ASCII text and attribute values survive, from text and from bytes.
    Ref<XML> cn = XML::parse(u"<t name=\"\u8239\u957f\">\u822a\u6d77 \U0001F6A2</t>");
    EXPECT_EQ(cn->attribute(u"name"), String(u"\u8239\u957f"));
    EXPECT_EQ(XML::parse(cn->toXMLString())->toString(), String(u"\u822a\u6d77 \U0001F6A2"));
    Ref<XML> fromBytes = XML::parseUtf8("\xEF\xBB\xBF<t a=\"\xC3\xA9\">\xE2\x82\xAC</t>");
    EXPECT_EQ(fromBytes->attribute(u"a"), String(u"\u00e9"));
    EXPECT_EQ(fromBytes->toString(), String(u"\u20ac"));
}

TEST(XMLTest, CopyIsIndependentAndAppendChildCopies) {
    Ref<XML> ui = layout();
    Ref<XML> window = ui->child(u"window")->at(0);
    Ref<XML> copy = window->copy();
    EXPECT_TRUE(copy->parent().isNull());
    copy->setAttribute(u"name", u"changed");
    copy->child(u"btn")->at(0)->setAttribute(u"skin", u"s9");
    EXPECT_EQ(u8(window->attribute(u"name")), "guild");
    EXPECT_EQ(u8(window->child(u"btn")->at(0)->attribute(u"skin")), "s1");
    EXPECT_EQ(u8(copy->child(u"btn")->at(0)->attribute(u"skin")), "s9");

    // Changes through one reference show through another reference to the same node.
    ui->child(u"window")->at(0)->setAttribute(u"x", u"20");
    EXPECT_EQ(u8(window->attribute(u"x")), "20");
    window->setAttribute(u"y", u"5");
    EXPECT_EQ(u8(window->attributes().back().first), "y");

    // appendChild: an element with its attributes, a list, a text; always a copy.
    Ref<XML> update = XML::parse(u"<update></update>");
    Ref<XML> item = XML::parse(u"<item url=\"a.swf\" size=\"12\" rev=\"3\"/>");
    update->appendChild(item);
    update->appendChild(ui->descendants(u"btn")->filterAttribute(u"id", u"c"));
    update->appendChild(String(u"tail"));
    item->setAttribute(u"rev", u"4");
    EXPECT_EQ(u8(update->toXMLString()),
              "<update>\n  <item url=\"a.swf\" size=\"12\" rev=\"3\"/>\n  <btn id=\"c\" skin=\"s2\"/>\n  tail\n</update>");
    EXPECT_EQ(u8(ui->descendants(u"btn")->filterAttribute(u"id", u"c")->attribute(u"skin")), "s2");

    // Appending a node into its own subtree terminates and nests one copy.
    Ref<XML> loop = XML::parse(u"<a><b/></a>");
    loop->child(u"b")->at(0)->appendChild(loop);
    EXPECT_EQ(u8(loop->toXMLString()), "<a>\n  <b>\n    <a>\n      <b/>\n    </a>\n  </b>\n</a>");

    // A list copy lives in its own document.
    Ref<XMLList> btnCopies = ui->descendants(u"btn")->copy();
    ASSERT_EQ(btnCopies->length(), 4u);
    EXPECT_TRUE(btnCopies->at(0)->parent().isNull());
    btnCopies->at(0)->setAttribute(u"id", u"z");
    EXPECT_EQ(ids(ui->descendants(u"btn")), "a,b,e,c");

    // appendChild on a text node does nothing.
    Ref<XML> t = XML::parse(u"plain");
    t->appendChild(String(u"more"));
    EXPECT_EQ(u8(t->toString()), "plain");
}

TEST(XMLTest, NodesKeepTheirDocumentAlive) {
    Ref<XML> btn;
    Ref<XMLList> texts;
    {
        Ref<XML> ui = layout();
        btn = ui->descendants(u"btn")->at(3);
        texts = ui->child(u"text");
    }  // the document variable is gone
    EXPECT_EQ(u8(btn->attribute(u"skin")), "s2");
    EXPECT_EQ(u8(btn->parent()->name()), "panel");
    EXPECT_EQ(u8(btn->parent()->parent()->parent()->name()), "ui");
    EXPECT_EQ(u8(texts->toString()), "hello & bye");
}

TEST(XMLTest, NamesAreLocalAndStarMatchesEveryChild) {
    Ref<XML> app = XML::parse(
        u"<application xmlns=\"urn:app\" xmlns:x=\"urn:x\"><versionNumber>1.2.3</versionNumber>"
        u"<x:iPhone><x:requestedDisplayResolution>high</x:requestedDisplayResolution></x:iPhone>"
        u"lone<worldMapNew><h1/><h2/></worldMapNew></application>");
    EXPECT_EQ(u8(app->child(u"versionNumber")->toString()), "1.2.3");
    EXPECT_EQ(u8(app->child(u"iPhone")->child(u"requestedDisplayResolution")->toString()), "high");
    EXPECT_EQ(u8(app->child(u"iPhone")->at(0)->name()), "iPhone");
    EXPECT_EQ(app->child(u"*")->length(), 4u);     // three elements and the text
    EXPECT_EQ(app->elements()->length(), 3u);      // elements only
    EXPECT_EQ(app->child(u"worldMapNew")->child(u"*")->length(), 2u);
    EXPECT_EQ(app->descendants()->length(), 9u);   // every element and text below the root
}

TEST(XMLTest, ClassNames) {
    Ref<XML> x = XML::parse(u"<a/>");
    EXPECT_EQ(u8(rt::getQualifiedClassName(rt::Value(x))), "XML");
    EXPECT_EQ(u8(rt::getQualifiedClassName(rt::Value(x->children()))), "XMLList");
    EXPECT_NE(rt::getDefinitionByName(u"XMLList"), nullptr);
}

TEST(XMLTest, MalformedInputRaisesTypeError) {
    struct Case {
        const char16_t* xml;
        int id;
        const char* message;
    } cases[] = {
        {u"<a><b></a>", 1085, "Error #1085: The element type \"b\" must be terminated by the matching end-tag \"</b>\"."},
        {u"<a>", 1085, "Error #1085: The element type \"a\" must be terminated by the matching end-tag \"</a>\"."},
        {u"<a></a><b/>", 1088, "Error #1088: The markup in the document following the root element must be well-formed."},
        {u"<a x=\"1></a>", 1095, "Error #1095: XML parser failure: Unterminated attribute."},
        {u"<a><![CDATA[x</a>", 1091, "Error #1091: XML parser failure: Unterminated CDATA section."},
        {u"<a><!-- x</a>", 1094, "Error #1094: XML parser failure: Unterminated comment."},
        {u"<a <b/>", 1090, "Error #1090: XML parser failure: element is malformed."},
        {u"<>", 1090, "Error #1090: XML parser failure: element is malformed."},
        {u"<a>&bogus;</a>", 0, nullptr},  // unknown entities are kept as text, not an error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.xml));
        if (!c.message) {
            EXPECT_NO_THROW(XML::parse(c.xml));
            continue;
        }
        try {
            XML::parse(c.xml);
            ADD_FAILURE() << "no error";
        } catch (const rt::TypeError& e) {
            EXPECT_EQ(e.errorID(), c.id);
            EXPECT_EQ(u8(e.message()), c.message);
        }
    }
    // Bytes that are not text at all, and a truncated document from bytes.
    EXPECT_THROW(XML::parseUtf8(std::string("<a>\0<b/></a>", 12)), rt::TypeError);
    EXPECT_THROW(XML::parseUtf8("<ui><window name=\"g"), rt::TypeError);
}

// A document read from UTF-8 bytes without the UTF-16 copy is the one read through that copy:
// the same nodes, or the same error, for well-formed and ill-formed bytes alike.
TEST(XMLTest, Utf8TextParsesAsItsReadText) {
    const std::string cases[] = {
        "<ui><window name=\"guild\" x=\"10\"><btn id=\"a\"/></window></ui>",
        "\xEF\xBB\xBF<ui><t>byte order mark</t></ui>",
        "\xEF\xBB\xBF\xEF\xBB\xBF<ui/>",                                  // a second mark stays
        "<ui><t>caf\xC3\xA9 \xE8\x88\xB9 \xF0\x9F\x9A\xA2</t></ui>",  // two, three and four bytes
        "<ui><t>lone \xFF byte</t></ui>",
        "<ui><t>cut \xE8\x88</t></ui>",
        "<ui><t>surrogate \xED\xA0\x80</t></ui>",
        "<ui><t>overlong \xC0\xAF</t><u a=\"\x80\"/></ui>",
        std::string("<a>\0<b/></a>", 12),
        "plain text",
        "",
        "<a><b></a>",
        "<ui><t>\xFF</t>",
        "<ui>" + std::string(40, 'x') + "\xC3\xA9" + std::string(9, 'y') + "</ui>",  // past the ASCII words
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        std::string expected, got;
        try {
            expected = u8(XML::parse(rt::ByteArray::fromBytes(bytes)->readUTFBytes(static_cast<std::uint32_t>(bytes.size())))->toXMLString());
        } catch (const rt::TypeError& e) {
            expected = "error " + std::to_string(e.errorID()) + ": " + u8(e.message());
        }
        try {
            got = u8(XML::parseUtf8Text(bytes)->toXMLString());
        } catch (const rt::TypeError& e) {
            got = "error " + std::to_string(e.errorID()) + ": " + u8(e.message());
        }
        EXPECT_EQ(got, expected);
    }
}

TEST(XMLTest, DeepNestingDoesNotExhaustTheStack) {
    const int depth = 200000;
    std::u16string s;
    for (int i = 0; i < depth; ++i) s += u"<a>";
    s += u"x";
    for (int i = 0; i < depth; ++i) s += u"</a>";
    Ref<XML> deep = XML::parse(String(std::move(s)));
    EXPECT_EQ(deep->descendants(u"a")->length(), static_cast<std::size_t>(depth - 1));
    Ref<XML> copy = deep->copy();
    EXPECT_EQ(copy->descendants()->length(), static_cast<std::size_t>(depth));  // depth-1 elements + the text
    // Printing is quadratic in the depth (indentation), so a shallower document shows it works
    // without recursion limits.
    Ref<XML> mid = deep->descendants(u"a")->at(depth - 1001);
    std::string printed = u8(mid->toXMLString());
    EXPECT_EQ(printed.substr(0, 7), "<a>\n  <");
    EXPECT_EQ(printed.substr(printed.size() - 4), "</a>");
    std::size_t opens = 0;
    for (std::size_t at = printed.find("<a>"); at != std::string::npos; at = printed.find("<a>", at + 1)) ++opens;
    EXPECT_EQ(opens, 1000u);
}

}  // namespace

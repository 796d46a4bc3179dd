#include "rt/JSON.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Reflection.h"

namespace {

using rt::Array;
using rt::DynObject;
using rt::JSON;
using rt::JSONError;
using rt::Ref;
using rt::String;
using rt::Value;

std::string utf8(const String& s) { return s.toUtf8(); }

// A small reflected class: fields first, then readable accessors, in declaration order.
class ShipRow : public rt::Object {
    RT_CLASS(ShipRow, rt::Object)
public:
    std::int32_t id = 0;
    rt::String name;
    double speed = 0;
    bool docked = false;
    rt::Value cargo;
    std::int32_t secret = 7;  // a backing field: reachable by name, never written out
    std::int32_t level() const { return id * 2; }
    void setOnly(std::int32_t v) { secret = v; }
};

RT_DEFINE_CLASS(ShipRow, "tests.rt.ShipRow") {
    c.var(u"id", &ShipRow::id)
        .var(u"name", &ShipRow::name)
        .var(u"speed", &ShipRow::speed)
        .var(u"docked", &ShipRow::docked)
        .var(u"cargo", &ShipRow::cargo)
        .hiddenVar(u"_secret", &ShipRow::secret)
        .getter(u"level", &ShipRow::level)
        .setter(u"only", &ShipRow::setOnly)
        .constructible();
}

// ---- reading ---------------------------------------------------------------------------

TEST(JSONParse, ScalarsAndShapes) {
    EXPECT_TRUE(JSON::parse(u"null").isNull());
    EXPECT_EQ(JSON::parse(u" 7 ").asNumber(), 7);
    EXPECT_EQ(JSON::parse(u"true").asBoolean(), true);
    EXPECT_EQ(utf8(JSON::parse(u"\"ab\"").asString()), "ab");

    Ref<Array> list = JSON::parse(u"[1,2]").as<Array>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 2u);
    EXPECT_EQ(list->get(0).asNumber(), 1);
    EXPECT_EQ(list->get(1).asNumber(), 2);

    Ref<DynObject> empty = JSON::parse(u"{}").as<DynObject>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(JSONParse, NumbersAreDoubles) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1001", 1001},
        {"1001.0", 1001},
        {"-12", -12},
        {"4294967296", 4294967296.0},
        {"9007199254740993", 9007199254740992.0},      // beyond 2^53: nearest double
        {"18446744073709551616", 18446744073709551616.0},  // beyond uint64
        {"0.1", 0.1},
        {"1e-7", 1e-7},
        {"2.5E+3", 2500},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        Value v = JSON::parse(c.text);
        ASSERT_TRUE(v.isNumber()) << c.text;
        EXPECT_EQ(v.asNumber(), c.expected) << c.text;
    }
}

TEST(JSONParse, ObjectsKeepDocumentOrderAndLastDuplicate) {
    Ref<DynObject> o = JSON::parse(u"{\"b\":1,\"a\":2,\"c\":{\"z\":0,\"y\":1},\"b\":3}").as<DynObject>();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->size(), 3u);
    EXPECT_EQ(utf8(o->members()[0].first), "b");  // the first occurrence keeps its place
    EXPECT_EQ(o->members()[0].second.asNumber(), 3);  // and takes the last value
    EXPECT_EQ(utf8(o->members()[1].first), "a");
    EXPECT_EQ(utf8(o->members()[2].first), "c");
    Ref<DynObject> c = o->getAs<DynObject>(u"c");
    ASSERT_TRUE(c);
    EXPECT_EQ(utf8(c->keys()[0]), "z");
    EXPECT_EQ(utf8(c->keys()[1]), "y");
}

TEST(JSONParse, NullMemberIsPresent) {
    Ref<DynObject> o = JSON::parse(u"{\"a\":null}").as<DynObject>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->hasOwn(u"a"));
    EXPECT_TRUE(o->get(u"a").isNull());
    EXPECT_FALSE(o->hasOwn(u"b"));
    EXPECT_TRUE(o->get(u"b").isUndefined());
}

TEST(JSONParse, EscapesAndNonAscii) {
    struct Case {
        const char* json;
        std::u16string expected;
    } cases[] = {
        {R"("\u00e9")", u"\u00e9"},
        {R"("\ud83d\ude00")", u"\U0001F600"},  // a surrogate pair escape
        {R"("\udc00x")", std::u16string{0xDC00, u'x'}},  // a lone low surrogate stays one unit
        {R"("\"\\\/\b\f\n\r\t")", u"\"\\/\b\f\n\r\t"},
        {"\"\xE4\xB8\xAD\xE6\x96\x87\"", u"中文"},  // raw UTF-8
        {"\"\xF0\x9F\x98\x80\"", u"\U0001F600"},
    };
    for (const Case& c : cases) {
        Value v = JSON::parse(c.json);
        ASSERT_TRUE(v.isString()) << c.json;
        EXPECT_EQ(v.asString().view(), std::u16string_view(c.expected)) << c.json;
    }
}

TEST(JSONParse, TextInputKeepsLoneSurrogates) {
    // A UTF-16 text is read unit by unit, so raw lone surrogates survive.
    std::u16string text = u"[\"a";
    text.push_back(0xD800);
    text += u"\"]";
    Ref<Array> a = JSON::parse(String(text)).as<Array>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->get(0).asString().view(), std::u16string_view(u"a\xD800", 2));
}

TEST(JSONParse, CommentsStandWhereWhiteSpaceMay) {
    struct Case {
        const char* json;
        const char* stringified;
    } cases[] = {
        {"// head\n[1]", "[1]"},
        {"/* a */[/* b */1 /* c */, // d\n 2]/* e */", "[1,2]"},
        {"{\"a\" /* x */ : /* y */ 1} // tail", "{\"a\":1}"},
        {"[1]\n// trailing line comment without newline", "[1]"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(JSON::stringify(JSON::parse(c.json))), c.stringified) << c.json;
}

TEST(JSONParse, MalformedInputThrowsJSONError) {
    const std::string cases[] = {
        "",                       // empty input
        "   ",                    // only white space
        "/* only a comment */",
        "[1,2",                   // truncated list
        "{\"a\":1",               // truncated object
        "\"abc",                  // unterminated text
        "[1] x",                  // trailing garbage
        "[1][2]",                 // two values
        "nul",                    // bare words
        "undefined",
        "True",
        "[01]",                   // leading zero
        "[-]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[1e400]",                // not finite
        "[-1e400]",
        "[NaN]",
        "[Infinity]",
        "[,1]",                   // leading comma
        "[1,]",                   // trailing comma
        "{,}",
        "{\"a\":1,}",
        "{\"a\" 1}",              // missing separator
        "{a:1}",                  // unquoted name
        "['a']",
        "\"tab\there\"",          // unescaped control character
        "\"line\nbreak\"",
        "\"\\x41\"",              // bad escape
        "\"\\u12\"",              // short \u escape
        "\"\\ud800\"",            // high surrogate without its pair
        "[1] /* open block comment",
        "/* open",
        "[1] /",                  // a lone solidus
        std::string("[1]\0[2]", 7),  // an embedded zero does not end the text
        std::string("\"a\0b\"", 5),
        "\"\xC3\x28\"",           // invalid UTF-8
        "\"\xED\xA0\x80\"",       // UTF-8 of a surrogate
        "\xEF\xBB\xBF[1]",        // a byte-order mark is not white space
    };
    for (const std::string& c : cases) {
        EXPECT_THROW(JSON::parse(std::string_view(c)), JSONError) << "input: " << c;
    }
}

TEST(JSONParse, ErrorCarriesPositionAndText) {
    try {
        JSON::parse(u"{\"a\":1,\"b\":x}");
        FAIL() << "no error";
    } catch (const JSONError& e) {
        EXPECT_EQ(e.position(), 11u);
        EXPECT_EQ(utf8(e.text()), "{\"a\":1,\"b\":x}");
        EXPECT_NE(utf8(e.message()).find("position 11"), std::string::npos) << utf8(e.message());
        EXPECT_EQ(utf8(e.name()), "JSONError");
    }
    // From UTF-8 bytes the position still counts text units, not bytes.
    try {
        JSON::parse("[\"\xE4\xB8\xAD\xE6\x96\x87\", ?]");
        FAIL() << "no error";
    } catch (const JSONError& e) {
        EXPECT_EQ(e.position(), 7u);
    }
    // A null text fails like the empty text.
    EXPECT_THROW(JSON::parse(String()), JSONError);

    const std::string deep(600, '[');
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {"", "The document is empty at position 0"},
        {"[1,", "Unexpected end of input at position 3"},
        {"[1] /* open", "Unexpected end of input at position 11"},
        {"[1] x", "at position 4"},
        {deep.c_str(), "Nesting deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        try {
            JSON::parse(c.json);
            ADD_FAILURE() << c.json;
        } catch (const JSONError& e) {
            EXPECT_NE(utf8(e.message()).find(c.says), std::string::npos) << utf8(e.message());
        }
    }
}

TEST(JSONParse, DepthBombIsAnErrorNotACrash) {
    for (const char* open : {"[", "{\"a\":"}) {
        std::string bomb;
        for (int i = 0; i < 100000; ++i) bomb += open;
        EXPECT_THROW(JSON::parse(std::string_view(bomb)), JSONError) << open;
    }
    // The limit itself is usable.
    std::string deep(JSON::kMaxDepth, '[');
    deep += std::string(JSON::kMaxDepth, ']');
    EXPECT_NO_THROW(JSON::parse(std::string_view(deep)));
    std::string over(JSON::kMaxDepth + 1, '[');
    over += std::string(JSON::kMaxDepth + 1, ']');
    EXPECT_THROW(JSON::parse(std::string_view(over)), JSONError);
}

TEST(JSONParse, OversizedInputIsRejected) {
    std::string big(JSON::kMaxInputBytes + 1, ' ');
    big[0] = '1';
    EXPECT_THROW(JSON::parse(std::string_view(big)), JSONError);
}

// ---- writing ---------------------------------------------------------------------------

TEST(JSONStringify, Scalars) {
    struct Case {
        Value v;
        const char* expected;
    } cases[] = {
        {Value(), "null"},
        {Value(rt::null), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(7), "7"},
        {Value(-0.0), "0"},
        {Value(1.5), "1.5"},
        {Value(1e21), "1e+21"},
        {Value(123456789012345680000.0), "123456789012345680000"},
        {Value(0.000001), "0.000001"},
        {Value(1e-7), "1e-7"},
        {Value(std::nan("")), "null"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(String()), "null"},
        {Value(String(u"")), "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(JSON::stringify(c.v)), c.expected) << c.expected;
}

TEST(JSONStringify, TextEscaping) {
    struct Case {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
        {u"a\\b", u"\"a\\\\b\""},
        {u"line\nbreak", u"\"line\\nbreak\""},
        {u"\b\f\r\t", u"\"\\b\\f\\r\\t\""},
        {std::u16string{0x01, 0x1F}, u"\"\\u0001\\u001f\""},
        {u"a/b", u"\"a/b\""},                 // the solidus is not escaped
        {u"é中文\U0001F600", u"\"é中文\U0001F600\""},  // non-ASCII unchanged
        {std::u16string{u'x', 0xD800}, u"\"x\\ud800\""},  // lone surrogates as escapes
        {std::u16string{0xDC00, u'y'}, u"\"\\udc00y\""},
        {u"\u2028", u"\"\u2028\""},
    };
    for (const Case& c : cases) {
        String out = JSON::stringify(Value(String(c.text)));
        EXPECT_EQ(out.view(), std::u16string_view(c.expected)) << utf8(out);
        // The UTF-8 writer gives the same text.
        EXPECT_EQ(JSON::stringifyUtf8(Value(String(c.text))), utf8(String(c.expected)));
    }
}

TEST(JSONStringify, ObjectsAndLists) {
    auto o = rt::make<DynObject>();
    o->set(u"a", 1);
    o->set(u"b", String(u"x\ny"));
    o->set(u"f", Value(rt::makeFunction([](const std::vector<Value>&) {})));  // left out
    o->set(u"u", Value());  // undefined is written as null
    auto list = rt::make<Array>();
    list->push(std::nan(""));
    list->set(3, String(u"end"));  // holes in between
    list->push(Value(rt::makeFunction([](const std::vector<Value>&) {})));
    o->set(u"list", Value(list));
    o->set(u"nested", Value(rt::make<DynObject>(std::initializer_list<std::pair<String, Value>>{
                          {u"k\"ey", Value(rt::make<Array>())}})));
    EXPECT_EQ(utf8(JSON::stringify(Value(o))),
              R"({"a":1,"b":"x\ny","u":null,"list":[null,null,null,"end",null],"nested":{"k\"ey":[]}})");
}

TEST(JSONStringify, TypedObjectsWriteDeclaredMembersInOrder) {
    auto row = rt::make<ShipRow>();
    row->id = 21;
    row->name = u"Sea \"Hawk\"";
    row->speed = 12.5;
    row->cargo = Value(rt::make<Array>(std::initializer_list<Value>{Value(1), Value(u"two")}));
    EXPECT_EQ(utf8(JSON::stringify(Value(row))),
              R"({"id":21,"name":"Sea \"Hawk\"","speed":12.5,"docked":false,"cargo":[1,"two"],"level":42})");
    row->name = String();  // a null text
    row->cargo = Value();
    auto wrapper = rt::make<DynObject>();
    wrapper->set(u"row", Value(row));
    EXPECT_EQ(utf8(JSON::stringify(Value(wrapper))),
              R"({"row":{"id":21,"name":null,"speed":12.5,"docked":false,"cargo":null,"level":42}})");
}

TEST(JSONStringify, CycleIsAnErrorNotACrash) {
    auto a = rt::make<Array>();
    a->push(Value(a));
    EXPECT_THROW(JSON::stringify(Value(a)), JSONError);
    a->items().clear();  // break the cycle so the test does not leak
    auto o = rt::make<DynObject>();
    o->set(u"self", Value(o));
    EXPECT_THROW(JSON::stringifyUtf8(Value(o)), JSONError);
    o->clear();
}

TEST(JSONRoundTrip, NestedValuesSurvive) {
    const char* texts[] = {
        R"({"id":1001,"name":"船","ok":true,"none":null,"list":[1,2.5,-3,"x",[],{}],"deep":{"a":{"b":{"c":[[["z"]]]}}}})",
        R"([{"k":"\u0000\u001f\"\\"},"é\ud83d\ude00",0.1,1e+21,-1e-7])",
    };
    for (const char* t : texts) {
        Value first = JSON::parse(t);
        std::string once = JSON::stringifyUtf8(first);
        std::string twice = JSON::stringifyUtf8(JSON::parse(std::string_view(once)));
        EXPECT_EQ(once, twice);
        EXPECT_EQ(utf8(JSON::stringify(JSON::parse(JSON::stringify(first)))), once);
    }
    EXPECT_EQ(JSON::stringifyUtf8(JSON::parse(texts[0])), texts[0]);
}

}  // namespace

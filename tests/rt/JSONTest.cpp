#include "rt/JSON.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// Every number text is converted exactly and correctly rounded: all-zero digits give a zero of
// the text's sign whatever the exponent, no finite value is refused for its number of digits,
// and a value beyond the largest double is refused. The expected values agree with strtod.
TEST(JSONParse, NumbersAreCorrectlyRounded) {
    const std::string manyDigits = "1" + std::string(309, '0') + "e-300";  // 1e9
    std::string sixtyDigits = "0." + std::string(59, '9');                  // rounds to 1
    struct Case {
        std::string text;
        double expected;
    } cases[] = {
        {"0e-50", 0.0},
        {"-0e-90", -0.0},
        {"0e400", 0.0},
        {"0.0e-400", 0.0},
        {"0.00000000000000000000000", 0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"2.4703282292062327e-324", 0.0},  // just below half the least subnormal
        {"2.4703282292062328e-324", 4.9406564584124654e-324},
        {"1e308", 1e308},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {manyDigits, 1e9},
        {"123456789012345678901234567890", 1.2345678901234568e+29},
        {"-0", -0.0},
        {"-0.0", -0.0},
        {"0.1", 0.1},
        {sixtyDigits, 1.0},
        // Exactly halfway between two doubles (ties to even), and just above it.
        {"0.100000000000000012490009027033011079765856266021728515625", 0.1},
        {"0.1000000000000000124900090270330110797658562660217285156250000000000001", 0.10000000000000002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double viaStrtod = std::strtod(c.text.c_str(), nullptr);
        ASSERT_EQ(viaStrtod, c.expected) << "the table itself";
        ASSERT_EQ(std::signbit(viaStrtod), std::signbit(c.expected)) << "the table itself";
        for (const std::string& json : {c.text, "[" + c.text + "]", "{\"gold\":" + c.text + "}"}) {
            Value v = JSON::parse(std::string_view(json));
            if (auto a = v.as<Array>()) v = a->get(0);
            if (auto o = v.as<DynObject>()) v = o->get(u"gold");
            ASSERT_TRUE(v.isNumber()) << json;
            EXPECT_EQ(v.asNumber(), c.expected) << json;
            EXPECT_EQ(std::signbit(v.asNumber()), std::signbit(c.expected)) << json;
        }
        // The same from a UTF-16 text.
        Value t = JSON::parse(String::fromUtf8(c.text));
        EXPECT_EQ(t.asNumber(), c.expected);
        EXPECT_EQ(std::signbit(t.asNumber()), std::signbit(c.expected));
    }
    for (const char* over : {"1e309", "10e308", "-190233183627694046e293", "1.8e308", "1e99999999999999999999"}) {
        EXPECT_TRUE(std::isinf(std::strtod(over, nullptr))) << over;
        try {
            JSON::parse(over);
            ADD_FAILURE() << over << " was accepted";
        } catch (const JSONError& e) {
            EXPECT_NE(utf8(e.message()).find("Number too big"), std::string::npos) << utf8(e.message());
        }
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

// The decoder shares member names within a document and makes each object at the end; the
// last-duplicate rule holds on each of its paths: a few names, more names than it checks pair by
// pair, names past the bound of its name table, and rows whose names come in another order.
TEST(JSONParse, TheLastDuplicateWinsOnEveryPathOfTheDecoder) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t members;
        std::string key;
        double value;
    };
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += "\"k3\":99}";
    // More distinct names than the table keeps: the late ones are texts of their own.
    std::string many = "[{";
    for (int i = 0; i < 5000; ++i) many += (i ? ",\"n" : "\"n") + std::to_string(i) + "\":0";
    many += "},{\"n4999\":1,\"x\":2,\"n4999\":3}]";
    const Case cases[] = {
        {"few names", R"({"a":1,"b":2,"a":3})", 2, "a", 3},
        {"many names", wide, 40, "k3", 99},
        {"names past the table", many, 2, "n4999", 3},
        {"rows in another order", R"([{"a":1,"b":2},{"b":3,"a":4}])", 2, "a", 4},
    };
    for (const Case& c : cases) {
        Value v = JSON::parse(std::string_view(c.text));
        Ref<DynObject> o = v.as<DynObject>();
        if (!o) o = v.as<Array>()->get(1).as<DynObject>();
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(o->size(), c.members) << c.name;
        EXPECT_EQ(o->get(String::fromUtf8(c.key)).asNumber(), c.value) << c.name;
    }
}

TEST(JSONParse, NullMemberIsPresent) {
    Ref<DynObject> o = JSON::parse(u"{\"a\":null}").as<DynObject>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->hasOwn(u"a"));
    EXPECT_TRUE(o->get(u"a").isNull());
    EXPECT_FALSE(o->hasOwn(u"b"));
    EXPECT_TRUE(o->get(u"b").isUndefined());
}

// A document's containers and texts share its storage: each part taken out stays whole after the
// rest is dropped, and decoded objects and lists change like any others (growing past their
// decoded size, losing members, taking members from another document).
TEST(JSONParse, PartsOfADocumentOutliveItAndChangeFreely) {
    const std::string longText(3000, 'x');  // longer than a document keeps in its own storage
    Ref<DynObject> row;
    Ref<Array> list;
    String name, note, big;
    {
        Value doc = JSON::parse(std::string_view(
            R"({"rows":[{"id":1,"name":"first","note":"same"},{"id":2,"name":"second","note":"same"}],)"
            R"("list":[1,"two",{"x":3}],"big":")" + longText + R"("})"));
        Ref<DynObject> top = doc.as<DynObject>();
        row = top->getAs<Array>(u"rows")->get(1).as<DynObject>();
        list = top->getAs<Array>(u"list");
        name = row->getString(u"name");
        note = top->getAs<Array>(u"rows")->get(0).as<DynObject>()->getString(u"note");
        big = top->getString(u"big");
    }
    EXPECT_EQ(utf8(name), "second");
    EXPECT_EQ(utf8(note), "same");
    EXPECT_EQ(big.length(), longText.size());
    EXPECT_EQ(utf8(row->getString(u"note")), "same");
    ASSERT_EQ(list->length(), 3u);
    EXPECT_EQ(list->get(2).as<DynObject>()->getNumber(u"x"), 3);

    Ref<DynObject> other = JSON::parse(u"{\"k\":\"from another document\"}").as<DynObject>();
    for (int i = 0; i < 20; ++i) row->set(String(u"m") + rt::numberToString(i), Value(i));
    row->set(u"name", other->get(u"k"));
    EXPECT_TRUE(row->remove(u"id"));
    other.reset();
    ASSERT_EQ(row->size(), 22u);
    EXPECT_EQ(utf8(row->members()[0].first), "name");
    EXPECT_EQ(utf8(row->getString(u"name")), "from another document");
    EXPECT_EQ(row->getNumber(u"m19"), 19);
    list->push(Value(u"four"));
    list->items().erase(list->items().begin());
    EXPECT_EQ(utf8(rt::toString(list->get(0))), "two");
    EXPECT_EQ(utf8(rt::toString(list->get(2))), "four");
}

// A decoded list's items lie in the document's storage: taking them into another list, swapping
// them with a list of the heap's, growing, sorting and shrinking the list each leave whole items
// once the document and the list itself are gone (a second document of the same shape is decoded
// meanwhile, so storage handed back early would be overwritten).
TEST(JSONParse, DecodedListsHandTheirItemsOverWhole) {
    const std::string text = R"({"a":["one","two","three"],"b":[3,1,2],"c":[["x"],["y","z"]]})";
    rt::ItemList taken;
    Ref<Array> swapped = rt::make<Array>(std::vector<Value>{Value(u"heap")});
    Ref<Array> grown, sorted, shrunk;
    {
        Value doc = JSON::parse(std::string_view(text));
        Ref<DynObject> top = doc.as<DynObject>();
        taken = std::move(top->getAs<Array>(u"a")->items());
        EXPECT_EQ(top->getAs<Array>(u"a")->length(), 0u);
        top->getAs<Array>(u"c")->get(1).as<Array>()->items().swap(swapped->items());
        grown = top->getAs<Array>(u"c")->get(0).as<Array>();
        for (int i = 0; i < 40; ++i) grown->push(Value(i));
        sorted = top->getAs<Array>(u"b");
        sorted->sort(Array::NUMERIC);
        shrunk = top->getAs<Array>(u"c");
        shrunk->setLength(1);
        EXPECT_EQ(utf8(rt::toString(top->getAs<Array>(u"c")->get(0).as<Array>()->get(0))), "x");
    }
    Value again = JSON::parse(std::string_view(R"({"a":["ONE","TWO","THREE"],"b":[9,9,9],"c":[["X"],["Y","Z"]]})"));
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(utf8(rt::toString(taken[0])) + utf8(rt::toString(taken[2])), "onethree");
    EXPECT_EQ(utf8(swapped->join(u",")), "y,z");
    ASSERT_EQ(grown->length(), 41u);
    EXPECT_EQ(utf8(rt::toString(grown->get(0))), "x");
    EXPECT_EQ(grown->get(40).asNumber(), 39);
    EXPECT_EQ(utf8(sorted->join(u",")), "1,2,3");
    ASSERT_EQ(shrunk->length(), 1u);
    EXPECT_EQ(utf8(shrunk->get(0).as<Array>()->join(u",")), "x,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39");
}

// A long list may take over the decoder's own storage: the values read before and after it, and
// its own in order, come out whole.
TEST(JSONParse, ALongListKeepsItsNeighbours) {
    std::string list = "[";
    for (int i = 0; i < 10000; ++i) list += (i ? "," : "") + std::to_string(i);
    list += "]";
    const std::string texts[] = {
        R"({"a":1,"b":"before","list":)" + list + R"(,"after":true})",
        "[" + list + ",[\"x\"]," + list + "]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        Value v = JSON::parse(std::string_view(text));
        std::vector<Ref<Array>> lists;
        if (auto o = v.as<DynObject>()) {
            EXPECT_EQ(o->getNumber(u"a"), 1);
            EXPECT_EQ(utf8(o->getString(u"b")), "before");
            EXPECT_TRUE(o->getBoolean(u"after"));
            lists.push_back(o->getAs<Array>(u"list"));
        } else {
            Ref<Array> top = v.as<Array>();
            ASSERT_EQ(top->length(), 3u);
            EXPECT_EQ(utf8(rt::toString(top->get(1).as<Array>()->get(0))), "x");
            lists.push_back(top->get(0).as<Array>());
            lists.push_back(top->get(2).as<Array>());
        }
        for (const Ref<Array>& l : lists) {
            ASSERT_TRUE(l);
            ASSERT_EQ(l->length(), 10000u);
            EXPECT_EQ(l->get(0).asNumber(), 0);
            EXPECT_EQ(l->get(9999).asNumber(), 9999);
        }
    }
}

TEST(JSONParse, EscapesAndNonAscii) {
    struct Case {
        const char* json;
        std::u16string expected;
    } cases[] = {
        {R"("\u00e9")", u"\u00e9"},
        {R"("\ud83d\ude00")", u"\U0001F600"},  // a surrogate pair escape
        {R"("\udc00x")", std::u16string{0xDC00, u'x'}},  // a lone low surrogate stays one unit
        {R"("\uD800")", std::u16string{0xD800}},        // so does a lone high surrogate
        {R"("a\ud800b")", std::u16string{u'a', 0xD800, u'b'}},
        {R"("\ud83d\u0041")", std::u16string{0xD83D, u'A'}},  // a high one before another escape
        {R"("\ud83d")", std::u16string{0xD83D}},        // an emoji cut after its first half
        {R"("\ude00\ud83d")", std::u16string{0xDE00, 0xD83D}},  // halves in the wrong order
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
        "\"\\u12\"",              // short \u escape (a \u takes exactly four hex digits)
        "\"\\u00g1\"",
        "\"\\u",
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

// Random values: texts of any code units (lone surrogates, control characters, quotes, pairs),
// finite doubles of any bit pattern, nested lists and objects.
class RandomValues {
public:
    explicit RandomValues(std::uint32_t seed) : rng_(seed) {}

    Value value(int depth = 0) {
        switch (pick(depth < 4 ? 7 : 5)) {
            case 0: return Value(rt::null);
            case 1: return Value(pick(2) == 0);
            case 2: return Value(number());
            case 3:
            case 4: return Value(text());
            case 5: {
                auto a = rt::make<Array>();
                for (int i = pick(5); i > 0; --i) a->push(value(depth + 1));
                return Value(a);
            }
            default: {
                auto o = rt::make<DynObject>();
                for (int i = pick(5); i > 0; --i) o->set(text(), value(depth + 1));
                return Value(o);
            }
        }
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    double number() {
        if (pick(2) == 0) return static_cast<double>(static_cast<std::int32_t>(rng_()));
        double d;
        do {
            std::uint64_t bits = (std::uint64_t(rng_()) << 32) | rng_();
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        return d == 0 ? 0.0 : d;  // the writer writes -0 as 0
    }
    String text() {
        static const char16_t special[] = {0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83D, 0xDE00, u'"', u'\\',
                                           u'/',   0x00,   0x1F,   0x7F,   0xFFFF, 0xFEFF, 0x2028, u'e'};
        std::u16string s;
        for (int i = pick(12); i > 0; --i) {
            switch (pick(3)) {
                case 0: s.push_back(special[pick(16)]); break;
                case 1: s.push_back(static_cast<char16_t>(rng_())); break;
                default: s.push_back(static_cast<char16_t>(u'a' + pick(26)));
            }
        }
        return String(s);
    }
    std::mt19937 rng_;
};

::testing::AssertionResult same(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return ::testing::AssertionFailure() << "kinds differ";
    if (a.isNumber() && a.asNumber() != b.asNumber())
        return ::testing::AssertionFailure() << a.asNumber() << " read back as " << b.asNumber();
    if (a.isString() && a.asString().view() != b.asString().view())
        return ::testing::AssertionFailure() << "a text differs";
    if (a.isBoolean() && a.asBoolean() != b.asBoolean()) return ::testing::AssertionFailure() << "a flag differs";
    if (auto x = a.as<Array>()) {
        auto y = b.as<Array>();
        if (!y || x->length() != y->length()) return ::testing::AssertionFailure() << "a list differs";
        for (std::size_t i = 0; i < x->length(); ++i)
            if (auto r = same(x->get(i), y->get(i)); !r) return r;
    } else if (auto x = a.as<DynObject>()) {
        auto y = b.as<DynObject>();
        if (!y || x->size() != y->size()) return ::testing::AssertionFailure() << "an object differs";
        for (std::size_t i = 0; i < x->size(); ++i) {
            if (x->members()[i].first.view() != y->members()[i].first.view())
                return ::testing::AssertionFailure() << "a member name differs";
            if (auto r = same(x->members()[i].second, y->members()[i].second); !r) return r;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(JSONRoundTrip, WhatTheWriterWritesTheReaderReadsBack) {
    RandomValues gen(20261219);
    for (int i = 0; i < 3000; ++i) {
        Value v = gen.value();
        std::string bytes = JSON::stringifyUtf8(v);
        String text = JSON::stringify(v);
        Value fromBytes, fromText;
        ASSERT_NO_THROW(fromBytes = JSON::parse(std::string_view(bytes))) << bytes;
        ASSERT_NO_THROW(fromText = JSON::parse(text)) << bytes;
        ASSERT_TRUE(same(v, fromBytes)) << bytes;
        ASSERT_TRUE(same(v, fromText)) << bytes;
    }
}

}  // namespace

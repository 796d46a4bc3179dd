/*
 * Pins what the JSON reader accepts and refuses and the exact text the writer produces. Parsed
 * values are compared with strictEquals, so a number read as text would not pass. The last test
 * joins the two directions and needs texts that are already in the writer's own form.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/utils/MyJson.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

namespace {

using game::utils::MyJson;
using rt::String;
using rt::Value;

TEST(MyJson, ParsesEachKindOfValue) {
    auto list = MyJson::parse(u"[1,2]").as<rt::Array>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 2u);
    EXPECT_TRUE(rt::strictEquals(list->get(1), Value(2)));

    auto empty = MyJson::parse(u"{}").as<rt::DynObject>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    EXPECT_TRUE(MyJson::parse(u"null").isNull());
    EXPECT_TRUE(rt::strictEquals(MyJson::parse(u" 7 "), Value(7)));
    EXPECT_TRUE(rt::strictEquals(MyJson::parse(u"1001.0"), Value(1001)));  // numbers are doubles
    EXPECT_TRUE(rt::strictEquals(MyJson::parse(u"// a comment\n\"v\""), Value(u"v")));
    EXPECT_TRUE(rt::strictEquals(MyJson::parse(u"/* block */ true /* after */"), Value(true)));
    EXPECT_TRUE(rt::strictEquals(MyJson::parse(u"\"\\u6d77\\n\""), Value(u"海\n")));

    // A repeated key isn't an error; the later value wins.
    auto dup = MyJson::parse(u"{\"a\":1,\"a\":2}").as<rt::DynObject>();
    ASSERT_TRUE(dup);
    EXPECT_TRUE(rt::strictEquals(dup->get(u"a"), Value(2)));
}

TEST(MyJson, MalformedTextsFailWithAParseError) {
    // Each text is tried in both forms of the call, so the second argument being true must not
    // make the reader accept any of them.
    const char16_t* bad[] = {
        u"[1,2] x",      // characters after the value
        u"",             // nothing
        u"[1,2",         // unexpected end
        u"\"open",       // unterminated text
        u"\"\\x\"",      // bad escape
        u"\"\\u12\"",    // short \u escape
        u"01",           // digit after a leading 0
        u"1.",           // fraction without digits
        u"1e",           // exponent without digits
        u"[,1]",         // leading comma
        u"{\"a\" 1}",    // missing separator
        u"/* open",      // block comment left open
        u"\"a\tb\"",     // unescaped control character
    };
    for (const char16_t* text : bad) {
        SCOPED_TRACE(String(text).toUtf8());
        EXPECT_THROW(MyJson::parse(text), rt::JSONError);
        EXPECT_THROW(MyJson::parse(text, true), rt::JSONError);
    }
    try {
        MyJson::parse(u"[1,2] x");
        // Reached only if nothing was thrown. FAIL returns from the test rather than throwing, so
        // the handler below can't swallow it.
        FAIL();
    } catch (const rt::JSONError& e) {
        // The error carries the whole source text, not just the part after the value.
        EXPECT_EQ(e.text(), String(u"[1,2] x"));
        EXPECT_FALSE(e.message().isEmpty());
    }
}

TEST(MyJson, StringifyWritesCompactText) {
    auto obj = rt::make<rt::DynObject>();
    obj->set(u"a", Value(1));
    // A real line break, which has to come out as the two characters \n.
    obj->set(u"b", Value(u"x\ny"));
    // NaN and undefined have no JSON form and are written as null, like the real null next to
    // them, so the list keeps its six places.
    auto list = rt::make<rt::Array>(std::initializer_list<Value>{Value(std::nan("")), Value(), Value(rt::null),
                                                                 Value(1e21), Value(0.5), Value(false)});
    struct Case { Value in; const char16_t* out; };
    // A slash is left as it is and non-ASCII letters are written directly; quotes, backslashes and
    // control characters are escaped.
    const Case cases[] = {
        {Value(obj), u"{\"a\":1,\"b\":\"x\\ny\"}"},
        {Value(list), u"[null,null,null,1e+21,0.5,false]"},
        {Value(u"say \"hi\"\\/"), u"\"say \\\"hi\\\"\\\\/\""},
        {Value(u"\x01\t海"), u"\"\\u0001\\t海\""},
        {Value(7), u"7"},
    };
    for (const auto& c : cases) EXPECT_EQ(MyJson::stringify(c.in), String(c.out));
}

TEST(MyJson, RoundTrips) {
    const char16_t* texts[] = {
        u"{\"id\":1001,\"name\":\"金色海湾\",\"ships\":[{\"id\":1,\"hp\":0.25},{\"id\":2,\"hp\":-3}],"
        u"\"flag\":true,\"none\":null}",
        u"[[],{},\"\",\"\\\"\\\\\\b\\f\\n\\r\\t\\u001f\"]",
        u"-1.5e-7",
    };
    for (const char16_t* text : texts) {
        SCOPED_TRACE(String(text).toUtf8());
        String once = MyJson::stringify(MyJson::parse(text));
        EXPECT_EQ(once, String(text));
        // A second pass over the writer's own output must change nothing.
        EXPECT_EQ(MyJson::stringify(MyJson::parse(once)), once);
    }
}

}  // namespace

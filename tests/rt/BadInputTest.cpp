// Hostile input for the runtime's parsers: valid seed inputs, mutated many times over by a
// seeded generator (byte flips, truncation, random insertions, duplicated and deleted chunks,
// huge length fields). Each call must return or throw the parser's documented rt::Error; a
// crash, hang or sanitizer report is a fault. Reproducers of faults found stay as table rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Date.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/JSON.h"
#include "rt/RegExp.h"
#include "rt/SharedObject.h"
#include "rt/TextField.h"
#include "rt/URLVariables.h"
#include "rt/XML.h"
#include "support/Mutator.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::fuzz;
using testsupport::Mutator;

// Bytes as UTF-16 code units (two bytes each, lone surrogates included).
rt::String asUtf16Units(const std::string& bytes) {
    // Each pair is little-endian: bytes 2D 4E become the unit 0x4E2D. An odd last byte has no
    // partner and is dropped, so one byte gives an empty string.
    std::u16string out;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // Without the unsigned char casts a byte of 0x80 or more could be sign-extended where char is
    // signed, and its high bits would swamp the other half of the unit.
    return rt::String(std::move(out));
}

// Sends every mutated input through both parse overloads, as bytes and regrouped as UTF-16 units.
// When the byte parse throws, v keeps its default value, so stringify runs on that. The second
// parse stands outside the try, so an error from it leaves the callback and is for fuzz to judge.
TEST(BadInputJSON, MutatedDocuments) {
    const std::vector<std::string> seeds = {
        R"({"id":1,"name":"caf\u00e9 \ud83d\ude00","list":[1,-2.5e3,true,false,null,{"a":[]}],"s":"a\"b\\c\n"})",
        "/* c */ [ 0.1 , 1E+2 , // line\n \"\\u0041\" , { } ]",
        "{\"deep\":[[[[{\"x\":[{\"y\":\"\xe4\xb8\xad\"}]}]]]]}",
        "123456789012345678901234567890e-400",
    };
    const std::vector<std::string> tokens = {"{", "}", "[", "]", "\"", "\\u", "\\ud800", ":", ",", "/*", "//",
                                             "1e999", "-", "\xf0\x9f", "\xed\xa0\x80"};
    fuzz("JSON", 1001, seeds, tokens, 3000, [](const std::string& in, Mutator&) {
        rt::Value v;
        try {
            v = rt::JSON::parse(std::string_view(in));
        } catch (const rt::JSONError& e) {
            // The position lies within the error's own text.
            EXPECT_LE(e.position(), e.text().length()) << testing::PrintToString(in);
        }
        (void)rt::JSON::stringify(v);
        (void)rt::JSON::parse(asUtf16Units(in));
    });
}

// Rows run as they stand, without mutation. A row may parse or throw JSONError; any other
// exception escapes the loop and fails the test.
TEST(BadInputJSON, NestingAndEdgeRows) {
    // The deep rows reach the parser's nesting handling, two of them unclosed and one balanced at
    // 3000 levels. The row holding a NUL gives its length of 3, because a plain literal would end
    // at the NUL and leave a single quote.
    const std::vector<std::string> rows = {
        std::string(100000, '['),
        std::string(100000, '{'),
        std::string(3000, '[') + std::string(3000, ']'),
        "\"\\",
        "\"\\u12",
        "/*",
        "1e",
        "-",
        std::string("\"\0\"", 3),
        "\xef\xbb\xbf{}",
        // Bytes that are no UTF-8 lead byte once counted two units each: the position lay
        // beyond the end of the error's text.
        "\xff\xff\xff\xff\xff\xf8!",
        "[\"\xf8\xf9\xfa\xfb\", x]",
    };
    for (const std::string& row : rows) {
        try {
            rt::JSON::parse(std::string_view(row));
        } catch (const rt::JSONError& e) {
            // The position is compared with the text the error carries, not with the row, since
            // bytes and UTF-16 units count differently. PrintToString keeps unprintable bytes
            // readable in a failure message.
            EXPECT_LE(e.position(), e.text().length()) << testing::PrintToString(row);
        }
    }
    // The loop also passes when a row parses, so this line is what demands that 100000 unclosed
    // brackets are refused.
    EXPECT_THROW(rt::JSON::parse(std::string_view(rows[0])), rt::JSONError);
}

// Runs the serialisers and visits each descendant, dropping the results: the calls only have to
// finish on whatever tree the parser built.
void walk(const rt::Ref<rt::XML>& x) {
    (void)x->toXMLString();
    (void)x->toString();
    // Held in a named Ref so the list outlives the loop; dereferencing the temporary in the range
    // expression could free it before the first step.
    rt::Ref<rt::XMLList> all = x->descendants();
    for (const auto& node : *all) {
        (void)node->name();
        (void)node->attributes();
        (void)node->childIndex();
    }
}

// The byte form may be refused with TypeError, and the try also covers walk on its result. The
// UTF-16 form has no such catch, so what it throws goes to fuzz.
TEST(BadInputXML, MutatedDocuments) {
    // The last seed contains NUL bytes, hence its explicit length of 10. Regrouped by asUtf16Units
    // it reads as U+FEFF followed by <a/>, so it is markup for one overload and odd bytes for the
    // other.
    const std::vector<std::string> seeds = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n"
        "<r a=\"1\" b='&lt;&amp;&#x4e2d;'><!-- c --><i n=\"x\">t&gt;</i><![CDATA[<raw>]]><?pi d?><e/></r>",
        "<config><item id=\"1\" name=\"caf\xc3\xa9\"/><item id=\"2\">  text  </item><list><a/><b/></list></config>",
        "plain text without markup",
        std::string("\xff\xfe<\0a\0/\0>\0", 10),
    };
    // Mostly openers without their closers and closers without openers, so that a random insertion
    // leaves a construct unfinished or ends one early.
    const std::vector<std::string> tokens = {"<", ">", "</", "/>", "<![CDATA[", "]]>", "<!--", "-->", "&", "&#",
                                             "&#x", ";", "\"", "=", "<?", "?>", "<!DOCTYPE", "xmlns:p=\"u\"", "p:"};
    fuzz("XML", 2002, seeds, tokens, 3000, [](const std::string& in, Mutator&) {
        try {
            walk(rt::XML::parseUtf8(in));
        } catch (const rt::TypeError&) {
        }
        walk(rt::XML::parse(asUtf16Units(in)));
    });
}

// Sets mutated markup on a field, measures the layout, then feeds the markup the field writes to a
// second field. The written form need not equal the input, since parsing may normalise it; only
// the plain text must survive.
TEST(BadInputHtmlText, MutatedMarkup) {
    const std::vector<std::string> seeds = {
        "<p align=\"center\"><font color=\"#ff0000\" size=\"+2\" face=Arial letterSpacing=\"1.5\">red "
        "<b>bold <i>both</i></b></font></p><br><a href=\"event:go\" target=_blank>link</a>",
        "<textformat leading=\"2\" indent=\"-5\" blockIndent=\"3\" leftMargin=\"1\" rightMargin=\"9\">"
        "<u>x</u>&lt;&gt;&amp;&quot;&apos;&nbsp;&#65;&#x4e2d;&bogus;</textformat>\n<!-- c -->tail",
        "<P ALIGN=\"LEFT\"><FONT FACE=\"Times\" SIZE=\"12\" COLOR=\"#000000\" LETTERSPACING=\"0\" KERNING=\"0\">"
        "a</FONT></P><P ALIGN=\"RIGHT\">b</P>",
    };
    // The numbers overrun common types: 99999999999 and the ten-digit hex reference do not fit in
    // 32 bits, and 1e308 is close to the largest double, so arithmetic on it can reach infinity.
    const std::vector<std::string> tokens = {"<", ">", "</p>", "<p>", "<br>", "<font size=\"-99999999999\">",
                                             "<font size=\"+", "&#", "&#x", "&#xFFFFFFFFFF;", "&#99999999999;",
                                             "=\"", "\r\n", "<textformat indent=\"1e308\">", "</font>", "<!--"};
    fuzz("htmlText", 3003, seeds, tokens, 2000, [](const std::string& in, Mutator& m) {
        auto field = rt::make<rt::TextField>();
        // Some runs use a narrow wrapping field, so the line count and text width are also worked
        // out for broken lines.
        if (m.below(2)) {
            field->setWordWrap(true);
            field->setMultiline(true);
            field->setWidth(40);
        }
        field->setHtmlText(rt::String::fromUtf8(in));
        rt::String written = field->htmlText();
        (void)field->numLines();
        (void)field->textWidth();
        // The normalised form reads back to the same text.
        rt::String text = field->text();
        // A fresh field carries no state over from the first. It is never set to wrap, so the
        // comparison also requires that wrapping at width 40 leaves text() unchanged.
        auto again = rt::make<rt::TextField>();
        again->setHtmlText(written);
        EXPECT_EQ(again->text(), text) << in;
    });
}

// Both the pattern and the subject are mutated, so broken syntax and odd text meet in one call.
// Besides finishing, the matcher must report spans that lie inside the subject.
TEST(BadInputRegExp, MutatedPatternsAndSubjects) {
    // (a+)+b can split a run of a's in exponentially many ways when no b follows, which tests for
    // runaway backtracking. The third seed refers to group 1 but captures none.
    const std::vector<std::string> seeds = {
        "^(\\d{3})-(\\w+)$", "([a-z]+)\\s*=\\s*\"([^\"]*)\"", "(?:a|b)*?c\\1\\u0041[^]", "\\b(foo|bar)+\\B.$",
        "(a+)+b", "[\\u4e00-\\u9fa5]{2,}|[]x", "(?<name>x)\\k<name>(?=y)(?!z)",
    };
    const std::vector<std::string> tokens = {"(", ")", "[", "]", "{", "}", "{99999999999}", "*", "+", "?", "\\",
                                             "\\u", "\\1", "\\9", "(?", "(?<", "|", "^", "$", ".", "\\p{L}", "\\c"};
    // The index in the constructor call below is drawn with below(8), so that bound must change
    // together with the number of entries here.
    const char16_t* const flagSets[] = {u"", u"g", u"gi", u"m", u"s", u"x", u"gimsx", u"q"};
    fuzz("RegExp", 4004, seeds, tokens, 2000, [&](const std::string& in, Mutator& m) {
        auto re = rt::make<rt::RegExp>(rt::String::fromUtf8(in), flagSets[m.below(8)]);
        std::string subjectBytes = m.mutate("abc-de x=\"1\" foo bar aaaab \xe4\xb8\xad\xe6\x96\x87 yz");
        // Unless the draw is 0 the subject is decoded from UTF-8; otherwise its bytes are paired
        // into raw units, which can leave lone surrogates for the matcher.
        rt::String subject = m.below(4) ? rt::String::fromUtf8(subjectBytes) : asUtf16Units(subjectBytes);
        // Capped at four rounds, so a pattern that keeps matching, for instance at the same place
        // each time, cannot hold the loop for ever.
        for (int i = 0; i < 4 && re->exec(subject); ++i) {
        }
        (void)re->test(subject);
        // The start may lie up to two units past the end: a subject of length 10 gives starts from
        // 0 to 12.
        for (const auto& span : re->matchAt(subject, m.below(subject.length() + 3))) {
            // A group that took no part in the match has no range to check.
            if (!span.matched()) continue;
            EXPECT_LE(span.begin, span.end);
            EXPECT_LE(span.end, subject.length());
        }
        // Covers a negative index, one just past the end and the largest int, where adding 1 would
        // overflow.
        const int lastIndices[] = {-1, 0, 1, static_cast<int>(subject.length()) + 1, 0x7FFFFFFF};
        re->setLastIndex(lastIndices[m.below(5)]);
        (void)re->exec(subject);
    });
}

// Damaged streams must either unpack within the limit and rewind to 0, or throw IOError and leave
// the bytes as they were.
TEST(BadInputByteArray, MutatedCompressedStreams) {
    std::string plain;
    // 7919 shares no factor with 1000, so the 200 numbers all differ (0, 919, 838 and so on) while
    // the words around them repeat. The text comes to between 5000 and 5400 bytes.
    for (int i = 0; i < 200; ++i) plain += "line " + std::to_string(i * 7919 % 1000) + " of the cargo list\n";
    auto zlibBytes = rt::ByteArray::fromBytes(plain);
    zlibBytes->compress();
    auto rawBytes = rt::ByteArray::fromBytes(plain);
    rawBytes->deflate();
    const std::vector<std::string> seeds = {std::string(zlibBytes->view()), std::string(rawBytes->view()),
                                            std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)};
    fuzz("ByteArray", 5005, seeds, {}, 3000, [](const std::string& in, Mutator& m) {
        auto b = rt::ByteArray::fromBytes(in);
        // Drawn without regard to the seed, so zlib data also reaches the raw inflater and raw
        // data the zlib reader.
        const bool raw = m.below(2);
        // The small limits run from 1000 to 8999, on both sides of the plain text's size, so even
        // an intact stream is sometimes refused for its length.
        const std::size_t limit = m.below(2) ? rt::ByteArray::kDefaultInflateLimit : 1000 + m.below(8000);
        try {
            if (raw) b->inflate(limit);
            else b->uncompress(u"zlib", limit);
            EXPECT_LE(b->size(), limit);
            EXPECT_EQ(b->position(), 0u);
        } catch (const rt::IOError&) {
            // Left as it was.
            EXPECT_EQ(b->view(), in);
        }
    });
}

// Malformed input may lose something in the first decode, so the result is not compared with the
// query. What must hold is that the written form is stable: decoding and writing it again gives
// the same text.
TEST(BadInputURLVariables, MutatedQueries) {
    // The seeds cover repeated names, an empty value, an empty pair, escapes with bad or missing
    // hex digits, and escapes whose bytes are not valid UTF-8.
    const std::vector<std::string> seeds = {"a=1&b=x%20y&c=%E4%B8%AD&a=2+3&d=", "name=caf%C3%A9&&list=1&list=2&list=3",
                                            "k=%ZZ%4&x=%ED%A0%80%FF"};
    const std::vector<std::string> tokens = {"&", "=", "%", "%2", "%E4", "+", "%00", "==", "&&"};
    fuzz("URLVariables", 6006, seeds, tokens, 3000, [](const std::string& in, Mutator&) {
        auto vars = rt::make<rt::URLVariables>();
        vars->decode(rt::String::fromUtf8(in));
        rt::String text = vars->toString();
        // What it writes decodes again.
        auto again = rt::make<rt::URLVariables>(text);
        EXPECT_EQ(again->toString(), text);
    });
}

// A hostile store file in place of a written one: getLocal gives empty data and keeps the
// file aside, or reads whatever still decodes; it never throws.
class BadInputSharedObject : public StorageFixture {};

// Writes a real store through the API first, so the main seed has the format the reader expects,
// then puts mutated copies in its place and loads each one as after a restart.
TEST_F(BadInputSharedObject, MutatedStoreFiles) {
    auto so = rt::SharedObject::getLocal(u"Bad", u"/");
    auto d = so->data();
    d->set(u"n", 1.5);
    // NaN has no JSON number form, so it makes the store use a special encoding for the mutator to
    // damage.
    d->set(u"nan", NAN);
    d->set(u"s", rt::String(u"caf\u00e9 \"q\""));
    d->set(u"when", rt::make<rt::Date>(1700000000123.0));
    d->set(u"list", rt::make<rt::Array>(std::initializer_list<rt::Value>{1, u"two", rt::undefined, rt::null}));
    auto dict = rt::make<rt::Dictionary>();
    dict->set(7, u"a");
    dict->set(u"k", 2);
    d->set(u"dict", dict);
    d->set(u"bytes", rt::ByteArray::fromBytes(std::string("\0\xff\x01", 3)));
    auto inner = rt::make<rt::DynObject>();
    inner->set(u"x", true);
    d->set(u"obj", inner);
    // An ASSERT, because the rest of the test reads the file this flush writes.
    ASSERT_EQ(so->flush(), rt::String(u"flushed"));
    const fs::path file = so->path();
    const std::string valid = testsupport::readFileBytes(file);
    const fs::path dir = file.parent_path();

    const std::vector<std::string> tokens = {"{", "}", "\"@type\"", "\"Date\"", "\"ByteArray\"", "\"Dictionary\"",
                                             "\"Array\"", "\"NaN\"", "null", "[", "]", "\"", ":", "-1e999"};
    fuzz("SharedObject", 7007, {valid, "", "{}", "[]", "null"}, tokens, 200, [&](const std::string& in, Mutator&) {
        // Clears the whole folder, so files kept aside in one round do not pile up or affect the
        // next.
        fs::remove_all(dir);
        testsupport::writeFileBytes(file, in);
        // Must come after the new file is written and before getLocal, which could otherwise hand
        // back the cached object without reading the file.
        rt::SharedObject::dropCacheForRestart();
        rt::Ref<rt::SharedObject> again;
        try {
            again = rt::SharedObject::getLocal(u"Bad", u"/");
        } catch (...) {
            // Other parsers here may throw an rt::Error, but getLocal may not, so the failure is
            // recorded before the exception goes on to fuzz.
            ADD_FAILURE() << "getLocal threw on a bad store file";
            throw;
        }
        // Stops this round before a null object or null data is dereferenced below.
        ASSERT_TRUE(again && again->data());
        (void)again->size();
        (void)rt::JSON::stringify(rt::Value(again->data()));
        // After a bad load the object must still be able to save.
        EXPECT_EQ(again->flush(), rt::String(u"flushed"));
    });
}

}  // namespace

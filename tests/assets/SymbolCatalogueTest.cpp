// Reading catalogues: families, and one error row per rule and cap; a bad library defines nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SymbolCatalogue.h"
#include "rt/Reflection.h"
#include "support/SymbolFixture.h"

namespace {

using assets::CatalogueError;
using assets::SymbolCatalogue;

// Exercises the catalogue reader by two routes: static SymbolCatalogue calls that expand a family
// or parse a document, and the fixture's define, whose effect is then read back from the registry.
// The error table sends each bad document through define, checks the exception's text, and then
// checks that the registry is still empty. This helper turns the names from expandFamily into
// UTF-8 strings, in the order given, so the tests can compare them with plain literals; an
// exception from expandFamily passes through it.
std::vector<std::string> expand(const char16_t* pattern) {
    std::vector<std::string> out;
    for (const rt::String& s : SymbolCatalogue::expandFamily(pattern)) out.push_back(s.toUtf8());
    return out;
}

TEST(SymbolCatalogueTest, FamiliesExpandLikeTheShell) {
    // A brace may mix ranges and single values: 1..25 gives 25 names, and 98 and 99 two more,
    // hence 27. Index 24 is the last name that comes from the range.
    const auto eip = expand(u"eip{1..25,98,99}");
    ASSERT_EQ(eip.size(), 27u);
    EXPECT_EQ(eip.front(), "eip1");
    EXPECT_EQ(eip[24], "eip25");
    EXPECT_EQ(eip.back(), "eip99");
    // Leading zeros in the bounds set the width of each number, so 0001..0034 gives 34 names of
    // four digits, and the text after the brace follows each of them.
    const auto padded = expand(u"B_{0001..0034}_L");
    ASSERT_EQ(padded.size(), 34u);
    EXPECT_EQ(padded.front(), "B_0001_L");
    EXPECT_EQ(padded.back(), "B_0034_L");
    // Words may stand in the list as well as numbers, and the $ signs before the brace are plain
    // text.
    EXPECT_EQ(expand(u"skin.tab$${up,over,down}"), (std::vector<std::string>{"skin.tab$$up", "skin.tab$$over", "skin.tab$$down"}));
    // Two groups combine every value with every other, the last group changing fastest: 3_1, 3_2,
    // 4_1, 4_2.
    EXPECT_EQ(expand(u"Makeup{3,4}_{1..2}Mask"),
              (std::vector<std::string>{"Makeup3_1Mask", "Makeup3_2Mask", "Makeup4_1Mask", "Makeup4_2Mask"}));
    EXPECT_EQ(expand(u"plain.Name"), (std::vector<std::string>{"plain.Name"}));
    // A range whose first bound is the larger counts down and is not an error.
    EXPECT_EQ(expand(u"count{3..1}"), (std::vector<std::string>{"count3", "count2", "count1"}));
    // Each pattern breaks one rule: a brace left open or never opened, a lone word that is neither
    // list nor range, a bound that is no number, a group in a group, an empty item, a missing
    // bound. The last is well formed and is refused for its size, while the a{1..15000} of the
    // error table still expands.
    for (const char16_t* bad : {u"a{1..", u"a}1", u"a{x}", u"a{1..b}", u"a{{1,2}}", u"a{,1}", u"a{1..}", u"a{1..30000}"})
        EXPECT_THROW(SymbolCatalogue::expandFamily(bad), CatalogueError) << rt::String(bad).toUtf8();
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests that need the fixture's
// registry have a suite of their own.
class CatalogueErrorTest : public SymbolFixture {};

// Builds the children from the inside out: the leaf is level 1 and each turn wraps the text so far
// in one more clip, so nested(3) is n2 holding n1 holding leaf. The table asks for 17, one past
// the limit of 16.
std::string nested(int depth) {
    std::string s = R"({"name": "leaf", "type": "MovieClip"})";
    for (int i = 1; i < depth; ++i) s = R"({"name": "n)" + std::to_string(i) + R"(", "type": "MovieClip", "children": [)" + s + "]}";
    return s;
}

TEST_F(CatalogueErrorTest, ABadLibraryIsAClearErrorAndDefinesNothing) {
    // This valid symbol comes first in each document that doc builds. A reader that registered
    // symbols as it went would leave it behind, and the check after the catch would see it. The
    // duplicate rows also collide with its name.
    const std::string ok = R"({"name": "ok.Sym", "kind": "MovieClip"}, )";
    // Rows about a symbol go through this wrapper; rows about the document's own header or syntax
    // write the whole text themselves.
    auto doc = [&](const std::string& symbols) { return catalogue("[" + ok + symbols + "]", "lib"); };
    struct Case {
        std::string name, document, symbol, text;
    } cases[] = {
        {"malformed JSON", "{\n  \"format\": \"symbol-catalogue/1\",\n  \"symbols\": [}\n", "",
         "not a symbol catalogue: "},
        {"malformed JSON position", "{\n  \"format\": \"symbol-catalogue/1\",\n  \"symbols\": [}\n", "", "line 3, column"},
        {"missing format", R"({"library": "lib", "symbols": []})", "", "no \"format\""},
        {"wrong format", R"({"format": "symbol-catalogue/2", "library": "lib", "symbols": []})", "",
         "is not \"symbol-catalogue/1\""},
        {"binary", std::string("FWS\x0a\x00\x01\x02\x03\xff\xfe", 10), "", "binary data"},
        {"unknown member", R"({"format": "symbol-catalogue/1", "library": "lib", "symbol": []})", "", "unknown member"},
        {"format of another shape", R"({"format": {"v": [1.5, "x", null, true]}, "library": "lib", "symbols": []})", "",
         R"(format {"v":[1.5,"x",null,true]} is not "symbol-catalogue/1")"},
        {"unknown kind", doc(R"({"name": "a.B", "kind": "Movieclip"})"), "a.B", "unknown kind \"Movieclip\""},
        {"unknown type", doc(R"({"name": "a.B", "kind": "MovieClip", "children": [{"name": "t", "type": "Textfield"}]})"),
         "a.B", "unknown type \"Textfield\""},
        {"unknown action", doc(R"({"name": "a.B", "kind": "MovieClip", "scripts": {"1": "halt"}})"), "a.B",
         "unknown action \"halt\""},
        {"unknown label", doc(R"({"name": "a.B", "kind": "MovieClip", "scripts": {"5": {"gotoAndPlay": "loop"}}})"), "a.B",
         "unknown label \"loop\""},
        {"bitmap without size", doc(R"({"name": "a.Bg", "kind": "BitmapData"})"), "a.Bg", "needs \"size\""},
        {"bitmap too wide", doc(R"({"name": "a.Bg", "kind": "BitmapData", "size": [8192, 10]})"), "a.Bg",
         "outside 1..8191"},
        {"bitmap of no size", doc(R"({"name": "a.Bg", "kind": "BitmapData", "size": [0, 10]})"), "a.Bg",
         "outside 1..8191"},
        {"duplicate", doc(R"({"name": "ok.Sym", "kind": "Sprite"})"), "ok.Sym", "given twice"},
        {"duplicate by family", doc(R"({"name": "ok.{Sym,Other}", "kind": "Sprite"})"), "ok.Sym", "given twice"},
        {"bad family", doc(R"({"name": "eip{1..", "kind": "MovieClip"})"), "eip{1..", "bad family"},
        {"script frame 0", doc(R"({"name": "a.B", "kind": "MovieClip", "scripts": {"0": "stop"}})"), "a.B",
         "script frame \"0\" is outside 1..100000"},
        {"script past the frames", doc(R"({"name": "a.B", "kind": "MovieClip", "frames": 10, "scripts": {"11": "stop"}})"),
         "a.B", "script frame 11 is outside the timeline of 10 frames"},
        {"label past the timeline", doc(R"({"name": "a.B", "kind": "MovieClip", "frames": 10, "labels": {"loop": 12}})"),
         "a.B", "label \"loop\" at frame 12 is outside the timeline of 10 frames"},
        {"too many frames", doc(R"({"name": "a.B", "kind": "MovieClip", "frames": 100001})"), "a.B", "outside 1..100000"},
        {"cycle", doc(R"({"name": "a.A", "kind": "MovieClip", "children": [{"name": "b", "type": "a.B"}]},
                        {"name": "a.B", "kind": "MovieClip", "children": [{"name": "a", "type": "a.A"}]})"),
         "a.A", "a cycle of symbol-typed children"},
        {"nesting", doc(R"({"name": "a.Deep", "kind": "MovieClip", "children": [)" + nested(17) + "]}"), "a.Deep",
         "nested over 16 deep"},
        {"bad at", doc(R"({"name": "a.B", "kind": "MovieClip", "children": [{"name": "c", "type": "Shape", "at": [1]}]})"),
         "a.B", "\"at\" is not a list of 2"},
        {"at not a number", doc(R"({"name": "a.B", "kind": "Sprite", "children": [{"name": "c", "type": "Shape", "at": [1, "2"]}]})"),
         "a.B", "\"at\" holds a value that is not a number"},
        {"text of a clip", doc(R"({"name": "a.B", "kind": "Sprite", "children": [{"name": "c", "type": "Shape", "text": "x"}]})"),
         "a.B", "\"text\" is for a TextField"},
        {"align of a clip", doc(R"({"name": "a.B", "kind": "Sprite", "children": [{"name": "c", "type": "Shape", "align": "center"}]})"),
         "a.B", "\"align\" is for a TextField"},
        {"unknown align", doc(R"({"name": "a.B", "kind": "Sprite", "children": [{"name": "t", "type": "TextField", "align": "middle"}]})"),
         "a.B", "\"align\" is not \"left\", \"center\" or \"right\""},
        {"code without class", doc(R"({"name": "NoSuchGame", "kind": "MovieClip", "code": true})"), "NoSuchGame",
         "names no compiled class"},
        {"mask of no child", doc(R"({"name": "a.M", "kind": "MovieClip", "scripts": {"1": {"mask": ["m", "t"]}}})"), "a.M",
         "names no child \"m\""},
        {"too many symbols", doc(R"({"name": "a{1..15000}", "kind": "Sprite"}, {"name": "b{1..5001}", "kind": "Sprite"})"),
         "b5000", "over 20,000 symbols"},
        {"over 4 MiB", doc(R"({"name": "a.B", "kind": "Sprite"})" + std::string(4 << 20, ' ')), "", "over the 4 MiB limit"},
    };
    for (const Case& c : cases) {
        try {
            // Must throw; the failure after it is reached only when the document was accepted, and
            // names the row.
            define(c.document, "lib", "assets/swf/Lib.swf");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const CatalogueError& e) {
            const std::string m = e.message().toUtf8();
            EXPECT_NE(m.find("library \"lib\" (assets/swf/Lib.swf)"), std::string::npos) << c.name << ": " << m;
            if (!c.symbol.empty()) {
                // The index after "symbols[" is left unchecked. A family is reported by the
                // expanded name at fault: ok.Sym and a1 to a15000 make 15001 symbols, so b5000 is
                // number 20001, the first past the cap. A malformed family is reported by its
                // pattern.
                EXPECT_NE(m.find("symbol \"" + c.symbol + "\" (symbols["), std::string::npos) << c.name << ": " << m;
            }
            EXPECT_NE(m.find(c.text), std::string::npos) << c.name << ": " << m;
        }
        // The rows share one registry with no reset between them, so these checks cover what
        // earlier rows might have left too.
        EXPECT_FALSE(rt::getDefinitionByName(u"ok.Sym")) << c.name << ": nothing of the library is defined";
        EXPECT_EQ(registry()->symbolCount(), 0u) << c.name;
    }
    EXPECT_TRUE(registry()->loadedLibraries().empty());
}

// A name given twice in one object keeps its first place and takes the last value, as JSON
// decoding has it.
TEST(SymbolCatalogueTest, ARepeatedMemberKeepsItsPlaceAndTakesTheLastValue) {
    // The first format alone would be refused, so a parse that succeeds already shows that the
    // later value replaced it.
    const assets::LibraryDef lib = SymbolCatalogue::parse(R"({"format": "symbol-catalogue/2", "library": "lib",
        "format": "symbol-catalogue/1", "symbols": [
        {"name": "a.First", "kind": "Sprite", "name": "a.Last"},
        {"name": "a.Clip", "kind": "MovieClip", "labels": {"a": 2, "b": 3, "a": 4},
         "scripts": {"1": "stop", "2": "empty", "1": {"gotoAndPlay": 9, "gotoAndPlay": "b"}}},
        {"name": "a.Bg", "kind": "BitmapData", "size": [1, 1], "size": [4, 5]}]})",
                                                          u"lib");
    ASSERT_EQ(lib.symbols.size(), 3u);
    EXPECT_EQ(lib.symbols[0].name.toUtf8(), "a.Last");
    const assets::SymbolDef& clip = lib.symbols[1];
    ASSERT_EQ(clip.labels.size(), 2u);
    // Label a was given as 2, then b as 3, then a as 4: a stays in front of b but now holds 4.
    EXPECT_EQ(clip.labels[0].first.toUtf8() + std::to_string(clip.labels[0].second), "a4");
    EXPECT_EQ(clip.labels[1].first.toUtf8() + std::to_string(clip.labels[1].second), "b3");
    // The clip gives no frame count, and its timeline reaches the highest frame named, the 4 of
    // label a.
    EXPECT_EQ(clip.frames, 4);
    ASSERT_EQ(clip.scripts.size(), 2u);
    EXPECT_EQ(clip.scripts[0].first, 1);
    // The second entry for frame 1 replaces the stop, and within that entry the label b replaces
    // the number 9.
    EXPECT_EQ(clip.scripts[0].second.kind, assets::FrameAction::Kind::GotoAndPlay);
    EXPECT_EQ(clip.scripts[0].second.target.asString().toUtf8(), "b");
    EXPECT_EQ(clip.scripts[1].second.kind, assets::FrameAction::Kind::Empty);
    // Checks both sides at once: 4 by 5 gives 45, where the first size, 1 by 1, would give 11.
    EXPECT_EQ(lib.symbols[2].width * 10 + lib.symbols[2].height, 45);
}

TEST_F(CatalogueErrorTest, CommentsAndAnEmptyLibraryAreValid) {
    // Both comment styles and a null root are accepted along with the empty symbol list.
    const auto& lib = define(R"(// assets/language/en/swf/LanguageFont.swf: titles and fonts.
{ "format": "symbol-catalogue/1", /* filled by its data issue */ "library": "LanguageFont", "root": null,
  "symbols": [] })",
                             "LanguageFont", "assets/language/en/swf/LanguageFont.swf");
    EXPECT_EQ(lib.symbols, 0u);
    // A library with no symbols still counts as loaded, unlike the refused ones above, which leave
    // this list empty.
    EXPECT_EQ(registry()->loadedLibraries().size(), 1u);
    EXPECT_EQ(census("LanguageFont"), Census{});
}

}  // namespace

// The rich text field's placeholder model: each row builds a field, acts on it (appending,
// replacing, inserting, typing through the input driver) and reads the text, the pictures by
// position (placeholders counted) and the text that would be sent.
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/module/gameUI/chatnew/rtf/SpriteRenderer.h"
#include "game/module/gameUI/chatnew/rtf/TextRenderer.h"
#include "rt/Error.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"

namespace {

using game::module::gameUI::chatnew::rtf::RichTextField;
using P = RichTextField::Picture;

// Writes the pictures as one string to compare: source, at sign and index, with a space between
// entries and nothing for a field without pictures. Two pictures in an empty text read "eip5@0
// eip12@1".
std::string faces(const rt::Ref<RichTextField>& f) {
    std::string out;
    for (const auto& p : f->sprites()) out += (out.empty() ? "" : " ") + p.src.toUtf8() + "@" + std::to_string(p.index);
    return out;
}

class RichTextFieldTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(R"([{"name": "eip{5,9,10,12}", "kind": "Sprite", "bounds": [0, 0, 30, 30]}])");
    }
    rt::Ref<RichTextField> field() {
        auto f = rt::make<RichTextField>();
        f->setName(u"input");
        f->setSize(400, 60);
        return f;
    }
};

struct Row {
    const char* name;
    std::function<void(RichTextField&)> act;
    std::string text, faces, sent;
};

TEST_F(RichTextFieldTest, PlacesAndSends) {
    // Indices given to append count characters of the text alone, while the expected ones count
    // placeholders too. In the unsorted row, "abc" with eip5 at 0 and eip12 and eip9 at 2 becomes
    // placeholder, a, b, placeholder, placeholder, c, so the pictures stand at 0, 3 and 4.
    const std::vector<Row> rows = {
        {"an empty append puts every picture at the end, in order",
         [](RichTextField& f) { f.append(u"", {{u"eip5", 0}, {u"eip12", 0}}); }, "", "eip5@0 eip12@1", "/:05/:12"},
        {"index 5 past a one-character text: at its end", [](RichTextField& f) { f.append(u"a", {{u"eip5", 5}}); }, "a",
         "eip5@1", "a/:05"},
        {"an unsorted list is placed by index; equal indices one after the other",
         [](RichTextField& f) { f.append(u"abc", {{u"eip12", 2}, {u"eip5", 0}, {u"eip9", 2}}); }, "abc",
         "eip5@0 eip12@3 eip9@4", "/:05ab/:12/:09c"},
        {"a, eip5, b, eip12", [](RichTextField& f) { f.append(u"ab", {{u"eip5", 1}, {u"eip12", 2}}); }, "ab",
         "eip5@1 eip12@3", "a/:05b/:12"},
        {"nine has a leading zero", [](RichTextField& f) { f.append(u"", {{u"eip9", 0}}); }, "", "eip9@0", "/:09"},
        {"ten has none", [](RichTextField& f) { f.append(u"", {{u"eip10", 0}}); }, "", "eip10@0", "/:10"},
        {"a name with no number is sent as 00", [](RichTextField& f) { f.append(u"x", {{u"eipface", 1}}); }, "x",
         "eipface@1", "x/:00"},
        {"no pictures: exactly the text", [](RichTextField& f) { f.append(u"plain"); }, "plain", "", "plain"},
        {"a replace over a placeholder removes its picture",
         [](RichTextField& f) {
             // The content is a, placeholder, b, so the range from 1 up to but not including 2
             // covers the placeholder alone.
             f.append(u"ab", {{u"eip5", 1}});
             f.replace(1, 2, u"");
         },
         "ab", "", "ab"},
        {"a replace before a picture moves it; placeholders in the new text are dropped",
         [](RichTextField& f) {
             // U+3000 is the placeholder character and would stand here for a picture that does
             // not exist, so just x, y and z go in. One character leaves and three come, which
             // moves the picture from 1 to 1 - 1 + 3 = 3.
             f.append(u"ab", {{u"eip5", 1}});
             f.replace(0, 1, u"xy\u3000z");
         },
         "xyzb", "eip5@3", "xyz/:05b"},
        {"a registered object inserted twice keeps its first place; the second placeholder is empty",
         [](RichTextField& f) {
             // With an empty source the picture is listed under its class name, which has no
             // number and so is sent as 00. The index -1 means the end; the placeholder added
             // there brings neither a second entry in the list nor a code in the sent text.
             auto same = rt::make<rt::Sprite>();
             f.append(u"ab");
             f.insertSprite(P{u"", 0, false, same}, 1);
             f.insertSprite(P{u"", 0, false, same}, -1);
         },
         "ab", "flash.display::Sprite@1", "a/:00b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto f = field();
        row.act(*f);
        EXPECT_EQ(f->text().toUtf8(), row.text);
        EXPECT_EQ(faces(f), row.faces);
        EXPECT_EQ(f->sendContent().toUtf8(), row.sent);
    }
}

TEST_F(RichTextFieldTest, IndicesScaleAndBadSources) {
    auto f = field();
    f->append(u"a", {{u"eip5", 1}});
    EXPECT_TRUE(f->isSpriteAt(1));
    EXPECT_FALSE(f->isSpriteAt(0));
    // The content is one letter and one placeholder, so its length, 2, is the first index past the
    // end; like -1 it gives false and no error.
    EXPECT_FALSE(f->isSpriteAt(f->contentLength()));
    EXPECT_FALSE(f->isSpriteAt(-1));
    EXPECT_EQ(f->getSprite(1)->width(), 30) << "lineHeight 0 keeps the size";

    auto g = field();
    g->lineHeight = 20;
    g->append(u"", {{u"eip5", 0}});
    EXPECT_EQ(g->getSprite(0)->width(), 20);
    EXPECT_EQ(g->getSprite(0)->height(), 20);

    try {
        // This picture has neither a source nor an object. The error has to come before the
        // content is touched: the length checked below is still the one placeholder.
        g->insertSprite(P{}, 0);
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.message().toUtf8().find("Specific sprite:"), std::string::npos);
        EXPECT_NE(e.message().toUtf8().find("is not a valid display object!"), std::string::npos);
    }
    EXPECT_EQ(g->contentLength(), 1) << "nothing changed";
}

TEST_F(RichTextFieldTest, ExportThenImportKeepsTextAndPositions) {
    auto f = field();
    // The content becomes h, e, placeholder, l, l, o, placeholder, so index 5 of the text is
    // position 6 here. An import that confused the two ways of counting would give different
    // faces.
    f->append(u"hello", {{u"eip5", 2}, {u"eip12", 5}});
    auto g = field();
    g->importXML(f->exportXML());
    EXPECT_EQ(g->text().toUtf8(), "hello");
    EXPECT_EQ(faces(g), faces(f));
    EXPECT_EQ(g->sendContent().toUtf8(), "he/:05llo/:12");
}

TEST_F(RichTextFieldTest, OneDrawingPerFrame) {
    auto f = field();
    // Five appends and a replace are six changes, yet one drawing is expected for them. The
    // replace swaps one character for one, so no picture moves or goes.
    for (int i = 0; i < 5; ++i) f->append(u"ab", {{u"eip5", 1}});
    f->replace(0, 1, u"x");
    EXPECT_EQ(f->spriteRenderer().drawings(), 0) << "never at once";
    EXPECT_EQ(f->spriteRenderer().container()->numChildren(), 0);
    advance(100);
    EXPECT_EQ(f->spriteRenderer().drawings(), 1);
    EXPECT_EQ(f->spriteRenderer().container()->numChildren(), 5);
    advance(100);
    EXPECT_EQ(f->spriteRenderer().drawings(), 1) << "nothing asked, nothing drawn";
    f.reset();
    advance(100);  // destroyed with nothing pending: harmless
    auto g = field();
    g->append(u"", {{u"eip5", 0}});
    g.reset();
    advance(100);  // destroyed with a drawing pending: harmless
}

TEST_F(RichTextFieldTest, AutoScrollDecidesWhereTheViewEnds) {
    for (const bool autoScroll : {false, true}) {
        SCOPED_TRACE(autoScroll ? "on" : "off");
        auto f = field();
        f->setSize(400, 40);
        for (int i = 0; i < 8; ++i) f->append(u"line", {}, true);
        f->textfield()->setScrollV(2);
        f->autoScroll = autoScroll;
        f->append(u"one more", {{u"eip5", 3}}, true);
        ASSERT_GT(f->textfield()->maxScrollV(), 2);
        if (autoScroll) EXPECT_EQ(f->textfield()->scrollV(), f->textfield()->maxScrollV());
        else EXPECT_EQ(f->textfield()->scrollV(), 2);
    }
}

// The caret counts the placeholder: in a, placeholder, b, caret 1 is before the picture and caret
// 2 after it.
struct TypingRow {
    const char* name;
    std::int32_t caret;
    bool backspace;  // else types "x"
    std::string faces, sent;
};

TEST_F(RichTextFieldTest, TypingMovesAndRemovesPictures) {
    const std::vector<TypingRow> rows = {
        {"typing before a face moves it on", 0, false, "eip5@2", "xa/:05b"},
        {"deleting before it moves it back", 1, true, "eip5@0", "/:05b"},
        {"deleting its placeholder removes it", 2, true, "", "ab"},
        {"typing after it leaves it", 2, false, "eip5@1", "a/:05xb"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto stage = rt::Stage::getInstance();
        auto f = field();
        f->setType(RichTextField::INPUT);
        f->append(u"ab", {{u"eip5", 1}});
        stage->addChild(f);
        auto& input = stage->input();
        input.clickOn(u"input.textfield");
        // Set after the click, so that the row's position and not the clicked one is in force when
        // the key arrives.
        f->setCaretIndex(row.caret);
        if (row.backspace) input.key(rt::Keyboard::BACKSPACE);
        else input.type(u"x");
        EXPECT_EQ(faces(f), row.faces);
        EXPECT_EQ(f->sendContent().toUtf8(), row.sent);
        EXPECT_EQ(f->exportXML()->elements(u"sprites")->elements(u"sprite")->length(), row.faces.empty() ? 0u : 1u);
        // The rows share the stage; a field left on it would answer to the same path as the next
        // row's.
        stage->removeChild(f);
    }
}

}  // namespace

// The system's text field: the fitting pass (with the deterministic metrics: 12 px text is
// 6 px per Latin unit and 12 px per ideograph; "..." is 18 px), the format and its style, the
// markup modes and the tool-tip text a text leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/utils/Log.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"
#include "rt/TextFieldAutoSize.h"
#include "rt/TextFieldType.h"
#include "rt/TextLineMetrics.h"
#include "rt/TextFormat.h"
#include "support/UiFixture.h"

using game::components::TextLink;
using game::display::GameTextField;

namespace {

class GameTextFieldTest : public UiFixture {
protected:
    rt::Ref<GameTextField> field() { return rt::make<GameTextField>(); }
    std::vector<std::string> traces;
    void captureTrace() {
        game::utils::Log::setTraceSink([this](const rt::String& l) { traces.push_back(l.toUtf8()); });
    }
};

rt::String repeat(char16_t c, std::size_t n) { return rt::String(std::u16string(n, c)); }

}  // namespace

TEST_F(GameTextFieldTest, TheFittingPass) {
    struct Case {
        const char* name;
        double width;
        double height;      // 0: none
        bool multiline;
        int size;           // 0: the default
        rt::String text;
        rt::String shown;
        bool tipIsWhole;    // else the tip is empty
    };
    const rt::String alpha26 = u"abcdefghijklmnopqrstuvwxyz";
    const std::vector<Case> cases = {
        {"no width: never cut", 0, 0, false, 0, alpha26, alpha26, false},
        // 17 units overflow 100 px; the cut removes 4 (13 + "..." = 96 px).
        {"too long: prefix and marker", 100, 0, false, 0, alpha26, u"abcdefghijklm...", true},
        {"fits: whole", 100, 0, false, 0, u"abcdef", u"abcdef", false},
        // A box shows its width less a 2-px gutter on each side: 60 px of a 64-px box.
        {"exactly as wide as the box shows fits while growing", 64, 0, false, 0, u"abcdefghij", u"abcdefghij", false},
        // As wide as the box itself, its last letter would lie in the gutter: cut, 6 units and
        // the marker (54 px) inside the 56 px shown.
        {"as wide as the box itself: cut", 60, 0, false, 0, u"abcdefghij", u"abcdef...", true},
        // 11 units overflow the 60 px shown; 7 + "..." is exactly 60 px, which does not fit while
        // cutting, and that last attempt stays.
        {"exactly as wide does not fit while cutting", 64, 0, false, 0, u"abcdefghijk", u"abcdefg...", true},
        // At size 40 the ideograph alone (40 px) overflows 30 px; only the marker is left.
        {"first unit overflowing: the marker alone", 30, 0, false, 40, u"中文", u"...", true},
        // 96 px lines of 16 units, two lines 33 px high: a third line overflows 40 px.
        {"multi-line with a height", 100, 40, true, 0, repeat(u'a', 60), repeat(u'a', 29) + u"...", true},
        {"multi-line without a height: never cut", 100, 0, true, 0, repeat(u'a', 60), repeat(u'a', 60), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tf = field();
        if (c.size) tf->setSize(c.size);
        tf->setMultiline(c.multiline);
        if (c.width) tf->setWidth(c.width);
        if (c.height) tf->setHeight(c.height);
        tf->setText(c.text);
        EXPECT_EQ(tf->showText(), c.shown);
        EXPECT_EQ(tf->rt::TextField::text(), c.shown);
        EXPECT_EQ(tf->text(), c.text);
        EXPECT_EQ(tf->toolTip(), c.tipIsWhole ? c.text : rt::String(u""));
        if (c.width) { EXPECT_EQ(tf->width(), c.width); }  // a requested width stays in force
    }
}

// Markup is measured and cut by its visible characters, as the plain rows above count units.
TEST_F(GameTextFieldTest, TheFittingPassInMarkup) {
    struct Case {
        const char* name;
        double width;
        double height;  // 0: none (single line)
        rt::String text;
        rt::String shown;
        rt::String visible;
        rt::String tip;  // the whole visible text of a cut text (escaped for the tip's markup), else empty
    };
    const rt::String alpha26 = u"abcdefghijklmnopqrstuvwxyz";
    const std::vector<Case> cases = {
        {"fits: whole, whatever its tags", 60, 0, u"<font color='#ff0000'>12</font>", u"<font color='#ff0000'>12</font>",
         u"12", u""},
        {"too long: cut inside its element", 100, 0, u"<font color='#ff0000'>" + alpha26 + u"</font>",
         u"<font color='#ff0000'>abcdefghijklm...</font>", u"abcdefghijklm...", alpha26},
        {"nested: the marker in the innermost element, every element closed", 100, 0,
         u"<a href='event:x'>ab<font color='#ff0000'>cdefghijklmnopqrstuvwxyz</font></a>",
         u"<a href='event:x'>ab<font color='#ff0000'>cdefghijklm...</font></a>", u"abcdefghijklm...", alpha26},
        {"cut at an element's end: later text left out", 100, 0, u"<b>abcdefghijklm</b>nopqrstuvwxyz",
         u"<b>abcdefghijklm...</b>", u"abcdefghijklm...", alpha26},
        {"a character reference is one character", 100, 0, u"x&amp;yzabcdefghijklmnopqrstuvwxyz",
         u"x&amp;yzabcdefghi...", u"x&yzabcdefghi...", u"x&amp;yzabcdefghijklmnopqrstuvwxyz"},
        {"first character overflowing: the marker alone", 30, 0, u"<font size='40'>中文</font>",
         u"<font size='40'>...</font>", u"...", u"中文"},
        {"multi-line with a height", 100, 40, u"<b>" + repeat(u'a', 60) + u"</b>",
         u"<b>" + repeat(u'a', 29) + u"...</b>", repeat(u'a', 29) + u"...", repeat(u'a', 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tf = field();
        tf->setTextType(u"htmlText");
        tf->setMultiline(c.height > 0);
        tf->setWidth(c.width);
        if (c.height) tf->setHeight(c.height);
        tf->setText(c.text);
        EXPECT_EQ(tf->showText(), c.shown);
        EXPECT_EQ(tf->rt::TextField::text(), c.visible);
        EXPECT_EQ(tf->text(), c.text);
        EXPECT_EQ(tf->toolTip(), c.tip);
    }
    // A single markup assignment on a plain field fits the same way.
    auto once = field();
    once->setWidth(60);
    once->setHtmlText(u"<font color='#ff0000'>12</font>");
    EXPECT_EQ(once->rt::TextField::text(), u"12");
    EXPECT_EQ(once->toolTip(), u"");
}

TEST_F(GameTextFieldTest, NoFittingWithoutEllipsisOrInInputFields) {
    auto off = field();
    off->ellipsis = false;
    off->setWidth(30);
    auto input = field();
    input->setType(rt::TextFieldType::INPUT);
    EXPECT_FALSE(input->ellipsis);
    input->setWidth(30);
    for (auto& tf : {off, input}) {
        tf->setText(u"abcdefghijklmnop");
        EXPECT_EQ(tf->showText(), u"abcdefghijklmnop");
        EXPECT_EQ(tf->toolTip(), u"");
    }
    EXPECT_EQ(input->text(), u"abcdefghijklmnop");  // an input field reads its own text
}

// A field auto-sized from its centre or right edge, with a set width, keeps its text where the
// first text put it however often the text or its format changes (a caption counting down every
// second): the set width comes back after each text and each format change (a link's hover and
// press styles), but the text's anchor does not creep.
TEST_F(GameTextFieldTest, AnAutoSizedFieldsTextKeepsItsAnchor) {
    struct Case {
        const char16_t* autoSize;
        double anchor;  // in the box from -15 to 65: the text's left edge, centre or right edge
    };
    const Case cases[] = {
        {rt::TextFieldAutoSize::LEFT, -13},
        {rt::TextFieldAutoSize::CENTER, 25},
        {rt::TextFieldAutoSize::RIGHT, 63},
    };
    for (const Case& c : cases) {
        const rt::String mode = c.autoSize;
        SCOPED_TRACE(mode.toUtf8());
        auto tf = field();
        tf->setX(-15);
        tf->setWidth(80);
        tf->setAutoSize(mode);
        const auto anchor = [&] {
            const auto line = tf->getLineMetrics(0);
            const double left = tf->x() + line->x;
            return mode == rt::TextFieldAutoSize::LEFT     ? left
                   : mode == rt::TextFieldAutoSize::CENTER ? left + line->width / 2
                                                           : left + line->width;
        };
        tf->setText(u"abcd");
        const double x = tf->x();
        EXPECT_EQ(tf->width(), 80);
        EXPECT_DOUBLE_EQ(anchor(), c.anchor);
        const rt::String texts[] = {u"abcdefgh", u"", u"a", u"abcdefghijklmnopqrstuvwxyz", u"abcd"};
        for (int round = 0; round < 12; ++round) {
            for (const rt::String& t : texts) {
                tf->setText(t);
                if (!t.isEmpty()) { EXPECT_DOUBLE_EQ(anchor(), c.anchor) << t.toUtf8(); }
            }
            tf->setColor(0xFF0000);  // a format change fits the box again
            EXPECT_DOUBLE_EQ(anchor(), c.anchor);
            EXPECT_EQ(tf->width(), 80);
            tf->setHtmlText(u"<b>ab</b>cd");
            EXPECT_DOUBLE_EQ(anchor(), c.anchor);
            tf->setText(u"abcd");
        }
        EXPECT_DOUBLE_EQ(tf->x(), x);
        EXPECT_EQ(tf->width(), 80);

        // A width set later is the box the next text is anchored in.
        tf->setX(0);
        tf->setWidth(200);
        tf->setText(u"ab");
        tf->setText(u"abcd");
        const double moved = mode == rt::TextFieldAutoSize::LEFT ? 2 : mode == rt::TextFieldAutoSize::CENTER ? 100 : 198;
        EXPECT_DOUBLE_EQ(anchor(), moved);
        EXPECT_EQ(tf->width(), 200);
    }
}

TEST_F(GameTextFieldTest, TheFittingPassIsBounded) {
    captureTrace();
    auto tf = field();
    tf->setWidth(10000);
    const rt::String text = repeat(u'a', 1200);
    tf->setText(text);
    // 1001 growing steps, then the trace, and the step that wrote it still completes.
    EXPECT_EQ(tf->showText().length(), 1002u);
    ASSERT_EQ(traces.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(traces[i], "GameTextField set text 死循环 请检查！！！" + text.toUtf8());
    EXPECT_EQ(traces[3], "=========================！！！");
}

TEST_F(GameTextFieldTest, NullAndNaNAreTheEmptyText) {
    auto tf = field();
    tf->setText(u"x");
    tf->setText(rt::String());
    EXPECT_EQ(tf->text(), u"");
    tf->setText(u"x");
    rt::setProperty(*tf, u"text", rt::Value(u"NaN"));
    EXPECT_EQ(tf->text(), u"");
    EXPECT_EQ(tf->rt::TextField::text(), u"");
}

TEST_F(GameTextFieldTest, TheStyleSkipsFalsyValuesButAppliesPresentFlags) {
    auto tf = field();
    tf->setColor(0xFF);
    tf->setSize(14);
    tf->setBold(true);
    tf->setUnderline(true);
    setStyle("s", R"({"color": 0, "size": 0, "leading": 0, "bold": false, "underline": false, "align": "center"})");
    tf->setStyle(config->getStyle(u"s"));
    auto f = tf->defaultTextFormat();
    EXPECT_EQ(f->color, 0xFFu);
    EXPECT_EQ(f->size, 14);
    EXPECT_EQ(f->leading, 3);
    EXPECT_EQ(f->bold, false);
    EXPECT_EQ(f->underline, false);
    EXPECT_EQ(f->align, u"center");
    tf->setStyle(rt::Value(rt::null));  // no style: nothing changes
    EXPECT_EQ(tf->size(), 14);
}

TEST_F(GameTextFieldTest, ANewFieldCarriesTheConfiguredStyleOrTheDefaults) {
    EXPECT_EQ(field()->size(), 12);
    EXPECT_EQ(field()->leading(), 3);
    setStyle("gameTextField", R"({"size": 14, "color": 1193046, "font": "Serif"})");
    auto tf = field();
    EXPECT_EQ(tf->size(), 14);
    EXPECT_EQ(tf->color(), 0x123456u);
    EXPECT_EQ(tf->defaultTextFormat()->font, u"Serif");
}

// Every redraw after the text keeps the way it was set: markup from setHtmlText stays rendered
// (its visible text and its link, a cut one too), and a plain text stays literal.
TEST_F(GameTextFieldTest, ARedrawKeepsTheWayTheTextWasSet) {
    setStyle("restyle", R"({"color": 255, "size": 14, "bold": true})");
    struct Case {
        const char* name;
        std::function<void(GameTextField&)> redraw;
        bool textLink;  // the field is a text link (its pointer states restyle it)
    };
    const std::vector<Case> cases = {
        {"colour", [](GameTextField& f) { f.setColor(0xFF0000); }, false},
        {"font", [](GameTextField& f) { f.setFont(u"Serif"); }, false},
        {"bold", [](GameTextField& f) { f.setBold(true); }, false},
        {"size", [](GameTextField& f) { f.setSize(13); }, false},
        {"leading", [](GameTextField& f) { f.setLeading(6); }, false},
        {"alignment", [](GameTextField& f) { f.setAlign(u"center"); }, false},
        {"underline", [](GameTextField& f) { f.setUnderline(true); }, false},
        {"style", [this](GameTextField& f) { f.setStyle(config->getStyle(u"restyle")); }, false},
        {"format re-applied", [](GameTextField& f) { f.showCurrentText(); }, false},
        {"resize", [](GameTextField& f) {
             f.setWidth(f.width() + 40);
             f.setHeight(30);
         }, false},
        {"whole text read", [](GameTextField& f) { f.superText(); }, false},
        {"a link's pointer over it", [](GameTextField& f) { static_cast<TextLink&>(f).mouseOver(); }, true},
    };
    const rt::String markup = u"<a href='event:go'>abcdefghijklmnop</a>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto make = [&c](double width) {
            rt::Ref<GameTextField> f = c.textLink ? rt::Ref<GameTextField>(rt::make<TextLink>()) : rt::make<GameTextField>();
            f->setWidth(width);
            return f;
        };
        // Whole, and cut by the fitting pass: 11 units overflow the 60 px a 64-px box shows, 7 and
        // the marker stay.
        for (const auto& [width, visible] : {std::pair{200.0, u"abcdefghijklmnop"}, std::pair{64.0, u"abcdefg..."}}) {
            SCOPED_TRACE(width);
            auto html = make(width);
            html->setHtmlText(markup);
            c.redraw(*html);
            EXPECT_EQ(html->rt::TextField::text(), visible);
            EXPECT_EQ(html->linkAt(0), u"event:go");
            EXPECT_EQ(html->linkAt(6), u"event:go");
            EXPECT_EQ(html->text(), markup);
        }
        auto plain = make(400);
        plain->setText(markup);
        c.redraw(*plain);
        EXPECT_EQ(plain->rt::TextField::text(), markup);
        EXPECT_EQ(plain->linkAt(0), u"");
    }
}

// The next text decides again: setText after markup shows it literal, setHtmlText on a plain
// field renders it; textType "htmlText" renders every later setText and re-sets the present one.
TEST_F(GameTextFieldTest, TheNextTextDecidesTheWay) {
    auto tf = field();
    tf->setHtmlText(u"<b>x</b>");
    tf->setText(u"<b>y</b>");
    tf->setColor(0xFF0000);
    EXPECT_EQ(tf->rt::TextField::text(), u"<b>y</b>");
    EXPECT_EQ(tf->textType(), u"text");

    auto html = field();
    html->setText(u"<b>y</b>");
    html->setTextType(u"htmlText");
    EXPECT_EQ(html->rt::TextField::text(), u"y");
    html->setText(u"<b>z</b>");
    html->setColor(0xFF0000);
    EXPECT_EQ(html->rt::TextField::text(), u"z");
    EXPECT_EQ(html->text(), u"<b>z</b>");
    EXPECT_EQ(html->superText(), u"z");
    EXPECT_EQ(html->rt::TextField::textColor(), 0xFF0000u);
}

TEST_F(GameTextFieldTest, ToolTips) {
    auto owned = field();
    owned->defaultToolTip = true;
    owned->setToolTip(u"mine");
    owned->setWidth(30);
    owned->setText(u"a long text that is cut");
    EXPECT_EQ(owned->toolTip(), u"mine");

    setText("tip1", "From the table");
    auto byId = field();
    byId->setToolTipID(u"tip1");
    byId->setText(u"short");
    EXPECT_EQ(byId->toolTip(), u"From the table");

    // Each text registers the field with the panel: a tip gives it the pointer listeners, an
    // empty tip takes them away.
    auto cut = field();
    cut->setWidth(30);
    cut->setText(u"a long text that is cut");
    EXPECT_TRUE(cut->hasEventListener(rt::MouseEvent::ROLL_OVER));
    cut->setText(u"ok");
    EXPECT_FALSE(cut->hasEventListener(rt::MouseEvent::ROLL_OVER));
    EXPECT_EQ(cut->toolTipStyle(), u"toolTip1");
}

TEST_F(GameTextFieldTest, StrokeIsOneOutlineFilter) {
    auto tf = field();
    tf->setStroke(0x112233);
    ASSERT_EQ(tf->filterList().size(), 1u);
    auto glow = rt::as<rt::GlowFilter>(tf->filterList()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0x112233u);
}

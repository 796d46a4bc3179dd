// Text fields: the metric model, wrapping, auto-sizing, the HTML subset, formats over ranges,
// links and input editing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rt/HtmlText.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/TextFieldAutoSize.h"
#include "rt/TextFieldType.h"
#include "rt/TextFormat.h"
#include "rt/TextLineMetrics.h"
#include "rt/TextMetrics.h"

using namespace rt;

namespace {

// The default argument is an empty text rather than a null one, because setText throws TypeError
// on null. The field keeps the default format of size 12 and its box of 100 by 100, on which the
// expected numbers of the callers rest.
Ref<TextField> field(const String& text = u"") {
    auto tf = make<TextField>();
    tf->setText(text);
    return tf;
}

// ---- the metric model ------------------------------------------------------------------

struct MetricCase {
    const char16_t* text;
    double size;
    double letterSpacing;
    // Size of the text alone, without the gutters of 2 pixels a side that an auto-sized box adds
    // around it.
    double width, height;
    int lines;
};

TEST(TextFieldMetrics, WidthHeightAndLinesFollowTheModel) {
    const MetricCase cases[] = {
        {u"Hello", 12, 0, 30, 15, 1},        // 5 × 6
        {u"你好", 12, 0, 24, 15, 1},          // 2 × 12: full size above 255
        {u"ab你", 12, 0, 24, 15, 1},          // mixed
        {u"\u00e9\u00ff", 12, 0, 12, 15, 1},  // ≤ 255 is half size even outside ASCII
        {u"Hi", 20, 0, 20, 25, 1},
        {u"abc", 12, 2, 24, 15, 1},          // letterSpacing per unit
        {u"a\nbb", 12, 0, 12, 30, 2},         // widest line
        {u"a\r\n\rb", 12, 0, 6, 45, 3},       // "\r\n" is one break
        {u"a\r", 12, 0, 6, 30, 2},            // a trailing break opens an empty line
        {u"", 12, 0, 0, 0, 1},
    };
    for (const MetricCase& c : cases) {
        SCOPED_TRACE(String(c.text));
        auto tf = make<TextField>();
        TextFormat f;
        f.size = c.size;
        f.letterSpacing = c.letterSpacing;
        // The default format has to be set before the text, because a text takes the default in
        // force when it is set; changing it afterwards leaves existing characters alone.
        tf->setDefaultTextFormat(make<TextFormat>(f));
        tf->setText(c.text);
        EXPECT_DOUBLE_EQ(tf->textWidth(), c.width);
        EXPECT_DOUBLE_EQ(tf->textHeight(), c.height);
        EXPECT_EQ(tf->numLines(), c.lines);
    }
}

TEST(TextFieldMetrics, LeadingAddsBetweenLinesAndLineBreaksReadBackAsCR) {
    auto tf = make<TextField>();
    TextFormat f;
    f.leading = 3;
    tf->setDefaultTextFormat(make<TextFormat>(f));
    tf->setText(u"a\nb\nc");
    EXPECT_EQ(tf->text(), String(u"a\rb\rc"));
    EXPECT_DOUBLE_EQ(tf->textHeight(), 3 * 15 + 2 * 3);
    EXPECT_DOUBLE_EQ(tf->getLineMetrics(0)->height, 18);
    EXPECT_DOUBLE_EQ(tf->getLineMetrics(0)->ascent, 12);
    EXPECT_DOUBLE_EQ(tf->getLineMetrics(0)->descent, 3);
}

TEST(TextFieldMetrics, DefaultFormatIsTheDefaultOfThePlatform) {
    auto f = make<TextField>()->defaultTextFormat();
    EXPECT_EQ(f->font, String(u"Times New Roman"));
    EXPECT_EQ(f->size, 12);
    EXPECT_EQ(f->color, 0u);
    EXPECT_EQ(f->bold, false);
    EXPECT_EQ(f->align, String(u"left"));
    // Every new field starts from the same state, whatever an earlier field was given.
    auto changed = make<TextField>();
    auto big = make<TextFormat>();
    big->font = u"Arial";
    big->size = 30;
    changed->setDefaultTextFormat(big);
    changed->setAutoSize(TextFieldAutoSize::RIGHT);
    changed->setType(TextFieldType::INPUT);
    // Created only after the other field was altered: a default format or option held in common by
    // all fields would show up here as Arial, 30 or an input type.
    auto fresh = make<TextField>();
    EXPECT_EQ(fresh->defaultTextFormat()->font, String(u"Times New Roman"));
    EXPECT_EQ(fresh->defaultTextFormat()->size, 12);
    EXPECT_EQ(fresh->autoSize(), String(TextFieldAutoSize::NONE));
    EXPECT_EQ(fresh->type(), String(TextFieldType::DYNAMIC));
    EXPECT_EQ(fresh->antiAliasType(), String(u"normal"));
}

TEST(TextFieldMetrics, CharBoundariesAndLineQueries) {
    // The break is stored as one unit, so the indices are a 0, b 1, break 2, c 3, d 4. The second
    // line starts at 3, and its characters sit at y 2 + 15 = 17.
    auto tf = field(u"ab\ncd");
    auto r = tf->getCharBoundaries(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, 8);  // gutter + one half-size unit
    EXPECT_EQ(r->y, 2);
    EXPECT_EQ(r->width, 6);
    EXPECT_EQ(r->height, 15);
    EXPECT_EQ(tf->getCharBoundaries(4)->y, 17);
    EXPECT_FALSE(tf->getCharBoundaries(2));  // the paragraph break
    EXPECT_FALSE(tf->getCharBoundaries(5));
    EXPECT_FALSE(tf->getCharBoundaries(-1));

    EXPECT_EQ(tf->getLineOffset(1), 3);
    // The break belongs to the line it ends, so the first line is three units long though it shows
    // two.
    EXPECT_EQ(tf->getLineLength(0), 3);
    EXPECT_EQ(tf->getLineText(0), String(u"ab\r"));
    EXPECT_EQ(tf->getLineText(1), String(u"cd"));
    EXPECT_EQ(tf->getLineIndexOfChar(4), 1);
    // An index or point that hits nothing gives -1, and a character without a box gives null,
    // whereas a line number out of range throws RangeError.
    EXPECT_EQ(tf->getLineIndexOfChar(9), -1);
    EXPECT_EQ(tf->getCharIndexAtPoint(9, 20), 4);
    EXPECT_EQ(tf->getCharIndexAtPoint(60, 20), -1);
    EXPECT_EQ(tf->getFirstCharInParagraph(4), 3);
    EXPECT_EQ(tf->getParagraphLength(0), 3);
    EXPECT_THROW(tf->getLineText(2), RangeError);
    EXPECT_THROW(tf->getLineOffset(-1), RangeError);
    EXPECT_THROW(tf->getLineMetrics(7), RangeError);
}

TEST(TextFieldMetrics, ScrollingFollowsTheBoxHeight) {
    auto tf = field(u"1\n2\n3\n4\n5\n6");
    // The gutters take 4 of the 34 pixels. Scroll positions are line numbers from 1, so with six
    // lines and two visible the last useful one is 6 - 2 + 1 = 5, and the bottom line is always
    // the top one plus 1 while the box has this height.
    tf->setHeight(4 + 2 * 15);  // two lines visible
    EXPECT_EQ(tf->numLines(), 6);
    EXPECT_EQ(tf->maxScrollV(), 5);
    EXPECT_EQ(tf->scrollV(), 1);
    EXPECT_EQ(tf->bottomScrollV(), 2);
    tf->setScrollV(4);
    EXPECT_EQ(tf->bottomScrollV(), 5);
    // Index 6 is the "4", since each digit before it brings a break with it. Character boxes and
    // hit points are both relative to the scrolled view, so the line at the top is at the gutter
    // again.
    EXPECT_EQ(tf->getCharBoundaries(6)->y, 2);  // line 4 shown at the top
    EXPECT_EQ(tf->getCharIndexAtPoint(3, 3), 6);
    tf->setScrollV(99);
    EXPECT_EQ(tf->scrollV(), 5);
    // All six lines fit now, so the scroll position must come down with its maximum and not stay
    // at 5.
    tf->setHeight(200);
    EXPECT_EQ(tf->maxScrollV(), 1);
    EXPECT_EQ(tf->scrollV(), 1);
}

// ---- wrapping and sizing ---------------------------------------------------------------

struct WrapCase {
    const char16_t* text;
    double width;
    // Expected text of each line as getLineText returns it, with the hanging spaces and the break
    // that belong to it. Joined together, the lines give back the whole text.
    std::vector<const char16_t*> lines;
};

// A line breaks after a space if it can, and inside a word only where the word alone exceeds the
// line: "ab aaaaaaaa" first leaves "ab " and then splits the long word 6 + 2. Even a box narrower
// than its gutters puts at least one unit on each line, so the layout always advances.
TEST(TextFieldLayout, WordWrapLineCounts) {
    // A box of 40 leaves 36 pixels: six half-size units or three full-size ones.
    const WrapCase cases[] = {
        {u"aaa bbb ccc", 40, {u"aaa ", u"bbb ", u"ccc"}},
        {u"aaa bb", 40, {u"aaa bb"}},
        {u"aaaaaaaaaaaaaa", 40, {u"aaaaaa", u"aaaaaa", u"aa"}},  // a long word breaks by unit
        {u"ab aaaaaaaa", 40, {u"ab ", u"aaaaaa", u"aa"}},
        {u"一二三四五六七", 40, {u"一二三", u"四五六", u"七"}},
        {u"ab一二三", 40, {u"ab一二", u"三"}},
        {u"aaa   bbb", 40, {u"aaa   ", u"bbb"}},  // spaces hang at the wrap
        {u"aa\nbbbbbbbb", 40, {u"aa\r", u"bbbbbb", u"bb"}},
        {u"wide text", 1, {u"w", u"i", u"d", u"e ", u"t", u"e", u"x", u"t"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(String(c.text));
        auto tf = make<TextField>();
        tf->setWordWrap(true);
        tf->setWidth(c.width);
        tf->setText(c.text);
        // Stops the test if the count differs, as getLineText throws RangeError for a line that
        // does not exist and would hide the real mismatch.
        ASSERT_EQ(tf->numLines(), static_cast<int>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(tf->getLineText(static_cast<int>(i)), String(c.lines[i]));
    }
    auto plain = field(u"aaa bbb ccc");
    plain->setWidth(40);
    EXPECT_EQ(plain->numLines(), 1);  // no wrapping without wordWrap
}

TEST(TextFieldLayout, HangingSpacesDoNotCountInTheWidth) {
    auto tf = make<TextField>();
    tf->setWordWrap(true);
    tf->setWidth(40);
    tf->setText(u"aaa bbb");
    EXPECT_EQ(tf->numLines(), 2);
    // Only the three letters count, 3 × 6 = 18; with the space hanging at the wrap the first line
    // would measure 24.
    EXPECT_DOUBLE_EQ(tf->textWidth(), 18);
}

struct AutoSizeCase {
    const char16_t* mode;
    double x;  // "abcd" (width 28) in a box of 100 at x 50, then auto-sized
};

// Fitting takes the box from 100 to 4 × 6 + 4 = 28 pixels, and the mode decides which edge stays:
// the left one at 50, the centre at 100 or the right one at 150. That gives an x of 50, 86 or 122.
TEST(TextFieldLayout, AutoSizeFitsTheBoxAndKeepsTheAnchoredEdge) {
    const AutoSizeCase cases[] = {
        {TextFieldAutoSize::LEFT, 50},
        {TextFieldAutoSize::CENTER, 50 + (100 - 28) / 2.0},
        {TextFieldAutoSize::RIGHT, 50 + 100 - 28},
    };
    for (const AutoSizeCase& c : cases) {
        SCOPED_TRACE(String(c.mode));
        auto tf = field(u"abcd");
        tf->setX(50);
        tf->setAutoSize(c.mode);
        EXPECT_DOUBLE_EQ(tf->width(), 28);
        EXPECT_DOUBLE_EQ(tf->height(), 19);
        EXPECT_DOUBLE_EQ(tf->x(), c.x);
        // The anchor holds as the text changes.
        double right = tf->x() + tf->width(), centre = tf->x() + tf->width() / 2, left = tf->x();
        // Four more units widen the box by 24 to 52. With the right edge held at 150, x goes from
        // 122 to 98; with the centre held at 100, from 86 to 74.
        tf->setText(u"abcdefgh");
        EXPECT_DOUBLE_EQ(tf->width(), 52);
        const String mode = c.mode;
        // Measures how far the anchored edge or centre has moved since before the change: 52 is
        // the new width and 26 half of it. The mode is compared as a String, by text, since == on
        // two char16_t pointers would compare addresses.
        const double kept = mode == TextFieldAutoSize::LEFT     ? tf->x() - left
                            : mode == TextFieldAutoSize::CENTER ? tf->x() + 26 - centre
                                                                : tf->x() + 52 - right;
        EXPECT_DOUBLE_EQ(kept, 0);
    }
    auto empty = make<TextField>();
    empty->setAutoSize(TextFieldAutoSize::LEFT);
    EXPECT_EQ(empty->width(), 4);  // an empty text measures 0: gutters only
    EXPECT_EQ(empty->height(), 4);
    auto none = field(u"abcd");
    EXPECT_EQ(none->width(), 100);
    EXPECT_EQ(none->height(), 100);
    // An unknown mode name is refused at once and not stored to fail during a later layout.
    EXPECT_THROW(none->setAutoSize(u"top"), ArgumentError);
}

// An auto-sized field moves its lines to the new box instead of laying the text out again:
// the moved layout must be the one a fresh layout in that box gives.
TEST(TextFieldLayout, LinesMovedToANewBoxMatchAFreshLayout) {
    const char16_t* aligns[] = {u"left", u"center", u"right", u"justify"};
    const char16_t* texts[] = {u"", u"abcd", u"ab\rcdefg", u"abc\r", u"\r\rx"};
    for (const char16_t* align : aligns) {
        for (const char16_t* t : texts) {
            SCOPED_TRACE(String(align) + u" / " + String(t));
            // Margins and an indent are set so that a move has to account for them as well as for
            // the alignment; with zeros, a move that forgot them would still pass.
            FormatSpec f;
            f.align = align;
            f.leftMargin = 3;
            f.rightMargin = 2;
            f.indent = 5;
            StyledText text;
            text.append(t, f);
            TextLayout moved = layoutText(text, f, LayoutOptions{100});
            placeInBox(moved, text, f, 37);
            const TextLayout fresh = layoutText(text, f, LayoutOptions{37});
            // The loop below indexes both lists by the same i, so a differing count has to end the
            // test first.
            ASSERT_EQ(moved.lines.size(), fresh.lines.size());
            for (std::size_t i = 0; i < fresh.lines.size(); ++i) EXPECT_DOUBLE_EQ(moved.lines[i].x, fresh.lines[i].x) << i;
            EXPECT_EQ(moved.unitX, fresh.unitX);
            EXPECT_DOUBLE_EQ(moved.textWidth, fresh.textWidth);
            // Moved again (whatever boxes it passed through): exactly a fresh layout there.
            placeInBox(moved, text, f, 53.3);
            // Compared exactly, on the third box in a row: positions have to follow from the box
            // itself, as adding up the differences between boxes could leave rounding errors
            // behind.
            EXPECT_EQ(moved.unitX, layoutText(text, f, LayoutOptions{53.3}).unitX);
        }
    }
    // Through the field: a centred, auto-sized field places its characters as a fresh one does.
    auto grown = make<TextField>();
    auto format = make<TextFormat>();
    format->align = u"center";
    grown->setDefaultTextFormat(format);
    grown->setAutoSize(TextFieldAutoSize::LEFT);
    grown->setText(u"ab");
    // The longer second line widens the box from 16 to 40, so the first line, whose own text did
    // not change, has to be centred anew: its x becomes 2 + (36 - 12) / 2 = 14.
    grown->setText(u"ab\rcdefgh");
    auto fresh = make<TextField>();
    fresh->setDefaultTextFormat(format);
    fresh->setText(u"ab\rcdefgh");
    // The fresh field is not auto-sized. Giving it the fitted width by hand puts both texts in the
    // same box, so a difference can only come from how the lines were placed.
    fresh->setWidth(grown->width());
    for (int i : {0, 1, 3, 8})  // 2 is the paragraph break, which has no box
        EXPECT_EQ(grown->getCharBoundaries(i)->x, fresh->getCharBoundaries(i)->x) << i;
}

// Measuring on demand: a field read after every step (each change measured at once) and one
// read only at the end give the same box, position, measures, lines and character boxes.
struct MeasureStep {
    // Only names the step in the failure trace, where a whole sequence is printed as a list of
    // such words.
    const char* what;
    // Takes the field as an argument because the same step is run on two fields. It must depend on
    // nothing but that field, or the two would differ for reasons other than when they were
    // measured.
    std::function<void(TextField&)> apply;
};

// The defaulted == compares each member in turn, the doubles exactly and the vectors by length and
// content. A member added here takes part by itself but must also be filled in by measuresOf.
struct Measures {
    double x, width, height, boxWidth, boxHeight, textWidth, textHeight, maxScrollH;
    std::int32_t numLines, maxScrollV, bottomScrollV;
    std::vector<double> lineX, charX, charY;
    bool operator==(const Measures&) const = default;
};

// Takes the snapshot by calling the getters, and those reads are what makes a field measure
// itself. The first values are matched to the members by position, so their order must follow the
// declaration.
Measures measuresOf(const TextField& tf) {
    Measures m{tf.x(), tf.width(), tf.height(), tf.boxWidth(), tf.boxHeight(), tf.textWidth(),
               tf.textHeight(), tf.maxScrollH(), tf.numLines(), tf.maxScrollV(), tf.bottomScrollV(), {}, {}, {}};
    for (std::int32_t i = 0; i < tf.numLines(); ++i) m.lineX.push_back(tf.getLineMetrics(i)->x);
    // Paragraph breaks and other units without a box are skipped, so these vectors can be shorter
    // than the text; a box that appears or vanishes changes their length and fails the comparison.
    for (std::int32_t i = 0; i < tf.length(); ++i)
        if (auto r = tf.getCharBoundaries(i)) {
            m.charX.push_back(r->x);
            m.charY.push_back(r->y);
        }
    return m;
}

// Returns a step that sets only size and alignment as the default format. The format is created
// inside the lambda, so the two fields never share one object. The pointer is captured as it is,
// so pass a literal or something else that outlives the step.
std::function<void(TextField&)> format(double size, const char16_t* align) {
    return [size, align](TextField& tf) {
        auto f = make<TextFormat>();
        f->size = size;
        f->align = align;
        tf.setDefaultTextFormat(f);
    };
}

// A field may put off fitting its box, but then it must settle the pending fit before any change
// that would alter its outcome. Each sequence runs on two fields, one read after every step and
// one read only at the end, and the order of the steps is what is being tested.
TEST(TextFieldLayout, MeasuringOnDemandGivesWhatMeasuringAtEveryChangeGives) {
    using S = MeasureStep;
    const S left{"left", [](TextField& tf) { tf.setAutoSize(TextFieldAutoSize::LEFT); }};
    const S text{"text", [](TextField& tf) { tf.setText(u"abc def"); }};
    const S longer{"longer", [](TextField& tf) { tf.setText(u"abcdefgh ijk\rlm"); }};
    const S html{"html", [](TextField& tf) { tf.setHtmlText(u"<font size='20'>ab</font> cd<br/>e"); }};
    const S big{"format 16 right", format(16, u"right")};
    const S centred{"format 10 center", format(10, u"center")};
    const S width{"width 30", [](TextField& tf) { tf.setWidth(30); }};
    const S height{"height 20", [](TextField& tf) { tf.setHeight(20); }};
    const S wrap{"wrap", [](TextField& tf) { tf.setWordWrap(true); }};
    const S unwrap{"unwrap", [](TextField& tf) { tf.setWordWrap(false); }};
    const S x{"x 40", [](TextField& tf) { tf.setX(40); }};
    const S scale{"scale 2", [](TextField& tf) { tf.setScaleX(2); }};
    const S append{"append", [](TextField& tf) { tf.appendText(u" more words"); }};
    const S range{"range", [](TextField& tf) {
        auto f = make<TextFormat>();
        f->size = 30;
        // The end is limited to the length because setTextFormat throws RangeError for a range
        // that reaches past the text.
        tf.setTextFormat(f, 0, std::min(2, tf.length()));
    }};
    const S password{"password", [](TextField& tf) { tf.setDisplayAsPassword(true); }};
    const S none{"none", [](TextField& tf) { tf.setAutoSize(TextFieldAutoSize::NONE); }};
    // Here a skipped fit would be lost for good: "abc def" is 46 wide, so centring moves x by (100
    // - 46) / 2 = 27. If the mode then changes to "left" before that fit is made, the new anchor
    // would be taken from the wrong x.
    const S centre{"center", [](TextField& tf) { tf.setAutoSize(TextFieldAutoSize::CENTER); }};
    const S right{"right", [](TextField& tf) { tf.setAutoSize(TextFieldAutoSize::RIGHT); }};
    const S empty{"empty", [](TextField& tf) { tf.setText(u""); }};
    const std::vector<std::vector<S>> sequences = {
        {left, text, longer, html},
        {left, big, text, centred, longer},
        {text, left, width},  // a width set after an unread text: the fit comes before it
        {text, left, width, longer},
        {left, text, height},
        {left, text, height, longer},
        {left, wrap, width, longer, unwrap, text},
        {left, text, wrap},  // wrapping keeps the width the unwrapped fit gave
        {left, text, wrap, longer},
        {left, x, scale, text, longer, width, append},
        {left, longer, range, password, append},
        {left, longer, none},  // the fit owed under "left" is made before "none"
        {left, longer, none, text},
        {left, text, centre, longer, right, html},
        {centre, text, left, longer, empty},
        {wrap, width, left, html, append, centred},
        {left, empty, big, empty},
    };
    for (const std::vector<S>& steps : sequences) {
        std::string trace;
        for (const S& step : steps) trace += std::string(step.what) + " ";
        SCOPED_TRACE(trace);
        auto eager = make<TextField>();
        auto lazy = make<TextField>();
        for (const S& step : steps) {
            // The read that follows is made for its effect alone: it forces this field to lay out
            // now, and the values are dropped. The other field gets the same step and stays unread
            // until the end.
            step.apply(*eager);
            (void)measuresOf(*eager);
            step.apply(*lazy);
        }
        // Measures has no way to print itself, so the test asks only whether the two are equal and
        // leaves it to the trace to name the sequence.
        EXPECT_TRUE(measuresOf(*lazy) == measuresOf(*eager));
        EXPECT_TRUE(measuresOf(*lazy) == measuresOf(*eager));  // a second read measures nothing new
    }
}

// What is measured follows the latest change: the text, a format, the width and the wrapping.
TEST(TextFieldLayout, MeasuresFollowEachChange) {
    auto tf = make<TextField>();
    tf->setAutoSize(TextFieldAutoSize::LEFT);
    tf->setText(u"abcd");
    tf->setText(u"abcdefgh");
    EXPECT_EQ(tf->textWidth(), 48);
    EXPECT_EQ(tf->width(), 52);
    EXPECT_EQ(tf->height(), 19);
    // The helper returns a step, which is applied to this field straight away.
    format(20, u"left")(*tf);  // the default format: not the text already there
    EXPECT_EQ(tf->textWidth(), 48);
    tf->setText(u"ab");
    // Only the new text takes size 20: two units of 10 are 20 wide, and one line of 25 plus the
    // gutters is 29 high.
    EXPECT_EQ(tf->textWidth(), 20);
    EXPECT_EQ(tf->height(), 29);
    tf->setWordWrap(true);
    tf->setWidth(30);
    tf->setText(u"ab ab");
    // The box of 30 leaves 26 pixels. The first "ab" takes 20 and its space hangs, the second no
    // longer fits, and two lines of 25 plus 4 make 54.
    EXPECT_EQ(tf->numLines(), 2);
    EXPECT_EQ(tf->height(), 2 * 25 + 4);
    tf->setWidth(100);
    EXPECT_EQ(tf->numLines(), 1);
    EXPECT_EQ(tf->height(), 29);
    // Hit testing reads the fitted box too.
    auto hit = make<TextField>();
    hit->setAutoSize(TextFieldAutoSize::LEFT);
    hit->setText(u"ab");
    // Nothing has read the size yet, so the hit test itself has to bring about the fit. The box is
    // 2 × 6 + 4 = 16 wide and 19 high, which contains this point.
    EXPECT_TRUE(hit->hitTestPoint(10, 10, true));
    EXPECT_FALSE(hit->hitTestPoint(30, 10, true));  // inside the 100-pixel box it had before
}

// With wrapping on, the width is an input to the layout and only the height is fitted. At 40 the
// text takes three lines and 49 pixels; at 100 its 66 pixels fit on one line and the height drops
// to 15 + 4 = 19.
TEST(TextFieldLayout, AutoSizeWithWordWrapKeepsTheWidthAndGrowsTheHeight) {
    auto tf = make<TextField>();
    tf->setWordWrap(true);
    tf->setWidth(40);
    tf->setAutoSize(TextFieldAutoSize::LEFT);
    tf->setText(u"aaa bbb ccc");
    EXPECT_EQ(tf->width(), 40);
    EXPECT_EQ(tf->height(), 3 * 15 + 4);
    tf->setWidth(100);  // rewraps
    EXPECT_EQ(tf->height(), 19);
}

TEST(TextFieldLayout, WidthSetsTheBoxNotTheScale) {
    auto tf = field(u"abc");
    tf->setWidth(200);
    EXPECT_EQ(tf->scaleX(), 1);
    EXPECT_EQ(tf->width(), 200);
    // Setting the height by name must take the same path as the setter and change the box, not the
    // scale.
    setProperty(*tf, u"height", Value(30));
    EXPECT_EQ(tf->boxHeight(), 30);
    tf->setScaleX(2);
    EXPECT_EQ(tf->width(), 400);
    tf->setWidth(100);
    // The width asked for is the one on the outside, after scaling, so at a scale of 2 a width of
    // 100 is stored as a box of 50.
    EXPECT_EQ(tf->boxWidth(), 50);
}

TEST(TextFieldLayout, AlignmentPlacesLines) {
    auto tf = field(u"ab");
    // The gutters leave 100 pixels for a text of 12, so it starts at 2 + 44 = 46 when centred and
    // at 2 + 88 = 90 when aligned right.
    tf->setWidth(104);
    auto f = make<TextFormat>();
    f->align = u"center";
    tf->setTextFormat(f);
    EXPECT_DOUBLE_EQ(tf->getCharBoundaries(0)->x, 2 + (100 - 12) / 2.0);
    f->align = u"right";
    tf->setTextFormat(f);
    EXPECT_DOUBLE_EQ(tf->getCharBoundaries(0)->x, 2 + 100 - 12);
    EXPECT_THROW(f->setAlignValue(Value(u"middle")), ArgumentError);
}

// ---- text and formats ------------------------------------------------------------------

TEST(TextFieldText, SettersAndNullTexts) {
    auto tf = field(u"ab");
    tf->appendText(u"c\nd");
    EXPECT_EQ(tf->text(), String(u"abc\rd"));
    EXPECT_EQ(tf->length(), 5);
    // The end index is exclusive: units 1 and 2 are replaced, and the break at 3 stays.
    tf->replaceText(1, 3, u"XY");
    EXPECT_EQ(tf->text(), String(u"aXY\rd"));
    // An end past the text is cut back to its length, so only the last unit is replaced.
    // setTextFormat is stricter and throws for such a range.
    tf->replaceText(4, 99, u"!");
    EXPECT_EQ(tf->text(), String(u"aXY\r!"));
    tf->setSelection(1, 3);
    tf->replaceSelectedText(u"-");
    EXPECT_EQ(tf->text(), String(u"a-\r!"));
    // The caret ends up behind the inserted text: start 1 plus one unit.
    EXPECT_EQ(tf->caretIndex(), 2);
    // A null text is refused by both setters, while an empty one is accepted. The last check makes
    // sure that the failed calls left the old text in place.
    EXPECT_THROW(tf->setText(String()), TypeError);
    EXPECT_THROW(tf->setHtmlText(String()), TypeError);
    EXPECT_EQ(tf->text(), String(u"a-\r!"));
}

TEST(TextFieldText, SetTextFormatOverRanges) {
    auto tf = field(u"abcdef");
    // Null arguments leave font and size unset, and an unset property does not touch the text it
    // is applied to. Only colour and bold are changed.
    auto red = make<TextFormat>(Value(null), Value(null), Value(0xFF0000), Value(true));
    tf->setTextFormat(red, 1, 3);
    EXPECT_EQ(tf->getTextFormat(0, 1)->color, 0u);
    EXPECT_EQ(tf->getTextFormat(1, 3)->color, 0xFF0000u);
    EXPECT_EQ(tf->getTextFormat(1, 3)->bold, true);
    EXPECT_EQ(tf->getTextFormat(3)->color, 0u);
    // Mixed properties read as null, shared ones keep their value.
    auto mixed = tf->getTextFormat();
    // The full range holds red, bold units at 1 and 2 and black, plain ones elsewhere, so neither
    // property has one answer. All six units still have size 12.
    EXPECT_FALSE(mixed->color);
    EXPECT_FALSE(mixed->bold);
    EXPECT_EQ(mixed->size, 12);
    EXPECT_TRUE(getProperty(*mixed, u"color").isNull());

    // One index: that unit only.
    auto big = make<TextFormat>();
    big->size = 20;
    tf->setTextFormat(big, 5);
    EXPECT_EQ(tf->getTextFormat(5)->size, 20);
    EXPECT_EQ(tf->getTextFormat(4)->size, 12);
    // Five units of 6 and one of 10 make 40, and the line is as high as its largest unit needs,
    // 25.
    EXPECT_DOUBLE_EQ(tf->textWidth(), 5 * 6 + 10);
    EXPECT_DOUBLE_EQ(tf->textHeight(), 25);

    EXPECT_THROW(tf->setTextFormat(red, 2, 9), RangeError);
    EXPECT_THROW(tf->setTextFormat(red, -2, 1), RangeError);
    EXPECT_THROW(tf->getTextFormat(7), RangeError);
    EXPECT_THROW(tf->setTextFormat(nullptr), TypeError);

    // A new text takes the default format again.
    tf->setText(u"xyz");
    EXPECT_EQ(tf->getTextFormat()->color, 0u);
}

TEST(TextFieldText, ParagraphPropertiesApplyToWholeParagraphs) {
    auto tf = field(u"ab\ncd\nef");
    auto f = make<TextFormat>();
    f->align = u"right";
    f->color = 0x00FF00;
    // The range covers only the "d" at index 4, but its paragraph runs from 3 to 6. The alignment
    // spreads over all of that, while the neighbouring paragraphs keep theirs.
    tf->setTextFormat(f, 4, 5);
    EXPECT_EQ(tf->getTextFormat(3, 6)->align, String(u"right"));
    EXPECT_EQ(tf->getTextFormat(0)->align, String(u"left"));
    EXPECT_EQ(tf->getTextFormat(6)->align, String(u"left"));
    EXPECT_EQ(tf->getTextFormat(3)->color, 0u);  // character properties stay in the range
    EXPECT_EQ(tf->getTextFormat(4)->color, 0x00FF00u);
}

TEST(TextFieldText, DefaultFormatTextColorAndNames) {
    auto tf = make<TextField>();
    auto f = make<TextFormat>();
    f->color = 0x3366FF;
    tf->setDefaultTextFormat(f);
    EXPECT_EQ(tf->defaultTextFormat()->font, String(u"Times New Roman"));  // unset kept
    tf->setText(u"abc");
    EXPECT_EQ(tf->textColor(), 0x3366FFu);
    // Changes the existing characters and the default format together, unlike
    // setDefaultTextFormat, which affects only texts set later.
    tf->setTextColor(0xFF3300);
    EXPECT_EQ(tf->getTextFormat()->color, 0xFF3300u);
    EXPECT_EQ(tf->defaultTextFormat()->color, 0xFF3300u);

    setProperty(*tf, u"text", Value(u"by name"));
    setProperty(*tf, u"textColor", Value(0x123456));
    // Markup replaces the plain text set just before, so the checks by name see a single unit, 6
    // pixels wide.
    setProperty(*tf, u"htmlText", Value(u"<b>x</b>"));
    EXPECT_EQ(toString(getProperty(*tf, u"text")), String(u"x"));
    EXPECT_EQ(toNumber(getProperty(*tf, u"length")), 1);
    EXPECT_EQ(toNumber(getProperty(*tf, u"textWidth")), 6);
    EXPECT_EQ(toNumber(getProperty(*tf, u"numLines")), 1);
    auto byName = ClassRegistry::create(u"flash.text.TextField");
    EXPECT_TRUE(byName.get() && is<TextField>(byName));
}

// ---- the HTML subset -------------------------------------------------------------------

TEST(TextFieldHtml, EntitiesCountAsOneUnit) {
    struct Case {
        const char16_t* html;
        const char16_t* text;
    };
    // Names are matched without regard to case, and numbers may be decimal or hexadecimal. A code
    // point above U+FFFF still becomes two units, as the emoji row shows.
    const Case cases[] = {
        {u"a&lt;b&gt;c", u"a<b>c"},
        {u"&amp;&quot;&apos;", u"&\"'"},
        {u"&#65;&#x4e2d;&#X41;", u"A中A"},
        {u"&#128512;", u"\U0001F600"},
        {u"&nbsp;", u"\u00a0"},
        {u"&foo; & &#xZZ; &#;", u"&foo; & &#xZZ; &#;"},  // unknown or broken: kept as written
        {u"&LT;", u"<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.html));
        auto tf = make<TextField>();
        tf->setHtmlText(c.html);
        EXPECT_EQ(tf->text(), String(c.text));
    }
    auto tf = make<TextField>();
    tf->setHtmlText(u"&lt;&amp;");
    // Nine characters of markup become two units, and length and width follow the decoded text.
    EXPECT_EQ(tf->length(), 2);
    EXPECT_DOUBLE_EQ(tf->textWidth(), 12);
}

TEST(TextFieldHtml, SubsetTagsSetFormats) {
    auto tf = make<TextField>();
    tf->setHtmlText(
        u"<font color='#FF3300' size='16' face=\"宋体\">red</font><b>B</b><i>I</i><u>U</u>"
        u"<FONT SIZE=\"+4\">big</FONT>");
    // The tags leave no trace in the text, so the runs lie at 0 to 2, 3, 4, 5 and 6 to 8, which
    // are the indices used below.
    EXPECT_EQ(tf->text(), String(u"redBIUbig"));
    auto red = tf->getTextFormat(0, 3);
    EXPECT_EQ(red->color, 0xFF3300u);
    EXPECT_EQ(red->size, 16);
    EXPECT_EQ(red->font, String(u"宋体"));
    EXPECT_EQ(tf->getTextFormat(3)->bold, true);
    EXPECT_EQ(tf->getTextFormat(3)->italic, false);
    EXPECT_EQ(tf->getTextFormat(4)->italic, true);
    EXPECT_EQ(tf->getTextFormat(5)->underline, true);
    // A signed size is relative: +4 on the default of 12 gives 16. The colour is black again
    // because the first font tag was closed before.
    EXPECT_EQ(tf->getTextFormat(6)->size, 16);
    EXPECT_EQ(tf->getTextFormat(6)->color, 0u);
}

TEST(TextFieldHtml, ParagraphsAndBreaks) {
    struct Case {
        const char16_t* html;
        const char16_t* text;
    };
    // A paragraph break separates two paragraphs, so the last </p> adds none, and white space
    // between two paragraphs adds none either. A <br> always writes its break, even at the very
    // end, and an empty paragraph keeps its line.
    const Case cases[] = {
        {u"<p>a</p><p>b</p>", u"a\rb"},
        {u"<p>a</p>\n<p>b</p>", u"a\rb"},
        {u"<P ALIGN=\"LEFT\">a</P><P ALIGN=\"LEFT\"></P><P ALIGN=\"LEFT\">b</P>", u"a\r\rb"},
        {u"a<br>b<br/>c<BR />", u"a\rb\rc\r"},
        {u"line\nbreak", u"line\rbreak"},
        {u"x<p>y</p>", u"x\ry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.html));
        auto tf = make<TextField>();
        tf->setHtmlText(c.html);
        EXPECT_EQ(tf->text(), String(c.text));
    }
    auto tf = make<TextField>();
    tf->setHtmlText(u"<p align='center'>mid</p><p align=\"right\">end</p>");
    EXPECT_EQ(tf->getTextFormat(0)->align, String(u"center"));
    // "mid" takes 0 to 2 and the break 3, so index 4 is the first unit of the second paragraph.
    EXPECT_EQ(tf->getTextFormat(4)->align, String(u"right"));
}

TEST(TextFieldHtml, MalformedInputKeepsItsText) {
    struct Case {
        const char16_t* html;
        const char16_t* text;
    };
    // Tags outside the subset vanish but their content stays, a "<" that opens no tag is ordinary
    // text, and a closing tag without an opening one is ignored. Nothing here throws or loses
    // visible text.
    const Case cases[] = {
        {u"<span class='x'>kept</span><img src='a.png'/>", u"kept"},
        {u"a < b and c > d", u"a < b and c > d"},
        {u"<b>never closed", u"never closed"},
        {u"closing only</b></font></p>x", u"closing onlyx"},
        {u"<font color='#zz'>bad colour</font>", u"bad colour"},
        {u"<font color=\"#00FF00", u"<font color=\"#00FF00"},  // an unterminated tag is text
        {u"<!-- note -->seen<!DOCTYPE html>", u"seen"},
        {u"<b><i>crossed</b> tail</i>", u"crossed tail"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.html));
        auto tf = make<TextField>();
        tf->setHtmlText(c.html);
        EXPECT_EQ(tf->text(), String(c.text));
    }
    auto tf = make<TextField>();
    tf->setHtmlText(u"<b><i>crossed</b> tail</i>");
    // "crossed" ends at index 6, so index 8 lies in the tail after </b>.
    EXPECT_EQ(tf->getTextFormat(8)->bold, false);  // </b> closes what it opened, and <i> in it
}

TEST(TextFieldHtml, ReadsBackTheNormalisedForm) {
    auto tf = make<TextField>();
    tf->setHtmlText(u"<font color='#ff0000'>a&lt;</font><b>b</b>");
    // Reading back gives a fixed spelling whatever the input looked like: upper-case names, every
    // attribute written out even at its default, and a new FONT element where the format changes,
    // with bold as a tag inside it.
    const String expected =
        u"<P ALIGN=\"LEFT\"><FONT FACE=\"Times New Roman\" SIZE=\"12\" COLOR=\"#FF0000\" "
        u"LETTERSPACING=\"0\" KERNING=\"0\">a&lt;</FONT><FONT FACE=\"Times New Roman\" SIZE=\"12\" "
        u"COLOR=\"#000000\" LETTERSPACING=\"0\" KERNING=\"0\"><B>b</B></FONT></P>";
    EXPECT_EQ(tf->htmlText(), expected);

    // The form reads back to the same text and formats, and can be appended to.
    tf->setHtmlText(u"<p align='center'><a href='event:go' target='_self'><u>go</u></a></p>"
                    u"<textformat leading='4'><p>x &amp; y</p></textformat>\n");
    auto copy = make<TextField>();
    copy->setHtmlText(tf->htmlText());
    EXPECT_EQ(copy->text(), tf->text());
    // Feeding the output back in must give the same output again, otherwise code that appends to
    // htmlText would change the earlier part each time.
    EXPECT_EQ(copy->htmlText(), tf->htmlText());
    EXPECT_EQ(copy->getTextFormat(0)->url, String(u"event:go"));
    EXPECT_EQ(copy->getTextFormat(0)->target, String(u"_self"));
    EXPECT_EQ(copy->getTextFormat(3)->leading, 4);
    // The closing paragraph and the <br> after it give one break together, not two, so text
    // appended this way starts on the very next line.
    copy->setHtmlText(copy->htmlText() + String(u"<br>more"));
    EXPECT_EQ(copy->text(), tf->text() + String(u"\rmore"));
    copy->setHtmlText(u"<p>line1</p><br>line2");
    EXPECT_EQ(copy->text(), String(u"line1\rline2"));

    EXPECT_EQ(HtmlText::escape(u"<a href=\"x\">'&'"),
              String(u"&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;"));
}

// ---- links -----------------------------------------------------------------------------

TEST(TextFieldLinks, ClickingAnEventLinkDispatchesLinkWithItsKey) {
    auto stage = Stage::getInstance();
    auto holder = make<Sprite>();
    stage->addChild(holder);
    auto tf = make<TextField>();
    // Moved away from the origin so that local and global coordinates differ; a click that skipped
    // the conversion would miss the field.
    tf->setX(100);
    tf->setY(50);
    holder->addChild(tf);
    // The visible text is "see ship or web", so the first link covers 4 to 7 and the second 12 to
    // 14.
    tf->setHtmlText(u"see <a href=\"event:showShip@12\">ship</a> or <a href='http://x'>web</a>");

    std::vector<String> links;
    // The listener sits on the parent, so it hears the event only if that bubbles. The text it
    // receives is the part of the address after "event:".
    holder->addEventListener(TextEvent::LINK, [&](Event& e) {
        links.push_back(static_cast<TextEvent&>(e).text);
        EXPECT_EQ(e.target(), tf.get());  // bubbles from the field
    });

    EXPECT_TRUE(tf->clickLinkAt(5));
    EXPECT_FALSE(tf->clickLinkAt(1));   // plain text
    EXPECT_FALSE(tf->clickLinkAt(13));  // not an event: link
    // An index past the end is no link and simply gives false.
    EXPECT_FALSE(tf->clickLinkAt(99));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], String(u"showShip@12"));

    // A synthesized click on the link's text.
    auto box = tf->getCharBoundaries(6);
    // One pixel inside the box of the "i", so that the click does not land on the border between
    // two characters.
    Point p = tf->localToGlobal(Point(box->x + 1, box->y + 1));
    stage->input().click(p.x, p.y);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1], String(u"showShip@12"));
    Point plain = tf->localToGlobal(Point(3, 3));
    stage->input().click(plain.x, plain.y);
    // The click hit the "s" of "see", which has no link, so the count stays where it was.
    EXPECT_EQ(links.size(), 2u);
}

// ---- input -----------------------------------------------------------------------------

class TextFieldInput : public ::testing::Test {
protected:
    // Runs before each test with a new fixture object, so the field is new and both records start
    // empty, although the stage is the one shared instance. The listeners are added first and the
    // click comes last, which puts the point inside the field's 100-pixel box at the origin.
    void SetUp() override {
        stage = Stage::getInstance();
        tf = make<TextField>();
        tf->setType(TextFieldType::INPUT);
        stage->addChild(tf);
        tf->addEventListener(Event::CHANGE, [this](Event& e) {
            EXPECT_TRUE(e.bubbles());
            // Records the whole text as it stands after the change, so the order of the entries
            // shows each intermediate state.
            changes.push_back(tf->text());
        });
        // Sent before the insertion, as a listener can still cancel it, and it carries only the
        // typed text.
        tf->addEventListener(TextEvent::TEXT_INPUT, [this](Event& e) {
            inputs.push_back(static_cast<TextEvent&>(e).text);
        });
        stage->input().click(10, 10);  // takes the focus
    }

    Ref<Stage> stage;
    Ref<TextField> tf;
    std::vector<String> changes, inputs;
};

TEST_F(TextFieldInput, TypingInsertsWithRestrictAndMaxChars) {
    ASSERT_EQ(stage->focusPtr(), tf.get());
    tf->setRestrict(u"0-9");
    tf->setMaxChars(4);
    // The "a" is stopped by the restriction and the "5" by the limit of four. Neither appears in
    // inputs, so both filters work before TEXT_INPUT is sent.
    stage->input().type(u"12a345");
    EXPECT_EQ(tf->text(), String(u"1234"));
    EXPECT_EQ(changes, (std::vector<String>{u"1", u"12", u"123", u"1234"}));
    EXPECT_EQ(inputs, (std::vector<String>{u"1", u"2", u"3", u"4"}));
    EXPECT_EQ(tf->caretIndex(), 4);

    stage->input().key(Keyboard::BACKSPACE);
    EXPECT_EQ(tf->text(), String(u"123"));
    EXPECT_EQ(changes.size(), 5u);
    // Two steps left take the caret from 3 to 1. The "9" goes in there and leaves the caret at 2,
    // so DELETE removes the "2" behind it, where BACKSPACE would have taken the "9".
    stage->input().key(Keyboard::LEFT);
    stage->input().key(Keyboard::LEFT);
    stage->input().type(u"9");
    EXPECT_EQ(tf->text(), String(u"1923"));
    stage->input().key(Keyboard::DELETE);
    EXPECT_EQ(tf->text(), String(u"193"));

    // Code is not limited; a larger limit set later lets typing go on.
    tf->setText(u"abcdefgh");
    tf->setSelection(8, 8);
    stage->input().type(u"5");
    EXPECT_EQ(tf->text(), String(u"abcdefgh"));
    tf->setMaxChars(9);
    // Eight units are present and nine allowed, so the first digit fits and the second is refused.
    stage->input().type(u"56");
    EXPECT_EQ(tf->text(), String(u"abcdefgh5"));
}

TEST_F(TextFieldInput, TypingReplacesTheSelection) {
    tf->setText(u"hello");
    tf->setMaxChars(5);
    // The field is full at five units, so typing works only if the selected "ell" is taken off
    // before the limit is checked. "E" replaces it, and "Y" is then inserted behind it at the
    // caret.
    tf->setSelection(1, 4);
    stage->input().type(u"EY");
    EXPECT_EQ(tf->text(), String(u"hEYo"));
    EXPECT_EQ(tf->caretIndex(), 3);
}

TEST_F(TextFieldInput, CancelledTextInputInsertsNothing) {
    // Added after the fixture's own listener, which therefore still records the "x". That is why
    // three inputs stand against two changes, and the "b" typed later is not affected.
    tf->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) {
        if (static_cast<TextEvent&>(e).text == u"x") e.preventDefault();
    });
    stage->input().type(u"axb");
    EXPECT_EQ(tf->text(), String(u"ab"));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(inputs.size(), 3u);
}

TEST_F(TextFieldInput, BreaksOnlyInMultilineFieldsAndNotInDynamicOnes) {
    // In a single-line field only the break is dropped; the units around it are still inserted.
    stage->input().type(u"a\rb");
    EXPECT_EQ(tf->text(), String(u"ab"));
    tf->setMultiline(true);
    stage->input().type(u"\rc");
    EXPECT_EQ(tf->text(), String(u"ab\rc"));
    EXPECT_EQ(tf->numLines(), 2);

    tf->setType(TextFieldType::DYNAMIC);
    stage->input().type(u"zz");
    // Once the field is dynamic, neither typing nor deleting may reach the text, even though it
    // had the focus until then.
    stage->input().key(Keyboard::BACKSPACE);
    EXPECT_EQ(tf->text(), String(u"ab\rc"));
    EXPECT_THROW(tf->setType(u"static"), ArgumentError);
}

TEST(TextFieldRestrict, PlatformSyntax) {
    struct Case {
        const char16_t* restrict;
        const char16_t* typed;
        const char16_t* kept;
    };
    // A leading ^ starts from all characters and takes the listed ones away, while a later ^
    // removes from what was allowed so far, as "A-Z^Q" does. A backslash makes -, ^ or itself
    // literal, and is doubled here only because of C++ string syntax. An empty list allows
    // nothing.
    const Case cases[] = {
        {u"a-z", u"aZq1", u"aq"},
        {u"^0-9", u"a1b2", u"ab"},
        {u"A-Z^Q", u"AQZ", u"AZ"},
        {u"0-9\\-", u"1-2", u"1-2"},
        {u"\\^a", u"^ab", u"^a"},
        {u"\\\\", u"\\a", u"\\"},
        {u"", u"abc", u""},
        {u"^\u3000", u"a\u3000b", u"ab"},
        {u"z-a", u"m", u"m"},  // a reversed range still counts
    };
    auto stage = Stage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.restrict));
        auto tf = make<TextField>();
        tf->setType(TextFieldType::INPUT);
        stage->addChild(tf);
        // Focus is set directly, so the test does not depend on where the field lies or what
        // covers it.
        stage->setFocus(tf);
        tf->setRestrict(c.restrict);
        stage->input().type(c.typed);
        EXPECT_EQ(tf->text(), String(c.kept));
        // The stage outlives the test, so each field is taken off again before the next row adds
        // its own.
        stage->removeChild(tf);
    }
    auto tf = make<TextField>();
    tf->setType(TextFieldType::INPUT);
    stage->addChild(tf);
    stage->setFocus(tf);
    // A limit is set first, so that the null that follows has to lift it and not merely leave a
    // new field as it was.
    tf->setRestrict(u"a");
    tf->setRestrict(String());  // null: anything
    stage->input().type(u"xy");
    EXPECT_EQ(tf->text(), String(u"xy"));
}

TEST(TextFieldPassword, MeasuresStarsAndKeepsTheText) {
    auto tf = field(u"你好");
    tf->setDisplayAsPassword(true);
    // Each of the two units is measured as a half-size star, 2 × 6 = 12; the characters themselves
    // would take 24.
    EXPECT_DOUBLE_EQ(tf->textWidth(), 12);
    EXPECT_EQ(tf->text(), String(u"你好"));
}

}  // namespace

/*
 * Covers shortening HTML by visible characters and the typewriter field that shows a text step by
 * step. MixHtmlText counts a character reference as one unit and tags as none; slice keeps the
 * tags outside the range, while cut drops what follows and closes what is open. MoveHtmlText is
 * driven by a manual clock in steps of 25 ms and ends with a TEXTMOVEOVER event, which the fixture
 * counts. Clicks are sent to the stage, not to the field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/common/Common.h"
#include "game/utils/MixHtmlText.h"
#include "game/utils/MoveHtmlText.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"
#include "support/UiFixture.h"

namespace {

using game::utils::MixHtmlText;
using game::utils::MoveHtmlText;
using rt::String;

TEST(MixHtmlText, SliceByVisiblePosition) {
    MixHtmlText t(u"<b>ab</b>c");
    EXPECT_EQ(t.text(), String(u"abc"));
    EXPECT_EQ(t.visibleLength(), 3);
    // Tags stay even when their content falls outside the range, so 2..3 gives an empty <b></b>
    // before the c. Bounds are clamped to the text and fractions dropped: -4..1.9 is read as 0..1.
    struct Case { double s, e; const char16_t* out; };
    const Case cases[] = {
        {0, 0, u"<b></b>"},    {0, 1, u"<b>a</b>"},    {0, 2, u"<b>ab</b>"},  {0, 3, u"<b>ab</b>c"},
        {1, 3, u"<b>b</b>c"},  {2, 3, u"<b></b>c"},    {0, 99, u"<b>ab</b>c"}, {-4, 1.9, u"<b>a</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.slice(c.s, c.e), String(c.out)) << c.s << ".." << c.e;
}

TEST(MixHtmlText, TagsAndCharacterReferences) {
    MixHtmlText colour(u"<font color='#FF0000'>x&amp;y</font><br>z");
    EXPECT_EQ(colour.visibleLength(), 4);  // x, &amp;, y, z
    // The <br> lies behind the cut and is still there, as slice leaves out only visible units.
    EXPECT_EQ(colour.slice(0, 1), String(u"<font color='#FF0000'>x</font><br>"));
    EXPECT_EQ(colour.slice(0, 2), String(u"<font color='#FF0000'>x&amp;</font><br>"));
    EXPECT_EQ(colour.slice(0, 3), String(u"<font color='#FF0000'>x&amp;y</font><br>"));
    EXPECT_EQ(colour.slice(0, 4), colour.html());

    MixHtmlText refs(u"&#39;&#x4E2D;&lt; & &bogus x");
    EXPECT_EQ(refs.slice(0, 3), String(u"&#39;&#x4E2D;&lt;"));
    EXPECT_EQ(refs.slice(3, 5), String(u" &"));  // a lone ampersand is one character

    MixHtmlText open(u"a<b");  // "<" without ">" is text
    EXPECT_EQ(open.text(), String(u"a<b"));
    EXPECT_EQ(open.slice(0, 2), String(u"a<"));

    MixHtmlText empty(u"");
    EXPECT_EQ(empty.slice(0, 0), String(u""));
    EXPECT_THROW(MixHtmlText{String()}, rt::TypeError);
}

TEST(MixHtmlText, ACutClosesEveryElementOpenAtItWithTheMarkerInside) {
    // In <b>ab<i>cd</i></b>e a cut after 3 units falls behind the c with b and i open, so the
    // marker comes first, then </i> and </b>. Elements such as br and img, and comments, are never
    // open and get no closing tag. The marker is added even when the count covers the whole text.
    struct Case {
        const char16_t* html;
        double count;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"<font color='#ff0000'>abcdef</font>", 3, u"<font color='#ff0000'>abc...</font>"},
        {u"<b>ab<i>cd</i></b>e", 3, u"<b>ab<i>c...</i></b>"},
        {u"<b>ab<i>cd</i></b>e", 4, u"<b>ab<i>cd...</i></b>"},  // the marker right after the last unit
        {u"<b>ab</b><i>cd</i>", 2, u"<b>ab...</b>"},              // later elements left out
        {u"<B>ab</b>cd", 3, u"<B>ab</b>c..."},                     // names in any letter case
        {u"<p align='left'>ab</p><p>cd</p>", 3, u"<p align='left'>ab</p><p>c...</p>"},
        {u"a<br>b<br/>c<img src='x.png'/>d<!-- c --><u>ef</u>", 5, u"a<br>b<br/>c<img src='x.png'/>d<!-- c --><u>e...</u>"},
        {u"<b>x&amp;y</b>", 2, u"<b>x&amp;...</b>"},               // a reference is one unit
        {u"<font size='20'>ab</font>", 0, u"<font size='20'>...</font>"},
        {u"<b>ab</b>", 9, u"<b>ab...</b>"},                         // clamped to the whole text
        {u"<b><i>ab</b>c", 1, u"<b><i>a...</i></b>"},               // unclosed inner element closed too
        {u"</i>ab", 1, u"</i>a..."},                                 // a stray close tag closes nothing
    };
    for (const auto& c : cases) EXPECT_EQ(MixHtmlText(c.html).cut(c.count, u"..."), String(c.out)) << String(c.html).toUtf8();
}

class MoveHtmlTextTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        testsupport::TestUI::install();
    }
    // Gives back a field that has its text and a counting listener but isn't started, so each test
    // picks the moment typing begins.
    rt::Ref<MoveHtmlText> field(const String& text) {
        auto f = rt::make<MoveHtmlText>();
        f->setText(text);
        f->addEventListener(MoveHtmlText::TEXTMOVEOVER, this, u"over", [this](rt::Event&) { ++overs; });
        return f;
    }
    void click() {
        // Sent to the stage because the field listens there while it types; the click need not hit
        // the field.
        auto e = rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK);
        rt::Stage::getInstance()->dispatchEvent(e);
    }
    int overs = 0;
};

TEST_F(MoveHtmlTextTest, TypesOneVisibleCharacterPerStep) {
    auto f = field(u"<font color='#00FF00'>a&amp;b</font>");
    f->start();
    std::vector<String> shown;
    // The first step shows no characters, only the tags, so three visible characters take four
    // steps and the end is reported on a fifth, checked below.
    for (int i = 0; i < 4; ++i) {
        advance(25);
        shown.push_back(f->htmlText());
    }
    // The expected markup goes through a field's own setter and getter, so both sides have the
    // same form.
    auto expect = [](const String& inner) {
        MoveHtmlText probe;
        probe.setHtmlText(String(u"<font color='#00FF00'>") + inner + u"</font>");
        return probe.htmlText();
    };
    EXPECT_EQ(shown, (std::vector<String>{expect(u""), expect(u"a"), expect(u"a&amp;"), expect(u"a&amp;b")}));
    EXPECT_EQ(overs, 0);
    advance(25);
    EXPECT_EQ(overs, 1);
    // Time for eight more steps, which must not report the end again.
    advance(200);
    EXPECT_EQ(overs, 1);
}

TEST_F(MoveHtmlTextTest, EmptyTextEndsOnSecondStep) {
    auto f = field(u"");
    f->start();
    advance(25);
    EXPECT_EQ(overs, 0);
    // The first step shows the empty text and the second reports the end, the same sequence as for
    // longer texts.
    advance(25);
    EXPECT_EQ(overs, 1);
}

TEST_F(MoveHtmlTextTest, ClickFinishesOnce) {
    auto f = field(u"<b>hello</b>");
    f->start();
    // Two steps in, with one letter showing, the click must put up the whole text and report the
    // end at once.
    advance(50);
    click();
    EXPECT_EQ(overs, 1);
    MoveHtmlText probe;
    probe.setHtmlText(u"<b>hello</b>");
    EXPECT_EQ(f->htmlText(), probe.htmlText());
    // Neither another click nor more time may raise a second report.
    click();
    advance(500);
    EXPECT_EQ(overs, 1);
}

TEST_F(MoveHtmlTextTest, StopDropsTheStageListener) {
    auto f = field(u"abc");
    f->start();
    advance(50);
    // Stopping empties the field and isn't an ending: no report follows, not even from the click
    // below.
    f->stop();
    EXPECT_EQ(f->text(), String(u""));
    click();
    advance(500);
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(f->text(), String(u""));
}

TEST_F(MoveHtmlTextTest, StartPauseResumeAndDelay) {
    auto f = field(u"abcdef");
    f->start();
    advance(50);  // 0, 1 characters
    // If this began again, the next step would show no characters instead of "ab".
    f->start();   // no effect while typing
    advance(25);
    EXPECT_EQ(f->text(), String(u"ab"));
    f->pause();
    // Long enough for 20 steps, none of which may happen while paused; resume goes on with the
    // third letter.
    advance(500);
    EXPECT_EQ(f->text(), String(u"ab"));
    f->resume();
    advance(25);
    EXPECT_EQ(f->text(), String(u"abc"));
    f->setDelay(100);
    EXPECT_EQ(f->delay(), 100u);
    // One millisecond short of the new delay, to show that the old 25 ms no longer applies.
    advance(99);
    EXPECT_EQ(f->text(), String(u"abc"));
    advance(1);
    EXPECT_EQ(f->text(), String(u"abcd"));
}

TEST_F(MoveHtmlTextTest, StepWithoutTextIsANullReference) {
    auto f = rt::make<MoveHtmlText>();
    f->start();
    advance(25);
    // The error surfaces in the loop's list, not as an exception out of advance(), and the test
    // stops here if the list is empty, since front() needs an entry.
    ASSERT_FALSE(loopErrors().empty());
    EXPECT_NE(loopErrors().front().find("null object reference"), std::string::npos);
}

}  // namespace

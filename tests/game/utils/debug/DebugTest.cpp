// The debug console: the lines it shows, its controls and its drag listener's lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/display/GameTextField.h"
#include "game/utils/debug/Debug.h"
#include "rt/Array.h"
#include "rt/Clipboard.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::utils::debug::Debug;

namespace {

// The panel is a singleton, so its text and visibility last from call to call until the singletons
// are reset.
class DebugTest : public UiFixture {
protected:
    static const rt::Ref<Debug>& panel() { return Debug::getInstance(); }
    static rt::String clipboard() {
        return rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT));
    }
};

// Arguments are joined by one blank and falsy ones print as nothing: "word" and 0 give "word" plus
// a blank. A line break comes before a new line only when there is text already, so an empty first
// line leaves no trace.
TEST_F(DebugTest, LinesAndControls) {
    struct Case {
        const char* name;
        std::function<void()> act;
        rt::String text;
        bool visible;
    };
    const std::vector<Case> cases = {
        {"a word and 0 on empty", [] { Debug::trace(u"word", 0); }, u"word ", true},
        {"falsy arguments add only their blanks",
         [] { Debug::trace(u"a", rt::null, false, u"", rt::Value(), 1.5, u"b"); }, u"a     1.5 b", true},
        {"no arguments on non-empty: an empty line", [] { Debug::trace(u"a"); Debug::trace(); }, u"a\n", true},
        {"two traces: one break between", [] { Debug::trace(u"a"); Debug::trace(u"b"); }, u"a\nb", true},
        {"close, then trace: shown again with the old text",
         [] { Debug::trace(u"a"); Debug::close(); Debug::trace(u"b"); }, u"a\nb", true},
        {"close keeps the text", [] { Debug::trace(u"a"); Debug::close(); }, u"a", false},
        {"clear: visible and empty", [] { Debug::trace(u"a"); Debug::clear(); }, u"", true},
        {"after clear no leading break", [] { Debug::trace(u"a"); Debug::clear(); Debug::trace(u"b"); }, u"b", true},
        {"an empty first line is no line", [] { Debug::trace(); Debug::trace(u"b"); }, u"b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the panel with its old lines so that no case sees the text of the one before. The
        // stage goes too, so SetUp has to build the fixture's surroundings again.
        rt::Singletons::reset();
        UiFixture::SetUp();
        c.act();
        EXPECT_EQ(Debug::text(), c.text);
        EXPECT_EQ(panel()->visible(), c.visible);
    }
}

TEST_F(DebugTest, ShowsOnTopOfItsStageOnlyOnceItHasOne) {
    Debug::trace(u"early");
    EXPECT_FALSE(panel()->parent()) << "nothing to show it on yet";
    EXPECT_TRUE(panel()->visible());
    // Setting the stage is enough for later traces to attach the panel; the line traced before it
    // is kept.
    Debug::disStage(stage());
    auto other = rt::make<rt::Sprite>();
    Debug::trace(u"late");
    stage()->addChild(other);
    // other was added above the panel, so this trace has to lift the panel back to the last child
    // index.
    Debug::trace(u"again");
    EXPECT_EQ(panel()->parent(), stage());
    EXPECT_EQ(stage()->getChildIndex(panel()), stage()->numChildren() - 1) << "brought to the front";
    EXPECT_EQ(panel()->name(), u"Debug(Panel)");
    EXPECT_EQ(Debug::text(), u"early\nlate\nagain");
}

TEST_F(DebugTest, TheControlsCopyClearAndClose) {
    Debug::disStage(stage());
    Debug::clear();
    Debug::trace();  // shown, empty
    input().clickOn(*panel()->copyBtn());
    EXPECT_EQ(clipboard(), u"") << "copy on empty";
    Debug::trace(u"one");
    Debug::trace(u"two");
    // The copied text is the lines joined by a single break, without one at the end.
    input().clickOn(*panel()->copyBtn());
    EXPECT_EQ(clipboard(), u"one\ntwo");
    input().clickOn(*panel()->clearBtn());
    EXPECT_EQ(Debug::text(), u"");
    EXPECT_TRUE(panel()->visible());
    Debug::trace(u"three");
    input().clickOn(*panel()->closeLabel());
    EXPECT_FALSE(panel()->visible());
    EXPECT_EQ(Debug::text(), u"three");
}

TEST_F(DebugTest, TypedTextBecomesThePanelsLines) {
    Debug::disStage(stage());
    Debug::trace(u"one");
    Debug::trace(u"two");
    stage()->setFocus(panel()->textField());
    // "one", a break and "two" make 3 + 1 + 3 = 7 characters, so 7 is the caret position after the
    // last one.
    panel()->textField()->setSelection(7, 7);  // at the end
    input().type(u"!");
    EXPECT_EQ(Debug::text(), u"one\ntwo!");
    input().clickOn(*panel()->copyBtn());
    EXPECT_EQ(clipboard(), u"one\ntwo!");
    Debug::trace(u"three");
    EXPECT_EQ(Debug::text(), u"one\ntwo!\nthree");
    // The edited text was taken back into the line list, so the next trace adds a third entry
    // rather than overwriting the typed mark.
    EXPECT_EQ(Debug::debugData()->length(), 3u);
}

TEST_F(DebugTest, KeepsTheLastThousandLinesInTheLiveList) {
    // Held across the loop to show that old lines are removed from this very array, not by putting
    // a new one in its place.
    const rt::Ref<rt::Array> lines = Debug::debugData();
    for (int i = 0; i < 1001; ++i) Debug::trace(u"line", i + 1);
    EXPECT_EQ(Debug::debugData(), lines) << "the same list";
    ASSERT_EQ(lines->length(), Debug::kMaxLines);
    EXPECT_EQ(rt::toString(lines->get(0)), u"line 2") << "the first dropped";
    EXPECT_EQ(rt::toString(lines->get(999)), u"line 1001");
    EXPECT_EQ(Debug::text().toUtf8().substr(0, 14), "line 2\nline 3\n");
}

TEST_F(DebugTest, TheDragEndsOnReleaseAnywhereAndItsStageListenerGoes) {
    Debug::disStage(stage());
    Debug::trace(u"x");
    const double x0 = panel()->x();
    // The stage listener may exist only during a drag; one left behind would keep reacting to
    // every later release.
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().press(panel()->x() + 100, panel()->y() + 5);  // the top bar
    EXPECT_TRUE(panel()->isDragging());
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().move(panel()->x() + 150, panel()->y() + 5);
    // The release goes to a fixed point of the stage rather than the panel, which is why the drag
    // listens on the stage.
    input().release(10, 10);
    EXPECT_FALSE(panel()->isDragging());
    EXPECT_NE(panel()->x(), x0);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));

    // Taken off the stage mid-drag: the drag and its listener end.
    input().press(panel()->x() + 100, panel()->y() + 5);
    ASSERT_TRUE(panel()->isDragging());
    // No release follows here, so leaving the stage must itself end the drag and remove the
    // listener.
    stage()->removeChild(panel());
    EXPECT_FALSE(panel()->isDragging());
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
}

TEST_F(DebugTest, DestroyedMidDragIsHarmless) {
    Debug::disStage(stage());
    Debug::trace(u"x");
    // A weak pointer watches the panel without keeping it alive, so a reference cycle through the
    // drag listener would show up as not expired.
    std::weak_ptr<Debug> gone = panel().shared();
    // Keeps the old stage alive through the reset; it is let go before the check because a stage
    // holds its children.
    auto oldStage = stage();
    input().press(panel()->x() + 100, panel()->y() + 5);
    ASSERT_TRUE(panel()->isDragging());
    rt::Singletons::reset();  // the panel and the stage go with the registry
    oldStage.reset();
    EXPECT_TRUE(gone.expired());
    UiFixture::SetUp();
    // Mouse input after the rebuild must not reach the destroyed panel or leave a listener on the
    // new stage.
    input().move(20, 20);
    input().release(20, 20);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
}

}  // namespace

// The playoffs notice: one panel reused for every opening, its introduction written on every
// start-up, its count-down text left as the layout makes it (empty), and the count-down's routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Timing.h"
#include "rt/XML.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::interservice::KuafuPlayoffsPanel;

// Both cases work on the one panel that showPanel() opens and existing() returns. Openings and
// closings take time on the test's clock, so each is followed by advance() before the stage is
// checked.
class KuafuPlayoffsPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The count-down field is given no text here, which is why an opening is expected to leave
        // it empty.
        Constants::UIC_KUAFU() = rt::XML::parse(uR"(<Kuafu><playoffs><text name="introText"/>
            <text name="cooldownText"/></playoffs></Kuafu>)");
        setText("3400015", "Play-offs");
        // The markup lets the case tell that the introduction is set as HTML, since htmlText gives
        // the tags back.
        setText("3400033", "<b>Under way</b>");
    }
};

TEST_F(KuafuPlayoffsPanelTest, EveryOpeningReusesThePanelAndRewritesTheIntroduction) {
    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    const auto panel = KuafuPlayoffsPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->title(), u"Play-offs");
    EXPECT_EQ(panel->panelName(), u"kuafuPlayoffsView");
    EXPECT_EQ(panel->introText->htmlText(), u"<b>Under way</b>");
    EXPECT_EQ(panel->cooldownText->text(), u"") << "as the layout makes it";

    // With the text spoilt by hand, the check after reopening can pass only if the start-up writes
    // the introduction again.
    panel->introText->setHtmlText(u"changed");
    panel->closePanel();
    advance(1000);
    EXPECT_FALSE(panel->stage());
    // A minute passes while the panel is closed, to show that the instance outlasts a long pause
    // and is not replaced on the next opening.
    advance(60000);
    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    EXPECT_EQ(KuafuPlayoffsPanel::existing().get(), panel.get());
    EXPECT_TRUE(panel->stage());
    EXPECT_EQ(panel->introText->htmlText(), u"<b>Under way</b>");
    EXPECT_EQ(panel->cooldownText->text(), u"") << "nothing counts down";
}

// The notice's count-down, which no opening starts: its text from the seconds left, and its end,
// which asks for the activity calendar again and closes the notice; the cancel handler closes it.
TEST_F(KuafuPlayoffsPanelTest, TheCountDownShowsTheTimeLeftAndItsEndClosesTheNotice) {
    // The callback writes to asked by reference. Locals are destroyed in reverse order, so
    // listeners, declared second, goes first.
    std::vector<std::string> asked;
    rt::Connections listeners;
    listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ASSISTENT),
                  game::events::assistent::AssistentGetGameListEvent::EVENT_ID, [&](rt::Event& e) {
                      asked.push_back(e.type().toUtf8());
                  });
    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    const auto panel = KuafuPlayoffsPanel::existing();
    ASSERT_TRUE(panel && panel->stage());
    EXPECT_EQ(panel->_out, 0u) << "nothing starts it";

    struct Case {
        std::int32_t seconds;
        const char16_t* text;
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds, so "01:02:05". 360000 is 100 hours: the hours
    // neither wrap at 24 nor stop at two digits.
    for (const Case& c : {Case{3725, u"01:02:05"}, Case{360000, u"100:00:00"}, Case{59, u"00:00:59"}, Case{1, u"00:00:01"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(panel->convertStringToDate(c.seconds), c.text);
    }
    // Converting numbers is plain formatting: it neither closes the notice nor asks for the
    // calendar.
    advance(1000);
    EXPECT_TRUE(panel->stage());
    EXPECT_TRUE(asked.empty());

    // Counted from the last start-up on the runtime clock.
    panel->totalsec = 90;
    // The start is taken from the same clock that advance() moves, so the time left can be worked
    // out exactly.
    panel->startdata = rt::getTimer();
    // Of the 5.4 seconds passed, 5 whole ones count: 90 - 5 leaves 85, shown as "00:01:25".
    advance(5400);
    panel->getCoolDown();
    EXPECT_EQ(panel->cooldownText->text(), u"00:01:25");

    // Now 90.4 seconds have passed, beyond the 90 set above, so this call to getCoolDown() takes
    // the ending branch.
    advance(85000);
    panel->getCoolDown();
    EXPECT_EQ(panel->cooldownText->text(), u"00:00:00");
    EXPECT_EQ(asked, (std::vector<std::string>{"assistentGetGameListEvent"})) << "the calendar is asked for again";
    advance(1000);
    EXPECT_FALSE(panel->stage()) << "the notice closes at the end";

    KuafuPlayoffsPanel::showPanel();
    advance(1000);
    ASSERT_TRUE(panel->stage());
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    // The handler is called directly because this layout has no cancel button to click.
    panel->cancelBtnClick(click);
    advance(1000);
    EXPECT_FALSE(panel->stage());
    // Still the one request from the count-down's end: cancelling closes the notice without asking
    // for the calendar.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace

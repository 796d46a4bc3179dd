// The bottom tools bar: one tick for the run, the links hidden by language with their widths
// still centring the group, the backgrounds of 25 and 42, the clock of the server's wall clock,
// the token-resume notice when the clock crosses noon or 18:00 (once, a skipping tick too), the
// maintenance count-downs and their announcement, the contact and QQ id copies, the addresses
// opened only when they are web addresses, and the app build's invisible but ticking bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "rt/Clipboard.h"
#include "rt/Date.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/Navigate.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/SeenViews.h"
#include "support/TapPoint.h"
#include "support/UiFixture.h"

using game::common::CommonNew;
using game::module::gameUI::BottomToolsBar;
using game::utils::ServerTimeManager;

namespace {

// Times here are doubles in milliseconds, so hours and days add directly to MARCH_5 and to the
// server clock's readings.
constexpr double HOUR = 3600000;
constexpr double DAY = 24 * HOUR;
// 2026-03-05 00:00:00 UTC.
constexpr double MARCH_5 = 1772668800000.0;

// Every test starts on the web build with a 1000 by 600 stage, known texts and layout, and the
// server clock at 09:00. Tests that need another build, language or hour change it before they
// place a bar.
class BottomToolsBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        setStageSize(1000, 600);
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"040149", "Information:"}, {"040150", "Home"}, {"040151", "Game master"}, {"040152", "Forum"},
                 {"040153", "Closing in {0}"}, {"040154", "Reopening in {0}"}, {"110829", "Copied"}})
            setText(id, text);
        // Only qqAd and maintainTimerList carry an x here. The tests below check the computed x of
        // the centred links, the contact button and the right-aligned invite link.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><bottomToolsBar>
            <toHomeBtn property='{"y":4}'/><gmBtn property='{"y":4}'/><bbsBtn property='{"y":4}'/>
            <gmQQBtn property='{"y":4}'/><qqAd property='{"x":10,"y":4}'/><qqFriend property='{"y":4}'/>
            <qqID property='{"y":4}'/><infor property='{"y":4}'/><timerList property='{"y":4}'/>
            <maintainTimerList property='{"x":10,"y":4}'/></bottomToolsBar></GameUI>)");
        // The callback writes into this fixture's floats, so a test can check both the wording and
        // the number of feedback lines.
        testsupport::watchFeedback([this](const std::string& line) { floats.push_back(line); });
        // The navigation records are shared state, not part of the fixture, so addresses opened
        // earlier must be dropped first.
        rt::Navigation::clearRecords();
        // Nine o'clock is three hours short of noon, so even the forty minutes of the maintenance
        // test cross neither notice hour.
        wall(MARCH_5 + 9 * HOUR);
    }
    // The server clock set to read ms (the device and the server in one zone).
    static void wall(double ms) { ServerTimeManager::getInstance()->gap = rt::Date::now() - ms; }
    // The caller must take the bar off the stage before placing another that has to tick, because
    // a living bar keeps the timer key and a second one stays silent.
    rt::Ref<BottomToolsBar> placed() {
        auto bar = rt::make<BottomToolsBar>();
        stage()->addChild(bar);
        return bar;
    }
    // The token-resume notices so far (each is a line of the chat).
    static std::size_t notices() { return testsupport::chatLines().size(); }
    static std::string clipboard() {
        return rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8();
    }
    std::vector<std::string> floats;
};

TEST_F(BottomToolsBarTest, OneTickUnderItsKeyHoweverOftenABarReachesTheStage) {
    auto timers = game::utils::MyTimerManager::getInstance();
    auto bar = rt::make<BottomToolsBar>();
    // Construction alone must not register the tick; that happens when the bar reaches the stage.
    EXPECT_FALSE(timers->hasEventListenerByKey(BottomToolsBar::TIMER_KEY)) << "not before the stage";
    stage()->addChild(bar);
    EXPECT_TRUE(timers->hasEventListenerByKey(BottomToolsBar::TIMER_KEY));
    stage()->removeChild(bar);
    // Coming back to the stage must leave the bar with a single working tick under the same key.
    stage()->addChild(bar);
    auto second = placed();
    advance(1000);
    EXPECT_EQ(bar->_timeGameTextfield->text(), u"09:00:01 03/05 (+00:00)");
    EXPECT_EQ(second->_timeGameTextfield->text(), u"") << "the key is taken";
    stage()->removeChild(bar);
    // The stage has let go of the bar, and this releases the test's own reference. The key must
    // then be free even though the second bar is still on the stage, so that bar does not take the
    // tick over.
    bar = nullptr;
    EXPECT_FALSE(timers->hasEventListenerByKey(BottomToolsBar::TIMER_KEY)) << "the tick goes with the bar";
    // No expectation follows; the timers simply run on past the end of the bar that owned the
    // tick.
    advance(2000);
}

TEST_F(BottomToolsBarTest, TheLanguageHidesTheLinksWhoseWidthsStillCentreTheGroup) {
    for (const char* language : {"zh_tw", "jp", "en", "zh_cn"}) {
        SCOPED_TRACE(language);
        CommonNew::setLanguage(rt::String::fromUtf8(language));
        auto bar = placed();
        // The std::string makes this a comparison of the characters, not of two pointers.
        const bool hidden = std::string(language) != "zh_cn";
        EXPECT_EQ(bar->toHomeBtn->visible(), !hidden);
        EXPECT_EQ(bar->gmBtn->visible(), !hidden);
        EXPECT_EQ(bar->bbsBtn->visible(), !hidden);
        const double W = CommonNew::totalGameStageWidth();
        const double label = bar->_inforTextfield->width(), home = bar->toHomeBtn->width(),
                     gm = bar->gmBtn->width(), forum = bar->bbsBtn->width();
        // A hidden link must still report a real width, otherwise the sums below could hold with
        // zeros and prove nothing.
        ASSERT_GT(home, 0);
        // The 30 is three gaps of 10 between four elements; the contact button is outside the
        // centred group. With W 1000 and widths 100, 40, 60 and 50, the label starts at (1000 -
        // 280) / 2 = 360, home at 470, the forum at 590 and the contact button at 648.
        EXPECT_EQ(bar->_inforTextfield->x(), (W - (label + home + gm + forum + 30)) / 2);
        EXPECT_EQ(bar->toHomeBtn->x(), bar->_inforTextfield->x() + label + 10);
        EXPECT_EQ(bar->bbsBtn->x(), bar->_inforTextfield->x() + label + home + gm + 30);
        EXPECT_EQ(bar->gmQQBtn->x(), bar->bbsBtn->x() + forum + 8);
        EXPECT_EQ(bar->_timeGameTextfield->width(), W - 5);
        EXPECT_EQ(bar->y(), CommonNew::gameStageHeight());
        stage()->removeChild(bar);
    }
}

TEST_F(BottomToolsBarTest, TheBackgroundAndTheQQElementsByPlatform) {
    {
        auto bar = placed();
        EXPECT_EQ(bar->graphics()->bounds().height, 25);
        EXPECT_EQ(bar->graphics()->bounds().width, CommonNew::gameStageWidth());
        EXPECT_EQ(bar->qqAdLink->text(), u"");
        EXPECT_EQ(bar->qqFriendLink->text(), u"");
        EXPECT_EQ(bar->qqID->text(), u"");
        stage()->removeChild(bar);
    }
    // The flag and texts are set before the second bar is made, so it finds them whether it reads
    // them when built or when placed.
    CommonNew::setIs_QQ(true);
    CommonNew::qqActivityText() = u"Activity";
    CommonNew::qqFriendText() = u"Invite";
    CommonNew::qqID() = u"12345";
    auto bar = placed();
    EXPECT_EQ(bar->graphics()->bounds().height, 42);
    EXPECT_EQ(bar->qqAdLink->superText(), u"Activity");
    EXPECT_EQ(bar->qqID->superText(), u"12345");
    // The link's right edge stays 10 from the right of the stage whatever its text: a width of 60
    // on a stage of 1000 gives x 930.
    EXPECT_EQ(bar->qqFriendLink->x(), CommonNew::totalGameStageWidth() - (bar->qqFriendLink->width() + 10));
    input().clickOn(*bar->qqID);
    EXPECT_EQ(clipboard(), "12345");
    EXPECT_EQ(floats, std::vector<std::string>{"feedback:Copied|"});
}

TEST_F(BottomToolsBarTest, TheTokenNoticeFiresOncePerCrossingOfNoonOrSix) {
    // Each step: the server clock moved by shift (a late tick, a correction), then one tick.
    struct Step {
        double shift;
        // This is a running total since the case began, not the notices of this step alone.
        std::size_t notices;  // so far
    };
    struct Case {
        const char* what;
        double start;  // the wall clock before the first tick
        std::vector<Step> steps;
    };
    // Each step adds its shift and then one second. In the second case 11:59:58.5 ticks to
    // 11:59:59.5, then 1500 more and a tick give 12:00:02: no tick lands on noon, yet one notice
    // is due. Set back over noon, 12:00:05 ticks to 12:00:06 and then 11:59:57, and neither noon
    // already past nor the backward jump counts.
    const std::vector<Case> cases{
        {"crossing noon: once", MARCH_5 + 12 * HOUR - 2000, {{0, 0}, {0, 1}, {0, 1}, {0, 1}}},
        {"a tick that skips noon fires once", MARCH_5 + 12 * HOUR - 1500, {{0, 0}, {1500, 1}, {0, 1}}},
        {"on noon at the first tick", MARCH_5 + 12 * HOUR - 1000, {{0, 1}, {0, 1}}},
        {"18:00 too", MARCH_5 + 18 * HOUR - 1000, {{0, 1}, {0, 1}}},
        {"a correction over 18:00", MARCH_5 + 17 * HOUR, {{0, 0}, {HOUR, 1}, {0, 1}}},
        {"a clock set back over noon: none", MARCH_5 + 12 * HOUR + 5000, {{0, 0}, {-10000, 0}, {0, 0}}},
        {"midnight: none", MARCH_5 + DAY - 1000, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall(c.start);
        // Chat lines pile up from case to case, so each case is measured against its own starting
        // count.
        const std::size_t before = notices();
        auto bar = placed();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The clock moves between two ticks, so the bar sees the jump only at its next tick. A
            // shift of 0 leaves the reading as it was.
            wall(ServerTimeManager::getInstance()->serverTime() + c.steps[i].shift);
            advance(1000);
            EXPECT_EQ(notices() - before, c.steps[i].notices) << i;
        }
        stage()->removeChild(bar);
        bar = nullptr;
    }
}

TEST_F(BottomToolsBarTest, TheMaintenanceCountDownsAndTheirAnnouncement) {
    auto clock = ServerTimeManager::getInstance();
    const double now = clock->serverTime();
    // The gap is device time minus server time, so adding it turns a server moment into the
    // device's clock: closing in ten minutes, reopening in forty.
    clock->closeTime(now + 10 * 60000 + clock->gap);
    clock->startTime(now + 40 * 60000 + clock->gap);
    auto bar = placed();
    int changes = 0;
    rt::Connections heard;
    // Listening starts before the first tick, so the first count-down text is already counted.
    heard.add(*bar->_maintainTimeText, rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
    advance(1000);
    const rt::String closing = bar->_maintainTimeText->superText();
    EXPECT_TRUE(closing.startsWith(u"Closing in ")) << closing.toUtf8();
    EXPECT_EQ(changes, 1);
    advance(1000);
    EXPECT_EQ(changes, 2) << "every new text is announced";
    // Now 602 seconds have passed against a closing time of 600, so the text must have switched to
    // the reopening count-down.
    advance(10 * 60000);
    EXPECT_TRUE(bar->_maintainTimeText->superText().startsWith(u"Reopening in "))
        << bar->_maintainTimeText->superText().toUtf8();
    // At 2402 seconds the reopening at 2400 is past as well, and the text empties.
    advance(30 * 60000);
    EXPECT_EQ(bar->_maintainTimeText->htmlText(), u"");
    // The count is taken after the text has emptied, so the next three ticks find the same empty
    // text and must add nothing.
    const int settled = changes;
    advance(3000);
    EXPECT_EQ(changes, settled) << "an unchanged text is not announced";
}

TEST_F(BottomToolsBarTest, TheContactTextIsCopiedAfterItsFirstColonOrWhole) {
    struct Case {
        const char16_t* contact;
        const char* copied;
    };
    // The second case shows that the copy also ends at the next colon: QQ:123:x gives 123, not
    // 123:x. Without a colon the whole text is taken.
    for (const Case& c : std::vector<Case>{{u"GM QQ:10000", "10000"}, {u"QQ:123:x", "123"}, {u"10000", "10000"}}) {
        game::common::Config::getInstance()->gm_qq = c.contact;
        auto bar = placed();
        advance(1000);  // the tick writes the login information's contact
        testsupport::tapAt(input(), *bar->gmQQBtn);  // through the clock that spans the bar
        EXPECT_EQ(clipboard(), c.copied);
        stage()->removeChild(bar);
    }
    // The feedback is counted here, after a further wait, so lines that appear late are included:
    // one for each of the three cases.
    advance(1200);
    EXPECT_EQ(floats, std::vector<std::string>(3, "feedback:Copied|"));
}

TEST_F(BottomToolsBarTest, OnlyWebAddressesOpen) {
    // The other languages tried above hide these links, so the clicks need this one.
    CommonNew::setLanguage(u"zh_cn");
    auto& config = *game::common::Config::getInstance();
    CommonNew::service() = u"http://game.local/";
    struct Case {
        const char16_t* home;
        const char16_t* forum;
        std::vector<std::string> opened;
    };
    // Only the http and https pair opens, home first and forum second. An empty address or another
    // scheme must leave no record at all.
    for (const Case& c : std::vector<Case>{
             {u"https://home.example/", u"http://forum.example/", {"https://home.example/", "http://forum.example/"}},
             {u"", u"javascript:alert(1)", {}},
             {u"file:///etc/passwd", u"ftp://forum.example/", {}}}) {
        config.homeUrl = c.home;
        config.forumUrl = c.forum;
        // This also drops the bug report address left by the previous pass.
        rt::Navigation::clearRecords();
        auto bar = placed();
        input().clickOn(*bar->toHomeBtn);
        input().clickOn(*bar->bbsBtn);
        std::vector<std::string> opened;
        for (const auto& r : rt::Navigation::records()) opened.push_back(r.url.toUtf8());
        EXPECT_EQ(opened, c.opened);
        // The game master link is built from the service address and opens in every pass, which
        // also shows that clicks reach the bar when the other two open nothing.
        input().clickOn(*bar->gmBtn);
        // Stopping here keeps back() from being called on an empty list.
        ASSERT_FALSE(rt::Navigation::records().empty());
        EXPECT_EQ(rt::Navigation::records().back().url, u"http://game.local/bug_report");
        stage()->removeChild(bar);
    }
}

TEST_F(BottomToolsBarTest, TheAppBuildsBarIsInvisibleAndTicks) {
    app();
    // One second before noon, a single tick is enough to show both the written time and the
    // notice.
    wall(MARCH_5 + 12 * HOUR - 1000);
    const std::size_t before = notices();
    auto bar = placed();
    EXPECT_FALSE(bar->visible());
    advance(1000);
    EXPECT_EQ(bar->_timeGameTextfield->text(), u"12:00:00 03/05 (+00:00)");
    EXPECT_EQ(notices() - before, 1u);
}

}  // namespace

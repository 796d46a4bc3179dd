// The bulletin strip above the chat on the manual clock: one bulletin stands, a cycle of three
// (rest, leave, enter, wrap), the pointer's pause and resume while leaving and while entering, a
// new block in the middle of a slide, rests below the slide time, the mask, the tip icon opening
// the bulletin window, the chat's placement, the app build's maintenance text, and the strip's
// lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/BulletinVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "../../../WindowSkins.h"
#include "support/UiFixture.h"

using game::display::GameTextField;
using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::announcement::Announcement;
using game::module::gameUI::chatnew::announcement::AnnouncementWindow;

namespace {

constexpr double REST = 2;   // the strip at y 40, announceY 38
constexpr double OUT = 22;   // the rest line + the text's height
// The rest line less the text's height of 20: 2 - 20. A new text enters from here, moves down to
// REST and later leaves downward to OUT.
constexpr double ABOVE = -18;

class AnnouncementTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The strip itself needs no window skins; they are for the bulletin window that the tip
        // icon opens, as are the pager's buttons and style below.
        testsupport::defineWindowSkins(*config);
        web();
        defineSymbols(R"([{"name": "gameUI.chat.{announcement,tipLine}", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
                          {"name": "ann.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])");
        setStyle("page1", R"({"prevBtn": {"view": "ann.Prev"}, "nextBtn": {"view": "ann.Next"}})");
        setText("200849", "All bulletins");
        // The numbers here feed the tests. The strip at y 40 gives the rest line, the text height
        // of 20 gives OUT and ABOVE, and the icon at (322, 2) covers x 322 to 342 and y 42 to 62
        // on the stage, where over() points.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew>
            <announcement property='{"x":0,"y":40}'>
              <config shapeWidth="320" shapeHeight="24"/>
              <displayObject view="gameUI.chat.tipLine" name="tipLine" property='{"x":0,"y":24}'/>
              <displayObject view="gameUI.chat.announcement" name="announcementTip" property='{"x":322,"y":2}'/>
              <text style="gameTextField" name="titleText" property='{"x":0,"y":2,"height":20}'/>
              <text style="gameTextField" name="announcementText" property='{"x":4,"y":2,"width":316,"height":20}'/>
            </announcement></chatNew></GameUI>)");
    }
    // The chat on the stage with its strip.
    rt::Ref<Announcement> strip() {
        // The chat is one shared instance, so a second call in the same test puts the same chat
        // and strip back on the stage. The layout must be set before the first call.
        auto chat = ChatNew::getInstance();
        stage()->addChild(chat);
        return rt::as<Announcement>(chat->announcement());
    }
    // Builds a block whose bulletins keep the order of the given texts, which is the order in
    // which the strip shows them. The seconds are the rest of each bulletin.
    static rt::Ref<game::vo::main::BulletinSimpleVO> block(std::uint32_t seconds, const std::vector<std::string>& texts) {
        auto vo = rt::make<game::vo::main::BulletinSimpleVO>();
        vo->remain_seconds = seconds;
        for (const auto& t : texts) {
            auto b = rt::make<game::vo::main::BulletinVO>();
            b->text = rt::String::fromUtf8(t);
            b->time = u"2026-12-01 09:00:00.000";
            vo->bulletins->add(rt::Value(b));
        }
        return vo;
    }
    static void post(const rt::Ref<game::vo::main::BulletinSimpleVO>& vo) {
        // The block goes in through the model and no strip is named, so a strip shows it only by
        // following the model.
        game::model::MainModelLocator::getInstance()->chatNewVO->bulletin(vo);
    }
    // Time from the block's arrival, in ms.
    void at(double ms) {
        // Time can only go forward. A failed assertion here leaves this helper, not the test that
        // called it.
        ASSERT_GE(ms, now_);
        advance(ms - now_);
        now_ = ms;
    }
    void over() { input().move(330, 50); }  // the tip icon
    void out() { input().move(900, 500); }
    static std::string shown(const Announcement& a) { return a.announcementText->text().toUtf8(); }
    static double y(const Announcement& a) { return a.announcementText->y(); }

    double now_ = 0;
};

// The rest line is the strip's y less the chat's announceY, 40 - 38 = 2.
TEST_F(AnnouncementTest, TheChatPlacesTheStripAndItsMaskLiesOnePixelDown) {
    auto a = strip();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), u"announcement");
    EXPECT_EQ(a->y(), 40);
    EXPECT_EQ(ChatNew::getInstance()->announceY(), 38);
    EXPECT_EQ(a->restLine(), REST);
    ASSERT_TRUE(a->announceShape());
    EXPECT_EQ(a->announceShape()->name(), u"announceShape");
    EXPECT_EQ(a->announcementText->mask(), a->announceShape());
    // Measured in the shape's own coordinates, so the 1 is where its drawing begins and not where
    // the shape was placed.
    const auto bounds = a->announceShape()->getBounds(a->announceShape().get());
    EXPECT_EQ(bounds.y, 1);
    EXPECT_EQ(bounds.width, 320);
    EXPECT_EQ(bounds.height, 24);
}

TEST_F(AnnouncementTest, OneBulletinStandsAndThePointerLeavingDoesNothing) {
    auto a = strip();
    post(block(5, {"only"}));
    EXPECT_EQ(shown(*a), "only");
    // Four times the block's 5 s rest, so a cycle would long since have moved the text.
    at(20000);
    EXPECT_EQ(y(*a), REST);
    over();
    out();
    at(25000);
    EXPECT_EQ(y(*a), REST);
    // With a single bulletin no rest is running, even after the pointer has come and gone.
    EXPECT_FALSE(a->resting());
}

// With a rest of 5 s and slides of 2 s, b0 leaves from 5 to 7 s and b1 enters from 7 to 9 s. The
// rest counts from the start of the entry, so b1 leaves at 12 s and a full turn takes 7 s: b2
// enters at 14 s and b0 again at 21 s.
TEST_F(AnnouncementTest, ThreeBulletinsRestLeaveEnterAndWrap) {
    auto a = strip();
    post(block(5, {"b0", "b1", "b2"}));
    struct Check {
        double ms;
        const char* text;
        double y;  // NAN: between the two named lines
        // The open range for a moving text, read only when y is NAN.
        double from = 0, to = 0;
    };
    const std::vector<Check> checks{
        {0, "b0", REST},
        {4900, "b0", REST},
        {6000, "b0", NAN, REST, OUT},      // leaving
        {7200, "b1", NAN, ABOVE, REST},    // entering
        {9200, "b1", REST},
        {11900, "b1", REST},               // 5 s after its entry began at 7 s ...
        {12500, "b1", NAN, REST, OUT},     // ... it leaves
        {14500, "b2", NAN, ABOVE, REST},
        {16200, "b2", REST},
        {21500, "b0", NAN, ABOVE, REST},   // after the last, the first
        {23200, "b0", REST},
    };
    for (const auto& c : checks) {
        at(c.ms);
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(shown(*a), c.text);
        // NAN compares unequal even to itself, so the marker has to be found with isnan.
        if (std::isnan(c.y)) {
            EXPECT_GT(y(*a), c.from);
            EXPECT_LT(y(*a), c.to);
        } else {
            EXPECT_NEAR(y(*a), c.y, 0.01);
        }
    }
}

// The leave of b0 runs from 5 to 7 s and is stopped at 6 s. Out at 16 s gives it one second to
// finish, so b1 enters at 17 s and stands at 19 s; the looks at 16.9, 17.2 and 19.3 s lie around
// those moments.
TEST_F(AnnouncementTest, ThePointerFreezesALeavingTextAndItsLeavingGoesOnOverOneSecond) {
    auto a = strip();
    post(block(5, {"b0", "b1", "b2"}));
    at(6000);  // half way out
    over();
    const double frozen = y(*a);
    // Makes sure the text really was on its way, or the comparison after 10 s would prove nothing.
    EXPECT_GT(frozen, REST);
    at(16000);
    EXPECT_EQ(y(*a), frozen) << "still for the 10 s";
    EXPECT_EQ(shown(*a), "b0");
    out();
    at(16900);
    EXPECT_EQ(shown(*a), "b0");
    EXPECT_GT(y(*a), frozen);
    at(17200);
    EXPECT_EQ(shown(*a), "b1") << "the next enters";
    EXPECT_LT(y(*a), REST);
    at(19300);
    EXPECT_NEAR(y(*a), REST, 0.01);
}

// Here the rest counts from the arrival, unlike an undisturbed entry, where it counts from the
// start. Out at 17.5 s brings b1 to the rest line at 18.5 s, and 5 s later, at 23.5 s, it leaves;
// 23.4 and 23.8 s lie on either side.
TEST_F(AnnouncementTest, LeavingThePointerWhileEnteringRestsAFullTimeFromTheRestLine) {
    auto a = strip();
    post(block(5, {"b0", "b1", "b2"}));
    at(7500);  // b1 entering since 7 s
    over();
    const double frozen = y(*a);
    EXPECT_LT(frozen, REST);
    at(17500);  // the rest timer of 12 s ran out unheard
    EXPECT_EQ(y(*a), frozen);
    out();
    at(18600);
    EXPECT_NEAR(y(*a), REST, 0.01) << "the rest line in 1 s";
    at(23400);
    EXPECT_NEAR(y(*a), REST, 0.01) << "a full rest from its arrival at 18.5 s";
    EXPECT_EQ(shown(*a), "b1");
    at(23800);
    EXPECT_GT(y(*a), REST);
}

// Only the text changes when the block arrives. The leave begun at 5 s still ends at 7 s, now
// carrying n0, so n1 enters then and rests from 9 s.
TEST_F(AnnouncementTest, ANewBlockDuringALeaveIsWrittenAtOnceAndItsSecondBulletinFollows) {
    auto a = strip();
    post(block(5, {"b0", "b1", "b2"}));
    at(6000);
    const double leaving = y(*a);
    post(block(5, {"n0", "n1", "n2", "n3"}));
    EXPECT_EQ(shown(*a), "n0");
    EXPECT_EQ(y(*a), leaving) << "its place unchanged";
    at(7300);
    EXPECT_EQ(shown(*a), "n1");
    at(9200);
    EXPECT_NEAR(y(*a), REST, 0.01);
}

TEST_F(AnnouncementTest, ARestBelowTheSlideTimeNeverStops) {
    {
        SCOPED_TRACE("remain_seconds 0: the leave starts at once");
        auto a = strip();
        post(block(0, {"b0", "b1"}));
        at(200);
        EXPECT_GT(y(*a), REST);
        at(2200);
        EXPECT_EQ(shown(*a), "b1");
        at(3500);
        // An undisturbed entry begun at 2 s would reach the rest line only at 4 s, so a text
        // already below it at 3.5 s shows that the leave has taken over.
        EXPECT_GT(y(*a), REST) << "through the rest line without stopping";
    }
    // Taking the chat off the stage stops the first run, and the time goes back to 0 because the
    // second block's times count from its own arrival.
    stage()->removeChild(ChatNew::getInstance());
    now_ = 0;
    {
        SCOPED_TRACE("remain_seconds 1: the leave takes over the enter slide");
        auto a = strip();
        // b0 rests for 1 s and leaves from 1 to 3 s. b1 enters at 3 s, turns to leaving at 4 s and
        // is gone at 6 s, so b2 shows at 6.2 s.
        post(block(1, {"b0", "b1", "b2"}));
        at(3500);  // b1 entering since 3 s; its leave begins at 4 s from half way
        EXPECT_LT(y(*a), REST);
        EXPECT_EQ(shown(*a), "b1");
        at(4900);
        EXPECT_GT(y(*a), REST) << "through the rest line without stopping";
        EXPECT_EQ(shown(*a), "b1");
        at(6200);
        EXPECT_EQ(shown(*a), "b2");
    }
}

TEST_F(AnnouncementTest, TheTipIconOpensTheWindowWithTheBlocksBulletins) {
    auto a = strip();
    // Built but not yet posted, so the first click finds the strip without a block.
    auto vo = block(5, {"b0", "b1", "b2"});
    input().clickOn(*a->announcementTip);
    EXPECT_FALSE(AnnouncementWindow::exists()) << "no block held";
    post(vo);
    input().clickOn(*a->announcementTip);
    ASSERT_TRUE(AnnouncementWindow::exists());
    EXPECT_EQ(AnnouncementWindow::getInstance()->hashData(), vo->bulletins);
}

TEST_F(AnnouncementTest, TheAppBuildShowsTheBarsAnnouncedMaintenanceText) {
    app();
    game::common::CommonNew::mainMc() = rt::make<rt::Sprite>();
    stage()->addChild(game::common::CommonNew::mainMc());
    // The bar has to be in place before the strip joins the stage, as the strip takes the
    // maintenance text from it.
    auto bar = rt::make<game::module::gameUI::BottomToolsBar>();
    game::common::CommonNew::mainMc()->addChild(bar);
    auto a = strip();
    EXPECT_EQ(a->maintainTimeText(), bar->_maintainTimeText);
    // The layout says 0; the app build puts the strip elsewhere.
    EXPECT_EQ(a->x(), 170);
    post(block(5, {"b0", "b1"}));
    bar->_maintainTimeText->setHtmlText(u"");
    rt::Event change(rt::Event::CHANGE);
    bar->_maintainTimeText->dispatchEvent(change);
    EXPECT_EQ(shown(*a), "b0") << "an empty text replaces nothing";
    bar->_maintainTimeText->setHtmlText(u"Closing in 10 minutes");
    // The field is changed first and the event sent by hand, because the strip reads the text when
    // it hears the change.
    bar->_maintainTimeText->dispatchEvent(change);
    EXPECT_EQ(shown(*a), "Closing in 10 minutes");
    at(7200);
    EXPECT_EQ(shown(*a), "b1") << "the next step replaces it";
}

// The strip is made without the chat, so the test holds the last reference once the stage lets go.
// Its expiry shows that neither the model's listener nor a running slide keeps it alive.
TEST_F(AnnouncementTest, AStripGoneWhileRegisteredIsHarmless) {
    auto a = rt::make<Announcement>();
    stage()->addChild(a);
    post(block(1, {"b0", "b1", "b2"}));
    at(1500);  // leaving
    stage()->removeChild(a);
    std::weak_ptr<rt::Object> gone = a.shared();
    a.reset();
    EXPECT_TRUE(gone.expired());
    // A new block and 10 s of clock give a leftover listener or timer its chance to reach the
    // destroyed strip.
    post(block(0, {"c0", "c1"}));
    at(10000);
}

TEST_F(AnnouncementTest, BackOnTheStageTheStripShowsTheBlockHeldThen) {
    auto a = rt::make<Announcement>();
    stage()->addChild(a);
    post(block(5, {"b0", "b1"}));
    stage()->removeChild(a);
    EXPECT_FALSE(a->resting()) << "off the stage nothing runs";
    post(block(5, {"c0", "c1"}));
    // Off the stage the strip misses the new block; it reads the model's current one when it is
    // added again.
    EXPECT_EQ(shown(*a), "b0");
    stage()->addChild(a);
    EXPECT_EQ(shown(*a), "c0");
    EXPECT_TRUE(a->resting());
}

}  // namespace

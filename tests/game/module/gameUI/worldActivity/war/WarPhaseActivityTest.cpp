// The harbour war's three phase icons of the HUD's activity column on the manual clock: visibility
// from the phase's record ("left", "left_seconds", its category, the scene when it is decided),
// the count from left_seconds with its event on "main" every tick, the caption's time line and
// colours, the end of the count, one timer listener however often the record changes, the clicks
// into the war requests and the column's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../activity/ActivityFixture.h"
#include "game/common/Constants.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/war/WarActivity.h"
#include "game/module/gameUI/worldActivity/war/WarDeclareActivity.h"
#include "game/module/gameUI/worldActivity/war/WarParticipateActivity.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::war::WarActivity;
using game::module::gameUI::worldActivity::war::WarDeclareActivity;
using game::module::gameUI::worldActivity::war::WarParticipateActivity;
using game::mvc::control::MvcEvent;

// The three sections use the same view and the same part names, because the three icon classes
// look for "activity" and "titleText" in their own section. The column takes its width setting
// from roleInfo.
constexpr const char* kWarLayout = R"(<GameUI>
  <roleInfo><activityList><config width="60"/></activityList></roleInfo>
  <warDeclareActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></warDeclareActivity>
  <warParticipateActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></warParticipateActivity>
  <warActivity><displayObject view="skin.topLink.activity" name="activity"/><text name="titleText"/></warActivity>
</GameUI>)";

// SetUp and TearDown both walk this list, so a type added here is recorded and also released
// again.
constexpr const char16_t* kTypes[] = {WarParticipateActivity::CD_UPDATE, WarActivity::CD_UPDATE,
                                      game::events::war::WarParticipateDataEvent::EVENT_ID,
                                      game::events::war::WarWatchEvent::EVENT_ID};

// Records the listed events of the "main" channel as text in the order they arrive. Tests compare
// the whole list, so an extra or doubled event fails as surely as a missing one.
class WarPhaseActivityTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kWarLayout);
        setText("3300007", "War");
        setText("3300019", "Enlist");
        // The remaining time is static and outlives the icons, so a count left over from an
        // earlier test has to be cleared here.
        WarParticipateActivity::TIME_LEFT = 0;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Each listener is registered under this fixture and the type's name. TearDown must pass
        // the same pair to find it again.
        for (const char16_t* type : kTypes)
            channel->addEventListener(type, static_cast<const void*>(this), rt::String(type), [this](rt::Event& e) {
                auto& m = static_cast<MvcEvent&>(e);
                // Events without data are recorded by their type alone; a count update carries the
                // seconds, as in "warParticipateGameCDUpdate:89".
                published.push_back(e.type().toUtf8() + (m.data.isUndefined() || m.data.isNull()
                                                             ? std::string()
                                                             : ":" + std::to_string(rt::toInt32(m.data))));
                // A watch event also gets its war id appended, which is how "warWatchEvent:0"
                // comes about.
                if (auto watch = dynamic_cast<game::events::war::WarWatchEvent*>(&e))
                    published.back() += ":" + std::to_string(watch->war_id);
            });
    }
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // The listeners capture this fixture, while the dispatcher is reached through getInstance
        // and is not owned by it. Left registered, they would write into a destroyed object on the
        // next event.
        for (const char16_t* type : kTypes)
            channel->removeEventListener(type, static_cast<const void*>(this), rt::String(type));
        ActivityFixture::TearDown();
    }
    // Builds a new record on each call, so assigning the result counts as a change even when its
    // values equal those of the record before.
    static rt::Ref<game::vo::main::WorldGameVO> phase(std::int32_t left, std::uint32_t seconds,
                                                       const char16_t* category = u"GAME_CATEGORY_WAR_PARTICIPATE") {
        return game(category, 3600000, left, seconds);
    }
    std::vector<std::string> published;
};

// Sets the record while the icon is already listening, then checks visibility, timer and remaining
// time separately, since they do not depend on the same fields.
TEST_F(WarPhaseActivityTest, ThePhaseRecordDecidesVisibilityAndTheCount) {
    struct Case {
        const char* name;
        std::int32_t left;
        std::uint32_t seconds;
        const char16_t* category;
        bool visible, counting;
        double timeLeft;
    };
    // Visibility needs both left and left_seconds to be above zero, while the count needs
    // left_seconds alone: left 0 with 90 seconds is hidden yet counts. A record of another
    // category is treated like no record, so its 3600 seconds are ignored and the time is 0.
    const Case cases[] = {
        {"running", 1, 3600, u"GAME_CATEGORY_WAR_PARTICIPATE", true, true, 3600},
        {"left_seconds 0: idle", 1, 0, u"GAME_CATEGORY_WAR_PARTICIPATE", false, false, 0},
        {"left 0: hidden but counting", 0, 90, u"GAME_CATEGORY_WAR_PARTICIPATE", false, true, 90},
        {"another category counts as none", 1, 3600, u"GAME_CATEGORY_WAR", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the record first lets the icon start with no phase, so what follows comes from
        // the change and not from the previous case.
        main()->warParticipateWorldGameSimpleVO(nullptr);
        auto icon = ActivityIcon::make<WarParticipateActivity>();
        EXPECT_EQ(html(icon->titleText), "War\nEnlist") << "no time line before the first tick";
        // Layout requests made while the icon was created are dropped here, so the count below
        // belongs to the record change.
        hud->calls.clear();
        main()->warParticipateWorldGameSimpleVO(phase(c.left, c.seconds, c.category));
        EXPECT_EQ(icon->visible(), c.visible);
        EXPECT_EQ(timerHeld(WarParticipateActivity::KEY), c.counting);
        EXPECT_EQ(WarParticipateActivity::TIME_LEFT, c.timeLeft);
        EXPECT_GE(hudCount("onReview:null"), 1) << "show and hide lay the column out";
        // This is the last reference to the icon, so it is destroyed here. In the counting cases
        // its timer entry has to go too, or the next tick would call a dead object.
        icon = nullptr;
        EXPECT_FALSE(timerHeld(WarParticipateActivity::KEY)) << "the icon's key goes with it";
    }
}

TEST_F(WarPhaseActivityTest, EachTickPublishesTheCountAndRewritesTheCaptionUntilItEnds) {
    auto icon = ActivityIcon::make<WarParticipateActivity>();
    main()->warParticipateWorldGameSimpleVO(phase(0, 90));
    advance(1000);
    // The first event comes after a full second and already carries the lowered value: 90 becomes
    // 89.
    EXPECT_EQ(published, std::vector<std::string>{"warParticipateGameCDUpdate:89"});
    EXPECT_NE(html(icon->titleText).find("War\nEnlist\n"), std::string::npos);
    EXPECT_NE(html(icon->titleText).find("ff1e00"), std::string::npos);
    EXPECT_FALSE(icon->visible()) << "left 0 keeps it hidden while it counts";
    // Together with the first tick this makes 90 events, from 89 down to 0, so the final zero is
    // published too.
    advance(89000);
    EXPECT_EQ(published.size(), 90u);
    EXPECT_EQ(published.back(), "warParticipateGameCDUpdate:0");
    EXPECT_FALSE(timerHeld(WarParticipateActivity::KEY)) << "the count has ended";
    // When its time runs out the icon stops counting but leaves the record in the model.
    EXPECT_TRUE(main()->warParticipateWorldGameSimpleVO()) << "the phase is the server's to end";
    // Five more seconds must add nothing, which shows that the tick really stopped and does not go
    // on below zero.
    advance(5000);
    EXPECT_EQ(published.size(), 90u);

    // One second left: the first tick publishes 0 and hides.
    published.clear();
    // A new record starts the ended count again on the same icon. With left at 1 it is visible
    // this time, so its hiding at zero can be seen.
    main()->warParticipateWorldGameSimpleVO(phase(1, 1));
    EXPECT_TRUE(icon->visible());
    advance(1000);
    EXPECT_EQ(published, std::vector<std::string>{"warParticipateGameCDUpdate:0"});
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(timerHeld(WarParticipateActivity::KEY));
}

TEST_F(WarPhaseActivityTest, TheTimeIsGreenFromTenMinutesAndANewRecordRestartsTheOneCount) {
    auto icon = ActivityIcon::make<WarParticipateActivity>();
    // Starting at 601 puts the first tick exactly on the limit. 600 seconds still gives the green
    // 5ce44e, and 599 gives the red ff1e00.
    main()->warParticipateWorldGameSimpleVO(phase(1, 601));
    advance(1000);
    EXPECT_NE(html(icon->titleText).find("5ce44e"), std::string::npos) << "600 seconds left";
    advance(1000);
    EXPECT_NE(html(icon->titleText).find("ff1e00"), std::string::npos) << "599 seconds left";
    // This record arrives while the old count is still running. The time has to jump to 50 at
    // once, before any tick.
    main()->warParticipateWorldGameSimpleVO(phase(1, 50));
    EXPECT_EQ(WarParticipateActivity::TIME_LEFT, 50);
    published.clear();
    advance(1000);
    // A second listener would lower or publish the count twice within this one second, so the list
    // would hold more than the single 49.
    EXPECT_EQ(published, std::vector<std::string>{"warParticipateGameCDUpdate:49"}) << "one listener, not two";
}

// Separates the two moments at which the scene could matter: when it changes, and when show() or a
// new record has the icon decide again.
TEST_F(WarPhaseActivityTest, VisibilityIsDecidedWhenTheRecordChangesNotWhenTheSceneDoes) {
    auto icon = ActivityIcon::make<WarParticipateActivity>();
    main()->warParticipateWorldGameSimpleVO(phase(1, 3600));
    EXPECT_TRUE(icon->visible());
    main()->nowScene(game::common::SceneName::WAR);
    advance(1000);
    EXPECT_TRUE(icon->visible()) << "a change of scene alone decides nothing";
    // The values are the same as before, but it is a new object, so the icon decides again and now
    // takes the war scene into account.
    main()->warParticipateWorldGameSimpleVO(phase(1, 3600));
    EXPECT_FALSE(icon->visible()) << "outside the main city and home harbour";
    // Calling show() directly does not get round the scene check.
    icon->show();
    EXPECT_FALSE(icon->visible());
}

TEST_F(WarPhaseActivityTest, TheClicksSendTheirPhasesRequests) {
    // The records are set before the icons exist, so the icons must read them when made; no later
    // change would make them visible.
    main()->warParticipateWorldGameSimpleVO(phase(1, 3600));
    main()->warSimpleVO(phase(1, 3600, u"GAME_CATEGORY_WAR"));
    main()->warDeclareSimpleVO(phase(1, 3600, u"GAME_CATEGORY_WAR_DECLARE"));
    auto participate = ActivityIcon::make<WarParticipateActivity>();
    auto war = ActivityIcon::make<WarActivity>();
    auto declare = ActivityIcon::make<WarDeclareActivity>();
    EXPECT_TRUE(participate->visible() && war->visible() && declare->visible());
    fire(participate->activity, rt::MouseEvent::CLICK);
    fire(war->activity, rt::MouseEvent::CLICK);
    // The clock has not moved, so no count update can mix with the two requests. The enlistment
    // request carries no data and is recorded without a suffix.
    EXPECT_EQ(published, (std::vector<std::string>{"warParticipateDataEvent", "warWatchEvent:0"}));
    fire(declare->activity, rt::MouseEvent::CLICK);
    EXPECT_EQ(published.size(), 2u) << "the declaration's click opens a panel, no request";
    EXPECT_TRUE(timerHeld(WarDeclareActivity::KEY) && timerHeld(WarActivity::KEY));
    // Destroying one icon while another still counts shows that removing its timer key leaves the
    // other key alone.
    declare = nullptr;
    EXPECT_FALSE(timerHeld(WarDeclareActivity::KEY));
    EXPECT_TRUE(timerHeld(WarActivity::KEY)) << "each class counts under its own key";
}

// An icon is made when the column is initialised while its phase runs. The first call finds no
// record and makes none, so the call has to be repeated once the records are set.
TEST_F(WarPhaseActivityTest, TheColumnMakesTheThreeIconsWhenTheirPhasesRun) {
    auto list = rt::make<ActivityList>();
    list->initIconHandler();
    EXPECT_FALSE(list->icon(ActivityList::Icon::warParticipateActivity));
    main()->warParticipateWorldGameSimpleVO(phase(1, 3600));
    main()->warSimpleVO(phase(1, 3600, u"GAME_CATEGORY_WAR"));
    main()->warDeclareSimpleVO(phase(1, 3600, u"GAME_CATEGORY_WAR_DECLARE"));
    list->initIconHandler();
    for (auto which : {ActivityList::Icon::warDeclareActivity, ActivityList::Icon::warActivity,
                       ActivityList::Icon::warParticipateActivity}) {
        const auto& made = list->icon(which);
        ASSERT_TRUE(made) << ActivityList::fieldName(which).toUtf8();
        EXPECT_EQ(made->name(), ActivityList::fieldName(which));
        EXPECT_TRUE(made->visible());
    }
    // The cast checks that the slot holds the right class, which a matching name alone would not
    // prove.
    EXPECT_TRUE(list->iconAs<WarParticipateActivity>(ActivityList::Icon::warParticipateActivity));
    // Hiding keeps the icon in its slot; the next line still reaches it there and finds it
    // invisible.
    list->hideWarParticipateActivity();
    EXPECT_FALSE(list->icon(ActivityList::Icon::warParticipateActivity)->visible());
}

}  // namespace

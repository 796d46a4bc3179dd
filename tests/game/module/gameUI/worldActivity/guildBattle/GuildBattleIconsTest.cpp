// The guild battle's two HUD icons on the manual clock: the class-wide count-downs before and
// after a record, the record that goes or never ran, the count-down's colours and captions, the
// end of the bidding and of the battle, one tick handler however often the record comes, the
// scene and feature rule, and the column that makes and hides them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleBid.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

namespace {

using game::common::SceneName;
using game::module::gameUI::worldActivity::guildBattle::GuildBattle;
using game::module::gameUI::worldActivity::guildBattle::GuildBattleBid;
using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
using game::utils::MyTimerManager;
using game::vo::main::WorldGameVO;

// Both entries hold a child named guildImg and one named titleText, the members the tests tap and
// read on the icons. The view guild.Icon has to match the symbol defined in SetUp.
constexpr const char* kLayout = R"(<GameUI>
  <guildBattle><displayObject view="guild.Icon" name="guildImg"/><text name="titleText"/></guildBattle>
  <guildBattleBid><displayObject view="guild.Icon" name="guildImg"/><text name="titleText"/></guildBattleBid>
</GameUI>)";

class GuildBattleIconsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "guild.Icon", "kind": "MovieClip", "bounds": [0, 0, 40, 40]}])");
        // Each text id resolves to itself in brackets, so a caption shows which id the icon
        // picked, such as [3000018] for a running battle.
        for (const char* id : {"3000006", "3000011", "3000018"}) setText(id, std::string("[") + id + "]");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(kLayout);
        hud = rt::make<testsupport::FakeGameUI>();
        ui->gameUI = hud;
        main()->nowScene(SceneName::MAIN_CITY);
        featureShown(true);
        // The two count-downs are class-wide and outlive a test, so each test puts them back to
        // their starting values: not a number for the battle, 0 for the bidding.
        GuildBattle::TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        GuildBattleBid::TIME_LEFT = 0;
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Each event's value is stored as a number in the list for its type, so a test can check
        // both how often an icon announced and what it announced.
        for (const char16_t* type : {GuildBattle::EVENT, GuildBattleBid::EVENT})
            listeners.add(*channel, type, [this, type](rt::Event& e) {
                auto* m = dynamic_cast<game::mvc::control::MvcEvent*>(&e);
                (rt::String(type) == GuildBattle::EVENT ? battleEvents : bidEvents).push_back(rt::toNumber(m->data));
            });
    }
    // The handlers capture this fixture, so they are disconnected before the base class takes the
    // rest down.
    void TearDown() override {
        listeners.clear();
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    // Replaces the whole list of shown features: with on it holds just 16, the id the icons'
    // feature rule looks for, and without it the list is empty.
    static void featureShown(bool on) {
        auto shows = rt::make<rt::Array>();
        if (on) shows->push(16);
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // The server's instant now: its clock reading with the gap (the zone gap in it) put back.
    static double serverNow() {
        const auto clock = game::utils::ServerTimeManager::getInstance();
        return clock->serverTime() + clock->gap;
    }
    // A battle record ending ms from now on the server clock.
    static rt::Ref<WorldGameVO> battle(double ms, std::int32_t left = 1, std::uint32_t leftSeconds = 3600) {
        auto r = rt::make<WorldGameVO>();
        r->game_id = 21;
        r->category = u"GAME_CATEGORY_CORPS";
        r->left = left;
        r->left_seconds = leftSeconds;
        // stop_time is in seconds while the argument is in milliseconds: battle(601000) ends 601 s
        // from now. left and left_seconds are set separately and do not follow from ms.
        r->stop_time = (serverNow() + ms) / 1000;
        return r;
    }
    // The bidding record gets no stop_time. Its icon counts from left_seconds, so
    // GuildBattleBid::TIME_LEFT is in seconds where the battle's is in milliseconds.
    static rt::Ref<WorldGameVO> bid(std::uint32_t seconds) {
        auto r = rt::make<WorldGameVO>();
        r->game_id = 22;
        r->category = u"GAME_CATEGORY_CORPS_BID";
        r->left = 1;
        r->left_seconds = seconds;
        return r;
    }
    static bool timerHeld(const char16_t* key) { return MyTimerManager::getInstance()->hasEventListenerByKey(key); }
    static std::string caption(const rt::Ref<game::display::GameTextField>& t) { return t->htmlText().toUtf8(); }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Connections listeners;
    std::vector<double> battleEvents, bidEvents;
};

TEST_F(GuildBattleIconsTest, WithoutARecordTheIconsAreHiddenAndCountNothing) {
    EXPECT_FALSE(GuildBattle::TIME_LEFT > 0);
    EXPECT_FALSE(GuildBattle::TIME_LEFT <= 0) << "not a number before the first record";
    // Creating the icon already evaluates the absent record: TIME_LEFT goes from not a number to 0
    // and that 0 is sent out, while the bid icon sends nothing.
    auto icon = GuildBattle::create();
    auto bidIcon = GuildBattleBid::create();
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(bidIcon->visible());
    EXPECT_EQ(GuildBattle::TIME_LEFT, 0);
    EXPECT_EQ(GuildBattleBid::TIME_LEFT, 0);
    EXPECT_EQ(battleEvents, std::vector<double>{0}) << "the battle icon announces its 0";
    EXPECT_TRUE(bidEvents.empty());
    EXPECT_FALSE(timerHeld(GuildBattle::KEY));
    EXPECT_FALSE(timerHeld(GuildBattleBid::KEY));
    EXPECT_EQ(caption(icon->titleText), "[3000006]");
    EXPECT_EQ(caption(bidIcon->titleText), "[3000011]");
}

// Hiding and stopping are separate outcomes. left 0 hides the icon but keeps its timer key,
// whereas left_seconds 0 also sets the count-down to 0 and gives the key up.
TEST_F(GuildBattleIconsTest, ARecordThatDoesNotRunLeavesTheIconHidden) {
    auto icon = GuildBattle::create();
    main()->guildWorldGameSimpleVO(battle(3600000));
    EXPECT_TRUE(icon->visible());
    EXPECT_TRUE(timerHeld(GuildBattle::KEY));
    main()->guildWorldGameSimpleVO(battle(3600000, 0));
    EXPECT_FALSE(icon->visible()) << "left 0";
    EXPECT_TRUE(timerHeld(GuildBattle::KEY));
    main()->guildWorldGameSimpleVO(battle(3600000, 1, 0));
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(GuildBattle::TIME_LEFT, 0);
    EXPECT_FALSE(timerHeld(GuildBattle::KEY)) << "left_seconds 0 releases the timer";
    // This record has an hour to go and differs from the first one only in its category, so the
    // category alone must keep the icon hidden.
    auto other = battle(3600000);
    other->category = u"GAME_CATEGORY_BOSS";
    main()->guildWorldGameSimpleVO(other);
    EXPECT_FALSE(icon->visible());
}

// Pins the colour limit from both sides. Starting at 601 s, the first tick leaves 600 s, shown as
// 10:00 in green, and the second leaves 599 s, shown as 09:59 in red. The same limit has to hold
// for milliseconds in the battle and seconds in the bidding.
TEST_F(GuildBattleIconsTest, TheCountDownIsGreenFromTenMinutesAndRedBelow) {
    auto icon = GuildBattle::create();
    auto bidIcon = GuildBattleBid::create();
    main()->guildWorldGameSimpleVO(battle(601000));
    main()->guildBidWorldGameSimpleVO(bid(601));
    advance(1000);
    EXPECT_EQ(GuildBattle::TIME_LEFT, 600000);
    EXPECT_EQ(GuildBattleBid::TIME_LEFT, 600);
    EXPECT_EQ(caption(icon->titleText), "[3000018]\n<font color='#5ce44e'>10:00</font>");
    EXPECT_EQ(caption(bidIcon->titleText), "[3000011]\n<font color='#5ce44e'>10:00</font>");
    advance(1000);
    EXPECT_EQ(caption(icon->titleText), "[3000018]\n<font color='#ff1e00'>09:59</font>");
    EXPECT_EQ(caption(bidIcon->titleText), "[3000011]\n<font color='#ff1e00'>09:59</font>");
}

// From 2 s the ticks announce 1 and then 0. Reaching 0 hides the icon and releases the timer key,
// so three more seconds add no event.
TEST_F(GuildBattleIconsTest, TheBiddingCountsDownToZeroAndHides) {
    auto bidIcon = GuildBattleBid::create();
    main()->guildBidWorldGameSimpleVO(bid(2));
    EXPECT_TRUE(bidIcon->visible());
    advance(1000);
    advance(1000);
    EXPECT_EQ(bidEvents, (std::vector<double>{1, 0}));
    EXPECT_FALSE(bidIcon->visible());
    EXPECT_FALSE(timerHeld(GuildBattleBid::KEY));
    advance(3000);
    EXPECT_EQ(bidEvents.size(), 2u);
}

// With 1500 ms to go, the first tick leaves about 500 ms and the icon stays. The second lands
// about 500 ms past the end, announces that negative value and clears the record in the model,
// which in turn makes the icon announce 0.
TEST_F(GuildBattleIconsTest, TheEndOfTheBattleClosesItsActivity) {
    auto icon = GuildBattle::create();
    main()->guildWorldGameSimpleVO(battle(1500));
    // Drops what was announced while setting up, such as the 0 from creation, so that the indexes
    // below count from the first tick.
    battleEvents.clear();
    advance(1000);
    EXPECT_TRUE(icon->visible());
    advance(1000);
    // The last tick's value below 0, then the closed record's 0.
    ASSERT_EQ(battleEvents.size(), 3u);
    EXPECT_LT(battleEvents[1], 0);
    EXPECT_EQ(battleEvents[2], 0);
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(timerHeld(GuildBattle::KEY));
    EXPECT_FALSE(main()->guildWorldGameSimpleVO()) << "the activity is closed on the client";
}

// The record is set, replaced by an equal one and set again. Were a handler added each time, one
// second would bring several events instead of one.
TEST_F(GuildBattleIconsTest, TheSameRecordAgainKeepsOneTickHandler) {
    auto icon = GuildBattle::create();
    auto record = battle(3600000);
    main()->guildWorldGameSimpleVO(record);
    main()->guildWorldGameSimpleVO(battle(3600000));
    main()->guildWorldGameSimpleVO(record);
    battleEvents.clear();
    advance(1000);
    EXPECT_EQ(battleEvents.size(), 1u);
}

// Visibility and counting are independent: the scene and feature rule decides only whether the
// icon is seen, and the tick still announces once a second while it is hidden.
TEST_F(GuildBattleIconsTest, OutsideTheHomeScenesOrWithTheGuildLockedTheCountDownRunsHidden) {
    auto icon = GuildBattle::create();
    main()->guildWorldGameSimpleVO(battle(3600000));
    ASSERT_TRUE(icon->visible());
    for (auto scene : {SceneName::MAIN_HARBOR, SceneName::MAIN_CITY}) {
        main()->nowScene(scene);
        // The test calls show() after each change of scene or feature so that the rule is applied
        // again before visibility is checked.
        icon->show();
        EXPECT_TRUE(icon->visible());
    }
    main()->nowScene(SceneName::CORPS);
    icon->show();
    EXPECT_FALSE(icon->visible());
    // Goes back to a permitted scene first, so that the missing feature is the only reason left
    // for hiding.
    main()->nowScene(SceneName::MAIN_CITY);
    featureShown(false);
    icon->show();
    EXPECT_FALSE(icon->visible());
    battleEvents.clear();
    advance(1000);
    EXPECT_EQ(battleEvents.size(), 1u) << "the count-down goes on";
}

// initIconHandler makes an icon only once its record is there. The first call, with no records,
// leaves both empty, and later calls add the battle icon and then the bid icon.
TEST_F(GuildBattleIconsTest, TheColumnMakesTheIconsWithTheirFirstRecordsAndHidesThem) {
    main()->role(rt::make<game::vo::main::RoleVO>());
    auto list = rt::make<game::module::gameUI::worldActivity::activity::ActivityList>();
    list->initIconHandler();
    EXPECT_FALSE(list->guildBattle());
    EXPECT_FALSE(list->guildBattleBid());
    main()->guildWorldGameSimpleVO(battle(3600000));
    list->initIconHandler();
    ASSERT_TRUE(list->guildBattle());
    EXPECT_EQ(list->guildBattle()->name(), u"guildBattle");
    EXPECT_EQ(list->guildBattle()->parent().get(), list.get());
    EXPECT_TRUE(list->guildBattle()->visible());
    main()->guildBidWorldGameSimpleVO(bid(900));
    list->initIconHandler();
    ASSERT_TRUE(list->guildBattleBid());
    EXPECT_EQ(list->guildBattleBid()->name(), u"guildBattleBid");
    // Keeps the first icon to compare by identity: a second record and another initIconHandler
    // call must reuse it, since a replacement would leave two icons after one record.
    const auto first = list->guildBattle();
    main()->guildWorldGameSimpleVO(battle(3600000));
    list->initIconHandler();
    EXPECT_EQ(list->guildBattle().get(), first.get()) << "made once";
    list->hideGuildBattle();
    list->hideGuildBattleBid();
    EXPECT_FALSE(list->guildBattle()->visible());
    EXPECT_FALSE(list->guildBattleBid()->visible());
}

// Both icons open the same schedule panel and differ only in the flag they leave behind: 1 from
// the bid icon, 0 from the battle icon.
TEST_F(GuildBattleIconsTest, ATapOpensTheScheduleForItsIcon) {
    auto icon = GuildBattle::create();
    auto bidIcon = GuildBattleBid::create();
    for (const auto& [img, flag] : {std::pair{bidIcon->guildImg, 1u}, std::pair{icon->guildImg, 0u}}) {
        SCOPED_TRACE(flag);
        // 7 is a value neither icon sets, so a match afterwards proves that this tap wrote the
        // flag, even where 0 is expected.
        GuildBattleInfoPanel::flag = 7;
        ui->opened.clear();
        img->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_EQ(ui->count("GuildBattleInfoPanel.show"), 1);
        EXPECT_EQ(GuildBattleInfoPanel::flag, flag);
    }
}

TEST_F(GuildBattleIconsTest, AnIconLetsGoOfItsTimerKeyWhenDestroyed) {
    auto icon = GuildBattle::create();
    auto bidIcon = GuildBattleBid::create();
    main()->guildWorldGameSimpleVO(battle(3600000));
    main()->guildBidWorldGameSimpleVO(bid(900));
    ASSERT_TRUE(timerHeld(GuildBattle::KEY));
    ASSERT_TRUE(timerHeld(GuildBattleBid::KEY));
    // Dropping these references must destroy the icons. A timer or listener that still owned one
    // would keep its key held and fail the checks below.
    icon = nullptr;
    bidIcon = nullptr;
    EXPECT_FALSE(timerHeld(GuildBattle::KEY));
    EXPECT_FALSE(timerHeld(GuildBattleBid::KEY));
    // A new record and two seconds of ticks after the icons are gone: a handler left behind would
    // run here on a destroyed icon.
    main()->guildWorldGameSimpleVO(battle(100000));
    advance(2000);
}

// The battle's stop_time is an instant on the server; the clock's reading holds the zone gap
// (device zone against the server's, 8 h with the bundled servers), which the count-down takes
// out as every other activity icon does: an hour left shows an hour, whatever the gap.
TEST_F(GuildBattleIconsTest, TheBattleCountsDownOnTheOtherActivityIconsClock) {
    auto clock = game::utils::ServerTimeManager::getInstance();
    auto icon = GuildBattle::create();
    for (const double gap : {0.0, -8 * 3600000.0, 5 * 3600000.0}) {
        SCOPED_TRACE(gap);
        // The gap is set before the record is built, because battle() puts the current gap into
        // stop_time. With a gap of -8 h, stop_time is the clock's reading minus 8 h plus 1 h, and
        // taking out the reading and the gap leaves 3600000 ms.
        clock->gap = gap;
        auto record = battle(3600000);
        main()->guildWorldGameSimpleVO(record);
        // The tolerance of 1 ms allows for rounding, as stop_time goes through a division by 1000
        // and back.
        EXPECT_NEAR(GuildBattle::TIME_LEFT, 3600000, 1);
        EXPECT_DOUBLE_EQ(GuildBattle::TIME_LEFT,
                         game::module::gameUI::worldActivity::activity::ActivityIcon::timeLeft(*record));
        EXPECT_TRUE(icon->visible());
        battleEvents.clear();
        advance(1000);
        ASSERT_EQ(battleEvents.size(), 1u);
        EXPECT_NEAR(battleEvents[0], 3599000, 1);
        EXPECT_EQ(caption(icon->titleText), "[3000018]\n<font color='#5ce44e'>59:59</font>");
    }
    // The gap lives on the shared clock, so it is put back to 0 for the tests that follow.
    clock->gap = 0;
}

}  // namespace

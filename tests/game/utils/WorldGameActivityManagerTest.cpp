/*
 * Checks how the manager carries world games from the main model's map into that model's
 * per-category properties, the boss model, the HUD and chat. The fixture installs an empty map and
 * stub views, a test adds games, calls the manager and then reads back the properties, the held
 * boss or the calls the views logged. Start checks and scene changes work from the map, while
 * ownership of the golden boat and the announcements work from the properties, so those tests set
 * the properties directly. The models are singletons, so what one loop row leaves behind is still
 * there for the next unless the loop clears it.
 */
#include "game/utils/WorldGameActivityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/common/SceneName.h"
#include "game/display/GameSprite.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "support/FakeGameUI.h"
#include "support/SeenViews.h"
#include "support/UiFixture.h"

using game::utils::WorldGameActivityManager;
using game::vo::main::WorldGameVO;
using M = WorldGameActivityManager;

namespace {

// Supplies a remaining boss time chosen by the test through left; the other calls do nothing.
class RecordingBossInfo : public rt::Object, public game::module::gameUI::worldActivity::boss::IBossInfo {
    RT_CLASS(RecordingBossInfo, rt::Object)
public:
    std::int32_t left = 0;
    std::int32_t bossLeftTime() const override { return left; }
    void addLifeText(const rt::String&) override {}
    void bossLeftTime(std::int32_t) override {}
    rt::String getNumLife() const override { return rt::String::empty(); }
    void showStageReward() override {}
    void showBossStageBtn(const rt::Ref<game::vo::boss::BossVO>&) override {}
    void show() override {}
    void hide() override {}
};

// Counts hide calls on the panel itself. Showing is not counted here, because the scene tests see
// it as "showPopular" in the HUD's log.
class RecordingPopular : public game::display::GameSprite, public game::module::gameUI::worldActivity::popular::IPopular {
    RT_CLASS(RecordingPopular, game::display::GameSprite)
public:
    int hides = 0;
    void show() override {}
    void hide() override { ++hides; }
    std::int32_t leftTime() const override { return 0; }
    void leftTime(std::int32_t) override {}
    void addLeftText(const rt::String&) override {}
};

// Keeps the values passed to setBossImgVisible in call order, so a test can check both the value
// and how often it was set.
class RecordingHarbour : public rt::Object, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(RecordingHarbour, rt::Object)
public:
    std::vector<bool> bossImg;
    rt::Ref<rt::DisplayObject> display() const override { return nullptr; }
    void setBossImgVisible(bool value) override { bossImg.push_back(value); }
    void setBossImgDisappear() override {}
    rt::String category() const override { return u""; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
};

}  // namespace

// Names the interface in the runtime class record, in addition to the C++ base class; the two
// below do the same for theirs.
RT_DEFINE_CLASS(RecordingBossInfo, "testsupport.RecordingBossInfo") {
    c.implements<game::module::gameUI::worldActivity::boss::IBossInfo>();
}
RT_DEFINE_CLASS(RecordingPopular, "testsupport.RecordingPopular") {
    c.implements<game::module::gameUI::worldActivity::popular::IPopular>();
}
RT_DEFINE_CLASS(RecordingHarbour, "testsupport.RecordingHarbour") {
    c.implements<game::module::mainHarbor::IMainHarbor>();
}

class WorldGameActivityManagerTest : public UiFixture {
protected:
    // The base SetUp has to run first, since the last two lines hang the stubs into the ui it
    // provides. The map must exist before add() is used, and the stubs stay reachable as members
    // so that tests can set and read them.
    void SetUp() override {
        UiFixture::SetUp();
        main = game::model::MainModelLocator::getInstance()->main;
        main->worldGameHashMap(rt::make<game::utils::HashMap>());
        hud = rt::make<testsupport::FakeGameUI>();
        bossInfo = rt::make<RecordingBossInfo>();
        popular = rt::make<RecordingPopular>();
        harbour = rt::make<RecordingHarbour>();
        hud->bossInfoPart = bossInfo;
        hud->popular = popular;
        ui->gameUI = hud;
        ui->mainHarbor = harbour;
    }

    // The defaults describe a running game, since left and left_seconds are both above zero;
    // passing 0 for either gives one that does not run. The returned object is the one put in the
    // map, so a test can change it after adding it.
    rt::Ref<WorldGameVO> add(std::uint32_t id, const char16_t* category, std::int32_t left = 1, std::uint32_t seconds = 60) {
        auto vo = rt::make<WorldGameVO>();
        vo->game_id = id;
        vo->category = category;
        vo->left = left;
        vo->left_seconds = seconds;
        main->worldGameHashMap()->add(rt::Value(vo));
        return vo;
    }
    static const rt::Ref<WorldGameActivityManager>& manager() { return WorldGameActivityManager::getInstance(); }
    // The ids become ship_id values in the order given. role_ship_id is made up as "sa", "sb" and
    // so on, so that the ships in one map differ in it.
    static rt::Ref<game::utils::HashMap> ships(std::initializer_list<std::uint32_t> ids) {
        auto map = rt::make<game::utils::HashMap>();
        int n = 0;
        for (auto id : ids) {
            auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
            ship->ship_id = id;
            ship->role_ship_id = rt::String(u"s") + rt::String::fromCodePoint(U'a' + n++);
            map->add(rt::Value(ship));
        }
        return map;
    }
    void inHarbour(std::uint32_t id) {
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = id;
        main->harbor(harbor);
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<RecordingBossInfo> bossInfo;
    rt::Ref<RecordingPopular> popular;
    rt::Ref<RecordingHarbour> harbour;
};

// The game is stored in its property whether it runs or not; the return value alone tells the two
// apart. The boss category has its own test below, because its check also builds a boss.
TEST_F(WorldGameActivityManagerTest, StartCheckStoresEveryCategoryAndTellsWhetherItRuns) {
    struct Case {
        const char16_t* category;
        // Getter and setter share a name, so the type of this member pointer is what selects the
        // getter.
        rt::Ref<WorldGameVO> (game::vo::main::MainVO::*property)() const;
        std::int32_t left;
        std::uint32_t seconds;
        bool running;
    };
    using V = game::vo::main::MainVO;
    // The golden boat has seconds but a left of 0, and CORPS has left but 0 seconds. Neither runs,
    // so both values must be above zero; 1 and 1 is already enough.
    const Case cases[] = {
        {M::GAME_CATEGORY_POPULARL, &V::currentWorldGameSimpleVO, 5, 10, true},
        {M::GAME_CATEGORY_GOLDEN_BOAT, &V::goldenBoatWorldGameSimpleVO, 0, 10, false},
        {M::GAME_CATEGORY_CORPS, &V::guildWorldGameSimpleVO, 5, 0, false},
        {M::GAME_CATEGORY_CORPS_BID, &V::guildBidWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_STORY, &V::storyActivityWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_REPUTATION, &V::reputationWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_FORCE, &V::forceWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_INVEST, &V::investWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_ARENA, &V::arenaWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_CHEST, &V::chestWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_FACTOR, &V::factorWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_CARRIER, &V::carrierWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_SHOP, &V::shopWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_CONSUME_REWARD, &V::consumeRewardGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_WAR_DECLARE, &V::warDeclareSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_WAR, &V::warSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_WAR_PARTICIPATE, &V::warParticipateWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_KUAFU, &V::interServerGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_UNCHARTED, &V::unchartedWorldGameSimpleVO, 1, 1, true},
        {M::GAME_CATEGORY_PARTNER, &V::tryoutPartnerGameSimpleVO, 1, 1, true},
    };
    std::uint32_t id = 1;
    for (const auto& c : cases) {
        // Games pile up in the map over the loop, so later rows also check that the right one is
        // picked out among the others.
        auto vo = add(id++, c.category, c.left, c.seconds);
        EXPECT_EQ(manager()->checkWorldGameStart(c.category), c.running) << rt::String(c.category).toUtf8();
        EXPECT_EQ(((*main).*c.property)(), vo) << rt::String(c.category).toUtf8();
    }
    // Without a world game the property is cleared.
    main->worldGameHashMap()->clear();
    for (const auto& c : cases) {
        EXPECT_FALSE(manager()->checkWorldGameStart(c.category));
        EXPECT_EQ(((*main).*c.property)(), nullptr);
    }
}

// The start check's boss: the world game's six values and its game, over the held boss's record
// when the game is the held boss's game (the player's rank, damage, buff and stages are no part of
// a world game), over a new boss otherwise: another boss, or a new game of the same boss; an id of
// 0 names no game. No world game, no boss.
TEST_F(WorldGameActivityManagerTest, BossStartCheckKeepsTheHeldRecordOfTheSameGame) {
    using game::vo::boss::BossVO;
    struct Case {
        const char* what;
        // The held boss's id (0: none held) and game; the world game's game.
        std::uint32_t heldBoss, heldGame, game;
        bool kept;
        std::uint32_t gameId;
    };
    // The record is kept when the game ids match, or when the boss is the same and one side has no
    // game id. A held id 6 against 0 keeps the record and stays 6; 6 against 7 is a new game and
    // takes 7. A different boss loses the record even when both games are 7.
    const Case cases[] = {
        {"none held", 0, 0, 7, false, 7},
        {"the same game held", 3, 7, 7, true, 7},
        {"the same boss held without its game", 3, 0, 7, true, 7},
        {"the same boss, a world game without its id", 3, 6, 0, true, 6},
        {"a new game of the same boss", 3, 6, 7, false, 7},
        {"another boss held", 4, 7, 7, false, 7},
    };
    // One world game object serves all rows and just its game_id changes. It stays in the map
    // under its category, which is what the start check is asked for.
    auto vo = add(7, M::GAME_CATEGORY_BOSS, 900, 120);
    vo->capacity = 1000;
    vo->target_id = 3;
    vo->level = 40;
    vo->harbor_id = 28;
    // Differs from the held boss's stage of 1 and from a new boss's 0, so a stage copied from the
    // world game would be noticed.
    vo->stage = 2;
    const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vo->game_id = c.game;
        rt::Ref<BossVO> held;
        if (c.heldBoss) {
            // The six values a world game carries all differ from those set above (life 5000
            // against 900, level 1 against 40), so an old value left in place fails the
            // comparison. Rank, bloods, buff and stages exist only in this record and show whether
            // it was kept.
            const std::string record = R"({"boss_id": )" + std::to_string(c.heldBoss) + R"(, "game_id": )" +
                                       std::to_string(c.heldGame) +
                                       R"(, "life": 5000, "total_life": 6000, "level": 1, "harbor_id": 2,
                "left_seconds": 9, "rank": 1, "bloods": 120, "buff_level": 2, "stage": 1,
                "stages": [{"stage": 1}, {"stage": 2}]})";
            held = BossVO::getInstanceByObject(rt::JSON::parse(std::string_view(record)));
        }
        // Set in every row, also to null, because the previous row's start check left its own boss
        // in the model.
        battle->bossVO(held);
        EXPECT_TRUE(manager()->checkWorldGameStart(M::GAME_CATEGORY_BOSS));
        EXPECT_EQ(main->bossWorldGameSimpleVO(), vo);
        auto boss = battle->bossVO();
        ASSERT_TRUE(boss);
        EXPECT_NE(boss, held) << "a new object, for the boss views to redraw";
        EXPECT_EQ((std::vector<double>{boss->life, static_cast<double>(boss->total_life), static_cast<double>(boss->left_seconds),
                                       static_cast<double>(boss->boss_id), static_cast<double>(boss->level),
                                       static_cast<double>(boss->harbor_id)}),
                  (std::vector<double>{900, 1000, 120, 3, 40, 28}))
            << "the world game's life, total life, seconds, boss, level and harbour";
        EXPECT_EQ(boss->rank, c.kept ? 1u : 0u);
        EXPECT_EQ(boss->bloods, c.kept ? 120u : 0u);
        EXPECT_EQ(boss->buff_level, c.kept ? 2u : 0u);
        EXPECT_EQ(boss->game_id, c.gameId);
        // A new boss must also have a stage list, an empty one, so that its length can be read
        // without a null check.
        ASSERT_TRUE(boss->stages);
        EXPECT_EQ(boss->stages->length(), c.kept ? 2 : 0);
        EXPECT_EQ(boss->stage, c.kept ? 1u : 0u) << "the start check takes no stage";
    }

    // With no boss game left in the map, the check also drops the boss that the last row put in
    // the model.
    main->worldGameHashMap()->clear();
    EXPECT_FALSE(manager()->checkWorldGameStart(M::GAME_CATEGORY_BOSS));
    EXPECT_FALSE(battle->bossVO());
}

// With two war games present, lookup, ending and removal all act on the one added first. Ending
// and removal differ: the first zeroes the seconds and leaves the game in the map, the second
// takes it out.
TEST_F(WorldGameActivityManagerTest, LookupsEndAndRemovalActOnTheFirstOfTheCategory) {
    EXPECT_EQ(manager()->getWorldGameVOByCategory(M::GAME_CATEGORY_WAR), nullptr);
    auto golden = add(1, M::GAME_CATEGORY_GOLDEN_BOAT);
    auto first = add(2, M::GAME_CATEGORY_WAR);
    auto second = add(3, M::GAME_CATEGORY_WAR);
    EXPECT_EQ(manager()->getWorldGameVOByCategory(M::GAME_CATEGORY_WAR), first);
    EXPECT_EQ(manager()->getWorldGameVOInStart(), first);  // the golden boat does not count

    manager()->endWorldGameVOByCategory(M::GAME_CATEGORY_WAR);
    EXPECT_EQ(first->left_seconds, 0u);
    EXPECT_EQ(second->left_seconds, 60u);
    // The ended game is still in the map but no longer running, so the search moves on to the next
    // one.
    EXPECT_EQ(manager()->getWorldGameVOInStart(), second);

    manager()->removeWorldGameByCategory(M::GAME_CATEGORY_WAR);
    // Three games less the first war game leaves the golden boat and the second war game.
    EXPECT_EQ(main->worldGameHashMap()->length(), 2);
    EXPECT_EQ(manager()->getWorldGameVOByCategory(M::GAME_CATEGORY_WAR), second);
    // The key index forgets the removed game.
    EXPECT_TRUE(main->worldGameHashMap()->getValueByKey(rt::Value(2u)).isNullish());
    EXPECT_EQ(main->worldGameHashMap()->getValueByKey(rt::Value(3u)).as<WorldGameVO>(), second);

    manager()->removeWorldGameByCategory(M::GAME_CATEGORY_SHOP);  // none: nothing happens
    EXPECT_EQ(main->worldGameHashMap()->length(), 2);
    (void)golden;
}

// checkMaxTime answers for one category whether none of the contests has more time left. Two games
// at 3600 s therefore both get true, the one at 100 s gets false, and a category without a game
// gets false too.
TEST_F(WorldGameActivityManagerTest, MostTimeLeftTiesMakeSeveralContestsTrue) {
    // The game goes into the map and the property, as no start check runs here to copy it over.
    main->reputationWorldGameSimpleVO(add(1, M::GAME_CATEGORY_REPUTATION, 1, 3600));
    main->forceWorldGameSimpleVO(add(2, M::GAME_CATEGORY_FORCE, 1, 3600));
    main->investWorldGameSimpleVO(add(3, M::GAME_CATEGORY_INVEST, 1, 100));
    struct Case {
        const char16_t* category;
        bool expected;
    } cases[] = {{M::GAME_CATEGORY_REPUTATION, true}, {M::GAME_CATEGORY_FORCE, true},
                 {M::GAME_CATEGORY_INVEST, false},    {M::GAME_CATEGORY_ARENA, false},
                 {M::GAME_CATEGORY_SHOP, false}};
    for (const auto& c : cases) EXPECT_EQ(manager()->checkMaxTime(c.category), c.expected) << rt::String(c.category).toUtf8();
}

// Passing false refreshes properties such as the war one and skips six others; the default
// argument covers those as well.
TEST_F(WorldGameActivityManagerTest, PartialCheckLeavesTheFullOnlyPropertiesAlone) {
    // This object is not in the map, so a check that touched one of the six properties would
    // replace it or clear it.
    auto kept = rt::make<WorldGameVO>();
    main->bossWorldGameSimpleVO(kept);
    main->currentWorldGameSimpleVO(kept);
    main->goldenBoatWorldGameSimpleVO(kept);
    main->guildBidWorldGameSimpleVO(kept);
    main->guildWorldGameSimpleVO(kept);
    main->storyActivityWorldGameSimpleVO(kept);
    auto war = add(1, M::GAME_CATEGORY_WAR);
    // Gives the boss check something to store, so an unchanged boss property after the partial run
    // means that it was skipped.
    add(2, M::GAME_CATEGORY_BOSS);
    manager()->initWorldGameHandler(false);
    EXPECT_EQ(main->warSimpleVO(), war);
    for (auto vo : {main->bossWorldGameSimpleVO(), main->currentWorldGameSimpleVO(), main->goldenBoatWorldGameSimpleVO(),
                    main->guildBidWorldGameSimpleVO(), main->guildWorldGameSimpleVO(), main->storyActivityWorldGameSimpleVO()})
        EXPECT_EQ(vo, kept);
    // The full run clears the popular property, which has no game in the map, and replaces the
    // boss property with the game of id 2.
    manager()->initWorldGameHandler();
    EXPECT_EQ(main->currentWorldGameSimpleVO(), nullptr);
    EXPECT_NE(main->bossWorldGameSimpleVO(), kept);
}

TEST_F(WorldGameActivityManagerTest, GoldenBoatIsOwnedByTheFirstMatchingShip) {
    // A reference to the model's flag, so it shows the current value after each call;
    // isHasGoldenBoat writes its answer there as well as returning it.
    auto& locator = game::model::MainModelLocator::getInstance()->is_goldship_exists;
    EXPECT_FALSE(manager()->isHasGoldenBoat());
    auto boat = add(1, M::GAME_CATEGORY_GOLDEN_BOAT);
    // Ownership compares this target with the ship_id of the ships: 55 is not in {9} but is found
    // second in {9, 55}.
    boat->target_id = 55;
    main->goldenBoatWorldGameSimpleVO(boat);
    main->ships(ships({9}));
    EXPECT_FALSE(manager()->isHasGoldenBoat());
    EXPECT_FALSE(locator);
    main->ships(ships({9, 55}));
    EXPECT_TRUE(manager()->isHasGoldenBoat());
    EXPECT_TRUE(locator);
}

// A scene change reruns the start checks on the map and then sets the boss and popular displays
// for the new scene. The rows vary scene, harbour, boss time, boss life and whether the popular
// game runs.
TEST_F(WorldGameActivityManagerTest, SceneChangeSetsTheBossAndPopularDisplays) {
    using game::common::SceneName;
    struct Case {
        const char* name;
        std::uint32_t scene;
        std::uint32_t harbour;
        std::int32_t bossLeft;
        bool bossAlive;
        bool popularRuns;
        std::vector<std::string> calls;
        int popularHides;
    };
    // In the last boss call the second flag is true in the main harbour scene at harbour 28 or 31.
    // The first flag also needs boss time left and a living boss, so harbour 31 with time 0 gives
    // false|true, and the city gives false|false even with harbour 28. A popular game that does
    // not run is hidden through its panel, whereas navigation hides the activity through the HUD
    // and leaves the panel alone.
    const Case cases[] = {
        {"navigation", SceneName::NAVIGATE, 28, 10, true, true,
         {"setBossBattleDisplay:true|true", "hideWorldActivity", "setBossBattleDisplay:false|false"}, 0},
        {"boss harbour, boss alive", SceneName::MAIN_HARBOR, 28, 10, true, true,
         {"setBossBattleDisplay:true|true", "setBossBattleDisplay:true|true", "showPopular"}, 0},
        {"boss harbour, time run out", SceneName::MAIN_HARBOR, 31, 0, true, false,
         {"setBossBattleDisplay:true|true", "setBossBattleDisplay:false|true"}, 1},
        {"boss harbour, boss dead", SceneName::MAIN_HARBOR, 28, 10, false, false,
         {"setBossBattleDisplay:true|true", "setBossBattleDisplay:false|true"}, 1},
        {"other harbour", SceneName::MAIN_HARBOR, 5, 10, true, false,
         {"setBossBattleDisplay:true|true", "setBossBattleDisplay:false|false"}, 1},
        {"city", SceneName::MAIN_CITY, 28, 10, true, true,
         {"setBossBattleDisplay:true|true", "setBossBattleDisplay:false|false", "showPopular"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main->worldGameHashMap()->clear();
        // Games have the same ids in each row, so a boss left in the model would count as the same
        // game and pass its record on.
        game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(nullptr);
        main->goldenBoatWorldGameSimpleVO(nullptr);
        auto golden = add(1, M::GAME_CATEGORY_GOLDEN_BOAT);
        // The world game's left becomes the boss's life, so 0 makes a dead boss while its seconds
        // still run.
        add(2, M::GAME_CATEGORY_BOSS, c.bossAlive ? 5 : 0);
        add(3, M::GAME_CATEGORY_POPULARL, 1, c.popularRuns ? 60 : 0);
        inHarbour(c.harbour);
        bossInfo->left = c.bossLeft;
        hud->calls.clear();
        popular->hides = 0;
        harbour->bossImg.clear();
        manager()->onSceneChange(c.scene);
        // The bare "bossInfo" and "iPopular" entries are left out, so the rows list display calls
        // and do not depend on how often those two are logged.
        std::vector<std::string> calls;
        for (const auto& call : hud->calls)
            if (call != "bossInfo" && call != "iPopular") calls.push_back(call);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(popular->hides, c.popularHides);
        // The harbour image is switched on exactly once in each row, even with a dead boss or in
        // navigation.
        EXPECT_EQ(harbour->bossImg, std::vector<bool>{true});
        const bool scenery = c.scene == SceneName::MAIN_HARBOR || c.scene == SceneName::MAIN_CITY;
        // The loop clears the golden boat property before each row but not the goldequip one. The
        // navigation row, which expects null in both, therefore comes first.
        EXPECT_EQ(main->goldenBoatWorldGameSimpleVO(), scenery ? golden : nullptr);
        EXPECT_EQ(main->goldequipWorldGameSimpleVO(), scenery ? golden : nullptr);
        EXPECT_EQ(manager()->scenes().back(), c.scene);
    }
}

// Ending leaves the game in the map with 0 seconds, so the panel is still up until a scene change
// finds the game no longer running and hides it.
TEST_F(WorldGameActivityManagerTest, EndedPopularGameHidesThePanelOnTheNextSceneChange) {
    add(1, M::GAME_CATEGORY_POPULARL);
    manager()->endWorldGameVOByCategory(M::GAME_CATEGORY_POPULARL);
    EXPECT_EQ(main->worldGameHashMap()->length(), 1);
    manager()->onSceneChange(game::common::SceneName::MAIN_CITY);
    EXPECT_EQ(popular->hides, 1);
}

// Both views may be missing during a scene change. The scene is still recorded, which is how the
// test knows that the two calls ran.
TEST_F(WorldGameActivityManagerTest, SceneChangeWithoutHudOrHarbourViewSkipsThem) {
    ui->gameUI = nullptr;
    ui->mainHarbor = nullptr;
    manager()->onSceneChange(game::common::SceneName::MAIN_HARBOR);
    manager()->onSceneChange(game::common::SceneName::NAVIGATE);
    EXPECT_EQ(manager()->scenes().size(), 2u);
}

// The clip's children are replaced only when the game has an info with an icon url, and the two
// earlier calls each lack one of these. A null clip is accepted and does nothing.
TEST_F(WorldGameActivityManagerTest, ActivitySymbolReplacesTheIconClipsChildrenOnlyWithAnIcon) {
    defineSymbols(R"([{"name": "skin.topLink.activity1", "kind": "MovieClip"}])");
    auto clip = rt::make<rt::MovieClip>();
    clip->addChild(rt::make<rt::Sprite>());
    clip->addChild(rt::make<rt::Sprite>());
    auto vo = rt::make<WorldGameVO>();
    manager()->initIConHandler(clip, vo);  // no info
    EXPECT_EQ(clip->numChildren(), 2);
    vo->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
    manager()->initIConHandler(clip, vo);  // no icon
    EXPECT_EQ(clip->numChildren(), 2);
    vo->info->icon_url = u"icons/x.png";
    manager()->initIConHandler(nullptr, vo);
    manager()->initIConHandler(clip, vo);
    ASSERT_EQ(clip->numChildren(), 1);
    // The symbol is defined with a dot before its last part, while the runtime's qualified class
    // name puts "::" there.
    EXPECT_EQ(rt::getQualifiedClassName(rt::Value(clip->getChildAt(0))).toUtf8(), "skin.topLink::activity1");
}

// Without the activity symbol in the catalogues the clip keeps its children and nothing throws.
TEST_F(WorldGameActivityManagerTest, AMissingActivitySymbolLeavesTheIconClipAsItIs) {
    auto clip = rt::make<rt::MovieClip>();
    clip->addChild(rt::make<rt::Sprite>());
    auto vo = rt::make<WorldGameVO>();
    vo->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
    vo->info->icon_url = u"icons/x.png";
    EXPECT_NO_THROW(manager()->initIConHandler(clip, vo));
    EXPECT_EQ(clip->numChildren(), 1);
}

// Each announcement reads its own property and posts that game's start text; a game without info
// posts nothing.
TEST_F(WorldGameActivityManagerTest, AnnouncementsPostTheStartTextAsABroadcastLine) {
    auto withText = [](const char16_t* text) {
        auto vo = rt::make<WorldGameVO>();
        vo->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
        vo->info->start_text = text;
        return vo;
    };
    main->currentWorldGameSimpleVO(withText(u"popular"));
    main->goldenBoatWorldGameSimpleVO(withText(u"golden"));
    main->guildWorldGameSimpleVO(withText(u"guild"));
    main->guildBidWorldGameSimpleVO(withText(u"bid"));
    main->storyActivityWorldGameSimpleVO(rt::make<WorldGameVO>());  // no info: nothing
    manager()->notifyWorldGame();
    manager()->notifyGoldenBoatGame();
    manager()->notifyGuildBattleGame(M::GAME_CATEGORY_CORPS);
    manager()->notifyGuildBattleGame(M::GAME_CATEGORY_CORPS_BID);
    manager()->notifyStoryActivity();
    // An owned golden boat is not announced.
    main->goldenBoatWorldGameSimpleVO()->target_id = 4;
    main->ships(ships({4}));
    manager()->notifyGoldenBoatGame();

    const auto shown = testsupport::chatLines();
    std::vector<std::string> bodies;
    for (const auto& line : shown) {
        bodies.push_back(rt::toString(rt::getProperty(line, u"body")).toUtf8());
        EXPECT_TRUE(rt::toBoolean(rt::getProperty(line, u"isBroadCast")));
        EXPECT_TRUE(rt::toBoolean(rt::getProperty(line, u"mine")));
        EXPECT_EQ(rt::toNumber(rt::getProperty(line, u"channel")), 0);
    }
    // The order is that of the calls above, and the exact match also rules out a line from the
    // story game.
    EXPECT_EQ(bodies, (std::vector<std::string>{"popular", "golden", "guild", "bid"}));
}

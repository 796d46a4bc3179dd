// Closing world games by category.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "support/NoticeFixture.h"

namespace {

using game::utils::SystemManager;
using M = game::utils::WorldGameActivityManager;
using game::vo::main::MainVO;
using game::vo::main::WorldGameVO;
using Lines = std::vector<std::string>;

class SystemManagerWorldGameTest : public testsupport::NoticeFixture {
protected:
    // Goes through the locator on each call, so it follows a reset of the singletons. A reference
    // kept across such a reset would not.
    static const rt::Ref<MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static SystemManager& system() { return *SystemManager::getInstance(); }
};

// Closing must leave the other game alone and touch just the closed category's property, icon and
// views. The 22 rows run with and without the HUD and with the game in or out of the map, 88 runs
// in total.
TEST_F(SystemManagerWorldGameTest, ClosingACategoryClearsItsPropertyHidesItsIconAndRemovesItsGame) {
    // get and set are empty for categories that have no property to clear; the test checks for
    // that before calling them.
    struct Case {
        const char16_t* category;
        std::function<rt::Ref<WorldGameVO>(MainVO&)> get;
        std::function<void(MainVO&, const rt::Ref<WorldGameVO>&)> set;
        Lines hud;
        Lines views;
    };
// Expands to two lambdas with a comma between them, so one PROP fills both get and set of a row.
// It works because the getter and setter share a name and differ in their arguments.
#define PROP(p) [](MainVO& m) { return m.p(); }, [](MainVO& m, const rt::Ref<WorldGameVO>& v) { m.p(v); }
    const Case cases[] = {
        {M::GAME_CATEGORY_BOSS, PROP(bossWorldGameSimpleVO), {"hideBossActivity"}, {"bossInfo.hide", "harbour.setBossImgDisappear"}},
        {M::GAME_CATEGORY_POPULARL, PROP(currentWorldGameSimpleVO), {"hideWorldActivity"}, {"popular.hide"}},
        {M::GAME_CATEGORY_CORPS_BID, PROP(guildBidWorldGameSimpleVO), {"hideGuildBattleBid"}, {}},
        {M::GAME_CATEGORY_CORPS, PROP(guildWorldGameSimpleVO), {"hideGuildBattle"}, {}},
        {M::GAME_CATEGORY_GOLDEN_BOAT, PROP(goldenBoatWorldGameSimpleVO), {"hideGoldenBoat"}, {}},
        {M::GAME_CATEGORY_STORY, PROP(storyActivityWorldGameSimpleVO), {"hideStoryActivity"}, {}},
        {M::GAME_CATEGORY_REPUTATION, PROP(reputationWorldGameSimpleVO), {"hideReputationActivity"}, {}},
        {M::GAME_CATEGORY_FORCE, PROP(forceWorldGameSimpleVO), {"hideForceActivity"}, {}},
        {M::GAME_CATEGORY_INVEST, PROP(investWorldGameSimpleVO), {"hideInvestActivity"}, {}},
        {M::GAME_CATEGORY_ARENA, PROP(arenaWorldGameSimpleVO), {"hideArenaActivity"}, {}},
        {M::GAME_CATEGORY_CHEST, PROP(chestWorldGameSimpleVO), {"hideChestActivity"}, {}},
        {M::GAME_CATEGORY_UNCHARTED, PROP(unchartedWorldGameSimpleVO), {"hideUnchartedActivity"}, {}},
        {M::GAME_CATEGORY_FACTOR, PROP(factorWorldGameSimpleVO), {"hideFactorActivity"}, {}},
        {M::GAME_CATEGORY_CARRIER, PROP(carrierWorldGameSimpleVO), {"hideCarrierActivity"}, {}},
        {M::GAME_CATEGORY_SHOP, PROP(shopWorldGameSimpleVO), {"hideShopActivity"}, {}},
        {M::GAME_CATEGORY_CONSUME_REWARD, PROP(consumeRewardGameSimpleVO), {"hideConsumeRewardActivity"}, {}},
        {M::GAME_CATEGORY_WAR_DECLARE, PROP(warDeclareSimpleVO), {"hideWarDeclareActivity"}, {}},
        {M::GAME_CATEGORY_WAR, PROP(warSimpleVO), {"hideWarActivity"}, {}},
        {M::GAME_CATEGORY_WAR_PARTICIPATE, PROP(warParticipateWorldGameSimpleVO), {"hideWarParticipateActivity"}, {}},
        // Categories without a row: only the removal.
        {M::GAME_CATEGORY_KUAFU, nullptr, nullptr, {}, {}},
        {M::GAME_CATEGORY_PARTNER, nullptr, nullptr, {}, {}},
        {M::GAME_CATEGORY_NORMAL, nullptr, nullptr, {}, {}},
    };
#undef PROP
    for (const bool hudBuilt : {true, false}) {
        for (const bool listed : {true, false}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(rt::String(c.category).toUtf8() + (listed ? " listed" : " not listed") + (hudBuilt ? "" : ", no HUD"));
                // The framework calls SetUp once per test, not once per row, so the row does it by
                // hand after the reset. Otherwise properties, views and logged calls of the
                // previous row would leak into this one.
                rt::Singletons::reset();
                SetUp();
                // Without roleInfo no icon change is expected, yet the property, the view calls
                // and the map must end up the same as with it.
                if (!hudBuilt) hud->roleInfo = nullptr;
                // A bystander that has to survive the closing. It is a story game, except when the
                // story category itself is closed, where a chest game takes its place so that the
                // two categories differ.
                auto other = addGame(1, M::GAME_CATEGORY_STORY == rt::String(c.category) ? M::GAME_CATEGORY_CHEST : M::GAME_CATEGORY_STORY);
                auto game = rt::make<WorldGameVO>();
                game->game_id = 2;
                game->category = c.category;
                if (listed) main()->worldGameHashMap()->add(rt::Value(game));
                if (c.set) c.set(*main(), game);
                // The inter-server property is set in every row, since the rows without accessors
                // need something to show that closing leaves properties alone. This includes
                // KUAFU, whose game the start check stores in this very property.
                main()->interServerGameSimpleVO(game);
                system().closeWorldGameByCategory(c.category);
                if (c.get) {
                    EXPECT_FALSE(c.get(*main()));
                } else {
                    EXPECT_EQ(main()->interServerGameSimpleVO(), game);
                }
                // An empty list is expected without the HUD, whatever the row says.
                EXPECT_EQ(hudChanges(), hudBuilt ? c.hud : Lines{});
                EXPECT_EQ(views.log(), c.views);
                auto map = main()->worldGameHashMap();
                // Stops the row here on a wrong length, because the next line reads index 0. The
                // length is 1 whether or not the closed game was listed.
                ASSERT_EQ(map->length(), 1);
                EXPECT_EQ(map->getValueByIndex(0).as<WorldGameVO>(), other);
                // The removed game must be gone from the lookup by id as well as from the ordered
                // entries.
                EXPECT_TRUE(map->getValueByKey(rt::Value(2)).isNull());
            }
        }
    }
}

// The boss is zeroed first and then let go by the model. The test's own reference keeps the object
// alive, so its life and seconds can still be read afterwards.
TEST_F(SystemManagerWorldGameTest, TheBossCloseEndsTheBossOfTheBossModel) {
    auto boss = rt::make<game::vo::boss::BossVO>();
    boss->life = 9;
    boss->left_seconds = 9;
    auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    battle->bossVO(boss);
    system().closeWorldGameByCategory(M::GAME_CATEGORY_BOSS);
    EXPECT_EQ(boss->life, 0);
    EXPECT_EQ(boss->left_seconds, 0u);
    EXPECT_FALSE(battle->bossVO());
}

// Leaving the fort takes three things together: the current scene is CORPS, its view is open and
// the view reports being inside. Each row after the first breaks one of them, while the icon is
// hidden in all four.
TEST_F(SystemManagerWorldGameTest, TheGuildBattlesEndLeavesTheFortOnlyFromInside) {
    struct Case {
        const char* name;
        std::uint32_t scene;
        bool inner;
        bool corpsOpen;
        Lines views;
    };
    const Case cases[] = {
        {"inside the fort", game::common::SceneName::CORPS, true, true, {"corps.setFortImgVisible:false"}},
        {"outside the fort", game::common::SceneName::CORPS, false, true, {}},
        {"another scene", game::common::SceneName::NAVIGATE, true, true, {}},
        {"scene not open", game::common::SceneName::CORPS, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        main()->nowScene(static_cast<std::int32_t>(c.scene));
        views.corps->inner = c.inner;
        // The scene number still says CORPS here, so this row covers a missing view by itself.
        if (!c.corpsOpen) ui->corps = nullptr;
        system().closeWorldGameByCategory(M::GAME_CATEGORY_CORPS);
        EXPECT_EQ(views.log(), c.views);
        EXPECT_EQ(hudChanges(), Lines{"hideGuildBattle"});
    }
}

// The second closing comes 5 s after the first, while the first timeout is still running. The two
// must end in one refresh, not two.
TEST_F(SystemManagerWorldGameTest, TwoWarClosingsGiveOneHarbourRefreshAfterTheSecond) {
    // A seed whose first draw is above 5 s, so that the first timeout is still pending.
    std::uint64_t seed = 1;
    // Repeats the delay formula, floor(random * 20) seconds, and needs 6 or more. A draw of 0.31
    // gives floor(6.2) = 6 and is accepted; 0.29 gives 5 and is passed over. If the formula in the
    // manager changes, this loop must change with it.
    for (;; ++seed) {
        com::norrik::utils::MyRandom::seed(seed);
        if (std::floor(com::norrik::utils::MyRandom::random() * 20) > 5) break;
    }
    // The search has already used up the first draw, so the generator is wound back for the
    // closing to get that same number.
    com::norrik::utils::MyRandom::seed(seed);
    system().closeWorldGameByCategory(M::GAME_CATEGORY_WAR);
    advance(5000);
    system().closeWorldGameByCategory(M::GAME_CATEGORY_WAR);
    // Delays are measured from the second closing, whose draw is not controlled and may be
    // anything the formula allows.
    const double second = now();
    double firedAt = -1;
    // Steps of 100 ms for up to 40 s, well past the longest delay of 19 s. firedAt stays at -1 if
    // nothing fires, and is otherwise exact to one step.
    for (int i = 0; i < 400 && firedAt < 0; ++i) {
        advance(100);
        if (!events.empty()) firedAt = now() - second;
    }
    ASSERT_EQ(events, Lines{"discoverGetHarborsEvent:true|true|true"});
    EXPECT_GE(firedAt, 0);
    EXPECT_LE(firedAt, 19000);
    // A further minute outlasts both timeouts, so a second refresh from either of them would show
    // up here.
    advance(60000);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace

// The role change effects: one old/new role pair per row through MainVO.role (the first
// replacement only fills the copy), the shortage codes through the reply error road, the app
// build's level-up clip and the QQ build's VIP step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/GameUpdateManager.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "support/UiFixture.h"

using game::common::GameUpdateManager;
using game::vo::main::RoleVO;

namespace {

class GameUpdateManagerTest : public UiFixture {
protected:
    static rt::Ref<RoleVO> role(const std::function<void(RoleVO&)>& set) {
        auto r = rt::make<RoleVO>();
        r->level = 10;
        r->gold = 100;
        r->coins = 1000;
        r->max_coins = 5000;
        r->military = 50;
        r->max_military = 100;
        r->vip = 1;
        r->cash = 10;
        r->supplies = 20;
        r->sailors = 30;
        r->reputation = 40;
        r->max_reputation = 100;
        if (set) set(*r);
        return r;
    }
    static void apply(const rt::Ref<RoleVO>& r) { game::model::MainModelLocator::getInstance()->main->role(r); }
    static std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& e : GameUpdateManager::getInstance()->effects()) out.push_back(e.toUtf8());
        return out;
    }
};

TEST_F(GameUpdateManagerTest, EachChangeStartsItsEffects) {
    using Set = std::function<void(RoleVO&)>;
    struct Row {
        const char* name;
        Set before, after;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"nothing changed", nullptr, nullptr, {}},
        {"level down plays the level step", nullptr, [](RoleVO& r) { r.level = 9; }, {"levelStep"}},
        {"gold up, coins down at once", nullptr,
         [](RoleVO& r) {
             r.gold = 150;
             r.coins = 900;
         },
         {"doUpGold:33CC00x5", "doDownCoins:FF0000x5"}},
        {"gold from 0 is only taken", [](RoleVO& r) { r.gold = 0; }, [](RoleVO& r) { r.gold = 150; }, {}},
        {"maximum coins rise", nullptr, [](RoleVO& r) { r.max_coins = 6000; }, {"doUpMaxCoins:33CC00x5"}},
        {"falling maximum is silent", nullptr, [](RoleVO& r) { r.max_coins = 4000; }, {}},
        {"military down, maximum military up", nullptr,
         [](RoleVO& r) {
             r.military = 40;
             r.max_military = 120;
         },
         {"doDownMilitaryUpdate:FF0000x5", "doUpMaxMilitaryUpdate:33CC00x5"}},
        {"supplies and sailors", nullptr,
         [](RoleVO& r) {
             r.supplies = 10;
             r.sailors = 40;
         },
         {"doDownSuppliesUpdate:FF0000x5", "doUpSailorsUpdate:33CC00x5"}},
        {"reputation within the level", nullptr, [](RoleVO& r) { r.reputation = 60; }, {"bar:60"}},
        {"reputation past the old maximum fills to 100", nullptr,
         [](RoleVO& r) {
             r.reputation = 120;
             r.max_reputation = 200;
         },
         {"bar:100"}},
        {"reputation down", nullptr, [](RoleVO& r) { r.reputation = 30; }, {"doDownReputationUpdate:FF0000x5"}},
        {"peerage rise opens the peerage panel", nullptr, [](RoleVO& r) { r.peerage_level = 2; }, {"peerages"}},
    };
    apply(role(nullptr));  // the first update fills the copy only
    EXPECT_EQ(effects(), std::vector<std::string>{});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        apply(role(row.before));
        GameUpdateManager::getInstance()->clearEffects();
        Set both = [&row](RoleVO& r) {
            if (row.before) row.before(r);
            if (row.after) row.after(r);
        };
        apply(role(both));
        EXPECT_EQ(effects(), row.expected);
    }
}

TEST_F(GameUpdateManagerTest, AVipRiseShowsTheVipClipAndTheFlagLastsOneUpdate) {
    apply(role(nullptr));
    auto& m = *GameUpdateManager::getInstance();
    apply(role([](RoleVO& r) {
        r.vip = 2;
        r.cash = 100;
    }));
    const auto e = effects();
    EXPECT_NE(std::find(e.begin(), e.end(), "vipPanel:true"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "cdList"), e.end());
    EXPECT_FALSE(m.isVipUp());
    m.clearEffects();
    apply(role([](RoleVO& r) {
        r.vip = 2;
        r.cash = 200;
    }));
    EXPECT_EQ(effects(), (std::vector<std::string>{"vipPanel:false", "cdList"}));
}

TEST_F(GameUpdateManagerTest, OnQQARechargeOpensNoVipPanelButAsksForTheCoolDowns) {
    game::common::CommonNew::setIs_QQ(true);
    apply(role(nullptr));
    apply(role([](RoleVO& r) { r.cash = 100; }));
    EXPECT_EQ(effects(), (std::vector<std::string>{"cdList"}));
    game::common::CommonNew::setIs_QQ(false);
}

TEST_F(GameUpdateManagerTest, ShortageCodesFlashTheirResource) {
    struct Row {
        const char* code;
        std::vector<std::string> expected;
    };
    for (const Row& r : std::vector<Row>{{"COIN", {}},
                                         {"GOLD", {"doDownGold:FF0000x15"}},
                                         {"MILITARY", {"doDownMilitaryUpdate:FF0000x15"}},
                                         {"REPUTATION", {"doDownReputationUpdate:FF0000x15"}},
                                         {"SUPPLY", {"doDownSuppliesUpdate:FF0000x15"}},
                                         {"SAILOR", {"doDownSailorsUpdate:FF0000x15"}},
                                         {"SOMETHING", {}}}) {
        SCOPED_TRACE(r.code);
        GameUpdateManager::getInstance()->clearEffects();
        GameUpdateManager::getInstance()->enoughDo(rt::String::fromUtf8(r.code));
        EXPECT_EQ(effects(), r.expected);
    }
}

// A reply's coins, maximum coins and reputation out of an integer's range reach the effects as
// the runtime's conversions give them (-1 is 4294967295, NaN 0, 1e20 its value modulo 2^32).
TEST_F(GameUpdateManagerTest, ReplyNumbersOutOfRangeConvertLikeTheRuntime) {
    const std::string base = R"("level":10,"gold":100,"military":50,"max_military":100,"vip":1,"cash":10,)"
                             R"("supplies":20,"sailors":30,"max_reputation":100,)";
    auto fromReply = [&](const std::string& coins, const std::string& maxCoins, const std::string& reputation) {
        return RoleVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            "{" + base + R"("coins":)" + coins + R"(,"max_coins":)" + maxCoins + R"(,"reputation":)" + reputation + "}")));
    };
    struct Row {
        const char* name;
        std::string coins, maxCoins, reputation;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"coins -1", "-1", "5000", "40", {"doUpCoins:33CC00x5"}},
        {"coins NaN", R"("NaN")", "5000", "40", {"doDownCoins:FF0000x5"}},
        {"coins 1e20", "1e20", "5000", "40", {"doUpCoins:33CC00x5"}},
        {"coins \"12\"", R"("12")", "5000", "40", {"doDownCoins:FF0000x5"}},
        {"maximum coins -1", "1000", "-1", "40", {"doUpMaxCoins:33CC00x5"}},
        {"maximum coins NaN", "1000", R"("NaN")", "40", {}},
        {"maximum coins 1e20", "1000", "1e20", "40", {"doUpMaxCoins:33CC00x5"}},
        {"maximum coins \"12\"", "1000", R"("12")", "40", {}},
        {"reputation -1", "1000", "5000", "-1", {"doDownReputationUpdate:FF0000x5"}},
        {"reputation NaN", "1000", "5000", R"("NaN")", {"bar:0"}},
        {"reputation 1e20", "1000", "5000", "1e20", {"bar:100"}},
        {"reputation \"12\"", "1000", "5000", R"("12")", {"doDownReputationUpdate:FF0000x5"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        apply(fromReply("1000", "5000", "40"));
        GameUpdateManager::getInstance()->clearEffects();
        apply(fromReply(row.coins, row.maxCoins, row.reputation));
        EXPECT_EQ(effects(), row.expected);
    }
    // 1e20 is 1661992960 after the conversion: a later 1661992959 is a fall of one.
    apply(fromReply("1e20", "5000", "40"));
    GameUpdateManager::getInstance()->clearEffects();
    apply(fromReply("1661992959", "5000", "40"));
    EXPECT_EQ(effects(), std::vector<std::string>{"doDownCoins:FF0000x5"});
}

TEST_F(GameUpdateManagerTest, TheAppBuildTakesTheLevelUpClipOffAfterItsDelay) {
    game::common::AppConfig::isApp() = true;
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    apply(role(nullptr));
    apply(role([](RoleVO& r) { r.level = 11; }));
    auto clip = GameUpdateManager::getInstance()->levelUpClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->parent(), nullptr);
    EXPECT_EQ(clip->currentFrame(), 1);
    advance(GameUpdateManager::LEVEL_UP_DELAY - 100);
    EXPECT_NE(clip->parent(), nullptr);
    advance(200);
    EXPECT_EQ(clip->parent(), nullptr);
}

}  // namespace

// The role change effects on the HUD (a role panel and a bottom bar with the reputation bar's
// three clips): one old/new role pair per row through MainVO.role (the first replacement only
// fills the copy), the shortage codes through the reply error road, the app build's level-up
// clip and the QQ build's VIP step. What a change starts is read off the HUD as the player sees
// it: the texts flashing green or red, the bar's frame, the clips and panels shown, the
// cool-down list asked for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/CommonNew.h"
#include "game/common/GameUpdateManager.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetCDListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/ColorTransform.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "game/module/WindowSkins.h"
#include "game/module/vip/VipSkins.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/OpenerRecorder.h"
#include "support/UiFixture.h"

using game::common::GameUpdateManager;
using game::vo::main::RoleVO;

namespace {

class GameUpdateManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Defined before the HUD is built, because the bar's clips below are created from
        // bar.Fill. Its 101 frames leave room for frame 100, which a full bar shows.
        defineSymbols(R"([{"name": "gameUI.view.LvUpdate", "kind": "MovieClip", "frames": 2},
                          {"name": "gameUI.view.VIPUpdate", "kind": "MovieClip", "frames": 2},
                          {"name": "bar.Fill", "kind": "MovieClip", "frames": 101}])");
        game::common::CommonNew::is_pay() = true;
        testsupport::defineWindowSkins(*config);
        testsupport::defineVipSkins(*config);  // the VIP window's
        // The cash needed for each VIP step: 100 for 1 and 200 for 2. The VIP tests below move
        // cash and vip along these values.
        testsupport::JsonResource::install()->json[u"VipStaticData"] =
            testsupport::json(R"([{"vip": 0, "cash": 0}, {"vip": 1, "cash": 100}, {"vip": 2, "cash": 200}])");
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        // The role panel's figures, which its skin would hold.
        for (auto* field : {&hud->roleInfo->levelText, &hud->roleInfo->gold, &hud->roleInfo->coins,
                            &hud->roleInfo->militaryText, &hud->roleInfo->suppliestext, &hud->roleInfo->sailorstext})
            if (!*field) *field = rt::make<rt::TextField>();
        ui->gameUI = hud;
        // Found again by these names in fill(). They rest at frame 50, so a bar that is set to
        // another frame stands out.
        for (const char16_t* name : {u"doinggoto", u"maingoto", u"headStart"}) {
            auto fill = assets::Symbols::create<rt::MovieClip>(u"bar.Fill");
            fill->setName(name);
            fill->gotoAndStop(50);
            hud->bottomBar->reputation->addChild(fill);
        }
        // The handler counts into this object, so it must be gone before the object is. TearDown
        // removes it with the same event id, owner and key.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->addEventListener(game::events::role::GetCDListEvent::EVENT_ID, this, u"cdList",
                               [this](rt::Event&) { ++coolDownsAsked; });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(game::events::role::GetCDListEvent::EVENT_ID, this, u"cdList");
        // The HUD is released before the base class takes the UI apart.
        hud = nullptr;
        UiFixture::TearDown();
    }
    // Returns a new object at each call, with the same figures except for what set changes. Two
    // roles built this way differ in just the fields a row names, so an unexpected effect can be
    // traced to one field.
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
    // Replacing the role on MainVO is what starts the effects; the tests do not call the manager
    // for it.
    static void apply(const rt::Ref<RoleVO>& r) { game::model::MainModelLocator::getInstance()->main->role(r); }
    // A flash's colour on a part ("green", "red"; "" when it is not tinted).
    static std::string tint(const rt::DisplayObject& part) {
        const rt::ColorTransform c = part.colorTransform();
        // An untinted part has a multiplier of 1. A flash lowers it, and the larger of the two
        // colour offsets then tells green from red.
        if (c.redMultiplier >= 1) return "";
        return c.greenOffset > c.redOffset ? "green" : "red";
    }
    rt::Ref<rt::MovieClip> fill(const char16_t* name) const {
        return rt::as<rt::MovieClip>(hud->bottomBar->reputation->getChildByName(name));
    }
    // Everything the effects put on the HUD 300 ms on, in a fixed order: the flashing parts with
    // their colour, the bar's new frame, the clips and panels shown, the cool-down list asked
    // for. Between two reads the HUD is taken back: the flashes run out, the bar stands at frame
    // 50 (an empty bar shows frame 1), the clips and panels go.
    std::vector<std::string> seen() {
        // Late enough for the bar to have reached its new frame and early enough for a flash to be
        // on.
        advance(300);
        std::vector<std::string> out;
        const auto& r = hud->roleInfo;
        using Part = rt::Ref<rt::DisplayObject>;
        // Wrapped as DisplayObject so that text fields and the bar fit in one list. Some entries
        // may be null, which the loop checks before reading a colour.
        const std::pair<const char*, Part> parts[] = {
            {"level", Part(r->levelText)},         {"gold", Part(r->gold)},
            {"coins", Part(r->coins)},             {"maxCoins", Part(r->maxCoinsText)},
            {"military", Part(r->militaryText)},   {"maxMilitary", Part(r->maxMilitaryText)},
            {"supplies", Part(r->suppliestext)},   {"sailors", Part(r->sailorstext)},
            {"reputation", Part(hud->bottomBar->reputation)}};
        for (const auto& [name, part] : parts)
            if (part && !tint(*part).empty()) out.push_back(std::string(name) + ":" + tint(*part));
        // Frame 50 means unchanged, so a row whose reputation ends at half of the maximum would
        // not be noticed here. The rows use other values, such as 60 of 100.
        if (fill(u"doinggoto")->currentFrame() != 50) out.push_back("bar:" + std::to_string(fill(u"doinggoto")->currentFrame()));
        const auto& m = GameUpdateManager::getInstance();
        // The manager may keep a clip after it has left the screen, so the clip counts as shown
        // only while it has a parent.
        if (m->levelUpClip() && m->levelUpClip()->parent()) out.push_back("levelUp");
        if (game::module::vip::VipPanel::existing() && game::module::vip::VipPanel::existing()->stage()) out.push_back("vipPanel");
        if (m->vipClip() && m->vipClip()->parent()) out.push_back("vipClip");
        // Compared by its beginning, since the recorded text may go on after the name.
        for (const auto& call : testsupport::openerCalls())
            if (call.rfind("showPeeragesUpdate", 0) == 0) out.push_back("peerages");
        if (coolDownsAsked) out.push_back("cdList");
        // Taking the HUD back is part of reading it: a second seen() in a row reports only what
        // happened since the first.
        calm();
        return out;
    }
    void calm() {
        // Time passes before the clips are reset; a flash or bar movement still running could
        // otherwise change them again afterwards.
        advance(10000);
        for (const char16_t* name : {u"doinggoto", u"maingoto", u"headStart"}) fill(name)->gotoAndStop(50);
        const auto& m = GameUpdateManager::getInstance();
        for (const auto& clip : {m->levelUpClip(), m->vipClip()})
            if (clip && clip->parent()) clip->parent()->removeChild(clip);
        if (const auto vip = game::module::vip::VipPanel::existing(); vip && vip->parent()) vip->parent()->removeChild(vip);
        // The recorded calls and the count add up over time, so without these two lines an old
        // effect would be reported for the next row.
        testsupport::openerCalls().clear();
        coolDownsAsked = 0;
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    int coolDownsAsked = 0;
};

TEST_F(GameUpdateManagerTest, EachChangeStartsItsEffects) {
    using Set = std::function<void(RoleVO&)>;
    // before shapes the role that is already in place, after is the change under test, and a null
    // function leaves the figures of role() as they are.
    struct Row {
        const char* name;
        Set before, after;
        std::vector<std::string> expected;
    };
    // Unnamed figures come from role(): level 10, gold 100, coins 1000, reputation 40 of 100.
    // Reputation 60 therefore gives frame 60. An old gold of 0 starts no flash, which keeps a
    // first real value from looking like a gain.
    const std::vector<Row> rows = {
        {"nothing changed", nullptr, nullptr, {}},
        {"level down plays the level step", nullptr, [](RoleVO& r) { r.level = 9; }, {"levelUp"}},
        {"gold up, coins down at once", nullptr,
         [](RoleVO& r) {
             // Gold goes from 100 to 150 and coins from 1000 to 900, so one update has to start
             // two flashes of different colours.
             r.gold = 150;
             r.coins = 900;
         },
         {"gold:green", "coins:red"}},
        {"gold from 0 is only taken", [](RoleVO& r) { r.gold = 0; }, [](RoleVO& r) { r.gold = 150; }, {}},
        {"maximum coins rise", nullptr, [](RoleVO& r) { r.max_coins = 6000; }, {"maxCoins:green"}},
        {"falling maximum is silent", nullptr, [](RoleVO& r) { r.max_coins = 4000; }, {}},
        {"military down, maximum military up", nullptr,
         [](RoleVO& r) {
             // The current and the maximum value are judged apart: 50 to 40 is a fall, 100 to 120
             // a rise.
             r.military = 40;
             r.max_military = 120;
         },
         {"military:red", "maxMilitary:green"}},
        {"supplies and sailors", nullptr,
         [](RoleVO& r) {
             r.supplies = 10;
             r.sailors = 40;
         },
         {"supplies:red", "sailors:green"}},
        {"reputation within the level", nullptr, [](RoleVO& r) { r.reputation = 60; }, {"bar:60"}},
        {"reputation past the old maximum fills to 100", nullptr,
         [](RoleVO& r) {
             // The new share would be 120 of 200, frame 60. The expected 100 shows that passing
             // the old maximum of 100 fills the bar instead.
             r.reputation = 120;
             r.max_reputation = 200;
         },
         {"bar:100"}},
        {"reputation down", nullptr, [](RoleVO& r) { r.reputation = 30; }, {"reputation:red"}},
        {"peerage rise opens the peerage panel", nullptr, [](RoleVO& r) { r.peerage_level = 2; }, {"peerages"}},
    };
    apply(role(nullptr));  // the first update fills the copy only (and the bar its first time)
    EXPECT_EQ(seen(), std::vector<std::string>{"bar:40"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts the starting role in place; calm() then wipes the effects of getting there from the
        // previous row.
        apply(role(row.before));
        calm();
        // Applies before and then after to a new role, so it differs from the one in place by
        // after alone. For the gold row that is 0 against 150, not 100 against 150.
        Set both = [&row](RoleVO& r) {
            if (row.before) row.before(r);
            if (row.after) row.after(r);
        };
        apply(role(both));
        EXPECT_EQ(seen(), row.expected);
    }
}

TEST_F(GameUpdateManagerTest, AVipRiseShowsTheVipClipAndTheFlagLastsOneUpdate) {
    apply(role(nullptr));
    calm();
    auto& m = *GameUpdateManager::getInstance();
    // VIP goes from 1 to 2 and cash from 10 to 100. The rise brings the clip, the higher cash the
    // panel and the cool-down request.
    apply(role([](RoleVO& r) {
        r.vip = 2;
        r.cash = 100;
    }));
    // The flag is already down again when the update returns, so code that needs it has to read it
    // while the update runs.
    EXPECT_FALSE(m.isVipUp());
    EXPECT_EQ(seen(), (std::vector<std::string>{"vipPanel", "vipClip", "cdList"}));
    // Only cash changes now, from 100 to 200, which separates the recharge effects from those of
    // the rise.
    apply(role([](RoleVO& r) {
        r.vip = 2;
        r.cash = 200;
    }));
    EXPECT_EQ(seen(), (std::vector<std::string>{"vipPanel", "cdList"})) << "a recharge without a rise: no VIP clip";
}

TEST_F(GameUpdateManagerTest, OnQQARechargeOpensNoVipPanelButAsksForTheCoolDowns) {
    game::common::CommonNew::setIs_QQ(true);
    apply(role(nullptr));
    calm();
    // Cash rises from 10 to 100 as in the test above, where it also opened the panel.
    apply(role([](RoleVO& r) { r.cash = 100; }));
    EXPECT_EQ(seen(), (std::vector<std::string>{"cdList"}));
    // Put back because the flag is static and would outlive this test.
    game::common::CommonNew::setIs_QQ(false);
}

TEST_F(GameUpdateManagerTest, ShortageCodesFlashTheirResource) {
    apply(role(nullptr));  // the HUD's parts are taken at a role update
    calm();
    struct Row {
        const char* code;
        std::vector<std::string> expected;
    };
    // COIN and an unknown code start no flash; the other codes each tint the one part of their
    // resource.
    for (const Row& r : std::vector<Row>{{"COIN", {}},
                                         {"GOLD", {"gold:red"}},
                                         {"MILITARY", {"military:red"}},
                                         {"REPUTATION", {"reputation:red"}},
                                         {"SUPPLY", {"supplies:red"}},
                                         {"SAILOR", {"sailors:red"}},
                                         {"SOMETHING", {}}}) {
        SCOPED_TRACE(r.code);
        GameUpdateManager::getInstance()->enoughDo(rt::String::fromUtf8(r.code));
        // A shortage's flash is the long one: 15 repeats, still on where a change's 5 have run out.
        advance(4200);
        // seen() adds its own 300 ms, so the flash is read 4500 ms after the code.
        EXPECT_EQ(seen(), r.expected);
    }
    apply(role(nullptr));
    calm();
    // Gold falls from 100 to 50, which would read as "gold:red" shortly after the change. It is
    // read at the same 4500 ms as the shortages, to set the two lengths apart.
    apply(role([](RoleVO& r) { r.gold = 50; }));
    advance(4200);
    EXPECT_EQ(seen(), std::vector<std::string>{}) << "a change's flash has run out";
}

// A reply's coins, maximum coins and reputation out of an integer's range reach the effects as
// the runtime's conversions give them (-1 is 4294967295, NaN 0, 1e20 its value modulo 2^32).
TEST_F(GameUpdateManagerTest, ReplyNumbersOutOfRangeConvertLikeTheRuntime) {
    // Ends in a comma because fromReply appends the three varying fields to it.
    const std::string base = R"("level":10,"gold":100,"military":50,"max_military":100,"vip":1,"cash":10,)"
                             R"("supplies":20,"sailors":30,"max_reputation":100,)";
    // The texts are pasted into the JSON as they are, so a row can send a bare number such as 1e20
    // or, with its own quotes, a string such as "12".
    auto fromReply = [&](const std::string& coins, const std::string& maxCoins, const std::string& reputation) {
        return RoleVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            "{" + base + R"("coins":)" + coins + R"(,"max_coins":)" + maxCoins + R"(,"reputation":)" + reputation + "}")));
    };
    struct Row {
        const char* name;
        std::string coins, maxCoins, reputation;
        std::vector<std::string> expected;
    };
    // Against coins of 1000, -1 becomes 4294967295 and counts as a rise, while NaN becomes 0 and
    // "12" becomes 12, both falls. A maximum that falls stays silent, as in the first table.
    // Reputation differs: -1 flashes as a fall, NaN empties the bar to frame 1, and 1e20 lies past
    // the old maximum and fills it to 100.
    const std::vector<Row> rows = {
        {"coins -1", "-1", "5000", "40", {"coins:green"}},
        {"coins NaN", R"("NaN")", "5000", "40", {"coins:red"}},
        {"coins 1e20", "1e20", "5000", "40", {"coins:green"}},
        {"coins \"12\"", R"("12")", "5000", "40", {"coins:red"}},
        {"maximum coins -1", "1000", "-1", "40", {"maxCoins:green"}},
        {"maximum coins NaN", "1000", R"("NaN")", "40", {}},
        {"maximum coins 1e20", "1000", "1e20", "40", {"maxCoins:green"}},
        {"maximum coins \"12\"", "1000", R"("12")", "40", {}},
        {"reputation -1", "1000", "5000", "-1", {"reputation:red"}},
        {"reputation NaN", "1000", "5000", R"("NaN")", {"bar:1"}},
        {"reputation 1e20", "1000", "5000", "1e20", {"bar:100"}},
        {"reputation \"12\"", "1000", "5000", R"("12")", {"reputation:red"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Returns to the same normal reply before each row, so the odd value of one row is not the
        // old value of the next.
        apply(fromReply("1000", "5000", "40"));
        calm();
        apply(fromReply(row.coins, row.maxCoins, row.reputation));
        EXPECT_EQ(seen(), row.expected);
    }
    // 1e20 is 1661992960 after the conversion: a later 1661992959 is a fall of one.
    apply(fromReply("1e20", "5000", "40"));
    calm();
    apply(fromReply("1661992959", "5000", "40"));
    EXPECT_EQ(seen(), std::vector<std::string>{"coins:red"});
}

TEST_F(GameUpdateManagerTest, TheAppBuildTakesTheLevelUpClipOffAfterItsDelay) {
    game::common::AppConfig::isApp() = true;
    // Defined before the level rises, so the app build finds its library when the update asks for
    // the clip.
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    apply(role(nullptr));
    apply(role([](RoleVO& r) { r.level = 11; }));
    // The test holds its own reference, so the clip can still be asked for its parent after the
    // manager has taken it off.
    auto clip = GameUpdateManager::getInstance()->levelUpClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->parent(), nullptr);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Looks 100 ms before the delay ends; the 200 ms further down then reach 100 ms past it, so
    // the removal is pinned to that span.
    advance(GameUpdateManager::LEVEL_UP_DELAY - 100);
    EXPECT_NE(clip->parent(), nullptr);
    advance(200);
    EXPECT_EQ(clip->parent(), nullptr);
}

}  // namespace

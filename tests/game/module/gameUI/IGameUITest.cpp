// The HUD contract: every operation of IGameUI is reachable through the interface (the
// recording FakeGameUI answers them in order), the view operations through its bases, and the
// interfaces name their bases in the class tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/display/IGameSprite.h"
#include "game/module/IModule.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "rt/Point.h"
#include "support/FakeGameUI.h"

namespace {

using game::module::gameUI::IGameUI;

// Calls go through an IGameUI reference, so an operation missing from the interface breaks the
// build, while the names logged in fake->calls show that each call reached its own override. A new
// operation needs three edits that agree: a call here, an entry at the same position in the
// expected list, and the count.
TEST(IGameUITest, EveryOperationIsCallableThroughTheInterface) {
    auto fake = rt::make<testsupport::FakeGameUI>();
    // Values the fake hands back later are planted before any call: the point answers three
    // different getters, and 90 comes back from giftLeftTime.
    fake->point = rt::make<rt::Point>(3, 4);
    fake->giftSeconds = 90;
    IGameUI& hud = *fake;
    hud.showRight();
    hud.hideRight();
    hud.hideRightButtonBar();
    hud.showRightButtonBar();
    hud.screenCaptureArrowVisible(true);
    hud.resetChat();
    // Nothing was planted for these getters, so their results must test false. The calls still
    // matter, because each one adds its name to the log compared at the end.
    EXPECT_FALSE(hud.chatNew());
    EXPECT_FALSE(hud.notify());
    EXPECT_FALSE(hud.textGo());
    EXPECT_FALSE(hud.getRoleInfo());
    EXPECT_FALSE(hud.getRightButtenBar());
    EXPECT_FALSE(hud.bossInfo());
    EXPECT_FALSE(hud.bossBattleArena());
    EXPECT_FALSE(hud.musicOnBtn());
    EXPECT_FALSE(hud.musicOffBtn());
    EXPECT_FALSE(hud.changeIDBtn());
    EXPECT_FALSE(hud.APPGm());
    EXPECT_FALSE(hud.settingBtn());
    EXPECT_FALSE(hud.appGoToWebGameLinkBtn());
    EXPECT_FALSE(hud.appChangeBottomBtn());
    EXPECT_FALSE(hud.returnOldSecneBtn());
    hud.gameUIEnabled(false);
    EXPECT_FALSE(hud.getBottomBar());
    EXPECT_FALSE(hud.getCDList());
    // Called without arguments, yet logged as "setBossBattleDisplay:false|false", so the entry
    // also pins the values that omitted arguments take when the call goes through the interface.
    hud.setBossBattleDisplay();
    hud.showDefaultPlaySoundBtn();
    EXPECT_FALSE(hud.iPopular());
    hud.showPopular();
    EXPECT_FALSE(hud.seaBg());
    hud.setScale(0.5);
    hud.setLeftTopScale(0.75);
    hud.setStoryTargetScale(2);
    // Only the id is passed, but the log entry is "getBottomPointById:19|true": the second value
    // is again one the caller left out.
    EXPECT_EQ(hud.getBottomPointById(19), fake->point);
    EXPECT_EQ(hud.getAppChangeBottomBtnPoint(), fake->point);
    // The fake gives fixed answers rather than tracking state. The bar was last shown, not hidden,
    // yet this is false, and isPlaying is false right after playMusicHandler.
    EXPECT_FALSE(hud.isRightButtonBarShow());
    EXPECT_TRUE(hud.isOpenMusic());
    hud.stopMusicHandler();
    hud.playMusicHandler();
    EXPECT_FALSE(hud.isPlaying());
    EXPECT_EQ(hud.getReturnOldSecneBtn(), fake->point);
    hud.hideWorldActivity();
    hud.hideGoldenBoat();
    hud.hideSellEquip();
    hud.hideStoryActivity();
    hud.hideChestActivity();
    hud.hideUnchartedActivity();
    hud.hideReputationActivity();
    hud.hideForceActivity();
    hud.hideInvestActivity();
    hud.hideArenaActivity();
    hud.hideOnLineGift();
    hud.hideGuildBattle();
    hud.hideGuildBattleBid();
    hud.hideBossActivity();
    hud.hideGiftBtn();
    hud.showGiftBtn();
    // The omitted argument is logged as null, giving "onReview:null".
    hud.onReview();
    EXPECT_EQ(hud.giftLeftTime(), 90);
    EXPECT_FALSE(hud.getActivityList());
    hud.hideFactorActivity();
    hud.hideCarrierActivity();
    hud.hideShopActivity();
    hud.hideConsumeRewardActivity();
    hud.hideWarDeclareActivity();
    hud.hideWarActivity();
    hud.hideWarParticipateActivity();

    // Entries follow the call order above exactly. Arguments come after a colon and are separated
    // by a bar, and numbers are written in short form, so a scale of 2 is "2" and not "2.0".
    const std::vector<std::string> expected = {
        "showRight", "hideRight", "hideRightButtonBar", "showRightButtonBar", "screenCaptureArrowVisible:true",
        "resetChat", "chatNew", "notify", "textGo", "getRoleInfo", "getRightButtenBar", "bossInfo", "bossBattleArena",
        "musicOnBtn", "musicOffBtn", "changeIDBtn", "APPGm", "settingBtn", "appGoToWebGameLinkBtn",
        "appChangeBottomBtn", "returnOldSecneBtn", "gameUIEnabled:false", "getBottomBar", "getCDList",
        "setBossBattleDisplay:false|false", "showDefaultPlaySoundBtn", "iPopular", "showPopular", "seaBg",
        "setScale:0.5", "setLeftTopScale:0.75", "setStoryTargetScale:2", "getBottomPointById:19|true",
        "getAppChangeBottomBtnPoint", "isRightButtonBarShow", "isOpenMusic", "stopMusicHandler:true",
        "playMusicHandler", "isPlaying", "getReturnOldSecneBtn", "hideWorldActivity", "hideGoldenBoat",
        "hideSellEquip", "hideStoryActivity", "hideChestActivity", "hideUnchartedActivity", "hideReputationActivity",
        "hideForceActivity", "hideInvestActivity", "hideArenaActivity", "hideOnLineGift", "hideGuildBattle",
        "hideGuildBattleBid", "hideBossActivity", "hideGiftBtn", "showGiftBtn", "onReview:null", "giftLeftTime",
        "getActivityList", "hideFactorActivity", "hideCarrierActivity", "hideShopActivity",
        "hideConsumeRewardActivity", "hideWarDeclareActivity", "hideWarActivity", "hideWarParticipateActivity"};
    // Checks the list itself, so an entry dropped together with its call is still noticed, which
    // the comparison below would miss.
    EXPECT_EQ(expected.size(), 66u);
    EXPECT_EQ(fake->calls, expected);
}

// Two base references view one object, so a value written through a base must be read back from
// the same state.
TEST(IGameUITest, TheViewOperationsComeThroughTheBases) {
    auto fake = rt::make<testsupport::FakeGameUI>();
    game::module::IModule& module = *fake;
    game::display::IGameSprite& sprite = *fake;
    sprite.show();
    EXPECT_TRUE(sprite.isShow());
    // The same name serves as setter with an argument and as getter without one. Using 0 and 0.5
    // for the two durations would expose a mix-up between them.
    sprite.showEffDuration(0);
    sprite.hideEffDuration(0.5);
    sprite.isAutoRemove(false);
    sprite.setAlpha(0.25);
    sprite.setVisible(false);
    module.setMouseEnabled(false);
    module.setMouseChildren(false);
    sprite.hideMovie();
    // Read-back starts only after all the writes, so a setter that overwrote another's value would
    // show up. This result must have flipped from the true seen after show().
    EXPECT_FALSE(sprite.isShow());
    EXPECT_EQ(sprite.showEffDuration(), 0);
    EXPECT_EQ(sprite.hideEffDuration(), 0.5);
    EXPECT_FALSE(sprite.isAutoRemove());
    // Exact comparison works because 0.25, like 0.5 above, has an exact binary form; a value such
    // as 0.1 could fail if it passed through a narrower type.
    EXPECT_EQ(sprite.alpha(), 0.25);
    EXPECT_FALSE(sprite.visible());
    EXPECT_FALSE(module.mouseEnabled());
    EXPECT_FALSE(module.mouseChildren());
}

// Works on the static class tables alone, with no object created, so it covers the declared base
// links separately from the C++ inheritance used above.
TEST(IGameUITest, TheInterfacesNameTheirBases) {
    using game::display::IGameSprite;
    const rt::ClassInfo& fake = testsupport::FakeGameUI::staticClassInfo();
    // The fake's table must lead to all three interfaces; the streamed name tells which one
    // failed, since the loop shares a single assertion.
    for (const rt::ClassInfo* i : {&IGameUI::staticClassInfo(), &game::module::IModule::staticClassInfo(),
                                   &IGameSprite::staticClassInfo()})
        EXPECT_TRUE(fake.isA(*i)) << i->name().toUtf8();
    EXPECT_TRUE(game::module::gameUI::chatnew::notify::ISystemNotify::staticClassInfo().isA(IGameSprite::staticClassInfo()));
    EXPECT_TRUE(game::module::gameUI::chatnew::textGo::ITextGo::staticClassInfo().isA(IGameSprite::staticClassInfo()));
    // The negative case keeps the checks above meaningful: an isA that always returned true would
    // pass them but fail here.
    EXPECT_FALSE(game::module::gameUI::chatnew::textGo::ITextGo::staticClassInfo().isA(IGameUI::staticClassInfo()));
}

}  // namespace

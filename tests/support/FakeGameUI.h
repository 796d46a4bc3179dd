#pragma once
// A recording HUD for tests of the HUD's callers: every operation of IGameUI (and of the view
// interfaces beneath it) is recorded in order as "name" or "name:arg|arg"; getters answer the
// public members below (null parts until a test sets them, or makeParts makes them), the view
// state is kept. It is a sprite: alpha and visible are the sprite's own (a tween of the HUD
// moves them), read and set through IGameUI they are also recorded.
//
//   auto hud = rt::make<testsupport::FakeGameUI>();
//   hud->notifyPart = myNotify;
//   ... code under test calls hud->showGiftBtn() through IGameUI ...
//   EXPECT_EQ(hud->calls, (std::vector<std::string>{"showGiftBtn"}));
#include <string>
#include <vector>

#include "game/module/gameUI/IGameUI.h"
#include "rt/Sprite.h"

namespace testsupport {

class FakeGameUI : public rt::Sprite, public game::module::gameUI::IGameUI {
    RT_CLASS(FakeGameUI, rt::Sprite)
public:
    FakeGameUI();
    ~FakeGameUI() override;

    // The parts as display objects with their names: the bottom bar (the real one, off the
    // stage, its story and sea-chart buttons shown), the role panel, the cool-down list, the notice buttons (a
    // FakeSystemNotify), the chat window (a FakeChat) and the two music buttons.
    void makeParts();

    // Every call, in order.
    mutable std::vector<std::string> calls;

    // What the getters answer.
    rt::Ref<game::module::gameUI::chatnew::IChat> chat;
    rt::Ref<game::module::gameUI::chatnew::notify::ISystemNotify> notifyPart;
    rt::Ref<game::module::gameUI::chatnew::textGo::ITextGo> textGoPart;
    rt::Ref<game::module::gameUI::RoleInfo> roleInfo;
    rt::Ref<game::module::gameUI::RightButtonBar> rightButtonBar;
    rt::Ref<game::module::gameUI::worldActivity::boss::IBossInfo> bossInfoPart;
    rt::Ref<game::module::gameUI::worldActivity::boss::IBossBattleArena> bossBattleArenaPart;
    rt::Ref<rt::SimpleButton> musicOn, musicOff, changeID, gm, setting;
    rt::Ref<game::components::TextLink> goToWebGameLink;
    rt::Ref<rt::MovieClip> changeBottom;
    rt::Ref<game::components::Button> returnOldScene;
    rt::Ref<game::module::gameUI::BottomBar> bottomBar;
    rt::Ref<game::module::gameUI::cdList::CDList> cdList;
    rt::Ref<game::module::gameUI::worldActivity::popular::IPopular> popular;
    rt::Ref<rt::kit::GBitmapMovieClip> sea;
    rt::Ref<rt::Point> point;  // every point getter's answer
    bool rightButtonBarShown = false;
    bool openMusic = true;
    bool playing = false;
    double giftSeconds = 0;
    rt::Ref<game::module::gameUI::worldActivity::activity::ActivityList> activityList;

    // ---- IGameSprite, IModule ----
    void hide() override;
    void show() override;
    double hideEffDuration() const override;
    bool isShow() const override;
    void showEffDuration(double value) override;
    void isAutoRemove(bool value) override;
    double showEffDuration() const override;
    bool isAutoRemove() const override;
    void hideEffDuration(double value) override;
    double alpha() const override;
    void setAlpha(double value) override;
    bool visible() const override;
    void setVisible(bool value) override;
    void hideMovie() override;
    bool mouseEnabled() const override;
    void setMouseEnabled(bool value) override;
    bool mouseChildren() const override;
    void setMouseChildren(bool value) override;

    // ---- IGameUI ----
    void showRight() override;
    void hideRight() override;
    void hideRightButtonBar() override;
    void showRightButtonBar() override;
    void screenCaptureArrowVisible(bool value) override;
    void resetChat() override;
    rt::Ref<game::module::gameUI::chatnew::IChat> chatNew() const override;
    rt::Ref<game::module::gameUI::chatnew::notify::ISystemNotify> notify() const override;
    rt::Ref<game::module::gameUI::chatnew::textGo::ITextGo> textGo() const override;
    rt::Ref<game::module::gameUI::RoleInfo> getRoleInfo() const override;
    rt::Ref<game::module::gameUI::RightButtonBar> getRightButtenBar() const override;
    rt::Ref<game::module::gameUI::worldActivity::boss::IBossInfo> bossInfo() const override;
    rt::Ref<game::module::gameUI::worldActivity::boss::IBossBattleArena> bossBattleArena() const override;
    rt::Ref<rt::SimpleButton> musicOnBtn() const override;
    rt::Ref<rt::SimpleButton> musicOffBtn() const override;
    rt::Ref<rt::SimpleButton> changeIDBtn() const override;
    rt::Ref<rt::SimpleButton> APPGm() const override;
    rt::Ref<rt::SimpleButton> settingBtn() const override;
    rt::Ref<game::components::TextLink> appGoToWebGameLinkBtn() const override;
    rt::Ref<rt::MovieClip> appChangeBottomBtn() const override;
    rt::Ref<game::components::Button> returnOldSecneBtn() const override;
    void gameUIEnabled(bool value) override;
    rt::Ref<game::module::gameUI::BottomBar> getBottomBar() const override;
    rt::Ref<game::module::gameUI::cdList::CDList> getCDList() const override;
    void setBossBattleDisplay(bool bossInfoVisible, bool bossBattleArenaVisible) override;
    void showDefaultPlaySoundBtn() override;
    rt::Ref<game::module::gameUI::worldActivity::popular::IPopular> iPopular() const override;
    void showPopular() override;
    rt::Ref<rt::kit::GBitmapMovieClip> seaBg() const override;
    void setScale(double n) override;
    void setLeftTopScale(double n) override;
    void setStoryTargetScale(double n) override;
    rt::Ref<rt::Point> getBottomPointById(std::uint32_t id, bool isGuide) override;
    rt::Ref<rt::Point> getAppChangeBottomBtnPoint() override;
    bool isRightButtonBarShow() const override;
    bool isOpenMusic() const override;
    void stopMusicHandler(bool flag) override;
    void playMusicHandler() override;
    bool isPlaying() override;
    rt::Ref<rt::Point> getReturnOldSecneBtn() override;
    void hideWorldActivity() override;
    void hideGoldenBoat() override;
    void hideSellEquip() override;
    void hideStoryActivity() override;
    void hideChestActivity() override;
    void hideUnchartedActivity() override;
    void hideReputationActivity() override;
    void hideForceActivity() override;
    void hideInvestActivity() override;
    void hideArenaActivity() override;
    void hideOnLineGift() override;
    void hideGuildBattle() override;
    void hideGuildBattleBid() override;
    void hideBossActivity() override;
    void hideGiftBtn() override;
    void showGiftBtn() override;
    void onReview(rt::Event* e) override;
    double giftLeftTime() const override;
    rt::Ref<game::module::gameUI::worldActivity::activity::ActivityList> getActivityList() override;
    void hideFactorActivity() override;
    void hideCarrierActivity() override;
    void hideShopActivity() override;
    void hideConsumeRewardActivity() override;
    void hideWarDeclareActivity() override;
    void hideWarActivity() override;
    void hideWarParticipateActivity() override;

private:
    void record(const std::string& call) const { calls.push_back(call); }
    bool _isShow = false;
    bool _isAutoRemove = true;
    double _showEffDuration = 0.3;
    double _hideEffDuration = 0.2;
};

}  // namespace testsupport

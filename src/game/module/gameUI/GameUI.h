#pragma once
// The HUD module: so far the module the game entry makes (UIManager::initGame), puts on the HUD
// layer and hides, with the parts the scene layout sets for each scene (GameUiManager): the
// bottom bar "bottomBar", the role panel "roleInfo", the cool-down list "cdList", the notice
// buttons "notify" and the chat window (ChatNew), and its music-on button
// ("gameUI.roleInfo.MusicBtnOn" of GameUIView.swf, "musicOnBtn") set to the player's stored
// music choice (showDefaultPlaySoundBtn, which makes the music player follow the scenes). Every
// other operation of IGameUI answers null or does nothing until the HUD feature grows this class
// (its groups, buttons and activity icons).
//
//   auto hud = GameUI::instance();   // made on first access, kept for the run
#include "game/module/Module.h"
#include "game/module/gameUI/IGameUI.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class GameUI : public Module, public virtual IGameUI, public rt::Singleton<GameUI> {
    RT_CLASS(GameUI, Module)
public:
    static constexpr const char16_t* MUSIC_ON = u"gameUI.roleInfo.MusicBtnOn";

    explicit GameUI(Token);
    ~GameUI() override;
    static rt::Ref<GameUI> instance() { return getInstance(); }

    // How often the music button was set to the stored choice.
    int defaultPlaySoundShows() const { return _defaultPlaySoundShows; }

    void showRight() override {}
    void hideRight() override {}
    void hideRightButtonBar() override {}
    void showRightButtonBar() override {}
    void screenCaptureArrowVisible(bool) override {}
    void resetChat() override {}
    rt::Ref<chatnew::IChat> chatNew() const override { return _chat; }
    rt::Ref<chatnew::notify::ISystemNotify> notify() const override { return _notify; }
    rt::Ref<chatnew::textGo::ITextGo> textGo() const override { return nullptr; }
    rt::Ref<RoleInfo> getRoleInfo() const override { return _roleInfo; }
    rt::Ref<RightButtonBar> getRightButtenBar() const override { return nullptr; }
    rt::Ref<worldActivity::boss::IBossInfo> bossInfo() const override { return nullptr; }
    rt::Ref<worldActivity::boss::IBossBattleArena> bossBattleArena() const override { return nullptr; }
    rt::Ref<rt::SimpleButton> musicOnBtn() const override { return _musicOnBtn; }
    rt::Ref<rt::SimpleButton> musicOffBtn() const override { return nullptr; }
    rt::Ref<rt::SimpleButton> changeIDBtn() const override { return nullptr; }
    rt::Ref<rt::SimpleButton> APPGm() const override { return nullptr; }
    rt::Ref<rt::SimpleButton> settingBtn() const override { return nullptr; }
    rt::Ref<components::TextLink> appGoToWebGameLinkBtn() const override { return nullptr; }
    rt::Ref<rt::MovieClip> appChangeBottomBtn() const override { return nullptr; }
    rt::Ref<components::Button> returnOldSecneBtn() const override { return nullptr; }
    void gameUIEnabled(bool) override {}
    rt::Ref<BottomBar> getBottomBar() const override { return _bottomBar; }
    rt::Ref<CDList> getCDList() const override { return _cdList; }
    void setBossBattleDisplay(bool, bool) override {}
    // The music-on button shows while the stored choice is music off.
    void showDefaultPlaySoundBtn() override;
    rt::Ref<worldActivity::popular::IPopular> iPopular() const override { return nullptr; }
    void showPopular() override {}
    rt::Ref<ghostcat::display::movieclip::GBitmapMovieClip> seaBg() const override { return nullptr; }
    void setScale(double) override {}
    void setLeftTopScale(double) override {}
    void setStoryTargetScale(double) override {}
    rt::Ref<rt::Point> getBottomPointById(std::uint32_t, bool) override { return nullptr; }
    rt::Ref<rt::Point> getAppChangeBottomBtnPoint() override { return nullptr; }
    bool isRightButtonBarShow() const override { return false; }
    bool isOpenMusic() const override { return false; }
    void stopMusicHandler(bool) override {}
    void playMusicHandler() override {}
    bool isPlaying() override { return false; }
    rt::Ref<rt::Point> getReturnOldSecneBtn() override { return nullptr; }
    void hideWorldActivity() override {}
    void hideGoldenBoat() override {}
    void hideSellEquip() override {}
    void hideStoryActivity() override {}
    void hideChestActivity() override {}
    void hideUnchartedActivity() override {}
    void hideReputationActivity() override {}
    void hideForceActivity() override {}
    void hideInvestActivity() override {}
    void hideArenaActivity() override {}
    void hideOnLineGift() override {}
    void hideGuildBattle() override {}
    void hideGuildBattleBid() override {}
    void hideBossActivity() override {}
    void hideGiftBtn() override {}
    void showGiftBtn() override {}
    void onReview(rt::Event*) override {}
    double giftLeftTime() const override { return 0; }
    rt::Ref<worldActivity::activity::ActivityList> getActivityList() override { return nullptr; }
    void hideFactorActivity() override {}
    void hideCarrierActivity() override {}
    void hideShopActivity() override {}
    void hideConsumeRewardActivity() override {}
    void hideWarDeclareActivity() override {}
    void hideWarActivity() override {}
    void hideWarParticipateActivity() override {}

private:
    rt::Ref<BottomBar> _bottomBar;
    rt::Ref<RoleInfo> _roleInfo;
    rt::Ref<CDList> _cdList;
    rt::Ref<chatnew::notify::ISystemNotify> _notify;
    rt::Ref<chatnew::IChat> _chat;
    rt::Ref<rt::SimpleButton> _musicOnBtn;
    int _defaultPlaySoundShows = 0;
};

}  // namespace game::module::gameUI

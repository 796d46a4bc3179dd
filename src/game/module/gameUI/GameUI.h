#pragma once
// The in-game HUD: one container, made once (an rt::Singleton, built in onCreated), holding the chat window, the role
// panel, the harbour notice board, the right and bottom button bars, the marquee, the system
// notice buttons, the two world-boss widgets, the popular-harbour widget, the cool-down list,
// its own buttons (music switch, settings, account switch, customer service, web-game link;
// in the app build the bottom-bar toggle and the return button) and the world-activity column,
// in that order bottom to top, placed by the layout document GameUI.xml. The scene controller
// decides what shows per scene; the rest of the game reaches the parts through IGameUI. Every
// stage resize lays the parts out again (UIPositionManager::initGameUIHandler).
//
//   auto hud = GameUI::instance();   // made on first access, kept for the run
#include <functional>
#include <vector>

#include "game/module/Forward.h"
#include "game/module/Module.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class NoticeBoard;

class GameUI : public Module, public virtual IGameUI, public rt::Singleton<GameUI> {
    RT_CLASS(GameUI, Module)
public:
    explicit GameUI(Token);
    void onCreated(Token);
    static rt::Ref<GameUI> instance() { return getInstance(); }

    // The text ids of the HUD's own controls.
    static constexpr const char16_t* TEXT_WEB_GAME = u"040313";
    static constexpr const char16_t* TIP_CHANGE_ID = u"040309";
    static constexpr const char16_t* TIP_MUSIC = u"040307";
    static constexpr const char16_t* LABEL_RETURN = u"040304";
    static constexpr const char16_t* TOGGLE_CLASS = u"applisbs.ChangeBottomBarBtn";
    static constexpr const char16_t* SEA_CLASS = u"game.Sea1";

    // How often the music buttons were set to the stored choice.
    int defaultPlaySoundShows() const { return _defaultPlaySoundShows; }

    void showRight() override;
    void hideRight() override;
    void hideRightButtonBar() override;
    void showRightButtonBar() override;
    // No screen-capture arrow is made: the setter does nothing while there is none.
    void screenCaptureArrowVisible(bool value) override;
    void resetChat() override;
    rt::Ref<chatnew::IChat> chatNew() const override;
    rt::Ref<chatnew::notify::ISystemNotify> notify() const override;
    rt::Ref<chatnew::textGo::ITextGo> textGo() const override;
    rt::Ref<RoleInfo> getRoleInfo() const override { return roleInfo; }
    rt::Ref<RightButtonBar> getRightButtenBar() const override { return rightButtonBar; }
    rt::Ref<worldActivity::boss::IBossInfo> bossInfo() const override;
    rt::Ref<worldActivity::boss::IBossBattleArena> bossBattleArena() const override;
    rt::Ref<rt::SimpleButton> musicOnBtn() const override { return musicOn; }
    rt::Ref<rt::SimpleButton> musicOffBtn() const override { return musicOff; }
    rt::Ref<rt::SimpleButton> changeIDBtn() const override { return changeID; }
    rt::Ref<rt::SimpleButton> APPGm() const override { return APPGmBtn; }
    rt::Ref<rt::SimpleButton> settingBtn() const override { return setting; }
    rt::Ref<components::TextLink> appGoToWebGameLinkBtn() const override { return appGoToWebGameLink; }
    rt::Ref<rt::MovieClip> appChangeBottomBtn() const override { return _appChangeBottomBtn; }
    rt::Ref<components::Button> returnOldSecneBtn() const override { return _returnOldSecneBtn; }
    void gameUIEnabled(bool value) override;
    void keepLeftColumnClearOfChat(bool partsShownAnew) override;
    rt::Ref<BottomBar> getBottomBar() const override { return bottomBar; }
    rt::Ref<cdList::CDList> getCDList() const override { return _cdList; }
    void setBossBattleDisplay(bool bossInfoVisible = false, bool bossBattleArenaVisible = false) override;
    void showDefaultPlaySoundBtn() override;
    rt::Ref<worldActivity::popular::IPopular> iPopular() const override { return _popular; }
    void showPopular() override;
    void showGoldenBoat();
    rt::Ref<rt::kit::GBitmapMovieClip> seaBg() const override;
    void setScale(double n) override;
    void setLeftTopScale(double n) override;
    void setStoryTargetScale(double n) override;
    rt::Ref<rt::Point> getBottomPointById(std::uint32_t id, bool isGuide = true) override;
    rt::Ref<rt::Point> getAppChangeBottomBtnPoint() override;
    bool isRightButtonBarShow() const override;
    bool isOpenMusic() const override;
    void stopMusicHandler(bool flag = true) override;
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
    void onReview(rt::Event* e = nullptr) override;
    double giftLeftTime() const override;
    rt::Ref<worldActivity::activity::ActivityList> getActivityList() override { return _activityList; }
    void hideFactorActivity() override;
    void hideCarrierActivity() override;
    void hideShopActivity() override;
    void hideConsumeRewardActivity() override;
    void hideWarDeclareActivity() override;
    void hideWarActivity() override;
    void hideWarParticipateActivity() override;
    void initIconHandler();

    // Re-lays the HUD's parts out for the stage (UIPositionManager::initGameUIHandler).
    void initPositionResize(rt::Event* e = nullptr);
    // The seventeen parts the scaling and the re-layout pass, in their order.
    rt::Ref<rt::Array> elementList() const;
    std::vector<rt::Ref<rt::DisplayObject>> elements() const;

    // The settings button's click: the auto-buy settings panel.
    static void settingBtnClick(rt::MouseEvent* e = nullptr);

protected:
    void startup() override;
    void reset() override;

private:
    void init();
    void place(const rt::Ref<rt::DisplayObject>& part, const rt::String& path, const rt::Value& attribute);
    rt::Ref<rt::SimpleButton> makeButton(const rt::String& entry);
    void forward(const std::function<void(worldActivity::activity::ActivityList&)>& fn);
    void initActivityList();
    void musicOnBtnClick(rt::MouseEvent& e);
    void showMusicButtons(bool on);
    void musicOffBtnClick(rt::MouseEvent& e);
    void changeIDBtnClick(rt::MouseEvent& e);
    void APPGmBtnClick(rt::MouseEvent& e);
    void showAppGotoWebgame(rt::Event& e);
    void changeBottomBarHandler(rt::MouseEvent& e);
    void changeBottomOverHandler(rt::MouseEvent& e);
    void changeBottomOutHandler(rt::MouseEvent& e);
    void returnOldSecneHandler(rt::MouseEvent& e);
    void onResize(rt::Event& e);
    void onChatSizeChange(rt::Event& e);
    void onRemoved(rt::Event& e);
    void onAdded(rt::Event& e);
    void listenResize();
    void onComplete(rt::Event& e);
    void guarded(const char16_t* step, const std::function<void()>& fn);

    ui::Layout _layout;  // the whole HUD document
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<chatnew::ChatNew> _chatNew;
    rt::Ref<RoleInfo> roleInfo;
    rt::Ref<NoticeBoard> noticeBoard;
    rt::Ref<RightButtonBar> rightButtonBar;
    rt::Ref<BottomBar> bottomBar;
    rt::Ref<chatnew::textGo::TextGo> _textGo;
    rt::Ref<chatnew::notify::SystemNotify> _notify;
    rt::Ref<worldActivity::boss::BossInfo> _bossInfo;
    rt::Ref<worldActivity::boss::BossBattleArena> _bossBattleArena;
    rt::Ref<worldActivity::popular::IPopular> _popular;
    rt::Ref<cdList::CDList> _cdList;
    rt::Ref<worldActivity::activity::ActivityList> _activityList;
    mutable rt::Ref<rt::kit::GBitmapMovieClip> _seaBg;
    rt::Ref<rt::SimpleButton> musicOn, musicOff, setting, changeID, APPGmBtn;
    rt::Ref<components::TextLink> appGoToWebGameLink;
    rt::Ref<rt::MovieClip> _appChangeBottomBtn;
    rt::Ref<components::Button> _returnOldSecneBtn;
    rt::Ref<rt::Object> _settingFeature;
    bool _isPlay = false;
    bool _loggedFailure = false;
    int _defaultPlaySoundShows = 0;
    // The left column's parts hidden under the double-height chat, and whether they showed.
    bool _leftColumnHidden = false, _cdListShown = false, _taskTargetShown = false;
    rt::Connections _listeners;       // the HUD's own controls
    rt::Connections _stageListeners;  // the stage-size announcements, while on the stage
};

}  // namespace game::module::gameUI

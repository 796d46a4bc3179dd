#pragma once
// The HUD as every other part of the game reaches it (Common::ui()'s iGameUI, null before the
// HUD exists): its groups, its parts, its music switch, its scaling, the stage points that
// guide arrows and reward fly-ins aim at, and the world-activity icons. The HUD module
// implements it; its operations are declared here in their contract order.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/IModule.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class BottomBar;
class RightButtonBar;
class RoleInfo;

class IGameUI : public virtual IModule {
    RT_INTERFACE(IGameUI, IModule)
public:
    // The right group: the right button bar and the notice board.
    virtual void showRight() = 0;
    // The web build's left column (the cool-down list, the target line) where the chat grows to
    // double height over it: hidden while it does, back when the chat shrinks. partsShownAnew: the
    // caller has just set the column's visibility itself (a scene change).
    virtual void keepLeftColumnClearOfChat(bool partsShownAnew) { (void)partsShownAnew; }
    virtual void hideRight() = 0;
    virtual void hideRightButtonBar() = 0;
    virtual void showRightButtonBar() = 0;
    // The screen-capture arrow at the pointer.
    virtual void screenCaptureArrowVisible(bool value) = 0;
    // Puts the chat window back on the HUD at its place.
    virtual void resetChat() = 0;
    virtual rt::Ref<chatnew::IChat> chatNew() const = 0;
    virtual rt::Ref<chatnew::notify::ISystemNotify> notify() const = 0;
    virtual rt::Ref<chatnew::textGo::ITextGo> textGo() const = 0;
    virtual rt::Ref<RoleInfo> getRoleInfo() const = 0;
    virtual rt::Ref<RightButtonBar> getRightButtenBar() const = 0;
    virtual rt::Ref<worldActivity::boss::IBossInfo> bossInfo() const = 0;
    virtual rt::Ref<worldActivity::boss::IBossBattleArena> bossBattleArena() const = 0;
    // The music switch's two buttons, the account switch, customer service and settings.
    virtual rt::Ref<rt::SimpleButton> musicOnBtn() const = 0;
    virtual rt::Ref<rt::SimpleButton> musicOffBtn() const = 0;
    virtual rt::Ref<rt::SimpleButton> changeIDBtn() const = 0;
    virtual rt::Ref<rt::SimpleButton> APPGm() const = 0;
    virtual rt::Ref<rt::SimpleButton> settingBtn() const = 0;
    virtual rt::Ref<components::TextLink> appGoToWebGameLinkBtn() const = 0;
    // The app build's bottom-bar toggle and return button (null outside the app build).
    virtual rt::Ref<rt::MovieClip> appChangeBottomBtn() const = 0;
    virtual rt::Ref<components::Button> returnOldSecneBtn() const = 0;
    // Pointer input to the HUD's parts on or off.
    virtual void gameUIEnabled(bool value) = 0;
    virtual rt::Ref<BottomBar> getBottomBar() const = 0;
    virtual rt::Ref<cdList::CDList> getCDList() const = 0;
    virtual void setBossBattleDisplay(bool bossInfoVisible = false, bool bossBattleArenaVisible = false) = 0;
    // The music button that matches the stored choice.
    virtual void showDefaultPlaySoundBtn() = 0;
    virtual rt::Ref<worldActivity::popular::IPopular> iPopular() const = 0;
    // Shows or hides the popular-harbour widget by its activity.
    virtual void showPopular() = 0;
    // The shared animated sea background.
    virtual rt::Ref<rt::kit::GBitmapMovieClip> seaBg() const = 0;
    virtual void setScale(double n) = 0;
    virtual void setLeftTopScale(double n) = 0;
    virtual void setStoryTargetScale(double n) = 0;
    // The stage point of a bar button by its guide anchor id (1-18 bottom bar, 19-22 role
    // panel, 23-27 right bar).
    virtual rt::Ref<rt::Point> getBottomPointById(std::uint32_t id, bool isGuide = true) = 0;
    virtual rt::Ref<rt::Point> getAppChangeBottomBtnPoint() = 0;
    virtual bool isRightButtonBarShow() const = 0;
    virtual bool isOpenMusic() const = 0;
    virtual void stopMusicHandler(bool flag = true) = 0;
    virtual void playMusicHandler() = 0;
    virtual bool isPlaying() = 0;
    virtual rt::Ref<rt::Point> getReturnOldSecneBtn() = 0;
    // The world-activity icons, one hide each (the column is laid out again).
    virtual void hideWorldActivity() = 0;
    virtual void hideGoldenBoat() = 0;
    virtual void hideSellEquip() = 0;
    virtual void hideStoryActivity() = 0;
    virtual void hideChestActivity() = 0;
    virtual void hideUnchartedActivity() = 0;
    virtual void hideReputationActivity() = 0;
    virtual void hideForceActivity() = 0;
    virtual void hideInvestActivity() = 0;
    virtual void hideArenaActivity() = 0;
    virtual void hideOnLineGift() = 0;
    virtual void hideGuildBattle() = 0;
    virtual void hideGuildBattleBid() = 0;
    virtual void hideBossActivity() = 0;
    // The whole activity column.
    virtual void hideGiftBtn() = 0;
    virtual void showGiftBtn() = 0;
    // Lays the activity column out again.
    virtual void onReview(rt::Event* e = nullptr) = 0;
    // Seconds left on the online gift.
    virtual double giftLeftTime() const = 0;
    virtual rt::Ref<worldActivity::activity::ActivityList> getActivityList() = 0;
    virtual void hideFactorActivity() = 0;
    virtual void hideCarrierActivity() = 0;
    virtual void hideShopActivity() = 0;
    virtual void hideConsumeRewardActivity() = 0;
    virtual void hideWarDeclareActivity() = 0;
    virtual void hideWarActivity() = 0;
    virtual void hideWarParticipateActivity() = 0;
};

// What the reply handling asks of the HUD after every reply, through Common::ui()'s iGameUI;
// both do nothing while there is no HUD. The activity icons are made again (initIconHandler of
// the activity column, when the HUD has one); the gift button is shown once the role panel exists.
void refreshActivityIcons();
// The item model's next pack that needs time online (null: none) handed to the activity column's
// onLindeGiftChange; nothing without a HUD or column.
void onLineGiftChanged(const rt::Ref<vo::item::GiftSimpleVO>& gift);
void refreshGiftButton();
// The activity column laid out again (onReview), as an icon does when it shows or hides; nothing
// while there is no HUD.
void reviewActivityColumn();
// The bottom bar's world-map, automatic-trade and corsair buttons shown (in the home region) or
// hidden (outside it); nothing while there is no HUD or no bottom bar.
void showHomeRegionButtons(bool visible);
// Leaves the game as the role panel's quit button does (RoleInfo::quitBtnClick): the app asks
// the launcher to log out, the web build posts the log-out page.
void quitGame();
// Opens the coin purchase dialog (SupplementCoinsPanel), as a reply short of coins asks.
void showSupplementCoinsPanel();
// The HUD parts a gained reward flies to: the role panel's gold, coin, military, sailor,
// supplies, achievements and points icons, and the right button bar's partner, goods and fleet
// buttons. The stage point of one, null while there is no HUD or no such part.
enum class RewardTarget { Gold, Coins, Military, Sailor, Supplies, Achievements, Points, Partners, Goods, Fleet };
rt::Ref<rt::Point> rewardTargetPoint(RewardTarget target);

}  // namespace game::module::gameUI

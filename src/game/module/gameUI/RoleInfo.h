#pragma once
// The HUD's role panel: portrait, name (the rename link), level, VIP link, gold, coins and
// military merit with their maxima, the supplies and sailors gauges, and the buttons behind them
// (inn, dock supply, coin purchase, VIP panel, achievements, information, champion shop, the
// player's own info window, the QQ yellow-diamond daily gift). Laid out from GameUI.xml
// "roleInfo" (skin clip, texts and buttons by SimpleUIUtil; yellowSprit, supplBtn, sailorBtn,
// VIPLink and announcement by their property strings); parts the layout leaves out are skipped.
//
// It draws the main model's role each time the role value is replaced (not at construction)
// and the VIP link again on new QQ membership information; the role's nickname is escaped
// before it goes into the name link and the summary tip. The gauges stand at
// round(value / maximum * 100); a zero maximum leaves a gauge where it was. In the app the
// portrait collapses and expands the panel (its mask). The bindings follow the panel on and
// off the stage and end with it.
//
//   RoleInfo::quitBtnClick();   // leaves the game (an exit alert's OK)
#include <string>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

class TaskTarget;

class RoleInfo : public rt::Sprite {
    RT_CLASS(RoleInfo, rt::Sprite)
public:
    // Leaves the game. In the app "AppLoginOut" goes to "AppMain" (the launcher logs out and
    // quits); in the web build the page is replaced by a POST to the service's "logout" with the
    // account key in its body. The key is never put in an address or a log line.
    static void quitBtnClick();
    // Opens the auto-buy settings panel (no element calls it; the HUD's settings button has
    // its own handler).
    static void settingBtnClick();

    RoleInfo();

    const rt::Ref<TaskTarget>& taskTarget() const { return _taskTarget; }
    // The panel's view (the cool-down list places the task target under its height).
    const rt::Ref<rt::MovieClip>& roleInfoView() const { return _roleInfoView; }
    void showTaskTarget(const rt::String& src);
    void hideTaskTarget(const rt::String& src);
    // The panel is expanded.
    bool isShow() const { return !_showLittle; }

    // Redraws from a role value (null: nothing) and the VIP link from QQ information.
    void roleDataChange(const rt::Ref<vo::main::RoleVO>& role);
    void qqInfoChange(const rt::Ref<vo::qq::QQInfoVO>& info);

    // Click operations no part is wired to: the assistant's activity and gift tabs, the forum
    // and the bug report pages ("_blank"), and the role request without a callback.
    void activityBtnClick(rt::MouseEvent& e);
    void giftBtnClick(rt::MouseEvent& e);
    void forumBtnClick(rt::MouseEvent& e);
    void bugBtnClick(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);

    // Stage points of the parts (guide arrows, reward fly-ins).
    rt::Ref<rt::Point> getRoleHeadPoint() const;
    rt::Ref<rt::Point> getachieveBtnPoint() const;
    rt::Ref<rt::Point> getsailorIconPoint() const;
    rt::Ref<rt::Point> getsuppliesIconPoint() const;
    rt::Ref<rt::Point> getmilitaryIconPoint() const;
    rt::Ref<rt::Point> getCoinIconPoint() const;
    rt::Ref<rt::Point> getGoldIconPoint() const;
    rt::Ref<rt::Point> getPointBtnIconPoint() const;
    rt::Ref<rt::Point> getCoinsPoint() const;
    rt::Ref<rt::Point> getAddCoinsPoint() const;
    rt::Ref<rt::Point> getAchievementPoint() const;
    rt::Ref<rt::Point> getSailorsPoint() const;
    rt::Ref<rt::Point> getSuppliesPoint() const;

    rt::Ref<rt::MovieClip> _roleInfoView;
    rt::Ref<rt::TextField> coins, gold, suppliestext, sailorstext, militaryText, levelText;
    rt::Ref<components::Button> addGoldBtn, addCoinsBtn, supplBtn, sailorBtn;
    rt::Ref<display::GameTextField> maxCoinsText, maxMilitaryText, cutText1, cutText2;
    rt::Ref<rt::Sprite> yellowSprit;

    // The parts of the skin (null when the skin has none).
    rt::Ref<rt::DisplayObject> headMsk, maskeLittle, maskeAll, goldIcon, coinsIcon, militaryIcon;
    rt::Ref<rt::DisplayObjectContainer> roleHead, vipBtn;
    rt::Ref<rt::MovieClip> suppliesBar, sailorsBar, supplies, sailors;
    rt::Ref<rt::TextField> userName;
    rt::Ref<rt::InteractiveObject> achieveBtn, inforBtn, pointBtn, roleInfoBtn;
    rt::Ref<components::GameLoader> headLoader;
    rt::Ref<components::TextLink> VIPTextLink;
    rt::Ref<display::GameTextField> announcement;

private:
    void stageChange(rt::Event& e);
    void vipLink(std::uint32_t vip, bool member);
    rt::Ref<rt::Point> stagePoint(double x, double y) const;
    void changeNameHandler(rt::MouseEvent& e);
    void lvBtnClick(rt::MouseEvent& e);
    void vipBtnClick(rt::MouseEvent& e);
    void addCoinsBtnClick(rt::MouseEvent& e);
    void supplBtnClick(rt::MouseEvent& e);
    void sailorBtnClick(rt::MouseEvent& e);
    void onAchievementBtnClick(rt::MouseEvent& e);
    void inforBtnClick(rt::MouseEvent& e);
    void pointBtnClick(rt::MouseEvent& e);
    void openYellowDailyGifClick(rt::MouseEvent& e);
    void changeRoleShowHandler(rt::MouseEvent& e);

    bool _showLittle = false;
    bool _noPortraitLogged = false;  // a role without a portrait name is logged once
    rt::Ref<TaskTarget> _taskTarget;
    // The gates of its buttons and bars: a gate made before sign-in waits for it and is held by
    // nothing else until then.
    std::vector<rt::Ref<feature::FeatureBasic>> _gates;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // bound while on the stage
};

}  // namespace game::module::gameUI

/*
 * Gives the rest of the game plain functions for things it asks of the HUD, so callers need
 * neither the HUD's parts nor checks for them. Those that need the HUD look it up afresh on each
 * call through currentHud and do nothing, or return null, when it or the part they need is
 * missing. quitGame and showSupplementCoinsPanel go straight to static functions and work without
 * a HUD.
 */
#include "game/module/gameUI/IGameUI.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(IGameUI, "game.module.gameUI.IGameUI") {}

namespace {
// Common::ui() has to be set before this runs, as it is used unchecked; the HUD it returns may be
// null.
rt::Ref<IGameUI> currentHud() {
    const auto& ui = common::Common::ui();
    return ui->iGameUI();
}
}  // namespace

void refreshActivityIcons() {
    auto hud = currentHud();
    if (!hud) return;
    if (auto list = hud->getActivityList()) list->initIconHandler();
}

void onLineGiftChanged(const rt::Ref<vo::item::GiftSimpleVO>& gift) {
    auto hud = currentHud();
    if (!hud) return;
    if (auto list = hud->getActivityList()) list->onLindeGiftChange(gift);
}

void refreshGiftButton() {
    auto hud = currentHud();
    if (hud && hud->getRoleInfo()) hud->showGiftBtn();
}

void reviewActivityColumn() {
    if (auto hud = currentHud()) hud->onReview();
}

void showHomeRegionButtons(bool visible) {
    auto hud = currentHud();
    // A missing HUD and a missing bar both end up as a null bar, so one check covers them. The
    // three buttons are expected to exist once the bar does.
    const auto bar = hud ? hud->getBottomBar() : nullptr;
    if (!bar) return;
    for (const auto& btn : {bar->mapBtn, bar->managedTradeBtn, bar->corsairBtn}) btn->setVisible(visible);
}

void quitGame() { RoleInfo::quitBtnClick(); }

void showSupplementCoinsPanel() { SupplementCoinsPanel::showPanel(); }

rt::Ref<rt::Point> rewardTargetPoint(RewardTarget target) {
    auto hud = currentHud();
    if (!hud) return nullptr;
    // Takes the getter as a member pointer, so the null check on the role panel is written once
    // for seven targets. Gold, for example, passes getGoldIconPoint, which is called on the panel
    // if there is one.
    auto onRole = [&hud](rt::Ref<rt::Point> (RoleInfo::*get)() const) -> rt::Ref<rt::Point> {
        const auto role = hud->getRoleInfo();
        return role ? ((*role).*get)() : nullptr;
    };
    // The same for the right bar, kept apart because its getters belong to another class and take
    // a flag, passed as true here.
    auto onBar = [&hud](rt::Ref<rt::Point> (RightButtonBar::*get)(bool)) -> rt::Ref<rt::Point> {
        const auto bar = hud->getRightButtenBar();
        return bar ? ((*bar).*get)(true) : nullptr;
    };
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new target missing here.
    switch (target) {
        case RewardTarget::Gold: return onRole(&RoleInfo::getGoldIconPoint);
        case RewardTarget::Coins: return onRole(&RoleInfo::getCoinIconPoint);
        case RewardTarget::Military: return onRole(&RoleInfo::getmilitaryIconPoint);
        case RewardTarget::Sailor: return onRole(&RoleInfo::getsailorIconPoint);
        case RewardTarget::Supplies: return onRole(&RoleInfo::getsuppliesIconPoint);
        case RewardTarget::Achievements: return onRole(&RoleInfo::getachieveBtnPoint);
        case RewardTarget::Points: return onRole(&RoleInfo::getPointBtnIconPoint);
        case RewardTarget::Partners: return onBar(&RightButtonBar::getPartnerBtnPoint);
        case RewardTarget::Goods: return onBar(&RightButtonBar::getGoodsBtnPoint);
        case RewardTarget::Fleet: return onBar(&RightButtonBar::getFleetBtnPoint);
    }
    // Reached when the value matches none of the named targets.
    return nullptr;
}

}  // namespace game::module::gameUI

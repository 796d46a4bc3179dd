#include "game/module/gameUI/IGameUI.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "rt/SimpleButton.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(IGameUI, "game.module.gameUI.IGameUI") {}

namespace {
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

void showHomeRegionButtons(bool visible) {
    auto hud = currentHud();
    const auto bar = hud ? hud->getBottomBar() : nullptr;
    if (!bar) return;
    for (const auto& btn : {bar->mapBtn, bar->managedTradeBtn, bar->corsairBtn}) btn->setVisible(visible);
}

void quitGame() { RoleInfo::quitBtnClick(); }

void showSupplementCoinsPanel() { SupplementCoinsPanel::showPanel(); }

}  // namespace game::module::gameUI

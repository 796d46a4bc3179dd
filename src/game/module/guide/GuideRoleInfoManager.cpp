/*
 * Handles the guide around buying coins: one method points inside the supply panel, the other
 * hides the guide when the control leading there is used. Both go by the current target's tab.
 */
#include "game/module/guide/GuideRoleInfoManager.h"

#include "game/common/WindowName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideRoleInfoManager, "game.module.guide.GuideRoleInfoManager") {}

using common::WindowName;

bool GuideRoleInfoManager::isGotoGuideRoleInfoManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    // Target tab, open window and shown panel must all agree; otherwise the arrow is left as it
    // is.
    if (t->tab != WindowName::SUPPLY_COINS_WINDOW || !hasWindow() ||
        _main->nowPanelName() != WindowName::SUPPLY_COINS_WINDOW)
        return false;
    const auto panel = gameUI::SupplementCoinsPanel::existing();
    // A missing panel and a missing point both give nullopt, so both hide the guide while the step
    // still counts as taken.
    const auto ok = panel ? panel->getOkBtnPoint() : std::nullopt;
    if (ok) arrowAt(rt::make<rt::Point>(ok->x, ok->y), u"040226");
    else hideGuide();
    return true;
}

void GuideRoleInfoManager::hideGuideRoleInfoAddCoin() {
    if (!ready()) return;
    const auto t = target();
    if (t && !hasWindow() && t->tab == feature::FeatureViewKey::LEFT_TOP_BUY_COIN) hideGuide();
}

}  // namespace game::module::guide

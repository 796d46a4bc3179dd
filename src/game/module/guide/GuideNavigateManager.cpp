/*
 * Decides whether the guide's current step is a sailing step, and has the world map or an arrow
 * point it out. Without a target the guide is hidden; otherwise the target's scene, the current
 * scene and the open window or panel select one of two cases. False leaves the step unclaimed.
 */
#include "game/module/guide/GuideNavigateManager.h"

#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideNavigateManager, "game.module.guide.GuideNavigateManager") {}

using common::Common;
using common::SceneName;

bool GuideNavigateManager::isGotoGuideNavigateManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    // The target keeps its scene as text, so the numeric constant is converted before comparing: 5
    // matches "5".
    const bool sailing = t->scene == rt::numberToString(SceneName::NAVIGATE);
    const auto scene = static_cast<std::uint32_t>(_main->nowScene());
    if (scene == SceneName::NAVIGATE && !hasWindow() && sailing) {
        world::WorldManager::getInstance()->checkGuide(false);
        return true;
    }
    if (_main->taskID() == GuideManager::TASK_NAVIGATE_SAIL_ID && scene == SceneName::DISCOVER &&
        Common::IS_SHOW_NEW_HARBOR_PANEL() && sailing) {
        const auto panel = discover::DiscoverNewHarborPanel::existing();
        // A missing panel and a panel without a button point both leave p null.
        const auto p = panel ? panel->getHarborBtnPoint() : nullptr;
        if (!p) return false;
        arrowAt(p, u"040208");
        return true;
    }
    return false;
}

}  // namespace game::module::guide

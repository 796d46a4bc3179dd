/*
 * Runs the discovery part of the first-sailing task. Each check asks for a target first, then lets
 * the stored flag choose between the sailing manager and the discovery scene. On that scene the
 * arrow comes from the scene itself or, with a window open, from the treasure map window. The flag
 * is set by checkTask after a sail, so the sailing stage is seen at the next check.
 */
#include "game/module/guide/GuideDiscoverManager.h"

#include <cmath>
#include <limits>

#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/discover/IDiscover.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideNavigateManager.h"
#include "game/module/guide/GuideOpener.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideDiscoverManager, "game.module.guide.GuideDiscoverManager") {}

using common::Common;
using common::SceneName;
using common::WindowName;

namespace {

// A stage coordinate as a whole number (0 when it is none).
std::int32_t wholeCoordinate(double v) {
    // NaN and the infinities must go first, as they have no whole-number form.
    if (!std::isfinite(v)) return 0;
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The clamp comes before the cast because casting a double beyond the 32-bit range is
    // undefined. 12.9 gives 12, -12.9 gives -12 and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(std::trunc(std::fmax(-kMax, std::fmin(kMax, v))));
}

}  // namespace

void GuideDiscoverManager::write(bool flag) { writeDoubleGuide(GuideManager::TASK_NAVIGATE_SAIL_ID, flag); }

bool GuideDiscoverManager::read() { return readDoubleGuide(GuideManager::TASK_NAVIGATE_SAIL_ID); }

void GuideDiscoverManager::checkTask(std::int32_t taskID) {
    // A sail made without a guide target leaves the flag as it is, so the first stage goes on.
    if (taskID == GuideManager::TASK_NAVIGATE_SAIL_ID && target()) write(true);
}

bool GuideDiscoverManager::onDiscoverScene() const {
    const auto t = target();
    return t && _main && static_cast<std::uint32_t>(_main->nowScene()) == SceneName::DISCOVER && !hasWindow() &&
           t->tab.isEmpty() && t->scene == rt::numberToString(SceneName::DISCOVER);
}

bool GuideDiscoverManager::isGotoGuideDiscoverManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    // The second stage: the target is the sailing scene from now on (the guide manager keeps the
    // same target object, so its later checks read it so too).
    if (_main->taskID() == GuideManager::TASK_NAVIGATE_SAIL_ID && read()) {
        t->scene = rt::numberToString(SceneName::NAVIGATE);
        // If the sailing manager declines, the scene test below fails, since the target now names
        // the sailing scene, and the step is passed on.
        if (GuideNavigateManager::getInstance()->isGotoGuideNavigateManager()) return true;
    }
    const auto scene = static_cast<std::uint32_t>(_main->nowScene());
    if (scene != SceneName::DISCOVER || !t->tab.isEmpty() || t->scene != rt::numberToString(SceneName::DISCOVER))
        return false;
    if (!hasWindow()) {
        const auto found = rt::as<vo::discover::DiscoverHarborsVO>(_main->discoverHarborsVO());
        // With no harbours discovered the step is still claimed, but nothing is pointed at.
        if (!found || !found->harbors || found->harbors->length() == 0) return true;
        // The scene points the arrow itself; without the scene loaded there is nothing to point at.
        const auto ui = Common::ui();
        const auto discover = ui->getDiscover();
        if (!discover) return false;
        discover->getDiscoverBtnPoint();
        return true;
    }
    const auto maps = discover::TreasureMapWindow::existing();
    // With a window open, the treasure map window must be the shown panel; another window passes
    // the step on.
    if (!maps || _main->nowPanelName() != WindowName::TREASURE_MAP_WINDOW) return false;
    const auto p = maps->getMapPoint();
    if (!p) return false;
    arrowAt(p, u"040260");
    return true;
}

void GuideDiscoverManager::hideDiscoverGuide() {
    if (!target()) {
        hideGuide();
        return;
    }
    // The scene test keeps this from hiding an arrow that another manager's step has placed.
    if (ready() && onDiscoverScene()) hideGuide();
}

void GuideDiscoverManager::guideScene(const rt::Ref<rt::Point>& p) {
    if (!p) return;
    auto position = rt::make<vo::guide::GuidePositionVO>();
    // Direction 3 with kind 2 is the pair GuideArrow2::orient turns to scale 1, the unmirrored
    // vertical skin.
    position->arrow = 3;
    position->arrowType = 2;
    position->arrowX = wholeCoordinate(p->x);
    position->arrowY = wholeCoordinate(p->y);
    position->arrowTextID = u"040201";
    showGuide(position, u"guideScene");
}

}  // namespace game::module::guide

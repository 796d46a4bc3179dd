/*
 * Chooses where the arrow points in the fleet window from the shown tab and the task's fleet
 * sub-step. isGotoGuideFleetManager reads the sub-step anew, then tries the spirit tab, the tabs
 * shared through pointInTabs, the new-ship notice and the enhancement tab, in that order.
 * guideFleet and guideCaptainDrag re-point within a tab and do not use the sub-step.
 */
#include "game/module/guide/GuideFleetManager.h"

#include "game/common/Common.h"
#include "game/common/WindowName.h"
#include "game/module/fleet/IFleet.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideFleetManager, "game.module.guide.GuideFleetManager") {}

using common::Common;
using common::WindowName;

bool GuideFleetManager::pointInTabs(bool equipment) {
    const auto fleet = window<fleet::IFleet>();
    if (equipment) {
        // The step is claimed even when neither point exists; the arrow is then left as it was.
        if (const auto p = fleet ? fleet->getEquipmentPoint() : nullptr) arrowAt(p, u"040267");
        else if (const auto best = fleet ? fleet->getBestEquipBtn() : nullptr) arrowAt(best, u"040239");
        return true;
    }
    if (onTab(WindowName::FLEET_FORMATION_TAB)) {
        if (const auto p = fleet ? fleet->getFirstShipPoint() : nullptr) {
            arrowAt(p, u"040236");
            return true;
        }
        // Unlike the other two tabs, formation gives the step up without a ship to point at, so
        // the caller can go on.
        return false;
    }
    if (onTab(WindowName::FLEET_CAPTAIN_TAB)) {
        if (const auto p = fleet ? fleet->getFirstCaptainPoint() : nullptr) arrowAt(p, u"040280", 4, 1);
        return true;
    }
    return false;
}

bool GuideFleetManager::isGotoGuideFleetManager() {
    if (!ready()) return false;
    const auto t = target();
    // Without a target the sub-step is 0, the same value that selects the spirit tab's own guide.
    _fleetTargetID = t ? GuideManager::getInstance()->getFleetTargetIDByTaskID(t->id) : 0;
    if (!windowStart()) return false;
    const auto fleet = window<fleet::IFleet>();
    if (onTab(WindowName::FLEET_SPIRIT_TAB) && (_fleetTargetID == 0 || _fleetTargetID == 3)) {
        if (fleet) {
            if (_fleetTargetID == 0) fleet->guideFresh();
            else fleet->guideDivination();
        }
        return true;
    }
    const bool equipment =
        onTab(WindowName::FLEET_EQUIPMENT_TAB) && windowPanelName() == WindowName::FLEET_EQUIPMENT_TAB;
    if (equipment || onTab(WindowName::FLEET_FORMATION_TAB)) {
        // A formation tab without a ship point falls through to the enhancement checks below.
        if (pointInTabs(equipment)) return true;
    } else if (onTab(WindowName::FLEET_CAPTAIN_TAB)) {
        return pointInTabs(false);
    }
    // The steps below need a sub-step, so 0 ends here.
    if (_fleetTargetID == 0) return false;
    // The notice is tried before the tab test, so it can be pointed at from another tab; without
    // its button the enhancement tab is still tried.
    if (_main->taskID() == GuideManager::TASK_ENHANCE_ID && Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL()) {
        const auto notice = shipyard::ShowNewShipNotifyPanel::existing();
        if (const auto p = notice ? notice->getEnahceBtnPoint() : nullptr) {
            arrowAt(p, u"040219");
            return true;
        }
    }
    if (!onTab(WindowName::FLEET_ENHANCE_TAB) || !_main->selectShip()) return false;
    if (_fleetTargetID == 1) {
        if (const auto p = fleet ? fleet->getLastShipPoint() : nullptr) arrowAt(p, u"040267");
        else arrowAt(fleet ? fleet->getAcceptBtnPoint() : nullptr, u"040237");
        return true;
    }
    // Sub-step 2 gives way while the governor window is the shown panel.
    if (_fleetTargetID == 2 && windowPanelName() != WindowName::GOVERNOR_CERTAIN_WINDOW) {
        if (const auto p = fleet ? fleet->getLastShipPoint() : nullptr) arrowAt(p, u"040267");
        else if (fleet) fleet->getTransformBtnPoint();  // the enhancement tab points the arrow itself
        return true;
    }
    return false;
}

void GuideFleetManager::guideFleet() {
    // Counted before the guards, so calls that point at nothing count too.
    ++_guideFleetCalls;
    if (!ready() || !windowStart()) return;
    // The target's equipment tab is enough here, whereas the step check also compares the window's
    // panel name.
    pointInTabs(onTab(WindowName::FLEET_EQUIPMENT_TAB));
}

void GuideFleetManager::guideCaptainDrag(const rt::Point& point) {
    // The point and the count are recorded even when the guide is not ready or another tab is
    // shown.
    _captainDragPoint = point;
    ++_captainDragCalls;
    if (!ready() || !windowStart()) return;
    if (onTab(WindowName::FLEET_CAPTAIN_TAB)) arrowAt(rt::make<rt::Point>(point.x, point.y), u"040204");
}

}  // namespace game::module::guide

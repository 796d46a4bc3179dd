/*
 * Picks the shipyard's guide step by open tab, and moves the enhancement task on to the fleet once
 * its purchase is remembered. checkTask writes that flag; isGotoGuideShipYardManager reads it
 * first, asks the fleet manager, and only then tries the building, reform and create tabs.
 */
#include "game/module/guide/GuideShipYardManager.h"

#include "game/common/WindowName.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideShipYardManager, "game.module.guide.GuideShipYardManager") {}

using common::WindowName;

bool GuideShipYardManager::read() { return readDoubleGuide(GuideManager::TASK_ENHANCE_ID); }

void GuideShipYardManager::write(bool flag) { writeDoubleGuide(GuideManager::TASK_ENHANCE_ID, flag); }

// Compares the task passed in, not the current one, so a purchase counts for the task it was sent
// in. The counter rises for every task.
void GuideShipYardManager::checkTask(std::int32_t taskID) {
    _checkedTask = taskID;
    ++_checkTaskCalls;
    if (taskID == GuideManager::TASK_ENHANCE_ID && target()) write(true);
}

bool GuideShipYardManager::isGotoGuideShipYardManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    if (_main->taskID() == GuideManager::TASK_ENHANCE_ID && read()) {
        // The purchase is done: the task goes on in the fleet's enhancement tab.
        t->tab = WindowName::FLEET_ENHANCE_TAB;
        // The target object itself has been changed by now; if the fleet manager declines, the
        // checks below go on with the new tab.
        if (GuideFleetManager::getInstance()->isGotoGuideFleetManager()) return true;
    }
    if (!hasWindow() || t->tab.isEmpty()) return false;
    const auto yard = window<shipyard::IShipyard>();
    if (onTab(WindowName::SHIPYARD_SHIP_BUILDING_TAB)) {
        const auto market = model::ShipyardModelLocator::getInstance()->sellShips;
        if (!market || !market->selectedShip()) return false;
        // The step is claimed even when the window gives no point; arrowAt then receives null.
        arrowAt(yard ? yard->getBuyBtnPoint() : nullptr, u"040270");
        return true;
    }
    // While the cabin spaces panel is up this case is skipped, so the arrow is not set from here.
    if (onTab(WindowName::SHIPYARD_SHIP_REFORM_TAB) &&
        windowPanelName() != WindowName::SHIPYARD_SHIP_REFORM_SPACESWINDOW) {
        if (!_main->selectShip()) return false;
        arrowAt(yard ? yard->getFirstSpacePoint() : nullptr, u"040276");
        return true;
    }
    if (onTab(WindowName::SHIPYARD_SHIP_CREATE_TAB)) {
        // Direction 4, kind 1 (horizontal). Without a point no arrow is set, but the step is still
        // taken.
        if (const auto p = yard ? yard->getStuffPoint() : nullptr) arrowAt(p, u"040268", 4, 1);
        return true;
    }
    return false;
}

// Calls are counted before the guards, so the count includes those that hide nothing.
void GuideShipYardManager::guideShipBuyConfirmPanel() {
    ++_buyConfirmPanelCalls;
    if (!ready() || !windowStart()) return;
    if (onTab(WindowName::SHIPYARD_SHIP_BUILDING_TAB)) hideGuide();
}

}  // namespace game::module::guide

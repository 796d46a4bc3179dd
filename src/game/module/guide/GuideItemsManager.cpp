/*
 * Decides whether the item window holds the current guide step and, if so, points at the
 * strengthen or integrate button. A true answer ends the chain in GuideManager::guideScene, a
 * false one lets the next manager be asked.
 */
#include "game/module/guide/GuideItemsManager.h"

#include "game/common/WindowName.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/item/IItem.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideItemsManager, "game.module.guide.GuideItemsManager") {}

using common::WindowName;

bool GuideItemsManager::isGotoGuideItemsManager() {
    if (!ready()) return false;
    if (!windowStart()) return false;
    const auto items = window<item::IItem>();
    if (onTab(WindowName::ITEM_STRENGTHEN_TAB)) {
        if (!_main->selectedEquipments()) return false;
        // The lookup gives 0 for a task that has no level, which selects "040240". A task listed
        // with level 5 selects "040286".
        const bool levelled = GuideManager::getInstance()->getStrengthenLevelDictByTaskID(_main->taskID()) != 0;
        arrowAt(items ? items->getStrengthenBtnPoint() : nullptr, levelled ? u"040286" : u"040240");
        return true;
    }
    if (onTab(WindowName::ITEM_SYNTHETIC_TAB)) {
        arrowAt(items ? items->getIntegrateBtnPoint() : nullptr, u"040241");
        return true;
    }
    return false;
}

}  // namespace game::module::guide

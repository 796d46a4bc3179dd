/*
 * Supplies the war phase's row to WarPhaseActivity, which does the counting and the caption, and
 * adds the click.
 */
#include "game/module/gameUI/worldActivity/war/WarActivity.h"

#include "game/common/Constants.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::war {

RT_DEFINE_CLASS(WarActivity, "game.module.gameUI.worldActivity.war.WarActivity") {}

// KEY and CD_UPDATE are this class's own, which keeps its timer entry and count-down event apart
// from those of the other two phases.
WarActivity::WarActivity()
    : WarPhaseActivity({{u"warActivity", u"warSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_WAR, KEY}, u"3300020", CD_UPDATE}) {}
void WarActivity::mouseClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::war::WarWatchEvent>(0));
}

}  // namespace game::module::gameUI::worldActivity::war

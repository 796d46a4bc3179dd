/*
 * Supplies the participation phase's row to WarPhaseActivity and adds the click, which goes out as
 * an event on the MAIN channel.
 */
#include "game/module/gameUI/worldActivity/war/WarParticipateActivity.h"

#include "game/common/Constants.h"
#include "game/events/war/WarSceneEvents.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::war {

RT_DEFINE_CLASS(WarParticipateActivity, "game.module.gameUI.worldActivity.war.WarParticipateActivity") {}

// The key and event name must stay distinct from the other phases', or their counts would share a
// timer entry or reach each other's listeners.
WarParticipateActivity::WarParticipateActivity()
    : WarPhaseActivity({{u"warParticipateActivity", u"warParticipateWorldGameSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_WAR_PARTICIPATE, KEY}, u"3300019", CD_UPDATE}) {}
void WarParticipateActivity::mouseClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::war::WarParticipateDataEvent>());
}

}  // namespace game::module::gameUI::worldActivity::war

/*
 * Supplies the declaration phase's row to WarPhaseActivity and adds a click that opens a panel
 * directly, where the other two phases dispatch an event.
 */
#include "game/module/gameUI/worldActivity/war/WarDeclareActivity.h"

#include "game/module/war/WarInfoPanel.h"
#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::war {

RT_DEFINE_CLASS(WarDeclareActivity, "game.module.gameUI.worldActivity.war.WarDeclareActivity") {}

// The line id is the caption's second line; the first is common to the three phases.
WarDeclareActivity::WarDeclareActivity()
    : WarPhaseActivity({{u"warDeclareActivity", u"warDeclareSimpleVO", utils::WorldGameActivityManager::GAME_CATEGORY_WAR_DECLARE, KEY}, u"3300006", CD_UPDATE}) {}
void WarDeclareActivity::mouseClickHandler(rt::MouseEvent&) {
    module::war::WarInfoPanel::show();
}

}  // namespace game::module::gameUI::worldActivity::war

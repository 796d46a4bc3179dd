/*
 * Swaps the strengthened piece into the owned equipment and picks an effect from the level
 * difference. It calls the two halves of replaceOwnedEquipment itself, because the gain has to be
 * known between the replacement and the publishing.
 */
#include "game/commands/item/strengthen/StrengthenConfirmCommand.h"

#include "game/commands/item/strengthen/EquipSuccess.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/StrengthenTab.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::item::strengthen {

using module::item::StrengthenTab;

void StrengthenConfirmCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    auto eq = equipmentOfReply(isSuccessful, data, u"StrengthenConfirmCommand", RECORD.actionText());
    if (!eq) return;
    const std::int64_t newLevel = eq->level;
    const std::int64_t oldLevel = replaceInOwnedEquipment(eq);
    // Before the map is told: its redraw of the panel then leaves the level label empty for the
    // count-up.
    if (newLevel > oldLevel + 1)
        if (auto tab = StrengthenTab::instance()) tab->initLevelHandler();
    publishOwnedEquipment();
    model::MainModelLocator::getInstance()->main->selectedEquipments(eq);
    // From level 5, a reply at 6 plays the single-level effect, 8 passes 3 to
    // getEffectByStrengthen2, 5 plays the failure effect, and 4 plays nothing.
    if (newLevel == oldLevel + 1)
        StrengthenTab::getEffectByStrengthen();
    else if (newLevel > oldLevel)
        StrengthenTab::getEffectByStrengthen2(static_cast<std::uint32_t>(newLevel - oldLevel));
    else if (newLevel == oldLevel)
        StrengthenTab::getFailEffectByStrengthen();
}

}  // namespace game::commands::item::strengthen

/*
 * Takes the piece out of a degrade reply with equipmentOfReply and, if there is one, puts it into
 * the owned equipment, then the selection, then the kept inventory row. A null piece ends the work
 * before any of these three is touched.
 */
#include "game/commands/item/strengthen/DegradeEquipCommand.h"

#include "game/commands/item/item/ItemReplies.h"
#include "game/commands/item/strengthen/EquipSuccess.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::item::strengthen {

void DegradeEquipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    auto eq = equipmentOfReply(isSuccessful, data, u"DegradeEquipCommand", RECORD.actionText());
    if (!eq) return;
    replaceOwnedEquipment(eq);
    model::MainModelLocator::getInstance()->main->selectedEquipments(eq);
    // The callback writes only level into the row it is handed, as a double.
    item::ItemReplies::redrawEquipment(
        eq->role_item_id,
        [&eq](rt::Array&, std::size_t, rt::DynObject& row) {
            row.set(u"level", rt::Value(static_cast<double>(eq->level)));
        },
        rt::Value(eq));
}

}  // namespace game::commands::item::strengthen

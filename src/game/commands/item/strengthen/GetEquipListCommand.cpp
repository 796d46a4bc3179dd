/*
 * Hands a successful reply to storeSuccessFigures; a failed one leaves the held figures as they
 * are.
 */
#include "game/commands/item/strengthen/GetEquipListCommand.h"

#include "game/commands/item/strengthen/EquipSuccess.h"

namespace game::commands::item::strengthen {

void GetEquipListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeSuccessFigures(data);
}

}  // namespace game::commands::item::strengthen

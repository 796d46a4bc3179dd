/*
 * Treats a successful synthesis reply as a fresh inventory and lets ItemReplies keep and show it.
 */
#include "game/commands/item/item/ItemIntegrateCommand.h"

#include "game/commands/item/item/ItemReplies.h"

namespace game::commands::item::item {

void ItemIntegrateCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    ItemReplies::keepInventory(data);
}

}  // namespace game::commands::item::item

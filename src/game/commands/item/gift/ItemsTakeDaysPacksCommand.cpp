/*
 * Ends in the same DaysPacks::show step as the list request, so a take refreshes map and panel
 * alike.
 */
#include "game/commands/item/gift/ItemsTakeDaysPacksCommand.h"

#include "game/commands/item/gift/DaysPacks.h"

namespace game::commands::item::gift {

void ItemsTakeDaysPacksCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) DaysPacks::show(u"ItemsTakeDaysPacksCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::item::gift

/*
 * Forwards a successful reply that has data to DaysPacks::show, with this command's name and
 * action for the log.
 */
#include "game/commands/item/gift/ItemsGetDaysPacksCommand.h"

#include "game/commands/item/gift/DaysPacks.h"

namespace game::commands::item::gift {

void ItemsGetDaysPacksCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) DaysPacks::show(u"ItemsGetDaysPacksCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::item::gift

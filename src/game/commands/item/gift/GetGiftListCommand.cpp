/*
 * Handles the reply by doing nothing, on success and failure alike.
 */
#include "game/commands/item/gift/GetGiftListCommand.h"

namespace game::commands::item::gift {

void GetGiftListCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::item::gift

/*
 * Tells the item window to renew its inheritance slots after a successful reply, without reading
 * the reply's data. Without a UI manager or window it does nothing.
 */
#include "game/commands/item/item/ItemsInheritCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/item/IItem.h"

namespace game::commands::item::item {

void ItemsInheritCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    if (const auto& ui = common::Common::ui())
        if (auto window = ui->iItem()) window->setInheritShips();
}

}  // namespace game::commands::item::item

/*
 * Routes the item window's requests to their commands, through nine pairs registered on the
 * dispatcher of MN_ITEM when the controller is constructed. Six come from the item namespaces and
 * three from the strengthening ones.
 */
#include "game/controls/ItemController.h"

#include "game/commands/item/item/GetItemListCommand.h"
#include "game/commands/item/item/ItemIntegrateCommand.h"
#include "game/commands/item/item/ItemsGetInheritPreviewCommand.h"
#include "game/commands/item/item/ItemsInheritCommand.h"
#include "game/commands/item/item/OpenChestItemCommand.h"
#include "game/commands/item/item/SellItemCommand.h"
#include "game/commands/item/strengthen/DegradeEquipCommand.h"
#include "game/commands/item/strengthen/GetEquipListCommand.h"
#include "game/commands/item/strengthen/StrengthenConfirmCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(ItemController, "game.controls.ItemController") {}

ItemController::ItemController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ITEM);
    namespace cmd = commands::item::item;
    namespace ev = events::item::item;
    namespace forge = commands::item::strengthen;
    namespace forgeEv = events::item::strengthen;
    // The aliases go in pairs: cmd with ev for the items, forge with forgeEv for the
    // strengthening. A new pair should take both halves from the same set, as in
    // forge::DegradeEquipCommand with forgeEv::DegradeEquipEvent.
    addCommand<cmd::GetItemListCommand>(ev::GetItemListEvent::EVENT_ID);
    addCommand<forge::StrengthenConfirmCommand>(forgeEv::StrengthenConfirmEvent::EVENT_ID);
    addCommand<forge::DegradeEquipCommand>(forgeEv::DegradeEquipEvent::EVENT_ID);
    addCommand<forge::GetEquipListCommand>(forgeEv::GetEquipListEvent::EVENT_ID);
    addCommand<cmd::OpenChestItemCommand>(ev::OpenChestItemEvent::EVENT_ID);
    addCommand<cmd::SellItemCommand>(ev::SellItemEvent::EVENT_ID);
    addCommand<cmd::ItemIntegrateCommand>(ev::ItemIntegrateEvent::EVENT_ID);
    // The preview and the inheritance itself are bound separately, so nothing here forces a
    // preview before the inheritance is sent.
    addCommand<cmd::ItemsGetInheritPreviewCommand>(ev::ItemsGetInheritPreviewEvent::EVENT_ID);
    addCommand<cmd::ItemsInheritCommand>(ev::ItemsInheritEvent::EVENT_ID);
}

}  // namespace game::controls

#pragma once
// "items/purchase_stuff": buys a ship-building stuff. The reply's stuffs become the shipyard's
// stuff map; the ship designer keeps its placement first.
#include "game/events/item/item/ItemsPurchaseStuffEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class ItemsPurchaseStuffCommand
    : public mvc::commands::RequestCommand<events::item::item::ItemsPurchaseStuffEvent, game::common::ServiceList::ITEMS_PURCHASE_STUFF> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

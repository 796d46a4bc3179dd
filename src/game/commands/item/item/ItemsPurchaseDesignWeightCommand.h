#pragma once
// "items/purchase_design_weight": buys weight for a ship design. The reply's design replaces the
// design of its role_item_id in the shipyard's design map, which is then replaced by its clone
// (a notification even when no design matched); the ship designer keeps its placement first. A
// design that is none of its record (common::DESIGN, named by its kind, its item_id) is refused
// with one failure logged, and the map stays.
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class ItemsPurchaseDesignWeightCommand
    : public mvc::commands::RequestCommand<events::item::item::ItemsPurchaseDesignWeightEvent, game::common::ServiceList::ITEMS_PURCHASE_DESIGN_WEIGHT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

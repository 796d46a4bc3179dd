#pragma once
// "items/inherit": the reply's equipment reaches the main model through the common update; the
// item window's inheritance tab then renews its two slots (IItem::setInheritShips).
#include "game/events/item/item/ItemsInheritEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class ItemsInheritCommand : public mvc::commands::RequestCommand<events::item::item::ItemsInheritEvent, game::common::ServiceList::ITEMS_INHERIT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

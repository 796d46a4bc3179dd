#pragma once
// "items/sell_equip": sells one equipment. The sold item (the reply's role_item_id) leaves the
// main model's equipment map (replaced by a clone so its bindings hear of it) and, when the kept
// inventory reply has equipments, that list too; the items tab then shows the equipment with
// nothing selected. Raises SpiritConversionCommand::IS_CONVERSION.
#include "game/events/item/item/SellItemEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class SellItemCommand
    : public mvc::commands::RequestCommand<events::item::item::SellItemEvent, game::common::ServiceList::SELL_EQUIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

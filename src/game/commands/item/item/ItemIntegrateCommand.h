#pragma once
// "items/integrate": synthesises a fragment stack. The reply becomes ItemsTab::itemData and its
// chests the items tab's shown list.
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class ItemIntegrateCommand
    : public mvc::commands::RequestCommand<events::item::item::ItemIntegrateEvent, game::common::ServiceList::ITEM_INTEGRATE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

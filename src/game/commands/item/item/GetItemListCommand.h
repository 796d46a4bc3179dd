#pragma once
// "items/getitems": the whole inventory. A successful reply becomes ItemsTab::itemData (as
// received), its integrate_vip the item model's and its chests the items tab's shown list.
#include "game/events/item/item/GetItemListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class GetItemListCommand
    : public mvc::commands::RequestCommand<events::item::item::GetItemListEvent, game::common::ServiceList::GET_ITEMS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

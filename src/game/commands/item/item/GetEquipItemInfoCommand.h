#pragma once
// "items/get_info": one owned item for a chat link. An equipment becomes the main model's
// selected equipment, a blessing its selected blessing; the chat window gets a copy of each.
// An item of neither kind changes nothing.
#include "game/events/item/item/GetEquipItemInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class GetEquipItemInfoCommand
    : public mvc::commands::RequestCommand<events::item::item::GetEquipItemInfoEvent, game::common::ServiceList::ITEMS_GET_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

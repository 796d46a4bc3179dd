#pragma once
// "items/getpacks": the gift pack list. The common update fills the gift model from "packs";
// the result itself does nothing.
#include "game/events/item/gift/GetGiftListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::gift {

class GetGiftListCommand
    : public mvc::commands::RequestCommand<events::item::gift::GetGiftListEvent, game::common::ServiceList::GET_GIFT_LIST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::gift

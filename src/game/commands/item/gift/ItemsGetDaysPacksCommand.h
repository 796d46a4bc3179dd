#pragma once
// "items/get_days_packs": the login-day packs. A reply's days_packs become the gift model's day
// map and the day-pack panel redraws. It shares the channel "item21" with the take: a take sent
// while this is pending closes it, and only the take's reply is handled.
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::gift {

class ItemsGetDaysPacksCommand
    : public mvc::commands::RequestCommand<events::item::gift::ItemsGetDaysPacksEvent, game::common::ServiceList::ITEMS_GET_DAYS_PACKS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::gift

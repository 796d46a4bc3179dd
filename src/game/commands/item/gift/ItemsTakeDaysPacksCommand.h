#pragma once
// "items/take_days_pack": takes one login-day pack; its reply's days_packs are handled as the
// list's (the same channel "item21").
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::gift {

class ItemsTakeDaysPacksCommand
    : public mvc::commands::RequestCommand<events::item::gift::ItemsTakeDaysPacksEvent, game::common::ServiceList::ITEMS_TAKE_DAYS_PACKS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::gift

#pragma once
// "items/chest": opens one chest (or the stack, take_all). A reply that names the opened chest
// (role_item_id) becomes ItemsTab::itemData and its chests the shown list, the opened chest
// selected while the list still holds it (else the first; none for an empty list). A reply
// with a mail_id other than 0 fetches that mail. "ERROR_ACQUIRE_EXCEED" asks first and sends
// the same chest again with ignore_acquire_warn on OK (the request template's confirmation).
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::item {

class OpenChestItemCommand
    : public mvc::commands::RequestCommand<events::item::item::OpenChestItemEvent, game::common::ServiceList::OPEN_CHEST> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::item::item

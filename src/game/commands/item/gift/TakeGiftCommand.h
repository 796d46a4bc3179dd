#pragma once
// "items/takepack": takes one gift pack. A successful reply's "qq" renews the main model's QQ
// pack lists (yellow_packs, yellow_daily_packs, yellow_year_daily_packs) and showPack, each set
// on the held QQ state so its bindings hear of it; info and yellow stay.
// Every successful take then shows the HUD's activity icons again (showGiftBtn) once the HUD
// has its role panel.
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::item::gift {

class TakeGiftCommand
    : public mvc::commands::RequestCommand<events::item::gift::TakeGiftEvent, game::common::ServiceList::TAKE_GIFT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    static void renewPacks(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::commands::item::gift

#pragma once
// "fleet/get_enhance_info": the reply's ship replaces its entry in the main model's ships and
// becomes the selected ship (the ship refresh shared with the other enhancement commands).
#include "game/events/fleet/enhance/GetEnhanceInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::enhance {

class GetEnhanceInfoCommand
    : public mvc::commands::RequestCommand<events::fleet::enhance::GetEnhanceInfoEvent, game::common::ServiceList::GET_ENHANCE_INFO> {
public:
    // The ship refresh: a ship built from shipObj takes the place of the entry of its key in the
    // main model's ships (a ship not in the list is not added), ships is assigned a copy (null
    // when empty), and the new ship is selected; a ship without "spirit_info" keeps the spirit
    // state of the entry it replaces (MainVO::keepSpiritState).
    static void refreshShip(const rt::Value& shipObj);
    // The ship refresh of the reply's "ship" (the reply to action), read as a ship record
    // (commands::common::SHIP, named by its role_ship_id): one that is none is refused with one
    // failure logged under owner, and the ships stay; nothing without a "ship".
    static void refreshShipOf(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::enhance

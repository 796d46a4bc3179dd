#pragma once
// "spirit/get_data": the VIP level of the gold refresh, the spirit items and the lock price table go to the fleet window.
#include "game/events/fleet/spirit/SpiritGetDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritGetDataCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritGetDataEvent, game::common::ServiceList::SPIRIT_GET_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

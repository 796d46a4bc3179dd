#pragma once
// "spirit/change_card": as the selection, then the card change panel always changes to the card (null when unknown).
#include "game/events/fleet/spirit/SpiritChangeCardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritChangeCardCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritChangeCardEvent, game::common::ServiceList::SPIRIT_CHANGE_CARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

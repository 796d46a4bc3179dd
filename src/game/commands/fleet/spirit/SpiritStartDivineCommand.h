#pragma once
// "spirit/start_divine": clears the selected card and starts the board's movie.
#include "game/events/fleet/spirit/SpiritStartDivineEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritStartDivineCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritStartDivineEvent, game::common::ServiceList::SPIRIT_START_DIVINE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

#pragma once
// "spirit/divineinfo": the selected card and the target go to the fleet model, the rest to the divination board; nothing without a board.
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritDivineInfoCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritDivineInfoEvent, game::common::ServiceList::SPIRIT_DIVINEINFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

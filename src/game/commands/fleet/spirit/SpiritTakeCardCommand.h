#pragma once
// "spirit/take_card": the target, the board's role and the cards taken; nothing without a board.
// A "role" that is no role record (common::ROLE) is refused with one failure logged, and the
// board keeps its role.
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritTakeCardCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritTakeCardEvent, game::common::ServiceList::SPIRIT_TAKE_CARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

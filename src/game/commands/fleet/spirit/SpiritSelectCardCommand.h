#pragma once
// "spirit/select_card" (the event's refresh sent as change_card): the selected card goes to the model and the card change panel; without refresh the board plays the selection.
#include "game/events/fleet/spirit/SpiritSelectCardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritSelectCardCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritSelectCardEvent, game::common::ServiceList::SPIRIT_SELECT_CARD> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

#pragma once
// "spirit/feed_ship": the reply's ship replaces the role's ship and is selected.
#include "game/events/fleet/spirit/SpiritFeedShipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritFeedShipCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritFeedShipEvent, game::common::ServiceList::SPIRIT_FEED_SHIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

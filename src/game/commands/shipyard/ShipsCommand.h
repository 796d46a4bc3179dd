#pragma once
// "shipyard/ships": the market's offers. A reply with "shipsells" sets them, by rarity, highest
// first (numerically), as the market list's showList; an empty list clears it; without the key
// nothing changes.
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::shipyard {

class ShipsCommand
    : public mvc::commands::RequestCommand<events::shipyard::shipbuilding::ShipsEvent, game::common::ServiceList::SHIPS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::shipyard

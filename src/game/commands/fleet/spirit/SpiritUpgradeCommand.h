#pragma once
// "spirit/upgrade": the fleet window drops the spent item; the reply's ship replaces the role's ship and is selected.
#include "game/events/fleet/spirit/SpiritUpgradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::fleet::spirit {

class SpiritUpgradeCommand
    : public mvc::commands::RequestCommand<events::fleet::spirit::SpiritUpgradeEvent, game::common::ServiceList::SPIRIT_UPGRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::fleet::spirit

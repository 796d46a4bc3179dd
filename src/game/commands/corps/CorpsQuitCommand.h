#pragma once
// "corps/quit": leaves the guild battle. So far the request alone; what the reply does to the
// guild-battle scene comes with the guild battle.
#include "game/events/corps/CorpsQuitEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsQuitCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsQuitEvent, game::common::ServiceList::CORPS_QUIT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps

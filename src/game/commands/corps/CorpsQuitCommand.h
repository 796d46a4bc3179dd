#pragma once
// "corps/quit": leaves the guild battle; a successful reply returns to the main city.
#include "game/events/corps/CorpsQuitEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::corps {

class CorpsQuitCommand
    : public mvc::commands::RequestCommand<events::corps::CorpsQuitEvent, game::common::ServiceList::CORPS_QUIT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::corps

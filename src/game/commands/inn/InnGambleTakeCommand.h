#pragma once
// "inn/gamble_take": the keys the reply holds onto the stored state (logs
// replaced whole), then the tavern tab's setGambleVO. A target that is no
// object of its fields (commands::common::GAMBLE_TARGET) is refused with one
// failure logged, and the one held stays. A failure changes nothing.
#include "game/events/inn/InnGambleTakeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class InnGambleTakeCommand : public mvc::commands::RequestCommand<events::inn::InnGambleTakeEvent,
                                                                  game::common::ServiceList::INN_GAMBLE_TAKE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

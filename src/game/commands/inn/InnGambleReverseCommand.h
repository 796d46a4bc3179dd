#pragma once
// "inn/gamble_reverse": the keys the reply holds onto the stored state, then
// the tavern tab's setGambleVO and changeHandler. A failure changes nothing.
#include "game/events/inn/InnGambleReverseEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class InnGambleReverseCommand : public mvc::commands::RequestCommand<events::inn::InnGambleReverseEvent,
                                                                     game::common::ServiceList::INN_GAMBLE_REVERSE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

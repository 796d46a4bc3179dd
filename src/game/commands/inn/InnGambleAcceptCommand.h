#pragma once
// "inn/gamble_accept": the quantity when the reply has it, then the tavern
// tab's acceptHandler. A failure changes nothing.
#include "game/events/inn/InnGambleAcceptEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class InnGambleAcceptCommand : public mvc::commands::RequestCommand<events::inn::InnGambleAcceptEvent,
                                                                    game::common::ServiceList::INN_GAMBLE_ACCEPT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

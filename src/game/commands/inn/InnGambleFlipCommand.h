#pragma once
// "inn/gamble_flip": the throw's quantity and reversal flag go to a new gamble
// object for the tavern tab's flipHandler; the reversal price and free count to
// the stored state. A failure changes nothing.
#include "game/events/inn/InnGambleFlipEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class InnGambleFlipCommand : public mvc::commands::RequestCommand<events::inn::InnGambleFlipEvent,
                                                                  game::common::ServiceList::INN_GAMBLE_FLIP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

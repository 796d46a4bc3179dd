#pragma once
// "inn/girl_bribe": the bar girl of the reply. A girl that is no bar girl record
// (commands::common::BARGIRL) is refused with one failure logged, and the one held
// stays. A failure changes nothing.
#include "game/events/inn/RaiseFavorEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class RaiseFavorCommand
    : public mvc::commands::RequestCommand<events::inn::RaiseFavorEvent, game::common::ServiceList::RAISE_FAVOR> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

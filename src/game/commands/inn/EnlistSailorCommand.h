#pragma once
// "inn/sailors": sailors, coins and golds through their setters (a missing key
// stores 0). A failure changes nothing.
#include "game/events/inn/EnlistSailorEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class EnlistSailorCommand
    : public mvc::commands::RequestCommand<events::inn::EnlistSailorEvent, game::common::ServiceList::ENLIST_SAILOR> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

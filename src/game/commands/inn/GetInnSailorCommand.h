#pragma once
// "inn/sailor_dialog": the free flag and the two skills first, then sailors,
// coins and golds through their setters (a missing key stores 0). A failure
// changes nothing.
#include "game/events/inn/GetInnSailorEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class GetInnSailorCommand
    : public mvc::commands::RequestCommand<events::inn::GetInnSailorEvent, game::common::ServiceList::GET_INN_SAILOR> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

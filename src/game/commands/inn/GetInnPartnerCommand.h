#pragma once
// "inn/partner_dialog": the gold refresh price, whether the guaranteed refresh
// shows, and the guaranteed options' prices (certain_price; null without the
// key); then the candidates when the reply has them (candidates that are no list
// of candidate records, commands::common::INN_CANDIDATE, are refused with one
// failure logged, and the ones held stay). A certain_price that is no list stops
// before the prices and candidates. A failure changes nothing.
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class GetInnPartnerCommand : public mvc::commands::RequestCommand<events::inn::GetInnPartnerEvent,
                                                                  game::common::ServiceList::GET_INN_PARTNER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

#pragma once
// "inn/partner_refresh": the new candidates; without a list of candidate records
// (commands::common::INN_CANDIDATE) the old ones stay, one that is none logged as
// a failure. A failure changes nothing.
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::inn {

class RefreshInnPartnerCommand : public mvc::commands::RequestCommand<events::inn::RefreshInnPartnerEvent,
                                                                      game::common::ServiceList::REFRESH_INN_PARTNER> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::inn

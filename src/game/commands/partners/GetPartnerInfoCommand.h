#pragma once
// "partners/info": the partner selected, and a second record of it handed to the chat line
// being shown.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetPartnerInfoEvent.h"

namespace game::commands::partners {

class GetPartnerInfoCommand : public PartnersCommand<events::partners::GetPartnerInfoEvent, game::common::ServiceList::PARTNERS_INFO> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

#pragma once
// "partners/getdata": the partner list sorted in the event's typeFlag order, the posts, the
// capacity purchase record ("cd"'s "partner_capacity") and the VIP level it needs.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetPartnersEvent.h"

namespace game::commands::partners {

class GetPartnersCommand : public PartnersCommand<events::partners::GetPartnersEvent, game::common::ServiceList::GET_PARTNERS> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

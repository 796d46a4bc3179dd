#pragma once
// "partners/fire": the first partner of the reply's role_partner_id leaves the list, a copy of
// the list is published and the selection cleared (also when no partner matches).
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/FirePartnersEvent.h"

namespace game::commands::partners {

class FirePartnersCommand : public PartnersCommand<events::partners::FirePartnersEvent, game::common::ServiceList::FIRE_PARTNERS> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

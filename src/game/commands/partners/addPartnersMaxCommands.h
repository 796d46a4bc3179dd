#pragma once
// "partners/capacity_increase": the next capacity purchase record ("cd"'s "partner_capacity").
// The reply's "role" (the raised max_partners) is the common update's.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/PartnersCapacityIncreaseEvent.h"

namespace game::commands::partners {

class addPartnersMaxCommands : public PartnersCommand<events::partners::PartnersCapacityIncreaseEvent, game::common::ServiceList::PARTNERS_CAPACITY_INCREASE> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

#pragma once
// "partners/potential_increase": the potential items for the partners window, then the partner
// published.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/PartnersPotentialIncreaseEvent.h"

namespace game::commands::partners {

class PartnerPotentialIncreaseCommand : public PartnersCommand<events::partners::PartnersPotentialIncreaseEvent, game::common::ServiceList::PARTNERS_POTENTIAL_INCREASE> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

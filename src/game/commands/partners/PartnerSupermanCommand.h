#pragma once
// "partners/superman": the books for the partners window, then the partner published.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/PartnersSupermanEvent.h"

namespace game::commands::partners {

class PartnerSupermanCommand : public PartnersCommand<events::partners::PartnersSupermanEvent, game::common::ServiceList::PARTNERS_SUPERMAN> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

#pragma once
// "partners/auto_set_job": the partner list (in the server's order) and the posts.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/AutoSetPartnersEvent.h"

namespace game::commands::partners {

class AutoSetPartnersCommand : public PartnersCommand<events::partners::AutoSetPartnersEvent, game::common::ServiceList::AUTO_SET_PARTNERS> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

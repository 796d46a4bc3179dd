#pragma once
// "partners/set_job": a partner put on a post (it leaves its former post, the partner the
// server names in add_partner_id loses its post, and the record takes the place of the one in
// del_partner_id in the list and on the post), or taken off (the partner of del_partner_id
// loses its post, which moves to the end of the posts). Either way, and after a failure too,
// copies of both maps are published so the views redraw.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/SetJobEvent.h"

namespace game::commands::partners {

class SetJobCommand : public PartnersCommand<events::partners::SetJobEvent, game::common::ServiceList::SET_JOB> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

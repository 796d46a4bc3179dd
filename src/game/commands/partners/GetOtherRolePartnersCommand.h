#pragma once
// "partners/get_other": another player's posts, as the model's otherJobsHashMap. The player's
// own posts (jobsHashMap) stay as they are, so a view of them never shows, or sends, another
// player's partners.
#include "game/commands/partners/PartnersCommand.h"
#include "game/events/partners/GetOtherRolePartnersEvent.h"

namespace game::commands::partners {

class GetOtherRolePartnersCommand : public PartnersCommand<events::partners::GetOtherRolePartnersEvent, game::common::ServiceList::PARTNERS_GET_OTHER> {
protected:
    void apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::partners

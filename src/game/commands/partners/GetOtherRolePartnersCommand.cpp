/*
 * Stores another player's posts in a map of their own, apart from the player's.
 */
#include "game/commands/partners/GetOtherRolePartnersCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetOtherRolePartnersCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"jobs")) return;
    // A null result means the posts could not be read; the map held from an earlier reply then
    // stays.
    if (auto posts = jobsOf(u"GetOtherRolePartnersCommand", {RECORD.actionText(), data}))
        model::PartnersModelLocator::getInstance()->partnersVO->otherJobsHashMap(posts);
}

}  // namespace game::commands::partners

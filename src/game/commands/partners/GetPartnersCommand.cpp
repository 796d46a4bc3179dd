/*
 * Loads the player's partners into the model: the list and posts first, then the capacity data.
 */
#include "game/commands/partners/GetPartnersCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetPartnersCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The order is the one asked for when the request was made, read back from the event.
    storeList(u"GetPartnersCommand", {RECORD.actionText(), data}, event().typeFlag, true);
    storeCapacity(u"GetPartnersCommand", {RECORD.actionText(), data});
    // A reply without this key keeps the level already held.
    if (data->hasOwn(u"capacity_vip_requried"))
        model::PartnersModelLocator::getInstance()->partnersVO->capacity_vip_requried(
            rt::toInt32(data->get(u"capacity_vip_requried")));
}

}  // namespace game::commands::partners

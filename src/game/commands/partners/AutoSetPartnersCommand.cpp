/*
 * Stores the partner list that follows an automatic assignment of posts, through the shared
 * storeList.
 */
#include "game/commands/partners/AutoSetPartnersCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void AutoSetPartnersCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // 0 and false keep the server's order; GetPartnersCommand passes its typeFlag and true to have
    // the list sorted.
    storeList(u"AutoSetPartnersCommand", {RECORD.actionText(), data}, 0, false);
}

}  // namespace game::commands::partners

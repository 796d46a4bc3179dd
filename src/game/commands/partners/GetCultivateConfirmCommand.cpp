/*
 * Publishes the partner whose training was saved and then reports the success to the player.
 */
#include "game/commands/partners/GetCultivateConfirmCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/common/Lang.h"
#include "game/model/PartnersModelLocator.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetCultivateConfirmCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (data->hasOwn(u"partner")) publishPartner(u"GetCultivateConfirmCommand", {RECORD.actionText(), data});
    // Outside the check for the partner, so the tip appears for every successful reply that has
    // data, even when no partner came with it.
    net::ResultManager::getInstance()->addSingleData(rt::Value(game::common::lang(u"610202")), u"");
}

}  // namespace game::commands::partners

/*
 * Publishes the partner the server returns after a cancelled training, through the shared
 * publishPartner.
 */
#include "game/commands/partners/CancelCultivateCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void CancelCultivateCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A successful reply without a partner changes nothing, so the pending result stays in the
    // model.
    if (!isSuccessful || !data || !data->hasOwn(u"partner")) return;
    publishPartner(u"CancelCultivateCommand", {RECORD.actionText(), data});
}

}  // namespace game::commands::partners

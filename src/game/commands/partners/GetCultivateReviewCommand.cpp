/*
 * Shows a training preview by selecting a partner record built from the reply, without touching
 * the partner list.
 */
#include "game/commands/partners/GetCultivateReviewCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetCultivateReviewCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // An officer that is none is refused (logged) and the selection stays.
    const rt::Value officer =
        common::readValue(u"GetCultivateReviewCommand", {RECORD.actionText(), data}, u"partner", common::ReplyShape::of(common::OFFICER));
    // Undefined covers both a missing partner and a refused one.
    if (officer.isUndefined()) return;
    // The selection is a new record here, not the row of the list, so the previewed values do not
    // reach the list's own partner.
    model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(vo::partners::PartnerSimpleVO::getInstanceByObject(officer));
}

}  // namespace game::commands::partners

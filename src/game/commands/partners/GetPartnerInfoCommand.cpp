/*
 * Answers a request for one partner's details by giving them to two receivers, the partner model's
 * selection and the chat. The record is checked once, before either of them is changed.
 */
#include "game/commands/partners/GetPartnerInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetPartnerInfoCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // An officer that is none is refused (logged): the selection and the chat's item stay.
    const rt::Value partner =
        common::readValue(u"GetPartnerInfoCommand", {RECORD.actionText(), data}, u"partner", common::ReplyShape::of(common::OFFICER));
    // One check guards both receivers, so they are either both updated or both left alone.
    if (partner.isUndefined()) return;
    model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(
        vo::partners::PartnerSimpleVO::getInstanceByObject(partner));
    // Built anew from the same reply value, so the chat and the selection do not share one object
    // and a change to one record does not show in the other.
    module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
        rt::Value(vo::partners::PartnerSimpleVO::getInstanceByObject(partner)));
}

}  // namespace game::commands::partners

/*
 * Stores the partner dialog's prices and flag on InnModelLocator itself and the candidates on its
 * innInfo.
 */
#include "game/commands/inn/GetInnPartnerCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void GetInnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& inn = model::InnModelLocator::getInstance();
    inn->force_price = rt::toUint32(data->get(u"force_price"));
    inn->is_show_certain = rt::toBoolean(data->get(u"is_show_certain"));
    const rt::Value prices = data->get(u"certain_price");
    // A missing or null price list passes and is stored as null, and an array passes as it is.
    // Another type, such as the number 5, returns here with force_price and is_show_certain
    // already updated.
    if (!prices.isNullish() && !prices.is<rt::Array>()) return;
    inn->icertain_price = prices.as<rt::Array>();
    // Candidates that are no list of candidate records are refused (logged): the ones held stay.
    const auto& info = inn->innInfo;
    // The map is built by innInfo and then given to its own setter.
    common::readReply(u"GetInnPartnerCommand", {RECORD.actionText(), data}, u"candidates",
                      common::ReplyShape::rowsOf(common::INN_CANDIDATE),
                      [&](const rt::Value& candidates) { info->recruitPartnerHashMap(info->getRecruitPartnerHashMap(candidates)); });
}

}  // namespace game::commands::inn

#include "game/commands/inn/RefreshInnPartnerCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void RefreshInnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& info = model::InnModelLocator::getInstance()->innInfo;
    // Candidates that are no list of candidate records are refused (logged): the ones held stay.
    common::readReply(u"RefreshInnPartnerCommand", {RECORD.actionText(), data}, u"candidates",
                      common::ReplyShape::rowsOf(common::INN_CANDIDATE),
                      [&](const rt::Value& candidates) { info->recruitPartnerHashMap(info->getRecruitPartnerHashMap(candidates)); });
}

}  // namespace game::commands::inn

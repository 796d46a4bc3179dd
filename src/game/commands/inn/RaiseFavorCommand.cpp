#include "game/commands/inn/RaiseFavorCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void RaiseFavorCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A girl that is no bar girl record is refused (logged): the one held stays.
    common::readReply(u"RaiseFavorCommand", {RECORD.actionText(), data}, u"girl", common::ReplyShape::of(common::BARGIRL),
                      [&](const rt::Value& girl) {
                          model::InnModelLocator::getInstance()->innInfo->bargirl(vo::inn::BargirlVO::getInstanceByObject(girl));
                      });
}

}  // namespace game::commands::inn

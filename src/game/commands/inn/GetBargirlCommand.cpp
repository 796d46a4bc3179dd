#include "game/commands/inn/GetBargirlCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/Log.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void GetBargirlCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    rt::Ref<vo::inn::BargirlVO> girl;
    // Harbours that are no list of harbour records are refused (logged): the ones held stay.
    common::readReply(u"GetBargirlCommand", {RECORD.actionText(), data}, u"harbors", common::ReplyShape::rowsOf(common::CHART_HARBOUR),
                      [&](const rt::Value& harbors) {
                          model::MainModelLocator::getInstance()->main->discoverHarborsVO(
                              vo::discover::DiscoverHarborsVO::getInstanceByObject(harbors));
                          girl = rt::make<vo::inn::BargirlVO>();
                      });
    // A girl that is no bar girl record is refused (logged): the one held stays, harbours or not.
    if (data->hasOwn(u"girl") && !data->get(u"girl").isNullish()) {
        if (!common::readReply(u"GetBargirlCommand", {RECORD.actionText(), data}, u"girl", common::ReplyShape::of(common::BARGIRL),
                               [&](const rt::Value& given) { girl = vo::inn::BargirlVO::getInstanceByObject(given); }))
            girl = nullptr;
    } else {
        utils::Log::print(this, u"GetBargirlCommand data.girl is null.");
    }
    if (girl) model::InnModelLocator::getInstance()->innInfo->bargirl(girl);
}

}  // namespace game::commands::inn

/*
 * Carries the guide task across the request: params stores it in the command, result hands it to
 * the guide manager once the purchase succeeded.
 */
#include "game/commands/shipyard/ShipBuyCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

rt::Ref<rt::DynObject> ShipBuyCommand::params() {
    // Read at sending, because the current task may differ when the reply arrives.
    _taskID = model::MainModelLocator::getInstance()->main->taskID();
    auto p = rt::make<rt::DynObject>();
    p->set(u"ship_id", event().data);
    return p;
}

void ShipBuyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    module::guide::GuideShipYardManager::getInstance()->checkTask(_taskID);
}

}  // namespace game::commands::shipyard

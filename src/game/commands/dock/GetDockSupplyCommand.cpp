#include "game/commands/dock/GetDockSupplyCommand.h"

#include "game/model/DockModelLocator.h"
#include "game/vo/fleet/DockInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::dock {

void GetDockSupplyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& info = model::DockModelLocator::getInstance()->dockInfo;
    info->skill1_id = rt::toUint32(data->get(u"skill_id"));
    info->skill1_level = rt::toUint32(data->get(u"skill_level"));
    info->skill2_id = rt::toUint32(data->get(u"skill2_id"));
    info->skill2_level = rt::toUint32(data->get(u"skill2_level"));
    info->coins(rt::toUint32(data->get(u"coins")));
    info->supplies(rt::toUint32(data->get(u"supplies")));
}

}  // namespace game::commands::dock

#include "game/commands/corsair/CorsairGatDataCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/model/ModelLists.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::corsair {

void CorsairGatDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    using model::ModelLists;
    const auto& vo = module::corsair::CorsairModelLocator::getInstance()->corsairVO;
    // A key whose value is no list still replaces its map (with an empty one), as an empty list does.
    if (data->hasOwn(u"routes")) vo->setRoutes(ModelLists::build<vo::corsair::CorsairRouteVO>(data->get(u"routes")));
    if (data->hasOwn(u"corsairs")) vo->setCorsairs(ModelLists::build<vo::corsair::CorsairSingleVO>(data->get(u"corsairs")));
    if (data->hasOwn(u"harbors"))
        if (const auto& main = model::MainModelLocator::getInstance()->main)
            main->harborsVO(vo::harbor::HarborsVO::getInstanceByObject(data->get(u"harbors")));
    if (data->hasOwn(u"enemies")) vo->setRoles(ModelLists::build<vo::main::RoleVO>(data->get(u"enemies")));
    if (data->hasOwn(u"buff")) vo->corsairUpGradeBuff(data->get(u"buff"));
}

}  // namespace game::commands::corsair

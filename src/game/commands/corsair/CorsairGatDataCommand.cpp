/*
 * Spreads one reply over two models: the harbours go to the main model, the rest to the corsair
 * model. Each list passes through readReply with the shape of its rows, and its lambda builds and
 * stores the new list only when the shape fits, so one refused list does not hold back the others.
 */
#include "game/commands/corsair/CorsairGatDataCommand.h"

#include "game/commands/common/ReplyRecords.h"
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
    // Every list is a list of its records: one that is none, or holds a row that is none, is
    // refused (logged) and the list held stays.
    using common::ReplyShape;
    const common::ReplyOf reply{RECORD.actionText(), data};
    // Routes and corsairs carry orNone in their shape, harbors and enemies do not, so the two
    // pairs are not interchangeable.
    common::readReply(u"CorsairGatDataCommand", reply, u"routes", ReplyShape::rowsOf(common::CORSAIR_ROUTE).orNone(),
                      [&](const rt::Value& routes) { vo->setRoutes(ModelLists::build<vo::corsair::CorsairRouteVO>(routes)); });
    common::readReply(u"CorsairGatDataCommand", reply, u"corsairs", ReplyShape::rowsOf(common::WANTED).orNone(),
                      [&](const rt::Value& corsairs) { vo->setCorsairs(ModelLists::build<vo::corsair::CorsairSingleVO>(corsairs)); });
    // Without a main model the harbours are skipped and the corsair lists still go in.
    if (const auto& main = model::MainModelLocator::getInstance()->main)
        common::readReply(u"CorsairGatDataCommand", reply, u"harbors", ReplyShape::rowsOf(common::HARBOUR),
                          [&](const rt::Value& harbors) { main->harborsVO(vo::harbor::HarborsVO::getInstanceByObject(harbors)); });
    common::readReply(u"CorsairGatDataCommand", reply, u"enemies", ReplyShape::rowsOf(common::ROLE),
                      [&](const rt::Value& enemies) { vo->setRoles(ModelLists::build<vo::main::RoleVO>(enemies)); });
    // The buff is passed on as it came, a null included; a reply without the key leaves the one
    // held.
    if (data->hasOwn(u"buff")) vo->corsairUpGradeBuff(data->get(u"buff"));
}

}  // namespace game::commands::corsair

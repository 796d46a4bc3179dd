/*
 * Rebuilds the purchase data from the whole reply, not from the "carts" value alone; that key only
 * decides whether the reply is used.
 */
#include "game/commands/role/CoinsStarCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void CoinsStarCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"carts")) return;
    model::MainModelLocator::getInstance()->main->cartsVO(vo::main::CartsVO::getInstanceByObject(rt::Value(data)));
}

}  // namespace game::commands::role

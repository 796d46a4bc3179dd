/*
 * Hands the whole reply to the CartsVO builder on success, with no key required; a failure leaves
 * the held cartsVO as it was.
 */
#include "game/commands/role/GetTokenInfoCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void GetTokenInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    model::MainModelLocator::getInstance()->main->cartsVO(vo::main::CartsVO::getInstanceByObject(rt::Value(data)));
}

}  // namespace game::commands::role

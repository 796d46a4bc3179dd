/*
 * Asks for the VIP dialog's data with a null parameter object and passes the reply's value on
 * unconverted; a failed reply, or one without the key, leaves the model's vipInfo alone.
 */
#include "game/commands/role/RolePurchaseVipDialogCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

rt::Ref<rt::DynObject> RolePurchaseVipDialogCommand::params() { return nullptr; }

void RolePurchaseVipDialogCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"vipinfo")) return;
    model::MainModelLocator::getInstance()->main->vipInfo(data->get(u"vipinfo"));
}

}  // namespace game::commands::role

/*
 * Updates the stored gamble quantity and then lets an existing GambleTab react to the accepted
 * result.
 */
#include "game/commands/inn/InnGambleAcceptCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/module/inn/GambleTab.h"
#include "game/vo/inn/InnGambleVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void InnGambleAcceptCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // Reading a missing key would store 0, so the test keeps the held quantity.
    if (data->hasOwn(u"quantity"))
        model::InnModelLocator::getInstance()->innGambleVO->quantity = rt::toUint32(data->get(u"quantity"));
    if (auto tab = module::inn::GambleTab::existing()) tab->acceptHandler();
}

}  // namespace game::commands::inn

#include "game/commands/fleet/enhance/EnhanceChangeCommand.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/model/MainModelLocator.h"
#include "game/net/ResultManager.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void EnhanceChangeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"ship")) return;
    model::MainModelLocator::getInstance()->updataShip(data->get(u"ship"));
    const auto& config = common::CommonNew::config();
    net::ResultManager::getInstance()->addSingleData(rt::Value(config ? config->getLanguage(u"420016") : rt::String()), u"");
}

}  // namespace game::commands::fleet::enhance

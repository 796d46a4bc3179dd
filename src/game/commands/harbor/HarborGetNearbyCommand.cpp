#include "game/commands/harbor/HarborGetNearbyCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::harbor {

void HarborGetNearbyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"roles")) return;
    model::MainModelLocator::getInstance()->main->setNearbyHashMap(data->get(u"roles"));
}

}  // namespace game::commands::harbor

#include "game/commands/inn/RaiseFavorCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void RaiseFavorCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    model::InnModelLocator::getInstance()->innInfo->bargirl(
        vo::inn::BargirlVO::getInstanceByObject(data->get(u"girl")));
}

}  // namespace game::commands::inn

#include "game/commands/inn/RefreshInnPartnerCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void RefreshInnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& info = model::InnModelLocator::getInstance()->innInfo;
    if (auto map = info->getRecruitPartnerHashMap(data->get(u"candidates"))) info->recruitPartnerHashMap(map);
}

}  // namespace game::commands::inn

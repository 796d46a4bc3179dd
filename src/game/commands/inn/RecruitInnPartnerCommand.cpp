/*
 * Rebuilds the inn's recruit candidates from a successful reply. The inn info parses them itself,
 * and a null map from that parse is not stored, so the candidates held stay.
 */
#include "game/commands/inn/RecruitInnPartnerCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void RecruitInnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"candidates")) return;
    const auto& info = model::InnModelLocator::getInstance()->innInfo;
    if (auto map = info->getRecruitPartnerHashMap(data->get(u"candidates"))) info->recruitPartnerHashMap(map);
}

}  // namespace game::commands::inn

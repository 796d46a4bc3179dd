#include "game/commands/boss/HarborBossKillerRankCommand.h"

#include "game/model/BossModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::boss {

void HarborBossKillerRankCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& model = model::BossModelLocator::getInstance();
    const rt::Ref<vo::boss::BossBattleVO> battle = model->bossBattleVO;
    if (!battle) return;
    if (data->hasOwn(u"ranks") && data->get(u"ranks").as<rt::Array>())
        battle->bossRankHashMap(model->getBossRankList(data->get(u"ranks")));
    if (data->hasOwn(u"boss") && data->get(u"boss").as<rt::DynObject>())
        battle->bossVO(vo::boss::BossVO::getInstanceByObject(data->get(u"boss")));
}

}  // namespace game::commands::boss

#include "game/commands/boss/HarborBossUpgradeBuffCommand.h"

#include "game/model/BossModelLocator.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/DynObject.h"

namespace game::commands::boss {

void HarborBossUpgradeBuffCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const rt::Ref<vo::boss::BossBattleVO> battle = model::BossModelLocator::getInstance()->bossBattleVO;
    if (battle && data->hasOwn(u"boss") && data->get(u"boss").as<rt::DynObject>())
        battle->bossVO(vo::boss::BossVO::getInstanceByObject(data->get(u"boss")));
}

}  // namespace game::commands::boss

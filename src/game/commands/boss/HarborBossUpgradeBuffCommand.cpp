#include "game/commands/boss/HarborBossUpgradeBuffCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/BossModelLocator.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/DynObject.h"

namespace game::commands::boss {

void HarborBossUpgradeBuffCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const rt::Ref<vo::boss::BossBattleVO> battle = model::BossModelLocator::getInstance()->bossBattleVO;
    // The common update has logged a boss that is no boss record; the held one stays.
    if (const auto boss = common::readShape(data->get(u"boss"), common::ReplyShape::of(common::BOSS)); battle && boss.read)
        battle->bossVO(vo::boss::BossVO::getInstanceByObject(boss.value));
}

}  // namespace game::commands::boss

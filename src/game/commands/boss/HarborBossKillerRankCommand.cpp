#include "game/commands/boss/HarborBossKillerRankCommand.h"

#include "game/commands/common/ReplyRecords.h"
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
    // The common update has logged a boss that is no boss record; the held one stays.
    if (const auto boss = common::readShape(data->get(u"boss"), common::ReplyShape::of(common::BOSS)); boss.read)
        battle->bossVO(vo::boss::BossVO::getInstanceByObject(boss.value));
}

}  // namespace game::commands::boss

#include "game/commands/boss/HarborBossKillerRankCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/BossModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "rt/DynObject.h"

namespace game::commands::boss {

void HarborBossKillerRankCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& model = model::BossModelLocator::getInstance();
    const rt::Ref<vo::boss::BossBattleVO> battle = model->bossBattleVO;
    if (!battle) return;
    // A ranking as a server writes a list of rank rows; anything else is logged and the ranking
    // held stays.
    common::readReply(u"HarborBossKillerRankCommand", {RECORD.actionText(), data}, u"ranks",
                      common::ReplyShape::rowsOf(common::RANK_ROW),
                      [&](const rt::Value& ranks) { battle->bossRankHashMap(model->getBossRankList(ranks)); });
    // The common update has logged a boss that is no boss record; the held one stays.
    if (const auto boss = common::readShape(data->get(u"boss"), common::ReplyShape::of(common::BOSS)); boss.read)
        battle->bossVO(vo::boss::BossVO::getInstanceByObject(boss.value));
}

}  // namespace game::commands::boss

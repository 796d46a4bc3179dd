#include "game/commands/boss/HarborAttackBossCommand.h"

#include "game/model/BossModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/vo/boss/BossBattleVO.h"
#include "rt/DynObject.h"

namespace game::commands::boss {

void HarborAttackBossCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const rt::Ref<vo::boss::BossBattleVO>& boss = model::BossModelLocator::getInstance()->bossBattleVO;
    if (data->hasOwn(u"battle_id")) {
        const rt::Value id = data->get(u"battle_id");
        boss->battle_id(rt::toStringOrNull(id));
        // The id only names the report to ask for (a request parameter), nothing else.
        if (!boss->battle_id().isEmpty()) module::fight::showFight(rt::null, boss->battle_id());
    }
    boss->responseTempData = rt::Value(data);
}

}  // namespace game::commands::boss

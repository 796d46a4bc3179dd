#include "game/commands/governor/HarborArenaCommands.h"

#include "game/model/GovernorModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "rt/DynObject.h"

namespace game::commands::governor {

void GetHarborArenaCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& arena = model::GovernorModelLocator::getInstance()->harborArenaVO;
    if (!arena) return;
    if (data->hasOwn(u"ranks")) arena->updataRank(data->get(u"ranks"));
    if (data->hasOwn(u"rival"))
        arena->rival(vo::governor::HarborArenaRankSimpleVO::getInstanceByObject(data->get(u"rival")));
}

void HarborChallengeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"battle_id")) return;
    const rt::String id = rt::toStringOrNull(data->get(u"battle_id"));
    // A null or empty id names no report.
    if (id.isEmpty()) return;
    module::fight::showFight(rt::null, id);
}

}  // namespace game::commands::governor

#include "game/commands/uncharted/UnchartedReplies.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

bool applyEnterReply(const rt::Ref<rt::DynObject>& data) {
    if (!data || !data->hasOwn(u"uncharted")) return false;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const rt::Value run = data->get(u"uncharted");
    main->uncharted = vo::uncharted::UnchartedSimpleVO::getInstanceByObject(run);
    main->stampRoleUncharted();
    if (const auto u = run.as<rt::DynObject>()) {
        if (u->hasOwn(u"bonus_max")) main->unchartedBonus(vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_max")));
        if (u->hasOwn(u"bonus_min")) main->unchartedBonusMin = vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_min"));
    }
    return true;
}

}  // namespace game::commands::uncharted

/*
 * Turns the "uncharted" part of an enter reply into the main model's current run. The shape is
 * checked before anything is written, so a refused reply leaves the run, the stamp and the bonuses
 * alone. The return value tells the caller whether a run was stored.
 */
#include "game/commands/uncharted/UnchartedReplies.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

bool applyEnterReply(const rt::Ref<rt::DynObject>& data) {
    if (!data) return false;
    // A run that is no run record is none (the common update has logged it).
    const common::ShapeRead read = common::readShape(data->get(u"uncharted"), common::ReplyShape::of(common::UNCHARTED));
    if (!read.read) return false;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const rt::Value run = read.value;
    main->uncharted = vo::uncharted::UnchartedSimpleVO::getInstanceByObject(run);
    main->stampRoleUncharted();
    // Each bonus is optional: a run without "bonus_max" or "bonus_min" keeps the value the main
    // model already has, even though the run itself was replaced.
    if (const auto u = run.as<rt::DynObject>()) {
        if (u->hasOwn(u"bonus_max")) main->unchartedBonus(vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_max")));
        if (u->hasOwn(u"bonus_min")) main->unchartedBonusMin = vo::common::ResultVO::getInstanceByObject(u->get(u"bonus_min"));
    }
    return true;
}

}  // namespace game::commands::uncharted

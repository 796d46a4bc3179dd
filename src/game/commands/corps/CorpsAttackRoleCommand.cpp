/*
 * Splits a role-attack reply on its battle id: a non-zero id is stored and opens the fight report,
 * while zero refreshes the battle data and ends with the birth-fort check. The new side is taken
 * on both paths.
 */
#include "game/commands/corps/CorpsAttackRoleCommand.h"

#include "game/commands/corps/CorpsReplySteps.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/vo/corps/CorpsVO.h"

namespace game::commands::corps {

void CorpsAttackRoleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::CorpsModelLocator::getInstance();
    model->corpsVO->responseTempData = rt::Value(data);
    const bool zero = steps::battleIdIsZero(data);
    if (data->hasOwn(u"battle_id") && !zero) {
        const rt::String id = rt::toStringOrNull(data->get(u"battle_id"));
        model->corpsVO->battle_id = id;
        // The id only names the report to ask for; a null or empty one names none.
        if (!id.isEmpty()) module::fight::showFight(rt::null, id);
    }
    if (zero) model->initEnterData();
    steps::takeSide(data);
    if (!model->corpsVO->currentFort() || !zero) return;
    // Nothing follows this check, so its result is not needed, unlike in the boss attack, where it
    // stops the animation.
    steps::backFromBirthFort(true);
}

}  // namespace game::commands::corps

/*
 * Handles the arena replies in two ways: data and reward replies share storeArena, which updates
 * the one arena model in place, while a fight reply goes to showFight and touches no model.
 */
#include "game/commands/arena/ArenaCommands.h"

#include "game/model/ArenaModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/vo/arena/ArenaVO.h"
#include "rt/DynObject.h"

namespace game::commands::arena {

namespace {

// Updates the existing arenaVO rather than replacing it, so references to it stay valid.
void storeArena(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    vo::arena::ArenaVO::updataByInstance(model::ArenaModelLocator::getInstance()->arenaVO, rt::Value(data));
}

}  // namespace

void GetArenaDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) { storeArena(isSuccessful, data); }

void GetArenaRewardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    storeArena(isSuccessful, data);
}

void FightArenaCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A successful reply may come without a battle, in which case nothing is opened.
    if (!isSuccessful || !data || !data->hasOwn(u"battle_id")) return;
    const rt::String id = rt::toStringOrNull(data->get(u"battle_id"));
    // A null or empty id names no report.
    if (id.isEmpty()) return;
    module::fight::showFight(rt::null, id, nullptr, true, false, u"", u"",
                             rt::toBoolean(data->get(u"is_chest_protected")));
}

}  // namespace game::commands::arena

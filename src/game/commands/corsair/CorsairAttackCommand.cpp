/*
 * Turns a successful attack reply into a battle playback: the id is read as text, logged and
 * handed to showFight, while a reply without the key does nothing.
 */
#include "game/commands/corsair/CorsairAttackCommand.h"

#include "game/module/fight/FightOpener.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"

namespace game::commands::corsair {

void CorsairAttackCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"battle_id")) return;
    const rt::String id = rt::toString(data->get(u"battle_id"));
    utils::Log::print(u"CorsairAttackCommand", u"battle_id:", id);
    module::fight::showFight(rt::null, id, nullptr, true, false, u"", u"", false);
}

}  // namespace game::commands::corsair

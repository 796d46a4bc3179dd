/*
 * Opens no scene itself: it logs the reply's battle id and stores it as text in the corsair model;
 * a failed reply or one without the key changes nothing.
 */
#include "game/commands/corsair/CorsairPlunderCommand.h"

#include "game/module/corsair/CorsairModelLocator.h"
#include "game/utils/Log.h"
#include "game/vo/corsair/CorsairVO.h"
#include "rt/DynObject.h"

namespace game::commands::corsair {

void CorsairPlunderCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"battle_id")) return;
    const rt::String id = rt::toString(data->get(u"battle_id"));
    utils::Log::print(u"CorsairPlunderCommand", u"battle_id:", id);
    module::corsair::CorsairModelLocator::getInstance()->corsairVO->corsairBattle(id);
}

}  // namespace game::commands::corsair

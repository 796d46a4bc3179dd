/*
 * Merges a reversal reply into the stored gamble object and then has the tab refresh. Unlike a
 * flip, the new quantity and flag go directly to the stored object.
 */
#include "game/commands/inn/InnGambleReverseCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/module/inn/GambleTab.h"
#include "game/vo/inn/InnGambleVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void InnGambleReverseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& stored = model::InnModelLocator::getInstance()->innGambleVO;
    // Each key is tested first, because reading a missing one would overwrite the held value with
    // 0 or false.
    if (data->hasOwn(u"quantity")) stored->quantity = rt::toUint32(data->get(u"quantity"));
    if (data->hasOwn(u"is_allow_change")) stored->is_allow_change = rt::toBoolean(data->get(u"is_allow_change"));
    if (data->hasOwn(u"change_require_gold"))
        stored->change_require_gold = rt::toInt32(data->get(u"change_require_gold"));
    if (data->hasOwn(u"change_free_times")) stored->change_free_times = rt::toInt32(data->get(u"change_free_times"));
    if (auto tab = module::inn::GambleTab::existing()) {
        // Neither call is given the reply, so the stored fields must be written before them.
        tab->setGambleVO();
        tab->changeHandler();
    }
}

}  // namespace game::commands::inn

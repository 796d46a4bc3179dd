/*
 * Splits a flip reply in two: the outcome goes to the tab in a temporary InnGambleVO, the reversal
 * terms to the stored one.
 */
#include "game/commands/inn/InnGambleFlipCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/module/inn/GambleTab.h"
#include "game/vo/inn/InnGambleVO.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void InnGambleFlipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // With quantity 12 and change_free_times 2, flip gets the 12 and the stored object gets the 2
    // but keeps its old quantity. A missing key leaves flip's default.
    auto flip = rt::make<vo::inn::InnGambleVO>();
    if (data->hasOwn(u"quantity")) flip->quantity = rt::toUint32(data->get(u"quantity"));
    if (data->hasOwn(u"is_allow_change")) flip->is_allow_change = rt::toBoolean(data->get(u"is_allow_change"));
    const auto& stored = model::InnModelLocator::getInstance()->innGambleVO;
    if (data->hasOwn(u"change_require_gold"))
        stored->change_require_gold = rt::toInt32(data->get(u"change_require_gold"));
    if (data->hasOwn(u"change_free_times")) stored->change_free_times = rt::toInt32(data->get(u"change_free_times"));
    if (auto tab = module::inn::GambleTab::existing()) tab->flipHandler(flip);
}

}  // namespace game::commands::inn

#include "game/commands/inn/GetInnPartnerCommand.h"

#include "game/model/InnModelLocator.h"
#include "game/vo/inn/InnInfoVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::inn {

void GetInnPartnerCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& inn = model::InnModelLocator::getInstance();
    inn->force_price = rt::toUint32(data->get(u"force_price"));
    inn->is_show_certain = rt::toBoolean(data->get(u"is_show_certain"));
    const rt::Value prices = data->get(u"certain_price");
    if (!prices.isNullish() && !prices.is<rt::Array>()) return;
    inn->icertain_price = prices.as<rt::Array>();
    if (!data->hasOwn(u"candidates")) return;
    if (auto map = inn->innInfo->getRecruitPartnerHashMap(data->get(u"candidates")))
        inn->innInfo->recruitPartnerHashMap(map);
}

}  // namespace game::commands::inn

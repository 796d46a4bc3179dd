#include "game/commands/navigate/NavigateAutoTradeCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::navigate {

void NavigateAutoTradeCommand::storeTrades(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main) return;
    if (data->hasOwn(u"cargo_spaces")) main->cargo_spaces = rt::toUint32(data->get(u"cargo_spaces"));
    if (data->hasOwn(u"trades")) main->tradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"trades")));
    if (data->hasOwn(u"valid_trades"))
        main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"valid_trades")));
}

void NavigateAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    storeTrades(isSuccessful, data);
}

}  // namespace game::commands::navigate

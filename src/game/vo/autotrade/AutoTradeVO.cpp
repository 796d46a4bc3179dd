/*
 * Registers the automatic-trade model, announces changes of its cargo figures and parses route
 * lists. The two cargo figures are plain fields, so they share one signal driven by a change
 * stamp, and updataAutoTradeCargo() is the way to store them with a notification.
 */
#include "game/vo/autotrade/AutoTradeVO.h"

#include <cmath>

#include "game/utils/HashMap.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/VOUtil.h"
#include "game/vo/autotrade/RouteVO.h"
#include "rt/Array.h"

namespace game::vo::autotrade {

RT_DEFINE_CLASS(AutoTradeVO, "game.vo.autotrade.AutoTradeVO") {
    c GAME_REGISTER_BINDABLE(profit)
        GAME_REGISTER_BINDABLE(runtime)
        GAME_REGISTER_BINDABLE(gold_profit)
        GAME_REGISTER_BINDABLE(discount)
        GAME_REGISTER_BINDABLE(selectRoute)
        GAME_REGISTER_BINDABLE(routes)
        .var(u"cargo_spaces", &AutoTradeVO::cargo_spaces)
        .var(u"cargo_total", &AutoTradeVO::cargo_total)
        .hiddenVar(u"_updataAutoTradeCargo", &AutoTradeVO::_updataAutoTradeCargo)
        GAME_REGISTER_BINDABLE(browswState)
        .constructible();
}

// The signal has no registered property of its own name, so it is accepted here ahead of the base
// class's check.
bool AutoTradeVO::announces(const rt::String& name) const { return name == u"updataAutoTradeCargo" || Data::announces(name); }

AutoTradeVO::AutoTradeVO() = default;

void AutoTradeVO::updataAutoTradeCargo(std::uint32_t cargoSpaces, std::uint32_t cargoTotal) {
    cargo_spaces = cargoSpaces;
    cargo_total = cargoTotal;
    // The stamp only ever holds values of nextStamp (or NaN before the first store).
    const std::uint32_t last = std::isnan(_updataAutoTradeCargo) ? 0 : static_cast<std::uint32_t>(_updataAutoTradeCargo);
    // Sent after both figures are stored, so a listener reads the new pair and not a mix of old
    // and new.
    valueChanged(u"updataAutoTradeCargo", u"_updataAutoTradeCargo", rt::Value(double(utils::bind::nextStamp(last))));
}

rt::Ref<utils::HashMap> AutoTradeVO::getRoutesHashMap(const rt::Value& value) const {
    auto map = rt::make<utils::HashMap>();
    if (auto list = VOUtil::listAsWritten(value))
        for (std::size_t i = 0; i < list->length(); ++i) map->add(rt::Value(RouteVO::getInstanceByObject(list->get(i))));
    return map;
}

}  // namespace game::vo::autotrade

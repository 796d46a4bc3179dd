#include "game/vo/autotrade/AutoTradeVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/autotrade/RouteVO.h"
#include "rt/Array.h"

namespace game::vo::autotrade {

RT_DEFINE_CLASS(AutoTradeVO, "game.vo.autotrade.AutoTradeVO") {
    c GAME_REGISTER_BINDABLE(routes)
        GAME_REGISTER_BINDABLE(browswState)
        .hiddenVar(u"_updataAutoTradeCargo", &AutoTradeVO::_updataAutoTradeCargo)
        .var(u"cargo_spaces", &AutoTradeVO::cargo_spaces)
        .var(u"cargo_total", &AutoTradeVO::cargo_total)
        .constructible();
}

AutoTradeVO::AutoTradeVO() = default;
AutoTradeVO::~AutoTradeVO() = default;

void AutoTradeVO::updataAutoTradeCargo(std::uint32_t cargoSpaces, std::uint32_t cargoTotal) {
    cargo_spaces = cargoSpaces;
    cargo_total = cargoTotal;
    valueChanged(u"updataAutoTradeCargo", u"_updataAutoTradeCargo", rt::Value(_updataAutoTradeCargo + 1));
}

rt::Ref<utils::HashMap> AutoTradeVO::getRoutesHashMap(const rt::Value& value) const {
    auto map = rt::make<utils::HashMap>();
    if (auto list = value.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i) map->add(rt::Value(RouteVO::getInstanceByObject(list->get(i))));
    return map;
}

}  // namespace game::vo::autotrade

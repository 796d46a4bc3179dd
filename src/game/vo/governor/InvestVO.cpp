/*
 * Replaces the shareholder map of the harbour investment from a server list. Each row passes
 * through ShareholderSimpleVO::getInstanceByObject, and the resulting entry supplies its rank as
 * the key.
 */
#include "game/vo/governor/InvestVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "game/vo/governor/ShareholderSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(InvestVO, "game.vo.governor.InvestVO") {
    c GAME_REGISTER_BINDABLE(max_coins) GAME_REGISTER_BINDABLE(shareholders) GAME_REGISTER_BINDABLE(harborEconomyVO)
        GAME_REGISTER_BINDABLE(investmentVO).constructible();
}

InvestVO::InvestVO() = default;

void InvestVO::updataShareholders(const rt::Value& list) {
    const auto rows = list.as<rt::Array>();
    if (!rows) {
        utils::Log::print(this, u"\"shareholders\" is not a list");
        return;
    }
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : rows->items()) map->add(rt::Value(ShareholderSimpleVO::getInstanceByObject(row)));
    // The setter announces the change, so it comes last, when the map already holds every row of
    // the list.
    shareholders(map);
}

}  // namespace game::vo::governor

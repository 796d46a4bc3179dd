/*
 * Replaces the arena ladder from a server list. updataRank converts each row with
 * HarborArenaRankSimpleVO::getInstanceByObject and lets the new map key it by rank.
 */
#include "game/vo/governor/HarborArenaVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(HarborArenaVO, "game.vo.governor.HarborArenaVO") {
    c GAME_REGISTER_BINDABLE(ranks) GAME_REGISTER_BINDABLE(rival).constructible();
}

HarborArenaVO::HarborArenaVO() = default;

void HarborArenaVO::updataRank(const rt::Value& list) {
    const auto rows = list.as<rt::Array>();
    if (!rows) {
        utils::Log::print(this, u"\"ranks\" is not a list");
        return;
    }
    auto map = rt::make<utils::HashMap>();
    for (const rt::Value& row : rows->items()) map->add(rt::Value(HarborArenaRankSimpleVO::getInstanceByObject(row)));
    // Assigned only once filled, so a listener is not shown a half-built ladder.
    ranks(map);
}

}  // namespace game::vo::governor

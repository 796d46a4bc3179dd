/*
 * Judges a parent and child pair and works out the figures shown in the slot panels. Every
 * function depends only on its arguments and keeps no state, so the tab can ask at any moment of a
 * drag or a confirmation. Levels are unsigned, so subtractions stop at 0.
 */
#include "game/module/shipyard/inherit/InheritRules.h"

#include <algorithm>
#include <cmath>

#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"

namespace game::module::shipyard::inherit {

using vo::shipyard::ShipSimpleVO;

// When both rules are broken, levelFirst decides which is reported: a level 12, rarity 2 child for
// a level 10, rarity 3 parent gives "380052" with it and "380055" without.
InheritRules::Refusal InheritRules::checkPair(const ShipSimpleVO& parent, const ShipSimpleVO& child, bool levelFirst) {
    const Refusal level{u"380052", u"380105", false};
    const Refusal rarity{u"380055", u"380108", true};
    const bool levelBroken = child.level >= parent.level;
    const bool rarityBroken = child.rare < parent.rare;
    if (levelFirst) {
        if (levelBroken) return level;
        if (rarityBroken) return rarity;
    } else {
        if (rarityBroken) return rarity;
        if (levelBroken) return level;
    }
    return {};
}

bool InheritRules::mayInherit(const ShipSimpleVO& parent, const ShipSimpleVO& child) {
    return child.level < parent.level && child.rare >= parent.rare;
}

bool InheritRules::enhancing(const ShipSimpleVO& ship) { return ship.shipEnhance && ship.shipEnhance->time_left != 0; }

std::uint32_t InheritRules::childLevel(std::uint32_t parentLevel, std::uint32_t childLevel, std::uint32_t enhanceId) {
    // Unsigned 3 - 4 would wrap to a huge level; this gives 0.
    const auto minus = [](std::uint32_t level, std::uint32_t n) { return level > n ? level - n : 0u; };
    if (enhanceId == COIN_OPTION) return minus(parentLevel, 4);
    if (enhanceId == GOLD_OPTION) return std::max(minus(parentLevel, 1), childLevel);
    return 0;
}

std::uint32_t InheritRules::childSpiritLevel(const ShipSimpleVO& parent) {
    if (!parent.spirit_info || parent.spirit_info->spirit_level == 0) return 0;
    return parent.spirit_info->spirit_level - 1;
}

std::int32_t InheritRules::barFrame(double gained, double needed, double experience) {
    // Also keeps the division below from a zero divisor.
    if (!(needed > 0)) return experience > 0 ? 100 : 1;
    const double percent = std::floor(gained / needed * 100);
    // 1 of 300 is 0.33 percent, floored to 0, yet shows frame 4.
    if (percent == 0 && gained > 0) return 4;
    if (!(percent >= 1)) return 1;
    return percent >= 100 ? 100 : static_cast<std::int32_t>(percent);
}

}  // namespace game::module::shipyard::inherit

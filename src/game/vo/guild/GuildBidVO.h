#pragma once
// The guild-battle bidding figures ("bidinfo"): the guild's coins, its current and its earlier
// bid. Not a number until the reply names them.
#include <limits>

#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildBidVO : public rt::Object {
    RT_CLASS(GuildBidVO, rt::Object)
public:
    double guild_coins = std::numeric_limits<double>::quiet_NaN();
    double current_coins = std::numeric_limits<double>::quiet_NaN();
    double history_coins = std::numeric_limits<double>::quiet_NaN();

    static rt::Ref<GuildBidVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild

#pragma once
// One entry of a role ranking. Kept in list order; it has no key.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::arena {

class RoleRankSimpleVO : public rt::Object {
    RT_CLASS(RoleRankSimpleVO, rt::Object)
public:
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    rt::String guild_id = rt::String::empty();
    rt::String guild_title = rt::String::empty();
    std::uint32_t level = 0;
    double military = 0;
    double reputation = 0;
    // The ranking's place and the player's force and coins (rankings that show them).
    std::uint32_t rank = 0;
    double force = 0;
    double coins = 0;
    // A new RoleRankSimpleVO copied by name from one reply object.
    static rt::Ref<RoleRankSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::arena

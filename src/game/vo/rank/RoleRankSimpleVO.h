#pragma once
// One row of a role ranking and the summary of a player the whole client hands to the profile
// window (RankUserInfoWindow::show): many callers set only user_id. Keyed by user_id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::rank {

class RoleRankSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(RoleRankSimpleVO, rt::Object)
public:
    // The place in the list.
    std::uint32_t rank = 0;
    std::uint32_t level = 0;
    rt::String user_id = rt::String::empty();
    rt::String nickname = rt::String::empty();
    // "" without a guild.
    rt::String guild_id = rt::String::empty();
    rt::String guild_title = rt::String::empty();
    double reputation = 0;
    // The investment list's measure.
    double invest = 0;
    // The military force list's measure.
    double force = 0;
    double military = 0;
    double coins = 0;

    rt::Value hashMapKey() const override { return rt::Value(user_id); }
    // A new RoleRankSimpleVO copied by name from one reply object.
    static rt::Ref<RoleRankSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::rank

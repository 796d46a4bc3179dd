#pragma once
// The profile window of another player. So far it records what it is asked to open (opened(),
// in order: the values handed to show); the window itself comes with the rankings.
#include <vector>

#include "rt/Value.h"

namespace game::module::rank {

class RankUserInfoWindow {
public:
    RankUserInfoWindow() = delete;

    // Opens the profile of the player the value names (a RoleRankSimpleVO's user_id).
    static void show(const rt::Value& value);
    // Every value handed to show since the last registry reset.
    static const std::vector<rt::Value>& opened();
};

}  // namespace game::module::rank

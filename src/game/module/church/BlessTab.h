#pragma once
// The church window's blessing tab. So far only its "skip" switch: while it is set, the reward
// feedback leaves out the changes of "church/pickup_all" replies (false at start and after every
// registry reset); the tab itself comes with the church.
namespace game::module::church {

class BlessTab {
public:
    static bool& isSikpChurchMc();
};

}  // namespace game::module::church

#pragma once
// The arena tab of the arena window. So far only the arena cool-down's whole seconds as of its
// last tick, which the ladder rows read before a fight; the tab itself comes with the window.
#include <cstdint>

namespace game::module::arena {

class ArenaTab {
public:
    ArenaTab() = delete;
    // The seconds of the arena cool-down still to run, as of the tab's last tick.
    static std::int32_t& LEFT_TIME();
};

}  // namespace game::module::arena

#pragma once
// The navigation scene's harbour list. Its class-level region_id names the sea region whose
// harbours the list shows (0 until a harbour list is first requested; fresh after every
// registry reset).
#include <cstdint>

namespace game::module::navigate {

class NavigateBtnScene {
public:
    static std::uint32_t& region_id();
};

}  // namespace game::module::navigate

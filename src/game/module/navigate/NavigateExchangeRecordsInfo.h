#pragma once
// The navigation screen's switches for a newly reported trade route: whether to show it, and
// its purchase and sale harbours (set by the notice button; the screen reads and clears them).
#include <cstdint>

namespace game::module::navigate {

class NavigateExchangeRecordsInfo {
public:
    static bool& isShowNewRecord();
    static std::uint32_t& purchase_harbor_id();
    static std::uint32_t& sell_harbor_id();
};

}  // namespace game::module::navigate

#pragma once
// The achievements window as the UI manager keeps it (its opener fills the field on first opening).
#include <cstdint>
#include "rt/Reflection.h"

namespace rt {
class Point;
}

namespace game::module::achievement {

class IAchievement {
    RT_INTERFACE(IAchievement)
public:
    virtual ~IAchievement() = default;

    // Hands a miracle id to the finding tab.
    virtual void miracle_id(std::uint32_t value) = 0;
    // The new-player guide's hook: the finding tab's report button in stage coordinates (null
    // while it is not on display, and until the tab builds it).
    virtual rt::Ref<rt::Point> getReportBtn() { return nullptr; }
};

}  // namespace game::module::achievement

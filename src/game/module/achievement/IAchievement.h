#pragma once
// The achievements window as the UI manager and the guide reach it.
#include <cstdint>
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::achievement {

class IAchievement {
    RT_INTERFACE(IAchievement)
public:
    virtual ~IAchievement() = default;

    // Hands a miracle id to the finding tab.
    virtual void miracle_id(std::uint32_t value) = 0;
    // The stage point of the miracle catalogue's report button, or null.
    virtual rt::Ref<rt::Point> getReportBtn() = 0;
};

}  // namespace game::module::achievement

#pragma once
// The assistant window as the UI manager hands it out (IUIManager::iAssistent).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::assistent {

class IAssistent {
    RT_INTERFACE(IAssistent)
public:
    virtual ~IAssistent() = default;

    // The activity category the weekly calendar tab selects.
    virtual void initCategory(const rt::String& category) = 0;
    // The activity category the daily calendar tab selects.
    virtual void category(const rt::String& value) = 0;
    // Draws the daily tasks tab's activity bar as if today's points were debugActivity.
    virtual void setDebug(std::uint32_t debugActivity) = 0;
};

}  // namespace game::module::assistent

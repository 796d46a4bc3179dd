#pragma once
// The scene and window manager as its users hold it (Common::ui()). The manager is a sprite on
// the display list for the whole game; its openers and accessors are added by the scene and
// window subsystem.
#include "rt/Reflection.h"

namespace rt {
class Stage;
}

namespace game::common::interfaces {

class IUIManager {
    RT_INTERFACE(IUIManager)
public:
    virtual ~IUIManager() = default;

    // The application's stage (the manager's own stage; null while it is off the display list).
    virtual rt::Ref<rt::Stage> stage() const = 0;
};

}  // namespace game::common::interfaces

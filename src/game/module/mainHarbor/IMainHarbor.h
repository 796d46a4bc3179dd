#pragma once
// The home harbour scene module as the UI manager hands it out (IUIManager::iMainHarbor): so far
// its display object and the boss picture's visibility; the harbour subsystem adds its other
// members.
#include "rt/Reflection.h"

namespace rt {
class DisplayObject;
}

namespace game::module::mainHarbor {

class IMainHarbor {
    RT_INTERFACE(IMainHarbor)
public:
    virtual ~IMainHarbor() = default;
    virtual rt::Ref<rt::DisplayObject> display() const = 0;
    // Shows or hides the harbour boss's picture.
    virtual void setBossImgVisible(bool value) = 0;
    // The harbour category the module shows (the return to the harbour opens it again).
    virtual rt::String category() const = 0;
};

}  // namespace game::module::mainHarbor

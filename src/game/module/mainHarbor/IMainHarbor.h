#pragma once
// The home harbour scene module as the UI manager hands it out (IUIManager::iMainHarbor): so far
// its display object, the boss picture's visibility and its disappearance, its category and
// name display; the harbour subsystem adds its other members.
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
    // The boss has gone: the harbour takes its boss picture away.
    virtual void setBossImgDisappear() = 0;
    // The harbour category the module shows (the return to the harbour opens it again).
    virtual rt::String category() const = 0;
    // Whether the harbour shows its name, and the category to open (set by the UI manager's
    // opener: the name before the scene switch, the category after it).
    virtual void isShowName(bool value) = 0;
    virtual void initCategory(const rt::String& value) = 0;
};

}  // namespace game::module::mainHarbor

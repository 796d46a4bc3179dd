#pragma once
// The guild-battle scene as the notices reach it (IUIManager::iCorps, null while the scene is
// not open): its attack notices, whether the player is inside the fort, and the fort picture.
// The guild battle adds its other members.
#include "rt/Reflection.h"

namespace game::module::corps {

class ICorps {
    RT_INTERFACE(ICorps)
public:
    virtual ~ICorps() = default;
    // value: the attack notice's parameters (records separated by "@", fields by "|").
    virtual void addCorpsText(const rt::String& value) = 0;
    virtual bool getInner() const = 0;
    virtual void setFortImgVisible(bool value) = 0;
};

}  // namespace game::module::corps

#pragma once
// The guild-battle scene as the UI manager holds it (IUIManager::iCorps, null while the scene
// is not open): whether it shows its inner view (the player is inside the fort), its attack
// notices and the fort picture. The guild battle adds its other members.
#include "rt/Reflection.h"

namespace rt::tween {
class TweenMax;
}

namespace game::module::corps {

class ICorps {
    RT_INTERFACE(ICorps)
public:
    virtual ~ICorps() = default;

    // The scene shows its inner view.
    virtual bool getInner() const = 0;
    // value: the attack notice's parameters (records separated by "@", fields by "|").
    virtual void addCorpsText(const rt::String& value) = 0;
    virtual void setFortImgVisible(bool value) = 0;
    // Chooses whether the scene shows its inner view.
    virtual void setInner(bool value) = 0;
    // The idle bob of the guild boss's figure (null while there is none); a battle against the
    // boss stops it.
    virtual rt::Ref<rt::tween::TweenMax> bossTweenMax() const { return nullptr; }
};

}  // namespace game::module::corps

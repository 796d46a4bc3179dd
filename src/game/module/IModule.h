#pragma once
// A module (a scene, a feature module, the HUD, a window base): a view of IGameSprite whose
// pointer input can be switched off for itself and for its children (the display object's own
// names, so a display object subclass provides them by forwarding).
#include "game/display/IGameSprite.h"

namespace game::module {

class IModule : public virtual display::IGameSprite {
    RT_INTERFACE(IModule, display::IGameSprite)
public:
    virtual bool mouseEnabled() const = 0;
    virtual void setMouseEnabled(bool value) = 0;
    virtual bool mouseChildren() const = 0;
    virtual void setMouseChildren(bool value) = 0;
};

}  // namespace game::module

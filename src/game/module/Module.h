#pragma once
// The base of the scene modules, the feature modules and the window and panel bases: a display
// base (GameSprite) with the IModule interface (pointer input on and off for itself and its
// children). IGameSprite comes once, from GameSprite.
#include "game/display/GameSprite.h"
#include "game/module/IModule.h"

namespace game::module {

class Module : public display::GameSprite, public virtual IModule {
    RT_CLASS(Module, display::GameSprite)
public:
    Module() = default;

    bool mouseEnabled() const override { return display::GameSprite::mouseEnabled(); }
    void setMouseEnabled(bool value) override { display::GameSprite::setMouseEnabled(value); }
    bool mouseChildren() const override { return display::GameSprite::mouseChildren(); }
    void setMouseChildren(bool value) override { display::GameSprite::setMouseChildren(value); }
};

}  // namespace game::module

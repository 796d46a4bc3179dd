#pragma once
// The guild-battle scene as the UI manager holds it (IUIManager::iCorps, null while the scene
// has not been made): which map it shows (inner: the sea in front of one fort, outer: the forts
// of the battle), the switch between the two, the own ship's position, the attack notices, the
// fort picture and bar, the boss's tween.
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Point.h"

namespace game::module::corps {

class InnerCorpsFortBar;

class ICorps {
    RT_INTERFACE(ICorps)
public:
    virtual ~ICorps() = default;

    // Chooses whether the scene shows its inner map, without redrawing.
    virtual void setInner(bool value) = 0;
    // The own ship's position on the inner map.
    virtual rt::Point roleShipSpritePoint() const { return {}; }
    // The scene shows (or was asked for) its inner map.
    virtual bool getInner() const = 0;
    // Shows the inner map / the outer map.
    virtual void enterInnerFort() = 0;
    virtual void enterOutFort() = 0;
    // The idle bob of the guild boss's figure (null while there is none); a battle against the
    // boss stops it.
    virtual rt::Ref<rt::tween::TweenMax> bossTweenMax() const { return nullptr; }
    // value: the attack notice's parameters (records separated by "@", fields by "|").
    virtual void addCorpsText(const rt::String& value) = 0;
    virtual void setFortImgVisible(bool value) = 0;
    virtual rt::Ref<InnerCorpsFortBar> innerCorpsFortBar() const { return nullptr; }
};

}  // namespace game::module::corps

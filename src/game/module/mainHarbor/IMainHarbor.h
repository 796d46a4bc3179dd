#pragma once
// The home harbour scene module as the UI manager hands it out (IUIManager::iMainHarbor): what
// the departure scene, the world map, the boss widgets and the scene manager use of it.
//
// The members beyond the display, the boss picture's visibility, the category and the name
// display answer "nothing" by default (no flag ship, no layers, no boss), so a stand-in harbour
// implements only what its test reads.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::mainHarbor {

class ShipSprite;

class IMainHarbor {
    RT_INTERFACE(IMainHarbor)
public:
    virtual ~IMainHarbor() = default;
    // The harbour picture.
    virtual rt::Ref<rt::DisplayObject> display() const = 0;

    // Places the flag ship and plays its bobbing (made once).
    virtual void setTween() {}
    virtual rt::Ref<ShipSprite> roleShipSprite() const { return nullptr; }
    virtual void roleShipSprite(const rt::Ref<ShipSprite>&) {}
    virtual rt::Ref<rt::tween::TweenMax> shipTween() const { return nullptr; }
    virtual void shipTween(const rt::Ref<rt::tween::TweenMax>&) {}
    // Whether the harbour shows its name, and the category to open (set by the UI manager's
    // opener: the name before the scene switch, the category after it).
    virtual void isShowName(bool value) = 0;
    // The layer of the other players' ships.
    virtual rt::Ref<rt::Sprite> getOtherShipLayer() const { return nullptr; }
    virtual void clearNearbyShips() {}
    virtual void showNearbyShips() {}
    virtual void initCategory(const rt::String& value) = 0;
    // The harbour category the module shows (the return to the harbour opens it again).
    virtual rt::String category() const = 0;
    // Shows the boss figure when the boss lies in the shown harbour.
    virtual void bossHarborHandler() {}
    // The boss has gone: the harbour takes its boss picture away.
    virtual void setBossImgDisappear() = 0;
    virtual rt::Ref<rt::MovieClip> getBossImg() const { return nullptr; }
    // Shows or hides the harbour boss's picture.
    virtual void setBossImgVisible(bool value) = 0;
    virtual rt::Ref<rt::tween::TweenMax> bossTweenMax() const { return nullptr; }
};

}  // namespace game::module::mainHarbor

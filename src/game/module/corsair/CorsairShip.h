#pragma once
// The look of one ship on the corsair sea map: the hull picture of its owner's flagship for the
// current heading (the library's "battle.ships.<name>_L", mirrored, and "_R"), the owner's name
// (nameText, red for an enemy) and a second line with the owner's achievement title in its
// rarity's colour (the text 201329 in white without one) and level. The two wake clips of the
// layout stay stopped and hidden. A route item draws the ship into two cached bitmaps; the
// plunder scene shows two ships directly.
//
//   auto ship = rt::make<CorsairShip>();
//   ship->SetShipData(role);
//   ship->SetShipDirection(CorsairShip::LEFT, true);
//   ship->ShipImageLoadComplate();          // once the flagship's library is loaded
//
// Layout: Corsair.xml "CorsairShip": the texts nameText and professionText, the displayObjects
// rightTailing and leftTailing.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::corsair {

class CorsairShip : public rt::Sprite {
    RT_CLASS(CorsairShip, rt::Sprite)
public:
    static constexpr const char16_t* LEFT = u"LEFT";
    static constexpr const char16_t* RIGHT = u"RIGHT";
    static constexpr double SPEED_STANDARD = 40;

    CorsairShip();

    // low + a random number in [0, 1) x (high - low), rounded down to a multiple of 0.5.
    static double randomSpeed(double low, double high);
    // The rounding of randomSpeed: the whole part below a fraction of 0.5, else the whole part + 0.5.
    static double halfStep(double x);
    static rt::String rareColor(std::int32_t rare);
    // The ship of a role's flagship in the static ship table, or null.
    static rt::Ref<vo::shipyard::ShipSimpleVO> flagshipOf(const rt::Ref<vo::main::RoleVO>& role);
    // Queues the ship's class library on the resource loader (name, fight-ship URL, class
    // type, the "fightUnits" version); false without a ship or a loader.
    static bool queueLibrary(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);

    void SetShipData(const rt::Ref<vo::main::RoleVO>& role);
    void setEnemiesColor();
    void GetShipImage();
    void ShipImageLoadComplate();
    void SolutionMovieClip(const rt::Ref<rt::Sprite>& mc, const rt::Ref<rt::DisplayObject>& mc2);
    void SetPosition(const rt::Point& point);
    void HideAllBitmap();
    void SetShipDirection(const rt::String& direct, bool bool_ = false);

    const rt::String& direct() const { return _direct; }
    const rt::Ref<vo::main::RoleVO>& roleVO() const { return _roleVO; }
    const rt::Ref<rt::Sprite>& bitmapL() const { return _bitmap_L; }
    const rt::Ref<rt::Sprite>& bitmapR() const { return _bitmap_R; }

    rt::Ref<display::GameTextField> nameText, professionText;
    rt::Ref<rt::DisplayObject> rightTailing, leftTailing;
    double shipSpeed = SPEED_STANDARD;

private:
    rt::Ref<rt::Sprite> hull(const rt::String& suffix);

    rt::Ref<vo::main::RoleVO> _roleVO;
    rt::Ref<rt::Sprite> _imageSprite, _bitmap_R, _bitmap_L;
    rt::String _direct = u"";
    rt::Ref<rt::Object> _loadListener;
};

}  // namespace game::module::corsair

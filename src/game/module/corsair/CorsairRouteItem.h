#pragma once
// One plunderable route on the corsair sea map (named "route" + the route's id): an invisible
// line along which one ship sails back and forth at its own speed. Only a 50 x 50 square that
// moves with the ship answers the pointer. The ship shows as one of two cached bitmaps (heading
// left, heading right) drawn once from its CorsairShip, which is never on the display list;
// items whose ships look alike (the same hull, name and title line) share their pictures.
//
// The ends are the route's static ends pushed 50 map units in x away from each other along the
// line (an upright route, whose ends share x, pushes them 50 units in y instead). Bound, the ship
// stands at a random point of the route; once the flagship libraries are loaded, RandomDirect
// draws both bitmaps and picks a heading, and tweenMaxStart sails a linear leg to the end in
// that heading (the end of larger x for RIGHT, the start end when both share x; of smaller x for
// LEFT, the end point when both share x), turning at each end. hasClicked fades the ship out in
// 1 s while it keeps sailing.
//
//   auto item = rt::make<CorsairRouteItem>();
//   item->BindingShip(route);
//   item->RandomDirect();
//   item->tweenMaxStart();
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::corsair {

class CorsairShip;

class CorsairRouteItem : public rt::Sprite {
    RT_CLASS(CorsairRouteItem, rt::Sprite)
public:
    CorsairRouteItem();
    ~CorsairRouteItem() override;

    // The two pushed ends of a route from start to end (see above).
    static std::pair<rt::Point, rt::Point> pushedEnds(const rt::Point& start, const rt::Point& end);

    void BindingShip(const rt::Ref<vo::corsair::CorsairRouteVO>& route);
    void SetRoutePoint(const rt::Point& start, const rt::Point& end);
    void tweenMaxStart();
    void GetPointOnRoute();
    void RandomDirect();
    void showShipBitmap();
    void turnSpriteToBitmapData(const rt::String& direct);
    void hasClicked();

    const rt::Point& startPoint() const { return _startPoint; }
    const rt::Point& endPoint() const { return _endPoint; }
    const rt::Ref<CorsairShip>& corsairShip() const { return _corsairShip; }
    const rt::Ref<vo::corsair::CorsairRouteVO>& corsairRouteVO() const { return _corsairRouteVO; }
    const rt::String& shipDirect() const { return _shipDirect; }
    double longSide() const { return _longSide; }
    // Sets the heading without drawing (tests and the turn).
    void shipDirect(const rt::String& direct) { _shipDirect = direct; }
    const rt::Ref<rt::tween::TweenMax>& tween() const { return _tweenMax.get(); }

    const rt::Ref<rt::Sprite> containerSprite;
    const rt::Ref<rt::Sprite> mouseClipArear;
    const rt::Ref<rt::Bitmap> _shipBitmap_L, _shipBitmap_R;

private:
    void tweenMaxComplate();

    rt::Point _startPoint, _endPoint;
    rt::String _shipDirect;
    rt::Ref<CorsairShip> _corsairShip;
    rt::Ref<vo::corsair::CorsairRouteVO> _corsairRouteVO;
    rt::tween::Held<> _tweenMax;
    double _longSide;
};

}  // namespace game::module::corsair

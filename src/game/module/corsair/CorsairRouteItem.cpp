/*
 * Places a ship on a line between two pushed-out ends and sails it to and fro, one tween per leg.
 * BindingShip sets data and line, RandomDirect renders both headings into bitmaps and picks one,
 * and tweenMaxStart starts a leg whose completion turns the ship and starts the next. The heading
 * decides both the visible bitmap and the end sailed to, so it must change before either is
 * chosen. Items share pictures through a file-local table.
 */
#include "game/module/corsair/CorsairRouteItem.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/CommonNew.h"
#include "game/display/GameTextField.h"
#include "game/module/corsair/CorsairShip.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/RouteStaticVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairRouteItem, "game.module.corsair.CorsairRouteItem") {}

namespace {

using rt::tween::TweenMax;
constexpr double kPush = 50;
// Taken off both coordinates in GetPointOnRoute and in tweenMaxStart; the two must agree, or the
// ship would drift off its line. The hit square, centred on (150, 135), thus has its centre 15
// above the route point.
constexpr double kShipOffset = 150;

// The pictures drawn so far by what they show; a picture lives while an item holds it.
std::unordered_map<std::string, rt::Weak<rt::BitmapData>>& pictures() {
    // Weak entries keep no picture alive. Dead ones stay in the table until they are overwritten
    // or swept in turnSpriteToBitmapData.
    static std::unordered_map<std::string, rt::Weak<rt::BitmapData>> drawn;
    return drawn;
}

// What a ship's picture shows: the hull of the heading and the two lines as they are set.
std::string pictureKey(const CorsairShip& ship, const rt::String& direct) {
    // The text colour belongs in the key: setEnemiesColor changes nothing else, and without it an
    // enemy could get the picture of a like-named ship that is no enemy.
    const auto flagship = CorsairShip::flagshipOf(ship.roleVO());
    std::string key = (flagship ? flagship->name : rt::String()).toUtf8() + '\n' + direct.toUtf8();
    for (const auto& text : {ship.nameText, ship.professionText})
        key += '\n' + std::to_string(text->textColor()) + ' ' + text->htmlText().toUtf8();
    return key;
}

}  // namespace

// _longSide starts as NaN, which is not greater than 0, so tweenMaxStart does nothing until a
// route is set.
CorsairRouteItem::CorsairRouteItem()
    : containerSprite(rt::make<rt::Sprite>()),
      mouseClipArear(rt::make<rt::Sprite>()),
      _shipBitmap_L(rt::make<rt::Bitmap>()),
      _shipBitmap_R(rt::make<rt::Bitmap>()),
      _corsairShip(rt::make<CorsairShip>()),
      _longSide(std::numeric_limits<double>::quiet_NaN()) {
    containerSprite->setName(u"containerSprite");
    addChild(containerSprite);
    _shipBitmap_L->setName(u"shipBitmap_L");
    _shipBitmap_R->setName(u"shipBitmap_R");
    containerSprite->addChild(_shipBitmap_L);
    containerSprite->addChild(_shipBitmap_R);
    mouseClipArear->setName(u"mouseClipArear");
    // Alpha 0 keeps the square unseen while it still gives the hit area its shape.
    mouseClipArear->graphicsRef().beginFill(0x00FF00, 0);
    mouseClipArear->graphicsRef().drawRect(125, 110, 50, 50);
    mouseClipArear->graphicsRef().endFill();
    containerSprite->addChild(mouseClipArear);
    setMouseChildren(false);
    setHitArea(mouseClipArear);
    setButtonMode(true);
}

CorsairRouteItem::~CorsairRouteItem() {
    // Stops the sailing leg and the fade alike, as both run on this sprite.
    TweenMax::killTweensOf(containerSprite);
}

std::pair<rt::Point, rt::Point> CorsairRouteItem::pushedEnds(const rt::Point& start, const rt::Point& end) {
    if (start.x == end.x) {
        // Upright: the slope is undefined, so the ends move along y instead.
        if (end.y < start.y) return {rt::Point(start.x, start.y + kPush), rt::Point(end.x, end.y - kPush)};
        return {rt::Point(start.x, start.y - kPush), rt::Point(end.x, end.y + kPush)};
    }
    // The y share of a 50 unit push in x, which keeps the slope. From (100, 100) to (300, 200) a =
    // 100 x 50 / 200 = 25, and the ends become (50, 75) and (350, 225). A level route gives a = 0
    // and moves in x alone.
    const double a = std::fabs(start.y - end.y) * kPush / std::fabs(start.x - end.x);
    if (end.y < start.y) {
        if (end.x > start.x) return {rt::Point(start.x - kPush, start.y + a), rt::Point(end.x + kPush, end.y - a)};
        return {rt::Point(start.x + kPush, start.y + a), rt::Point(end.x - kPush, end.y - a)};
    }
    if (end.x > start.x) return {rt::Point(start.x - kPush, start.y - a), rt::Point(end.x + kPush, end.y + a)};
    return {rt::Point(start.x + kPush, start.y - a), rt::Point(end.x - kPush, end.y + a)};
}

void CorsairRouteItem::BindingShip(const rt::Ref<vo::corsair::CorsairRouteVO>& route) {
    // Stored even when the route has no static geometry; name, ship and line then stay as they
    // were.
    _corsairRouteVO = route;
    const auto geometry = route ? vo::corsair::RouteStaticVO::of(route->ship_route_id) : nullptr;
    if (!geometry) return;
    setName(u"route" + rt::numberToString(route->id));
    _corsairShip->SetShipData(route->role);
    SetRoutePoint(rt::Point(geometry->start_x, geometry->start_y), rt::Point(geometry->end_x, geometry->end_y));
}

void CorsairRouteItem::SetRoutePoint(const rt::Point& start, const rt::Point& end) {
    std::tie(_startPoint, _endPoint) = pushedEnds(start, end);
    _longSide = rt::Point::distance(_startPoint, _endPoint);
    // Cleared in any case, so that a second binding leaves no old debug line behind.
    graphicsRef().clear();
    if (common::CommonNew::debug()) {
        graphicsRef().lineStyle(6, 0x00FF00, 0.5);
        graphicsRef().moveTo(_startPoint.x, _startPoint.y);
        graphicsRef().lineTo(_endPoint.x, _endPoint.y);
    }
    GetPointOnRoute();
}

void CorsairRouteItem::GetPointOnRoute() {
    // One t for both axes keeps the point on the line: between (50, 75) and (350, 225), t = 0.5
    // gives (200, 150) and puts the container at (50, 0).
    const double t = com::norrik::utils::MyRandom::random();
    containerSprite->setX(_startPoint.x + (_endPoint.x - _startPoint.x) * t - kShipOffset);
    containerSprite->setY(_startPoint.y + (_endPoint.y - _startPoint.y) * t - kShipOffset);
}

void CorsairRouteItem::RandomDirect() {
    // Both headings are drawn up front, so a turn only has to swap which bitmap is visible.
    // SetShipDirection comes first because the draw copies whatever hull the ship shows at that
    // moment.
    for (const char16_t* direct : {CorsairShip::LEFT, CorsairShip::RIGHT}) {
        _shipDirect = direct;
        _corsairShip->SetShipDirection(direct);
        turnSpriteToBitmapData(direct);
    }
    // A whole number from 0 to 99, odd for RIGHT: 0.37 gives 37 and RIGHT, 0.42 gives 42 and LEFT,
    // each heading half the time.
    const auto roll = static_cast<std::int64_t>(std::floor(com::norrik::utils::MyRandom::random() * 100));
    _shipDirect = roll % 2 == 1 ? CorsairShip::RIGHT : CorsairShip::LEFT;
    // The flag stores the heading without fetching a hull, as the bitmaps are already drawn.
    _corsairShip->SetShipDirection(_shipDirect, true);
    showShipBitmap();
}

void CorsairRouteItem::turnSpriteToBitmapData(const rt::String& direct) {
    const auto& bitmap = direct == CorsairShip::LEFT ? _shipBitmap_L : _shipBitmap_R;
    // Ships that look alike (the same hull, name and title line) share one picture; a ship with
    // a filter on it is drawn on its own.
    const bool plain = !_corsairShip->filters() || _corsairShip->filters()->length() == 0;
    const std::string key = plain ? pictureKey(*_corsairShip, direct) : std::string();
    auto& cache = pictures();
    if (plain)
        if (const auto it = cache.find(key); it != cache.end())
            if (auto shared = it->second.lock()) {
                // The bitmap now holds the picture too. If the lock fails, the last holder has
                // gone and the picture is drawn anew under the same key.
                bitmap->setBitmapData(shared);
                return;
            }
    // Rounds up so that no edge is cut, within 1 to 8191: 120.2 gives 121, 0 gives 1. Sizes that
    // are not finite are replaced by 1 beforehand, since clamp cannot bound a NaN.
    const auto side = [](double v) { return static_cast<std::int32_t>(std::clamp(std::ceil(v), 1.0, 8191.0)); };
    const double w = _corsairShip->width(), h = _corsairShip->height();
    auto picture = rt::make<rt::BitmapData>(side(std::isfinite(w) ? w : 1), side(std::isfinite(h) ? h : 1), true, 0x00FFFFFF);
    picture->draw(*_corsairShip);
    bitmap->setBitmapData(picture);
    if (!plain) return;
    // Not a hard limit: only entries whose picture has died are removed, so the table may grow
    // past 256 while the pictures are in use.
    if (cache.size() >= 256) std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    cache[key] = picture;
}

void CorsairRouteItem::showShipBitmap() {
    _shipBitmap_L->setVisible(_shipDirect == CorsairShip::LEFT);
    _shipBitmap_R->setVisible(_shipDirect == CorsairShip::RIGHT);
}

void CorsairRouteItem::tweenMaxStart() {
    if (!(_longSide > 0)) return;  // no route bound, or one without length: nothing to sail
    const bool right = _shipDirect == CorsairShip::RIGHT;
    const rt::Point& target = right ? (_endPoint.x > _startPoint.x ? _endPoint : _startPoint)
                                    : (_startPoint.x < _endPoint.x ? _startPoint : _endPoint);
    const double tx = target.x - kShipOffset, ty = target.y - kShipOffset;
    // Measured from where the ship stands, so a first leg from mid-route takes less time at the
    // same pace. From (50, 0) to (200, 75) it is about 167.7, or 4.2 s at speed 40.
    const double distance = std::hypot(tx - containerSprite->x(), ty - containerSprite->y());
    // A speed of 0 or less would make the duration infinite or negative, so the standard one steps
    // in.
    const double speed = _corsairShip->shipSpeed > 0 ? _corsairShip->shipSpeed : CorsairShip::SPEED_STANDARD;
    _tweenMax = TweenMax::to(containerSprite, distance / speed,
                             {{u"x", tx},
                              {u"y", ty},
                              {u"ease", rt::tween::Linear::easeNone},
                              {u"onComplete", rt::tween::Callback(rt::weakly(this, &CorsairRouteItem::tweenMaxComplate))}});
}

void CorsairRouteItem::tweenMaxComplate() {
    // The heading turns before the next leg starts; with the old one the target would be the end
    // just reached.
    _shipDirect = _shipDirect == CorsairShip::LEFT ? CorsairShip::RIGHT : CorsairShip::LEFT;
    _corsairShip->SetShipDirection(_shipDirect);
    showShipBitmap();
    tweenMaxStart();
}

void CorsairRouteItem::hasClicked() {
    // A ship that has not set sail has no tween and does not fade.
    if (!_tweenMax) return;
    _tweenMax = TweenMax::to(containerSprite, 1, {{u"alpha", 0}, {u"ease", rt::tween::Linear::easeNone}});
}

}  // namespace game::module::corsair

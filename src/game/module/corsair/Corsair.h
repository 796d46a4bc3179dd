#pragma once
// The corsair scene: a sea map on which other players' automatic trade routes sail as ships.
//
// The map layer (bgLayer, the part the player drags) holds the background, the route layer (one
// CorsairRouteItem per drawn route) and the battle layer (the plunder scene); over it the layout's
// parts and the side panel (cisInfo). Each show asks for the corsair data; every new route stamp
// redraws the routes: they are ordered by where their lines cross the map's diagonal from (0, 0) to
// (1000, 600) (numerically by that x; routes that cross nowhere or have no geometry after them, in
// map order), those with a geometry and a ship_route_id other than 0 are drawn with their tips (at
// most MAX_ROUTE_ITEMS, the first in that order: the map shows no more ships than that, and the
// routes after them are left out), the flagship libraries of their owners and of the player are
// queued, and once loaded every ship takes its pictures, a heading and sails. An enemy's ship shows
// its owner's name in red.
//
// A tap on a route runs the corsair cool-down check ("2300025"; the first queue's ordinal, 0
// when the cool-down has none), which sends the plunder with its auto_cd answer. The reply's
// battle id plays the plunder scene with the input locked: the route ships fade, the player's
// flagship and the victim's sail 3 s to the middle, the "A_001" effect runs for time505 + 1 s,
// then the lock is released and the battle report of that id is played. Leaving the scene
// (reset) clears both layers, always releases the lock and stops the map drag; a plunder scene
// under way still ends in its report.
//
//   auto m = Corsair::instance();   // made on first access, kept for the run
//
// Layout: Corsair.xml "Corsair": bg (attribute bg: the background class), the module's own
// parts, awri (the side panel's property and layout), CorsairShip, corsairIntroPanel.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/corsair/ICorsair.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::corsair {

class CorsairInfoSprite;
class CorsairRouteItem;
class CorsairShip;

class Corsair : public Module, public ICorsair, public rt::Singleton<Corsair> {
    RT_CLASS(Corsair, Module)
public:
    // The most route items the map holds at once.
    static constexpr std::size_t MAX_ROUTE_ITEMS = 100;

    explicit Corsair(Token);
    ~Corsair() override;
    // Made with the module: the corsair controller, the layers, the side panel, the bindings and
    // the resize.
    void onCreated(Token);
    static rt::Ref<Corsair> instance() { return getInstance(); }

    // Where a route's line crosses the map's diagonal: its x, or NaN (no crossing, no geometry).
    static double routeIndexOf(std::uint32_t shipRouteId);
    // Orders the map's routes in place as the route refresh does (route_index set first).
    static void orderRoutes(const rt::Ref<utils::HashMap>& routes);

    rt::Ref<rt::Point> getArrestWarrantBtn() override;
    rt::Ref<rt::Point> getAttackPoint() override;
    void AttackTheShip();
    void OpenInquirePanelBtnClickHandle(rt::MouseEvent&) {}
    void initPositionResize(rt::Event* e = nullptr);
    void onRouteLineClick(rt::MouseEvent& e);
    void CorsairCDCheck(const rt::String& id);

    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }
    const rt::Ref<rt::Sprite>& routeLayer() const { return _routeLayer; }
    const rt::Ref<rt::Sprite>& battleLayer() const { return _battleLayer; }
    const rt::Ref<CorsairInfoSprite>& info() const { return cisInfo; }
    const rt::String& battleId() const { return _battleId; }
    const rt::Ref<CorsairRouteItem>& battleRouteItem() const { return _battleRouteItem; }
    // The route items on the route layer, bottom first.
    std::vector<rt::Ref<CorsairRouteItem>> routeItems() const;

protected:
    void startup() override;
    void reset() override;
    void onShowComplete() override {}

private:
    void onEnemiesUpdate(const rt::Value& value);
    void onRoutesUpdate(const rt::Value& value);
    void ShipImageLoadComplate();
    void ClearAllRoutes();
    void requestFun(bool autoCD);
    void corsairBattle(const rt::Value& value);
    void tweenMaxComplate_1();
    void showFight();
    void clearRouteLayer();
    void clearBattleLayer();
    void onRouteLineOver(rt::MouseEvent& e);
    void onRouteLineOut(rt::MouseEvent& e);
    void onStageResize(rt::Event& e);
    bool inScene() const;

    rt::Ref<rt::Sprite> _bgLayer, _routeLayer, _battleLayer;
    rt::Ref<CorsairInfoSprite> cisInfo;
    rt::Ref<CorsairRouteItem> _battleRouteItem;
    rt::String _id;
    rt::String _battleId = u"";
    rt::Connections _routeListeners;
    rt::Timers _timers;
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::corsair

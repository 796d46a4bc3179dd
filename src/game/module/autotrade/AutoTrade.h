#pragma once
// The route map of the automatic trade scene: the world map ("display") with a point for every
// harbour of the harbour list that has a map point ("sailLayer", "harbor_" + id; of the rows of
// one harbour the last; the fleet's own glows and bobs), a
// line for each of the player's routes ("routeLayer", "route_" + id, gold routes tinted) with a
// spark running to and fro on it ("spark_" + id), a take icon on each route whose profit can be
// taken ("iconLayer", "take_" + id) and a change button on each route that may become a gold
// route ("changeIconLayer", "change_" + id); of the routes of one way only those on top are built
// (topOfTheirWays). A route id never drawn before reveals itself from
// its start to its target harbour (in "line_" + start + "_" + target) before its spark starts.
//
//   auto map = AutoTrade::instance();   // made on first access, kept for the run
//
// Its one-time making also makes the route window and the route requests' controller. Each
// showing asks for the routes ("autotrade/getdata") and lets the map be dragged; each hiding
// empties the map and ends the harbour picking. A harbour touched while the route window picks
// one goes to the window (AutoTradeModelLocator::selectHaboar); a route line opens its route in
// the window; a take icon takes the route's profit; a change button asks, checks the gold-route
// cool-down and makes the route a gold route; "clearToken" buys a gold-route token.
//
// Lifetime: the model bindings and the stage-resize listener stay for the run (the map follows
// the models also while hidden); the points' and routes' listeners, tips and tweens go when
// their layers are emptied; the guide timer is cleared with the module.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/autotrade/IAutoTrade.h"
#include "game/module/world/HarborMapParts.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Singleton.h"

namespace game::module::autotrade {

class AutoTrade : public Module, public IAutoTrade, public rt::Singleton<AutoTrade> {
    RT_CLASS(AutoTrade, Module)
public:
    explicit AutoTrade(Token);
    void onCreated(Token);
    ~AutoTrade() override;
    static rt::Ref<AutoTrade> instance() { return getInstance(); }

    // The spark's speed in pixels a second and the reveal's in pixels a second after its delay.
    static constexpr double SPARK_SPEED = 25;
    static constexpr double REVEAL_SPEED = 100;
    static constexpr double REVEAL_DELAY = 1;

    // ---- drawing ----
    // The harbour's map point (its graph point moved by 8, 12); null for a harbour the graph
    // lacks.
    rt::Ref<rt::Point> getHarborPointById(std::uint32_t value) const;
    // "RB", "RT", "LB" or "LT": where the target lies from the start (equal x counts as left,
    // equal y as top); "" when a harbour has no point.
    rt::String getHarborState(std::uint32_t harbor_start_id, std::uint32_t harbor_target_id) const;
    // A route line at the target's point, as long as the route and turned towards the start;
    // null without both harbours or their points.
    rt::Ref<rt::MovieClip> getRouteLine(const vo::autotrade::RouteVO& value);
    // The route's tip: profit of one run, its run time and the profit per day (0 for a run time 0).
    static rt::String routeTip(const vo::autotrade::RouteVO& value);
    // The gold route's cool-down check (its first queue entry's ordinal, 0 without one); then runs
    // when the route may be set, with autoCD as CDRequestManager::checkCDDO gives it.
    static void checkGoldRoute(const std::function<void(bool autoCD)>& then);
    void onHarborsUpdate(const rt::Value& value);
    void onRoutesUpdate(const rt::Value& value);
    // The routes a redraw draws: of the routes of one way (the same start and target harbour),
    // whose lines, sparks, take icons and change buttons lie exactly on each other, the last one
    // and the last ones with a take icon and with a change button (those on top); the others
    // could never be seen, so the redraw makes nothing for them.
    std::unordered_set<const vo::autotrade::RouteVO*> topOfTheirWays(const rt::Value& value);
    void addLine(const rt::Ref<vo::autotrade::RouteVO>& route);
    void addLineMC(const rt::Ref<vo::autotrade::RouteVO>& route);
    void addSparkLine(const rt::Ref<vo::autotrade::RouteVO>& value);
    void clearMap();
    void moveToCenter(bool flag = true);

    // ---- guide ----
    // The guide check of one harbour point of the point layer.
    void checkNavigateHarbor(const rt::Ref<rt::DisplayObject>& icon);

    // ---- state (read by tests and the layout) ----
    bool check = true;
    bool _isgoldenLineFull = false;
    bool _isHaveGold = false;
    unsigned timeOutId = 0;
    rt::Ref<rt::DisplayObjectContainer> _display;
    rt::Ref<rt::Sprite> _sailLayer, _routeLayer, _changeIconLayer, _iconLayer;
    rt::Ref<vo::autotrade::AutoTradeVO> _autoTradeVO;
    rt::Ref<display::GameTextField> _tipTextField;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<display::GameTextField> _routeNumTxt, _goldenrouteNumTxt;
    rt::Ref<components::Button> clearToken;
    rt::Ref<rt::DisplayObject> _selectDestinaPort, _selectBeginPort;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    // Every route id drawn since the module was made; none before the first route redraw.
    std::optional<std::unordered_set<std::uint32_t>> _dict;
    rt::Ref<vo::autotrade::RouteVO> _changeRouteVo;

    // The harbour of a point, the route of a line, take icon or change button (their "postInfo"
    // and "obj"); null for anything else.
    rt::Ref<vo::harbor::HarborSimpleVO> postInfo(const rt::DisplayObject* point) const;
    rt::Ref<vo::autotrade::RouteVO> obj(const rt::DisplayObject* item) const;
    // A route line's "goldRoute" flag.
    bool goldRoute(const rt::DisplayObject* line) const;

    // The alert's close (its button's label in detail) and the cool-down check's call-back.
    void CloseAlertPanelHandle(events::core::CloseEvent& e);
    void autoSetGoldenLine(bool autoCD);

protected:
    void startup() override;
    void reset() override;

private:
    void init();
    void initPositionResize(rt::Event* e = nullptr);
    void goldRouteCDChange(const rt::Value& value);
    void onWindowChange(const rt::Value& value);
    void onBrowswStateUpdate(const rt::Value& value);
    void takeAtutoTradeClick(rt::MouseEvent& e);
    void increaseBtnClickHandler(rt::Event& e);
    void changeToGoldLineOutHandler(rt::MouseEvent& e);
    void changeToGoldLineOverHandler(rt::MouseEvent& e);
    void changeToGoldLineHandler(rt::MouseEvent& e);
    void onRouteLineClick(rt::MouseEvent& e);
    void onRouteLineOver(rt::MouseEvent& e);
    void onRouteLineOut(rt::MouseEvent& e);
    void guideAutoTrade();
    void guideHandler();
    void onOverHarbor(rt::MouseEvent& e);
    void onOutHarbor(rt::MouseEvent& e);
    void onSailBtnClick(rt::MouseEvent& e);
    void clearTokenclick(rt::MouseEvent& e);

    // The change button of a route at the line end with the larger x.
    rt::Ref<rt::MovieClip> addChangeButton(const rt::Ref<vo::autotrade::RouteVO>& route, const rt::String& state);
    // The common end of both line drawings: pointer input, listeners, the tip.
    void setUpLine(const rt::Ref<rt::MovieClip>& line, const rt::Ref<vo::autotrade::RouteVO>& route);
    bool mayChange(const vo::autotrade::RouteVO& route) const;
    // Empties the route layers (lines, sparks, icons, buttons), their tweens, tips and listeners.
    void clearRoutes();
    void noPointFor(std::uint32_t harborId);
    rt::Ref<rt::Array> layoutParts() const;

    enum class Item { Line, Take, Change, Plus };
    struct LineTag {
        rt::Ref<vo::autotrade::RouteVO> route;
        Item kind = Item::Line;
        bool goldRoute = false;
    };
    // What a static drawing of a route depends on, and the items it made.
    struct Drawing {
        std::uint32_t start = 0, target = 0, profit = 0, runtime = 0;
        rt::String text;
        bool gold = false, take = false, change = false, app = false;
        bool operator==(const Drawing&) const = default;
    };
    struct Drawn {
        Drawing drawing;
        rt::Ref<rt::MovieClip> line;
        rt::Ref<rt::DisplayObject> spark{}, icon{}, plus{}, button{};  // those the route has
    };
    Drawing drawing(const vo::autotrade::RouteVO& route) const;
    // addLine and addSparkLine, or the items of the same drawing before.
    void drawStatic(const rt::Ref<vo::autotrade::RouteVO>& route, std::unordered_map<std::uint32_t, Drawn>& before);
    std::unordered_map<std::uint32_t, Drawn> _drawn;
    // The route item of that kind the event came from; null for anything else.
    rt::DisplayObject* itemOf(rt::Event& e, Item kind) const;
    // The harbour's map point, kept for the run; null without one.
    const rt::Point* mapPoint(std::uint32_t id) const;
    mutable std::unordered_map<std::uint32_t, std::optional<rt::Point>> _mapPoints;
    std::unordered_map<const rt::DisplayObject*, rt::Ref<vo::harbor::HarborSimpleVO>> _points;
    std::unordered_map<const rt::DisplayObject*, LineTag> _items;
    // The harbours without a map point, each logged once.
    world::UnplacedHarbours _unplaced;
    // Listeners of the points (gone with clearMap) and the module's own (the layers', which hear
    // the routes' items).
    rt::Connections _pointListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::autotrade

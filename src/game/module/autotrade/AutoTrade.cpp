/*
 * Draws the auto-trade scene, a draggable world map with harbour points, route lines, icons for
 * taking a finished trade and buttons for turning a route gold. Changes in the model drive the
 * drawing: new harbours clear the map and rebuild the points, and new routes redraw the lines,
 * with the items of unchanged routes put back from _drawn. Pointer events on route items are heard
 * on the layers and traced to their route through _items, while harbour points have their own
 * listeners and the map _points. Clicks open the trade window or dispatch events, and a delayed
 * guide hint may point at a harbour.
 */
#include "game/module/autotrade/AutoTrade.h"

#include <cmath>
#include <numbers>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/controls/AutoTradeController.h"
#include "game/display/GameTextField.h"
#include "game/events/autotrade/AutotradeTakeEvent.h"
#include "game/events/autotrade/ChangeSetGoldRouteEvent.h"
#include "game/events/autotrade/GetAutoTradeDataEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeWindow.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/ToolTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/module/world/HarborMapParts.h"
#include "game/module/world/NavigateManager.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/Logic.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::autotrade {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using common::Constants;
using common::lang;
using common::SceneName;
using rt::tween::TweenMax;
using utils::Initialization;
using vo::autotrade::RouteVO;
using vo::harbor::HarborSimpleVO;

RT_DEFINE_CLASS(AutoTrade, "game.module.autotrade.AutoTrade") { c.implements<IAutoTrade>().staticInstance(); }

namespace {

// A symbol of the loaded libraries by class name; a plain clip when none bears the name.
template <class T>
rt::Ref<T> symbol(const rt::String& className) {
    // The cast also fails for a symbol of another type, so the caller gets a T that is not null in
    // either case.
    if (auto made = rt::as<T>(Initialization::getInstance(className))) return made;
    return rt::make<T>();
}

rt::String idText(std::uint32_t id) { return rt::toString(rt::Value(id)); }

rt::Value tint(std::uint32_t color) {
    return rt::Value(rt::tween::props({{u"tint", color}, {u"tintAmount", 0.5}, {u"brightness", 0.5}}));
}

bool inAutoTradeScene(const rt::Ref<vo::main::MainVO>& main) {
    return main && main->nowScene() == static_cast<std::int32_t>(SceneName::AUTO_TRADE);
}

bool windowOpen(const rt::Ref<vo::main::MainVO>& main) {
    if (!main) return false;
    // nowWindow is a dynamic value, so null, undefined and whatever converts to false, such as 0
    // or an empty string, count as no open window.
    const rt::Value w = main->nowWindow();
    return !w.isNull() && !w.isUndefined() && rt::toBoolean(w);
}

// Every route of the map but the route window's placeholder (id 0).
template <class F>
void eachRoute(const rt::Value& value, F f) {
    // A value that is not a HashMap, or one without its array, gives no routes at all, so callers
    // may pass a null model value.
    const auto map = value.as<utils::HashMap>();
    if (!map || !map->arr()) return;
    for (const rt::Value& v : map->arr()->items())
        if (auto route = v.as<RouteVO>(); route && route->id != 0) f(route);
}

// Stops every tween on the container's descendants (sparks, masks, bobbing points).
void killTweensBelow(const rt::Ref<rt::Sprite>& layer) {
    // The container's own tweens are left running. onRoutesUpdate therefore stops those of a
    // removed item itself before it calls this for what lies inside the item.
    if (!layer) return;
    for (int i = 0; i < layer->numChildren(); ++i) {
        const auto child = layer->getChildAt(i);
        TweenMax::killTweensOf(child);
        if (auto inner = rt::as<rt::Sprite>(child)) killTweensBelow(inner);
    }
}

}  // namespace

// The name alone is set here; the scene is built by init, which onCreated runs.
AutoTrade::AutoTrade(Token) { setName(u"autoTradeScene"); }

void AutoTrade::onCreated(Token) { init(); }

// The bobbing points and sparks stop with the map.
AutoTrade::~AutoTrade() {
    killTweensBelow(_sailLayer);
    killTweensBelow(_routeLayer);
}

// ---------------------------------------------------------------------------------------------
// Making, showing, hiding

void AutoTrade::init() {
    AutoTradeWindow::getInstance();
    mvc::control::FrontController::install<controls::AutoTradeController>();

    const ui::Layout harbour(Constants::UIC_MAIN_HARBOR());
    const ui::Layout autoTrade(Constants::UIC_AUTOTRADE());
    _display = world::worldMapView();
    _display->setName(u"display");
    addChild(_display);
    const auto layer = [this](const char16_t* name) {
        auto s = rt::make<rt::Sprite>();
        s->setName(name);
        _display->addChild(s);
        return s;
    };
    // A later child is drawn above an earlier one, so the order of these four calls is the
    // stacking order: lines lowest, then harbour points, then change buttons, with the take icons
    // on top.
    _routeLayer = layer(u"routeLayer");
    _sailLayer = layer(u"sailLayer");
    _changeIconLayer = layer(u"changeIconLayer");
    _iconLayer = layer(u"iconLayer");
    // The routes' items are heard on their layers (their events bubble there), so a redraw adds
    // and drops no listener.
    _listeners.on(*_routeLayer, rt::MouseEvent::CLICK, this, &AutoTrade::onRouteLineClick);
    _listeners.on(*_routeLayer, rt::MouseEvent::MOUSE_OVER, this, &AutoTrade::onRouteLineOver);
    _listeners.on(*_routeLayer, rt::MouseEvent::MOUSE_OUT, this, &AutoTrade::onRouteLineOut);
    // The icon layer holds plus buttons as well as take icons, so the handler checks the kind of
    // the item that was hit. The handlers of the other layers make the same check through itemOf.
    _listeners.on(*_iconLayer, rt::MouseEvent::CLICK, this, &AutoTrade::takeAtutoTradeClick);
    _listeners.on(*_changeIconLayer, rt::MouseEvent::CLICK, this, &AutoTrade::changeToGoldLineHandler);
    _listeners.on(*_changeIconLayer, rt::MouseEvent::MOUSE_OVER, this, &AutoTrade::changeToGoldLineOverHandler);
    _listeners.on(*_changeIconLayer, rt::MouseEvent::MOUSE_OUT, this, &AutoTrade::changeToGoldLineOutHandler);

    _main = model::MainModelLocator::getInstance()->main;

    _tipTextField = rt::make<display::GameTextField>();
    _tipTextField->setName(u"tipTextField");
    _tipTextField->setSize(16);
    addChild(_tipTextField);

    const auto marker = [&](const char16_t* name) {
        rt::Ref<rt::DisplayObject> view = harbour.view(name, *this, name);
        // A layout without a picture for the marker still yields an empty sprite at its place.
        // onBrowswStateUpdate and onSailBtnClick rely on that, as they switch the markers'
        // visibility without a null test.
        if (!view) view = harbour.place(rt::make<rt::Sprite>(), name, *this, name);
        return view;
    };
    _selectBeginPort = marker(u"selectBeginPort");
    _selectDestinaPort = marker(u"selectDestinaPort");

    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    _autoTradeVO = model::AutoTradeModelLocator::getInstance()->autoTrade;
    _bindings.setter(_main, u"harborsVO", this, &AutoTrade::onHarborsUpdate);
    _bindings.setter(_main, u"nowWindow", this, &AutoTrade::onWindowChange);
    // The cool-down model comes with the first reply that carries it.
    if (coolDown) _bindings.setter(coolDown, u"gold_route", this, &AutoTrade::goldRouteCDChange);
    _bindings.setter(_autoTradeVO, u"routes", this, &AutoTrade::onRoutesUpdate);
    _bindings.setter(_autoTradeVO, u"browswState", this, &AutoTrade::onBrowswStateUpdate);

    _routeNumTxt = autoTrade.place(rt::make<display::GameTextField>(), u"routeNumTxt", *this, u"routeNumTxt");
    _goldenrouteNumTxt =
        autoTrade.place(rt::make<display::GameTextField>(), u"goldenrouteNumTxt", *this, u"goldenrouteNumTxt");
    const double scale = AppConfig::guss();
    // The two text fields are converted so that the list has one element type together with the
    // markers.
    for (const rt::Ref<rt::DisplayObject>& part : {rt::Ref<rt::DisplayObject>(_goldenrouteNumTxt),
                                                    rt::Ref<rt::DisplayObject>(_routeNumTxt), _selectBeginPort,
                                                    _selectDestinaPort}) {
        part->setScaleX(scale);
        part->setScaleY(scale);
    }
    const auto& config = CommonNew::config();
    // Until a configuration is there, the button is made with a null style.
    const rt::Value style = config ? config->getStyle(autoTrade.entry(u"clearToken").key(u"style")) : rt::null;
    clearToken = autoTrade.place(rt::make<components::Button>(style, u""), u"clearToken", *this, u"clearToken");

    // The first placing and a later stage resize take the same path; the event is not read, so
    // null will do here.
    initPositionResize(nullptr);
    _listeners.add(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, u"resize",
                   [this](rt::Event& e) { initPositionResize(&e); });
}

void AutoTrade::startup() {
    Module::startup();
    Common::ui()->startMapDrag(_display);
    moveToCenter(true);
    // Hidden before the data is asked for. The routes are not drawn here either: that happens in
    // onRoutesUpdate, when the model's routes change.
    clearToken->setVisible(false);
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_AUTOTRADE,
                                                    rt::make<events::autotrade::GetAutoTradeDataEvent>());
    // init binds gold_route only if the cool-down model existed by then, so the count the model
    // holds now is shown directly here.
    if (const auto& coolDown = model::MainModelLocator::getInstance()->coolDown)
        goldRouteCDChange(rt::Value(coolDown->gold_route()));
    // Connected per showing and taken off again in reset, unlike the layer listeners, which init
    // connects once.
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &AutoTrade::clearTokenclick);
}

void AutoTrade::reset() {
    Module::reset();
    Common::ui()->stopMapDrag(_display);
    check = true;
    // This takes the points and the route items away but leaves _dict alone, so routes already met
    // are later drawn at once and not revealed a second time.
    clearMap();
    _autoTradeVO->browswState(0);
    // The tab may not have been made yet. If it has, the start harbour picked in it is dropped, so
    // that the next visit does not begin with an old choice.
    if (const auto tab = AutoTradeTab::instance()) {
        tab->currentStartHarbor(nullptr);
        tab->harbor_id = 0;
    }
    _listeners.off(*clearToken, rt::MouseEvent::CLICK, this, &AutoTrade::clearTokenclick);
    moveToCenter(false);
}

rt::Ref<rt::Array> AutoTrade::layoutParts() const {
    return rt::make<rt::Array>(std::initializer_list<rt::Value>{
        _display, _sailLayer, _routeLayer, _changeIconLayer, _iconLayer, _selectBeginPort, _selectDestinaPort,
        _routeNumTxt, _goldenrouteNumTxt, clearToken});
}

void AutoTrade::initPositionResize(rt::Event*) {
    common::UIPositionManager::getInstance()->initAutoTradeHandler(layoutParts());
    // init and a resize may both come while another scene is showing, and the map must not become
    // draggable then.
    if (inAutoTradeScene(_main))
        Common::ui()->startMapDrag(_display);
    moveToCenter(false);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_display);
    // The hint is placed at stage coordinates, which a resize makes stale, so it is armed again
    // and a new wait begins.
    check = true;
    guideAutoTrade();
}

// Puts the map where the player's current harbour is in view. With flag set it does so just when
// this scene is the current one; with false it moves the map in whatever scene. Without a main
// model, a current harbour or a point for it, the map stays where it is.
void AutoTrade::moveToCenter(bool flag) {
    if (!_main || !_main->harbor()) return;
    const std::uint32_t id = _main->harbor()->harbor_id;
    if (flag && !inAutoTradeScene(_main)) return;
    if (id == 0 || !_sailLayer) return;
    const auto p = world::NavigateManager::getInstance()->getHarborMovePointInSmallWorld(
        id, rt::Value(rt::Ref<rt::Object>(_display)));
    if (!p) return;
    // A tween of no duration sets the position at once.
    TweenMax::to(_display, 0, {{u"x", p->x}, {u"y", p->y}});
}

// ---------------------------------------------------------------------------------------------
// Harbour points and route geometry

void AutoTrade::noPointFor(std::uint32_t harborId) { _unplaced.note(this, u"no map point for the harbour", harborId); }

// Gives the harbour's point on this map, or null when the graph has none. Callers keep the pointer
// from one call while they make the next, which may add an entry, so _mapPoints has to be a
// container whose elements stay in place as it grows, such as std::unordered_map; a flat map would
// leave them dangling.
const rt::Point* AutoTrade::mapPoint(std::uint32_t id) const {
    // The graph is the run's; each harbour's point is asked of it once.
    auto found = _mapPoints.find(id);
    if (found == _mapPoints.end()) {
        const auto p = world::NavigateManager::getInstance()->getHarborPoint(id);
        // The point is shifted by 8 and 12, so (100, 200) in the graph becomes (108, 212) here. A
        // missing point is stored too, as an empty optional, so it is not asked for again.
        found = _mapPoints.emplace(id, p ? std::optional<rt::Point>(rt::Point(p->x + 8, p->y + 12)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

rt::Ref<rt::Point> AutoTrade::getHarborPointById(std::uint32_t value) const {
    const auto* p = mapPoint(value);
    // A new point is made, so that a caller who changes it leaves the cached one as it was.
    return p ? rt::make<rt::Point>(p->x, p->y) : nullptr;
}

// Tells in two letters where the target lies as seen from the start: R or L, then B or T, with y
// growing downwards. From (100, 100) to (300, 50) it is "RT", and the way back is "LB". Equal x
// counts as L and equal y as T; an unplaced harbour gives the empty string.
rt::String AutoTrade::getHarborState(std::uint32_t harbor_start_id, std::uint32_t harbor_target_id) const {
    const auto* s = mapPoint(harbor_start_id);
    const auto* t = mapPoint(harbor_target_id);
    if (!s || !t) return u"";
    if (t->x > s->x) return s->y < t->y ? u"RB" : u"RT";
    return s->y < t->y ? u"LB" : u"LT";
}

void AutoTrade::onHarborsUpdate(const rt::Value& value) {
    // The route items go as well, though this method draws none; they come back through
    // onRoutesUpdate.
    clearMap();
    const auto harbors = value.as<vo::harbor::HarborsVO>();
    if (!harbors || !harbors->harborHashMap || !harbors->harborHashMap->arr()) return;
    const auto& own = _main ? _main->harbor() : nullptr;
    const auto& rows = harbors->harborHashMap->arr()->items();
    // The points of one harbour lie on each other: only the last one (on top) is made, so the map
    // holds at most one point per harbour of the graph, however long the list.
    std::unordered_map<std::uint32_t, std::size_t> shownRow;
    // The first pass notes the last row of each placed harbour, and the second makes a point for
    // just that row. With the ids 7, 9, 7 the map ends as 7 at row 2 and 9 at row 1, so row 0 is
    // skipped and the points are made in the order 9, 7.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto harbor = rows[i].as<HarborSimpleVO>()) {
            if (mapPoint(harbor->harbor_id))
                shownRow[harbor->harbor_id] = i;
            else
                noPointFor(harbor->harbor_id);
        }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto harbor = rows[i].as<HarborSimpleVO>();
        if (!harbor) continue;
        const auto shown = shownRow.find(harbor->harbor_id);
        if (shown == shownRow.end() || shown->second != i) continue;
        // Not null here: shownRow holds only harbours for which mapPoint found a point.
        const auto* p = mapPoint(harbor->harbor_id);
        auto point = world::harborPointView();
        point->setName(u"harbor_" + idText(harbor->harbor_id));
        _sailLayer->addChild(point);
        world::showName(*world::postName(*point), harbor->title);
        // The key is a bare pointer, and the layer is what keeps the point alive, so clearMap
        // empties both together.
        _points[point.get()] = harbor;
        point->setX(p->x);
        point->setY(p->y);
        // The player's own harbour glows, changes colour and bobs without end. The position must
        // be set before this, because the string "-5" is a relative value to the tween: a point
        // placed at y 200 swings between 200 and 195.
        if (own && harbor->harbor_id == own->harbor_id) {
            TweenMax::to(point, 1,
                         {{u"glowFilter", rt::Value(utils::glow::attentionVars(1))},
                          {u"yoyo", true},
                          {u"repeat", -1}});
            TweenMax::to(point, 1,
                         {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xE04E05}, {u"tintAmount", 0.5}}))},
                          {u"yoyo", true},
                          {u"repeat", -1}});
            TweenMax::to(point, 1, {{u"y", u"-5"}, {u"yoyo", true}, {u"repeat", -1}, {u"ease", rt::tween::Sine::easeIn}});
        }
        // The point then takes the pointer as one piece. Otherwise moving between its inner parts
        // would send new over and out events and restart the hover effect.
        point->setMouseChildren(false);
        point->setButtonMode(true);
        if (auto btn = rt::as<rt::Sprite>(point->getChildByName(u"btn"))) {
            point->setHitArea(btn);
        } else if (point->width() == 0) {
            // A point without a picture still takes the pointer over its marker's area.
            point->graphics()->beginFill(0, 0);
            point->graphics()->drawRect(-12, -12, 24, 24);
            point->graphics()->endFill();
        }
        // These go into a group of their own, so that clearMap can drop them with the points and
        // leave the layer listeners in _listeners connected.
        _pointListeners.on(*point, rt::MouseEvent::MOUSE_OVER, this, &AutoTrade::onOverHarbor);
        _pointListeners.on(*point, rt::MouseEvent::MOUSE_OUT, this, &AutoTrade::onOutHarbor);
        _pointListeners.on(*point, rt::MouseEvent::CLICK, this, &AutoTrade::onSailBtnClick);
    }
}

// Makes the line of a route without adding it to a layer, or returns null when it cannot be
// placed. An id of 0 is passed over silently, while a harbour without a map point is noted; if
// both lack one, the start is the one noted.
rt::Ref<rt::MovieClip> AutoTrade::getRouteLine(const RouteVO& value) {
    if (value.harbor_start_id == 0 || value.harbor_target_id == 0) return nullptr;
    const auto* s = mapPoint(value.harbor_start_id);
    const auto* t = mapPoint(value.harbor_target_id);
    if (!s || !t) {
        noPointFor(!s ? value.harbor_start_id : value.harbor_target_id);
        return nullptr;
    }
    auto line = symbol<rt::MovieClip>(u"ui.view.LineImg");
    if (line->width() == 0) {
        // Without the picture the line is a plain stroke one pixel long, as the picture is.
        line->graphics()->beginFill(0xFFFFFF, 1);
        line->graphics()->drawRect(0, -2, 1, 4);
        line->graphics()->endFill();
    }
    // The line is anchored at the target and runs back to the start. For a target at (100, 100)
    // and a start at (400, 500) the differences are 300 and 400, so the angle is about 53.1
    // degrees and the length 500.
    const double angle = std::atan2(s->y - t->y, s->x - t->x) * 180 / std::numbers::pi;
    const double length = std::hypot(t->x - s->x, t->y - s->y);
    // The width first, while the line is unrotated (what two tweens of no duration would set).
    line->setWidth(length);
    line->setRotation(angle);
    line->setX(t->x);
    line->setY(t->y);
    // Set through colorTransform because the hover handlers tween that same property, and the out
    // handler returns a gold line to this colour.
    if (value.is_gold_route) TweenMax::to(line, 0, {{u"colorTransform", tint(0xFFCC00)}});
    return line;
}

// Hands the gold-route cool-down to the shared check together with the callback that takes the
// autoCD answer. Without a cool-down model the time left is given as 0.
void AutoTrade::checkGoldRoute(const std::function<void(bool autoCD)>& then) {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    const auto goldRoute = coolDown ? coolDown->gold_route() : nullptr;
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"200532"), goldRoute, goldRoute ? goldRoute->left_time : 0,
                                                       vo::main::CoolDownSimpleVO::GOLD_ROUTE,
                                                       vo::main::firstQueueOrdinal(goldRoute), then, true);
}

rt::String AutoTrade::routeTip(const RouteVO& value) {
    // The conversion to double keeps the division from being done in whole numbers, and a runtime
    // of 0 gives 0 instead of a division by zero. A profit of 100 in 7000 seconds comes to 1234.28
    // a day, shown as 1234.
    const double perDay = value.runtime == 0 ? 0 : std::floor(double(value.profit) / value.runtime * 86400);
    return lang(u"200502") + rt::toString(rt::Value(value.profit)) + u"\n " + lang(u"200503") +
           utils::GameFormat::getTimeStringBySecond(rt::toInt32(rt::Value(value.runtime))) + u"\n " + lang(u"200523") +
           rt::toString(rt::Value(perDay));
}

// A route can be turned gold if it is neither gold already nor waiting to be taken, and the player
// has vip 6 or more or a gold route was met. During a redraw _isHaveGold changes as the list is
// walked, so order counts: with vip 3 and the routes plain, gold, plain, the first gets no button
// and the last does.
bool AutoTrade::mayChange(const RouteVO& route) const {
    if (route.is_allow_take || route.is_gold_route) return false;
    const auto role = _main ? _main->role() : nullptr;
    return (role && role->vip >= 6) || _isHaveGold;
}

rt::Ref<rt::MovieClip> AutoTrade::addChangeButton(const rt::Ref<RouteVO>& route, const rt::String& state) {
    // The button goes to whichever end lies further right: the target for the R states, the start
    // for the others. With state "RT" and a target at (300, 150) it is placed at (280, 60).
    const bool right = state == u"RT" || state == u"RB";
    const auto* p = mapPoint(right ? route->harbor_target_id : route->harbor_start_id);
    if (!p) return nullptr;
    auto button = symbol<rt::MovieClip>(u"ui.btn.UpBtn");
    button->setName(u"change_" + idText(route->id));
    _changeIconLayer->addChild(button);
    // The item must be entered here, or itemOf would not know the button and its clicks and hovers
    // would be ignored.
    _items[button.get()] = {route, Item::Change, route->is_gold_route};
    button->setButtonMode(true);
    button->setMouseChildren(false);
    utils::ToolTipUtil::bind(button, lang(u"9200124"));
    // The resting look; the over handler raises it to 1 and the out handler brings it back to this
    // same value.
    button->setAlpha(0.6);
    button->setX(p->x - 20);
    button->setY(p->y - 90);
    return button;
}

void AutoTrade::setUpLine(const rt::Ref<rt::MovieClip>& line, const rt::Ref<RouteVO>& route) {
    line->setName(u"route_" + idText(route->id));
    // Needed for the lookup in itemOf: an event's target must be the line itself, since its inner
    // parts are not in _items.
    line->setMouseChildren(false);
    line->setButtonMode(true);
    _items[line.get()] = {route, Item::Line, route->is_gold_route};
    // The tip is made when shown.
    utils::ToolTipUtil::bind(line, u"", [route] { return routeTip(*route); });
}

// Draws a route at once, with its take icon and change button where they apply. It leaves the
// spark to addSparkLine, and a route whose line cannot be made gets no items at all.
void AutoTrade::addLine(const rt::Ref<RouteVO>& route) {
    const auto line = getRouteLine(*route);
    if (!line) return;
    // Both points exist, since getRouteLine returned a line.
    const auto* s = mapPoint(route->harbor_start_id);
    const auto* t = mapPoint(route->harbor_target_id);
    Drawn drawn;
    // Taken before the items are made, so that the button below follows the same answer from
    // mayChange that is stored for the next comparison.
    drawn.drawing = drawing(*route);
    drawn.line = line;
    if (route->is_allow_take) {
        auto icon = symbol<rt::MovieClip>(u"ui.icon.$Icon");
        drawn.icon = icon;
        icon->setName(u"take_" + idText(route->id));
        _iconLayer->addChild(icon);
        icon->setButtonMode(true);
        icon->setMouseChildren(false);
        _items[icon.get()] = {route, Item::Take, route->is_gold_route};
        // Halfway along the line: for ends at (100, 200) and (300, 100) the icon is at (200, 150).
        icon->setX((s->x + t->x) / 2);
        icon->setY((s->y + t->y) / 2);
        // In the app the text is opened by a tap on a small plus button beside the icon; elsewhere
        // it is a tooltip of the icon. The plus button may not be made, in which case the route is
        // drawn without it.
        if (AppConfig::isApp()) {
            const rt::String text = route->text;
            if (auto plus = common::AppManager::getInstance()->addIncreaseBtnHandler(
                    *_iconLayer, icon->x() + 12, icon->y() - 19,
                    [weak = rt::weakly(this, &AutoTrade::increaseBtnClickHandler)](rt::Event& e) { weak(e); })) {
                plus->setName(u"increase_" + idText(route->id));
                drawn.plus = plus;
                _items[plus.get()] = {route, Item::Plus, route->is_gold_route};
            }
        } else {
            utils::ToolTipUtil::bind(icon, utils::Logic::changeEnterFlagToHtmlText(route->text));
        }
    }
    if (drawn.drawing.change)
        drawn.button = addChangeButton(route, getHarborState(route->harbor_start_id, route->harbor_target_id));
    _routeLayer->addChild(line);
    setUpLine(line, route);
    // Must be stored before addSparkLine runs for this route, because that method writes the spark
    // into this entry.
    _drawn[route->id] = std::move(drawn);
}

// Gathers what the look of a route depends on. drawStatic reuses old items when two of these are
// equal, so a new property that affects the drawing has to be added here, or outdated items would
// be put back. Profit and runtime are included because a reused line's tip still reads the earlier
// RouteVO.
AutoTrade::Drawing AutoTrade::drawing(const RouteVO& route) const {
    return {route.harbor_start_id, route.harbor_target_id, route.profit,  route.runtime,
            route.text,            route.is_gold_route,    route.is_allow_take, mayChange(route), AppConfig::isApp()};
}

// Puts a route's old items back if it would be drawn the same way, and makes new ones otherwise.
// Old items that do not fit stay in the caller's list without a parent, and onRoutesUpdate stops
// their tweens.
void AutoTrade::drawStatic(const rt::Ref<RouteVO>& route, std::unordered_map<std::uint32_t, Drawn>& before) {
    const auto found = before.find(route->id);
    if (found == before.end() || !found->second.line || !(found->second.drawing == drawing(*route))) {
        addLine(route);
        addSparkLine(route);
        return;
    }
    // Drawn the same way before: its items go back in their order, its spark running on.
    Drawn d = std::move(found->second);
    // Its contents have been moved out, so the entry goes; a second route with the same id is then
    // drawn anew.
    before.erase(found);
    if (d.icon) {
        _iconLayer->addChild(d.icon);
        // _items was emptied before the redraw. Entering the item again also ties it to the new
        // RouteVO, which the click handlers will read.
        _items[d.icon.get()] = {route, Item::Take, route->is_gold_route};
    }
    if (d.plus) {
        _iconLayer->addChild(d.plus);
        _items[d.plus.get()] = {route, Item::Plus, route->is_gold_route};
    }
    if (d.button) {
        _changeIconLayer->addChild(d.button);
        _items[d.button.get()] = {route, Item::Change, route->is_gold_route};
    }
    _routeLayer->addChild(d.line);
    _items[d.line.get()] = {route, Item::Line, route->is_gold_route};
    // Added after the line, as in a fresh drawing, so that the spark runs above it.
    if (d.spark) _routeLayer->addChild(d.spark);
    _drawn[route->id] = std::move(d);
}

// Draws a route not met before by uncovering its line from start to target, after which the spark
// sets off. Nothing is stored in _drawn, so the next update finds no old items for this route and
// drawStatic makes lasting ones.
void AutoTrade::addLineMC(const rt::Ref<RouteVO>& route) {
    const auto line = getRouteLine(*route);
    if (!line) return;
    auto lineLayer = rt::make<rt::Sprite>();
    // This shuts out the holder alone; the line inside it still takes the pointer and is the
    // target of its events.
    lineLayer->setMouseEnabled(false);
    lineLayer->setName(u"line_" + idText(route->harbor_start_id) + u"_" + idText(route->harbor_target_id));
    _routeLayer->addChild(lineLayer);
    lineLayer->addChild(line);
    auto mask = rt::make<rt::Sprite>();
    mask->setName(u"mask");
    mask->graphics()->beginFill(0xFF0000, 1);
    // One pixel wide, so that the tween can stretch it to the wanted width, and 20 higher than the
    // line, which leaves a margin above and below.
    mask->graphics()->drawRect(0, 0, 1, line->height() + 20);
    mask->graphics()->endFill();
    lineLayer->addChild(mask);

    // The line is already rotated, so w and h are the extents of its bounding box and not its
    // length: about 300 and 400 for a line of length 500 between (100, 100) and (400, 500). x and
    // y are the target's point.
    const double x = line->x(), y = line->y(), w = line->width(), h = line->height();
    const double duration = w / REVEAL_SPEED;
    const rt::String state = getHarborState(route->harbor_start_id, route->harbor_target_id);
    // The mask begins at the start harbour's side. In the L states the start is to the right, at x
    // + w, and the turn by 180 degrees makes the mask grow leftwards and reach upwards; in the R
    // states it is at x - w and the mask grows rightwards and reaches down. With target (100, 100)
    // and start (400, 500), state "LT", it stands near (400, 500) and opens towards the target.
    if (state == u"LT") {
        mask->setX(x + w), mask->setY(y + h), mask->setRotation(180);
    } else if (state == u"LB") {
        mask->setX(x + w), mask->setY(y + 10), mask->setRotation(180);
    } else if (state == u"RT") {
        mask->setX(x - w), mask->setY(y - 10), mask->setRotation(0);
    } else {
        mask->setX(x - w), mask->setY(y - h), mask->setRotation(0);
    }
    // The mask ends 20 wider than the line, so the far end is fully uncovered. If the routes
    // change while this runs, onRoutesUpdate stops the tween, the callback does not come, and
    // drawStatic adds the spark itself.
    TweenMax::fromTo(mask, duration, {{u"width", 0}},
                     {{u"width", w + 20},
                      {u"delay", REVEAL_DELAY},
                      {u"ease", rt::tween::Linear::easeNone},
                      {u"onComplete", rt::tween::Callback(rt::weakly(this, [this, route] { addSparkLine(route); }))}});
    if (mayChange(*route)) addChangeButton(route, state);
    line->setMask(mask);
    setUpLine(line, route);
}

// Sends a spark from the start to the target and back without end. It repeats the checks on ids
// and points because it is also called when addLine made nothing, and later from the reveal's
// callback.
void AutoTrade::addSparkLine(const rt::Ref<RouteVO>& value) {
    if (!value || value->harbor_start_id == 0 || value->harbor_target_id == 0) return;
    const auto* s = mapPoint(value->harbor_start_id);
    const auto* t = mapPoint(value->harbor_target_id);
    if (!s || !t) return;
    auto spark = symbol<rt::Sprite>(u"mainUI.view.autoLineView");
    spark->setName(u"spark_" + idText(value->id));
    // The spark runs above the line and would otherwise catch clicks and hovers meant for it.
    spark->setMouseEnabled(false);
    spark->setMouseChildren(false);
    _routeLayer->addChild(spark);
    // Kept with the route's other items so that a redraw can put it back in mid-run. A route that
    // was just revealed has no entry, and its spark is then held by the layer alone.
    if (auto it = _drawn.find(value->id); it != _drawn.end() && it->second.line && !it->second.spark)
        it->second.spark = spark;
    spark->setX(s->x);
    spark->setY(s->y);
    auto path = rt::make<rt::Array>();
    path->push(rt::Value(rt::tween::props({{u"x", t->x}, {u"y", t->y}})));
    // The time grows with the distance, so sparks run at the same speed on short and long routes.
    // A path of one point is a straight line, and orientToBezier turns the spark along it.
    TweenMax::to(spark, std::hypot(t->x - s->x, t->y - s->y) / SPARK_SPEED,
                 {{u"bezier", rt::Value(path)},
                  {u"orientToBezier", true},
                  {u"yoyo", true},
                  {u"repeat", -1},
                  {u"ease", rt::tween::Linear::easeNone}});
}

void AutoTrade::clearRoutes() {
    // The items' tip bindings go with the items; their pointer input is heard on the layers.
    for (const auto& layer : {_routeLayer, _iconLayer, _changeIconLayer}) killTweensBelow(layer);
    // The keys are bare pointers and the layers keep the items alive, so the maps are emptied
    // along with them. A stale key could match a later object at the same address. The tweens were
    // stopped first, while the items could still be reached through the layers.
    _items.clear();
    _drawn.clear();
    for (const auto& layer : {_routeLayer, _iconLayer, _changeIconLayer})
        com::norrik::utils::MyDisplayObject::removeAllChildren(layer);
}

// Picks the routes worth drawing when several run the same way and would cover each other. If 11,
// 12 and 13 all lead from 3 to 5, only 11 has a take icon and none may change, then 13 is kept for
// its line and 11 for its icon, and 12 is left out. _isHaveGold must be false on entry.
std::unordered_set<const RouteVO*> AutoTrade::topOfTheirWays(const rt::Value& value) {
    // Per way (start and target harbour): the last route, the last with a take icon and the last
    // with a change button, with the gold flag as the redraw meets it.
    struct Top {
        const RouteVO *line = nullptr, *take = nullptr, *change = nullptr;
    };
    std::unordered_map<std::uint64_t, Top> ways;
    eachRoute(value, [&](const rt::Ref<RouteVO>& route) {
        if (route->is_gold_route) _isHaveGold = true;
        // The start takes the upper 32 bits and the target the lower, so 3 to 5 and 5 to 3 are
        // different ways.
        Top& top = ways[(std::uint64_t(route->harbor_start_id) << 32) | route->harbor_target_id];
        top.line = route.get();
        if (route->is_allow_take) top.take = route.get();
        if (mayChange(*route)) top.change = route.get();
    });
    // The caller walks the same list again and must begin with the flag down, or its answers from
    // mayChange would differ from the ones used here.
    _isHaveGold = false;
    std::unordered_set<const RouteVO*> shown;
    for (const auto& [way, top] : ways)
        for (const RouteVO* r : {top.line, top.take, top.change})
            if (r) shown.insert(r);
    return shown;
}

// Redraws the routes in three steps: empty the layers while holding on to their items, draw the
// chosen routes with old items where they fit, then stop the tweens of what was not put back. The
// counts in the text cover undrawn routes too.
void AutoTrade::onRoutesUpdate(const rt::Value& value) {
    _isHaveGold = false;
    const auto role = _main ? _main->role() : nullptr;
    const auto peerage = role ? role->peerage() : nullptr;
    // The layers are emptied; a route drawn at once before, and the same way now, gets its items
    // back (they are made once), and the tweens of what is not drawn again are stopped below.
    std::vector<rt::Ref<rt::DisplayObject>> before;
    for (const auto& layer : {_routeLayer, _iconLayer, _changeIconLayer}) {
        // The list holds references, which keeps the items alive once the layers let go of them.
        for (int i = 0; i < layer->numChildren(); ++i) before.push_back(layer->getChildAt(i));
        com::norrik::utils::MyDisplayObject::removeAllChildren(layer);
    }
    auto drawnBefore = std::move(_drawn);
    // A map that was moved from is in an unspecified state, so it is cleared before it is filled
    // again.
    _drawn.clear();
    _items.clear();
    std::uint32_t n = 0, g = 0;
    // On the first update the routes are drawn at once; later, an id not met before is revealed.
    // If 4 and 5 come first and then 4, 5 and 9, only 9 goes through addLineMC.
    const bool first = !_dict;
    if (first) _dict.emplace();
    const auto shown = topOfTheirWays(value);
    eachRoute(value, [&](const rt::Ref<RouteVO>& route) {
        if (route->is_gold_route) {
            _isHaveGold = true;
            ++g;
        }
        if (shown.count(route.get())) {
            if (first || _dict->contains(route->id)) drawStatic(route, drawnBefore);
            else addLineMC(route);
        }
        // Entered even if the route is hidden under another, so it will not be revealed as new
        // when it later comes to the top.
        _dict->insert(route->id);
        ++n;
    });
    for (const auto& gone : before) {
        // An item with a parent was put back by drawStatic, and its tweens, such as the spark's
        // run, must go on.
        if (gone->parent()) continue;
        TweenMax::killTweensOf(gone);
        if (auto inner = rt::as<rt::Sprite>(gone)) killTweensBelow(inner);
    }
    const std::uint32_t limit = peerage ? peerage->max_traderoute : 0;
    _routeNumTxt->setText(utils::StringUtil::substitute(lang(u"200526"), n, limit));
    // Stored as well as used here, because goldRouteCDChange hides the button on the same ground
    // when the cool-down changes.
    _isgoldenLineFull = g == limit;
    if (_isgoldenLineFull) clearToken->setVisible(false);
    guideAutoTrade();
}

// Takes down points and routes together. Once the points are gone guideAutoTrade starts no timer,
// and one already running finds nothing to check.
void AutoTrade::clearMap() {
    killTweensBelow(_sailLayer);
    _pointListeners.clear();
    _points.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_sailLayer);
    clearRoutes();
}

// Gives null for a pointer that is no harbour point, null itself included, so handlers can pass an
// event's target on without testing it.
rt::Ref<HarborSimpleVO> AutoTrade::postInfo(const rt::DisplayObject* point) const {
    const auto it = _points.find(point);
    return it == _points.end() ? nullptr : it->second;
}

// Accepts null too, which lets handlers pass it the result of itemOf directly and make one check
// on the route.
rt::Ref<RouteVO> AutoTrade::obj(const rt::DisplayObject* item) const {
    const auto it = _items.find(item);
    return it == _items.end() ? nullptr : it->second.route;
}

// Reads the event's target and not its current target, since the listener sits on the layer. Null
// is returned for an unknown object and for an item of another kind.
rt::DisplayObject* AutoTrade::itemOf(rt::Event& e, Item kind) const {
    auto* target = e.targetAs<rt::DisplayObject>();
    const auto it = _items.find(target);
    return it != _items.end() && it->second.kind == kind ? target : nullptr;
}

bool AutoTrade::goldRoute(const rt::DisplayObject* line) const {
    // The flag is the one entered when the item was last drawn, so it matches the colour the line
    // has on screen.
    const auto it = _items.find(line);
    return it != _items.end() && it->second.goldRoute;
}

// ---------------------------------------------------------------------------------------------
// Model handlers

void AutoTrade::goldRouteCDChange(const rt::Value& value) {
    // Called by the binding and directly by startup. The model is kept for clearTokenclick, which
    // passes it on with the purchase; a value of another type changes nothing.
    const auto coolDown = value.as<vo::main::CoolDownSimpleVO>();
    if (!coolDown) return;
    _coolDownSimpleVO = coolDown;
    _goldenrouteNumTxt->setText(utils::StringUtil::substitute(lang(u"200527"), coolDown->tokens));
    // The text has to be set first, because the button is placed 10 pixels after its measured
    // width.
    if (coolDown->tokens == 0) clearToken->setX(_goldenrouteNumTxt->x() + _goldenrouteNumTxt->textWidth() + 10);
    if (_isgoldenLineFull) clearToken->setVisible(false);
}

void AutoTrade::onBrowswStateUpdate(const rt::Value& value) {
    const std::uint32_t state = rt::toUint32(value);
    // State 1 shows the start marker and state 2 the target marker. State 0 empties the tip but
    // leaves both markers as they are; onSailBtnClick hides them.
    if (state == 1) {
        _selectBeginPort->setVisible(true);
        _selectDestinaPort->setVisible(false);
    } else if (state == 2) {
        _selectBeginPort->setVisible(false);
        _selectDestinaPort->setVisible(true);
    } else if (state == 0) {
        _tipTextField->setText(u"");
    }
    common::AppManager::getInstance()->initNavigateOperationHandler();
}

void AutoTrade::onWindowChange(const rt::Value&) {
    // Opening or closing a window arms the hint again, but the wait for it begins only once no
    // window is open.
    check = true;
    if (windowOpen(_main)) {
        if (_main->nowPanelName() == common::WindowName::AUTO_TRADE_TAB) _tipTextField->setVisible(false);
    } else {
        _tipTextField->setVisible(true);
        guideAutoTrade();
    }
}

// ---------------------------------------------------------------------------------------------
// Pointer handlers

void AutoTrade::onOverHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<rt::MovieClip>();
    if (!raw) return;
    const auto point = raw->self<rt::MovieClip>();
    // The icon is pressed down by 2 here and lifted by 2 in onOutHarbor, so the two handlers must
    // stay paired, with the same early return for the app.
    if (auto icon = point->getChildByName(u"btnIcon")) icon->setY(icon->y() + 2);
    TweenMax::to(point, 0.2, {{u"glowFilter", rt::Value(utils::glow::pointVars(1))}});
    if (const auto harbor = postInfo(raw)) navigate::HarborToolTip::getInstance()->setData(harbor);
}

void AutoTrade::onOutHarbor(rt::MouseEvent& e) {
    if (AppConfig::isApp()) return;
    auto* raw = e.currentTargetAs<rt::MovieClip>();
    if (!raw) return;
    const auto point = raw->self<rt::MovieClip>();
    if (auto icon = point->getChildByName(u"btnIcon")) icon->setY(icon->y() - 2);
    TweenMax::to(point, 0.2, {{u"glowFilter", rt::Value(utils::glow::pointVars(0))}});
    navigate::HarborToolTip::getInstance()->removeEvent();
}

void AutoTrade::onSailBtnClick(rt::MouseEvent& e) {
    const auto harbor = postInfo(e.currentTargetAs<rt::DisplayObject>());
    if (!harbor) return;
    // While a harbour is being picked, one that already has a route is refused with a message. In
    // state 0 it is accepted and opens the window.
    if (_autoTradeVO->browswState() != 0 && harbor->hasRoute()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200504")), u"");
        return;
    }
    // Stored before the window is shown, so the choice is in the model by the time it opens.
    model::AutoTradeModelLocator::getInstance()->selectHaboar = harbor;
    showAutoTradeWindow();
    _selectBeginPort->setVisible(false);
    _selectDestinaPort->setVisible(false);
}

void AutoTrade::onRouteLineOver(rt::MouseEvent& e) {
    auto* raw = itemOf(e, Item::Line);
    if (!raw) return;
    // The two colours are swapped on hover: a plain line turns to the gold colour and a gold line
    // to red. onRouteLineOut uses the opposite choice to restore them.
    TweenMax::to(raw->self<rt::DisplayObject>(), 0.2,
                 {{u"colorTransform", tint(goldRoute(raw) ? 0xE4411F : 0xFFCC00)}, {u"ease", rt::tween::Back::easeInOut}});
}

void AutoTrade::onRouteLineOut(rt::MouseEvent& e) {
    auto* raw = itemOf(e, Item::Line);
    if (!raw) return;
    TweenMax::to(raw->self<rt::DisplayObject>(), 0.2,
                 {{u"colorTransform", tint(goldRoute(raw) ? 0xFFCC00 : 0xE4411F)}, {u"ease", rt::tween::Back::easeInOut}});
}

void AutoTrade::onRouteLineClick(rt::MouseEvent& e) {
    const auto route = obj(itemOf(e, Item::Line));
    const auto routes = _autoTradeVO->routes();
    if (!route || !routes) return;
    // The route is looked up again by its id, so the selection is the model's own entry and not
    // the object kept with the drawn line.
    _autoTradeVO->selectRoute(routes->getValueByKey(rt::Value(route->id)).as<RouteVO>());
    showAutoTradeWindow();
}

void AutoTrade::takeAtutoTradeClick(rt::MouseEvent& e) {
    auto* raw = itemOf(e, Item::Take);
    if (!raw) return;
    const auto route = obj(raw);
    const auto icon = raw->self<rt::DisplayObject>();
    // The icon goes at once, so it cannot be clicked again while the request is under way. _drawn
    // still holds it, so if the next update leaves the route as it was, drawStatic puts it back.
    if (const auto parent = icon->parent()) parent->removeChild(icon);
    if (route)
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_AUTOTRADE,
                                                        rt::make<events::autotrade::AutotradeTakeEvent>(route->id));
}

void AutoTrade::increaseBtnClickHandler(rt::Event& e) {
    const auto route = obj(e.currentTargetAs<rt::DisplayObject>());  // heard on the button itself
    if (route && !route->text.isEmpty()) gameUI::ToolTipPanel::getInstance()->setText(route->text);
}

void AutoTrade::changeToGoldLineOverHandler(rt::MouseEvent& e) {
    if (auto* raw = itemOf(e, Item::Change)) raw->setAlpha(1);
}

void AutoTrade::changeToGoldLineOutHandler(rt::MouseEvent& e) {
    if (auto* raw = itemOf(e, Item::Change)) raw->setAlpha(0.6);
}

void AutoTrade::changeToGoldLineHandler(rt::MouseEvent& e) {
    const auto route = obj(itemOf(e, Item::Change));
    if (!route) return;
    // Remembered because the answers come later and carry no route. The way leads from the alert
    // to CloseAlertPanelHandle, through checkGoldRoute, and ends in autoSetGoldenLine.
    _changeRouteVo = route;
    using components::Alert;
    // The label is shared by all alerts, so it is changed before the flags are built from it and
    // restored in CloseAlertPanelHandle.
    Alert::OK() = lang(u"200536");
    Alert::show(lang(u"200537"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                rt::weakly(this, &AutoTrade::CloseAlertPanelHandle), true, 0, u"alert3", u"");
}

void AutoTrade::CloseAlertPanelHandle(events::core::CloseEvent& e) {
    using components::Alert;
    // The answer is compared with the changed label, so resetLabel must come after this test. It
    // runs for a refusal as well.
    if (rt::toString(e.detail) == Alert::OK()) {
        checkGoldRoute(rt::weakly(this, &AutoTrade::autoSetGoldenLine));
    }
    Alert::resetLabel();
}

void AutoTrade::autoSetGoldenLine(bool autoCD) {
    if (!_changeRouteVo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_AUTOTRADE, rt::make<events::autotrade::ChangeSetGoldRouteEvent>(_changeRouteVo->id, autoCD));
}

void AutoTrade::clearTokenclick(rt::MouseEvent&) {
    auto event = rt::make<events::role::PurchaseTokenEvent>(lang(u"9200123"), u"gold_route", _coolDownSimpleVO, 1);
    // With automatic buying set for this token the purchase is dispatched directly; otherwise the
    // same event goes to the panel, which asks first.
    if (gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(
            u"gold_route", gameUI::setting::AutoBuySettingManager::TOKEN))
        mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, event);
    else
        gameUI::BuyTokenPanel::showPanel(event, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Guide hint

void AutoTrade::guideAutoTrade() {
    if (!_sailLayer || _sailLayer->numChildren() == 0) return;
    // Each call restarts the wait of one second, so a burst of updates ends in a single check
    // after the last of them.
    if (timeOutId) rt::clearTimeout(timeOutId);
    timeOutId = rt::setTimeout(rt::weakly(this, &AutoTrade::guideHandler), 1000);
}

void AutoTrade::guideHandler() {
    // The timer has fired, so its id is forgotten and guideAutoTrade will not try to cancel it.
    // Once one point gets the hint, check is false and the remaining calls return at once.
    timeOutId = 0;
    for (int i = 0; i < _sailLayer->numChildren(); ++i) checkNavigateHarbor(_sailLayer->getChildAt(i));
}

// Shows the guide hint at a harbour if the current guide target names this scene and no tab, no
// window is open, and the harbour is neither the player's own nor an end of a route nor already
// picked.
void AutoTrade::checkNavigateHarbor(const rt::Ref<rt::DisplayObject>& icon) {
    if (!check || !icon) return;
    const auto harbor = postInfo(icon.get());
    if (!harbor || !inAutoTradeScene(_main) || windowOpen(_main)) return;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (!target || !target->tab.isEmpty() || target->scene != idText(SceneName::AUTO_TRADE)) return;
    if (_main->harbor() && _main->harbor()->harbor_id == harbor->harbor_id) return;
    bool onRoute = false;
    // This walks the model's routes and not the drawn ones, so a route hidden under another counts
    // too.
    eachRoute(rt::Value(_autoTradeVO->routes()), [&](const rt::Ref<RouteVO>& route) {
        onRoute = onRoute || route->harbor_start_id == harbor->harbor_id || route->harbor_target_id == harbor->harbor_id;
    });
    if (onRoute) return;
    const auto tab = AutoTradeTab::instance();
    const auto same = [&](const rt::Ref<HarborSimpleVO>& h) { return h && h->harbor_id == harbor->harbor_id; };
    if (tab && tab->currentStartHarbor() && tab->currentTargetHarbor() && same(tab->currentStartHarbor()) &&
        same(tab->currentTargetHarbor()))
        return;
    // The point's position is relative to its layer, and the layer's to the map, so the offsets
    // are added up. With the map at (-300, -100), the layer at its origin and the point at (500,
    // 400), the sum less 20 is (180, 280) in this scene.
    const rt::Point local(_display->x() + _sailLayer->x() + icon->x() - 20, _display->y() + _sailLayer->y() + icon->y() - 20);
    const rt::Point global = localToGlobal(local);
    rt::String text;
    // In state 1 a harbour already set as the target is passed over, in other states one already
    // set as the start, and the text follows the same choice.
    if (_autoTradeVO->browswState() == 1) {
        if (tab && same(tab->currentTargetHarbor())) return;
        text = u"040278";
    } else {
        if (tab && same(tab->currentStartHarbor())) return;
        text = u"040263";
    }
    guide::GuideManager::getInstance()->guideOperate(rt::make<rt::Point>(global.x, global.y), text, 4, 1);
    // One hint is enough until a resize, a window change or reset sets the flag again.
    check = false;
}

}  // namespace game::module::autotrade

/*
 * Runs a sea scene where players' ships sail along routes and can be plundered. Changes in the
 * shared corsairVO drive it: corsairRouteFlag rebuilds the route items, rolesFlag recolours enemy
 * ships and corsairBattle starts a battle. A click stores the item in _battleRouteItem and passes
 * the cool-down check to reach requestFun, which sends the plunder. Once corsairBattle brings the
 * battle id, AttackTheShip, tweenMaxComplate_1 and showFight follow in turn. The screen stays
 * locked from AttackTheShip until showFight or reset unlocks it.
 */
#include "game/module/corsair/Corsair.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/controls/CorsairController.h"
#include "game/events/corsair/CorsairGatDataEvent.h"
#include "game/events/corsair/CorsairPlunderEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/module/corsair/CorsairRouteItem.h"
#include "game/module/corsair/CorsairShip.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fight/EffectManager.h"
#include "game/module/fight/FightOpener.h"
#include "game/display/GameBitmapdataMovieClip.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/corsair/RouteStaticVO.h"
#include "game/vo/fight/FightSkillVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/kit/Line.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(Corsair, "game.module.corsair.Corsair") { c.implements<ICorsair>().staticInstance(); }

namespace {

using common::Constants;
using rt::tween::TweenMax;
using vo::corsair::CorsairRouteVO;

ui::Layout config() { return ui::Layout::of(Constants::UIC_CORSAIR(), u"Corsair"); }

const rt::Ref<vo::corsair::CorsairVO>& corsairVO() { return CorsairModelLocator::getInstance()->corsairVO; }

rt::String esc(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

rt::Ref<rt::Sprite> layer(const char16_t* name) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    return s;
}

// The route's tip: owner, level, guild, loot and whether it may be plundered.
rt::String routeTip(const CorsairRouteVO& route) {
    using common::lang;
    // Without a role the owner, level and guild lines keep their labels and stay blank; the loot
    // and plunder lines come from the route itself.
    const auto& role = route.role;
    rt::String tip = lang(u"2300014") + (role ? esc(role->nickname) : rt::String(u""));
    tip += u"\n" + lang(u"2300021") + u"：" + (role ? rt::numberToString(role->level) : rt::String(u""));
    tip += u"\n" + lang(u"2300038") + u"：" + (role ? esc(role->guild_title) : rt::String(u""));
    tip += u"\n" + lang(u"2300015") + rt::numberToString(route.loot);
    tip += u"\n" + lang(u"2300016") + lang(route.is_allow_plunder ? u"2300017" : u"2300018");
    return tip;
}

// Only queues the picture. onRoutesUpdate starts the load after it has queued the ships it needs.
void queueFlagship(const rt::Ref<vo::main::RoleVO>& role) { CorsairShip::queueLibrary(CorsairShip::flagshipOf(role)); }

}  // namespace

Corsair::Corsair(Token) { setName(u"corsair"); }

// The battle pictures' moves stop with the screen.
Corsair::~Corsair() {
    // The layer is made in onCreated, not in the constructor, so it can still be null here.
    if (_battleLayer) {
        for (int i = 0; i < _battleLayer->numChildren(); ++i) TweenMax::killTweensOf(_battleLayer->getChildAt(i));
    }
}

void Corsair::onCreated(Token) {
    mvc::control::FrontController::install<controls::CorsairController>();
    const auto layout = config();
    _bgLayer = layer(u"bgLayer");
    addChild(_bgLayer);
    // With no bg key, or one that does not yield a display object, the layer simply has no
    // picture; the rest of the scene is built all the same.
    if (const rt::String bg = layout.entry(u"bg").key(u"bg"); !bg.isEmpty())
        if (auto picture = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(bg))) {
            picture->setName(u"bg");
            _bgLayer->addChild(picture);
        }
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    _routeLayer = layer(u"routeLayer");
    _battleLayer = layer(u"battleLayer");
    // Both layers are children of _bgLayer, so routes and battle ships move with the map when it
    // is dragged. The battle layer is added last and so lies above the routes.
    _bgLayer->addChild(_routeLayer);
    _bgLayer->addChild(_battleLayer);
    layout.build(*this, *this, {ui::Layout::Kind::StaticText});
    const auto& vo = corsairVO();
    // The layers have to exist before the bindings are set, because the handlers add to them and
    // empty them without a null test.
    _bindings.setter(vo, u"corsairRouteFlag", this, &Corsair::onRoutesUpdate);
    cisInfo = layout.place(rt::make<CorsairInfoSprite>(), u"awri", *this, u"cisInfo");
    _bindings.setter(vo, u"corsairBattle", this, &Corsair::corsairBattle);
    _bindings.setter(vo, u"rolesFlag", this, &Corsair::onEnemiesUpdate);
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _listeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Corsair::onStageResize);
}

bool Corsair::inScene() const {
    const auto main = model::MainModelLocator::getInstance()->main;
    return main && main->nowScene() == static_cast<std::int32_t>(common::SceneName::CORSAIR);
}

void Corsair::onStageResize(rt::Event& e) { initPositionResize(&e); }

void Corsair::initPositionResize(rt::Event*) {
    auto parts = rt::make<rt::Array>();
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(_bgLayer), rt::Ref<rt::DisplayObject>(_routeLayer), rt::Ref<rt::DisplayObject>(_battleLayer),
          rt::Ref<rt::DisplayObject>(cisInfo)})
        parts->push(rt::Value(rt::Ref<rt::Object>(part)));
    common::UIPositionManager::getInstance()->initCorsairHandler(parts);
    // The resize listener stays attached after reset, so dragging is started again only while the
    // player is in this scene.
    if (inScene())
        common::Common::ui()->startMapDrag(_bgLayer);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_bgLayer);
}

// ---- the scene's life ----

void Corsair::startup() {
    Module::startup();
    common::Common::ui()->startMapDrag(_bgLayer);
    // Startup draws no routes itself. It asks for the data, and onRoutesUpdate draws them when
    // corsairRouteFlag changes.
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_CORSAIR, rt::make<events::corsair::CorsairGatDataEvent>());
    if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::CORSAIL)) cisInfo->show();
}

void Corsair::reset() {
    Module::reset();
    clearRouteLayer();
    clearBattleLayer();
    const auto& ui = common::Common::ui();
    // AttackTheShip sets this lock and showFight lifts it; leaving the scene between the two would
    // otherwise keep the screen locked.
    ui->lock(false);
    ui->stopMapDrag(_bgLayer);
    if (const auto modal = ui->panelModalTransparency(); modal && modal->visible()) modal->setVisible(false);
    cisInfo->setVisible(false);
}

// Returns a separate vector of references, so a caller can take items off the layer while walking
// it, as ClearAllRoutes does. Before the layer exists the result is empty.
std::vector<rt::Ref<CorsairRouteItem>> Corsair::routeItems() const {
    std::vector<rt::Ref<CorsairRouteItem>> items;
    if (!_routeLayer) return items;
    for (int i = 0; i < _routeLayer->numChildren(); ++i)
        if (auto item = rt::as<CorsairRouteItem>(_routeLayer->getChildAt(i))) items.push_back(item);
    return items;
}

void Corsair::clearRouteLayer() {
    _routeListeners.clear();
    // The items are found through the layer, so their tweens and tips have to be ended before
    // removeChildren takes them off.
    for (const auto& item : routeItems()) {
        TweenMax::killChildTweensOf(item, false);
        utils::ToolTipUtil::clear(item);
    }
    _routeLayer->removeChildren();
}

void Corsair::clearBattleLayer() {
    for (int i = 0; i < _battleLayer->numChildren(); ++i)
        if (auto item = rt::as<CorsairRouteItem>(_battleLayer->getChildAt(i))) TweenMax::killChildTweensOf(item, false);
    _battleLayer->removeChildren();
}

// ---- the routes ----

double Corsair::routeIndexOf(std::uint32_t shipRouteId) {
    // Routes are placed by where they cross a fixed diagonal from (0, 0) to (1000, 600), and the x
    // of the crossing is the index. A route straight down from (500, 0) to (500, 600) meets it at
    // (500, 300) and gets 500. Unknown geometry or no crossing gives NaN, which orderRoutes treats
    // as no index.
    static const rt::kit::Line reference(rt::Point(0, 0), rt::Point(1000, 600));
    const auto geometry = vo::corsair::RouteStaticVO::of(shipRouteId);
    if (!geometry) return std::nan("");
    const rt::kit::Line line(rt::Point(geometry->start_x, geometry->start_y), rt::Point(geometry->end_x, geometry->end_y));
    const auto crossing = line.intersectionLine(reference);
    return crossing ? crossing->x : std::nan("");
}

// Sorts the map's own array in place and stores each index found in its route, so onRoutesUpdate
// sees the new order when it walks the same array. A null map or array is left alone.
void Corsair::orderRoutes(const rt::Ref<utils::HashMap>& routes) {
    if (!routes || !routes->arr()) return;
    const auto& arr = routes->arr();
    // A copy, because the last loop overwrites the array; reading from the array itself would pick
    // up slots that had already been replaced.
    std::vector<rt::Value> values(arr->items().begin(), arr->items().end());
    for (const rt::Value& v : values)
        if (const auto route = v.as<CorsairRouteVO>()) {
            // A route without a crossing keeps the index it had.
            if (const double x = routeIndexOf(route->ship_route_id); !std::isnan(x)) route->route_index = x;
        }
    // Numerically ascending; routes without an index after the others, each group in map order.
    std::vector<std::pair<double, std::size_t>> order;
    // Pairs each index with the value's old position, so only small pairs are sorted and the
    // values are fetched by position afterwards.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto route = values[i].as<CorsairRouteVO>();
        order.emplace_back(route ? route->route_index : std::nan(""), i);
    }
    // NaN needs its own branches: a plain less-than finds it equivalent to every number, which
    // breaks the strict weak ordering that stable_sort requires. Indexes NaN, 300, 100 at
    // positions 0, 1, 2 come out as 100, 300, NaN, so the values are written back from positions
    // 2, 1, 0.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (std::isnan(a.first)) return false;
        if (std::isnan(b.first)) return true;
        return a.first < b.first;
    });
    for (std::size_t i = 0; i < order.size(); ++i) arr->set(i, values[order[i].second]);
}

// Takes off only the CorsairRouteItem children, one by one, whereas clearRouteLayer empties the
// whole layer. Tips and tweens are ended first because both are tied to the item.
void Corsair::ClearAllRoutes() {
    _routeListeners.clear();
    for (const auto& item : routeItems()) {
        utils::ToolTipUtil::clear(item);
        TweenMax::killChildTweensOf(item, false);
        _routeLayer->removeChild(item);
    }
}

void Corsair::onRoutesUpdate(const rt::Value&) {
    ClearAllRoutes();
    const auto& routes = corsairVO()->corsairRoute;
    // Sorting has to come before drawing: the order decides which items lie on top, and when there
    // are more routes than MAX_ROUTE_ITEMS, the later ones are left out.
    orderRoutes(routes);
    if (routes && routes->arr()) {
        std::size_t drawn = 0;
        for (const rt::Value& v : routes->arr()->items()) {
            // Counts items drawn, not records read, so a skipped record takes up no place: ten
            // records with two skipped bring drawn to 8.
            if (drawn == MAX_ROUTE_ITEMS) break;
            const auto route = v.as<CorsairRouteVO>();
            // A route needs static geometry for its start and end points; a record with
            // ship_route_id 0 or an unknown one is passed over.
            if (!route || route->ship_route_id == 0 || !vo::corsair::RouteStaticVO::of(route->ship_route_id)) continue;
            auto item = rt::make<CorsairRouteItem>();
            item->BindingShip(route);
            _routeListeners.on(*item, rt::MouseEvent::CLICK, this, &Corsair::onRouteLineClick);
            _routeListeners.on(*item, rt::MouseEvent::MOUSE_OVER, this, &Corsair::onRouteLineOver);
            _routeListeners.on(*item, rt::MouseEvent::MOUSE_OUT, this, &Corsair::onRouteLineOut);
            utils::ToolTipUtil::bind(item, routeTip(*route));
            _routeLayer->addChild(item);
            ++drawn;
            queueFlagship(route->role);
        }
    }
    // The player's own ship is on no route item of necessity, yet AttackTheShip draws it as the
    // attacker, so its picture is queued here too.
    if (const auto main = model::MainModelLocator::getInstance()->main) queueFlagship(main->role());
    // The bar is shown before the load starts, since a load that completes at once hides it
    // straight away; the other way round it would stay on screen.
    common::Common::ui()->showLoadBar(false);
    // The loader completes at once when everything is in already.
    if (const auto& res = common::CommonNew::res()) res->load(rt::weakly(this, &Corsair::ShipImageLoadComplate));
    else ShipImageLoadComplate();
}

void Corsair::ShipImageLoadComplate() {
    // Takes the items on the layer at the time of the call, so a route update during the load does
    // not leave it working on removed ones.
    for (const auto& item : routeItems()) {
        item->corsairShip()->ShipImageLoadComplate();
        item->RandomDirect();
        item->tweenMaxStart();
    }
    common::Common::ui()->hideLoadBar();
}

void Corsair::onEnemiesUpdate(const rt::Value&) {
    const auto& roles = corsairVO()->roles;
    if (!roles || !roles->arr()) return;
    // The uids are gathered in a set first, so each route needs one lookup instead of a walk
    // through all roles. The keys are copies of the text, so uids match by content.
    std::unordered_set<std::u16string> enemies;
    for (const rt::Value& v : roles->arr()->items())
        if (const auto enemy = v.as<vo::main::RoleVO>()) enemies.insert(std::u16string(enemy->uid.view()));
    for (const auto& item : routeItems()) {
        const auto& route = item->corsairRouteVO();
        if (route && route->role && enemies.count(std::u16string(route->role->uid.view()))) item->corsairShip()->setEnemiesColor();
    }
}

void Corsair::onRouteLineOver(rt::MouseEvent& e) {
    // The listener sits on the route item, so currentTarget is the item itself even when the
    // pointer is over one of its children.
    auto item = (e.currentTarget() ? rt::as<CorsairRouteItem>(e.currentTarget()->self<rt::Object>()) : nullptr);
    if (!item) return;
    utils::glow::hover(item->corsairShip(), 1, 0x00FFFF);
}

void Corsair::onRouteLineOut(rt::MouseEvent& e) {
    if (auto item = (e.currentTarget() ? rt::as<CorsairRouteItem>(e.currentTarget()->self<rt::Object>()) : nullptr)) item->corsairShip()->setFilters(nullptr);
}

// ---- the plunder ----

void Corsair::onRouteLineClick(rt::MouseEvent& e) {
    auto item = (e.currentTarget() ? rt::as<CorsairRouteItem>(e.currentTarget()->self<rt::Object>()) : nullptr);
    if (!item || !item->corsairRouteVO()) return;
    // Keeps the whole item, because requestFun needs its route id and AttackTheShip later needs
    // its geometry and owner.
    _battleRouteItem = item;
    CorsairCDCheck(rt::numberToString(item->corsairRouteVO()->id));
}

void Corsair::CorsairCDCheck(const rt::String& id) {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    // The cool-down record may be missing; an empty one is stored so that checkCDDO and
    // firstQueueOrdinal below get an object.
    if (!coolDown->corsair()) coolDown->corsair(rt::make<vo::main::CoolDownSimpleVO>());
    _id = id;
    const auto cd = coolDown->corsair();
    common::CDRequestManager::getInstance()->checkCDDO(common::lang(u"2300025"), cd, cisInfo->leftTime2(),
                                                      vo::main::CoolDownSimpleVO::CORSAIR, vo::main::firstQueueOrdinal(cd),
                                                      rt::weakly(this, &Corsair::requestFun));
}

// Called back by the cool-down check, possibly some time after the click, so the item and its
// route are tested again. The check's autoCD answer goes out with the request.
void Corsair::requestFun(bool autoCD) {
    if (!_battleRouteItem || !_battleRouteItem->corsairRouteVO()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_CORSAIR, rt::make<events::corsair::CorsairPlunderEvent>(_battleRouteItem->corsairRouteVO()->id, autoCD));
}

void Corsair::corsairBattle(const rt::Value& value) {
    // The id is kept as text until showFight, since the ships' approach and the effect run in
    // between.
    _battleId = rt::toString(value);
    for (const auto& item : routeItems()) item->hasClicked();
    AttackTheShip();
}

void Corsair::AttackTheShip() {
    // Without a clicked route there is nothing to play, and returning before the lock leaves the
    // screen usable.
    if (!_battleRouteItem) return;
    common::Common::ui()->lock(true);
    clearBattleLayer();
    const auto& route = _battleRouteItem->corsairRouteVO();
    const auto geometry = route ? vo::corsair::RouteStaticVO::of(route->ship_route_id) : nullptr;
    // With no route or geometry both ends fall back to (0, 0). eastward is then false, so the
    // attacker faces left and the victim right.
    const double sx = geometry ? geometry->start_x : 0, sy = geometry ? geometry->start_y : 0;
    const double ex = geometry ? geometry->end_x : 0;
    const double ey = geometry ? geometry->end_y : 0;
    // Turns the ships towards each other: a start x of 200 and an end x of 700 make the attacker
    // face right and the victim left.
    const bool eastward = sx < ex;
    const auto main = model::MainModelLocator::getInstance()->main;
    auto attacker = rt::make<CorsairShip>();
    attacker->setName(u"attacker");
    attacker->SetShipData(main ? main->role() : nullptr);
    // Each ship is set 150 left of and above its end of the route: a start of (400, 300) puts the
    // attacker at (250, 150).
    attacker->SetPosition(rt::Point(sx - 150, sy - 150));
    attacker->SetShipDirection(eastward ? CorsairShip::RIGHT : CorsairShip::LEFT, true);
    attacker->ShipImageLoadComplate();
    _battleLayer->addChild(attacker);
    auto victim = rt::make<CorsairShip>();
    victim->setName(u"victim");
    victim->SetShipData(route ? route->role : nullptr);
    victim->SetPosition(rt::Point(ex - 150, ey - 150));
    victim->SetShipDirection(eastward ? CorsairShip::LEFT : CorsairShip::RIGHT, true);
    victim->ShipImageLoadComplate();
    _battleLayer->addChild(victim);
    // Used up here, so another battle id starts no animation until a route is clicked again.
    _battleRouteItem = nullptr;
    // The ships stop 100 apart at the same height. Both moves take 3 seconds, so a callback on the
    // victim's alone is enough to mark the end of both.
    TweenMax::to(attacker, 3, {{u"x", 300}, {u"y", 150}});
    TweenMax::to(victim, 3,
                 {{u"x", 400}, {u"y", 150}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &Corsair::tweenMaxComplate_1))}});
}

void Corsair::tweenMaxComplate_1() {
    const auto& fight = model::FightModelLocator::getInstance();
    // One duration serves the effect and the timer at the end, so the report opens about when the
    // effect finishes.
    const double seconds = fight->time505 + 1;
    if (const auto skill = fight->getFightSkillVO(u"A_001")) {
        const rt::String name = skill->className();
        rt::Ref<display::GameBitmapdataMovieClip> clip;
        try {
            clip = fight::EffectManager::getGameBitmapdataMovieClip(name, skill->width, skill->height);
        } catch (const rt::Error&) {
            clip = nullptr;  // an effect that cannot be made is left out; the report still follows
        }
        if (clip) {
            clip->setName(u"effect");
            // Centres the clip on x 500: a width of 200 gives 400.
            clip->setX(500 - skill->width / 2.0);
            clip->setY(200);
            _battleLayer->addChild(clip);
            // Moving frame to totalFrames with a linear ease spreads the frames evenly over the
            // duration, however many there are. The callback holds the clip and hands it back to
            // EffectManager under the name it was fetched with.
            TweenMax::to(clip, seconds,
                         {{u"frame", clip->totalFrames()},
                          {u"ease", rt::tween::Linear::easeNone},
                          {u"onComplete", rt::tween::Callback([name, clip] { fight::EffectManager::revertEffect(name, clip); })}});
        }
    }
    // The timer takes milliseconds: a time505 of 2 gives 3 seconds, passed as 3000. It is set
    // outside the skill test, so the lock is lifted even when no effect was played.
    _timers.after(seconds * 1000, this, &Corsair::showFight);
}

void Corsair::showFight() {
    // Lifts the lock set by AttackTheShip before the report opens, so the player can use it.
    common::Common::ui()->lock(false);
    fight::showFight(rt::null, _battleId, nullptr, true, false, u"", u"", false);
}

// Both guide queries are passed on to the side panel and give null until onCreated has made it.
rt::Ref<rt::Point> Corsair::getArrestWarrantBtn() { return cisInfo ? cisInfo->getArrestWarrantBtn() : nullptr; }

rt::Ref<rt::Point> Corsair::getAttackPoint() { return cisInfo ? cisInfo->getAttackPoint() : nullptr; }

}  // namespace game::module::corsair

// The world map's voyage (the ship on its line, the arrival and the hand-over) and its guide.
#include "game/module/world/WorldManager.h"
#include "game/module/world/WorldManagerHelpers.h"

#include <algorithm>
#include <cmath>

#include "game/commands/common/UpdateCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/world/NavigateManager.h"
#include "game/net/ResultManager.h"
#include "game/utils/easing/NavigateShip.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Graphics.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::world {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using navigate::HarborPointMC;
using rt::tween::TweenMax;
using namespace worldmanagerhelpers;

namespace {

// A number member of a row or value object; 0 when it has none.
double numberOf(const rt::Value& v, const char16_t* name) {
    // Missing, non-object and non-finite input all end as 0, so a NaN or infinity never reaches
    // the integer casts of the callers.
    const auto o = v.as<rt::Object>();
    if (!o || !rt::hasProperty(*o, name)) return 0;
    const double n = rt::toNumber(rt::getProperty(*o, name));
    return std::isfinite(n) ? n : 0;
}

// The specialties' room left: the sum of max_quantity - quantity.
std::int64_t roomOf(const rt::Ref<vo::harbor::HarborSimpleVO>& vo) {
    // Each quantity is cut to a whole number before the signed subtraction, so an overfull
    // specialty lowers the sum: 100 - 30 and 50 - 60 give 70 - 10 = 60. A harbour without data or
    // specialties has room 0.
    if (!vo || !vo->specialties) return 0;
    std::int64_t room = 0;
    for (const rt::Value& s : vo->specialties->items())
        room += static_cast<std::int64_t>(numberOf(s, u"max_quantity")) - static_cast<std::int64_t>(numberOf(s, u"quantity"));
    return room;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The voyage

int WorldManager::headingOf(double dx, double dy) {
    // y grows downwards, so dy < 0 is up. The tests against 0 are exact: (-5, -3) gives 8, (0,
    // -40) gives 1, but (0.1, -40) already gives 2.
    if (dx < 0) return dy < 0 ? 8 : (dy == 0 ? 7 : 6);
    if (dx == 0) return dy < 0 ? 1 : (dy == 0 ? 0 : 5);
    return dy < 0 ? 2 : (dy == 0 ? 3 : 4);
}

// Stops what drives a voyage (tween, delayed start, follow timer, skip offer, Esc) without
// arriving: _arrived and Common::isShipMoveing() keep their values, so the caller sets them. The
// timers that onCompleteFun and afterHandOver start are not tracked here and run on.
void WorldManager::endVoyage() {
    _moveTweenMax.kill();
    _moveTweenMax = nullptr;
    // The loop takes pointers so that each member id is reset to 0 along with its timer.
    for (auto* id : {&_moveStart, &_mapTimer, &_setTimerOut}) {
        _timers.cancel(*id);
        *id = 0;
    }
    _esc.clear();
}

// Puts the scene into its voyage state (HUD, feature and guide layers hidden, sea chart and map
// deaf to the mouse) and leaves the sailing to startVoyage. handOver is the counterpart that gives
// the controls back, so a new lock added here needs its release there.
void WorldManager::moveShip(const rt::Ref<rt::Array>& line1, const rt::Ref<rt::Array>& line2, double runTime) {
    // A voyage under way ends before the next one starts.
    endVoyage();
    // Opens the one arrival that onCompleteFun allows per voyage; while this is true, both the
    // arrival and the map following return at once.
    _arrived = false;
    dispatch(MOVE_START);
    // Holds checkGuide back until handOver clears it, so no guide arrow is placed while the map
    // slides under the markers.
    Common::isShipMoveing() = true;
    _isReviewShip = false;
    const auto& ui = Common::ui();
    const auto hud = ui->iGameUI();
    // The scene may run without its HUD.
    if (hud) hud->hide();
    if (auto l = ui->uiFeatureLayer()) l->setVisible(false);
    if (auto l = ui->guideLayer()) l->setVisible(false);
    const auto chat = ui->chat();
    const auto chatView = rt::as<rt::DisplayObject>(chat);
    // An open chat is moved to the stage itself and placed by stage numbers: 35 from the left edge
    // and 229 above the bottom, so a game stage 720 high at offset 0 puts it at y 491. Without a
    // HUD, or in the first game, it stays where it is.
    if (hud && chat && chatView && chat->isShow() && !common::MovieManager::isGameFirst()) {
        if (auto s = ui->stage()) s->addChild(chatView);
        chatView->setX(CommonNew::gameStageX() + 35);
        chatView->setY(CommonNew::gameStageHeight() - 229 + CommonNew::gameStageY());
    }
    if (auto sea = rt::as<module::IModule>(ui->iNavigate())) {
        sea->setMouseChildren(false);
        sea->setMouseEnabled(false);
    }
    // The listeners and their flag must go together: handOver listens again only when the flag is
    // false, so a flag left true would leave the map undraggable after the voyage.
    _presses.clear();
    _listensForPresses = false;
    stopCoasting();
    ui->setMouseWheelSceneChangeHandler(false, u"WorldManager.moveShip");
    if (CommonNew::debug()) addLine(line2);
    // The zero delay lets this call return before the tween is made. The lambda holds its own
    // reference to line1, so the route outlives the caller's, and _moveStart is zeroed first
    // because its timer is spent.
    _moveStart = _timers.after(0, this, [this, line1, runTime] {
        _moveStart = 0;
        startVoyage(line1, runTime);
    });
}

void WorldManager::startVoyage(const rt::Ref<rt::Array>& line1, double runTime) {
    // The route's places (a point without a numeric x and y is left out); without any the ship
    // stays where it is for the voyage's time and still arrives.
    auto path = rt::make<rt::Array>();
    // A null route counts as an empty one.
    for (const rt::Value& v : line1 ? line1->items() : rt::ItemList{}) {
        const auto o = v.as<rt::Object>();
        if (!o || !rt::hasProperty(*o, u"x") || !rt::hasProperty(*o, u"y")) continue;
        const double x = rt::toNumber(rt::getProperty(*o, u"x")), y = rt::toNumber(rt::getProperty(*o, u"y"));
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        // The tween gets fresh objects that hold just x and y as finite numbers, so number-like
        // values of the route are already converted and its own objects stay untouched.
        auto p = rt::make<rt::DynObject>();
        p->set(u"x", rt::Value(x));
        p->set(u"y", rt::Value(y));
        path->push(rt::Value(p));
    }
    rt::tween::TweenVars vars{{u"ease", &utils::easing::NavigateShip::easeOutNoneOut},
                              {u"onInit", rt::weakly(this, &WorldManager::onInitFun)},
                              {u"onUpdate", rt::weakly(this, &WorldManager::onUpdataFun)},
                              {u"onComplete", rt::weakly(this, &WorldManager::onCompleteFun)}};
    // bezierThrough bends the path through the points themselves, so the ship passes over each one
    // instead of being merely pulled towards it.
    if (path->length() > 0) vars.set(u"bezierThrough", rt::Value(path));
    _moveTweenMax = TweenMax::to(navigateShipSprite, runTime, vars);
}

// Redraws the route from scratch; a null list just leaves the line cleared.
void WorldManager::addLine(const rt::Ref<rt::Array>& points) {
    auto& g = *_lineSprite->graphics();
    g.clear();
    g.lineStyle(2, 0xFF0000, 0.3);
    if (!points) return;
    // The first usable point only sets the pen. Without the flag the line would start at the
    // layer's origin, and using the index instead would fail when the first entry is left out.
    bool first = true;
    for (const rt::Value& v : points->items()) {
        const auto o = v.as<rt::Object>();
        if (!o || !rt::hasProperty(*o, u"x") || !rt::hasProperty(*o, u"y")) continue;
        const double x = numberOf(v, u"x"), y = numberOf(v, u"y");
        if (first) g.moveTo(x, y);
        else g.lineTo(x, y);
        first = false;
    }
}

// Runs when the tween initialises, so the 8 s until the skip offer and the following of the ship
// count from the real start, not from moveShip. Old timers are cancelled before their ids are
// overwritten, else they could no longer be stopped.
void WorldManager::onInitFun() {
    _moveFirst = 0;
    _timers.cancel(_setTimerOut);
    _setTimerOut = _timers.after(8000, this, &WorldManager::showTextLink);
    const auto c = getShipCenterPointInWorld();
    _initX1 = c->x + navigateShipSprite->width();
    _initY1 = c->y + navigateShipSprite->height();
    _timers.cancel(_mapTimer);
    _mapTimerCount = 0;
    // This timer outlives the tween: the arrival leaves it running and handOver cancels it.
    _mapTimer = _timers.every(30, this, &WorldManager::onTimer1);
    if (auto harbour = Common::ui()->iMainHarbor()) {
        harbour->clearNearbyShips();
        harbour->setBossImgVisible(false);
    }
}

rt::Ref<rt::Point> WorldManager::getShipCenterPointInWorld() const {
    const rt::Point g = navigateShipSprite->localToGlobal(rt::Point(navigateShipSprite->x(), navigateShipSprite->y()));
    return rt::make<rt::Point>(g.x - CommonNew::gameStageWidth() / 2, g.y - CommonNew::gameStageHeight() / 2);
}

// Only the timer advances the count, while the tween calls onUpdataFun directly. The heading's
// rhythm therefore follows the 30 ms ticks and not the frame rate.
void WorldManager::onTimer1() {
    ++_mapTimerCount;
    onUpdataFun();
}

// Keeps the ship near the stage's centre and turns its picture. Both the tween and the 30 ms timer
// call it, so it must bear being run several times for one position.
void WorldManager::onUpdataFun() {
    // Between the arrival and the hand-over the timer still ticks; this keeps it from moving the
    // map in that time.
    if (_arrived) return;
    const auto& ship = navigateShipSprite;
    const auto parent = ship->parent();
    const rt::Point local(ship->x(), ship->y());
    // The ship's x and y are in its parent's space, so the parent does the conversion to the
    // stage.
    const rt::Point g = parent ? parent->localToGlobal(local) : local;
    // Without a stage the offset stays 0 and the map is asked for no movement.
    double ox = 0, oy = 0;
    if (AppConfig::isApp()) {
        ox = g.x - CommonNew::gameStageWidth() / 2;
        oy = g.y - CommonNew::gameStageHeight() / 2;
    } else if (const auto s = uiStage()) {
        ox = g.x - s->stageWidth() / 2;
        oy = g.y - s->stageHeight() / 2;
    }
    // The first four calls after the start, from tween and timer together, only count; the map
    // starts to follow with the fifth.
    if (_moveFirst < 4) {
        ++_moveFirst;
        return;
    }
    // The map moves against the ship's offset: a ship 120 right of the centre asks for -120, which
    // brings it back to the middle.
    mapMove(-ox, -oy);
    // The heading is taken over ten ticks, about 300 ms, which gives a step long enough to show a
    // direction. From (500, 300) to (512, 300) the step is (12, 0), heading 3. Tween updates that
    // fall while the count stands on a multiple of 10 pass as well.
    if (_mapTimerCount % 10 != 0) return;
    const double nx = ship->x() + ship->width(), ny = ship->y() + ship->height();
    const double dx = nx - _initX1, dy = ny - _initY1;
    _initX1 = nx;
    _initY1 = ny;
    ship->showShip(headingOf(dx, dy));
}

void WorldManager::showTextLink() {
    _setTimerOut = 0;
    common::AppManager::getInstance()->initSkipTextInNavigate();
    if (!AppConfig::isApp()) addEsc();
}

// Without a stage there is neither the listener nor the notice, so the player is not told of a key
// that does nothing.
void WorldManager::addEsc() {
    const auto s = uiStage();
    if (!s) return;
    _esc.on(*s, rt::KeyboardEvent::KEY_UP, this, &WorldManager::keyUpHandler);
    // Key events start at the focused object, so the stage takes the focus to be sure of hearing
    // the key.
    s->setFocus(s);
    net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"040503")), u"");
}

void WorldManager::keyUpHandler(rt::KeyboardEvent& e) {
    if (e.keyCode != rt::Keyboard::ESCAPE) return;
    // Dropped before the skip, so a second release of Esc finds no listener.
    _esc.clear();
    skipMove();
}

// Goes through the same arrival as a finished tween, so both ends share one hand-over. With no
// voyage under way, a plain skip finds _arrived set and starts no arrival, while startsVoyage
// opens one first and so gets its hand-over.
void WorldManager::skipMove(bool startsVoyage) {
    if (startsVoyage && _arrived) {
        // A voyage without the animation: it starts and arrives at once.
        endVoyage();
        _arrived = false;
    }
    onCompleteFun();
    _isZoomIn = true;
}

// Settles the arrival and picks the scene that follows. Only the choice is made here; the scene
// opens 300 ms later through one of the three show methods, which do the hand-over.
void WorldManager::onCompleteFun() {
    // A voyage arrives once: a skip after the arrival (or the arrival after a skip) does nothing.
    if (_arrived) return;
    _arrived = true;
    // On a skip the tween is still running and would sail the ship on, so it is killed here and
    // not only dropped.
    _moveTweenMax.kill();
    _moveTweenMax = nullptr;
    _esc.clear();
    // Counted from the arrival: the hand-over comes at 300 ms, this at 500 ms, and the re-centring
    // and report of afterHandOver at about 1300 ms.
    _timers.after(500, this, [] { commands::common::UpdateCommand::showTaskComplete(); });
    const auto& ui = Common::ui();
    const auto sea = ui->iNavigate();
    if (sea)
        if (auto link = sea->textLink()) link->setVisible(false);
    // An arrival within the first 8 s must also stop the skip offer that has not appeared yet.
    _timers.cancel(_setTimerOut);
    _setTimerOut = 0;
    // The discovery is the starting choice. No sea chart, or nothing to discover there, leads to
    // the home harbour; no fleet harbour leads to the city; the two special harbours lead to the
    // city with their own tab, save for the one-time case below.
    void (WorldManager::*next)() = &WorldManager::showDiscover;
    bool cityFlag = true;
    bool city = false;
    const auto harbor = mainVO() ? mainVO()->harbor() : nullptr;
    if (!sea || !sea->showDiscover()) {
        next = &WorldManager::showMainHarbor;
    } else if (!harbor) {
        city = true;
    } else if (harbor->harbor_id == Common::GAMBLE_HARBOR_ID()) {
        if (!Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR()) {
            city = true;
            cityFlag = false;
        } else {
            // The permission counts for one arrival: it is used up here, and the next arrival at
            // this harbour leads to the city again.
            Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = false;
        }
    } else if (harbor->harbor_id == Common::BARGIRL_HARBOR_ID()) {
        city = true;
    }
    // showMainCity needs its argument bound, hence the lambda; the other two take none and go by
    // member pointer.
    if (city) _timers.after(300, this, [this, cityFlag] { showMainCity(cityFlag); });
    else _timers.after(300, this, next);
}

// Releases what moveShip locked. Each of the three show methods calls it before opening its scene,
// so that scene starts with the mouse, the HUD and the voyage flag restored.
void WorldManager::handOver() {
    _timers.cancel(_mapTimer);
    _mapTimer = 0;
    // The flag keeps the stage from getting the same press listeners twice, which would handle
    // each press twice.
    if (const auto s = uiStage(); s && !_listensForPresses) {
        _listensForPresses = true;
        _presses.on(*s, rt::MouseEvent::MOUSE_DOWN, this, &WorldManager::onMouseDown);
        _presses.on(*s, rt::MouseEvent::MOUSE_UP, this, &WorldManager::onMouseUp);
    }
    const auto& ui = Common::ui();
    ui->setMouseWheelSceneChangeHandler(true, u"WorldManager.handOver");
    if (auto sea = rt::as<module::IModule>(ui->iNavigate())) {
        sea->setMouseChildren(true);
        sea->setMouseEnabled(true);
    }
    if (auto hud = ui->iGameUI()) {
        hud->resetChat();
        hud->show();
    }
    if (auto l = ui->uiFeatureLayer()) l->setVisible(false);
    if (auto l = ui->guideLayer()) l->setVisible(true);
    // Cleared before the event, so a listener of MOVE_OVER already sees the voyage as over and may
    // run the guide pass.
    Common::isShipMoveing() = false;
    dispatch(MOVE_OVER);
}

void WorldManager::afterHandOver() {
    // (The voyage's tween already went with its arrival: a later voyage's tween is not this one's.)
    _timers.after(1000, this, [this] {
        moveToCenter(0);
        showReport();
    });
    // Runs at once, not after the second's wait above, with the new scene already asked for.
    guide::GuideManager::getInstance()->checkData();
}

void WorldManager::showMainHarbor() {
    handOver();
    mainHarbor::showMainHarbor(u"", true);
    afterHandOver();
}

void WorldManager::showDiscover() {
    handOver();
    discover::showDiscover();
    afterHandOver();
}

void WorldManager::showMainCity(bool flag) {
    // The tab flag must be set before the city opens. onCompleteFun passes false only for the
    // gamble harbour; a missing fleet harbour and the other special harbour both pass true.
    if (flag) Common::IS_SHOW_BARGIRL_TAB() = true;
    else Common::IS_SHOW_GAMBLE_TAB() = true;
    handOver();
    mainCity::showMainCity();
    afterHandOver();
}

void WorldManager::showReport() {
    // A reference into the model, so the reset at the end clears the stored report itself and it
    // is shown once. A battle report is not shown here but is cleared just the same.
    auto& data = model::MainModelLocator::getInstance()->navigateReportData;
    if (data.isNullish()) return;
    const auto report = vo::information::report::ReportSimpleVO::getInstanceByObject(data);
    if (report && report->category != vo::information::report::ReportSimpleVO::BATTLE)
        information::report::ReportInfo::show(report, false);
    data = rt::null;
}

// ---------------------------------------------------------------------------------------------
// The guide

bool WorldManager::isHasGuide() const {
    // The guide pass needs the sea chart as the present scene, no window open over it, and a
    // target that concerns trading or this scene. The target's scene is text, hence the number's
    // conversion before comparing.
    const auto& main = mainVO();
    if (!main || main->nowScene() != static_cast<std::int32_t>(common::SceneName::NAVIGATE)) return false;
    if (!main->nowWindow().isNullish()) return false;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (!target) return false;
    return target->tab == common::WindowName::EXCHANGE_TAB ||
           target->scene == rt::numberToString(common::SceneName::NAVIGATE);
}

// Offers each discovered harbour's marker first to the trade check, then to the sailing check. The
// first one to place an arrow through pointAtMarker clears `check`, which makes the remaining
// calls return at once.
void WorldManager::checkGuide(bool isMoveToCenter) {
    if (Common::isShipMoveing() || Common::isZooming() || !isHasGuide()) return;
    const auto discovered = rt::as<vo::discover::DiscoverHarborsVO>(mainVO()->discoverHarborsVO());
    const auto harbors = discovered ? discovered->harbors : nullptr;
    if (!harbors || harbors->length() == 0) return;
    // Sorts the model's own array in place. The order decides who wins: of the harbours 12, 3 and
    // 7, harbour 3 is tried first.
    harbors->sortOn(rt::Value(u"harbor_id"), rt::Value(rt::Array::NUMERIC));
    // The loop walks a copy, so a change to the model's array during the checks cannot disturb it.
    const std::vector<rt::Value> list = harbors->items();
    for (const rt::Value& h : list) {
        const auto id = rt::toUint32(rt::Value(numberOf(h, u"harbor_id")));
        if (auto marker = getHarbor(id)) {
            checkExchangeHarbor(marker, _isZoomIn, isMoveToCenter);
            checkNavigateHarbor(marker, _isZoomIn, isMoveToCenter);
        }
    }
    // Re-armed for the next pass; left false, no later pass could place an arrow.
    check = true;
}

namespace {

// Without a battle or a boss no harbour matches. Both checks use this to keep the guide away from
// the boss's harbour.
bool bossAt(std::uint32_t harborId) {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    return boss && boss->harbor_id == harborId;
}

// A marker without harbour data falls back on its own id. The clamp keeps a negative id from
// wrapping: -1 becomes 0, not 4294967295.
std::uint32_t markerHarbor(const rt::Ref<HarborPointMC>& icon) {
    return icon->postInfo ? icon->postInfo->harbor_id
                          : static_cast<std::uint32_t>(std::max<std::int32_t>(0, icon->harborId()));
}

void showGuideAt(const char16_t* key, const char16_t* source) {
    guide::showGuide(guide::GuideManager::getInstance()->guidePositionDict(key), source);
}

}  // namespace

void WorldManager::pointAtMarker(const rt::Ref<HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter) {
    showGuideSailHarborScene(getGuideHarborPointByHarbor(icon, isZoomIn, isMoveToCenter), markerHarbor(icon));
    check = false;
}

// Works through the trade in order: a profit points at the guide place "2"; an empty hold in the
// fleet's harbour does the same while goods are left to buy; otherwise the arrow goes to another
// harbour, to buy with an empty hold or to sell with a laden one.
void WorldManager::checkExchangeHarbor(const rt::Ref<HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter) {
    if (!check || !icon) return;
    const auto& vo = icon->postInfo;
    const std::uint32_t harbourId = markerHarbor(icon);
    if (bossAt(harbourId)) return;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (!target || target->tab != common::WindowName::EXCHANGE_TAB) return;
    const auto& exchange = guide::GuideExchangeManager::getInstance();
    const std::int32_t profit = exchange->exchangeProfit();
    const std::int32_t special = exchange->exchangeSpecial();
    if (profit > 0) {
        showGuideAt(u"2", u"checkExchangeHarbor");
        return;
    }
    const std::int64_t room = roomOf(vo);
    const auto market = mainVO()->exchangeInfoVO();
    const auto cargoes = market ? market->cargoes() : nullptr;
    // True only for a list that exists and is empty. A list not there yet counts as unknown, not
    // as empty, and ends the method further down.
    const bool emptyHold = cargoes && cargoes->length() == 0;
    const bool atFleet = vo && harbourId == fleetHarborId();
    if (atFleet && room > 0 && emptyHold) {
        check = false;
        showGuideAt(u"2", u"checkExchangeHarbor1");
        return;
    }
    if (!vo || atFleet || !market) return;
    // With an empty hold and `special` other than 0 this is passed over, and the loop below then
    // has no goods to test, so no arrow is placed.
    if (emptyHold && special == 0) {
        if (room > 0) pointAtMarker(icon, isZoomIn, isMoveToCenter);
        return;
    }
    if (!cargoes) return;
    // A harbour is worth sailing to when at least one good aboard is not its own specialty. With
    // goods 5 and 9 aboard and specialty 5 there, good 9 decides for it; with good 5 alone it gets
    // no arrow. A harbour without a specialty list accepts the first good.
    for (const rt::Value& good : cargoes->items()) {
        const auto goodId = rt::toUint32(rt::Value(numberOf(good, u"id")));
        bool local = false;
        if (vo->specialties)
            for (const rt::Value& s : vo->specialties->items())
                if (rt::toUint32(rt::Value(numberOf(s, u"id"))) == goodId) local = true;
        if (!local) {
            pointAtMarker(icon, isZoomIn, isMoveToCenter);
            return;
        }
    }
}

// Handles targets set on the sea chart. Without a tab, the first harbour other than the fleet's
// gets the arrow; the exchange tab is left to checkExchangeHarbor; any other tab points at the
// chart's auto exchange place, if it has one.
void WorldManager::checkNavigateHarbor(const rt::Ref<HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter) {
    if (Common::IS_GO_TO_NEW_HARBOR() || !check || !icon) return;
    const std::uint32_t harbourId = markerHarbor(icon);
    if (bossAt(harbourId)) return;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    if (!target || target->scene != rt::numberToString(common::SceneName::NAVIGATE)) return;
    if (!icon->postInfo) return;
    if (harbourId == fleetHarborId()) return;
    if (target->tab.isEmpty()) {
        pointAtMarker(icon, isZoomIn, isMoveToCenter);
        return;
    }
    if (target->tab == common::WindowName::EXCHANGE_TAB) return;
    const auto& ui = Common::ui();
    const auto sea = ui->iNavigate();
    if (const auto p = sea ? sea->getAutoExchangePoint() : nullptr)
        guide::GuideManager::getInstance()->guideOperate(p, u"040257", 3, 2);
}

void WorldManager::showGuideSailHarborScene(const rt::Ref<rt::Point>& p, std::uint32_t harborId) {
    // While timeOutId is set, only the harbour is remembered and no arrow is placed.
    if (timeOutId == 0) guide::GuideExchangeManager::getInstance()->guideSailHarborScene(p);
    currentGuildHarborId = harborId;
}

rt::Ref<rt::Point> WorldManager::getGuideHarborPointByHarbor(const rt::Ref<HarborPointMC>& mc, bool isZoomIn,
                                                             bool) const {
    // Zoomed in, the marker's place counts from the shifted harbour layer, so the layer's offset
    // is added: a layer at x -500 and a marker at x 900 give 900 - 500 - 20 = 380. In the normal
    // view the marker's own place is enough.
    const rt::Point local = isZoomIn ? rt::Point(harborLayer->x() + mc->x() - 20, harborLayer->y() + mc->y() + 20)
                                     : rt::Point(mc->x() - 20, mc->y() - 20);
    const rt::Point g = localToGlobal(local);
    return rt::make<rt::Point>(g.x, g.y);
}

// Works from the harbour's big-map point instead of its marker, so it needs no marker to exist.
// The layer's conversion already includes its shift: a point at (640, 400) on the stage gives
// (620, 370). Null when the harbour has no big-map point.
rt::Ref<rt::Point> WorldManager::getGuideHarborPoint(std::uint32_t harborId) const {
    const auto p = NavigateManager::getInstance()->getBigHarborPoint(harborId);
    if (!p) return nullptr;
    const rt::Point g = harborLayer->localToGlobal(rt::Point(p->x, p->y));
    return rt::make<rt::Point>(g.x - 20, g.y - 30);
}

void WorldManager::reviewNavigateShip() {
    // The ship is set in place before the guide pass looks at the harbours.
    placeShipOnHarbor();
    checkGuide(false);
}

}  // namespace game::module::world

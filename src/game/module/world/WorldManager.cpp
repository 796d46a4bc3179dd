/*
 * Runs the world map in its two states, a small map that fits the stage and a big one that can be
 * dragged, and the zoom between them. showCurrentHarbor is the way in: it zooms in or glides to a
 * harbour, and onZoomInComplete then opens the map to presses, drags and tile loading. During
 * zooms and glides harborLayer is moved and the other layers copy it; during drags and coasting
 * _bigMap leads instead. Common::isZooming and _isZoomIn gate the mouse handlers, and clear ends
 * presses, coasting and dragging when the map leaves the stage.
 */
#include "game/module/world/WorldManager.h"
#include "game/module/world/WorldManagerHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "game/module/navigate/HarborPointMC.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/MapItem.h"
#include "game/module/world/NavigateManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Bitmap.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/DragManager.h"
#include "rt/tween/TweenMax.h"

namespace game::module::world {

using common::AppConfig;
using common::Common;
using common::CommonNew;
using common::Constants;
using navigate::HarborPointMC;
using rt::tween::TweenMax;
using namespace worldmanagerhelpers;

RT_DEFINE_CLASS(WorldManager, "game.module.world.WorldManager") {
    c.var(u"harborLayer", &WorldManager::harborLayer)
        .var(u"cloudLayer", &WorldManager::cloudLayer)
        .var(u"region_id", &WorldManager::region_id)
        .var(u"speed", &WorldManager::speed)
        .var(u"isInit", &WorldManager::isInit)
        .var(u"check", &WorldManager::check)
        .var(u"fromHarborID", &WorldManager::fromHarborID)
        .var(u"currentGuildHarborId", &WorldManager::currentGuildHarborId)
        .staticInstance();
}

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Without the mouse, both flags must go off: one covers the sprite itself, the other its children.
// Presses then reach the layers below.
rt::Ref<rt::Sprite> layer(const char16_t* name, bool mouse = true) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    if (!mouse) {
        s->setMouseEnabled(false);
        s->setMouseChildren(false);
    }
    return s;
}

void hideNavigateGuide() { guide::GuideExchangeManager::getInstance()->hideNavigateGuide(); }

// Unlike std::clamp it accepts low above high: clampTo(-5, 10, 0) gives 10. NaN passes through,
// since both comparisons fail, and mapMove counts on that when it tests for NaN after clamping.
double clampTo(double v, double low, double high) { return v < low ? low : (v > high ? high : v); }

// Null for an empty class name or for an instance that can't be displayed, so callers test the
// result before they use it.
rt::Ref<rt::DisplayObject> makeView(const rt::String& className) {
    if (className.isEmpty()) return nullptr;
    return rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
}

}  // namespace

namespace worldmanagerhelpers {

// The game's stage, the UI's: the map listens and measures there, on the display list or not.
rt::Ref<rt::Stage> uiStage() {
    const auto& ui = Common::ui();
    return ui->stage();
}

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// Answers 0 while the main data or its harbour is missing.
std::uint32_t fleetHarborId() {
    const auto& main = mainVO();
    const auto harbor = main ? main->harbor() : nullptr;
    return harbor ? harbor->harbor_id : 0;
}

}  // namespace worldmanagerhelpers

// The NaN start time stands for no press yet: any comparison with NaN is false, so a release
// without a press before it never starts coasting.
WorldManager::WorldManager(Token) : _startTime(NaN), _initX1(NaN), _initY1(NaN) {}

// The map can leave the stage and be shown again, so leaving only clears its running state; the
// layers built by init stay.
void WorldManager::onCreated(Token) {
    init();
    _listeners.add(*this, rt::Event::REMOVED_FROM_STAGE, this, u"leftStage", [this](rt::Event&) { clear(); });
}

// The map's drags end and its tweens (the voyage, the glides, the harbours' pulses) stop with it.
WorldManager::~WorldManager() {
    for (const auto& t : {_bigMap, harborLayer, _shipLayer, cloudLayer}) rt::kit::DragManager::unregister(t);
    endVoyage();
    // The normal map's picture may be missing from the library.
    for (const rt::Ref<rt::Object>& t : {rt::Ref<rt::Object>(_bigMap), rt::Ref<rt::Object>(_normalMc),
                                          rt::Ref<rt::Object>(harborLayer), rt::Ref<rt::Object>(navigateShipSprite)})
        if (t) TweenMax::killTweensOf(t);
    // Each marker is a tween target of its own, so stopping the layer's tweens doesn't stop
    // theirs.
    for (std::int32_t i = 0; i < harborLayer->numChildren(); ++i) TweenMax::killTweensOf(harborLayer->getChildAt(i));
}

// ---------------------------------------------------------------------------------------------
// The scene

void WorldManager::init() {
    // How many times wider the big map is than the largest stage; 3000 over 1000 would give 3. The
    // cast avoids integer division. It must be set before the pictures are scaled and before
    // zoomOut, which divides by it.
    scale = static_cast<double>(TOP_MAP_WIDTH) / CommonNew::GAME_STAGE_MAX_WIDTH;
    _bigMap = layer(u"bigMap");
    // The whole big map takes presses, whichever of its pictures and tiles have arrived.
    _bigMap->graphics()->beginFill(0, 0);
    _bigMap->graphics()->drawRect(0, 0, TOP_MAP_WIDTH, TOP_MAP_HEIGHT);
    _bigMap->graphics()->endFill();
    addChild(_bigMap);
    region_id = Common::MEDITERRANEAN_REGION_ID;
    // The same class is made twice: one copy is scaled up inside _bigMap, the other stays at its
    // own size as the small map.
    const auto worldClass = ui::Layout::of(Constants::UIC_MAIN_HARBOR(), u"worldMap").key(u"view");
    _worldMc = makeView(worldClass);
    if (_worldMc) {
        _worldMc->setName(u"worldMc");
        _worldMc->setScaleX(scale);
        _worldMc->setScaleY(scale);
        _worldMc->setVisible(true);
        _bigMap->addChild(_worldMc);
    }
    // Order of adding is order of drawing: picture, then tiles, then buildings, and at the end of
    // init the line sprite above them.
    _topLayer = layer(u"topLayer");
    _buildsLayer = layer(u"buildsLayer");
    _bigMap->addChild(_topLayer);
    _bigMap->addChild(_buildsLayer);
    creatBuilds();
    _normalMc = makeView(worldClass);
    if (_normalMc) {
        _normalMc->setName(u"normalMc");
        _normalMc->setVisible(true);
        addChild(_normalMc);
    }
    // The harbours lie above both maps, with the ship and the clouds over them. Those two take no
    // mouse, so the markers below them can still be pressed.
    harborLayer = layer(u"harborLayer");
    _shipLayer = layer(u"shipLayer", false);
    cloudLayer = layer(u"cloudLayer", false);
    addChild(harborLayer);
    addChild(_shipLayer);
    addChild(cloudLayer);
    // The ship and the layers must exist by now, because zoomOut tweens them. A zoom of no length
    // puts the scene into its small state from the start.
    creatShip();
    zoomOut(0);
    // The app loads the big map as one picture, while elsewhere it is laid out as tiles that each
    // ask for their own picture later.
    if (AppConfig::isApp()) {
        addBigWorldRes();
        if (const auto& res = CommonNew::res()) res->load(rt::weakly(this, &WorldManager::initBigWorldMapHandler));
    } else {
        const std::uint32_t columns = TOP_MAP_WIDTH / static_cast<std::uint32_t>(MAP_GAP_SIZE);
        const std::uint32_t rows = TOP_MAP_HEIGHT / static_cast<std::uint32_t>(MAP_GAP_SIZE);
        for (std::uint32_t c = 0; c < columns; ++c)
            for (std::uint32_t r = 0; r < rows; ++r) {
                auto tile = rt::make<MapItem>();
                // Names count from 1 with the row first: the tile with c = 0 and r = 2 gets row 3
                // and column 1, and lies at x 0 and y 2 * MAP_GAP_SIZE.
                tile->setName(getMapItemName(r + 1, c + 1));
                tile->setX(c * MAP_GAP_SIZE);
                tile->setY(r * MAP_GAP_SIZE);
                _topLayer->addChild(tile);
            }
    }
    _lineSprite = layer(u"lineSprite", false);
    _bigMap->addChild(_lineSprite);
}

void WorldManager::addBigWorldRes() {
    if (const auto& res = CommonNew::res())
        res->addRes(bigWorldUrl, bigWorldUrl, Constants::RES_TYPE_IMG, CommonNew::coreVer());
}

void WorldManager::initBigWorldMapHandler() {
    const auto& res = CommonNew::res();
    bigWorld = res ? res->getImage(bigWorldUrl) : nullptr;
    // Without the picture the top layer stays as it is, and the scaled-up world map below it goes
    // on showing.
    if (!bigWorld) return;
    bigWorld->setName(u"bigWorld");
    _topLayer->addChild(bigWorld);
}

// Does nothing while the wanted region is the one shown. The loader is tested before the load bar
// appears, since only loadMapComplete hides the bar again.
void WorldManager::initMapHandler() {
    const std::uint32_t wanted = navigate::NavigateBtnScene::region_id();
    if (region_id == wanted) return;
    const auto& res = CommonNew::res();
    if (!res) return;
    const rt::String url = utils::ImgUrlUtil::getSeaImage(rt::numberToString(wanted));
    res->addRes(url, url, Constants::RES_TYPE_IMG, CommonNew::coreVer());
    Common::ui()->showLoadBar();
    res->load(rt::weakly(this, [this, url] { loadMapComplete(url); }));
}

void WorldManager::loadMapComplete(const rt::String& url) {
    region_id = navigate::NavigateBtnScene::region_id();
    Common::ui()->hideLoadBar();
    const auto& res = CommonNew::res();
    auto big = res ? res->getImage(url) : nullptr;
    // The picture is asked for twice because a display object has one parent at a time, and the
    // big and the small map each need theirs.
    auto normal = res ? res->getImage(url) : nullptr;
    _bigMap->removeChildren();
    if (big) {
        big->setName(u"worldMc");
        big->setScaleX(scale);
        big->setScaleY(scale);
        big->setVisible(true);
        _bigMap->addChildAt(big, 0);
    }
    _worldMc = big;
    // removeChildren took these layers out as well; added after the new picture, they lie above it
    // again.
    _bigMap->addChild(_topLayer);
    _bigMap->addChild(_buildsLayer);
    while (_normalMc && _normalMc->parent()) _normalMc->parent()->removeChild(_normalMc);
    _normalMc = normal;
    if (_normalMc) {
        _normalMc->setName(u"normalMc");
        _normalMc->setVisible(true);
        // Index 1 is just above _bigMap and below the harbours. The min keeps the index within
        // range if the map has no children.
        addChildAt(_normalMc, std::min<std::int32_t>(1, numChildren()));
    }
}

// Adds a building for each entry of the first builds element. An entry whose view can't be made is
// skipped, and a coordinate that ends up as NaN is set to 0.
void WorldManager::creatBuilds() {
    const auto& doc = Constants::UIC_MAIN_CITY();
    const auto list = doc ? doc->elements(u"builds") : nullptr;
    if (!list || list->empty()) return;
    const auto items = list->at(0)->elements();
    for (std::size_t i = 0; items && i < items->length(); ++i) {
        const auto item = items->at(i);
        auto view = makeView(item->attribute(u"view"));
        if (!view) continue;
        view->setX(rt::toNumber(rt::Value(item->attribute(u"x"))));
        view->setY(rt::toNumber(rt::Value(item->attribute(u"y"))));
        if (std::isnan(view->x())) view->setX(0);
        if (std::isnan(view->y())) view->setY(0);
        _buildsLayer->addChild(view);
    }
}

// Makes the ship once and leaves it hidden; the end of a zoom-in fades it in.
void WorldManager::creatShip() {
    if (navigateShipSprite) return;
    navigateShipSprite = rt::make<mainHarbor::NavigateShipSprite>();
    navigateShipSprite->setName(u"navigateShipSprite");
    _shipLayer->addChild(navigateShipSprite);
    navigateShipSprite->setVisible(false);
}

// Returns a new point, so the shift doesn't touch the navigation manager's own table: (100, 50)
// there becomes (108, 62) here.
rt::Ref<rt::Point> WorldManager::getHarborPoint(std::uint32_t harborId) const {
    const auto p = NavigateManager::getInstance()->getHarborPoint(harborId);
    return p ? rt::make<rt::Point>(p->x + 8, p->y + 12) : nullptr;
}

// x is the row and y the column, as init passes them, not positions on the screen.
rt::String WorldManager::getMapItemName(std::uint32_t x, std::uint32_t y) const {
    return utils::StringUtil::substitute(MAP_ITEM_NAME, rt::Value(x), rt::Value(y));
}

rt::Ref<HarborPointMC> WorldManager::getHarbor(std::uint32_t harborID) const {
    for (std::int32_t i = 0; i < harborLayer->numChildren(); ++i) {
        // Negative ids are ruled out before the cast, because -1 would turn into 4294967295 and
        // could match a real argument.
        auto mc = rt::as<HarborPointMC>(harborLayer->getChildAt(i));
        if (mc && mc->harborId() >= 0 && static_cast<std::uint32_t>(mc->harborId()) == harborID) return mc;
    }
    return nullptr;
}

// The harbour's offset from the stage's centre in stage pixels, measured with harborLayer where it
// stands now, so the answer goes stale once the layer moves. Null without a point or a stage.
rt::Ref<rt::Point> WorldManager::getHarborCenterPointInWorld(std::uint32_t harborID) const {
    const auto p = NavigateManager::getInstance()->getBigHarborPoint(harborID);
    const auto s = uiStage();
    if (!p || !s) return nullptr;
    const rt::Point g = harborLayer->localToGlobal(rt::Point(p->x, p->y));
    return rt::make<rt::Point>(g.x - s->stageWidth() / 2, g.y - s->stageHeight() / 2);
}

void WorldManager::clear() {
    check = true;
    _presses.clear();
    // Reset together with the listeners, or addEvent would take them as still there and register
    // none the next time the map is shown.
    _listensForPresses = false;
    stopCoasting();
    _timers.cancel(reviewMapItemTimeOut);
    reviewMapItemTimeOut = 0;
    stopMapDrag();
    _esc.clear();
    // A voyage still waiting for the zoom-in goes with the chart, and so does its departure.
    _zoomedIn.clear();
    // With 0 here the next centring falls back to the fleet's harbour.
    fromHarborID = 0;
}

// ---------------------------------------------------------------------------------------------
// Zoom, drag and centring

void WorldManager::dispatch(const char16_t* type) { dispatchEvent(rt::make<rt::Event>(type)); }

// Fades the big map in while the small one fades out. Both keep the same size on screen: with a
// scale of 3 the big map grows from 1/3 to 1 while the small one grows from 1 to 3. harborLayer
// glides to the harbour over the same time and pulls the maps along.
void WorldManager::zoomIn(double time) {
    Common::isZooming() = true;
    TweenMax::fromTo(_bigMap, time, {{u"scaleX", 1 / scale}, {u"scaleY", 1 / scale}, {u"autoAlpha", 0}},
                     {{u"scaleX", 1},
                      {u"scaleY", 1},
                      {u"autoAlpha", 1},
                      {u"onComplete", rt::weakly(this, &WorldManager::onZoomInComplete)}});
    if (_normalMc)
        TweenMax::fromTo(_normalMc, time, {{u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}},
                         {{u"scaleX", scale}, {u"scaleY", scale}, {u"autoAlpha", 0}});
    moveToCenter(time);
    harborPointMoveing(true, time);
    navigateShipSprite->setVisible(false);
    dispatch(ZOOM_IN_START);
}

void WorldManager::wheelAndGuide(const char16_t* source) {
    Common::ui()->setMouseWheelSceneChangeHandler(true, source);
    guide::GuideManager::getInstance()->checkData();
    checkGuide(false);
}

void WorldManager::onZoomInComplete() {
    addEvent();
    // Cleared before ZOOM_IN_COMPLETE goes out, so a listener that starts a voyage finds the zoom
    // finished.
    Common::isZooming() = false;
    _isZoomIn = true;
    startMapDrag();
    reviewMapItem(true);
    // Set by showCurrentHarbor when it hid a harbour layer without markers; the layer is faded in
    // once, now that the map is in place.
    if (isInit) {
        isInit = false;
        TweenMax::fromTo(harborLayer, 0.5, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
    }
    dispatch(ZOOM_IN_COMPLETE);
    // The ship is brought up to date before its fade begins, so it doesn't appear at an old place.
    if (_isReviewShip) reviewNavigateShip();
    TweenMax::fromTo(navigateShipSprite, 0.5, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}});
    wheelAndGuide(u"WorldManager.onZoomInComplete");
    for (std::int32_t i = 0; i < harborLayer->numChildren(); ++i)
        if (auto m = rt::as<HarborPointMC>(harborLayer->getChildAt(i))) m->zoomInComplete(0.5);
}

// Dragging stops first, so that it can't move the map against the tweens. The big map only shrinks
// and isn't faded: the small one fades in above it, and without a small one the big map stays as
// the picture.
void WorldManager::zoomOut(double time) {
    Common::isZooming() = true;
    stopMapDrag();
    TweenMax::to(_bigMap, time,
                 {{u"scaleX", 1 / scale},
                  {u"scaleY", 1 / scale},
                  {u"onComplete", rt::weakly(this, &WorldManager::onZoomOutComplete)}});
    if (_normalMc)
        TweenMax::fromTo(_normalMc, time, {{u"scaleX", scale}, {u"scaleY", scale}, {u"autoAlpha", 0}},
                         {{u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}});
    moveToTopLeft(time);
    harborPointMoveing(false, time);
    TweenMax::to(navigateShipSprite, 0, {{u"autoAlpha", 0}});
    dispatch(ZOOM_OUT_START);
    hideNavigateGuide();
}

void WorldManager::onZoomOutComplete() {
    Common::isZooming() = false;
    _isZoomIn = false;
    // _isZoomIn stays true until this handler, so a showCurrentHarbor call during the zoom-out can
    // have registered the drag again.
    stopMapDrag();
    dispatch(ZOOM_OUT_COMPLETE);
    wheelAndGuide(u"WorldManager.onZoomOutComplete");
    for (std::int32_t i = 0; i < harborLayer->numChildren(); ++i)
        if (auto m = rt::as<HarborPointMC>(harborLayer->getChildAt(i))) m->zoomOutComplete(0.5);
}

// Zooming in takes each marker from (x1, y1) to (x2, y2), and zooming out takes it back. The
// marker's own zoom runs before the test for missing places, so a marker that isn't moved still
// changes its state.
void WorldManager::harborPointMoveing(bool isZoomIn, double time) {
    for (std::int32_t i = 0; i < harborLayer->numChildren(); ++i) {
        auto m = rt::as<HarborPointMC>(harborLayer->getChildAt(i));
        if (!m) continue;
        const double fx = isZoomIn ? m->x1 : m->x2, fy = isZoomIn ? m->y1 : m->y2;
        const double tx = isZoomIn ? m->x2 : m->x1, ty = isZoomIn ? m->y2 : m->y1;
        if (isZoomIn) m->zoomIn(time);
        else m->zoomOut(time, false);
        // A marker whose places were never given stays where it is.
        if (std::isnan(fx) || std::isnan(fy) || std::isnan(tx) || std::isnan(ty)) continue;
        TweenMax::fromTo(m, time, {{u"x", fx}, {u"y", fy}}, {{u"x", tx}, {u"y", ty}});
    }
}

// Runs on each update of the harborLayer tween and gives the maps and the ship layer its position.
// The clouds come last, since they copy the position _bigMap has just been given.
void WorldManager::onZoom() {
    const double x = harborLayer->x(), y = harborLayer->y();
    for (const auto& d : {rt::Ref<rt::DisplayObject>(_bigMap), _normalMc, rt::Ref<rt::DisplayObject>(_shipLayer)})
        if (d) {
            d->setX(x);
            d->setY(y);
        }
    updataCloud();
}

void WorldManager::updataCloud() {
    cloudLayer->setX(_bigMap->x());
    cloudLayer->setY(_bigMap->y());
}

// Where harborLayer must go to bring a harbour near the stage's centre. The harbour is the
// argument, else fromHarborID, else the fleet's; if it has no point, the layer's present place is
// the answer.
rt::Ref<rt::Point> WorldManager::getHarborMovePoint(std::uint32_t harborId) const {
    std::uint32_t id = harborId != 0 ? harborId : (fromHarborID != 0 ? fromHarborID : fleetHarborId());
    const auto c = getHarborCenterPointInWorld(id);
    // The result is divided by this scale, so a value of 0 or less is replaced by 1.
    const double s = AppConfig::APP_GOLBA_SCALE() > 0 ? AppConfig::APP_GOLBA_SCALE() : 1;
    if (!c) return rt::make<rt::Point>(std::floor(harborLayer->x()), std::floor(harborLayer->y()));
    // With s = 1, a stage 1000 wide, a map 3000 wide, the layer at 0 and the harbour 700 right of
    // centre, x is 0 - 700 - 50 = -750, inside the range -2000 to 0. The limits keep the stage
    // covered by the map.
    const double x = clampTo(harborLayer->x() - c->x - 50 * s, CommonNew::gameStageWidth() - s * TOP_MAP_WIDTH, 0);
    const double y = clampTo(harborLayer->y() - c->y - 50 * s, CommonNew::gameStageHeight() - s * TOP_MAP_HEIGHT, 0);
    return rt::make<rt::Point>(std::floor(x / s), std::floor(y / s));
}

void WorldManager::moveToCenter(double time) {
    check = true;
    const auto p = getHarborMovePoint();
    TweenMax::to(harborLayer, time,
                 {{u"x", p->x},
                  {u"y", p->y},
                  {u"onUpdate", rt::weakly(this, &WorldManager::onZoom)},
                  {u"onComplete", rt::weakly(this, &WorldManager::onZoomCenterComplete)}});
    hideNavigateGuide();
}

void WorldManager::moveToTopLeft(double time) {
    TweenMax::to(harborLayer, time,
                 {{u"x", 0},
                  {u"y", 0},
                  {u"onUpdate", rt::weakly(this, &WorldManager::onZoom)},
                  {u"onComplete", rt::weakly(this, &WorldManager::onZoomCenterComplete)}});
    hideNavigateGuide();
}

// Puts the ship at the fleet's harbour, whichever harbour the map is centred on. Without a point
// for it the ship stays where it was.
void WorldManager::placeShipOnHarbor() {
    const auto p = NavigateManager::getInstance()->getBigHarborPoint(fleetHarborId());
    if (!p) return;
    navigateShipSprite->setX(p->x + harbor_x_gap);
    navigateShipSprite->setY(p->y + harbor_y_gap);
}

void WorldManager::onZoomCenterComplete() {
    if (_isReviewShip) placeShipOnHarbor();
    checkGuide(true);
}

// Runs from the timer showCurrentHarbor sets, after the first glide. With a harbour in
// currentGuildHarborId it makes a second glide of one second, and timeOutId keeps its value until
// that glide ends in onZoomCenterComplete1.
void WorldManager::moveGuildHarborToCenter() {
    if (currentGuildHarborId == 0) {
        // No guide harbour to centre on: nothing is pending any more, so the next pass may
        // place its sailing arrow.
        timeOutId = 0;
        return;
    }
    check = true;
    const auto p = getHarborMovePoint(currentGuildHarborId);
    TweenMax::to(harborLayer, 1,
                 {{u"x", p->x},
                  {u"y", p->y},
                  {u"onUpdate", rt::weakly(this, &WorldManager::onZoom)},
                  {u"onComplete", rt::weakly(this, &WorldManager::onZoomCenterComplete1)}});
    hideNavigateGuide();
}

// Calls start once, at the next end of a zoom-in. The id sits in shared memory because the handler
// needs it to remove itself, but it is only known after add returns.
void WorldManager::startAfterZoomIn(std::function<void()> start) {
    auto id = std::make_shared<rt::ListenerId>();
    *id = _zoomedIn.add(*this, ZOOM_IN_COMPLETE, [this, id, start = std::move(start)](rt::Event&) {
        // The dispatch holds this handler while it runs, so it may let itself go first.
        _zoomedIn.remove(*this, ZOOM_IN_COMPLETE, *id);
        // Reset before start runs, so a departure harbour that start sets is kept.
        fromHarborID = 0;
        start();
    });
}

void WorldManager::onZoomCenterComplete1() {
    // 0 means no centring is pending. It is set before checkGuide, so that this pass already
    // counts the map as settled.
    timeOutId = 0;
    checkGuide(false);
}

// From the big map it glides straight to the harbour; from the small one it zooms in, which glides
// as well. Either way a timer then goes on to the harbour in currentGuildHarborId.
void WorldManager::showCurrentHarbor(double time) {
    _isReviewShip = true;
    addEvent();
    if (_isZoomIn) {
        dispatch(ZOOM_MOVE_START);
        startMapDrag();
        moveToCenter(time);
    } else {
        // An empty layer is hidden for the zoom and marked by isInit, so onZoomInComplete fades it
        // in with whatever markers have come by then.
        if (harborLayer->numChildren() == 0) {
            harborLayer->setVisible(false);
            isInit = true;
        }
        zoomIn(time);
    }
    // One centring is pending at a time: an earlier one's end would free the sailing arrow early.
    _timers.cancel(timeOutId);
    // time is in seconds and the timer counts milliseconds, so 0.5 becomes 500 and the second
    // glide starts about when the first one ends.
    timeOutId = _timers.after(time * 1000, this, &WorldManager::moveGuildHarborToCenter);
}

void WorldManager::addEvent() {
    const auto s = uiStage();
    if (!s) return;
    // Both showCurrentHarbor and onZoomInComplete come here, and the flag keeps a press from being
    // handled twice. Without a stage the flag stays false, so a later call can still register.
    if (!_listensForPresses) {
        _listensForPresses = true;
        _presses.on(*s, rt::MouseEvent::MOUSE_DOWN, this, &WorldManager::onMouseDown);
        _presses.on(*s, rt::MouseEvent::MOUSE_UP, this, &WorldManager::onMouseUp);
    }
    s->setFocus(s);
}

void WorldManager::startMapDrag() {
    const double w = static_cast<double>(TOP_MAP_WIDTH) - CommonNew::GAME_STAGE_MAX_WIDTH;
    const double h = static_cast<double>(TOP_MAP_HEIGHT) - CommonNew::GAME_STAGE_MAX_HEIGHT;
    // The rectangle bounds the map's top left corner. A map 3000 wide and a largest stage of 1000
    // give w = 2000, so x may run from -2000 to 0 and neither side edge comes inside that stage.
    rt::kit::DragManager::register_(_bigMap, {.bounds = rt::make<rt::Rectangle>(-w, -h, w, h),
                                              .onMove = rt::weakly(this, &WorldManager::onWorldMapMove)});
}

void WorldManager::stopMapDrag() {
    rt::kit::DragManager::stopDrag(_bigMap);
    rt::kit::DragManager::unregister(_bigMap);
}

// Here _bigMap leads, the reverse of onZoom. harborLayer must follow it, because the next centring
// is worked out and tweened from where that layer stands.
void WorldManager::onWorldMapMove() {
    const double x = _bigMap->x(), y = _bigMap->y();
    for (const auto& d : {harborLayer, cloudLayer, _shipLayer}) {
        d->setX(x);
        d->setY(y);
    }
    checkGuide(false);
}

void WorldManager::onMouseDown(rt::MouseEvent& e) {
    if (!_isZoomIn || Common::isZooming()) return;
    _nnbX = e.stageX;
    _nnbY = e.stageY;
    _startTime = rt::EventLoop::current().now();
    // A new press catches a map that is still coasting.
    stopCoasting();
    hideNavigateGuide();
}

void WorldManager::onMouseUp(rt::MouseEvent& e) {
    if (!_isZoomIn || Common::isZooming()) return;
    // A release within _gapTime of the press counts as a flick, and a sixth of the distance
    // becomes the starting speed: 120 pixels give 20. A slower release leaves the map where the
    // drag put it.
    if (rt::EventLoop::current().now() - _startTime < _gapTime) {
        _nnoX = e.stageX;
        _nnoY = e.stageY;
        _iX = (_nnoX - _nnbX) / 6;
        _iY = (_nnoY - _nnbY) / 6;
        // The old timer goes before the new one is made, so two never push the map at once.
        stopCoasting();
        _timer = _timers.every(20, this, &WorldManager::onTimer);
    } else {
        _iX = 0;
        _iY = 0;
    }
    checkGuide(false);
    reviewMapItem(false);
}

void WorldManager::stopCoasting() {
    _timers.cancel(_timer);
    _timer = 0;
}

// The speed drops by a tenth every 20 ms before it is used. From 20 the steps are 18, 16.2 and so
// on, and fall below 1 at the 29th tick, about 580 ms after the release.
void WorldManager::onTimer() {
    _iX *= 0.9;
    _iY *= 0.9;
    mapMove(_iX, _iY);
}

void WorldManager::mapMove(double moveX, double moveY) {
    // Once both steps are under one pixel the map stays put, and the tiles that have come into
    // view are asked for.
    if (std::abs(moveX) < 1 && std::abs(moveY) < 1) {
        reviewMapItem(false);
        return;
    }
    double nx = std::floor(_bigMap->x() + moveX), ny = std::floor(_bigMap->y() + moveY);
    const bool app = AppConfig::isApp();
    const double w = app ? CommonNew::gameStageWidth() : CommonNew::GAME_STAGE_MAX_WIDTH;
    const double h = app ? CommonNew::gameStageHeight() : CommonNew::GAME_STAGE_MAX_HEIGHT;
    const double s = AppConfig::APP_GOLBA_SCALE();
    // Keeps the scaled map over the stage: with a scale of 1, a width of 1000 and a map of 3000, x
    // stays between -2000 and 0. The app measures against the actual stage, the web build against
    // the largest one.
    nx = clampTo(nx, w - s * TOP_MAP_WIDTH, 0);
    ny = clampTo(ny, h - s * TOP_MAP_HEIGHT, 0);
    if (std::isnan(nx) || std::isnan(ny)) return;
    _bigMap->setX(std::floor(nx));
    _bigMap->setY(std::floor(ny));
    // The position was set here and not by the drag, so the drag's handler is called directly to
    // bring the other layers along.
    onWorldMapMove();
}

// Looks for tiles at once and, after a zoom-in, again two seconds later. A second look still
// waiting is cancelled first, so only one is pending.
void WorldManager::reviewMapItem(bool isZoomIn) {
    doReviewMapItem();
    if (!isZoomIn) return;
    _timers.cancel(reviewMapItemTimeOut);
    reviewMapItemTimeOut = _timers.after(2000, this, [this] {
        reviewMapItemTimeOut = 0;
        doReviewMapItem();
    });
}

// The app has one big picture and no tiles. Calling this often costs little, because a tile that
// has asked for its picture returns at once.
void WorldManager::doReviewMapItem() {
    if (AppConfig::isApp()) return;
    for (std::int32_t i = 0; i < _topLayer->numChildren(); ++i)
        if (auto tile = rt::as<MapItem>(_topLayer->getChildAt(i))) tile->loadImage();
}

}  // namespace game::module::world

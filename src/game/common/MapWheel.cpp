/*
 * Turns mouse wheel steps into moves between the city, harbour and navigation scenes, and runs the
 * dragging of the map. A step passes a chain of guards, then either switches the scene or zooms
 * the world map. Zooming out opens the outer scene first and shrinks a picture of the old one over
 * it; zooming in grows a picture of the inner scene and opens it when the tween ends. Both share
 * tempSprite, the scene to be pictured, and _tempScene, the picture. The drag part keeps its own
 * listeners and asks the guide to check its data when the map moves.
 */
#include "game/common/MapWheel.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/MyDrawUtil.h"
#include "game/utils/SystemManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"
#include "rt/kit/DragManager.h"
#include "rt/tween/TweenMax.h"

namespace game::common {

namespace {

using module::world::WorldManager;
using rt::tween::TweenMax;

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

std::uint32_t nowScene() { return static_cast<std::uint32_t>(mainVO()->nowScene()); }

// Only a null or undefined name means no window; an empty string would count as an open one.
bool windowOpen() { return !mainVO()->nowWindow().isNullish(); }

// A scene animation is under way.
bool animating() {
    return Common::isZooming() || module::mainHarbor::MainHarborManager::IS_DOING() || Common::isShipMoveing();
}

// Gives 0 when no harbour is set, the same value onWheel treats as no region chosen.
std::uint32_t homeRegion() {
    const auto& harbor = mainVO()->harbor();
    return harbor ? harbor->region_id : 0;
}

double stageW() { return CommonNew::gameStageWidth(); }
double stageH() { return CommonNew::gameStageHeight(); }

// One axis of the drag bounds: the start and the length. When the stage is larger than the
// scaled map the length would be negative: the axis is held at the centred position instead.
std::pair<double, double> axis(double stage, double map) {
    // The map's position runs from stage - map, its far edge on the stage's far edge, up to 0. A
    // stage of 1000 and a map of 1500 give {-500, 500}; a map of 800 gives {100, 0}, a fixed
    // centred position.
    if (map >= stage) return {stage - map, map - stage};
    return {(stage - map) / 2, 0};
}

}  // namespace

MapWheel::MapWheel(UIManager& ui) : _ui(ui) {
    // Off the stage, the manager hears no wheel.
    _self.add(_ui, rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        // The target test ignores the removal of any object other than the manager itself.
        if (e.target() == static_cast<rt::EventDispatcher*>(&_ui)) disarm();
    });
}

MapWheel::~MapWheel() {
    // The pending guide check must go first, as its callback uses this object.
    clearCheck();
    // The raw pointer is used only after the weak reference has locked, which shows that the map
    // still exists.
    if (auto map = _sceneSprite.lock()) rt::kit::DragManager::unregister(_sceneSpritePtr->self<rt::DisplayObject>());
}

void MapWheel::clearCheck() {
    // The event loop may already be gone at shutdown, so the timer is cancelled only while there
    // is one. The id returns to 0, meaning none pending, in both cases.
    if (checkDatatimeOutId != 0 && rt::EventLoop::currentIfAny()) rt::clearTimeout(checkDatatimeOutId);
    checkDatatimeOutId = 0;
}

// ---- arming ----------------------------------------------------------------------------------

void MapWheel::disarm() {
    // Leaves _wanted as it is, so reviewFeatures can arm the wheel again later.
    _wheel.clear();
    _armed = false;
}

void MapWheel::setMouseWheelSceneChangeHandler(bool flag) {
    // Dropping the old listener first means repeated calls never leave two on the stage, which
    // would handle one wheel step twice.
    disarm();
    // Recorded before the guards below: a request refused now, for instance during an animation,
    // is still known to reviewFeatures.
    _wanted = flag;
    if (!flag || animating()) return;
    const auto& features = model::FeatureModelLocator::getInstance();
    // The wheel can lead through the harbour and on to navigation, so both features must be open
    // to the player.
    if (!features->isShowFeature(module::feature::FeatureName::HARBOR_DISCOVER) ||
        !features->isShowFeature(module::feature::FeatureName::HARBOR_NAVIGATE))
        return;
    const std::uint32_t scene = nowScene();
    if (scene != SceneName::MAIN_CITY && scene != SceneName::MAIN_HARBOR && scene != SceneName::NAVIGATE) return;
    auto stage = _ui.stage();
    if (!stage) return;
    _wheel.on(*stage, rt::MouseEvent::MOUSE_WHEEL, this, &MapWheel::onWheel);
    _armed = true;
}

void MapWheel::reviewFeatures() {
    // Runs all the guards again, so a wheel that was refused for a closed feature becomes active
    // once that feature is open.
    if (_wanted) setMouseWheelSceneChangeHandler(true);
}

// ---- the wheel step --------------------------------------------------------------------------

void MapWheel::onWheel(rt::MouseEvent& e) {
    const double now = rt::EventLoop::current().now();
    // Steps that come too soon are dropped without moving _date, so a wheel turned without pause
    // still gets one step per interval. _wheeled lets the very first step through.
    if (_wheeled && now - _date < WHEEL_INTERVAL_MS) return;
    _wheeled = true;
    _date = now;
    if (animating() || _ui.isLoading()) return;
    removeTempScene();
    // Kept on the manager because the scene switches that follow depend on the direction.
    _ui.isDelta = e.delta;
    if (windowOpen()) return;
    auto& region = module::navigate::NavigateBtnScene::region_id();
    // region is a reference, so this also fills in the region held by NavigateBtnScene.
    if (region == 0) region = homeRegion();
    if (region != Common::MEDITERRANEAN_REGION_ID) return;
    const std::uint32_t scene = nowScene();
    if (model::BossModelLocator::getInstance()->isBossHarbor() && scene == SceneName::MAIN_HARBOR && _ui.isDelta > 0)
        return;
    if (utils::SystemManager::IS_IN_SCROLLBAR()) return;
    const auto& navigate = _ui._modules.navigate;
    const auto world = WorldManager::existing();
    _isBig = navigate && world ? world->isZoomIn() : false;

    // Outward is everything below 1, zero included: -3 and 0 zoom out, 1 and 3 zoom in.
    if (_ui.isDelta < 1) {
        if (scene == SceneName::MAIN_CITY) {
            // The scene being left is noted for the picture before the switch to the harbour.
            tempSprite = _ui.mapModule(SceneName::MAIN_CITY);
            module::mainHarbor::showMainHarbor(u"", false);
            zoomOutAnimation();
        } else if (scene == SceneName::MAIN_HARBOR) {
            tempSprite = _ui.mapModule(SceneName::MAIN_HARBOR);
            if (homeRegion() != Common::MEDITERRANEAN_REGION_ID) return;
            module::navigate::showNavigate(0, true, false, 1);
            zoomOutAnimation();
        } else if (scene == SceneName::NAVIGATE && _isBig) {
            // The world map zooms by itself here, so no picture is needed.
            tempSprite = nullptr;
            if (navigate) navigate->appZoomOutHandler();
            if (world) world->zoomOut(1);
        }
        return;
    }
    if (scene == SceneName::MAIN_HARBOR) {
        // Going inward, the picture is of the scene to come, not the current one.
        tempSprite = _ui.mapModule(SceneName::MAIN_CITY);
        zoomInAnimation();
    } else if (scene == SceneName::NAVIGATE) {
        // Also sets _wanted to false, so the wheel stays off until someone asks for it again with
        // true.
        setMouseWheelSceneChangeHandler(false);
        if (_isBig) {
            tempSprite = _ui.mapModule(SceneName::MAIN_HARBOR);
            zoomInAnimation();
        } else {
            if (navigate) navigate->appZoomInHandler();
            if (world) world->zoomIn(1);
        }
    }
}

// ---- the two animations ----------------------------------------------------------------------

void MapWheel::takeSnapshot() {
    // Needs tempSprite to be set, and an earlier picture to be removed beforehand, since the
    // reference to it is overwritten here.
    _tempScene = utils::MyDrawUtil::getBitmapSprite(tempSprite);
    _tempScene->setName(u"tempScene");
    _ui._view1Layer->addChild(_tempScene);
}

void MapWheel::zoomOutAnimation() {
    _ui.hideGuide();
    removeTempScene();
    if (!tempSprite) return;
    takeSnapshot();
    // Position and scale move together so that the picture shrinks into the middle: on a 1000 by
    // 600 stage it goes from (0, 0) at full size to (500, 300) at size 0.
    TweenMax::fromTo(_tempScene, ZOOM_SECONDS,
                     {{u"x", 0}, {u"y", 0}, {u"scaleX", 1}, {u"scaleY", 1}, {u"autoAlpha", 1}},
                     {{u"x", stageW() / 2},
                      {u"y", stageH() / 2},
                      {u"scaleX", 0},
                      {u"scaleY", 0},
                      {u"autoAlpha", 0},
                      {u"onComplete", rt::tween::Callback(rt::weakly(&_ui, [this] {
                           removeTempScene();
                           module::guide::GuideManager::getInstance()->checkData();
                       }))}});
}

void MapWheel::zoomInAnimation() {
    if (!tempSprite) return;
    _ui.hideGuide();
    setMouseWheelSceneChangeHandler(false);
    // The sprite is shown while its picture is taken and hidden again afterwards, so that only the
    // growing picture is seen.
    tempSprite->setAlpha(1);
    tempSprite->setVisible(true);
    removeTempScene();
    takeSnapshot();
    tempSprite->setAlpha(0);
    tempSprite->setVisible(false);
    TweenMax::fromTo(_tempScene, ZOOM_SECONDS,
                     {{u"x", stageW() / 2}, {u"y", stageH() / 2}, {u"scaleX", 0}, {u"scaleY", 0}, {u"autoAlpha", 0}},
                     {{u"x", 0},
                      {u"y", 0},
                      {u"scaleX", 1},
                      {u"scaleY", 1},
                      {u"autoAlpha", 1},
                      {u"onComplete", rt::tween::Callback(rt::weakly(&_ui, [this] { onZoomInComplete(); }))}});
}

// The switch that follows runs with the wheel's delta (>= 1), so the new scene comes without its
// own effect; its completion removes the snapshot.
void MapWheel::onZoomInComplete() {
    // The scene is read anew because it is this moment's scene, not the one at the wheel step,
    // that decides what opens.
    const std::uint32_t scene = nowScene();
    if (scene == SceneName::MAIN_HARBOR) {
        module::mainCity::showMainCity();
    } else if (scene == SceneName::NAVIGATE) {
        const auto world = WorldManager::existing();
        _isBig = world && world->isZoomIn();
        if (_isBig) module::mainHarbor::showMainHarbor(u"", false);
        else if (world) world->zoomIn(1);
    }
}

void MapWheel::removeTempScene() {
    // Does nothing when no picture is on display, so callers need not check first. The reference
    // itself is kept until the next picture replaces it.
    if (!_tempScene || !_tempScene->parent()) return;
    _tempScene->parent()->removeChild(_tempScene);
}

// ---- the map drag ----------------------------------------------------------------------------

rt::Ref<rt::Rectangle> MapWheel::dragBounds() {
    // Worked out from the stage size and scale at the start of a drag; a later change of either
    // takes effect with the next startMapDrag.
    const double s = AppConfig::APP_GOLBA_SCALE();
    const auto [x, w] = axis(stageW(), CommonNew::GAME_STAGE_MAX_WIDTH * s);
    const auto [y, h] = axis(stageH(), CommonNew::GAME_STAGE_MAX_HEIGHT * s);
    return rt::make<rt::Rectangle>(x, y, w, h);
}

void MapWheel::startMapDrag(const rt::Ref<rt::DisplayObject>& display) {
    // Ends any earlier registration and listeners, and also records display as the current map, on
    // which checkGuide relies.
    stopMapDrag(display);
    auto sprite = rt::as<rt::Sprite>(display);
    auto stage = _ui.stage();
    if (!sprite) return;
    rt::kit::DragOptions options;
    options.bounds = dragBounds();
    options.onMove = [this] { checkGuide(); };
    rt::kit::DragManager::register_(sprite, std::move(options));
    // The map's own leaving of the stage ends its drag registration.
    _drag.add(*display, rt::Event::REMOVED_FROM_STAGE, [this, raw = display.get()](rt::Event& e) {
        if (e.target() != static_cast<rt::EventDispatcher*>(raw)) return;
        // raw serves for comparison until the lock has shown that the map is alive and still the
        // current one.
        if (auto map = _sceneSprite.lock(); map && _sceneSpritePtr == raw) stopMapDrag(raw->self<rt::DisplayObject>());
    });
    // Without a stage the map can still be dragged, but the mouse listeners that steer the guide
    // are left out.
    if (!stage) return;
    _drag.on(*stage, rt::MouseEvent::MOUSE_DOWN, this, &MapWheel::onStageDown);
    _drag.on(*stage, rt::MouseEvent::MOUSE_UP, this, &MapWheel::onStageUp);
}

void MapWheel::stopMapDrag(const rt::Ref<rt::DisplayObject>& display) {
    // Stopping still remembers the map that was passed; passing null forgets it.
    _sceneSprite = display;
    _sceneSpritePtr = display.get();
    if (display) {
        rt::kit::DragManager::stopDrag(display);
        rt::kit::DragManager::unregister(display);
    }
    _drag.clear();
}

void MapWheel::onStageDown(rt::MouseEvent&) {
    // Holds back guide checks while the button is down, so the moves of a drag do not trigger
    // them.
    if (!windowOpen()) Common::IS_SHOW_GUIDE() = false;
}

void MapWheel::onStageUp(rt::MouseEvent&) {
    Common::IS_SHOW_GUIDE() = true;
    // Quick clicks replace the waiting check, so at most one is pending.
    clearCheck();
    checkDatatimeOutId = rt::setTimeout(rt::weakly(&_ui,
                                                   [this] {
                                                       checkDatatimeOutId = 0;
                                                       checkGuide();
                                                   }),
                                        GUIDE_CHECK_DELAY_MS);
}

void MapWheel::checkGuide() {
    if (!Common::IS_SHOW_GUIDE()) return;
    auto keep = _sceneSprite.lock();
    // Holding the strong reference keeps the map alive while its position is read.
    if (!keep || !_sceneSpritePtr) return;
    const double s = AppConfig::APP_GOLBA_SCALE();
    const double cx = (stageW() - Common::MAX_WIDTH * s) / 2;
    const double cy = (stageH() - Common::MAX_HEIGHT * s) / 2;
    // A map exactly at its centred position needs no check: with a stage width of 1000 and a
    // scaled width of 1500 that is x = -250. Both axes must match.
    if (_sceneSpritePtr->x() == cx && _sceneSpritePtr->y() == cy) return;
    module::guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::common

#pragma once
// The world map of the sea chart, one sprite for the run (an rt::Singleton: getInstance or
// instance makes it, existing() is null before). It shows one sea region in two views: the normal
// map (the region's picture at stage size) and the big map (4000 x 2400, `scale` times larger, with
// the city buildings and, in the web build, 240 picture tiles named "world_r{row}_c{col}_s1"; the
// application build shows one whole-map picture instead). Above both lie the harbour markers
// ("harborLayer"), the fleet's ship ("shipLayer" holding "navigateShipSprite") and the clouds
// ("cloudLayer"); these layers move with the big map, so a marker's place is a big-map place.
//
// Zooms tween between the views (the markers change their look with them), the big map is dragged
// through rt::kit::DragManager within [-2720, 0] x [-1600, 0] with a flick that coasts on (a 20 ms
// timer), and centring moves the layers so a harbour lies near the stage's centre. A voyage sails the
// ship through the route's points with the map following (a 30 ms timer), the skip offered after
// 8 s (the sea chart's text link, Esc in the web build); its arrival runs once, then hands over to
// the home harbour, the discovery or the main city. After each change of the view the guide pass
// points the new-player guide's arrow at the harbour to trade at or to sail to.
//
// Events (plain events on the map itself): "zoom_in_start", "zoom_in_complete", "zoom_out_start",
// "zoom_out_complete", "zoom_over_start" (a re-centring of the zoomed-in map), "moveStart",
// "moveOver". Common::isZooming() is set from a zoom's start to its completion,
// Common::isShipMoveing() from a voyage's start to its hand-over.
//
// Lifetime: clear (the sea chart's reset) and leaving the stage drop the stage's press, release and
// Esc listeners, the coasting, the drag and the pending tile check; clear also drops a voyage that
// waits for the zoom-in, so none starts once the player has left the chart; destruction kills the
// tweens.
#include <cstdint>
#include <functional>

#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"
#include "rt/tween/Held.h"

namespace game::module::world {

class WorldManager : public rt::Sprite, public rt::Singleton<WorldManager> {
    RT_CLASS(WorldManager, rt::Sprite)
public:
    static constexpr double MAP_GAP_SIZE = 200;
    static constexpr const char16_t* MOVE_START = u"moveStart";
    static constexpr const char16_t* MOVE_OVER = u"moveOver";
    static constexpr const char16_t* ZOOM_IN_START = u"zoom_in_start";
    static constexpr const char16_t* ZOOM_OUT_START = u"zoom_out_start";
    static constexpr const char16_t* ZOOM_IN_COMPLETE = u"zoom_in_complete";
    static constexpr const char16_t* ZOOM_OUT_COMPLETE = u"zoom_out_complete";
    static constexpr const char16_t* ZOOM_MOVE_START = u"zoom_over_start";
    static constexpr const char16_t* ZOOM_MOVE_COMPLETE = u"zoom_over_complete";

    explicit WorldManager(Token);
    void onCreated(Token);
    ~WorldManager() override;
    static rt::Ref<WorldManager> instance() { return getInstance(); }

    const std::uint32_t TOP_MAP_WIDTH = 4000;
    const std::uint32_t TOP_MAP_HEIGHT = 2400;
    // The big map over the normal map: TOP_MAP_WIDTH / the design stage width (3.125).
    double scale = 1;
    const rt::String MAP_ITEM_NAME = u"world_r{0}_c{1}_s1";
    const rt::String bigWorldUrl = u"assets/img/world/bigWorld.jpg";
    // The application build's whole-map picture once loaded.
    rt::Ref<rt::Bitmap> bigWorld;
    // The region whose picture the views show.
    std::uint32_t region_id = 0;
    // The ship's offset from a harbour's big-map point.
    std::uint32_t harbor_x_gap = 35, harbor_y_gap = 50;
    // Big-map pixels per second of a voyage.
    std::uint32_t speed = 100;
    rt::Ref<rt::Sprite> harborLayer, cloudLayer;
    rt::Ref<mainHarbor::NavigateShipSprite> navigateShipSprite;
    // The harbour layer fades in at the next completed zoom-in.
    bool isInit = true;
    // The guide pass may still place an arrow at a harbour.
    bool check = true;
    // The departure harbour while a sail request waits for the zoom-in (0: none).
    std::uint32_t fromHarborID = 0;
    // The harbour the guide's sailing arrow points at, and the pending centring on it (0: none).
    std::uint32_t currentGuildHarborId = 0;
    rt::Timers::Id timeOutId = 0;
    // The marker of the fleet's harbour, set by the sea chart when it lays the markers.
    rt::Ref<navigate::HarborPointMC> currentHarbor;

    bool isZoomIn() const { return _isZoomIn; }
    const rt::Ref<rt::Sprite>& bigMap() const { return _bigMap; }
    const rt::Ref<rt::DisplayObject>& worldMc() const { return _worldMc; }
    const rt::Ref<rt::DisplayObject>& normalMc() const { return _normalMc; }
    const rt::Ref<rt::Sprite>& topLayer() const { return _topLayer; }
    const rt::Ref<rt::Sprite>& buildsLayer() const { return _buildsLayer; }
    const rt::Ref<rt::Sprite>& shipLayer() const { return _shipLayer; }
    const rt::Ref<rt::Sprite>& lineSprite() const { return _lineSprite; }
    // The running voyage's tween (null between voyages).
    const rt::Ref<rt::tween::TweenMax>& moveTweenMax() const { return _moveTweenMax.get(); }
    // Whether the coasting timer runs, and its velocity.
    bool isCoasting() const { return _timer != 0; }
    double iX() const { return _iX; }
    double iY() const { return _iY; }

    // ---- the scene ----
    // Shows the picture of the sea chart's region (NavigateBtnScene::region_id); nothing when shown.
    void initMapHandler();
    void creatShip();
    void creatBuilds();
    // The harbour's normal-map point moved by (8, 12); null for a harbour not on the graph.
    rt::Ref<rt::Point> getHarborPoint(std::uint32_t harborId) const;
    rt::String getMapItemName(std::uint32_t x, std::uint32_t y) const;
    // The marker of the harbour in harborLayer; null when none.
    rt::Ref<navigate::HarborPointMC> getHarbor(std::uint32_t harborID) const;
    // The harbour's big-map point on the stage, as an offset from the stage's centre.
    rt::Ref<rt::Point> getHarborCenterPointInWorld(std::uint32_t harborID = 0) const;
    void clear();

    // ---- zoom, drag and centring ----
    void zoomIn(double time);
    void zoomOut(double time);
    void moveToCenter(double time);
    void showCurrentHarbor(double time = 1);
    void updataCloud();
    void addEvent();
    void moveToTopLeft(double time);
    void moveGuildHarborToCenter();
    // A voyage that waits for the zoom-in: start runs once, when the next zoom-in completes, with
    // fromHarborID cleared first. clear (the chart left) drops every start still waiting and the
    // departure with them.
    void startAfterZoomIn(std::function<void()> start);
    // Where the layers go so that the harbour (else the departure, else the fleet's harbour) lies
    // near the centre while the big map covers the stage.
    rt::Ref<rt::Point> getHarborMovePoint(std::uint32_t harborId = 0) const;
    void startMapDrag();
    void stopMapDrag();
    void mapMove(double moveX, double moveY);
    void reviewMapItem(bool isZoomIn);
    void doReviewMapItem();

    // ---- the voyage ----
    // line1: the route's big-map points (objects with x and y); line2: the same as points, drawn
    // in the debug build; runTime in seconds.
    void moveShip(const rt::Ref<rt::Array>& line1, const rt::Ref<rt::Array>& line2, double runTime);
    // Ends the voyage under way at once (its arrival and hand-over run once). startsVoyage: the
    // skip is itself a voyage (a sail reply without the animation), so it arrives also when no
    // voyage was under way.
    void skipMove(bool startsVoyage = false);
    void reviewNavigateShip();
    // The heading code of a step (0 standing, 1 up, then clockwise to 8 up-left).
    static int headingOf(double dx, double dy);

    // ---- the guide ----
    void checkGuide(bool isMoveToCenter = false);
    void checkExchangeHarbor(const rt::Ref<navigate::HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter = false);
    void checkNavigateHarbor(const rt::Ref<navigate::HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter = false);
    rt::Ref<rt::Point> getGuideHarborPoint(std::uint32_t harborId) const;
    rt::Ref<rt::Point> getGuideHarborPointByHarbor(const rt::Ref<navigate::HarborPointMC>& mc, bool isZoomIn,
                                                   bool isMoveToCenter = false) const;

private:
    void init();
    void addBigWorldRes();
    void initBigWorldMapHandler();
    void loadMapComplete(const rt::String& url);
    void onZoomInComplete();
    void onZoomOutComplete();
    void harborPointMoveing(bool isZoomIn, double time);
    void onZoom();
    void onZoomCenterComplete();
    void onZoomCenterComplete1();
    void onWorldMapMove();
    void placeShipOnHarbor();
    void onMouseDown(rt::MouseEvent& e);
    void onMouseUp(rt::MouseEvent& e);
    void onTimer();
    void stopCoasting();
    void startVoyage(const rt::Ref<rt::Array>& line1, double runTime);
    void endVoyage();
    void onInitFun();
    void onUpdataFun();
    void onTimer1();
    void onCompleteFun();
    void showTextLink();
    void addEsc();
    void keyUpHandler(rt::KeyboardEvent& e);
    rt::Ref<rt::Point> getShipCenterPointInWorld() const;
    void addLine(const rt::Ref<rt::Array>& points);
    void handOver();
    void showMainHarbor();
    void showDiscover();
    void showMainCity(bool flag = true);
    void showReport();
    void afterHandOver();
    void wheelAndGuide(const char16_t* source);
    bool isHasGuide() const;
    void pointAtMarker(const rt::Ref<navigate::HarborPointMC>& icon, bool isZoomIn, bool isMoveToCenter);
    void showGuideSailHarborScene(const rt::Ref<rt::Point>& p, std::uint32_t harborId);
    void dispatch(const char16_t* type);

    rt::Ref<rt::Sprite> _bigMap;
    rt::Ref<rt::DisplayObject> _worldMc;
    rt::Ref<rt::Sprite> _topLayer, _buildsLayer, _lineSprite;
    rt::Ref<rt::DisplayObject> _normalMc;
    rt::Ref<rt::Sprite> _shipLayer;
    bool _isZoomIn = false;
    bool _isReviewShip = false;
    // The longest press (ms) that still flicks, the press's time and place, the flick's release.
    const double _gapTime = 300;
    double _startTime;
    double _nnbX = 0, _nnbY = 0, _nnoX = 0, _nnoY = 0;
    double _iX = 0, _iY = 0;
    rt::Timers::Id _timer = 0;
    rt::Timers::Id reviewMapItemTimeOut = 0;
    bool _listensForPresses = false;
    // The voyage.
    rt::tween::Held<> _moveTweenMax;
    rt::Timers::Id _moveStart = 0, _mapTimer = 0, _setTimerOut = 0;
    std::uint32_t _mapTimerCount = 0;
    std::uint32_t _moveFirst = 0;
    double _initX1, _initY1;
    // The voyage under way has arrived (its arrival runs once).
    bool _arrived = true;
    // The voyages waiting for the zoom-in (startAfterZoomIn), until they start or the chart is left.
    rt::Connections _zoomedIn;
    rt::Connections _presses;
    rt::Connections _esc;
    rt::Connections _listeners;
    rt::Timers _timers;
};

}  // namespace game::module::world

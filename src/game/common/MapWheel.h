#pragma once
// The UI manager's wheel zoom between the map scenes and its map drag (the manager's
// setMouseWheelSceneChangeHandler, startMapDrag and stopMapDrag delegate here).
//
// The zoom chain of the home region: the main city (closest), the home harbour, the sea chart
// (zoomed in, then zoomed out). While armed, a wheel turn on the stage moves one step: down
// (delta < 1) zooms out, up zooms in. A step is animated with a bitmap snapshot of a scene on
// top of the scene layer, shrinking into the stage centre (zoom out, while the new scene is
// switched to underneath) or growing out of it (zoom in, the switch following at its end), each
// over 0.3 s. A step is taken at most every 500 ms (the loop's monotonic clock), never while a
// scene animates, loading or a window is up, in a scroll bar, or outside the Mediterranean.
//
// The map drag: a scene map registered with the kit's drag manager within the stage (its
// top-left corner between (stage - map size) and (0, 0); an axis on which the stage is larger
// than the map holds the map centred), the guide kept quiet while the pointer is down and
// re-aimed 500 ms after the release unless the map lies at its centred position.
//
// The gating features can open after the arming: the common update's feature switches come 10 ms
// after their reply, and the main city's show can complete before them on the sign-in. Every
// rebuild of the feature states therefore re-runs the arming when the last call asked for it
// (reviewFeatures, source "featureUpdate"); a caller's disarming stays in force.
//
// Listeners: the wheel on the stage while armed; the stage's press and release and the map's
// leaving the stage during a drag registration. Disarming, stopMapDrag, the map or the manager
// leaving the stage and the destructor remove them; the pending guide check is cancelled in
// the destructor, and a map that is gone by then is not checked.
#include <cstdint>
#include <memory>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/Weakly.h"

namespace game::common {

class UIManager;

class MapWheel {
public:
    static constexpr double WHEEL_INTERVAL_MS = 500;
    static constexpr double ZOOM_SECONDS = 0.3;
    static constexpr double GUIDE_CHECK_DELAY_MS = 500;

    explicit MapWheel(UIManager& ui);
    MapWheel(const MapWheel&) = delete;
    MapWheel& operator=(const MapWheel&) = delete;
    ~MapWheel();

    void setMouseWheelSceneChangeHandler(bool flag);
    void startMapDrag(const rt::Ref<rt::DisplayObject>& display);
    void stopMapDrag(const rt::Ref<rt::DisplayObject>& display);
    // Takes the snapshot off the scene layer, if it is there.
    void removeTempScene();
    // After the feature states changed: the arming again, when the last call armed.
    void reviewFeatures();

    // The drag bounds of a scene map for the current game area and scale.
    static rt::Ref<rt::Rectangle> dragBounds();

    const rt::Ref<rt::Sprite>& tempScene() const { return _tempScene; }
    bool isBig() const { return _isBig; }

private:
    void onWheel(rt::MouseEvent& e);
    void zoomOutAnimation();
    void zoomInAnimation();
    void onZoomInComplete();
    void takeSnapshot();
    void onStageDown(rt::MouseEvent& e);
    void onStageUp(rt::MouseEvent& e);
    void checkGuide();
    void disarm();
    void clearCheck();

    UIManager& _ui;
    bool _armed = false;
    // The last arming call's flag.
    bool _wanted = false;
    // Loop time of the last accepted wheel step (_wheeled: there was one).
    double _date = 0;
    bool _wheeled = false;
    bool _isBig = false;
    rt::Ref<rt::DisplayObject> tempSprite;
    rt::Ref<rt::Sprite> _tempScene;
    // The map of the last startMapDrag/stopMapDrag, held weakly.
    rt::Weak<rt::DisplayObject> _sceneSprite;
    rt::DisplayObject* _sceneSpritePtr = nullptr;
    unsigned checkDatatimeOutId = 0;
    rt::Connections _wheel;
    rt::Connections _drag;
    rt::Connections _self;
};

}  // namespace game::common

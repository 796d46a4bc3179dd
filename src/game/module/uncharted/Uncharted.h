#pragma once
// The uncharted-waters scene: one uncharted sea as a diamond grid of cells over the background
// map, walked one cell at a time.
//
// The grid (setData, on every change stamp of the run, MainVO "unchartedChangeFlag"): cell (r, c)
// of an R x C sea stands at ((c - r) w, (r + c) v) in the cell list (w, v the half width and
// height of a cell, UnchartedItem), with a border per cell, the four arrows around the current
// cell (each hidden where its neighbour is off the grid: UpBtn (row, col - 1), DownBtn
// (row, col + 1), RightBtn (row - 1, col), LeftBtn (row + 1, col)), the diamond mask over the
// background (its area clamped so that the bottom corner stays within tile row 7, as the map
// clamps its tiles), the strip under the diamond, the start flag and a marker per blocked cell;
// the diamond's centre lands at (APP_WIDTH_DISTANCE + 500, APP_HEIGHT_DISTANCE + 270) of the map
// layer, and the background tiles are asked for again.
//
// Cells: a hover shows the hover frame and the cell's event tip (eventTexts), dims a neighbour's
// arrow to 0.5; a click asks the step cool-down check for a step to that cell (any cell: the
// server decides) and, on a neighbour, dims its arrow to 0.7; the step goes out as
// GetUnchartedMoveEvent with auto_token true. A reward event ends in the treasure movie
// (PlayTreasureMoveClip: frame 1, a click opens it at frame 61 with the held reward, 2 s later a
// 0.5 s fade, then the harvest panel); leaving without a treasure shows a hidden chest at a random
// unvisited cell (GetRandomUnchartedItem). The quit button glows while no step token is left
// (PlayMoveClip).
//
// Leaving the scene (reset) stops the map drag, the grid's listeners, every glow and pulse tween
// and the treasure movie (its listener and tweens; the movie leaves the view-3 layer).
//
//   auto m = Uncharted::instance();   // made on first access, kept for the run
//
// Layout: Uncharted.xml "Uncharted": bg (view), the displayObjects unchartedBg,
// unchartedVerticalBg (child maskk), unchartedDirectionFlag (UpBtn, DownBtn, LeftBtn, RightBtn),
// unchartedStartFlag, unchartedChest; "Uncharted" (the cell list's property), "config" (XX, YY:
// the background map's place), btnScence and unchartedTopBar (property).
#include <cstddef>
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Module.h"
#include "game/module/uncharted/IUncharted.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/tween/Held.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::uncharted {

class UnchartedBtnScene;
class UnchartedMap;
class UnchartedTopBar;

class Uncharted : public Module, public IUncharted, public rt::Singleton<Uncharted> {
    RT_CLASS(Uncharted, Module)
public:
    // Geometry: the background map's top vertex in the grid's layer, a cell's side and top angle.
    static constexpr std::uint32_t _localX = 498;
    static constexpr std::uint32_t _localY = 64;
    static constexpr std::uint32_t _sideLength = 60;
    static constexpr std::uint32_t _angle = 127;
    static constexpr std::uint32_t MAP_MAX_ROW = 27;

    explicit Uncharted(Token);
    ~Uncharted() override;
    // Made with the module: the uncharted controller, the layers, the bindings and the resize.
    void onCreated(Token);
    static rt::Ref<Uncharted> instance() { return getInstance(); }

    // The tip's title and introduction ids of an event kind; empty for a kind without a tip.
    struct EventTexts {
        const char16_t* title;
        const char16_t* introduction;
    };
    static EventTexts eventTexts(const rt::String& event);
    // The arrow that points at the cell (r, c) from the current one; empty when it is no neighbour.
    static rt::String arrowOf(std::uint32_t row, std::uint32_t col, std::uint32_t r, std::uint32_t c);
    // The diamond area's row after the clamp (the map applies the same one).
    static std::int64_t clampedMaskX(std::int64_t maskX, std::int64_t maskY, std::uint32_t rows, std::uint32_t cols);
    // uint(1 + random x max): 1 .. max, and 1 for 0.
    static std::uint32_t RandomNumber(std::uint32_t max);

    void startShow() override;
    void ClearUncharted() override { setMouseChildren(true); }
    // Quit-button glow by the step tokens: none left, the endless glow; tokens left, it stops.
    void PlayMoveClip();
    std::size_t moveClipPlays() const { return _moveClipPlays; }
    void stopMoveClip();
    void PlayTreasureMoveClip();
    void GetRandomUnchartedItem();
    // The grid rebuild from MainVO::uncharted.
    void setData();
    void DrawDiamondMask(std::int32_t maskX, std::int32_t maskY, std::uint32_t rows, std::uint32_t cols,
                         const rt::Ref<rt::DisplayObjectContainer>& displayContain = nullptr);
    void SetStartPoint();
    // Places (and where the room is low, scales) the grid's view; centreX, centreY: the grid's
    // middle from its list's origin.
    void placeGrid(double centreX, double centreY);
    void dispatchMove(std::uint32_t row, std::uint32_t col);
    void initPositionResize(rt::Event* e = nullptr);

    const rt::Ref<UnchartedBtnScene> btnScence;
    rt::Ref<rt::Sprite> _bgLayer, allView, _borderView, _stock, _mask, overBg;
    rt::Ref<rt::DisplayObject> unchartedHoleBg, unchartedBg, unchartedVerticalBg, unchartedDirectionFlag,
        unchartedStartFlag, unchartedChest;
    rt::Ref<components::velmarComponents::List> _unchartedItemList;
    rt::Ref<UnchartedMap> _unchartedMap;
    rt::Ref<UnchartedTopBar> _topBar;
    rt::Ref<rt::MovieClip> moveClip;
    rt::tween::Held<> _tweenMax, _tweenMaxMask, tweenMaxMoveClip, tweenMaxShowChest, tweenMaxShowChest2;
    const rt::Ref<vo::common::ResultVO>& chestResult() const { return _chestResult; }
    std::uint32_t nextStepRow() const { return _nextStepRow; }
    std::uint32_t nextStepCol() const { return _nextStepCol; }

protected:
    void startup() override;
    void reset() override;

private:
    void setRoleUncharted(const rt::Value& value);
    void setUnchartedBonus(const rt::Value& result);
    void UnchartedClickHandle(components::velmarComponents::events::ListEvent& e);
    void UnchartedMouseOverHandle(components::velmarComponents::events::ListEvent& e);
    void UnchartedMouseOutHandle(components::velmarComponents::events::ListEvent& e);
    void showEventToolTip(const rt::Ref<vo::uncharted::UnchartedStepVO>& step);
    void confirmFunction(bool autoToken);
    void MoveClipClickHandle(rt::MouseEvent& e);
    void onTweenComplete();
    void onTweenComplete2();
    void onStageResize(rt::Event& e);
    // What a rebuild clears: the old list and its listeners, the borders, the glows and the chest.
    void clearGrid();
    void killMovie();
    rt::Ref<rt::DisplayObject> arrow(const rt::String& name) const;
    rt::Ref<rt::DisplayObject> cellAt(std::uint32_t row, std::uint32_t col) const;
    bool inScene() const;

    std::size_t _moveClipPlays = 0;
    rt::Ref<vo::uncharted::UnchartedSimpleVO> _unchartedSimpleVO;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    std::uint32_t _nextStepRow = 0, _nextStepCol = 0;
    rt::Ref<vo::common::ResultVO> _chestResult;
    utils::bind::Bindings _bindings;
    rt::Connections _listListeners, _movieListeners;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::uncharted

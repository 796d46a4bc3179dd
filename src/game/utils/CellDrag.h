#pragma once
// The client's one way of dragging a cell of a list or board onto a target (a slot, a place):
// press on a cell and the cell follows the pointer; on release the pointer is tested against
// the targets (each target's rectangle in the owner's space, edges included), and the cell is
// either dropped on the first one hit (the owner decides what that means) or goes back home
// in a 0.3 s tween (cubic ease-out). A press and release at most 250 ms apart on the server
// clock (ServerTimeManager) is a click. rt::kit::DragManager stays for dragging a sprite itself
// (a map, a scroll area).
//
//   _drag.press(cell);                          // mouse down on a cell: it follows the pointer
//   auto r = _drag.release(*this, targets);     // mouse up: r.target is the index hit, or -1
//   if (r.target < 0) CellDrag::returnHome(cell, home.x, home.y, [] { ... });
//   if (r.click) ...                            // the release came within 250 ms
//
// The drag owns no listener: the owner's own mouse handlers call press and release. A drag
// under way ends (the cell stops following the pointer) when the CellDrag goes away or on
// cancel(); a cell destroyed during a drag is harmless.
#include <cstdint>
#include <functional>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/Forward.h"
#include "rt/Weakly.h"

namespace game::utils {

class CellDrag {
public:
    // The longest press, in milliseconds, that still counts as a click.
    static constexpr double CLICK_MS = 250;
    // The return tween's duration, in seconds.
    static constexpr double RETURN_SECONDS = 0.3;

    struct Release {
        std::int32_t target = -1;  // the index of the first target hit; -1 for none
        bool click = false;        // released within CLICK_MS of the press
    };

    CellDrag() = default;
    ~CellDrag();
    CellDrag(const CellDrag&) = delete;
    CellDrag& operator=(const CellDrag&) = delete;

    // Starts dragging cell: the server clock is read as the press time.
    void press(const rt::Ref<rt::Sprite>& cell);
    // Ends the drag: the release time is read, the cell stops, and the pointer (in space's
    // coordinates) is tested against the visible and invisible targets alike, in order.
    Release release(const rt::DisplayObject& space, const std::vector<rt::Ref<rt::DisplayObject>>& targets);
    // Ends a drag under way without a release.
    void cancel();
    // The cell being dragged (null between drags).
    rt::Ref<rt::Sprite> cell() const { return _cell.lock(); }
    double downTime() const { return _downTime; }
    double upTime() const { return _upTime; }

    // Whether (x, y) lies in target's rectangle (x .. x + width, y .. y + height, edges
    // included), both in the coordinates of target's parent.
    static bool hit(const rt::DisplayObject& target, double x, double y);
    // The index of the first target that (x, y) hits; -1 for none.
    static std::int32_t hitIndex(const std::vector<rt::Ref<rt::DisplayObject>>& targets, double x, double y);
    // Moves view back to (x, y) in seconds (RETURN_SECONDS unless a view glides otherwise), then
    // runs onComplete (may be empty).
    static void returnHome(const rt::Ref<rt::DisplayObject>& view, double x, double y, std::function<void()> onComplete = {},
                           double seconds = RETURN_SECONDS);

private:
    rt::Weak<rt::Sprite> _cell;
    double _downTime = 0;
    double _upTime = 0;
};

}  // namespace game::utils

/*
 * Lets a sprite follow the pointer from press to release, then reports which target rectangle it
 * was let go over and whether the press was short enough for a click. Only a weak reference to the
 * cell is held, and both press and release go through cancel, so no two cells are dragged at once.
 */
#include "game/utils/CellDrag.h"

#include "game/utils/ServerTimeManager.h"
#include "rt/Sprite.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenVars.h"

namespace game::utils {

namespace {

double now() { return ServerTimeManager::getInstance()->serverTime(); }

}  // namespace

CellDrag::~CellDrag() { cancel(); }

void CellDrag::press(const rt::Ref<rt::Sprite>& cell) {
    cancel();
    // Read before the null test, so a press without a cell can still end as a click.
    _downTime = now();
    if (!cell) return;
    _cell = cell;
    cell->startDrag(false, nullptr);
}

CellDrag::Release CellDrag::release(const rt::DisplayObject& space, const std::vector<rt::Ref<rt::DisplayObject>>& targets) {
    _upTime = now();
    cancel();
    Release r;
    // Pressed at 10000 and released at 10250 is a click; at 10251 it is not.
    r.click = _upTime - _downTime <= CLICK_MS;
    r.target = hitIndex(targets, space.mouseX(), space.mouseY());
    return r;
}

void CellDrag::cancel() {
    if (auto cell = _cell.lock()) cell->stopDrag();
    _cell.reset();
}

bool CellDrag::hit(const rt::DisplayObject& target, double x, double y) {
    return x >= target.x() && x <= target.x() + target.width() && y >= target.y() && y <= target.y() + target.height();
}

std::int32_t CellDrag::hitIndex(const std::vector<rt::Ref<rt::DisplayObject>>& targets, double x, double y) {
    // Null entries are skipped but keep their place, so the result indexes the caller's own list.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i] && hit(*targets[i], x, y)) return static_cast<std::int32_t>(i);
    return -1;
}

void CellDrag::returnHome(const rt::Ref<rt::DisplayObject>& view, double x, double y, std::function<void()> onComplete,
                          double seconds) {
    // Without a view nothing moves and onComplete is not run.
    if (!view) return;
    rt::tween::TweenVars vars{{u"x", x}, {u"y", y}};
    vars.ease = rt::tween::Cubic::easeOut;
    if (onComplete) vars.onComplete = rt::tween::Callback(std::move(onComplete));
    rt::tween::TweenLite::to(view, seconds, vars);
}

}  // namespace game::utils

/*
 * Shakes a display object with a repeating timer, and empties containers. One flag shared by the
 * whole class lets a single shake run at a time; it is raised at the start and lowered by the
 * final tick or a singleton reset.
 */
#include "com/norrik/utils/MyDisplayObject.h"

#include <memory>

#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Singletons.h"
#include "rt/Timing.h"

namespace com::norrik::utils {

bool& MyDisplayObject::isShake() {
    static bool value = false;
    // The static initializer registers the reset hook once, on the first call.
    static const bool hooked = [] {
        rt::Singletons::onReset([] { value = false; });
        return true;
    }();
    (void)hooked;
    return value;
}

void MyDisplayObject::shake(const rt::Ref<rt::DisplayObject>& dis, std::uint32_t times, std::uint32_t offset,
                            std::uint32_t speed) {
    if (isShake()) return;
    if (!dis) rt::throwNullReference();
    isShake() = true;
    struct State {
        rt::Ref<rt::DisplayObject> dis;
        double x0, y0, dx = 0, dy = 0;
        std::uint64_t c = 0;
        unsigned id = 0;
    };
    auto s = std::make_shared<State>();
    s->dis = dis;
    s->x0 = dis->x();
    s->y0 = dis->y();
    const double off = offset;
    // With times = 2 this is 9, and the tenth tick, which raises c to 10, stops the timer.
    const std::uint64_t last = 1 + 4 * static_cast<std::uint64_t>(times);
    s->id = rt::setInterval(
        [s, off, last] {
            // Even ticks set dx and odd ticks dy, giving offsets (0,0), (0,0), (off,0), (off,off),
            // (0,off), (0,0) and so on.
            const double v = (s->c % 4 == 0 || s->c % 4 == 1) ? 0 : off;
            if (s->c % 2 == 0) s->dx = v; else s->dy = v;
            ++s->c;
            // Held locally because the last tick clears s->dis before the final move.
            rt::Ref<rt::DisplayObject> target = s->dis;
            if (s->c > last) {
                rt::clearInterval(s->id);
                s->c = 0;
                isShake() = false;
                s->dis = nullptr;  // the interval's copy of the state lets go of the object
            }
            target->setX(s->x0 + s->dx);
            target->setY(s->y0 + s->dy);
        },
        speed);
}

void MyDisplayObject::removeAllChildren(const rt::Ref<rt::DisplayObjectContainer>& container) {
    const std::int32_t n = container->numChildren();
    for (std::int32_t i = 0; i < n; ++i) container->removeChildAt(0);
}

}  // namespace com::norrik::utils

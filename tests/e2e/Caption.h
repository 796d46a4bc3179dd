// What a player reads as a value's caption: the shown text of the same container nearest left of
// the value on the value's line.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace e2e {

// The caption of value among the children of in ("" when there is none).
inline std::string captionOf(const rt::DisplayObjectContainer& in, const rt::DisplayObject& value) {
    const auto stage = rt::Stage::getInstance();
    const rt::Rectangle v = value.getBounds(stage.get());
    std::string caption;
    double nearest = 1e9;
    for (std::int32_t n = 0; n < in.numChildren(); ++n) {
        const auto t = rt::as<rt::TextField>(in.getChildAt(n));
        if (!t || t.get() == &value || !t->visible() || t->text().isEmpty()) continue;
        const rt::Rectangle b = t->getBounds(stage.get());
        const double right = b.x + t->textWidth();
        if (std::abs(b.y - v.y) > 1 || right > v.x || v.x - right >= nearest) continue;
        nearest = v.x - right;
        caption = t->text().toUtf8();
    }
    return caption;
}

// The caption of value among its siblings.
inline std::string captionLeftOf(const rt::DisplayObject& value) {
    const auto parent = value.parent();
    return parent ? captionOf(*parent, value) : std::string();
}

}  // namespace e2e

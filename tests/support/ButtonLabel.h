#pragma once
// Whether a button's label lies whole inside the mask that clips it (the room between the
// button's paddings): a label wider than that room is centred past the mask's edges, and its
// ends are cut.
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "rt/DisplayObject.h"
#include "rt/Rectangle.h"

namespace testsupport {

inline bool labelWhole(game::components::Button& b) {
    const auto& label = b.textField();
    const auto mask = label->mask();
    if (!mask) return true;
    const rt::Rectangle room = mask->getBounds(&b);
    const rt::Rectangle box = label->getBounds(&b);
    return box.x >= room.x && box.x + box.width <= room.x + room.width;
}

}  // namespace testsupport

#pragma once
// Taps at the point where a player's finger lands on an object: the centre of its bounds (of
// its hit area, for a sprite that has one) on the stage. Unlike the input driver's by-name
// actions, the tap goes to whatever is on top there, so a check built on it sees what the
// player's tap reaches.
//
//   testsupport::tapAt(stage->input(), *okBtn);   // the okBtn's effect, if nothing covers it
#include "rt/DisplayObject.h"
#include "rt/InputDriver.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace testsupport {

struct StagePoint {
    double x, y;
};

// The centre of `d` in stage coordinates (`d` must be on a stage).
inline StagePoint stagePointOf(const rt::DisplayObject& d) {
    const rt::DisplayObject* area = &d;
    if (auto* sp = dynamic_cast<const rt::Sprite*>(&d))
        if (sp->hitAreaPtr()) area = sp->hitAreaPtr();
    const rt::Rectangle b = area->getBounds(d.stagePtr());
    return StagePoint{b.x + b.width / 2, b.y + b.height / 2};
}

// A click at the point of `d`.
inline void tapAt(rt::InputDriver& in, const rt::DisplayObject& d) {
    const StagePoint p = stagePointOf(d);
    in.click(p.x, p.y);
}

}  // namespace testsupport

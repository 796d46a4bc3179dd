#pragma once
// A player's reach over what shows on the stage, shared by the end-to-end reach tests (the
// windows, the pop-ups, the HUD and the scenes): which objects are controls a player taps, which
// of them show, and the check of each at its centre with the input driver's reach rule
// (rt::InputDriver::whyOutOfReach; src/rt/InputDriver.h gives its reasons and when a tap on one
// part of a row reaches the row's other parts). A finding reads
// "<what> | <state> | <name path> | <why>".
//
//   std::size_t n = reach::check(*panel, "ShopPanel", "opened");
//
// A control: a toolkit button, tab, check box or radio button, a simple button, or an object
// listening for a click or a press, visible and mouse-enabled. Not checked: the modal backdrop;
// what an ancestor's mask or scroll rect hides wholly (a list scrolled past it); the children of a
// container that takes its children's taps; a listening container with nothing in it (a layer for
// icons to come); a disabled toolkit button that hears no click (a tap on it does nothing); and
// what the test's LeftOut names, with its reason beside it.
//
// The pop-up classes of src each have a row in one of the reach tests' tables; a table adds its
// rows' class names to reach::coveredPopupClasses() (a reach::Covers at namespace scope), which
// the class-list check reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/ModalTransparency.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace reach {

// Whether the object is something a player taps: a button or tab of the game's classes, a check
// box or radio button, a simple button, or an object listening for a click or a press (a modal
// backdrop aside).
inline bool isControl(const rt::InteractiveObject& o) {
    // The modal backdrop behind a pop-up takes the taps that miss it: it lies under the pop-up
    // by design, no control a player aims at.
    if (dynamic_cast<const game::components::ModalTransparency*>(&o)) return false;
    return dynamic_cast<const game::components::Button*>(&o) || dynamic_cast<const game::components::CheckBox*>(&o) ||
           dynamic_cast<const rt::SimpleButton*>(&o) || o.hasEventListener(rt::MouseEvent::CLICK) ||
           o.hasEventListener(rt::MouseEvent::MOUSE_DOWN);
}

// Whether the object lies wholly outside the mask or scroll rect of an ancestor below root: not
// shown (a list scrolled past it), so a player does not look for it there. (Clipping above root,
// the game area's, hides a control the view puts out of its frame: that is checked.)
inline bool clippedAway(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    const auto stage = rt::Stage::getInstance();
    const rt::Rectangle b = d.getBounds(stage.get());
    for (const rt::DisplayObject* a = d.parentPtr(); a && a != &root; a = a->parentPtr()) {
        if (a->scrollRectPtr() || a->maskPtr()) {
            const rt::Rectangle shown = a->getBounds(stage.get());
            if (b.x >= shown.x + shown.width || b.x + b.width <= shown.x || b.y >= shown.y + shown.height ||
                b.y + b.height <= shown.y)
                return true;
        }
    }
    return false;
}

// What a reach test leaves out of its check, with the reason in its table (a map a player pans).
using LeftOut = std::function<bool(const rt::DisplayObject&)>;

// Whether the object is a container with nothing in it: no child, nothing drawn, no hit area (a
// layer that hears the clicks of the icons it will hold). It is no control while empty.
inline bool emptyContainer(const rt::DisplayObject& d) {
    const auto* c = d.asContainer();
    if (!c || c->numChildren() > 0) return false;
    const auto* s = dynamic_cast<const rt::Sprite*>(&d);
    return !s || (!s->hitAreaPtr() && (!s->hasGraphics() || s->graphicsRef().bounds().isEmpty()));
}

// Whether the object is a toolkit button, disabled, that hears no click: a tap on it does nothing
// (its press handler shows no look while disabled; a row's background on the selected row).
inline bool inertButton(const rt::DisplayObject& d) {
    const auto* b = dynamic_cast<const game::components::Button*>(&d);
    return b && !b->enabled() && !b->hasEventListener(rt::MouseEvent::CLICK) && !b->hasEventListener(rt::MouseEvent::DOUBLE_CLICK);
}

// The visible, mouse-enabled controls under root, depth first, but those leftOut names, a
// listening container with nothing in it and a disabled button that hears no click. Inside a
// container that keeps its children from the mouse the container takes every tap, so its
// children are not controls.
inline void collectControls(rt::DisplayObject& d, const rt::DisplayObject& root,
                            std::vector<rt::Ref<rt::DisplayObject>>& out, const LeftOut& leftOut = {}) {
    if (!d.visible() || d.maskedObject()) return;
    if (const auto* io = d.asInteractive(); io && io->mouseEnabled() && isControl(*io) && !emptyContainer(d) &&
                                            !inertButton(d) && !clippedAway(d, root) && !(leftOut && leftOut(d)))
        out.push_back(d.self<rt::DisplayObject>());
    auto* c = d.asContainer();
    if (!c || !c->mouseChildren()) return;
    for (const auto& child : c->children()) collectControls(*child, root, out, leftOut);
}

// The object's name path from the stage, or "the stage".
inline std::string pathOf(const rt::DisplayObject& d) {
    const auto stage = rt::Stage::getInstance();
    return &d == stage.get() ? std::string("the stage") : testsupport::namePath(d).toUtf8();
}

// Checks every control under root with a player's tap at its centre; fails once per control out
// of reach, "<what> | <state> | <name path> | <why>". Answers how many were checked.
inline std::size_t check(rt::DisplayObject& root, const std::string& what, const std::string& state,
                         const LeftOut& leftOut = {}) {
    std::vector<rt::Ref<rt::DisplayObject>> controls;
    collectControls(root, root, controls, leftOut);
    for (const auto& c : controls) {
        const std::string why = rt::Stage::getInstance()->input().whyOutOfReach(*c).toUtf8();
        if (!why.empty()) ADD_FAILURE() << what << " | " << state << " | " << pathOf(*c) << " | " << why;
    }
    return controls.size();
}

// The pop-up classes the reach tests' tables have rows for (the class-list check's side).
inline std::set<std::string>& coveredPopupClasses() {
    static std::set<std::string> names;
    return names;
}
struct Covers {
    Covers(std::initializer_list<const char*> classes) {
        for (const char* c : classes) coveredPopupClasses().insert(c);
    }
    // A table's rows' names, gathered at namespace scope.
    explicit Covers(const std::vector<const char*>& classes) {
        for (const char* c : classes) coveredPopupClasses().insert(c);
    }
};

}  // namespace reach

#pragma once
// The look checks' rules for the frame and the boxes (tests/e2e/Look.h):
//   - past the frame: a control, text, picture or drawing showing more than 2 px past the frame
//     (the web build's window figure, game::module::NpcContainer, stands beside it; the modal
//     backdrop, game::components::ModalTransparency, covers the whole stage by design; any other
//     drawing covering the whole frame is a finding);
//   - past its box: a part of a pop-up or window under root (root itself included) showing more
//     than 2 px past that pop-up's or window's own box, whatever the frame it is checked against
//     (a window's frame, windowFrame; a panel's set size, PanelBase's initWidth x initHeight; an
//     alert's background "bg"), the nearest such holder's box counting, a part already past the
//     frame named once; the figure and backdrop aside as for the frame. Other pop-up kinds have
//     no box of their own here: they are checked against the frame only.
#include <algorithm>
#include <optional>

#include "e2e/LookGeometry.h"
#include "e2e/LookSeen.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/ModalTransparency.h"
#include "game/module/PanelBase.h"
#include "game/module/SingleWindow.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"

namespace look {

// The box a pop-up or window lays its parts in, on the stage: a window's frame (windowFrame), a
// panel's size as it was set (PanelBase's initWidth x initHeight), an alert's background ("bg");
// none for anything else.
inline std::optional<Box> ownBox(const rt::DisplayObject& d) {
    if (dynamic_cast<const game::module::SingleWindow*>(&d)) return windowFrame(d);
    if (const auto* p = dynamic_cast<const game::module::PanelBase*>(&d)) {
        if (p->initWidth == 0 || p->initHeight == 0) return std::nullopt;
        return onStage(d, rt::Rectangle(0, 0, p->initWidth, p->initHeight));
    }
    if (dynamic_cast<const game::components::Alert*>(&d) || dynamic_cast<const game::components::Alert2*>(&d))
        if (const auto bg = d.asContainer()->getChildByName(u"bg"))
            return Box::of(bg->getBounds(rt::Stage::getInstance().get()));
    return std::nullopt;
}

// The nearest pop-up or window holding d (not d itself) at or below root, with its box.
inline const rt::DisplayObject* boxHolder(const rt::DisplayObject& d, const rt::DisplayObject& root, Box& box) {
    for (const rt::DisplayObject* p = &d == &root ? nullptr : d.parentPtr(); p; p = p == &root ? nullptr : p->parentPtr())
        if (const auto b = ownBox(*p)) {
            box = *b;
            return p;
        }
    return nullptr;
}

// The stage box of all the lines a text draws (empty when it draws none).
inline Box linesBox(const Seen::Text& t) {
    Box all{1e9, 1e9, -1e9, -1e9};
    for (const auto& l : t.lines)
        all = {std::min(all.x0, l.box.x0), std::min(all.y0, l.box.y0), std::max(all.x1, l.box.x1), std::max(all.y1, l.box.y1)};
    return t.lines.empty() ? Box{} : all;
}

// The frame and box rules over what shows under root against its frame.
inline void checkBoxes(const Seen& seen, const rt::DisplayObject& root, const Box& frame, Findings& findings) {
    // Past the frame.
    const auto past = [&](const Box& b) {
        return !b.empty() && (b.x0 < frame.x0 - 2 || b.y0 < frame.y0 - 2 || b.x1 > frame.x1 + 2 || b.y1 > frame.y1 + 2);
    };
    const auto pastFrame = [&](const rt::DisplayObject& d, const Box& b) {
        findings.fail(d, "past the frame: " + describe(b) + " outside " + describe(frame));
    };
    for (const auto& t : seen.texts)
        if (past(linesBox(t))) pastFrame(*t.field, linesBox(t));
    // The modal backdrop behind a pop-up covers the whole stage by design; anything else
    // reaching past the frame, however much of it it covers, is a finding.
    const auto backdrop = [](const rt::DisplayObject& d) { return dynamic_cast<const game::components::ModalTransparency*>(&d) != nullptr; };
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.standInControls, &seen.standInPictures,
                              &seen.standInDrawings})
        for (const auto& u : *units)
            if (!seen.besideFrame.count(u.object) && past(u.box) && !backdrop(*u.object)) pastFrame(*u.object, u.box);

    // Past its pop-up's or window's own box (what is past the frame already found so).
    const auto pastBox = [&](const rt::DisplayObject& d, const Box& b) {
        Box box;
        const rt::DisplayObject* holder = boxHolder(d, root, box);
        if (!holder || b.empty() || past(b)) return;
        if (b.x0 < box.x0 - 2 || b.y0 < box.y0 - 2 || b.x1 > box.x1 + 2 || b.y1 > box.y1 + 2)
            findings.fail(d, "past its box: " + describe(b) + " outside " + reach::pathOf(*holder) + "'s " + describe(box));
    };
    for (const auto& t : seen.texts) pastBox(*t.field, linesBox(t));
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.standInControls, &seen.standInPictures,
                              &seen.standInDrawings})
        for (const auto& u : *units)
            if (!seen.besideFrame.count(u.object) && !backdrop(*u.object)) pastBox(*u.object, u.box);
}

}  // namespace look

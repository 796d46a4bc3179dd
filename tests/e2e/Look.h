#pragma once
// How a screen shows what lies under a view, read from the display list, shared by the
// end-to-end look tests (the windows, the HUD, the pop-ups): every text field's drawn lines as
// the runtime lays them out (rt::TextField's layout, its scrolling and its box), every control,
// picture and drawing at its stage bounds inside its ancestors' masks and scroll rects. A finding
// reads "<what> | <state> | <name path> | <why>"; look::check records each one as a failure and
// answers how many there were. When NAVAL_LOOK_PICTURES names a folder it also writes the
// picture of the state there (tests/e2e/LookPicture.h, the findings' parts marked).
//
//   look::check(*window, "fleet", "enhanceSoul", look::windowFrame(*window));
//
// The rules (thresholds in stage pixels), each in its own header, which says what it finds:
//   - tests/e2e/LookTexts.h: text over text, texts run together, a label cut, a label cut by a
//     clip, a raw text;
//   - tests/e2e/LookButtons.h: a button that says nothing;
//   - tests/e2e/LookBoxes.h: past the frame, past its box, off centre, off its place;
//   - tests/e2e/LookOverlaps.h: controls over controls, a picture over a control, a text under a
//     control, a picture or a symbol's art, rows of a list over each other.
// What they read is tests/e2e/LookSeen.h (what shows, in drawing order) on tests/e2e/LookGeometry.h
// (boxes, clips, frames, ink).
//
// Art at the catalogue's default 100 x 100 size (a symbol the catalogue gives no bounds) is what
// the client draws: it is checked for the frame and for a text it covers like any art (the mend
// is its size in the catalogue), and left out of the overlap, picture and row checks, which its
// stand-in bounds would decide; what it holds is checked.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LookBoxes.h"
#include "e2e/LookButtons.h"
#include "e2e/LookGeometry.h"
#include "e2e/LookOverlaps.h"
#include "e2e/LookPicture.h"
#include "e2e/LookSeen.h"
#include "e2e/LookTexts.h"
#include "rt/DisplayObject.h"
#include "rt/TextField.h"

namespace look {

// The picture of what shows (tests/e2e/LookPicture.h), the parts the findings name marked.
inline void drawPicture(const Seen& seen, const rt::DisplayObject& root, const Box& frame,
                        const std::vector<const rt::DisplayObject*>& named, const std::string& what, const std::string& state) {
    using picture::Kind;
    const auto area = [](const Box& b) { return picture::Sketch::Area{b.x0, b.y0, b.x1, b.y1}; };
    picture::Sketch sketch;
    const std::pair<const std::vector<Seen::Unit>*, Kind> units[] = {
        {&seen.drawings, Kind::drawing}, {&seen.standInDrawings, Kind::standIn}, {&seen.art, Kind::art},
        {&seen.pictures, Kind::picture}, {&seen.standInPictures, Kind::standIn}, {&seen.controls, Kind::control},
        {&seen.standInControls, Kind::standIn}};
    for (const auto& [list, kind] : units)
        for (const auto& u : *list) sketch.box(kind, area(u.box));
    for (const auto& t : seen.texts) {
        const Box clip = shownArea(*t.field, root);
        sketch.box(Kind::textBox, area(onStage(*t.field, t.field->contentBounds()).meet(clip)));
        sketch.text(*t.field, area(clip));
    }
    for (const rt::DisplayObject* d : named) {
        const auto* f = dynamic_cast<const rt::TextField*>(d);
        sketch.box(Kind::finding, area((f ? onStage(*f, f->contentBounds()) : shownBox(*d)).meet(shownArea(*d, root))));
    }
    sketch.write(area(frame), what, state);
}

// Records every finding of the rules under root against its frame; answers their number.
inline std::size_t check(const rt::DisplayObject& root, const std::string& what, const std::string& state, const Box& frame) {
    Seen seen;
    std::size_t order = 0;
    gather(root, root, seen, false, order);
    Findings findings{what, state};
    checkTexts(seen, root, findings);
    checkButtons(seen, findings);
    checkBoxes(seen, root, frame, findings);
    checkCentred(root, findings);
    checkOverlaps(seen, findings);
    checkRows(seen, findings);
    if (!picture::folder().empty()) drawPicture(seen, root, frame, findings.named, what, state);
    return findings.found;
}

}  // namespace look

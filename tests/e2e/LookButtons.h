#pragma once
// The look checks' rule for a button that says nothing (tests/e2e/Look.h): a toolkit button
// (game::components::Button) showing a plain plate of the skin library (skin.button<N>$...), or
// a tab (game::components::TabButton), with no text of its own showing a line (no label or
// caption, or one its label window hides whole), holding nothing else that draws, with no words,
// picture, symbol's art, drawing or control drawn after it lying on it. A list row's background
// plate is excused by the words drawn on it (a drawn line's first to last unit that is not a
// space), not by a text field's box: the part of a box past its text's end, an empty field, or
// one a player does not see (hidden, alpha 0, clipped away) says nothing for it, and an action
// button of a row beside its texts is counted. A skin button, a SimpleButton symbol or a
// game::ui::GameButton around one, shows its own art.
#include <regex>

#include "e2e/LookGeometry.h"
#include "e2e/LookSeen.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "rt/DisplayObject.h"
#include "rt/TextField.h"

namespace look {

// Whether the toolkit button's skin is a plain plate of the skin library (skin.button<N>$<state>),
// no art of its own that shows what it does.
inline bool plainPlate(const game::components::Button& b) {
    static const std::regex plate(R"(skin\.button\d+\$\w+)");
    const auto& up = b.upState();
    return !up || !isSymbolArt(*up) || std::regex_match(up->classInfo().name().toUtf8(), plate);
}

// Whether the toolkit button says nothing: it shows a plain plate (drawn, not a hit area a
// player sees nothing of), or is a tab (game::components::TabButton, whose caption is its title
// clip's text), with no text of its own showing a line (no label, or a label its label window
// hides whole), holds nothing else that draws, and no drawn words, picture, symbol's art, drawing
// or other control drawn after it lies over it by more than 4 px each way.
inline bool saysNothing(const Seen& seen, const Seen::Unit& u) {
    const auto* b = dynamic_cast<const game::components::Button*>(u.object);
    if (!b || !b->states() || inkIn(*b->states()) < kHidingOpacity) return false;
    if (!dynamic_cast<const game::components::TabButton*>(b) && !plainPlate(*b)) return false;
    for (const auto& t : seen.texts)
        if (holds(*b, *t.field) && !t.lines.empty()) return false;
    for (const auto& child : b->children())
        if (child != b->states() && child != b->textField() && !child->maskedObject() && inkIn(*child) >= kHidingOpacity) return false;
    const auto over = [&](const Box& o) { return overlapX(o, u.box) > 4 && overlapY(o, u.box) > 4; };
    // Words drawn on it say what it does: a row's plate under its row's text (a plate under a
    // text field's box where the field draws no word, past the text's end, says nothing).
    for (const auto& t : seen.texts)
        if (t.order > u.order)
            for (const auto& l : t.lines)
                if (!l.ink.empty() && over(l.ink)) return false;
    // Anything else lies mostly on the button (an icon on it), not round it (a frame over the view).
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.art, &seen.standInControls,
                              &seen.standInPictures, &seen.standInDrawings})
        for (const auto& o : *units)
            if (o.order > u.order && !holds(*b, *o.object) && over(o.box) &&
                overlapX(o.box, u.box) * overlapY(o.box, u.box) >= 0.5 * o.box.width() * o.box.height())
                return false;
    return true;
}

// The rule over what shows.
inline void checkButtons(const Seen& seen, Findings& findings) {
    for (const auto* units : {&seen.controls, &seen.standInControls})
        for (const auto& u : *units)
            if (saysNothing(seen, u)) findings.fail(*u.object, "a button that says nothing: no label, no icon, no text over it");
}

}  // namespace look

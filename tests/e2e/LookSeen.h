#pragma once
// What shows under a view, as the look checks (tests/e2e/Look.h) read it: each text field's
// drawn lines, each control, picture, drawing and symbol's art at its stage box, in drawing
// order; and the findings they record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "e2e/LookGeometry.h"
#include "e2e/Reach.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/NpcContainer.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"

namespace look {

// One line a text field draws, on the stage and clipped to its box and its ancestors' clips.
struct DrawnLine {
    Box box;
    double height = 0;  // the line's own height on the stage (ascent + descent)
    Box ink;            // its first to its last unit that is not a space, clipped as box
    char16_t first = 0, last = 0;  // those two units
    double space = 0;   // a space's advance at the line's size, on the stage
};

inline std::string trimmed(const rt::String& s) {
    std::string t = s.toUtf8();
    const auto b = t.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return t.substr(b, t.find_last_not_of(" \t\r\n") - b + 1);
}

// The lines the field shows (scrolled to its scrollV and scrollH), each cut to the box.
inline std::vector<DrawnLine> drawnLines(const rt::TextField& f, const Box& clip) {
    std::vector<DrawnLine> out;
    const rt::TextLayout& l = f.layout();
    const rt::Rectangle box = f.contentBounds();
    const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
    const double dy = l.lines[top].y - rt::textmetrics::kGutter, dx = f.scrollH();
    const rt::Matrix m = f.concatenatedMatrix();
    const Box field = onStage(f, box).meet(clip);
    for (std::size_t k = top; k < l.lines.size(); ++k) {
        const rt::TextLine& line = l.lines[k];
        const double y = line.y - dy;
        if (y >= box.height) break;
        if (!(line.width > 0)) continue;
        const Box whole = Box::of(m.transformRect(rt::Rectangle(line.x - dx, y, line.width, line.ascent + line.descent)));
        const Box shown = whole.meet(field);
        if (shown.empty()) continue;
        DrawnLine drawn;
        drawn.box = shown;
        drawn.height = whole.height();
        const std::u16string& units = f.styledText().units;
        std::uint32_t i = line.begin, j = std::min<std::uint32_t>(line.contentEnd, static_cast<std::uint32_t>(units.size()));
        const auto blank = [](char16_t u) { return u == u' ' || u == u'\t' || u == 0x3000 || rt::textmetrics::isParagraphEnd(u); };
        while (i < j && blank(units[i])) ++i;
        while (j > i && blank(units[j - 1])) --j;
        if (i < j) {
            const double x0 = l.unitX[i] - dx, x1 = l.unitX[j - 1] + l.unitAdvance[j - 1] - dx;
            drawn.ink = Box::of(m.transformRect(rt::Rectangle(x0, y, x1 - x0, line.ascent + line.descent))).meet(shown);
            drawn.first = units[i];
            drawn.last = units[j - 1];
            const double size = f.styledText().formatAt(i).size;
            drawn.space = rt::textmetrics::advance(u' ', size) * std::hypot(m.a, m.b);
        }
        out.push_back(drawn);
    }
    return out;
}

// Why a player does not see the text field: off the stage, empty, hidden or transparent (it or
// an ancestor: invisible, alpha 0, a mask), or every line of it outside its masks and scroll
// rects; "" when it draws a line on the stage. A value a screen fills but never shows reads so.
inline std::string notDrawn(const rt::TextField& f) {
    const auto stage = rt::Stage::getInstance();
    if (!f.stage()) return "not on the stage";
    if (trimmed(f.text()).empty()) return "no text";
    for (const rt::DisplayObject* d = &f; d && d != stage.get(); d = d->parentPtr()) {
        const std::string who = d == &f ? "itself" : reach::pathOf(*d);
        if (!d->visible()) return "hidden (" + who + ")";
        if (d->alpha() <= 0) return "transparent: alpha 0 (" + who + ")";
        if (d->maskedObject()) return "a mask (" + who + ")";
    }
    if (drawnLines(f, shownArea(f, *stage)).empty())
        return "outside its clips: " + describe(onStage(f, f.contentBounds())) + " outside " + describe(shownArea(f, *stage));
    return "";
}

// What shows under root, in drawing order.
struct Seen {
    struct Text {
        const rt::TextField* field;
        std::vector<DrawnLine> lines;
        std::size_t order;
    };
    struct Unit {  // a control, a picture or a drawing, at its shown stage box
        const rt::DisplayObject* object;
        Box box;
        std::size_t order;
        std::vector<Box> hiding = {};  // a control's or picture's parts that hide what lies beneath
    };
    std::vector<Text> texts;
    std::vector<Unit> controls, pictures, drawings;
    // The controls, pictures and drawings of art at the catalogue's default size: checked for the
    // frame, and the first two for a text they cover.
    std::vector<Unit> standInControls, standInPictures, standInDrawings;
    // A symbol's art lying in no control or picture (the outermost symbol: what it holds is its
    // art), checked for a text it covers.
    std::vector<Unit> art;
    // The web build's window figure stands beside the window's frame, not inside it.
    std::set<const rt::DisplayObject*> besideFrame;
    std::vector<const game::components::velmarComponents::List*> lists;
};

inline void gather(const rt::DisplayObject& d, const rt::DisplayObject& root, Seen& seen, bool inUnit, std::size_t& order,
                   bool inArt = false) {
    if (!d.visible() || d.alpha() <= 0 || d.maskedObject()) return;
    if (reach::clippedAway(d, root)) return;
    ++order;
    if (const auto* f = dynamic_cast<const rt::TextField*>(&d)) {
        if (!trimmed(f->text()).empty()) seen.texts.push_back({f, drawnLines(*f, shownArea(d, root)), order});
        return;
    }
    const bool art = isDefaultArt(d);
    const auto box = [&] { return shownBox(d).meet(shownArea(d, root)); };
    const auto hiding = [&] {
        std::vector<Box> parts;
        hidingParts(d, root, opacityAbove(d), parts);
        return parts;
    };
    bool unit = false, symbol = false;
    if (const auto* io = const_cast<rt::DisplayObject&>(d).asInteractive(); io && reach::isControl(*io) && io->mouseEnabled()) {
        (art ? seen.standInControls : seen.controls).push_back({&d, box(), order, hiding()});
        unit = true;
    } else if (isPicture(d)) {
        if (!inUnit) (art ? seen.standInPictures : seen.pictures).push_back({&d, box(), order, hiding()});
        unit = true;
    } else {
        if (!inUnit && drawsItself(d))
            (art ? seen.standInDrawings : seen.drawings).push_back({&d, onStage(d, d.contentBounds()).meet(shownArea(d, root)), order});
        if (!inUnit && !inArt && isSymbolArt(d)) {
            seen.art.push_back({&d, box(), order, hiding()});
            symbol = true;
        }
    }
    if (const auto* list = dynamic_cast<const game::components::velmarComponents::List*>(&d)) seen.lists.push_back(list);
    if (dynamic_cast<const game::module::NpcContainer*>(&d) || (d.parentPtr() && seen.besideFrame.count(d.parentPtr())))
        seen.besideFrame.insert(&d);
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children()) gather(*child, root, seen, inUnit || unit, order, inArt || symbol);
}

// Whether the later-drawn control b lies wholly on its sibling a, drawn before it: a part of one
// cell on the cell's background (a mark over the cell's skin, a button on its plate).
inline bool liesOn(const Seen::Unit& b, const Seen::Unit& a) {
    return a.order < b.order && a.object->parentPtr() == b.object->parentPtr() && b.box.x0 >= a.box.x0 - 1 &&
           b.box.y0 >= a.box.y0 - 1 && b.box.x1 <= a.box.x1 + 1 && b.box.y1 <= a.box.y1 + 1;
}

// Whether both are parts of one scroll bar's skin (its thumb rests on its arrows by the skin's
// overlap); what the bar scrolls is no part of it.
inline bool sameScrollBar(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    for (const rt::DisplayObject* p = a.parentPtr(); p; p = p->parentPtr())
        if (const auto* bar = dynamic_cast<const game::components::MyScrollBar*>(p))
            return bar->scrollBar && holds(*bar->scrollBar, a) && holds(*bar->scrollBar, b);
    return false;
}

// The outermost control holding d below root (a button, a tab, a cell taking the tap); null for
// none.
inline const rt::DisplayObject* controlOf(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    const rt::DisplayObject* outer = nullptr;
    for (const rt::DisplayObject* p = d.parentPtr(); p && p != &root; p = p->parentPtr())
        if (const auto* io = const_cast<rt::DisplayObject*>(p)->asInteractive(); io && reach::isControl(*io) && io->mouseEnabled())
            outer = p;
    return outer;
}

// The findings of one check: each recorded as a test failure reading
// "<what> | <state> | <name path> | <why>", counted, and its part kept for the picture.
struct Findings {
    std::string what, state;
    std::size_t found = 0;
    std::vector<const rt::DisplayObject*> named = {};
    void fail(const rt::DisplayObject& d, const std::string& why) {
        ++found;
        named.push_back(&d);
        ADD_FAILURE() << what << " | " << state << " | " << reach::pathOf(d) << " | " << why;
    }
};

// A field's text as a finding quotes it (its first 40 bytes).
inline std::string quoted(const rt::TextField& f) {
    std::string t = trimmed(f.text());
    if (t.size() > 40) t = t.substr(0, 40) + "…";
    return "\"" + t + "\"";
}

}  // namespace look

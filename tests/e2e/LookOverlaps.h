#pragma once
// The look checks' rules for parts over parts (tests/e2e/Look.h):
//   - controls over controls: two controls overlapping by more than 3 px each way, neither
//     holding the other (nor lying wholly on its sibling drawn before it, a cell's background;
//     nor both parts of one scroll bar's skin, its thumb resting 2 px over its arrow where the
//     layout puts it, while what the bar scrolls is checked; nor a button on a dialog's drag
//     strip, its title bar);
//   - a picture drawn over a control of its view (more than 3 px each way), unless it lies wholly
//     on its sibling control drawn before it (a cell's picture on the cell's skin);
//   - a text under a control, a picture or a symbol's art drawn after it: a part of it that
//     hides what lies beneath (a skin, a bitmap, a fill or line at 10 % opacity or more, the
//     placeholder art a clip or sprite symbol of an asset library draws at its catalogue size
//     (assets::StubArt), its alphas and its ancestors' counted: a hit area drawn nearly
//     transparent hides nothing from the eye) covering a drawn line by more than 4 px across and
//     over half the line's height. A control's own caption (a text it holds) and whatever holds
//     the text are aside, and so is a text of a control already found under the same control or
//     picture;
//   - rows: a list's row standing less than its drawn height below the one above it (by more
//     than 3 px, as controls).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LookGeometry.h"
#include "e2e/LookSeen.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/DragHitArea.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"

namespace look {

// The rules of parts over parts, over what shows.
inline void checkOverlaps(const Seen& seen, Findings& findings) {
    // A control wholly on a drag strip is on the dialog's title bar, which holds it in effect.
    const auto onDragStrip = [](const Seen::Unit& strip, const Seen::Unit& c) {
        return dynamic_cast<const game::ui::DragHitArea*>(strip.object) && c.box.x0 >= strip.box.x0 - 1 &&
               c.box.y0 >= strip.box.y0 - 1 && c.box.x1 <= strip.box.x1 + 1 && c.box.y1 <= strip.box.y1 + 1;
    };

    // What a control or picture drawn later was found over (upper, lower): the texts the lower
    // holds are not named again as under the upper.
    std::set<std::pair<const rt::DisplayObject*, const rt::DisplayObject*>> covers;

    // Controls over controls.
    for (std::size_t i = 0; i < seen.controls.size(); ++i)
        for (std::size_t j = i + 1; j < seen.controls.size(); ++j) {
            const auto& a = seen.controls[i];
            const auto& b = seen.controls[j];
            if (holds(*a.object, *b.object) || holds(*b.object, *a.object) || liesOn(b, a) ||
                sameScrollBar(*a.object, *b.object) || onDragStrip(a, b) || onDragStrip(b, a))
                continue;
            const double ox = overlapX(a.box, b.box), oy = overlapY(a.box, b.box);
            if (ox > 3 && oy > 3) {
                findings.fail(*b.object, "control over control: " + px(ox) + " x " + px(oy) + " px over " + reach::pathOf(*a.object));
                covers.insert({b.object, a.object});
            }
        }

    // A picture drawn over a control: one finding per picture, naming what it covers.
    for (const auto& p : seen.pictures) {
        std::string covered;
        for (const auto& c : seen.controls)
            if (c.order < p.order && !holds(*c.object, *p.object) && !holds(*p.object, *c.object) && !liesOn(p, c) &&
                overlapX(c.box, p.box) > 3 && overlapY(c.box, p.box) > 3) {
                covered += (covered.empty() ? "" : ", ") + reach::pathOf(*c.object);
                covers.insert({p.object, c.object});
            }
        if (!covered.empty()) findings.fail(*p.object, "picture over " + covered);
    }

    // A text under a control, a picture or a symbol's art drawn after it (art at the default size
    // too): a part of it that hides what lies beneath covers a drawn line by more than 4 px across
    // and over half the line's height. One finding per text, naming what covers it; a control's
    // own caption, and what holds the text, aside.
    enum Under { aControl, aPicture, aSymbol };
    const std::pair<const std::vector<Seen::Unit>*, Under> coverings[] = {
        {&seen.controls, aControl}, {&seen.standInControls, aControl}, {&seen.pictures, aPicture},
        {&seen.standInPictures, aPicture}, {&seen.art, aSymbol}};
    for (const auto& t : seen.texts) {
        std::string over;
        bool under[3] = {false, false, false};
        for (const auto& [units, kind] : coverings)
            for (const auto& u : *units) {
                if (u.order < t.order || holds(*u.object, *t.field)) continue;
                bool named = false;
                for (const rt::DisplayObject* a = t.field->parentPtr(); a && !named; a = a->parentPtr())
                    named = covers.count({u.object, a}) > 0;
                if (named) continue;
                double ox = 0, oy = 0;
                for (const auto& l : t.lines)
                    for (const auto& h : u.hiding)
                        if (overlapX(l.box, h) > 4 && overlapY(l.box, h) > 0.5 * l.height && overlapX(l.box, h) * overlapY(l.box, h) > ox * oy) {
                            ox = overlapX(l.box, h);
                            oy = overlapY(l.box, h);
                        }
                if (!(ox > 0)) continue;
                over += (over.empty() ? "" : ", ") + reach::pathOf(*u.object) + " (" + px(ox) + " x " + px(oy) + " px)";
                under[kind] = true;
            }
        if (over.empty()) continue;
        std::string kinds;
        static const char* const words[] = {"a control", "a picture", "a symbol's art"};
        for (const Under kind : {aControl, aPicture, aSymbol})
            if (under[kind]) kinds += (kinds.empty() ? "" : " and ") + std::string(words[kind]);
        findings.fail(*t.field, "text under " + kinds + ": " + quoted(*t.field) + " under " + over);
    }
}

// The rows rule over the lists that show.
inline void checkRows(const Seen& seen, Findings& findings) {
    // Rows of a list: each at least its height below the one above it in its column.
    for (const auto* list : seen.lists) {
        std::map<long, std::vector<std::pair<const rt::DisplayObject*, Box>>> columns;
        for (const auto& child : list->children()) {
            if (!child->visible() || !dynamic_cast<const game::components::velmarComponents::abstract::ItemRendererBase*>(child.get()))
                continue;
            // A row's height is what it draws (its texts' lines, its controls, pictures and
            // drawings), not the boxes of its text fields nor its cell's invisible fill.
            Box drawn{1e9, 1e9, -1e9, -1e9};
            const auto add = [&](const Box& b) {
                if (b.empty()) return;
                drawn = {std::min(drawn.x0, b.x0), std::min(drawn.y0, b.y0), std::max(drawn.x1, b.x1), std::max(drawn.y1, b.y1)};
            };
            for (const auto& t : seen.texts)
                if (holds(*child, *t.field))
                    for (const auto& l : t.lines) add(l.box);
            for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings})
                for (const auto& u : *units)
                    if (u.object != child.get() && holds(*child, *u.object)) add(u.box);
            if (!drawn.empty()) columns[std::lround(child->x())].push_back({child.get(), drawn});
        }
        for (auto& [x, rows] : columns) {
            std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.y0 < b.second.y0; });
            for (std::size_t k = 1; k < rows.size(); ++k) {
                const Box& above = rows[k - 1].second;
                const Box& row = rows[k].second;
                if (row.y0 < above.y1 - 3)
                    findings.fail(*rows[k].first, "rows: " + px(row.y0 - above.y0) + " px below the row above, which is " +
                                             px(above.height()) + " px high");
            }
        }
    }
}

}  // namespace look

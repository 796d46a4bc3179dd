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
// The checks (thresholds in stage pixels):
//   - text over text: two non-empty text fields whose drawn lines overlap by more than 4 px each
//     way and by more than 30 % of the lower line's height (one text drawn twice on the same
//     place, a heading's two layers, reads as one);
//   - texts run together: two text fields with lines on one row (sharing over half a line's
//     height) where the second's first drawn unit stands less than three quarters of a space
//     (the metric model's advance at the smaller size) after the first's last one that is not a
//     space: a caption run into its value ("Spirit level1", "Trade tokens:3/5"). Aside: a
//     join at a CJK full-width mark ("："), which carries its own space; a join at "/" (the
//     parts of one count, "12000" "/" "50000"); two controls' captions side by side (two tabs,
//     two buttons: each one's plate parts them);
//   - a label cut: a text shown ending with the cut marker "..." (a phone has no pointer for its
//     tip; a bundled language text that itself ends so aside), a line of an unwrapped field
//     running past its box by more than 4 px, a line half below its box, lines below the box
//     with no scroll bar beside the field, or a wrapped line broken inside a word;
//   - a label cut by a clip: a line losing more than 4 px across or up and down to the clip of
//     something the text lies in (its own mask, an ancestor's mask or scroll rect: a toolkit
//     button's label window, a panel's, a list's), or lines of it hidden by the clip while others
//     show. The clips that cut on purpose are aside: the HUD's marquee (textGo::TextGo), the
//     application build's chat bar preview (ChatNew's appChatBar.appChatCentent), the folded
//     role panel (RoleInfo's mask while folded), and, up and down only, the bulletin strip's
//     slides (announcement::Announcement) and a scroll bar's view (the content a shown
//     MyScrollBar masks);
//   - a button that says nothing: a toolkit button (game::components::Button) showing a plain
//     plate of the skin library (skin.button<N>$...), or a tab (game::components::TabButton),
//     with no text of its own showing a line (no label or caption, or one its label window hides
//     whole), holding nothing else that draws, with no text, picture, symbol's art, drawing or
//     control drawn after it lying on it (a list row's background plate, under a text field of
//     its row, empty or not, is the row's background; an action button of a row beside its texts
//     is counted; a skin button, a SimpleButton symbol or a game::ui::GameButton around one,
//     shows its own art);
//   - past the frame: a control, text, picture or drawing showing more than 2 px past the frame
//     (the web build's window figure, game::module::NpcContainer, stands beside it; the modal
//     backdrop, game::components::ModalTransparency, covers the whole stage by design; any other
//     drawing covering the whole frame is a finding);
//   - past its box: a part of a pop-up or window under root (root itself included) showing more
//     than 2 px past that pop-up's or window's own box, whatever the frame it is checked against
//     (a window's frame, windowFrame; a panel's set size, PanelBase's initWidth x initHeight; an
//     alert's background "bg"), the nearest such holder's box counting, a part already past the
//     frame named once; the figure and backdrop aside as for the frame. Other pop-up kinds have
//     no box of their own here: they are checked against the frame only;
//   - controls over controls: two controls overlapping by more than 3 px each way, neither
//     holding the other (nor lying wholly on its sibling drawn before it, a cell's background;
//     nor both parts of one scroll bar's skin, its thumb resting 2 px over its arrow where the
//     layout puts it, while what the bar scrolls is checked; nor a button on a dialog's drag
//     strip, its title bar);
//   - rows: a list's row standing less than its drawn height below the one above it (by more
//     than 3 px, as controls);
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
//   - a raw text: "error id", an unfilled "{0}", or a bare language id shown.
// Art at the catalogue's default 100 x 100 size (a symbol the catalogue gives no bounds) is what
// the client draws: it is checked for the frame and for a text it covers like any art (the mend
// is its size in the catalogue), and left out of the overlap, picture and row checks, which its
// stand-in bounds would decide; what it holds is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/SymbolMovieClip.h"
#include "assets/SymbolSprite.h"
#include "e2e/BundledClient.h"
#include "e2e/LookPicture.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/Button.h"
#include "game/components/TabButton.h"
#include "game/components/GameLoader.h"
#include "game/components/ModalTransparency.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/NpcContainer.h"
#include "game/module/PanelBase.h"
#include "game/module/SingleWindow.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "game/module/gameUI/chatnew/textGo/TextGo.h"
#include "game/ui/DragHitArea.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Graphics.h"
#include "rt/Loader.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/Shape.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace look {

// A box on the stage, edges rather than sizes.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    Box meet(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
    static Box of(const rt::Rectangle& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
    static Box everywhere() { return {-1e9, -1e9, 1e9, 1e9}; }
};

// How far a overlaps b each way (0 where they do not meet).
inline double overlapX(const Box& a, const Box& b) { return std::max(0.0, std::min(a.x1, b.x1) - std::max(a.x0, b.x0)); }
inline double overlapY(const Box& a, const Box& b) { return std::max(0.0, std::min(a.y1, b.y1) - std::max(a.y0, b.y0)); }

inline std::string px(double v) {
    std::ostringstream s;
    s << std::lround(v);
    return s.str();
}
inline std::string describe(const Box& b) {
    return "x " + px(b.x0) + "-" + px(b.x1) + ", y " + px(b.y0) + "-" + px(b.y1);
}

// A local rectangle of d on the stage.
inline Box onStage(const rt::DisplayObject& d, const rt::Rectangle& local) {
    return Box::of(d.concatenatedMatrix().transformRect(local));
}

// A clip d lies in: d's own mask (by is d, mask the mask) or an ancestor's mask or scroll rect
// (by is the ancestor), and the part of the stage it lets show.
struct Clip {
    const rt::DisplayObject* by;
    const rt::DisplayObject* mask;
    Box area;
};
// The clips of d's own mask and of d's ancestors below root (d's own scroll rect already bounds
// what d shows), nearest first.
inline std::vector<Clip> clipsOf(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    const auto stage = rt::Stage::getInstance();
    std::vector<Clip> clips;
    if (const rt::DisplayObject* m = d.maskPtr()) clips.push_back({&d, m, Box::of(m->getBounds(stage.get()))});
    for (const rt::DisplayObject* a = d.parentPtr(); a && a != &root; a = a->parentPtr())
        if (a->scrollRectPtr() || a->maskPtr()) clips.push_back({a, a->maskPtr(), Box::of(a->getBounds(stage.get()))});
    return clips;
}

// The part of the stage that d's own mask and d's ancestors below root let show (their masks and
// scroll rects; d's own scroll rect already bounds what d shows).
inline Box shownArea(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    Box area = Box::everywhere();
    for (const Clip& c : clipsOf(d, root)) area = area.meet(c.area);
    return area;
}

// The stage, the frame of the HUD and of a pop-up.
inline Box stageFrame() {
    const auto stage = rt::Stage::getInstance();
    return {0, 0, stage->stageWidth(), stage->stageHeight()};
}

// A window's frame as placed on the stage: the application build's 677 x 392 design box, the web
// build's 754 x 442, through the window's scale and place.
inline Box windowFrame(const rt::DisplayObject& window) {
    const bool app = game::common::AppConfig::isApp();
    const double w = app ? game::common::AppManager::SINGLE_WINDOW_WIDTH : game::module::SingleWindow::WIDTH;
    const double h = app ? game::common::AppManager::SINGLE_WINDOW_HEIGHT : game::module::SingleWindow::HEIGHT;
    return onStage(window, rt::Rectangle(0, 0, w, h));
}

// What the object shows on the stage: its own content and its visible children's, inside its
// ancestors' clips below root (a hidden state or a loader's hidden animation left out).
inline Box shownBox(const rt::DisplayObject& d) {
    if (!d.visible()) return {};
    Box b{1e9, 1e9, -1e9, -1e9};
    const auto add = [&](const Box& o) {
        if (o.empty()) return;
        b = {std::min(b.x0, o.x0), std::min(b.y0, o.y0), std::max(b.x1, o.x1), std::max(b.y1, o.y1)};
    };
    const rt::Rectangle own = d.contentBounds();
    if (!own.isEmpty()) add(onStage(d, own));
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children())
            if (!child->maskedObject()) add(shownBox(*child));
    return b.empty() ? Box{} : b;
}

// Art at the catalogue's default size: a stand-in whose bounds say nothing about the real art.
inline bool isDefaultArt(const rt::DisplayObject& d) {
    if (dynamic_cast<const rt::TextField*>(&d)) return false;
    const rt::Rectangle b = d.getBounds(&d);
    return b.x == 0 && b.y == 0 && b.width == 100 && b.height == 100;
}

// An instance of a clip or sprite symbol of an asset library: it draws the symbol's art (the
// placeholder of its catalogue bounds) under what it holds.
inline bool isSymbolArt(const rt::DisplayObject& d) {
    return dynamic_cast<const assets::SymbolMovieClip*>(&d) || dynamic_cast<const assets::SymbolSprite*>(&d);
}

// The opacity of the most opaque fill or line the graphics draw (a bitmap or gradient fill is
// opaque); 0 when they draw nothing.
inline double inkOpacity(const rt::Graphics& g) {
    double most = 0;
    for (const auto& c : g.commands()) {
        using Op = rt::Graphics::Op;
        if (c.op == Op::BeginFill) most = std::max(most, c.args[0]);
        else if (c.op == Op::BeginBitmapFill || c.op == Op::BeginGradientFill) most = 1;
        else if (c.op == Op::LineStyle && !std::isnan(c.args[0])) most = std::max(most, c.args[1]);
    }
    return most;
}
// Whether the graphics draw anything a player sees (a fill or line that is not transparent).
inline bool inks(const rt::Graphics& g) { return inkOpacity(g) > 0; }
// The opacity the object draws itself with (not through children): a bitmap's 1, a shape's or a
// sprite's graphics', 0 for anything else.
inline double ownInk(const rt::DisplayObject& d) {
    if (const auto* b = dynamic_cast<const rt::Bitmap*>(&d)) return b->bitmapData() != nullptr ? 1 : 0;
    if (const auto* s = dynamic_cast<const rt::Shape*>(&d)) return inkOpacity(s->graphicsRef());
    if (const auto* s = dynamic_cast<const rt::Sprite*>(&d)) return s->hasGraphics() ? inkOpacity(s->graphicsRef()) : 0;
    return 0;
}
// Whether the object draws itself (not through children): a bitmap, a shape, a sprite's graphics.
inline bool drawsItself(const rt::DisplayObject& d) { return ownInk(d) > 0; }

// A picture that shows: a bitmap with its data, a loader holding what it loaded (an empty place,
// a picture not found, draws nothing).
inline bool isPicture(const rt::DisplayObject& d) {
    if (const auto* b = dynamic_cast<const rt::Bitmap*>(&d)) return b->bitmapData() != nullptr;
    if (dynamic_cast<const game::components::GameLoader*>(&d) || dynamic_cast<const rt::Loader*>(&d))
        return d.asContainer()->numChildren() > 0 && !d.getBounds(&d).isEmpty();
    return false;
}

inline bool holds(const rt::DisplayObject& a, const rt::DisplayObject& b) {
    for (const rt::DisplayObject* p = &b; p; p = p->parentPtr())
        if (p == &a) return true;
    return false;
}

// A drawing fainter than this (a fill's or line's opacity times the object's and its ancestors'
// alpha) hides nothing from the eye: a hit area drawn nearly transparent to take the taps.
constexpr double kHidingOpacity = 0.1;

// The opacity of the most opaque drawing in d and its visible children (texts aside), d not on
// the display list itself: a simple button's state.
inline double inkIn(const rt::DisplayObject& d) {
    if (!d.visible() || dynamic_cast<const rt::TextField*>(&d)) return 0;
    double most = ownInk(d);
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children())
            if (!child->maskedObject()) most = std::max(most, inkIn(*child));
    return most * d.alpha();
}

// The stage boxes of the parts under d that hide what lies beneath them: a bitmap, a picture, a
// fill or a line (a symbol's art, at its catalogue size or the default one) at an opacity of
// kHidingOpacity or more, inside the clips below root (texts and hidden parts aside).
inline void hidingParts(const rt::DisplayObject& d, const rt::DisplayObject& root, double opacity, std::vector<Box>& out) {
    if (!d.visible() || d.maskedObject() || dynamic_cast<const rt::TextField*>(&d)) return;
    opacity *= d.alpha();
    if (opacity < kHidingOpacity) return;
    if (const auto* b = dynamic_cast<const rt::SimpleButton*>(&d)) {
        const auto state = b->currentState();
        if (state && opacity * inkIn(*state) >= kHidingOpacity)
            out.push_back(onStage(d, d.contentBounds()).meet(shownArea(d, root)));
        return;
    }
    if (opacity * ownInk(d) >= kHidingOpacity) {
        const Box b = onStage(d, d.contentBounds()).meet(shownArea(d, root));
        if (!b.empty()) out.push_back(b);
    }
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children()) hidingParts(*child, root, opacity, out);
}

// The opacity d's ancestors give it (their alphas multiplied).
inline double opacityAbove(const rt::DisplayObject& d) {
    double o = 1;
    for (const rt::DisplayObject* a = d.parentPtr(); a; a = a->parentPtr()) o *= a->alpha();
    return o;
}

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

// The text the field shows of a line cut at its box's right edge.
inline std::string shownPart(const rt::TextField& f, const rt::TextLine& line) {
    const rt::TextLayout& l = f.layout();
    const double right = f.contentBounds().width - rt::textmetrics::kGutter + f.scrollH();
    const std::u16string all = std::u16string(f.text().view());
    std::u16string shown;
    for (std::uint32_t i = line.begin; i < line.contentEnd && i < all.size(); ++i)
        if (l.unitX[i] + l.unitAdvance[i] <= right) shown += all[i];
    return rt::String(shown).toUtf8();
}

// The pattern of a language text ending with the cut marker: the text itself, a "{0}" in it
// standing for any value.
inline std::regex markedText(const std::string& t) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])"), hole(R"(\\\{\d+\\\})");
    return std::regex(std::regex_replace(std::regex_replace(t, special, R"(\$&)"), hole, ".*"));
}

// Whether the text ends with the cut marker "..." and is not a language text of the installed
// configuration (the client's language table, a fixture's texts) that itself ends so
// ("Reconnecting to the chat...", a "{0}" standing for any value).
inline bool endsCut(const std::string& text) {
    static const std::string marker = "...";
    const auto endsMarked = [](const std::string& t) {
        return t.size() >= marker.size() && t.compare(t.size() - marker.size(), marker.size(), marker) == 0;
    };
    if (!endsMarked(text)) return false;
    static const rt::XML* table = nullptr;
    static std::vector<std::regex> marked;
    std::vector<std::regex> fixture;
    const auto installed = game::common::CommonNew::config();
    const auto* config = dynamic_cast<const game::common::Config*>(installed.get());
    if (config) {
        const rt::XML* now = config->getLanguageXml().get();
        if (now != table) {
            table = now;
            marked.clear();
            const auto items = now ? now->elements(u"item") : nullptr;
            for (std::size_t i = 0; items && i < items->length(); ++i)
                if (const std::string t = trimmed(items->at(i)->toString()); endsMarked(t)) marked.push_back(markedText(t));
        }
    } else if (const auto* f = dynamic_cast<const testsupport::FixtureConfig*>(installed.get())) {
        for (const auto& [id, t] : f->texts)
            if (const std::string s = trimmed(t); endsMarked(s)) fixture.push_back(markedText(s));
    }
    for (const auto& m : config ? marked : fixture)
        if (std::regex_match(text, m)) return false;
    return true;
}

// The ways a field's text is cut; "" when it shows whole.
inline std::string cutOf(const rt::TextField& f) {
    if (f.type() == u"input") return "";
    const rt::TextLayout& l = f.layout();
    const rt::Rectangle box = f.contentBounds();
    const std::string text = trimmed(f.text());
    if (text.empty()) return "";
    if (endsCut(text)) return "cut with its marker: shows \"" + text + "\"";
    const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
    const double dy = l.lines[top].y - rt::textmetrics::kGutter;
    if (!f.wordWrap()) {
        for (std::size_t k = top; k < l.lines.size(); ++k) {
            const rt::TextLine& line = l.lines[k];
            if (line.y - dy >= box.height) break;
            const double past = line.x + line.width - f.scrollH() - box.width;
            if (past > 4)
                return "cut: a line of " + px(line.width) + " px in a " + px(box.width) + "-px box shows \"" +
                       shownPart(f, line) + "\"";
        }
    }
    std::size_t hidden = 0;
    for (std::size_t k = top; k < l.lines.size(); ++k) {
        const rt::TextLine& line = l.lines[k];
        const double y = line.y - dy;
        if (y >= box.height - rt::textmetrics::kGutter) {
            if (line.width > 0) ++hidden;
            continue;
        }
        if (line.width > 0 && y + line.ascent + line.descent > box.height + 4)
            return "cut: line " + std::to_string(k + 1) + " of " + std::to_string(l.lines.size()) + " is cut at the " +
                   px(box.height) + "-px box's bottom";
    }
    if (hidden > 0) {
        bool scrolls = false;
        if (const auto* p = f.parentPtr())
            for (const auto& c : p->children())
                if (dynamic_cast<const game::components::MyScrollBar*>(c.get()) && c->visible()) scrolls = true;
        if (!scrolls)
            return "cut: " + std::to_string(hidden) + " of " + std::to_string(l.lines.size()) + " lines lie below the " +
                   px(box.height) + "-px box, with no scroll bar";
    }
    if (f.wordWrap()) {
        const std::u16string all = std::u16string(f.text().view());
        const auto wordUnit = [](char16_t u) {
            return !(u == u' ' || u == u'\t' || rt::textmetrics::isParagraphEnd(u) || rt::textmetrics::isCjk(u) ||
                     u == u'-' || u == u'/' || u == u',' || u == u'.');
        };
        for (std::size_t k = 0; k + 1 < l.lines.size(); ++k) {
            const rt::TextLine& line = l.lines[k];
            const std::uint32_t e = line.end;
            if (e == 0 || e >= all.size() || line.end != line.contentEnd) continue;  // a paragraph's end
            if (wordUnit(all[e - 1]) && wordUnit(all[e]))
                return "cut: a wrapped line breaks inside a word (\"" + rt::String(all.substr(line.begin, e - line.begin)).toUtf8() +
                       "\" / \"" + rt::String(all.substr(e, l.lines[k + 1].contentEnd - e)).toUtf8() + "\")";
        }
    }
    return "";
}

// Whether the clip is its view's design, cutting what it holds on purpose: the HUD's marquee
// (textGo::TextGo) sliding its text through its window, the application build's chat bar
// showing the chat's last lines in its one-line strip (ChatNew's appChatBar.appChatCentent), the
// role panel folded to its head (RoleInfo's mask while it is not shown whole); and, up and down
// only, the bulletin strip above the chat (announcement::Announcement) sliding one bulletin out
// and the next in, and the content of a scroll bar's view (MyScrollBar) while the bar shows, its
// rows scrolling through the window.
inline bool clipByDesign(const Clip& c, bool upOrDown) {
    namespace chat = game::module::gameUI::chatnew;
    for (const rt::DisplayObject* p = c.by; p; p = p->parentPtr())
        if (dynamic_cast<const chat::textGo::TextGo*>(p)) return true;
    if (const auto* role = dynamic_cast<const game::module::gameUI::RoleInfo*>(c.by); role && !role->isShow()) return true;
    if (c.by->name() == u"appChatCentent" && c.by->parentPtr() && c.by->parentPtr()->name() == u"appChatBar")
        for (const rt::DisplayObject* p = c.by->parentPtr(); p; p = p->parentPtr())
            if (dynamic_cast<const chat::ChatNew*>(p)) return true;
    if (upOrDown)
        for (const rt::DisplayObject* p = c.by; p; p = p->parentPtr())
            if (dynamic_cast<const chat::announcement::Announcement*>(p)) return true;
    if (upOrDown)
        if (const auto* bar = dynamic_cast<const game::components::MyScrollBar*>(c.by->parentPtr());
            bar && bar->visible() && (!bar->scrollBar || bar->scrollBar->visible()))
            return true;
    return false;
}

// The text of a line that shows inside a stage box (its units whose cell's middle lies in it).
inline std::string partIn(const rt::TextField& f, const rt::TextLine& line, const Box& in) {
    const rt::TextLayout& l = f.layout();
    const rt::Matrix m = f.concatenatedMatrix();
    const std::u16string all = std::u16string(f.text().view());
    std::u16string shown;
    for (std::uint32_t i = line.begin; i < line.contentEnd && i < all.size(); ++i) {
        const Box cell = Box::of(m.transformRect(rt::Rectangle(l.unitX[i] - f.scrollH(), line.y, l.unitAdvance[i], 1)));
        if ((cell.x0 + cell.x1) / 2 >= in.x0 && (cell.x0 + cell.x1) / 2 <= in.x1) shown += all[i];
    }
    return rt::String(shown).toUtf8();
}

// A text cut by the clip of something it lies in (its own mask, an ancestor's mask or scroll
// rect below root: a button's label window, a panel's, a list's) where its box would show it: a
// line losing more than 4 px across or up and down to the clip, or lines of it hidden by the
// clip while others show; "" when none (clips by design aside, clipByDesign).
inline std::string clipCutOf(const rt::TextField& f, const rt::DisplayObject& root) {
    if (f.type() == u"input") return "";
    const rt::TextLayout& l = f.layout();
    const rt::Rectangle box = f.contentBounds();
    const std::size_t top = static_cast<std::size_t>(f.scrollV() - 1);
    const double dy = l.lines[top].y - rt::textmetrics::kGutter, dx = f.scrollH();
    const rt::Matrix m = f.concatenatedMatrix();
    const Box field = onStage(f, box);
    std::vector<std::pair<const rt::TextLine*, Box>> lines;  // each line inside its box
    for (std::size_t k = top; k < l.lines.size(); ++k) {
        const rt::TextLine& line = l.lines[k];
        const double y = line.y - dy;
        if (y >= box.height) break;
        if (!(line.width > 0)) continue;
        const Box inBox = Box::of(m.transformRect(rt::Rectangle(line.x - dx, y, line.width, line.ascent + line.descent))).meet(field);
        if (!inBox.empty()) lines.push_back({&line, inBox});
    }
    const Box all = [&] {
        Box a = Box::everywhere();
        for (const Clip& c : clipsOf(f, root)) a = a.meet(c.area);
        return a;
    }();
    std::size_t shownLines = 0;
    for (const auto& [line, inBox] : lines)
        if (!inBox.meet(all).empty()) ++shownLines;
    if (shownLines == 0) return "";  // nothing of it shows: no text a player reads cut
    for (const Clip& c : clipsOf(f, root)) {
        const std::string by = reach::pathOf(c.mask ? *c.mask : *c.by);
        std::size_t hidden = 0;
        for (const auto& [line, inBox] : lines) {
            const Box shown = inBox.meet(c.area);
            if (shown.empty()) {
                const bool acrossOnly = overlapY(inBox, c.area) > 0;
                if (!clipByDesign(c, !acrossOnly)) ++hidden;
                continue;
            }
            if (inBox.width() - shown.width() > 4 && !clipByDesign(c, false))
                return "cut by the clip of " + by + ": a line of " + px(inBox.width()) + " px shows " + px(shown.width()) + " px, \"" +
                       partIn(f, *line, shown) + "\"";
            if (inBox.height() - shown.height() > 4 && !clipByDesign(c, true))
                return "cut by the clip of " + by + ": a line of " + px(inBox.height()) + " px high shows " + px(shown.height()) + " px";
        }
        if (hidden > 0)
            return "cut by the clip of " + by + ": " + std::to_string(hidden) + " of " + std::to_string(lines.size()) +
                   " lines hidden by it";
    }
    return "";
}

// A raw text the field shows; "" when none.
inline std::string rawOf(const rt::TextField& f) {
    const std::string text = trimmed(f.text());
    if (text.find("error id") != std::string::npos) return "raw text: \"" + text + "\"";
    static const std::regex unfilled(R"(\{\d+\})"), bareId(R"(\d{6,7})");
    if (std::regex_search(text, unfilled)) return "unfilled place holder: \"" + text + "\"";
    if (std::regex_match(text, bareId) && !game::common::lang(rt::String::fromUtf8(text)).startsWith(u"error id"))
        return "a bare language id: \"" + text + "\"";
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

// Whether two fields draw the same text on the same place, line for line (within a pixel).
inline bool sameDrawing(const Seen::Text& a, const Seen::Text& b) {
    if (trimmed(a.field->text()) != trimmed(b.field->text()) || a.lines.size() != b.lines.size()) return false;
    for (std::size_t k = 0; k < a.lines.size(); ++k) {
        const Box &p = a.lines[k].box, &q = b.lines[k].box;
        if (std::abs(p.x0 - q.x0) > 1 || std::abs(p.y0 - q.y0) > 1 || std::abs(p.x1 - q.x1) > 1 || std::abs(p.y1 - q.y1) > 1)
            return false;
    }
    return true;
}

// Whether the toolkit button's skin is a plain plate of the skin library (skin.button<N>$<state>),
// no art of its own that shows what it does.
inline bool plainPlate(const game::components::Button& b) {
    static const std::regex plate(R"(skin\.button\d+\$\w+)");
    const auto& up = b.upState();
    return !up || !isSymbolArt(*up) || std::regex_match(up->classInfo().name().toUtf8(), plate);
}

// Whether a shown text field under `in`, drawn after `after`, has its box over what `over` takes.
template <class Over>
inline bool fieldOver(const rt::DisplayObject& in, const rt::DisplayObject& after, const Over& over) {
    bool passed = false;
    const std::function<bool(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& d) {
        if (&d == &after) {
            passed = true;
            return false;
        }
        if (!d.visible()) return false;
        if (const auto* f = dynamic_cast<const rt::TextField*>(&d)) return passed && over(onStage(*f, f->contentBounds()));
        if (const auto* c = d.asContainer())
            for (const auto& child : c->children())
                if (walk(*child)) return true;
        return false;
    };
    return walk(in);
}

// Whether the toolkit button says nothing: it shows a plain plate (drawn, not a hit area a
// player sees nothing of), or is a tab (game::components::TabButton, whose caption is its title
// clip's text), with no text of its own showing a line (no label, or a label its label window
// hides whole), holds nothing else that draws, and no text, picture, symbol's art, drawing or
// other control drawn after it lies over it by more than 4 px each way (a list row's background
// plate under a text field of its row, empty or not, is the row's background; an action button
// in a row beside its texts says nothing).
inline bool saysNothing(const Seen& seen, const Seen::Unit& u) {
    const auto* b = dynamic_cast<const game::components::Button*>(u.object);
    if (!b || !b->states() || inkIn(*b->states()) < kHidingOpacity) return false;
    if (!dynamic_cast<const game::components::TabButton*>(b) && !plainPlate(*b)) return false;
    for (const auto& t : seen.texts)
        if (holds(*b, *t.field) && !t.lines.empty()) return false;
    for (const auto& child : b->children())
        if (child != b->states() && child != b->textField() && !child->maskedObject() && inkIn(*child) >= kHidingOpacity) return false;
    const auto over = [&](const Box& o) { return overlapX(o, u.box) > 4 && overlapY(o, u.box) > 4; };
    // A part of a list row's background (a row's plates side by side, each under a text field
    // of the row laid over it): it says what the row's texts say, the one over it empty or not.
    for (const rt::DisplayObject* row = b->parentPtr(); row; row = row->parentPtr())
        if (dynamic_cast<const game::components::velmarComponents::abstract::ItemRendererBase*>(row)) {
            if (fieldOver(*row, *b, over)) return false;
            break;
        }
    for (const auto& t : seen.texts)
        if (t.order > u.order)
            for (const auto& l : t.lines)
                if (over(l.box)) return false;
    // Anything else lies mostly on the button (an icon on it), not round it (a frame over the view).
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.art, &seen.standInControls,
                              &seen.standInPictures, &seen.standInDrawings})
        for (const auto& o : *units)
            if (o.order > u.order && !holds(*b, *o.object) && over(o.box) &&
                overlapX(o.box, u.box) * overlapY(o.box, u.box) >= 0.5 * o.box.width() * o.box.height())
                return false;
    return true;
}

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

// The outermost control holding d below root (a button, a tab, a cell taking the tap); null for
// none.
inline const rt::DisplayObject* controlOf(const rt::DisplayObject& d, const rt::DisplayObject& root) {
    const rt::DisplayObject* outer = nullptr;
    for (const rt::DisplayObject* p = d.parentPtr(); p && p != &root; p = p->parentPtr())
        if (const auto* io = const_cast<rt::DisplayObject*>(p)->asInteractive(); io && reach::isControl(*io) && io->mouseEnabled())
            outer = p;
    return outer;
}

// Whether a caption's end already stands apart from what follows it: a full-width punctuation
// mark of a CJK text ("：", "，") carries its own space.
inline bool spacedEnd(char16_t u) { return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF0F) || (u >= 0xFF1A && u <= 0xFF20); }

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

// Records every finding of the checks above under root against its frame; answers their number.
inline std::size_t check(const rt::DisplayObject& root, const std::string& what, const std::string& state, const Box& frame) {
    Seen seen;
    std::size_t order = 0;
    gather(root, root, seen, false, order);
    std::size_t found = 0;
    std::vector<const rt::DisplayObject*> named;  // what the findings name, for the picture
    const auto fail = [&](const rt::DisplayObject& d, const std::string& why) {
        ++found;
        named.push_back(&d);
        ADD_FAILURE() << what << " | " << state << " | " << reach::pathOf(d) << " | " << why;
    };
    const auto quoted = [](const rt::TextField& f) {
        std::string t = trimmed(f.text());
        if (t.size() > 40) t = t.substr(0, 40) + "…";
        return "\"" + t + "\"";
    };

    // Texts: raw, cut, over each other.
    for (const auto& t : seen.texts) {
        if (const auto raw = rawOf(*t.field); !raw.empty()) fail(*t.field, raw);
        if (const auto cut = cutOf(*t.field); !cut.empty()) fail(*t.field, cut);
        else if (const auto clipped = clipCutOf(*t.field, root); !clipped.empty()) fail(*t.field, clipped);
    }
    for (std::size_t i = 0; i < seen.texts.size(); ++i)
        for (std::size_t j = i + 1; j < seen.texts.size(); ++j) {
            const auto& a = seen.texts[i];
            const auto& b = seen.texts[j];
            if (sameDrawing(a, b)) continue;
            bool over = false;
            for (const auto& la : a.lines)
                for (const auto& lb : b.lines) {
                    const double ox = overlapX(la.box, lb.box), oy = overlapY(la.box, lb.box);
                    if (ox > 4 && oy > 4 && oy > 0.3 * std::min(la.height, lb.height)) over = true;
                }
            if (over) {
                fail(*b.field, "text over text: " + quoted(*b.field) + " over " + quoted(*a.field) + " (" +
                                   reach::pathOf(*a.field) + ")");
                continue;
            }
            // Two texts on one row, the second starting under a space after the first ends (two
            // controls' captions side by side aside: each control's plate parts them).
            const rt::DisplayObject *ca = controlOf(*a.field, root), *cb = controlOf(*b.field, root);
            if (ca && cb && ca != cb) continue;
            double gap = 1e9;
            const DrawnLine *left = nullptr, *right = nullptr;
            bool bFirst = false;
            for (const auto& la : a.lines)
                for (const auto& lb : b.lines) {
                    if (la.ink.empty() || lb.ink.empty() || overlapY(la.ink, lb.ink) <= 0.5 * std::min(la.height, lb.height)) continue;
                    const bool aLeft = la.ink.x0 + la.ink.x1 <= lb.ink.x0 + lb.ink.x1;
                    const DrawnLine &l = aLeft ? la : lb, &r = aLeft ? lb : la;
                    const double g = r.ink.x0 - l.ink.x1;
                    if (g < 0.75 * std::min(l.space, r.space) && g < gap && !spacedEnd(l.last) && !spacedEnd(r.first) &&
                        l.last != u'/' && r.first != u'/') {
                        gap = g;
                        left = &l;
                        right = &r;
                        bFirst = !aLeft;
                    }
                }
            if (left && right) {
                const auto& first = bFirst ? b : a;
                const auto& second = bFirst ? a : b;
                fail(*second.field, "texts run together: " + quoted(*second.field) + " " + px(gap) + " px after " +
                                        quoted(*first.field) + " (" + reach::pathOf(*first.field) + "), under a space's " +
                                        px(std::min(left->space, right->space)) + " px");
            }
        }

    // Buttons that say nothing.
    for (const auto* units : {&seen.controls, &seen.standInControls})
        for (const auto& u : *units)
            if (saysNothing(seen, u)) fail(*u.object, "a button that says nothing: no label, no icon, no text over it");

    // Past the frame.
    const auto past = [&](const Box& b) {
        return !b.empty() && (b.x0 < frame.x0 - 2 || b.y0 < frame.y0 - 2 || b.x1 > frame.x1 + 2 || b.y1 > frame.y1 + 2);
    };
    const auto pastFrame = [&](const rt::DisplayObject& d, const Box& b) {
        fail(d, "past the frame: " + describe(b) + " outside " + describe(frame));
    };
    for (const auto& t : seen.texts) {
        Box all{1e9, 1e9, -1e9, -1e9};
        for (const auto& l : t.lines)
            all = {std::min(all.x0, l.box.x0), std::min(all.y0, l.box.y0), std::max(all.x1, l.box.x1), std::max(all.y1, l.box.y1)};
        if (!t.lines.empty() && past(all)) pastFrame(*t.field, all);
    }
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
            fail(d, "past its box: " + describe(b) + " outside " + reach::pathOf(*holder) + "'s " + describe(box));
    };
    for (const auto& t : seen.texts) {
        Box all{1e9, 1e9, -1e9, -1e9};
        for (const auto& l : t.lines)
            all = {std::min(all.x0, l.box.x0), std::min(all.y0, l.box.y0), std::max(all.x1, l.box.x1), std::max(all.y1, l.box.y1)};
        if (!t.lines.empty()) pastBox(*t.field, all);
    }
    for (const auto* units : {&seen.controls, &seen.pictures, &seen.drawings, &seen.standInControls, &seen.standInPictures,
                              &seen.standInDrawings})
        for (const auto& u : *units)
            if (!seen.besideFrame.count(u.object) && !backdrop(*u.object)) pastBox(*u.object, u.box);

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
                fail(*b.object, "control over control: " + px(ox) + " x " + px(oy) + " px over " + reach::pathOf(*a.object));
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
        if (!covered.empty()) fail(*p.object, "picture over " + covered);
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
        fail(*t.field, "text under " + kinds + ": " + quoted(*t.field) + " under " + over);
    }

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
                    fail(*rows[k].first, "rows: " + px(row.y0 - above.y0) + " px below the row above, which is " +
                                             px(above.height()) + " px high");
            }
        }
    }
    if (!picture::folder().empty()) drawPicture(seen, root, frame, named, what, state);
    return found;
}

}  // namespace look

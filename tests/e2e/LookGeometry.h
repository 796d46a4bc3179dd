#pragma once
// The look checks' geometry (tests/e2e/Look.h): boxes on the stage, the clips a part lies in, the
// frames a screen is checked against, and what a part draws (its ink, a picture, a symbol's art,
// the parts of it that hide what lies beneath).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "assets/SymbolMovieClip.h"
#include "assets/SymbolSprite.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/components/GameLoader.h"
#include "game/module/SingleWindow.h"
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

}  // namespace look

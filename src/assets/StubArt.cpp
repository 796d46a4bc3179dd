/*
 * Makes the display objects that stand for library artwork: grey rectangles, buttons, text fields
 * and clips built from catalogue definitions. timelineOf turns a symbol's definition into a
 * timeline whose children are factories, run later to call makeChild. makeChild asks the registry
 * for symbol-typed children, which leads to further symbols, and builds the runtime types itself,
 * going down through nested children.
 */
#include "assets/StubArt.h"

#include "assets/SymbolCatalogue.h"
#include "assets/SymbolRegistry.h"
#include "rt/Graphics.h"
#include "rt/Shape.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/TextFieldType.h"

namespace assets {

namespace {
const rt::Rectangle kDefaultBounds{0, 0, 100, 100};
}

void StubArt::paint(rt::Graphics& g, const rt::Rectangle& b) {
    g.beginFill(kColor);
    g.drawRect(b.x, b.y, b.width, b.height);
    g.endFill();
}

rt::Ref<rt::Shape> StubArt::state(const rt::Rectangle& bounds) {
    auto s = rt::make<rt::Shape>();
    paint(s->graphicsRef(), bounds);
    return s;
}

namespace {
// The timeline children of a list, each holding the definitions it makes its object from.
template <class Owner>
void place(rt::Timeline& t, const std::shared_ptr<Owner>& owner, const std::vector<ChildDef>& children) {
    for (const ChildDef& c : children) {
        // This pointer aims at the child but shares ownership of the whole definition it sits in.
        // The factory below captures it, so c stays valid after the caller has let go of the
        // owner.
        std::shared_ptr<const ChildDef> def(owner, &c);
        t.children.push_back(
            rt::TimelineChild{c.name, [def] { return StubArt::makeChild(def); }, c.firstFrame, c.lastFrame});
    }
}
}  // namespace

rt::Timeline StubArt::timelineOf(const std::shared_ptr<const SymbolDef>& def) {
    rt::Timeline t;
    t.totalFrames = def->frames;
    for (const auto& [label, frame] : def->labels) t.labels.push_back(rt::TimelineLabel{label, frame});
    place(t, def, def->children);
    return t;
}

rt::Ref<rt::DisplayObject> StubArt::makeChild(const std::shared_ptr<const ChildDef>& child) {
    const ChildDef& c = *child;
    const rt::Rectangle bounds = c.hasBounds ? c.bounds : kDefaultBounds;
    const rt::String& symbol = c.symbol();
    rt::Ref<rt::DisplayObject> made;
    // A runtime type has no symbol to create. For other names a null result is not an error here:
    // the branches below then choose by c.type, ending in a plain clip.
    if (!isRuntimeType(symbol)) made = rt::as<rt::DisplayObject>(SymbolRegistry::getInstance()->create(symbol));
    if (made) {
        // as placed by the art
    } else if (c.type == u"Sprite") {
        auto s = rt::make<rt::Sprite>();
        paint(s->graphicsRef(), bounds);
        for (const ChildDef& k : c.children) {
            // Shares the parent definition's ownership again, so a nested clip's factories keep
            // the whole tree alive.
            rt::Ref<rt::DisplayObject> kid = makeChild(std::shared_ptr<const ChildDef>(child, &k));
            kid->setName(k.name);
            s->addChild(kid);
        }
        made = s;
    } else if (c.type == u"SimpleButton") {
        made = rt::make<rt::SimpleButton>(state(bounds), state(bounds), state(bounds), state(bounds));
    } else if (c.type == u"TextField") {
        auto t = rt::make<rt::TextField>();
        t->setX(bounds.x);
        t->setY(bounds.y);
        t->setWidth(bounds.width);
        t->setHeight(bounds.height);
        if (c.input) t->setType(rt::TextFieldType::INPUT);
        if (!c.align.isEmpty()) {
            auto format = t->defaultTextFormat();
            format->align = c.align;
            t->setDefaultTextFormat(format);
        }
        if (c.hasText) t->setText(c.text);
        made = t;
    } else if (c.type == u"Shape" || c.type == u"DisplayObject") {
        made = state(bounds);
    } else {
        // A plain MovieClip (and the fall-back for a symbol that cannot be made).
        rt::Timeline t;
        t.totalFrames = c.frames;
        place(t, child, c.children);
        auto clip = rt::make<rt::MovieClip>(std::move(t));
        paint(clip->graphicsRef(), bounds);
        made = clip;
    }
    // Runs last, so for a text field an explicit position replaces the x and y taken from its
    // bounds.
    if (c.hasAt) {
        made->setX(c.x);
        made->setY(c.y);
    }
    return made;
}

}  // namespace assets

#pragma once
// The art behind every symbol instance. There is no artwork, and none may be taken from
// elsewhere: each instance gets a placeholder of its bounds (default 0, 0, 100, 100) in its
// graphics; buttons get up, over, down and hit states of that rectangle (without a hit state the
// headless client could not press them); text fields take the size; the timeline places the
// catalogue's children over their spans. A real art source would plug in here.
#include <memory>

#include "rt/Forward.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"

namespace assets {

struct ChildDef;
struct SymbolDef;

class StubArt {
public:
    static constexpr std::uint32_t kColor = 0x808080;

    static void paint(rt::Graphics& g, const rt::Rectangle& bounds);
    static rt::Ref<rt::Shape> state(const rt::Rectangle& bounds);
    // The timeline of a clip symbol: its frames, labels and children over their spans.
    // The definitions are kept alive by what the timeline makes.
    static rt::Timeline timelineOf(const std::shared_ptr<const SymbolDef>& def);
    // A new child object as the catalogue places it (a symbol-typed child by its symbol).
    static rt::Ref<rt::DisplayObject> makeChild(const std::shared_ptr<const ChildDef>& child);
};

}  // namespace assets

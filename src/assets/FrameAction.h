#pragma once
// What a symbol's frame script or method step does to a clip:
//
//   stop                 stop the timeline on this frame
//   gotoAndPlay N|label  jump (on the same timeline) and play on
//   gotoAndStop N|label  jump and stop (method steps)
//   play                 play on (method steps)
//   empty                nothing: a registered script that does nothing
//   oneShotEnd           on the stage, leave the parent; stop in every case
//   guardedOneShotEnd    the same, testing the parent too
//   mask [m, t]          m and t cached as bitmaps, t masked by m (children of the clip)
//
// The unguarded one-shot end tests the parent as well (a clip on the stage always has one, and
// never crashing matters more than the difference).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace assets {

struct SymbolClass;

struct FrameAction {
    enum class Kind : std::uint8_t { Stop, Play, GotoAndPlay, GotoAndStop, Empty, OneShotEnd, GuardedOneShotEnd, Mask };
    Kind kind = Kind::Empty;
    rt::Value target;        // gotoAnd*: a frame number or a label
    rt::String first, second;  // mask: the mask child, the masked child

    // The action's name as the catalogue writes it ("stop", "gotoAndPlay", "mask", ...).
    rt::String name() const;
    // "gotoAndPlay loop", "mask mask_mc text_mc": for comparisons and messages.
    rt::String describe() const;
    bool operator==(const FrameAction& o) const { return describe() == o.describe(); }

    // Runs the action on clip, an instance of symbol. A child named by the action that is not
    // there on the current frame skips the action, logged once per symbol.
    void run(rt::MovieClip& clip, const SymbolClass& symbol) const;
};

}  // namespace assets

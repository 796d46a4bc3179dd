#pragma once
// An asset symbol of kind MovieClip: a timeline (frames, labels, children over their spans as
// named children and dynamic members), its scripts registered in one ascending addFrameScript
// pass at frame - 1, its methods as dynamic Function members (holding it weakly). It starts at
// frame 1, with frame 1's children in place, and plays.
#include "rt/MovieClip.h"
#include "assets/SymbolInstance.h"

namespace assets {

class SymbolMovieClip : public rt::MovieClip {
    GAME_SYMBOL_CLASS(SymbolMovieClip, rt::MovieClip)
    static rt::Ref<SymbolMovieClip> make(const std::shared_ptr<const SymbolClass>& symbol);
    explicit SymbolMovieClip(std::shared_ptr<const SymbolClass> symbol);
};

}  // namespace assets

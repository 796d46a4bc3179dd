#pragma once
// MouseMc: one figure of the loading mini-game in its hole (a closed clip of LoadingGame.swf).
// It rests on frame 1; pop plays "out" (rises, to 9), isTimerOver ages it by one tick and plays
// "join" (goes down, to 33) when its time is up, hide plays "hit" (struck, to 24). The stops are
// the catalogue's. It takes clicks as a whole (mouseChildren off).
#include "assets/SymbolMovieClip.h"

namespace assets {

class MouseMc : public SymbolMovieClip {
public:
    explicit MouseMc(std::shared_ptr<const SymbolClass> symbol);

    // Struck: plays "hit" and is no longer up.
    void hide();
    // One tick of ageing; true when its time ran out now (it has started going down).
    bool isTimerOver();
    // Rises for 2, 3 or 4 ticks unless it is up already.
    void pop();
    bool show() const { return show_; }
    std::int32_t showtimer() const { return showtimer_; }

private:
    std::int32_t showtimer_ = 2;
    bool show_ = false;
};

}  // namespace assets

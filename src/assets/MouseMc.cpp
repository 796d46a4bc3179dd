/*
 * Switches one figure between timeline labels; pop starts a countdown that isTimerOver runs down,
 * while hide ends the showing early.
 */
#include "assets/MouseMc.h"

#include "assets/CodeSymbols.h"
#include "assets/LoadingGame.h"

namespace assets {

namespace {
const bool registered = CodeSymbols::registerType<MouseMc>(u"MouseMc");
}  // namespace

MouseMc::MouseMc(std::shared_ptr<const SymbolClass> symbol) : SymbolMovieClip(std::move(symbol)) {
    setMouseChildren(false);
}

void MouseMc::hide() {
    gotoAndPlay(u"hit");
    show_ = false;
}

bool MouseMc::isTimerOver() {
    --showtimer_;
    if (showtimer_ >= 1) return false;
    show_ = false;
    gotoAndPlay(u"join");
    return true;
}

void MouseMc::pop() {
    if (show_) return;
    gotoAndPlay(u"out");
    // The cast drops the fraction: a draw of 0.5 gives 3.5, so 3 ticks.
    showtimer_ = static_cast<std::int32_t>(2 + LoadingGame::random() * 3);
    show_ = true;
}

}  // namespace assets

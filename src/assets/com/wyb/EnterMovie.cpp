/*
 * Ties a C++ class to its symbol name during static initialisation and adds the script that ends
 * the clip.
 */
#include "assets/com/wyb/EnterMovie.h"

#include "assets/CodeSymbols.h"
#include "rt/Event.h"

namespace assets::com::wyb {

namespace {
const bool registered = CodeSymbols::registerType<EnterMovie>(u"com.wyb.EnterMovie");
}  // namespace

EnterMovie::EnterMovie(std::shared_ptr<const SymbolClass> symbol) : SymbolMovieClip(std::move(symbol)) {
    // Script indexes count from 0, so 59 is frame 60. A shorter timeline gets no script.
    if (totalFrames() >= 60) addFrameScript(59, [this] { frame60(); });
}

void EnterMovie::frame60() {
    stop();
    dispatchEvent(rt::make<rt::Event>(PLAY_COMPLETE));
}

}  // namespace assets::com::wyb

/*
 * Checks a list of ready bitmaps, hands it to the kit's movie clip and switches the ticking off.
 */
#include "game/display/GameBitmapdataMovieClip.h"

#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/Sprite.h"

namespace game::display {

RT_DEFINE_CLASS(GameBitmapdataMovieClip, "game.display.GameBitmapdataMovieClip") {
    c.accessor(u"frame", &GameBitmapdataMovieClip::frame, &GameBitmapdataMovieClip::setFrame)
        .var(u"border", &GameBitmapdataMovieClip::border);
}

namespace {
// Runs in the initializer list, so a bad list throws before the base is built. Only the first
// entry is tested for null; later ones pass through.
std::vector<rt::Ref<rt::BitmapData>> checked(std::vector<rt::Ref<rt::BitmapData>> bitmaps) {
    if (bitmaps.empty() || !bitmaps.front())
        throw rt::ArgumentError(u"A bitmap movie clip needs frames, starting with a BitmapData.");
    return bitmaps;
}
}  // namespace

GameBitmapdataMovieClip::GameBitmapdataMovieClip(std::vector<rt::Ref<rt::BitmapData>> bitmaps, bool paused)
    : GBitmapMovieClip(checked(std::move(bitmaps)), {}, paused) {
    setEnabledTick(false);
}

}  // namespace game::display

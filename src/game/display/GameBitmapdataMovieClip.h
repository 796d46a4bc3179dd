#pragma once
// Ready frames (bitmaps rendered beforehand, cached by clip) on the kit's bitmap movie clip,
// with its ticking off: the owner sets the frame.
//
//   auto clip = rt::make<GameBitmapdataMovieClip>(frames);   // at least one frame
//   clip->setFrame(3);                                         // the kit's currentFrame (1-based)
//
// An empty frame list, or one whose first frame is null, is an rt::ArgumentError.
#include <vector>

#include "rt/Forward.h"
#include "rt/kit/GBitmapMovieClip.h"

namespace game::display {

class GameBitmapdataMovieClip : public rt::kit::GBitmapMovieClip {
    RT_CLASS(GameBitmapdataMovieClip, rt::kit::GBitmapMovieClip)
public:
    explicit GameBitmapdataMovieClip(std::vector<rt::Ref<rt::BitmapData>> bitmaps, bool paused = false);

    virtual std::int32_t frame() const { return currentFrame(); }
    virtual void setFrame(std::int32_t value) { setCurrentFrame(value); }

    // Declared for owners; the class never sets it.
    rt::Ref<rt::Sprite> border;
};

}  // namespace game::display

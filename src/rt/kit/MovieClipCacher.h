#pragma once
// Renders the frames of a movie clip into bitmaps, a few per frame step, so that the client keeps
// running while an animation is turned into a frame sequence:
//
//   auto cacher = make<kit::MovieClipCacher>(clip);        // whole clip, its own bounds
//   cacher->on(Event::COMPLETE, this, &X::onFrames);       // then cacher->result()
//
// From startFrame (1-based) for length frames (-1: to the last one). Each loop frame step renders
// frames (gotoAndStop, a new transparent BitmapData of the rectangle's size, draw) until
// limitTimeInFrame milliseconds of work have passed, at least one frame per step; readWhenPlaying
// instead takes one frame per step of whatever the clip shows while it plays. When the last frame
// is in, Event::COMPLETE is dispatched once. A null rectangle means the clip's own bounds; a
// rectangle or clip of no area gives 1 × 1 bitmaps. Destroying the cacher stops the work.
#include <cstdint>
#include <vector>

#include "rt/BitmapData.h"
#include "rt/EventDispatcher.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"

namespace rt::kit {

class MovieClipCacher : public EventDispatcher {
    RT_CLASS(MovieClipCacher, EventDispatcher)
public:
    explicit MovieClipCacher(const Ref<MovieClip>& clip, const Ref<Rectangle>& rect = nullptr,
                             std::int32_t startFrame = 1, std::int32_t length = -1, bool readWhenPlaying = false,
                             double limitTimeInFrame = 10);
    ~MovieClipCacher() override;

    // The frames rendered so far, in frame order; whole once complete.
    const std::vector<Ref<BitmapData>>& result() const { return result_; }
    bool complete() const { return complete_; }

private:
    void step();
    void renderOne();
    void finish();

    Ref<MovieClip> clip_;
    Rectangle rect_;
    std::int32_t nextFrame_;
    std::int32_t endFrame_;
    bool readWhenPlaying_;
    double limitTimeInFrame_;
    bool complete_ = false;
    std::vector<Ref<BitmapData>> result_;
};

}  // namespace rt::kit

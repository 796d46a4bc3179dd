/*
 * Turns clip frames into bitmaps in slices, driven by a frame hook on the event loop. The
 * constructor settles the frame range and the rectangle and installs the hook; each step calls
 * renderOne, which also advances nextFrame_, and finish runs once that has passed endFrame_. The
 * hook captures a bare this, so both finish and the destructor remove it.
 */
#include "rt/kit/MovieClipCacher.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Matrix.h"

namespace rt::kit {

RT_DEFINE_CLASS(MovieClipCacher, "ghostcat.display.movieclip.MovieClipCacher") {}

MovieClipCacher::MovieClipCacher(const Ref<MovieClip>& clip, const Ref<Rectangle>& rect, std::int32_t startFrame,
                                 std::int32_t length, bool readWhenPlaying, double limitTimeInFrame)
    : clip_(clip), readWhenPlaying_(readWhenPlaying), limitTimeInFrame_(limitTimeInFrame) {
    std::int32_t total = clip_ ? clip_->totalFrames() : 0;
    nextFrame_ = std::max(startFrame, 1);
    // The end is inclusive: start 3 and length 4 in a clip of 10 frames give min(10, 6), so frames
    // 3 to 6. A null clip or a length of 0 puts the end below the start, and the clip is then not
    // touched.
    endFrame_ = length < 0 ? total : std::min(total, nextFrame_ + length - 1);
    if (rect) rect_ = *rect;
    else if (clip_) rect_ = clip_->getBounds(clip_.get());
    // Nothing to render completes on the first step all the same, so that a listener added
    // after construction hears it.
    if (nextFrame_ <= endFrame_) {
        if (!readWhenPlaying_) result_.reserve(static_cast<std::size_t>(endFrame_ - nextFrame_ + 1));
        else clip_->gotoAndPlay(nextFrame_);
    }
    EventLoop::current().addFrameHook(this, [this] { step(); });
}

MovieClipCacher::~MovieClipCacher() { EventLoop::current().removeFrameHook(this); }

void MovieClipCacher::renderOne() {
    // Rounded up so that a fractional edge is not cut off: 10.2 gives 11 pixels.
    auto w = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(rect_.width)));
    auto h = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(rect_.height)));
    auto bitmap = make<BitmapData>(w, h, true, 0);
    // Brings the rectangle's corner to the bitmap's origin: for a corner at (-10, -20) the clip is
    // drawn shifted by (10, 20).
    Matrix offset(1, 0, 0, 1, -rect_.x, -rect_.y);
    bitmap->draw(*clip_, &offset);
    result_.push_back(std::move(bitmap));
    ++nextFrame_;
}

void MovieClipCacher::step() {
    if (complete_) return;
    if (nextFrame_ > endFrame_) {
        finish();
        return;
    }
    if (readWhenPlaying_) {
        renderOne();
    } else {
        using clock = std::chrono::steady_clock;
        auto start = clock::now();
        do {
            clip_->gotoAndStop(nextFrame_);
            renderOne();
        } while (nextFrame_ <= endFrame_ &&
                 std::chrono::duration<double, std::milli>(clock::now() - start).count() < limitTimeInFrame_);
    }
    if (nextFrame_ > endFrame_) finish();
}

void MovieClipCacher::finish() {
    if (complete_) return;
    complete_ = true;
    EventLoop::current().removeFrameHook(this);
    auto keep = shared_from_this();  // a listener may drop the last owner
    dispatchEvent(make<Event>(Event::COMPLETE));
}

}  // namespace rt::kit

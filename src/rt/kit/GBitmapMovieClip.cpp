/*
 * Steps a 1-based number through a vector of bitmaps and shows the matching one with
 * setBitmapData. The bitmaps come from the constructor or from a MovieClipCacher, whose COMPLETE
 * event makes onCacherComplete swap in the whole result. Playback hangs on the clip's own
 * ENTER_FRAME listener, which setEnabledTick adds and removes; tick moves through setCurrentFrame,
 * so number and picture stay in step.
 */
#include "rt/kit/GBitmapMovieClip.h"

#include <algorithm>

#include "rt/Event.h"
#include "rt/kit/MovieClipCacher.h"

namespace rt::kit {

RT_DEFINE_CLASS(GBitmapMovieClip, "ghostcat.display.movieclip.GBitmapMovieClip") {}

GBitmapMovieClip::GBitmapMovieClip(std::vector<Ref<BitmapData>> bitmaps, std::vector<Ref<FrameLabel>> labels,
                                   bool paused)
    : bitmaps_(std::move(bitmaps)), labels_(std::move(labels)), paused_(paused) {
    if (!bitmaps_.empty()) setBitmapData(bitmaps_.front());
    setEnabledTick(true);
}

void GBitmapMovieClip::createFromMovieClip(const Ref<MovieClip>& mc, const Ref<Rectangle>& rect, std::int32_t start,
                                           std::int32_t len, bool readWhenPlaying, double limitTimeInFrame) {
    if (cacher_) {
        listeners_.off(*cacher_, Event::COMPLETE, this, &GBitmapMovieClip::onCacherComplete);
        cacher_ = nullptr;  // stops its work
    }
    if (!mc) return;
    cacher_ = make<MovieClipCacher>(mc, rect, start, len, readWhenPlaying, limitTimeInFrame);
    listeners_.on(*cacher_, Event::COMPLETE, this, &GBitmapMovieClip::onCacherComplete);
}

void GBitmapMovieClip::onCacherComplete(Event&) {
    // Emptying the member first makes rendering() false during the dispatch below, so a listener
    // can start another createFromMovieClip from its handler.
    auto cacher = std::move(cacher_);  // alive until its dispatch returns
    listeners_.off(*cacher, Event::COMPLETE, this, &GBitmapMovieClip::onCacherComplete);
    bitmaps_ = cacher->result();
    if (bitmaps_.empty()) {
        currentFrame_ = 1;
        setBitmapData(nullptr);
    } else {
        // Reapplies the old number to the new list: 5 becomes 3 when only 3 frames came in.
        setCurrentFrame(currentFrame_);
    }
    auto keep = shared_from_this();  // a listener may drop the last owner
    dispatchEvent(make<Event>(Event::COMPLETE));
}

void GBitmapMovieClip::setCurrentFrame(std::int32_t frame) {
    if (bitmaps_.empty()) return;
    currentFrame_ = std::clamp(frame, 1, totalFrames());
    setBitmapData(bitmaps_[static_cast<std::size_t>(currentFrame_ - 1)]);
}

std::int32_t GBitmapMovieClip::frameOfLabel(const String& label) const {
    for (const auto& l : labels_)
        if (l && l->name() == label) return l->frame();
    return 0;
}

void GBitmapMovieClip::setEnabledTick(bool value) {
    if (value == enabledTick_) return;
    enabledTick_ = value;
    if (value)
        listeners_.on(*this, Event::ENTER_FRAME, this, &GBitmapMovieClip::tick);
    else
        listeners_.off(*this, Event::ENTER_FRAME, this, &GBitmapMovieClip::tick);
}

void GBitmapMovieClip::setLoop(std::int32_t value) {
    loop_ = std::max(value, 0);
    loopsLeft_ = loop_;
}

void GBitmapMovieClip::tick(Event&) {
    if (paused_ || bitmaps_.empty()) return;
    // The last frame stays up until the next tick: with 3 frames, ticks from frame 1 show 2, 3, 1,
    // 2.
    if (currentFrame_ >= totalFrames()) {
        setCurrentFrame(1);
        return;
    }
    setCurrentFrame(currentFrame_ + 1);
    if (currentFrame_ == totalFrames()) {
        // Pausing comes before the dispatch, so a COMPLETE listener can still undo it. After
        // setLoop(2) the count goes 2, 1, 0 and the second arrival pauses.
        if (loop_ > 0 && --loopsLeft_ <= 0) paused_ = true;
        auto keep = shared_from_this();  // a listener may drop the last owner
        dispatchEvent(make<Event>(Event::COMPLETE));
    }
}

}  // namespace rt::kit

#pragma once
// A bitmap that shows one of a list of BitmapData frames and can step through them: frame
// numbers run from 1 (currentFrame); while enabledTick is on and the clip is not paused it
// advances one frame per ENTER_FRAME and, on reaching its last frame, dispatches
// Event::COMPLETE and goes on from the first. Labels are data (name and frame).
//
//   auto clip = make<kit::GBitmapMovieClip>(frames);   // frames: BitmapData, at least one
//   clip->setEnabledTick(false);
//   clip->setCurrentFrame(3);
//
// A frame list without frames shows nothing; its currentFrame stays 1.
//
// setLoop(n) with n above 0 plays the frames n times from where the clip stands: on its n-th
// arrival at the last frame (COMPLETE dispatched) it stays there, paused; 0 (the default) loops
// for ever. Setting it starts the count anew.
//
// createFromMovieClip fills the clip from a movie clip instead, rendered over frame steps by
// MovieClipCacher (same arguments); when the last frame is in, the rendered frames replace the
// bitmaps, the current frame (clamped) is shown and Event::COMPLETE is dispatched once:
//
//   auto sea = make<kit::GBitmapMovieClip>();
//   sea->on(Event::COMPLETE, this, &X::onFrames);          // then sea->bitmaps()
//   sea->createFromMovieClip(clip, make<Rectangle>(0, 0, 1280, 800), 1, 1);
//
// A later call replaces a rendering still under way; a null clip renders nothing.
#include <vector>

#include "rt/Bitmap.h"
#include "rt/Connections.h"
#include "rt/FrameLabel.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"

namespace rt::kit {

class MovieClipCacher;

class GBitmapMovieClip : public Bitmap {
    RT_CLASS(GBitmapMovieClip, Bitmap)
public:
    explicit GBitmapMovieClip(std::vector<Ref<BitmapData>> bitmaps = {},
                              std::vector<Ref<FrameLabel>> labels = {}, bool paused = false);

    void createFromMovieClip(const Ref<MovieClip>& mc, const Ref<Rectangle>& rect = nullptr, std::int32_t start = 1,
                             std::int32_t len = -1, bool readWhenPlaying = false, double limitTimeInFrame = 10);
    // True while a rendering of createFromMovieClip is under way.
    bool rendering() const { return cacher_ != nullptr; }

    const std::vector<Ref<BitmapData>>& bitmaps() const { return bitmaps_; }
    const std::vector<Ref<FrameLabel>>& labels() const { return labels_; }
    std::int32_t totalFrames() const { return static_cast<std::int32_t>(bitmaps_.size()); }

    std::int32_t currentFrame() const { return currentFrame_; }
    // Clamped to 1 .. totalFrames.
    void setCurrentFrame(std::int32_t frame);
    // The frame of a label (0 when there is none).
    std::int32_t frameOfLabel(const String& label) const;

    bool paused() const { return paused_; }
    void setPaused(bool value) { paused_ = value; }
    bool enabledTick() const { return enabledTick_; }
    void setEnabledTick(bool value);
    std::int32_t loop() const { return loop_; }
    void setLoop(std::int32_t value);

private:
    void tick(Event& e);
    void onCacherComplete(Event& e);

    std::vector<Ref<BitmapData>> bitmaps_;
    std::vector<Ref<FrameLabel>> labels_;
    std::int32_t currentFrame_ = 1;
    bool paused_;
    bool enabledTick_ = false;
    std::int32_t loop_ = 0;
    std::int32_t loopsLeft_ = 0;
    Ref<MovieClipCacher> cacher_;
    Connections listeners_;  // the last member: it goes first
};

}  // namespace rt::kit

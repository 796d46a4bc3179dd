#pragma once
// flash.media.SoundChannel: one playing sound on the null output. Nothing is audible; the
// channel keeps time on the event loop's clock, so position, completion and volume ramps behave
// as they would with a speaker.
//
// A channel plays (length - startTime) ms, max(1, loops) times (loops 0 and 1 both play once),
// then dispatches SOUND_COMPLETE from a loop timer. stop() ends it without SOUND_COMPLETE.
#include <cstdint>

#include "rt/EventDispatcher.h"

namespace rt {

class SoundTransform;

class SoundChannel : public EventDispatcher {
    RT_CLASS(SoundChannel, EventDispatcher)
public:
    SoundChannel();
    ~SoundChannel() override;

    // The play head in ms within the current loop (startTime .. length); frozen by stop() and
    // at the end.
    double position() const;
    void stop();
    bool playing() const { return playing_; }

    // A copy of the channel's transform; setting copies the values in (null: volume 1, pan 0).
    Ref<SoundTransform> soundTransform() const;
    void setSoundTransform(const Ref<SoundTransform>& t);
    // The level the output would play at: the channel's volume times the mixer's.
    double effectiveVolume() const;
    double leftPeak() const { return 0; }
    double rightPeak() const { return 0; }

    // Used by Sound::play.
    void start(double length, double startTime, int loops, const Ref<SoundTransform>& transform);

private:
    void complete();
    void cancelTimer();

    double volume_ = 1, pan_ = 0;
    double startTime_ = 0, span_ = 0, total_ = 0;
    double startedAt_ = 0;
    double stoppedPosition_ = 0;
    bool playing_ = false;
    std::uint64_t timer_ = 0;
    std::uint64_t loopSerial_ = 0;
};

}  // namespace rt

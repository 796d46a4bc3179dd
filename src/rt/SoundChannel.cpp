/*
 * Plays a sound as pure timekeeping: start() notes the loop time and sets one timer for the whole
 * run, and position() is worked out from the elapsed time on request. The run ends once, through
 * stop() or the timer's complete(); both freeze the position, clear playing_ and leave the mixer.
 */
#include "rt/SoundChannel.h"

#include <cmath>

#include "rt/EventLoop.h"
#include "rt/SoundMixer.h"
#include "rt/SoundTransform.h"

namespace rt {

RT_DEFINE_CLASS(SoundChannel, "flash.media.SoundChannel") {
    c.getter(u"position", &SoundChannel::position)
        .accessor(u"soundTransform", &SoundChannel::soundTransform, &SoundChannel::setSoundTransform)
        .getter(u"leftPeak", &SoundChannel::leftPeak)
        .getter(u"rightPeak", &SoundChannel::rightPeak);
}

SoundChannel::SoundChannel() = default;

SoundChannel::~SoundChannel() { cancelTimer(); }

void SoundChannel::start(double length, double startTime, int loops, const Ref<SoundTransform>& transform) {
    // Written as a negation so that NaN also becomes 0.
    if (!(startTime > 0)) startTime = 0;
    startTime_ = std::min(startTime, length);
    span_ = length - startTime_;
    // With length 3000, startTime 1000 and loops 3, the span is 2000 and the total 6000 ms.
    total_ = span_ * static_cast<double>(loops > 1 ? loops : 1);
    if (transform) {
        volume_ = transform->volume;
        pan_ = transform->pan;
    }
    EventLoop& loop = EventLoop::current();
    startedAt_ = loop.now();
    loopSerial_ = loop.serial();
    playing_ = true;
    // A weak reference, so a pending timer does not keep the channel alive.
    std::weak_ptr<Object> weak = weak_from_this();
    timer_ = loop.addTimer(total_, [weak] {
        if (auto self = std::dynamic_pointer_cast<SoundChannel>(weak.lock())) {
            self->timer_ = 0;
            self->complete();
        }
    });
}

double SoundChannel::position() const {
    if (!playing_) return stoppedPosition_;
    EventLoop* loop = EventLoop::currentIfAny();
    // Times from another loop cannot be compared with startedAt_, and an empty span would make
    // fmod divide by zero.
    if (!loop || loop->serial() != loopSerial_ || span_ <= 0) return startTime_;
    double elapsed = loop->now() - startedAt_;
    if (elapsed >= total_) return startTime_ + span_;
    // In the example from start(), 4500 ms elapsed gives 1000 + 500 = 1500.
    return startTime_ + std::fmod(elapsed, span_);
}

void SoundChannel::cancelTimer() {
    if (!timer_) return;
    EventLoop* loop = EventLoop::currentIfAny();
    // The timer id means something only to the loop that issued it, hence the serial check.
    if (loop && loop->serial() == loopSerial_) loop->cancelTimer(timer_);
    timer_ = 0;
}

void SoundChannel::stop() {
    if (!playing_) return;
    // Read while playing_ is still true; afterwards position() just returns this field.
    stoppedPosition_ = position();
    playing_ = false;
    cancelTimer();
    SoundMixer::removeChannel(this);
}

void SoundChannel::complete() {
    if (!playing_) return;
    stoppedPosition_ = startTime_ + span_;
    playing_ = false;
    // The mixer may hold the last reference, and the event still has to be dispatched after its
    // removal.
    Ref<SoundChannel> keep = self<SoundChannel>();
    SoundMixer::removeChannel(this);
    dispatchEvent(make<Event>(Event::SOUND_COMPLETE));
}

Ref<SoundTransform> SoundChannel::soundTransform() const { return make<SoundTransform>(volume_, pan_); }

void SoundChannel::setSoundTransform(const Ref<SoundTransform>& t) {
    volume_ = t ? t->volume : 1;
    pan_ = t ? t->pan : 0;
}

double SoundChannel::effectiveVolume() const { return volume_ * SoundMixer::volume(); }

}  // namespace rt

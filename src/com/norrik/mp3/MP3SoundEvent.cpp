/*
 * Carries a finished sound and its address through event dispatch; clone rebuilds the event with
 * the same type, flags, address and sound reference, so a re-dispatched copy delivers the same
 * sound object.
 */
#include "com/norrik/mp3/MP3SoundEvent.h"

#include "rt/Sound.h"

namespace com::norrik::mp3 {

RT_DEFINE_CLASS(MP3SoundEvent, "com.norrik.mp3.MP3SoundEvent") {
    c.var(u"sound", &MP3SoundEvent::sound).var(u"url", &MP3SoundEvent::url);
}

MP3SoundEvent::MP3SoundEvent(const rt::String& type, const rt::Ref<rt::Sound>& sound, const rt::String& url,
                             bool bubbles, bool cancelable)
    : rt::Event(type, bubbles, cancelable), sound(sound), url(url) {}

rt::Ref<rt::Event> MP3SoundEvent::clone() const {
    return rt::make<MP3SoundEvent>(type(), sound, url, bubbles(), cancelable());
}

}  // namespace com::norrik::mp3

#pragma once
// The completion of an MP3 file loader: the playable sound and the path of its file.
#include "rt/Event.h"
#include "rt/Forward.h"

namespace com::norrik::mp3 {

class MP3SoundEvent : public rt::Event {
    RT_CLASS(MP3SoundEvent, rt::Event)
public:
    static constexpr const char16_t* COMPLETE = u"complete";

    rt::Ref<rt::Sound> sound;
    rt::String url = u"";

    MP3SoundEvent(const rt::String& type, const rt::Ref<rt::Sound>& sound, const rt::String& url = u"",
                  bool bubbles = false, bool cancelable = false);

    rt::Ref<rt::Event> clone() const override;
};

}  // namespace com::norrik::mp3

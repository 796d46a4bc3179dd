#pragma once
// flash.media.SoundMixer: the global transform over every channel and stopAll(). The null
// output has up to kMaxChannels channels at once, as the platform has; Sound::play gives null
// when all are in use. State is fresh after every singleton reset.
#include <cstddef>

#include "rt/Object.h"

namespace rt {

class SoundChannel;
class SoundTransform;

class SoundMixer {
public:
    static constexpr std::size_t kMaxChannels = 32;

    // A copy of the global transform; setting copies the values in (null: volume 1, pan 0).
    static Ref<SoundTransform> soundTransform();
    static void setSoundTransform(const Ref<SoundTransform>& t);
    static double volume();
    // Stops every playing channel (no SOUND_COMPLETE).
    static void stopAll();
    static std::size_t playingChannels();

    // Used by SoundChannel.
    static bool addChannel(const Ref<SoundChannel>& c);
    static void removeChannel(const SoundChannel* c);
};

}  // namespace rt

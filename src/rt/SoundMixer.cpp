/*
 * Holds the global volume and pan and the list of playing channels, all in one lazily made Mixer.
 * Sound::play adds a channel, which removes itself when it stops or completes, so the list size is
 * also the count of slots in use.
 */
#include "rt/SoundMixer.h"

#include <algorithm>
#include <vector>

#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"

namespace rt {

namespace {

struct Mixer {
    double volume = 1, pan = 0;
    std::vector<Ref<SoundChannel>> channels;  // playing ones, kept alive until they end
    bool hooked = false;
};

Mixer& mixer() {
    static Mixer m;
    if (!m.hooked) {
        m.hooked = true;
        Singletons::onReset([] {
            std::vector<Ref<SoundChannel>> drop;
            // Swapped out first, so the channels are released only after the mixer is fresh. The
            // new Mixer has hooked false, and its next use registers the hook again.
            drop.swap(mixer().channels);
            mixer() = Mixer{};
        });
    }
    return m;
}

}  // namespace

Ref<SoundTransform> SoundMixer::soundTransform() { return make<SoundTransform>(mixer().volume, mixer().pan); }

void SoundMixer::setSoundTransform(const Ref<SoundTransform>& t) {
    mixer().volume = t ? t->volume : 1;
    mixer().pan = t ? t->pan : 0;
}

double SoundMixer::volume() { return mixer().volume; }

void SoundMixer::stopAll() {
    // A copy, because each stop() erases its channel from the mixer's list.
    std::vector<Ref<SoundChannel>> all = mixer().channels;
    for (const auto& c : all) c->stop();
}

std::size_t SoundMixer::playingChannels() { return mixer().channels.size(); }

bool SoundMixer::addChannel(const Ref<SoundChannel>& c) {
    Mixer& m = mixer();
    if (m.channels.size() >= kMaxChannels) return false;
    m.channels.push_back(c);
    return true;
}

void SoundMixer::removeChannel(const SoundChannel* c) {
    auto& v = mixer().channels;
    auto it = std::find_if(v.begin(), v.end(), [c](const Ref<SoundChannel>& r) { return r.get() == c; });
    // Removing a channel that a reset has already dropped does nothing.
    if (it == v.end()) return;
    Ref<SoundChannel> keep = *it;  // the channel may be finishing inside its own call
    v.erase(it);
}

}  // namespace rt

#pragma once
// The client's one sound player. play(name, loop, volume, len) resolves a name as a sound class
// of a loaded library (basePath + "." + name for a name without a dot), else, in local mode
// (AppConfig::isReadLocal), as an MP3 file of local storage (MP3FileReferenceLoader), else as
// a URL loaded by the runtime's Sound; the sound then starts at position 0 with the loop count
// (-1: endless) at the request's volume (-1: defaultVolume), faded in over len ms when len is
// not 0. The player keeps the last channel of every name (activeSound) and the loaded sound of
// every name (requestSound, reused in local mode); stop fades a name out and stops it, and
// turnDown / turnOn mute and restore the output while the application is in the background.
//
//   SoundManagerExtends::instance()->play(u"http://cdn/assets/sound/sound10.mp3?version=1", 1, -1, 1500);
//
// A stored file that does not play (unreadable, or not MP3 frames) is forgotten at once
// (AppConfig::forgetLocalFile: out of the stored list, deleted, so the next file check fetches
// it again) with a log line naming it; for the rest of the run that name loads the content
// server's copy (AppConfig::refetchUrl) by URL, and with no content server it counts as a
// failed load (below; after three in a row no further track is asked for either).
//
// One request is current at a time: a new play replaces it, and whatever of the replaced
// request is still loading is dropped (it starts no channel). The end of a current sound played
// a counted number of times, and a failed URL load (bytes that hold no sound included: they
// complete with length 0), ask the music manager for the next track
// (GameSoundManager::sceneChange(nowScene, true, false)); after three of those in a row without
// a completed load in between, URL loading stops for the run.
//
// A name is playing while its channel plays: once the channel has been stopped or has ended,
// isPlaying is false. The background flag is set by turnDown whether or not a sound exists, so
// a sound that starts in the background starts silent; turnOn clears it. Volume and pan ramps
// run on the frame clock (rt::kit::TweenUtil); a channel fading out to its stop is not turned
// up again by turnOn or setVolume, and turnDown stops it at once.
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace com::norrik::mp3 {
class MP3FileReferenceLoader;
}

namespace game::common {

class SoundManagerExtends : public rt::EventDispatcher, public rt::Singleton<SoundManagerExtends> {
    RT_CLASS(SoundManagerExtends, rt::EventDispatcher)
public:
    explicit SoundManagerExtends(Token);
    ~SoundManagerExtends() override;

    static const rt::Ref<SoundManagerExtends>& instance() { return getInstance(); }

    rt::String basePath = u"";
    std::map<rt::String, rt::Ref<rt::SoundChannel>> activeSound;
    std::map<rt::String, rt::Ref<rt::Sound>> requestSound;
    std::int32_t loop = 1;
    double volume = -1;
    double defaultVolume = 1;
    double len = 0;
    std::uint32_t errorTimes = 0;
    bool isExitStage = false;

    void play(const rt::String& name, std::int32_t loop = 1, double volume = -1, double len = 0);
    void stop(const rt::String& name, double len = 0);
    void stopAll(double len = 0);
    bool isPlaying(const rt::String& name) const;
    rt::Ref<rt::SoundChannel> getActiveChannel(const rt::String& name) const;
    const rt::Ref<rt::SoundChannel>& currentSound() const { return _channel; }
    void setVolume(const rt::String& name, double volume, double len = 0);
    void setAllVolume(double volume, double len = 0);
    void setPan(const rt::String& name, double pan, double len);
    void setGlobalVolume(double volume, double len = 0);
    void turnDown();
    void turnOn();
    void DeleteActiveSound(const rt::String& name);

    // The name of the current request ("" before the first play).
    const rt::String& soundName() const { return _soundName; }

private:
    rt::String transName(const rt::String& name) const;
    void soundLoadCommplete(rt::Event* e);
    void onSoundLoaded(rt::Event& e);
    void mp3LoaderCompleteHandler(rt::Event& ev);
    void mp3LoaderErrorHandler(rt::Event& ev);
    void soundCompleteListener(rt::Event& evt);
    // The current request's track ended or did not load: the music manager's next one.
    void trackFailed();
    void loadUrl(const rt::String& url);
    void dropMp3Loader();
    // Drops what the current request still waits for (a load, an MP3 read).
    void dropPending();
    void detachLoad(const rt::Ref<rt::Sound>& sound);
    void rampVolume(const rt::Ref<rt::SoundChannel>& channel, double to, double ms);
    bool stopping(const rt::Ref<rt::SoundChannel>& channel) const;

    rt::Ref<rt::Sound> _sound;
    rt::Ref<rt::SoundChannel> _channel;
    rt::String _soundName = u"";
    rt::Ref<com::norrik::mp3::MP3FileReferenceLoader> _mp3Loader;
    // Channels fading out to their stop.
    std::set<std::weak_ptr<rt::SoundChannel>, std::owner_less<>> _stopping;
    // The global volume as ramps drive it.
    rt::Ref<rt::DynObject> _mixerLevel;
};

}  // namespace game::common

/*
 * Plays tracks by name, one current request at a time, and controls the levels of the channels it
 * has started. play() drops the load under way, then looks for the sound in a library, among the
 * kept sounds, in a stored file or at a URL; the load handlers meet in soundLoadCommplete(), which
 * starts the channel and records it in activeSound. A failed URL load and the end of a track with
 * a loop count other than 0 and -1 both lead through trackFailed() to
 * GameSoundManager::sceneChange(). The handlers compare an event's target with the current loader,
 * sound or channel before acting.
 */
#include "game/common/SoundManagerExtends.h"

#include <cmath>
#include <limits>

#include "com/norrik/mp3/MP3FileReferenceLoader.h"
#include "com/norrik/mp3/MP3SoundEvent.h"
#include "game/common/AppConfig.h"
#include "game/common/GameSoundManager.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/ApplicationDomain.h"
#include "rt/DynObject.h"
#include "rt/IOErrorEvent.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundLoaderContext.h"
#include "rt/SoundMixer.h"
#include "rt/SoundTransform.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"
#include "rt/kit/TweenUtil.h"

namespace game::common {

RT_DEFINE_CLASS(SoundManagerExtends, "game.common.SoundManagerExtends") {
    c.var(u"basePath", &SoundManagerExtends::basePath)
        .var(u"loop", &SoundManagerExtends::loop)
        .var(u"volume", &SoundManagerExtends::volume)
        .var(u"defaultVolume", &SoundManagerExtends::defaultVolume)
        .var(u"len", &SoundManagerExtends::len)
        .var(u"errorTimes", &SoundManagerExtends::errorTimes)
        .var(u"isExitStage", &SoundManagerExtends::isExitStage);
}

namespace {
// The ramp the background handling uses as "at once": it ends on the next frame.
constexpr double kAtOnceMs = 1;
}  // namespace

SoundManagerExtends::SoundManagerExtends(Token) {}

SoundManagerExtends::~SoundManagerExtends() {
    // Listeners on the sounds and channels are tied to this object; a pending load goes.
    if (_sound) _sound->close();
}

// A name with a dot counts as complete: with basePath "snd", "click" becomes "snd.click", while
// "a.mp3" stays as it is.
rt::String SoundManagerExtends::transName(const rt::String& name) const {
    if (basePath.isEmpty() || name.indexOf(u".") >= 0) return name;
    return basePath + u"." + name;
}

void SoundManagerExtends::detachLoad(const rt::Ref<rt::Sound>& sound) {
    if (!sound) return;
    sound->off(rt::Event::COMPLETE, this, &SoundManagerExtends::onSoundLoaded);
    sound->off(rt::IOErrorEvent::IO_ERROR, this, &SoundManagerExtends::soundCompleteListener);
}

void SoundManagerExtends::dropPending() {
    // A COMPLETE listener still attached marks a load whose result has not been taken.
    // soundLoadCommplete() removes it before playing, so a sound already started or kept in
    // requestSound is not closed when the next track is asked for.
    if (_sound && _sound->hasEventListener(rt::Event::COMPLETE)) {
        detachLoad(_sound);
        _sound->close();
    }
    dropMp3Loader();
}

void SoundManagerExtends::dropMp3Loader() {
    if (!_mp3Loader) return;
    // The listeners come off before the reference goes, since a loader kept alive elsewhere could
    // otherwise still report to this object.
    _mp3Loader->off(com::norrik::mp3::MP3SoundEvent::COMPLETE, this, &SoundManagerExtends::mp3LoaderCompleteHandler);
    _mp3Loader->off(rt::IOErrorEvent::IO_ERROR, this, &SoundManagerExtends::mp3LoaderErrorHandler);
    _mp3Loader = nullptr;
}

void SoundManagerExtends::play(const rt::String& name, std::int32_t loop_, double volume_, double len_) {
    // Must come first, while _sound and _mp3Loader still belong to the previous request.
    dropPending();
    _soundName = name;
    loop = loop_;
    volume = volume_;
    len = len_;
    // A sound class of a loaded library (a failed lookup is no error).
    try {
        const rt::String className = transName(name);
        const auto& domain = rt::ApplicationDomain::currentDomain();
        if (domain->hasDefinition(className)) {
            if (auto made = rt::as<rt::Sound>(domain->getDefinition(className).create())) {
                _sound = made;
                return;
            }
        }
    } catch (const std::exception&) {
    }
    const bool local = AppConfig::isReadLocal();
    auto kept = requestSound.find(name);
    // When local files are read, any kept sound of that name is reused; otherwise one that has a
    // URL is requested again below. The null argument tells soundLoadCommplete() that nothing was
    // freshly loaded.
    if (kept != requestSound.end() && (local || kept->second->url().isEmpty())) {
        _sound = kept->second;
        soundLoadCommplete(nullptr);
        return;
    }
    // A stored file forgotten this run comes from the content server.
    const rt::String again = local ? AppConfig::refetchUrl(name) : rt::String(u"");
    if (local && again.isEmpty()) {
        // Cleared so that a late event of the previous sound no longer matches;
        // mp3LoaderCompleteHandler() sets the new one.
        _sound = nullptr;
        _mp3Loader = rt::make<com::norrik::mp3::MP3FileReferenceLoader>();
        _mp3Loader->on(com::norrik::mp3::MP3SoundEvent::COMPLETE, this, &SoundManagerExtends::mp3LoaderCompleteHandler);
        _mp3Loader->on(rt::IOErrorEvent::IO_ERROR, this, &SoundManagerExtends::mp3LoaderErrorHandler);
        _mp3Loader->getLocalSound(name);
        return;
    }
    loadUrl(local ? again : name);
}

void SoundManagerExtends::loadUrl(const rt::String& url) {
    // Nothing is requested once errorTimes has reached 3. trackFailed() raises it, and a fresh
    // load that holds a sound sets it back to 0.
    if (errorTimes > 2) return;
    _sound = rt::make<rt::Sound>();
    // Both listeners are attached before load(), so a result reported during that call is heard
    // too.
    _sound->on(rt::IOErrorEvent::IO_ERROR, this, &SoundManagerExtends::soundCompleteListener);
    _sound->on(rt::Event::COMPLETE, this, &SoundManagerExtends::onSoundLoaded);
    _sound->load(rt::make<rt::URLRequest>(url), rt::make<rt::SoundLoaderContext>(1000, true));
}

void SoundManagerExtends::onSoundLoaded(rt::Event& e) {
    if (e.target() != _sound.get()) return;  // a replaced request's load
    soundLoadCommplete(&e);
}

void SoundManagerExtends::mp3LoaderCompleteHandler(rt::Event& ev) {
    auto* event = dynamic_cast<com::norrik::mp3::MP3SoundEvent*>(&ev);
    if (!event || !_mp3Loader || ev.target() != _mp3Loader.get()) return;
    // Let go before the sound is handled, because that can end in trackFailed() and a scene
    // change, which should not meet a finished loader. The sound itself travels in the event.
    dropMp3Loader();
    _sound = event->sound;
    soundLoadCommplete(&ev);
}

void SoundManagerExtends::mp3LoaderErrorHandler(rt::Event& ev) {
    if (!_mp3Loader || ev.target() != _mp3Loader.get()) return;
    dropMp3Loader();
    // The stored copy does not play: the list has no checksum, so it is not current. The next
    // file check fetches it again, and this run plays the content server's copy.
    utils::Log::print(this, u"the stored music file does not play:", static_cast<rt::IOErrorEvent&>(ev).text);
    AppConfig::forgetLocalFile(_soundName);
    const rt::String again = AppConfig::refetchUrl(_soundName);
    // The same request goes on from a second source: _soundName is unchanged, so the sound is
    // still kept under the name play() was given.
    if (!again.isEmpty()) {
        loadUrl(again);
        return;
    }
    // As for URL loads: after three failures in a row the player asks for no further track.
    if (errorTimes > 2) return;
    trackFailed();
}

// Starts _sound. With an event it is a fresh load, which is checked for length and kept; with null
// it is a kept sound, which skips both steps and leaves errorTimes alone.
void SoundManagerExtends::soundLoadCommplete(rt::Event* e) {
    if (!_sound) return;
    // Written as a negation so that a length that is not a number would fail as well as 0.
    if (e && !(_sound->length() > 0)) {
        // Bytes without a sound in them (a page of text, a broken file): a failed track.
        detachLoad(_sound);
        utils::Log::print(this, u"the music file holds no sound:", _soundName);
        trackFailed();
        return;
    }
    if (e) {
        errorTimes = 0;
        requestSound[_soundName] = _sound;
    }
    detachLoad(_sound);
    if (!AppConfig::isReadLocal() && _sound->url().isEmpty()) return;
    // -1 asks for endless play and becomes the largest 32-bit count, 2147483647.
    const int loops = loop == -1 ? std::numeric_limits<std::int32_t>::max() : loop;
    rt::Ref<rt::SoundChannel> channel = _sound->play(0, loops, nullptr);
    // Without a channel nothing below changes, so the previous channel stays the current one.
    if (!channel) return;
    // Only the current request's end counts.
    if (_channel) _channel->off(rt::Event::SOUND_COMPLETE, this, &SoundManagerExtends::soundCompleteListener);
    _channel = channel;
    // With 0 or -1 the end is not listened for and changes nothing; with 1 it leads to
    // trackFailed() and the music of the current scene is asked for again.
    if (loop != 0 && loop != -1)
        _channel->on(rt::Event::SOUND_COMPLETE, this, &SoundManagerExtends::soundCompleteListener);
    activeSound[_soundName] = _channel;
    // A volume of -1 takes defaultVolume. After turnDown() the level is 0 whatever was asked, so a
    // track that starts in the background is silent.
    double v = volume == -1 ? defaultVolume : volume;
    if (isExitStage) v = 0;
    if (len == 0) {
        _channel->setSoundTransform(rt::make<rt::SoundTransform>(v, 0));
    } else {
        // The fade-in starts from silence; a len of 1500.8 gives a ramp of 1500 ms.
        _channel->setSoundTransform(rt::make<rt::SoundTransform>(0, 0));
        rampVolume(_channel, v, std::trunc(len));
    }
}

// Serves both IO_ERROR of the loading sound and SOUND_COMPLETE of the running channel, hence the
// two targets it accepts.
void SoundManagerExtends::soundCompleteListener(rt::Event& evt) {
    const rt::Object* from = evt.target();
    if (from != _channel.get() && from != _sound.get()) return;  // a replaced request
    trackFailed();
}

void SoundManagerExtends::trackFailed() {
    // The listeners come off before sceneChange(), so this request cannot report its end or a read
    // error a second time.
    DeleteActiveSound(_soundName);
    ++errorTimes;
    const auto& main = model::MainModelLocator::getInstance()->main;
    GameSoundManager::getInstance()->sceneChange(static_cast<std::uint32_t>(main->nowScene()), true, false);
}

// Works on the current request and ignores the name; the entry in activeSound stays.
void SoundManagerExtends::DeleteActiveSound(const rt::String&) {
    if (_channel) _channel->off(rt::Event::SOUND_COMPLETE, this, &SoundManagerExtends::soundCompleteListener);
    if (_sound) _sound->off(rt::IOErrorEvent::IO_ERROR, this, &SoundManagerExtends::soundCompleteListener);
}

void SoundManagerExtends::rampVolume(const rt::Ref<rt::SoundChannel>& channel, double to, double ms) {
    rt::kit::TweenUtil::to(channel, ms, {{u"volume", to}});
}

bool SoundManagerExtends::stopping(const rt::Ref<rt::SoundChannel>& channel) const {
    return channel && _stopping.count(channel.shared()) != 0;
}

void SoundManagerExtends::stop(const rt::String& name, double len_) {
    auto it = activeSound.find(transName(name));
    if (it == activeSound.end() || !it->second) return;
    rt::Ref<rt::SoundChannel> channel = it->second;
    // A length of 0 also cuts short a fade already running, and its mark is erased with it.
    if (len_ == 0 || !channel->playing()) {
        _stopping.erase(channel.shared());
        channel->stop();
        return;
    }
    // The first fade keeps its timing: stop(n, 2000) followed by stop(n, 500) still ends after the
    // 2000 ms.
    if (stopping(channel)) return;  // already on its way out
    _stopping.insert(channel.shared());
    // The tween's callback holds both objects weakly, so it keeps neither alive. The channel is
    // stopped even when this manager is already gone.
    rt::Weak<SoundManagerExtends> self(this);
    rt::Weak<rt::SoundChannel> weakChannel(channel);
    rt::kit::TweenUtil::to(channel, len_, {{u"volume", 0}, {u"onComplete", [self, weakChannel] {
                                               rt::Ref<rt::SoundChannel> c = weakChannel.lock();
                                               if (!c) return;
                                               if (auto me = self.lock()) me->_stopping.erase(c.shared());
                                               c->stop();
                                           }}});
}

void SoundManagerExtends::stopAll(double len_) {
    // The names are copied so that the loop does not depend on activeSound staying unchanged
    // during stop().
    std::vector<rt::String> names;
    for (const auto& entry : activeSound) names.push_back(entry.first);
    for (const rt::String& n : names) stop(n, len_);
}

bool SoundManagerExtends::isPlaying(const rt::String& name) const {
    auto it = activeSound.find(transName(name));
    // Entries outlive their channels' sound, so being listed is not enough and the channel itself
    // is asked.
    return it != activeSound.end() && it->second && it->second->playing();
}

rt::Ref<rt::SoundChannel> SoundManagerExtends::getActiveChannel(const rt::String& name) const {
    auto it = activeSound.find(name);
    return it == activeSound.end() ? nullptr : it->second;
}

void SoundManagerExtends::setVolume(const rt::String& name, double volume_, double len_) {
    rt::Ref<rt::SoundChannel> channel = getActiveChannel(name);
    // A channel fading to its stop is left alone, since a new level would work against the fade to
    // 0.
    if (!channel || stopping(channel)) return;
    if (len_ != 0) rampVolume(channel, volume_, len_);
    else channel->setSoundTransform(rt::make<rt::SoundTransform>(volume_, 0));
}

void SoundManagerExtends::setAllVolume(double volume_, double len_) {
    std::vector<rt::String> names;
    for (const auto& entry : activeSound) names.push_back(entry.first);
    for (const rt::String& n : names) setVolume(n, volume_, len_);
}

void SoundManagerExtends::setPan(const rt::String& name, double pan, double len_) {
    rt::Ref<rt::SoundChannel> channel = getActiveChannel(name);
    if (!channel) return;
    if (len_ != 0) {
        rt::kit::TweenUtil::to(channel, len_, {{u"pan", pan}});
    } else {
        // Carries the present volume over, because the transform replaces both values at once.
        channel->setSoundTransform(rt::make<rt::SoundTransform>(channel->soundTransform()->volume, pan));
    }
}

void SoundManagerExtends::setGlobalVolume(double volume_, double len_) {
    if (len_ == 0) {
        rt::SoundMixer::setSoundTransform(rt::make<rt::SoundTransform>(volume_, 0));
        return;
    }
    if (!_mixerLevel) _mixerLevel = rt::make<rt::DynObject>();
    _mixerLevel->set(u"volume", rt::SoundMixer::volume());
    rt::Ref<rt::DynObject> level = _mixerLevel;
    // The callbacks refer to the object weakly, so they do not keep alive the object they are
    // attached to by the tween.
    std::weak_ptr<rt::DynObject> weakLevel = level.shared();
    auto apply = [weakLevel] {
        if (auto l = weakLevel.lock())
            rt::SoundMixer::setSoundTransform(rt::make<rt::SoundTransform>(rt::toNumber(l->get(u"volume")), 0));
    };
    rt::kit::TweenUtil::to(level, len_, {{u"volume", volume_}, {u"onUpdate", apply}, {u"onComplete", apply}});
}

void SoundManagerExtends::turnDown() {
    std::vector<rt::Ref<rt::SoundChannel>> channels;
    for (const auto& entry : activeSound)
        if (entry.second) channels.push_back(entry.second);
    for (const auto& c : channels) {
        if (stopping(c)) {
            // Fading out to its stop anyway: silent from now on.
            _stopping.erase(c.shared());
            c->stop();
            continue;
        }
        // The channel goes on playing without sound, which lets turnOn() bring it back in
        // mid-track.
        rampVolume(c, 0, kAtOnceMs);
    }
    // From here on soundLoadCommplete() starts new channels at 0.
    isExitStage = true;
}

void SoundManagerExtends::turnOn() {
    // Cleared before the checks, so later tracks are audible even when there is no channel to
    // raise now.
    isExitStage = false;
    if (!activeSound.count(_soundName) || !requestSound.count(_soundName) || !_channel) return;
    if (stopping(_channel)) return;
    // Only the current channel is raised, and to defaultVolume, not to the volume play() was
    // given.
    rampVolume(_channel, defaultVolume, kAtOnceMs);
}

}  // namespace game::common

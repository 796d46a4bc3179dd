/*
 * Chooses and plays the background music that fits the current scene. A change of nowScene in the
 * main model arrives through a binding at sceneChange, which compares old and new scene, picks a
 * track name and passes it to playSound. The name is resolved through the resource table of Config
 * to a file or URL, which SoundManagerExtends plays. The player's on/off choice is kept per user
 * in the shared-object store and is checked before a scene change may start music.
 */
#include "game/common/GameSoundManager.h"

#include <cmath>
#include <initializer_list>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/SoundManagerExtends.h"
#include "game/common/interfaces/IConfig.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/XML.h"

namespace game::common {

RT_DEFINE_CLASS(GameSoundManager, "game.common.GameSoundManager") {}

namespace {

constexpr const char16_t* kModule = u"sound";
// Handed to both stopAll and play, so the outgoing and the incoming track use the same length.
constexpr double kFadeMs = 1500;

rt::String pick(std::initializer_list<const char16_t*> names) {
    auto list = rt::make<rt::Array>();
    for (const char16_t* n : names) list->items().push_back(rt::Value(rt::String(n)));
    return rt::toString(com::norrik::utils::MyRandom::randomExtract(list));
}

}  // namespace

// Starts with an ordinary track name, so the first sceneChange already has a previous name to
// avoid.
GameSoundManager::GameSoundManager(Token) : _newSoundName(pick({u"sound10", u"sound11", u"sound12"})) {}

void GameSoundManager::onCreated(Token) { init(); }

void GameSoundManager::init() {
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"nowScene",
                     [this](const rt::Value& value) { SceneChangeHandle(rt::toUint32(value)); });
    SoundManagerExtends::instance()->basePath = u"wyb.sound";
    // Only an absent setting is filled with 1, so music is on for a new user while a stored 0
    // survives a restart.
    if (utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), kModule, AUTO_PLAY, 2000).isNull())
        writeSetting(1);
}

// Passes flag as false, so a scene change obeys the stored setting and does not rewrite it.
void GameSoundManager::SceneChangeHandle(std::uint32_t value, bool complate) { sceneChange(value, complate, false); }

// Returns a value below num: a draw of 0.1234 becomes 1234, and 1234 % 3 gives 1. The zero test
// prevents a division by zero.
std::uint32_t GameSoundManager::getRandom(std::uint32_t num) {
    const auto drawn = static_cast<std::uint32_t>(std::round(com::norrik::utils::MyRandom::random() * 10000));
    return num == 0 ? 0 : drawn % num;
}

// The scene being left is read from the model's oldScene, so the model must have updated it before
// this runs. With flag set, the stored setting is bypassed, and playSound records music as on.
void GameSoundManager::sceneChange(std::uint32_t value, bool complate, bool flag) {
    if (MovieManager::isGameFirst()) return;
    if (!isDefaultPlaySound() && !flag) return;
    const std::uint32_t old = static_cast<std::uint32_t>(model::MainModelLocator::getInstance()->main->oldScene);
    _oldSoundName = _newSoundName;
    enum class Choice { None, General, NextGeneral, Story, Battle };
    Choice choice = Choice::None;
    if (old == SceneName::FIGHT) {
        choice = value == SceneName::STORY ? Choice::Story : value == SceneName::FIGHT ? Choice::None : Choice::General;
    } else if (old == SceneName::STORY) {
        choice = value == SceneName::FIGHT ? Choice::Battle : value == SceneName::STORY ? Choice::None : Choice::General;
    } else if (value == SceneName::FIGHT) {
        choice = Choice::Battle;
    } else if (value == SceneName::STORY) {
        choice = Choice::Story;
    } else {
        // Between two ordinary scenes a plain change moves on to another track, but with flag set
        // this happens only if complate is set too.
        choice = (complate || !flag) ? Choice::NextGeneral : Choice::None;
    }
    if (choice == Choice::None) return;
    // Comes after the None check so that an unchanged scene keeps its track running. False keeps
    // the stored setting from being switched off by a mere change of track.
    stopSound(false);
    switch (choice) {
        case Choice::General:
            // getRandom(3) yields 0 to 2, hence sound10 to sound12. The previous ordinary track
            // may come up again here, unlike in NextGeneral.
            _newSoundName = u"sound1" + rt::toString(getRandom(3));
            _loop = 1;
            break;
        case Choice::NextGeneral:
            // Leaves the previous name out of the draw. The last branch serves sound12 and any
            // other name, such as sound30 left by playFight.
            _newSoundName = _oldSoundName == u"sound10"   ? pick({u"sound11", u"sound12"})
                            : _oldSoundName == u"sound11" ? pick({u"sound10", u"sound12"})
                                                          : pick({u"sound10", u"sound11"});
            _loop = 1;
            break;
        case Choice::Story:
            _newSoundName = u"sound2" + rt::toString(getRandom(2));
            _loop = -1;
            break;
        case Choice::Battle:
            _newSoundName = u"sound30";
            _loop = -1;
            break;
        case Choice::None: break;
    }
    // Only the HUD's music-on button (flag) records the setting.
    playSound(flag);
}

// Makes none of the checks of sceneChange, so the caller decides whether music may play.
void GameSoundManager::playFight() {
    stopSound(false);
    _newSoundName = u"sound30";
    _loop = -1;
    playSound(false);
}

void GameSoundManager::playSound(bool isLocal) {
    const rt::String file = getSoundName(_newSoundName);
    if (file.isEmpty()) {
        utils::Log::print(this, u"no music file for", _newSoundName);
    } else {
        SoundManagerExtends::instance()->play(file, _loop, -1, kFadeMs);
    }
    // Written even when no file was found, because it records the player's choice and not the
    // success of playback.
    if (isLocal) writeSetting(1);
}

void GameSoundManager::stopSound(bool isLocal) {
    SoundManagerExtends::instance()->stopAll(kFadeMs);
    if (isLocal) writeSetting(0);
}

void GameSoundManager::writeSetting(int value) const {
    utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), kModule, AUTO_PLAY, value);
}

// Only a stored 1 counts as on. An absent setting reads as off, which is why init writes the
// default.
bool GameSoundManager::isDefaultPlaySound() const {
    rt::Value v = utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), kModule, AUTO_PLAY, 2000);
    return !v.isNullish() && rt::toNumber(v) == 1;
}

// Asks by resolved file, the same text playSound passed to play, so both must go through
// getSoundName.
bool GameSoundManager::isPlaying() const {
    const rt::String file = getSoundName(_newSoundName);
    return !file.isEmpty() && SoundManagerExtends::instance()->isPlaying(file);
}

rt::String GameSoundManager::getSoundName(const rt::String& name) const {
    const auto& config = CommonNew::config();
    if (!config) return u"";
    rt::Ref<rt::XMLList> entry = config->getResConfig(name);
    if (!entry || entry->length() == 0) return u"";
    const rt::String url = entry->attribute(u"url");
    if (url.isEmpty()) return u"";
    // Swaps a four-character extension for the local variant: "a/b.mp3" becomes "a/b_high.mp3".
    // The length test keeps the end index from going negative.
    if (AppConfig::isReadLocal()) return url.substring(0, url.length() >= 4 ? static_cast<double>(url.length() - 4) : 0.0) + u"_high.mp3";
    // The version in the query changes the URL with each new version of the track, so a copy
    // cached under the old URL is not reused.
    return CommonNew::getHttpUrl(url + u"?version=" + entry->attribute(u"version"));
}

}  // namespace game::common

#pragma once
// The background music by scene and the player's music setting.
//
// The manager follows the main model's current scene (a binding on MainVO::nowScene, made at
// creation and not called then) and chooses the track for every change (sceneChange): the
// general tracks "sound10", "sound11", "sound12" (played once each, then the next one), the
// story map's "sound20"/"sound21" and the battle's "sound30" (both endless). The sound player
// (SoundManagerExtends) plays them by file name (getSoundName: the local "_high.mp3" copy in
// local mode, else the content server's URL with "?version=").
//
// The setting lives in the per-user local store (store Common::sharedObjectKey, user
// Common::uid, module "sound", key AUTO_PLAY): 1 on, 0 off, written as 1 at creation when
// nothing is stored. Only the HUD's buttons change it: stopSound(true) writes off, and a track
// started with `flag` (the HUD's music-on button) writes on. Track changes of their own
// (scene changes, the end of a track, playFight) leave it as it is, so a player's "off" stays.
#include <cstdint>

#include "game/utils/bind/Bindings.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class GameSoundManager : public rt::Object, public rt::Singleton<GameSoundManager> {
    RT_CLASS(GameSoundManager, rt::Object)
public:
    static constexpr const char16_t* AUTO_PLAY = u"autoPlay";

    explicit GameSoundManager(Token);
    void onCreated(Token);

    // Chooses and starts the track for scene `value`: `complate` when a track ended, `flag` to
    // play even with the setting off (and then record it as on).
    void sceneChange(std::uint32_t value, bool complate = false, bool flag = false);
    // Plays the chosen track (fade-in 1.5 s); with isLocal records the setting as on.
    void playSound(bool isLocal = true);
    // Fades all music out over 1.5 s; with isLocal records the setting as off.
    void stopSound(bool isLocal = true);
    // Switches to the battle track, whatever the setting.
    void playFight();
    bool isDefaultPlaySound() const;
    // Whether the sound player plays the chosen track's file.
    bool isPlaying() const;
    // The file name of a track id: in local mode its url with "_high.mp3" for the last four
    // characters, else CommonNew::getHttpUrl(url + "?version=" + version); "" for an id
    // without a url in the resource table.
    rt::String getSoundName(const rt::String& name) const;

    const rt::String& newSoundName() const { return _newSoundName; }
    const rt::String& oldSoundName() const { return _oldSoundName; }
    std::int32_t loop() const { return _loop; }

private:
    void init();
    void SceneChangeHandle(std::uint32_t value, bool complate = false);
    static std::uint32_t getRandom(std::uint32_t num);
    void writeSetting(int value) const;

    rt::String _newSoundName;
    rt::String _oldSoundName = u"";
    std::int32_t _loop = -1;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::common

#pragma once
// The music and sound player. So far: whether music is on by the player's stored choice
// (isDefaultPlaySound: the per-user local store holds 1 under module "sound", key AUTO_PLAY,
// read with a cache of 2000 ms), and the scene changes it is told of (sceneChange keeps them in
// order); the music itself comes with the sound player.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class GameSoundManager : public rt::Object, public rt::Singleton<GameSoundManager> {
    RT_CLASS(GameSoundManager, rt::Object)
public:
    static constexpr const char16_t* AUTO_PLAY = u"autoPlay";

    explicit GameSoundManager(Token);

    bool isDefaultPlaySound() const;
    void sceneChange(std::uint32_t value, bool complate = false, bool flag = false);

    struct SceneChange {
        std::uint32_t value = 0;
        bool complate = false;
        bool flag = false;
    };
    const std::vector<SceneChange>& sceneChanges() const { return _sceneChanges; }

private:
    std::vector<SceneChange> _sceneChanges;
};

}  // namespace game::common

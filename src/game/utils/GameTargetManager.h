#pragma once
// The current game target: the first entry of the static game-target table
// (StaticData::gameTargets) that the player has not passed yet. A target is passed when its
// task is closed here (task 0 counts as closed from the start, so a target without a task
// passes on the level alone) and the role has reached its level.
//
// setValue records a closed task and announces nothing; checkUpdataValue works the target out
// and dispatches "GAME_TARGET_UPDATE" on "main" with its title ("" when every target is
// passed), which the HUD's target line shows. It runs at the first entry into the world,
// after a task is handed in and on every level-up.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class GameTargetManager : public rt::Object, public rt::Singleton<GameTargetManager> {
    RT_CLASS(GameTargetManager, rt::Object)
public:
    static constexpr const char16_t* GAME_TARGET_UPDATE = u"GAME_TARGET_UPDATE";

    explicit GameTargetManager(Token);

    // The closed task ids (key: the id, value: true).
    const rt::Ref<rt::Dictionary>& dict() const { return _dict; }
    void setValue(std::int32_t key);
    // The id of the current target after the last checkUpdataValue; -1 when every target is
    // passed or none was worked out yet.
    std::int32_t targetId() const { return _targetId; }
    void checkUpdataValue();

private:
    rt::String getUpdateValue();

    rt::Ref<rt::Dictionary> _dict;
    std::int32_t _targetId = -1;
};

}  // namespace game::utils

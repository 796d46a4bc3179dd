#pragma once
// What the battle model and the guild-battle model reach outside their own package: the main
// state and its role, the boss and story models with the replies they park during a battle,
// the battle window and the guild-battle module of the UI manager, the system messages, the
// reward tips, the debug console and the task-completion pop-ups. Each slot is a plain function
// that the neighbour's own code installs when it starts (ModelNeighbours::get().boss.x = ...);
// until then a slot does the harmless default written beside it; the main-state slots reach
// the main model (MainModelLocator) by default. Tests install recording stand-ins.
#include <cstdint>
#include <functional>

#include "rt/Value.h"

namespace game::utils {
class HashMap;
}

namespace game::model {

class ModelNeighbours : public rt::Object {
public:
    // The one set of slots of this run (fresh after every registry reset).
    static ModelNeighbours& get();

    struct Main {
        // The player's role nickname; null while there is no main state or no role.
        std::function<rt::String()> roleNickname;
        // MainVO.setNearbyHashMap with a reply's "roles" list.
        std::function<void(const rt::Value& roles)> setNearbyHashMap;
        // MainVO.setGuildBattleNearbyHashMap with a reply's "roles" list.
        std::function<void(const rt::Value& roles)> setGuildBattleNearbyHashMap;
        // Writes the role's effects map, main.role.effects (nothing without a role).
        std::function<void(const rt::Ref<game::utils::HashMap>& effects)> setRoleEffects;
    } main;

    struct Boss {
        // BossModelLocator.bossBattleVO.responseTempData and bossDataTempData (default: null).
        std::function<rt::Value()> responseTempData;
        std::function<rt::Value()> bossDataTempData;
        // bossBattleVO.bossRankHashMap = getBossRankList(ranks) (default: nothing).
        std::function<void(const rt::Value& ranks)> setBossRankList;
        // bossBattleVO.updataBossData(data) (default: nothing).
        std::function<void(const rt::Value& data)> updataBossData;
    } boss;

    struct Story {
        // StoryModelLocator.responesData, read and written (default: null, nothing).
        std::function<rt::Value()> responesData;
        std::function<void(const rt::Value& value)> setResponesData;
        // StoryAttackCommand.updata (default: nothing).
        std::function<void(const rt::Value& data)> updata;
    } story;

    struct System {
        // SystemManager.taskCompleteNotify / setStoryEquipIntegraTable / addCoprsAttackString.
        std::function<void(std::int32_t taskID)> taskCompleteNotify;
        std::function<void(const rt::String& notice)> setStoryEquipIntegraTable;
        std::function<void()> addCoprsAttackString;
        // ResultManager.parseResultAddTip with a reward block (default: nothing).
        std::function<void(const rt::Value& gets)> parseResultAddTip;
        // Debug.trace on the on-screen console (default: nothing).
        std::function<void(const rt::String& text)> debugTrace;
        // UpdateCommand.showTaskComplete (default: nothing).
        std::function<void()> showTaskComplete;
    } system;

    struct Ui {
        // The battle window's isTipResult (default: false).
        std::function<bool()> fightIsTipResult;
        // The guild-battle module: getInner (default: false) and enterOutFort (default: nothing).
        std::function<bool()> corpsGetInner;
        std::function<void()> corpsEnterOutFort;
        // CorpsInfo.ATTACK_TIME_LEFT, the battle information panel's count-down (default: NaN).
        std::function<double()> corpsAttackTimeLeft;
    } ui;

    ModelNeighbours();
};

}  // namespace game::model

#pragma once
// What the battle model and the guild-battle model reach outside their own package: the main
// state and its role, the boss and story models with the replies they park during a battle,
// the battle window and the guild-battle module of the UI manager, the system messages, the
// reward tips, the debug console and the task-completion pop-ups. Each is a named slot
// (rt/Slot.h): the client's wiring (game/GameWiring.h) installs those whose targets are built
// (the main state, the boss and story models, the task banner); the others say which subsystem
// they wait for and do the harmless default written beside them until it installs them. Tests
// install the wiring or recording stand-ins (slots() lists them).
#include <cstdint>
#include <limits>
#include <vector>

// The slots' argument types are complete here: a slot's stand-in takes its arguments as values.
#include "game/utils/HashMap.h"
#include "rt/Slot.h"

namespace game::model {

class ModelNeighbours : public rt::Object {
public:
    // The one set of slots of this run (fresh after every registry reset).
    static ModelNeighbours& get();

    // Every slot of the table, in declaration order.
    std::vector<rt::SlotBase*> slots() { return rt::slotsWithin(this, sizeof *this); }

    struct Main {
        // The player's role nickname; null while there is no main state or no role.
        rt::Slot<rt::String()> roleNickname{"model.main.roleNickname"};
        // MainVO.setNearbyHashMap with a reply's "roles" list.
        rt::Slot<void(const rt::Value& roles)> setNearbyHashMap{"model.main.setNearbyHashMap"};
        // MainVO.setGuildBattleNearbyHashMap with a reply's "roles" list.
        rt::Slot<void(const rt::Value& roles)> setGuildBattleNearbyHashMap{"model.main.setGuildBattleNearbyHashMap"};
        // Writes the role's effects map, main.role.effects (nothing without a role).
        rt::Slot<void(const rt::Ref<game::utils::HashMap>& effects)> setRoleEffects{"model.main.setRoleEffects"};
    } main;

    struct Boss {
        // BossModelLocator.bossBattleVO.responseTempData and bossDataTempData (default: null).
        rt::Slot<rt::Value()> responseTempData{"model.boss.responseTempData", [] { return rt::Value(rt::null); }};
        rt::Slot<rt::Value()> bossDataTempData{"model.boss.bossDataTempData", [] { return rt::Value(rt::null); }};
        // bossBattleVO.bossRankHashMap = getBossRankList(ranks) (default: nothing).
        rt::Slot<void(const rt::Value& ranks)> setBossRankList{"model.boss.setBossRankList"};
        // bossBattleVO.updataBossData(data) (default: nothing).
        rt::Slot<void(const rt::Value& data)> updataBossData{"model.boss.updataBossData", rt::WaitsFor{"boss battle"}};
    } boss;

    struct Story {
        // StoryModelLocator.responesData, read and written (default: null, nothing).
        rt::Slot<rt::Value()> responesData{"model.story.responesData", [] { return rt::Value(rt::null); }};
        rt::Slot<void(const rt::Value& value)> setResponesData{"model.story.setResponesData"};
        // StoryAttackCommand.updata (default: nothing).
        rt::Slot<void(const rt::Value& data)> updata{"model.story.updata", rt::WaitsFor{"story"}};
    } story;

    struct System {
        // SystemManager.taskCompleteNotify / setStoryEquipIntegraTable / addCoprsAttackString
        // (default: nothing).
        rt::Slot<void(std::int32_t taskID)> taskCompleteNotify{"model.system.taskCompleteNotify",
                                                               rt::WaitsFor{"system messages"}};
        rt::Slot<void(const rt::String& notice)> setStoryEquipIntegraTable{"model.system.setStoryEquipIntegraTable",
                                                                          rt::WaitsFor{"system messages"}};
        rt::Slot<void()> addCoprsAttackString{"model.system.addCoprsAttackString", rt::WaitsFor{"system messages"}};
        // ResultManager.parseResultAddTip with a reward block (default: nothing).
        rt::Slot<void(const rt::Value& gets)> parseResultAddTip{"model.system.parseResultAddTip",
                                                                rt::WaitsFor{"rewards and tips"}};
        // Debug.trace on the on-screen console (default: nothing).
        rt::Slot<void(const rt::String& text)> debugTrace{"model.system.debugTrace", rt::WaitsFor{"diagnostics"}};
    } system;

    struct Ui {
        // The battle window's isTipResult (default: false).
        rt::Slot<bool()> fightIsTipResult{"model.ui.fightIsTipResult", rt::WaitsFor{"battle window"}};
        // The guild-battle module: getInner (default: false) and enterOutFort (default: nothing).
        rt::Slot<bool()> corpsGetInner{"model.ui.corpsGetInner", rt::WaitsFor{"guild battle"}};
        rt::Slot<void()> corpsEnterOutFort{"model.ui.corpsEnterOutFort", rt::WaitsFor{"guild battle"}};
        // CorpsInfo.ATTACK_TIME_LEFT, the battle information panel's count-down (default: NaN).
        rt::Slot<double()> corpsAttackTimeLeft{"model.ui.corpsAttackTimeLeft", rt::WaitsFor{"guild battle"},
                                               [] { return std::numeric_limits<double>::quiet_NaN(); }};
    } ui;

    ModelNeighbours();
    ~ModelNeighbours() override;
};

}  // namespace game::model

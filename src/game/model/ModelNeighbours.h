#pragma once
// What the battle model and the guild-battle model still reach outside their own package
// through slots: the role's nickname and effects, the guild battle's nearby ships, and the
// guild-battle module of the UI manager. Each is a named slot (rt/Slot.h): the client's wiring
// (game/GameWiring.h) installs those whose targets are built; the others say which subsystem
// they wait for and do the harmless default written beside them until it installs them. Tests
// install the wiring or recording stand-ins (slots() lists them). Leaving a battle calls its
// neighbours directly (their least classes while they are not built).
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
        // MainVO.setGuildBattleNearbyHashMap with a reply's "roles" list.
        rt::Slot<void(const rt::Value& roles)> setGuildBattleNearbyHashMap{"model.main.setGuildBattleNearbyHashMap"};
        // Writes the role's effects map, main.role.effects (nothing without a role).
        rt::Slot<void(const rt::Ref<game::utils::HashMap>& effects)> setRoleEffects{"model.main.setRoleEffects"};
    } main;

    struct Ui {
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

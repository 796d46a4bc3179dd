#pragma once
// The tables of the static game data (Common::staticData()) by their member names
// ("shipsStaticData", "peeragesStaticData", "storyStaticData", "tasksStaticData",
// "achievementStaticData", "professionStaticData", "harborsStaticData", "equipmentsStaticData",
// "stuffsStaticData", "blessStaticData", "partnersStaticData"). Reached by name so that the models depend on no concrete loader.
#include "game/Forward.h"
#include "rt/Value.h"

namespace game::vo::main {

class StaticTables {
public:
    StaticTables() = delete;
    // The table, or null while the static data (or that table) is not there.
    static rt::Ref<utils::HashMap> table(const rt::String& name);
    // The row of key in the table, or null.
    static rt::Value row(const rt::String& table, const rt::Value& key);
};

}  // namespace game::vo::main

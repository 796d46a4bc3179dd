/*
 * Looks up static tables by name in two steps. The object held by Common is asked first through
 * its reflected members; only without that object or that member does the fixed name list lead to
 * a getter of the StaticData singleton. Row lookups go through the same path.
 */
#include "game/vo/main/StaticTables.h"

#include "game/common/Common.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "rt/Reflection.h"

namespace game::vo::main {

namespace {
using Table = rt::Ref<utils::HashMap> (common::StaticData::*)();
// Gives a pointer to a getter, not a table, so nothing is loaded or called here. An unlisted name
// gives a null pointer, which must be tested before the call.
Table tableOf(const rt::String& name) {
    struct Row { const char16_t* name; Table table; };
    static const Row rows[] = {
        {u"shipsStaticData", &common::StaticData::shipsStaticData},
        {u"peeragesStaticData", &common::StaticData::peeragesStaticData},
        {u"storyStaticData", &common::StaticData::storyStaticData},
        {u"tasksStaticData", &common::StaticData::tasksStaticData},
        {u"achievementStaticData", &common::StaticData::achievementStaticData},
        {u"professionStaticData", &common::StaticData::professionStaticData},
        {u"harborsStaticData", &common::StaticData::harborsStaticData},
        {u"equipmentsStaticData", &common::StaticData::equipmentsStaticData},
        {u"stuffsStaticData", &common::StaticData::stuffsStaticData},
        {u"blessStaticData", &common::StaticData::blessStaticData},
        {u"partnersStaticData", &common::StaticData::partnersStaticData},
    };
    for (const Row& r : rows)
        if (name == r.name) return r.table;
    return nullptr;
}
}  // namespace

rt::Ref<utils::HashMap> StaticTables::table(const rt::String& name) {
    auto& data = common::Common::staticData();
    // A member that exists settles the answer: if its value is null, null is returned and the
    // singleton is not tried.
    if (data && data->classInfo().findMember(name)) return rt::getProperty(*data, name).as<utils::HashMap>();
    Table t = tableOf(name);
    if (!t) return nullptr;
    try {
        return ((*common::StaticData::getInstance()).*t)();
    } catch (const rt::Error&) {
        return nullptr;  // the static data is not loaded (yet)
    }
}

rt::Value StaticTables::row(const rt::String& name, const rt::Value& key) {
    auto t = table(name);
    return t ? t->getValueByKey(key) : rt::Value(rt::null);
}

}  // namespace game::vo::main

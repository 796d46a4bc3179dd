#include "game/vo/main/StaticTables.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/utils/HashMap.h"
#include "rt/Reflection.h"

namespace game::vo::main {

rt::Ref<utils::HashMap> StaticTables::table(const rt::String& name) {
    auto data = common::Common::staticData();
    if (!data || !data->classInfo().findMember(name)) return nullptr;
    return rt::getProperty(*data, name).as<utils::HashMap>();
}

rt::Value StaticTables::row(const rt::String& name, const rt::Value& key) {
    auto t = table(name);
    return t ? t->getValueByKey(key) : rt::Value(rt::null);
}

}  // namespace game::vo::main

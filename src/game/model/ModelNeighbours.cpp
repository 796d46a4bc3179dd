#include "game/model/ModelNeighbours.h"

#include <limits>

#include "game/utils/HashMap.h"
#include "rt/Singletons.h"

namespace game::model {

ModelNeighbours& ModelNeighbours::get() {
    return *rt::Singletons::instance<ModelNeighbours>([] { return rt::make<ModelNeighbours>(); });
}

ModelNeighbours::ModelNeighbours() {
    main.roleNickname = [] { return rt::String(); };
    main.setNearbyHashMap = [](const rt::Value&) {};
    main.setGuildBattleNearbyHashMap = [](const rt::Value&) {};
    main.setRoleEffects = [](const rt::Ref<game::utils::HashMap>&) {};
    boss.responseTempData = [] { return rt::Value(rt::null); };
    boss.bossDataTempData = [] { return rt::Value(rt::null); };
    boss.setBossRankList = [](const rt::Value&) {};
    boss.updataBossData = [](const rt::Value&) {};
    story.responesData = [] { return rt::Value(rt::null); };
    story.setResponesData = [](const rt::Value&) {};
    story.updata = [](const rt::Value&) {};
    system.taskCompleteNotify = [](std::int32_t) {};
    system.setStoryEquipIntegraTable = [](const rt::String&) {};
    system.addCoprsAttackString = [] {};
    system.parseResultAddTip = [](const rt::Value&) {};
    system.debugTrace = [](const rt::String&) {};
    system.showTaskComplete = [] {};
    ui.fightIsTipResult = [] { return false; };
    ui.corpsGetInner = [] { return false; };
    ui.corpsEnterOutFort = [] {};
    ui.corpsAttackTimeLeft = [] { return std::numeric_limits<double>::quiet_NaN(); };
}

}  // namespace game::model

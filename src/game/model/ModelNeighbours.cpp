#include "game/model/ModelNeighbours.h"

#include <limits>

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Singletons.h"

namespace game::model {

ModelNeighbours& ModelNeighbours::get() {
    return *rt::Singletons::instance<ModelNeighbours>([] { return rt::make<ModelNeighbours>(); });
}

ModelNeighbours::ModelNeighbours() {
    // The main state of the main model.
    main.roleNickname = [] {
        const rt::Ref<vo::main::MainVO>& state = MainModelLocator::getInstance()->main;
        if (!state || !state->role()) return rt::String();
        return state->role()->nickname;
    };
    main.setNearbyHashMap = [](const rt::Value& roles) {
        if (const auto& state = MainModelLocator::getInstance()->main) state->setNearbyHashMap(roles);
    };
    main.setGuildBattleNearbyHashMap = [](const rt::Value& roles) {
        if (const auto& state = MainModelLocator::getInstance()->main) state->setGuildBattleNearbyHashMap(roles);
    };
    main.setRoleEffects = [](const rt::Ref<game::utils::HashMap>& effects) {
        const auto& state = MainModelLocator::getInstance()->main;
        if (state && state->role()) state->role()->effects = effects;
    };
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

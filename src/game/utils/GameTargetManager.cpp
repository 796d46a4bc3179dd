/*
 * Works out which game target is current and announces its title. Closed task ids collect in a
 * dictionary through setValue; a later checkUpdataValue scans the target table and dispatches the
 * result.
 */
#include "game/utils/GameTargetManager.h"

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::utils {

RT_DEFINE_CLASS(GameTargetManager, "game.utils.GameTargetManager") {}

GameTargetManager::GameTargetManager(Token) : _dict(rt::make<rt::Dictionary>()) { _dict->set(rt::Value(0), true); }

void GameTargetManager::setValue(std::int32_t key) { _dict->set(rt::Value(key), true); }

void GameTargetManager::checkUpdataValue() {
    // The scan also sets _targetId, so the id already matches the title when the event goes out.
    const rt::String title = getUpdateValue();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(GAME_TARGET_UPDATE, rt::Value(title)));
}

rt::String GameTargetManager::getUpdateValue() {
    // Resetting first leaves -1 when the scan finds no open target. Table order decides between
    // several open ones.
    _targetId = -1;
    const rt::Ref<rt::Array> targets = common::StaticData::getInstance()->gameTargets();
    for (const rt::Value& row : targets->items()) {
        auto target = row.as<vo::main::GameTargetSimpleVO>();
        if (!target || target->isPass()) continue;
        _targetId = static_cast<std::int32_t>(target->id);
        return target->title;
    }
    return u"";
}

}  // namespace game::utils

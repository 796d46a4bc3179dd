#include "game/common/GameUpdateManager.h"

#include "game/vo/qq/QQInfoVO.h"

namespace game::common {

RT_DEFINE_CLASS(GameUpdateManager, "game.common.GameUpdateManager") {}

GameUpdateManager::GameUpdateManager(Token) {}

void GameUpdateManager::onQQInfoUpdate(const rt::Ref<vo::qq::QQInfoVO>&) { _calls.emplace_back(u"onQQInfoUpdate"); }

void GameUpdateManager::doLevelUpdate() { _calls.emplace_back(u"doLevelUpdate"); }

void GameUpdateManager::doVIPUpdate(std::uint32_t oldCash) {
    _calls.push_back(rt::String(u"doVIPUpdate:") + rt::numberToString(oldCash));
}

}  // namespace game::common

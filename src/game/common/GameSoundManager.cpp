#include "game/common/GameSoundManager.h"

#include "game/common/Common.h"
#include "game/utils/SharedObjectManager.h"

namespace game::common {

RT_DEFINE_CLASS(GameSoundManager, "game.common.GameSoundManager") {}

GameSoundManager::GameSoundManager(Token) {}

bool GameSoundManager::isDefaultPlaySound() const {
    rt::Value v = utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"sound", AUTO_PLAY, 2000);
    return !v.isNullish() && rt::toNumber(v) == 1;
}

void GameSoundManager::sceneChange(std::uint32_t value, bool complate, bool flag) {
    _sceneChanges.push_back({value, complate, flag});
}

}  // namespace game::common

#include "game/common/QQManager.h"

namespace game::common {

RT_DEFINE_CLASS(QQManager, "game.common.QQManager") {}

QQManager::QQManager(Token) {}

}  // namespace game::common

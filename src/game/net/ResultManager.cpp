#include "game/net/ResultManager.h"

namespace game::net {

RT_DEFINE_CLASS(ResultManager, "game.net.ResultManager") {}

ResultManager::ResultManager(Token) {}
ResultManager::~ResultManager() = default;

void ResultManager::parseResultAddTip(const rt::Value&) {}

}  // namespace game::net

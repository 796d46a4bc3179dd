#include "game/net/ResultManager.h"

#include "game/net/NetNeighbours.h"

namespace game::net {

RT_DEFINE_CLASS(ResultManager, "game.net.ResultManager") {}

ResultManager::ResultManager(Token) {}
ResultManager::~ResultManager() = default;

void ResultManager::parseResultAddTip(const rt::Value&) {}

void ResultManager::addSingleData(const rt::Value& value, const rt::String& action) {
    NetNeighbours::get().feedback.addSingleData(value, action);
}

}  // namespace game::net

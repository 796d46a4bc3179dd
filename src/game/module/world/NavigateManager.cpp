#include "game/module/world/NavigateManager.h"

#include "rt/Array.h"

namespace game::module::world {

RT_DEFINE_CLASS(NavigateManager, "game.module.world.NavigateManager") {
    c.var(u"pointNameList", &NavigateManager::pointNameList);
}

NavigateManager::NavigateManager(Token) : pointNameList(rt::make<rt::Array>()) {}
NavigateManager::~NavigateManager() = default;

rt::String NavigateManager::getLineName(std::uint32_t from, std::uint32_t to) const {
    return rt::String(u"harbor") + rt::numberToString(from) + u"_harbor" + rt::numberToString(to);
}

rt::Ref<rt::Array> NavigateManager::find(std::uint32_t from, std::uint32_t to) {
    _questions.push_back({from, to});
    return rt::make<rt::Array>();
}

}  // namespace game::module::world

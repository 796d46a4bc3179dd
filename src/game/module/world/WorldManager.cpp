#include "game/module/world/WorldManager.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"

namespace game::module::world {

RT_DEFINE_CLASS(WorldManager, "game.module.world.WorldManager") {}

namespace {

std::string withTime(const char* name, double time) {
    std::string t = std::to_string(time);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return std::string(name) + ":" + t;
}

}  // namespace

void WorldManager::zoomIn(double time) {
    _calls.push_back(withTime("zoomIn", time));
    _isZoomIn = true;
    if (const auto& ui = common::Common::ui()) ui->setMouseWheelSceneChangeHandler(true, u"WorldManager.zoomIn");
}

void WorldManager::zoomOut(double time) {
    _calls.push_back(withTime("zoomOut", time));
    _isZoomIn = false;
}

}  // namespace game::module::world

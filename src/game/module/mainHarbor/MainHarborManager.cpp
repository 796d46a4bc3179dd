#include "game/module/mainHarbor/MainHarborManager.h"

#include "rt/Singletons.h"

namespace game::module::mainHarbor {

RT_DEFINE_CLASS(MainHarborManager, "game.module.mainHarbor.MainHarborManager") {}

namespace {

struct MainHarborManagerState {
    bool isDoing = false;
};

}  // namespace

bool& MainHarborManager::IS_DOING() {
    return rt::Singletons::instance<MainHarborManagerState>([] { return rt::make<MainHarborManagerState>(); })->isDoing;
}

}  // namespace game::module::mainHarbor

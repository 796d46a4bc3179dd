#include "game/utils/SystemManager.h"

#include "rt/Singletons.h"

namespace game::utils {

RT_DEFINE_CLASS(SystemManager, "game.utils.SystemManager") {}

SystemManager::SystemManager(Token) {}
SystemManager::~SystemManager() = default;

void SystemManager::taskCompleteNotify(std::int32_t) {}
void SystemManager::setStoryEquipIntegraTable(const rt::String&) {}
void SystemManager::addCoprsAttackString() {}

namespace {
struct SystemManagerFlags {
    bool IS_IN_SCROLLBAR = false;
};
}  // namespace

bool& SystemManager::IS_IN_SCROLLBAR() {
    return rt::Singletons::instance<SystemManagerFlags>([] { return rt::make<SystemManagerFlags>(); })
        ->IS_IN_SCROLLBAR;
}

}  // namespace game::utils

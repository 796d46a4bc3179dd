#include "game/utils/SystemManager.h"

namespace game::utils {

RT_DEFINE_CLASS(SystemManager, "game.utils.SystemManager") {}

SystemManager::SystemManager(Token) {}
SystemManager::~SystemManager() = default;

void SystemManager::taskCompleteNotify(std::int32_t) {}
void SystemManager::setStoryEquipIntegraTable(const rt::String&) {}
void SystemManager::addCoprsAttackString() {}

}  // namespace game::utils

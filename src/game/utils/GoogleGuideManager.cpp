#include "game/utils/GoogleGuideManager.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/GoogleManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/kit/GATracker.h"

namespace game::utils {

RT_DEFINE_CLASS(GoogleGuideManager, "game.utils.GoogleGuideManager") {}

GoogleGuideManager::GoogleGuideManager(Token) : _main(model::MainModelLocator::getInstance()->main) {}

void GoogleGuideManager::onCreated(Token) { _main = model::MainModelLocator::getInstance()->main; }

void GoogleGuideManager::roleOperateInTaskYiGuZuoqi(const rt::String&, const rt::String&, std::uint32_t) {}
void GoogleGuideManager::roleOperateInRescueTask4(const rt::String&, const rt::String&, std::uint32_t) {}
void GoogleGuideManager::roleOperateInRescueTask(const rt::String&) {}
void GoogleGuideManager::setDiscoverTask(bool) {}
void GoogleGuideManager::roleOperateInDiscoverTask(const rt::String&) {}
void GoogleGuideManager::roleOperateSellShipType(const rt::String&) {}
void GoogleGuideManager::acceptTask(std::int32_t) {}
void GoogleGuideManager::openStoryWindow() {}
void GoogleGuideManager::chooseStory(std::uint32_t) {}
void GoogleGuideManager::storyAttackWithNoDialogue(const rt::String&) {}
void GoogleGuideManager::noDialogueAfterFight(const rt::String&) {}
void GoogleGuideManager::storyAttackDialogue(const rt::String&) {}
void GoogleGuideManager::loadFightResource(const rt::String&) {}
void GoogleGuideManager::dialogueAfterFight(const rt::String&) {}
void GoogleGuideManager::returnStoryScenedialogueAndFight(const rt::String&) {}
void GoogleGuideManager::openMainTaskTab() {}
void GoogleGuideManager::taskComplete(std::uint32_t) {}
void GoogleGuideManager::clickTaskLink() {}
rt::String GoogleGuideManager::serverTimeString() const { return u""; }
std::int32_t GoogleGuideManager::roleLevel() const { return -1; }

}  // namespace game::utils

#include "game/controls/AssistentController.h"

#include "game/commands/item/gift/GetGiftListCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(AssistentController, "game.controls.AssistentController") {}

AssistentController::AssistentController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ASSISTENT);
    addCommand<commands::item::gift::GetGiftListCommand>(events::item::gift::GetGiftListEvent::EVENT_ID);
}

AssistentController::~AssistentController() = default;

}  // namespace game::controls

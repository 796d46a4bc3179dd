#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI::worldActivity::chest {

RT_DEFINE_CLASS(ChestActivityPanel, "game.module.gameUI.worldActivity.chest.ChestActivityPanel") {}

void ChestActivityPanel::show(const rt::Value& reply) { utils::openedRecord<ChestActivityPanel>().push_back(reply); }

const std::vector<rt::Value>& ChestActivityPanel::shown() { return utils::openedRecord<ChestActivityPanel>(); }

}  // namespace game::module::gameUI::worldActivity::chest

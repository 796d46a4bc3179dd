#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI::worldActivity::chest {

RT_DEFINE_CLASS(UnchartedActivityPanel, "game.module.gameUI.worldActivity.chest.UnchartedActivityPanel") {}

void UnchartedActivityPanel::showPanel(const rt::Value& object) {
    utils::openedRecord<UnchartedActivityPanel>().push_back(object);
}

const std::vector<rt::Value>& UnchartedActivityPanel::shown() { return utils::openedRecord<UnchartedActivityPanel>(); }

}  // namespace game::module::gameUI::worldActivity::chest

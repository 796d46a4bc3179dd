#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuMyTeamPanel, "game.module.gameUI.worldActivity.interservice.KuafuMyTeamPanel") {}

void KuafuMyTeamPanel::show(const rt::Value& value) { utils::openedRecord<KuafuMyTeamPanel>().push_back(value); }
const std::vector<rt::Value>& KuafuMyTeamPanel::shown() { return utils::openedRecord<KuafuMyTeamPanel>(); }

}  // namespace game::module::gameUI::worldActivity::interservice

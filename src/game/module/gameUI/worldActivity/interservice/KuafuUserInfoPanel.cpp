#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuUserInfoPanel, "game.module.gameUI.worldActivity.interservice.KuafuUserInfoPanel") {}

void KuafuUserInfoPanel::show(const rt::Value& value) { utils::openedRecord<KuafuUserInfoPanel>().push_back(value); }
const std::vector<rt::Value>& KuafuUserInfoPanel::shown() { return utils::openedRecord<KuafuUserInfoPanel>(); }

}  // namespace game::module::gameUI::worldActivity::interservice

#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuPlayoffsPanel, "game.module.gameUI.worldActivity.interservice.KuafuPlayoffsPanel") {}

KuafuPlayoffsPanel::KuafuPlayoffsPanel(Token) {}

void KuafuPlayoffsPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::gameUI::worldActivity::interservice

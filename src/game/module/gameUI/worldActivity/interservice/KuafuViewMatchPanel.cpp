#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuViewMatchPanel, "game.module.gameUI.worldActivity.interservice.KuafuViewMatchPanel") {}

KuafuViewMatchPanel::KuafuViewMatchPanel(Token) {}

void KuafuViewMatchPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::gameUI::worldActivity::interservice

#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuBillboardPanel, "game.module.gameUI.worldActivity.interservice.KuafuBillboardPanel") {}

KuafuBillboardPanel::KuafuBillboardPanel(Token) {}

void KuafuBillboardPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::gameUI::worldActivity::interservice

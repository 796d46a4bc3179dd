#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(GiftPanel, "game.module.gameUI.worldActivity.activity.GiftPanel") {}

GiftPanel::GiftPanel(Token) {}

void GiftPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::gameUI::worldActivity::activity

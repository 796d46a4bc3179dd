#include "game/module/gameUI/FCMView.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(FCMView, "game.module.gameUI.FCMView") {}

FCMView::FCMView(Token) {}

void FCMView::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::gameUI

/*
 * Stores the value of each showPanel() call in the singleton's list, without drawing anything.
 */
#include "game/module/qq/QQNewGiftPanel.h"

namespace game::module::qq {

RT_DEFINE_CLASS(QQNewGiftPanel, "game.module.qq.QQNewGiftPanel") {}

QQNewGiftPanel::QQNewGiftPanel(Token) {}

void QQNewGiftPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::qq

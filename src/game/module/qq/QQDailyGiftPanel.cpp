/*
 * Each showPanel() call appends its value to the singleton's _shown list and draws nothing.
 */
#include "game/module/qq/QQDailyGiftPanel.h"

namespace game::module::qq {

RT_DEFINE_CLASS(QQDailyGiftPanel, "game.module.qq.QQDailyGiftPanel") {}

QQDailyGiftPanel::QQDailyGiftPanel(Token) {}

void QQDailyGiftPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::qq

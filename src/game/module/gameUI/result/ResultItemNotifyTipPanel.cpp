#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemNotifyTipPanel, "game.module.gameUI.result.ResultItemNotifyTipPanel") {}

ResultItemNotifyTipPanel::ResultItemNotifyTipPanel(Token) {}

void ResultItemNotifyTipPanel::setData(const rt::Value& value) { _shown.push_back(value); }

void ResultItemNotifyTipPanel::removeEvent(const rt::Value&) { ++_removeEvents; }

}  // namespace game::module::gameUI::result

#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultItemMiracleNotifyTipPanel, "game.module.gameUI.result.ResultItemMiracleNotifyTipPanel") {}

ResultItemMiracleNotifyTipPanel::ResultItemMiracleNotifyTipPanel(Token) {}

void ResultItemMiracleNotifyTipPanel::setData(const rt::Value& value) {
    _calls.push_back("setData:" + rt::toString(value).toUtf8());
}

}  // namespace game::module::gameUI::result

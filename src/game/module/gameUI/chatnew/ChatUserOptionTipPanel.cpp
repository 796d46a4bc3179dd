#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatUserOptionTipPanel, "game.module.gameUI.chatnew.ChatUserOptionTipPanel") {}

void ChatUserOptionTipPanel::clearChatSendChannelOption() { _calls.emplace_back(u"clearChatSendChannelOption"); }

void ChatUserOptionTipPanel::initBattleShareChannelOption() {
    _calls.emplace_back(u"initBattleShareChannelOption");
    _visible = true;
}

void ChatUserOptionTipPanel::setOptionToPosition(std::int32_t x, std::int32_t y) {
    _calls.emplace_back(u"setOptionToPosition");
    _x = x;
    _y = y;
}

void ChatUserOptionTipPanel::initDisplayShipOptionTipPanel(const rt::Value& ship) {
    _calls.emplace_back(u"initDisplayShipOptionTipPanel");
    _ship = ship;
    _visible = true;
}

void ChatUserOptionTipPanel::removeEvent(const rt::Value&) {
    _calls.emplace_back(u"removeEvent");
    _visible = false;
}

}  // namespace game::module::gameUI::chatnew

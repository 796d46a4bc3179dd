#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatUserOptionTipPanel, "game.module.gameUI.chatnew.ChatUserOptionTipPanel") {}

void ChatUserOptionTipPanel::clearChatSendChannelOption() { _calls.emplace_back(u"clearChatSendChannelOption"); }

void ChatUserOptionTipPanel::initBattleShareChannelOption() {
    _calls.emplace_back(u"initBattleShareChannelOption");
    _visible = true;
}

void ChatUserOptionTipPanel::clear() { _calls.emplace_back(u"clear"); }
void ChatUserOptionTipPanel::clearUserOption() { _calls.emplace_back(u"clearUserOption"); }
void ChatUserOptionTipPanel::initUserOptionTipPanel() {
    _calls.emplace_back(u"initUserOptionTipPanel");
    _visible = true;
}

void ChatUserOptionTipPanel::removeEvent(const rt::Value&) {
    _calls.emplace_back(u"removeEvent");
    _visible = false;
}

}  // namespace game::module::gameUI::chatnew

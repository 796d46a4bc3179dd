#include "game/module/gameUI/chatnew/ChatNew.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatNew, "game.module.gameUI.chatnew.ChatNew") { c.implements<IChat>(); }

ChatNew::ChatNew(Token) {}

void ChatNew::ShowMsg(const rt::Value& msg) { _shown.push_back(msg); }

}  // namespace game::module::gameUI::chatnew

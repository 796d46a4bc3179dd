#pragma once
// The chat window. So far it keeps the lines shown locally (ShowMsg) in shown(), in order, and
// is never showing; the window itself comes with the chat.
#include <vector>

#include "game/module/gameUI/chatnew/IChat.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::chatnew {

class ChatNew : public rt::Object, public IChat, public rt::Singleton<ChatNew> {
    RT_CLASS(ChatNew, rt::Object)
public:
    explicit ChatNew(Token);

    // One line from a message object (channel, body, name, to, mine, sid, …), shown locally.
    void ShowMsg(const rt::Value& msg);

    const std::vector<rt::Value>& shown() const { return _shown; }

    bool isShow() const override { return false; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::gameUI::chatnew

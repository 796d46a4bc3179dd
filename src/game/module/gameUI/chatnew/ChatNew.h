#pragma once
// The chat window. So far it keeps the lines shown locally (ShowMsg) in shown(), in order, is
// shown and hidden (show/hide set isShow and visible), and holds the two texts the HUD layout
// places (the server time and the announcement line) and the server information text field
// "seviceInforTxt" as children; the window itself comes with the chat.
#include <vector>

#include "game/module/gameUI/chatnew/IChat.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace rt {
class TextField;
}

namespace game::module::gameUI::chatnew {

class ChatNew : public rt::Sprite, public IChat, public rt::Singleton<ChatNew> {
    RT_CLASS(ChatNew, rt::Sprite)
public:
    explicit ChatNew(Token);

    // One line from a message object (channel, body, name, to, mine, sid, …), shown locally.
    void ShowMsg(const rt::Value& msg);

    const std::vector<rt::Value>& shown() const { return _shown; }

    bool isShow() const override { return _isShow; }
    void show() override;
    void hide() override;
    rt::Ref<rt::DisplayObject> appSevicetimetext() const override;
    rt::Ref<rt::DisplayObject> announcement() const override;

private:
    std::vector<rt::Value> _shown;
    bool _isShow = false;
    rt::Ref<rt::TextField> _appSevicetimetext;
    rt::Ref<rt::TextField> _announcement;
};

}  // namespace game::module::gameUI::chatnew

#pragma once
// The chat window. So far it takes every message the chat connection receives (addMsg, which
// it installs as the chat control's message handler when it is made), keeps the lines shown
// locally (ShowMsg) in shown(), in order, is shown and hidden (show/hide set isShow and
// visible), and holds the server time text, the bulletin strip "announcement" (made, dressed by
// the layout's "chatNew/announcement" property and placed by initAnnouncement; announceY is
// where its text rests from) and the server information text field "seviceInforTxt" as
// children, with the app build's chat layer "appChatLayer" and whether it was switched to its
// minimised app layout (appChatMin); the window itself comes with the chat. In the app build the
// time text is the bottom tools bar's clock (`_timeGameTextfield`, moved in, hidden) when the
// bar is on the main clip.
#include <vector>

#include "game/module/gameUI/chatnew/IChat.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace rt {
class TextField;
}
namespace game::net {
class SocketResponseData;
}

namespace game::module::gameUI::chatnew {
namespace announcement {
class Announcement;
}

class ChatNew : public rt::Sprite, public IChat, public rt::Singleton<ChatNew> {
    RT_CLASS(ChatNew, rt::Sprite)
public:
    explicit ChatNew(Token);
    void onCreated(Token);

    // The message intake: the system-message dispatch first (SystemManager's
    // parseTextClickToDo); a message it does not take is shown as a line with channel = type,
    // the sender as name (the notice type for a server notice), to, mine and sid. A player's
    // text is shown escaped, as it was written; a message without a body or with an empty
    // text shows nothing.
    void addMsg(const rt::Value& msg);
    // The message object of a received chat message (sender, body, type, to, sid, mine).
    static rt::Value messageOf(const rt::Ref<net::SocketResponseData>& data);

    // One line from a message object (channel, body, name, to, mine, sid, …), shown locally.
    void ShowMsg(const rt::Value& msg);

    const std::vector<rt::Value>& shown() const { return _shown; }

    bool isShow() const override { return _isShow; }
    void show() override;
    void hide() override;
    rt::Ref<rt::DisplayObject> appSevicetimetext() const override;
    rt::Ref<rt::DisplayObject> announcement() const override;
    rt::Ref<rt::Sprite> appChatLayer() const override { return _appChatLayer; }
    void showAppChatMin() override { _appChatMin = true; }
    // Makes, dresses, names, places and starts the bulletin strip.
    void initAnnouncement();
    // The offset of the strip's rest line (stored when the strip is placed, + 2).
    std::int32_t announceY() const { return _announceY + 2; }
    bool appChatMin() const { return _appChatMin; }
    // The value object of an item shared in a chat line (a ship from "fleet/get_info"), for the
    // line being shown; so far the chat keeps the latest.
    void setChatItemData(const rt::Value& value) { _chatItemData = value; }
    const rt::Value& chatItemData() const { return _chatItemData; }

private:
    rt::Value _chatItemData;
    std::vector<rt::Value> _shown;
    bool _isShow = false;
    rt::Ref<rt::TextField> _appSevicetimetext;
    void takeBarClock();
    rt::Ref<announcement::Announcement> _announcement;
    std::int32_t _announceY = 0;
    rt::Ref<rt::Sprite> _appChatLayer;
    bool _appChatMin = false;
};

}  // namespace game::module::gameUI::chatnew

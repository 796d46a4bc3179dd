#pragma once
// The chat window as the UI manager and the loading bar reach it (IUIManager::chat()): so far
// whether it is showing, its show and hide, and the two texts the HUD layout places (the
// server time and the announcement line, placed through placeAnnouncement; the window also holds a text field child named
// "seviceInforTxt"), and the app build's chat layer with the switch to the minimised app
// layout; the intake of a received chat message, the opening of a private chat, the line clicked
// last and the stage y of the app build's chat bar.
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::module::gameUI::chatnew {

class ChatItem;

class IChat {
    RT_INTERFACE(IChat)
public:
    virtual ~IChat() = default;
    virtual bool isShow() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual rt::Ref<rt::DisplayObject> appSevicetimetext() const = 0;
    virtual rt::Ref<rt::DisplayObject> announcement() const = 0;
    // Puts the announcement line at y and takes the offset its text rests from there.
    virtual void placeAnnouncement(double y) = 0;
    // The app build's chat layer.
    virtual rt::Ref<rt::Sprite> appChatLayer() const = 0;
    // Switches the chat to its minimised app layout.
    virtual void showAppChatMin() = 0;
    // One received chat message {sender, body, type, to, mine, sid}.
    virtual void addMsg(const rt::Value& msg) = 0;
    // Opens a private chat with that player.
    virtual void setPrivateChat(const rt::String& name) = 0;
    // The line whose name or link was clicked last (null before any).
    virtual rt::Ref<ChatItem> currentChatItem() const = 0;
    // The y of the app build's chat bar in stage coordinates.
    virtual double appChatBarGlobalY() const = 0;
};

}  // namespace game::module::gameUI::chatnew

#pragma once
// The chat window as the UI manager and the loading bar reach it (IUIManager::chat()): so far
// whether it is showing, its show and hide, and the two texts the HUD layout places (the
// server time and the announcement line; the window also holds a text field child named
// "seviceInforTxt"), and the app build's chat layer with the switch to the minimised app
// layout. The chat subsystem adds its other members.
#include "rt/Reflection.h"

namespace rt {
class DisplayObject;
class Sprite;
}

namespace game::module::gameUI::chatnew {

class IChat {
    RT_INTERFACE(IChat)
public:
    virtual ~IChat() = default;
    virtual bool isShow() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual rt::Ref<rt::DisplayObject> appSevicetimetext() const = 0;
    virtual rt::Ref<rt::DisplayObject> announcement() const = 0;
    // The app build's chat layer.
    virtual rt::Ref<rt::Sprite> appChatLayer() const = 0;
    // Switches the chat to its minimised app layout.
    virtual void showAppChatMin() = 0;
};

}  // namespace game::module::gameUI::chatnew

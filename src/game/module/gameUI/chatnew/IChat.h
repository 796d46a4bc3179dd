#pragma once
// The chat window as the UI manager and the loading bar reach it (IUIManager::chat()): so far
// whether it is showing; the chat subsystem adds its other members.
#include "rt/Reflection.h"

namespace game::module::gameUI::chatnew {

class IChat {
    RT_INTERFACE(IChat)
public:
    virtual ~IChat() = default;
    virtual bool isShow() const = 0;
};

}  // namespace game::module::gameUI::chatnew

#pragma once
// The HUD's marquee as the rest of the game reaches it: texts queue and scroll across.
#include "game/display/IGameSprite.h"

namespace game::module::gameUI::chatnew::textGo {

class ITextGo : public virtual display::IGameSprite {
    RT_INTERFACE(ITextGo, display::IGameSprite)
public:
    virtual void addTextGo(const rt::String& value) = 0;
};

}  // namespace game::module::gameUI::chatnew::textGo

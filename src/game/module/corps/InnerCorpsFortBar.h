#pragma once
// The fort bar: the fort's life, buffs and time left. So far the bar the scene places (its figures
// come with the fort bar).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class InnerCorpsFortBar : public display::GameSprite {
    RT_CLASS(InnerCorpsFortBar, display::GameSprite)
public:
    InnerCorpsFortBar();
    ~InnerCorpsFortBar() override;
};

}  // namespace game::module::corps

#pragma once
// The battle props panel. So far the panel the scene shows and hides (the props come with the
// panel).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class CorpsPropsInfo : public display::GameSprite {
    RT_CLASS(CorpsPropsInfo, display::GameSprite)
public:
    CorpsPropsInfo();
    ~CorpsPropsInfo() override;
};

}  // namespace game::module::corps

#pragma once
// The exchange window's tab "popularsTab".
#include "game/display/GameSprite.h"
#include "rt/Connections.h"

namespace game::module::exchange {

class PopularsTab : public display::GameSprite {
    RT_CLASS(PopularsTab, display::GameSprite)
public:
    PopularsTab();
    ~PopularsTab() override;
};

}  // namespace game::module::exchange

#pragma once
// The HUD's activity column as a view (nothing of its own beyond a view's members).
#include "game/display/IGameSprite.h"

namespace game::module::gameUI::worldActivity::activity {

class IActivityList : public virtual display::IGameSprite {
    RT_INTERFACE(IActivityList)
public:
    ~IActivityList() override = default;
};

}  // namespace game::module::gameUI::worldActivity::activity

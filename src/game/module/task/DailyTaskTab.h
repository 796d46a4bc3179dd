#pragma once
// The task window's daily tab: so far an empty tab of its window; its list and requests come with
// its feature.
#include "game/display/GameSprite.h"

namespace game::module::task {

class DailyTaskTab : public display::GameSprite {
    RT_CLASS(DailyTaskTab, display::GameSprite)
public:
    DailyTaskTab();
    ~DailyTaskTab() override;
};

}  // namespace game::module::task

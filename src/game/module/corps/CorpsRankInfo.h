#pragma once
// The battle's rankings panel. So far the panel the scene shows and hides (the rankings come with
// the panel).
#include "game/display/GameSprite.h"

namespace game::module::corps {

class CorpsRankInfo : public display::GameSprite {
    RT_CLASS(CorpsRankInfo, display::GameSprite)
public:
    CorpsRankInfo();
    ~CorpsRankInfo() override;
};

}  // namespace game::module::corps

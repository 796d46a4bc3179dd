#pragma once
// The world-boss battle widget of the HUD. So far it is shown and hidden; the battle's ranking
// and buttons come with the boss activity.
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossBattleArena : public rt::Sprite, public IBossBattleArena {
    RT_CLASS(BossBattleArena, rt::Sprite)
public:
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
    std::int32_t fixLeftTime() const override { return fixLeftTimeValue; }
    std::int32_t leftTime() const override { return leftTimeValue; }
    void showStageReward(const rt::Ref<vo::boss::BossVO>&) override {}
    void setX() override {}

    // The two counts as the boss activity last set them.
    std::int32_t fixLeftTimeValue = 0;
    std::int32_t leftTimeValue = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss

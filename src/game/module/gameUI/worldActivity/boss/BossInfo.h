#pragma once
// The world-boss information widget of the HUD. So far it is shown and hidden (visible and
// isShow follow); the boss's life and time come with the boss activity.
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossInfo : public rt::Sprite, public IBossInfo {
    RT_CLASS(BossInfo, rt::Sprite)
public:
    std::int32_t bossLeftTime() const override { return 0; }
    void bossLeftTime(std::int32_t) override {}
    void addLifeText(const rt::String&) override {}
    rt::String getNumLife() const override { return rt::String::empty(); }
    void showStageReward() override {}
    void showBossStageBtn(const rt::Ref<vo::boss::BossVO>&) override {}
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }
};

}  // namespace game::module::gameUI::worldActivity::boss

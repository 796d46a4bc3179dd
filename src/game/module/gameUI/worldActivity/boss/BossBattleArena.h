#pragma once
// The HUD's boss battle panel at the stage's right edge, shown while the fleet lies in the boss
// harbour (home harbour scene, harbour-boss feature shown): the stage controls of the boss fight
// (BossStageSprite), whose two cool-down counts the home harbour reads before an attack, and
// which the common update's stage rewards reach through the panel, and the damage ranking box
// (BossArenaListSprite).
//
// Layout: GameUI.xml "bossBattleArena" (its own parts; BossStageSprite with its "property").
#include <cstdint>

#include "game/display/GameSprite.h"
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"

namespace game::module::gameUI::worldActivity::boss {

class BossArenaListSprite;
class BossStageSprite;

class BossBattleArena : public display::GameSprite, public IBossBattleArena {
    RT_CLASS(BossBattleArena, display::GameSprite)
public:
    BossBattleArena();

    void show() override;
    void hide() override;
    std::int32_t fixLeftTime() const override;
    std::int32_t leftTime() const override;
    void showStageReward(const rt::Ref<vo::boss::BossVO>& value) override;
    void setX() override;

    const rt::Ref<BossStageSprite>& bossStageSprite() const { return _bossStageSprite; }
    const rt::Ref<BossArenaListSprite>& bossArenaListSprite() const { return _bossArenaListSprite; }

private:
    rt::Ref<BossStageSprite> _bossStageSprite;
    rt::Ref<BossArenaListSprite> _bossArenaListSprite;
};

}  // namespace game::module::gameUI::worldActivity::boss

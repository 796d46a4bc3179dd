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
};

}  // namespace game::module::gameUI::worldActivity::boss

#pragma once
// The boss battle panel's ranking box: its title link and expand button toggle the ranking
// list (in the web build the box stays at its HUD place). Layout: GameUI.xml
// "bossBattleArena/BossArenaListSprite" (titleText, expandBtn; BossAttackList).
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace rt {
class MouseEvent;
}
namespace game::display {
class GameTextField;
}

namespace game::module::gameUI::worldActivity::boss {

class BossAttackList;

class BossArenaListSprite : public rt::Sprite {
    RT_CLASS(BossArenaListSprite, rt::Sprite)
public:
    BossArenaListSprite();
    ~BossArenaListSprite() override;

    rt::Ref<display::GameTextField> titleText;
    rt::Ref<rt::DisplayObject> expandBtn;
    const rt::Ref<BossAttackList>& bossAttackList() const { return _bossAttackList; }

private:
    void titleClick(rt::MouseEvent& e);
    void expandClick(rt::MouseEvent& e);

    rt::Ref<BossAttackList> _bossAttackList;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss

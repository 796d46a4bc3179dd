#pragma once
// The boss battle panel's ranking box: the expand button toggles the ranking list; the title
// link toggles it too in the web build, and in the application moves the box between its HUD
// place and a centred, scaled pop-up with a close button (title, close button and touch area
// each run the title handler); docked, the box stands at its layout entry's y, below the stage
// controls. Layout: GameUI.xml "bossBattleArena/BossArenaListSprite" (titleText, expandBtn;
// BossAttackList). The touch area covers what the docked box shows: its title row, and the
// list's rows while it shows them; it takes the title's taps, and the expand button lies above it.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossAttackList;

class BossArenaListSprite : public rt::Sprite {
    RT_CLASS(BossArenaListSprite, rt::Sprite)
public:
    BossArenaListSprite();

    rt::Ref<display::GameTextField> titleText;
    rt::Ref<rt::DisplayObject> expandBtn;
    const rt::Ref<BossAttackList>& bossAttackList() const { return _bossAttackList; }
    // The application's close button and touch area (null in the web build).
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::DisplayObject>& touchArea() const { return _mask; }
    void titleHandler();

private:
    // Where the box stands docked below the stage controls: its layout entry's y.
    static double dockedY();
    void maskRule();
    void boundMask();
    void titleClick(rt::MouseEvent& e);
    void expandClick(rt::MouseEvent& e);

    rt::Ref<BossAttackList> _bossAttackList;
    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::Ref<rt::DisplayObject> _mask;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss

#pragma once
// The boss's damage ranking: the first ten entries of BossBattleVO.bossRankHashMap in the
// server's order, redrawn on every new ranking (none while no boss is known; an empty ranking
// empties the list). Layout: GameUI.xml "bossBattleArena/BossArenaListSprite/BossAttackList"
// ("list" places the list).
#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::boss {

class BossAttackList : public rt::Sprite {
    RT_CLASS(BossAttackList, rt::Sprite)
public:
    // The list's room: its rows (the arena item's size, "bossBattleArenaItem" of the HUD layout).
    static constexpr int ROWS = 10;
    static constexpr double ROW_WIDTH = 224, ROW_HEIGHT = 22;

    BossAttackList();

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    // The rows the list shows (at most ROWS); each change of them dispatches Event.CHANGE.
    int shownRows() const { return _shownRows; }

private:
    void setBossBattleRanks(const rt::Value& value);

    rt::Ref<components::velmarComponents::List> _list;
    int _shownRows = 0;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss

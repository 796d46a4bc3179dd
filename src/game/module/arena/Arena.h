#pragma once
// The arena window: a tab window whose arena tab ("arenaTab", ArenaTab) shows the ladder, the
// player's rank, the fight logs and the arena cool-down, and whose role ranking tab
// ("roleRankTab", rank::RoleRankTab) shows the player rankings. Building it makes the arena front
// controller (ArenaController), so the arena and ranking requests on Constants::MN_ARENA are
// served from then on; a tab's "close" closes the window as its close button does.
//
//   auto m = Arena::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_ARENA: npc (name), and one element per tab.
#include "game/module/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/arena/IArena.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::arena {

class ArenaTab;
}

namespace game::module::arena {

class Arena : public TabWindow, public IArena, public rt::Singleton<Arena> {
    RT_CLASS(Arena, TabWindow)
public:
    explicit Arena(Token);
    void onCreated(Token);
    static rt::Ref<Arena> instance() { return getInstance(); }

    const rt::Ref<ArenaTab>& arenaTab() const { return _arenaTab; }
    const rt::Ref<rank::RoleRankTab>& roleRankTab() const { return _roleRank; }

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<ArenaTab> _arenaTab;
    rt::Ref<rank::RoleRankTab> _roleRank;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::arena

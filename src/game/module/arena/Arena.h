#pragma once
// The arena window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Arena::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/arena/IArena.h"
#include "rt/Singleton.h"

namespace game::module::arena {

class Arena : public SingleWindow, public IArena, public rt::Singleton<Arena> {
    RT_CLASS(Arena, SingleWindow)
public:
    explicit Arena(Token);
    ~Arena() override;
    static rt::Ref<Arena> instance() { return getInstance(); }
};

}  // namespace game::module::arena

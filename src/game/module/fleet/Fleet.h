#pragma once
// The fleet window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Fleet::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/fleet/IFleet.h"
#include "rt/Singleton.h"

namespace game::module::fleet {

class Fleet : public SingleWindow, public IFleet, public rt::Singleton<Fleet> {
    RT_CLASS(Fleet, SingleWindow)
public:
    explicit Fleet(Token);
    ~Fleet() override;
    static rt::Ref<Fleet> instance() { return getInstance(); }
};

}  // namespace game::module::fleet

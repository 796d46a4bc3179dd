#pragma once
// The governor window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Governor::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/governor/IGovernor.h"
#include "rt/Singleton.h"

namespace game::module::governor {

class Governor : public SingleWindow, public IGovernor, public rt::Singleton<Governor> {
    RT_CLASS(Governor, SingleWindow)
public:
    explicit Governor(Token);
    ~Governor() override;
    static rt::Ref<Governor> instance() { return getInstance(); }
};

}  // namespace game::module::governor

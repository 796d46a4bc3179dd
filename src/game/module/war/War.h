#pragma once
// The harbour war scene: so far the module its opener loads and shows, keeping what it is
// handed; its views come with its feature.
//
//   auto m = War::instance();   // made on first access, kept for the run

#include "game/module/Module.h"
#include "game/module/war/IWar.h"
#include "rt/Singleton.h"

namespace game::module::war {

class War : public Module, public IWar, public rt::Singleton<War> {
    RT_CLASS(War, Module)
public:
    explicit War(Token);
    ~War() override;
    static rt::Ref<War> instance() { return getInstance(); }
};

}  // namespace game::module::war

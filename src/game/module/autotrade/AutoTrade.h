#pragma once
// The automatic trade scene: so far the module its opener loads and shows, keeping what it is
// handed; its views come with its feature.
//
//   auto m = AutoTrade::instance();   // made on first access, kept for the run

#include "game/module/Module.h"
#include "game/module/autotrade/IAutoTrade.h"
#include "rt/Singleton.h"

namespace game::module::autotrade {

class AutoTrade : public Module, public IAutoTrade, public rt::Singleton<AutoTrade> {
    RT_CLASS(AutoTrade, Module)
public:
    explicit AutoTrade(Token);
    ~AutoTrade() override;
    static rt::Ref<AutoTrade> instance() { return getInstance(); }
};

}  // namespace game::module::autotrade

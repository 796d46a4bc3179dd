#pragma once
// The harbour war scene: one module for the run. Building it (onCreated) installs the scene's
// front controller controls::WarController, so the scene's own requests are handled from the
// first opening on; every reply of those requests redraws it through initData.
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
    void onCreated(Token);
    ~War() override;
    static rt::Ref<War> instance() { return getInstance(); }

    void initData() override;
};

}  // namespace game::module::war

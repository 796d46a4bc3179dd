#pragma once
// The partners window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Partners::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/partners/IPartners.h"
#include "rt/Singleton.h"

namespace game::module::partners {

class Partners : public SingleWindow, public IPartners, public rt::Singleton<Partners> {
    RT_CLASS(Partners, SingleWindow)
public:
    explicit Partners(Token);
    ~Partners() override;
    static rt::Ref<Partners> instance() { return getInstance(); }
};

}  // namespace game::module::partners

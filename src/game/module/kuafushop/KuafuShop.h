#pragma once
// The cross-server champion shop window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = KuafuShop::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "rt/Singleton.h"

namespace game::module::kuafushop {

class KuafuShop : public SingleWindow, public IKuafuShop, public rt::Singleton<KuafuShop> {
    RT_CLASS(KuafuShop, SingleWindow)
public:
    explicit KuafuShop(Token);
    ~KuafuShop() override;
    static rt::Ref<KuafuShop> instance() { return getInstance(); }

    void setChampionPoint(std::int32_t value) override { championPoint = value; }
    // The points last handed to the window.
    std::int32_t championPoint = 0;
};

}  // namespace game::module::kuafushop

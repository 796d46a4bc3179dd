#pragma once
// The discovery scene: so far the module its opener loads and shows, keeping what it is
// handed; its views come with its feature.
//
//   auto m = Discover::instance();   // made on first access, kept for the run
#include <cstddef>

#include "game/module/Module.h"
#include "game/module/discover/IDiscover.h"
#include "rt/Singleton.h"

namespace game::module::discover {

class Discover : public Module, public IDiscover, public rt::Singleton<Discover> {
    RT_CLASS(Discover, Module)
public:
    explicit Discover(Token);
    ~Discover() override;
    // Made with the module: the exploration's controller.
    void onCreated(Token);
    static rt::Ref<Discover> instance() { return getInstance(); }

    void setPanelShow() override { ++_panelShows; }
    std::size_t panelShows() const { return _panelShows; }
    void initShowMapWindow(bool value) override { _showMap = value; }
    bool initShowMapWindow() const { return _showMap; }

private:
    std::size_t _panelShows = 0;
    bool _showMap = false;
};

}  // namespace game::module::discover

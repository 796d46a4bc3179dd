#pragma once
// The shipyard window: so far the module its opener loads and shows on a tab, keeping what it is
// handed, and closed by a "close" event on the channel Constants::MN_SHIPYARD; its tabs and
// views come with its feature.
//
//   auto m = Shipyard::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/shipyard/IShipyard.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::shipyard {

class Shipyard : public SingleWindow, public IShipyard, public rt::Singleton<Shipyard> {
    RT_CLASS(Shipyard, SingleWindow)
public:
    explicit Shipyard(Token);
    ~Shipyard() override;
    static rt::Ref<Shipyard> instance() { return getInstance(); }

    // The construction tab empties its held stuffs here when it is built.
    void dealWithTempStuffArray(std::int32_t type) override;

private:
    // A "close" on the shipyard's channel (the tabs' cancel buttons) closes the window.
    void onClose(rt::Event&);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::shipyard

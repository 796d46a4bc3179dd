#pragma once
// The peerage promotion panel. So far the panel its opener shows over the panels' dimming layer
// on the view-3 layer, filled from the current role; its parts come with the peerage feature.
//
//   PeeragesUpdatePanel::showMC(true);             // made when needed, then shown
//   auto panel = PeeragesUpdatePanel::instance();  // null until first shown
#include "game/module/Module.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI {

class PeeragesUpdatePanel : public Module, public rt::Singleton<PeeragesUpdatePanel> {
    RT_CLASS(PeeragesUpdatePanel, Module)
public:
    explicit PeeragesUpdatePanel(Token);
    ~PeeragesUpdatePanel() override;
    // The one panel; null until it was first shown.
    static rt::Ref<PeeragesUpdatePanel> instance();
    // Makes the panel when needed, fills it from MainVO::role, closes every window, hides the
    // guide and shows the panel over the dimming layer on the view-3 layer.
    static void showMC(const rt::Value& value = rt::null);

    // The role it was filled from (null before).
    void setValue(const rt::Value& value) { _value = value; }
    const rt::Value& value() const { return _value; }

private:
    rt::Value _value = rt::null;
};

}  // namespace game::module::gameUI

#pragma once
// The token purchase dialog of a cool-down. Its panel is not built yet: showPanel keeps what
// the one dialog would show and hold, the purchase event and the cool-down check's context (a
// dialog opened by CDRequestManager::checkCDDO runs the check again from that context, with
// isCheckToken false, once the player has chosen).
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class DynObject;
}
namespace game::events::role {
class PurchaseTokenEvent;
}

namespace game::module::gameUI {

class BuyTokenPanel : public rt::Object, public rt::Singleton<BuyTokenPanel> {
    RT_CLASS(BuyTokenPanel, rt::Object)
public:
    explicit BuyTokenPanel(Token);
    ~BuyTokenPanel() override;

    // Opens the one dialog for the purchase value; data is the cool-down check's context or null.
    static void showPanel(const rt::Ref<events::role::PurchaseTokenEvent>& value,
                          const rt::Ref<rt::DynObject>& data = nullptr);

    // What the dialog holds since the last showPanel.
    rt::Ref<events::role::PurchaseTokenEvent> value;
    rt::Ref<rt::DynObject> data;
};

}  // namespace game::module::gameUI

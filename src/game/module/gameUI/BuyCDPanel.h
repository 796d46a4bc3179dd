#pragma once
// The clear-cool-down dialog. Its panel is not built yet: showPanel keeps what the one dialog
// would show and hold for after the clearing, the cool-down and the caller's request function
// with its flags.
#include <functional>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::events::role {
class GetCDInfoEvent;
}

namespace game::module::gameUI {

class BuyCDPanel : public rt::Object, public rt::Singleton<BuyCDPanel> {
    RT_CLASS(BuyCDPanel, rt::Object)
public:
    // The caller's request, sent after the clearing (autoCD: spend gold on the cool-down).
    using RequestFun = std::function<void(bool autoCD)>;

    explicit BuyCDPanel(Token);
    ~BuyCDPanel() override;

    // Opens the one dialog for the cool-down of value and keeps requestFun (may be empty),
    // hasCD and requestHasCD for after the clearing.
    static void showPanel(const rt::Ref<events::role::GetCDInfoEvent>& value, RequestFun requestFun = {},
                          bool hasCD = false, bool requestHasCD = false);

    // What the dialog holds since the last showPanel.
    rt::Ref<events::role::GetCDInfoEvent> value;
    RequestFun requestFun;
    bool hasCD = false;
    bool requestHasCD = false;
};

}  // namespace game::module::gameUI

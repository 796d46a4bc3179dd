#pragma once
// The VIP panel. So far its opener records each call (shown(): the values passed, in order);
// the panel comes with the VIP and recharge panels.
#include <vector>

#include "rt/Reflection.h"

namespace game::module::vip {

class VipPanel : public rt::Object {
    RT_CLASS(VipPanel, rt::Object)
public:
    static void showPanel(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::vip

#pragma once
// The stored-value (recharge) panel. So far its opener records each call (shown(): the values
// passed, in order); the panel comes with payment and VIP.
#include <vector>

#include "rt/Reflection.h"

namespace game::module::vip {

class StoredPanel : public rt::Object {
    RT_CLASS(StoredPanel, rt::Object)
public:
    static void showPanel(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::vip

#pragma once
// The pay buttons' request to the launcher: "APP_PAY" on "AppMain" with {name, fee, completeFun}.
// The amount comes from a layout's `numb`: only a positive whole number in plain decimal starts a
// payment; anything else is logged and nothing is posted.
#include <cstdint>
#include <functional>

#include "rt/Object.h"

namespace game::module::vip {

// The amount of numb; 0 for anything but a positive whole number (at most 9 digits).
std::int32_t payAmount(const rt::String& numb);

// Posts the payment (and logs its fee under owner); false, logged, when numb is no amount.
// complete runs when the launcher reports the payment completed.
bool postAppPay(const rt::Object& owner, const rt::String& name, const rt::String& numb,
                std::function<void()> complete);

}  // namespace game::module::vip

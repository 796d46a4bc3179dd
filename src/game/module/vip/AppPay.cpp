/*
 * Turns an amount written as text into a payment event. payAmount does the strict parsing, and
 * postAppPay refuses its 0 before any event is built.
 */
#include "game/module/vip/AppPay.h"

#include <utility>

#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::vip {

std::int32_t payAmount(const rt::String& numb) {
    // Nine digits reach at most 999999999, which fits in 32 bits, so the loop cannot overflow.
    if (numb.isEmpty() || numb.length() > 9) return 0;
    std::int32_t v = 0;
    for (char16_t c : numb.view()) {
        if (c < u'0' || c > u'9') return 0;
        // "120" runs through 1, 12 and 120; leading zeros are accepted, so "007" gives 7.
        v = v * 10 + (c - u'0');
    }
    return v;
}

bool postAppPay(const rt::Object& owner, const rt::String& name, const rt::String& numb,
                std::function<void()> complete) {
    const std::int32_t fee = payAmount(numb);
    if (fee <= 0) {
        utils::Log::print(&owner, u"pay button without a valid amount:", utils::Log::excerpt(numb));
        return false;
    }
    auto data = rt::make<rt::DynObject>();
    data->set(u"name", name);
    data->set(u"fee", fee);
    // The wrapper drops whatever arguments it is called with and accepts an empty complete.
    data->set(u"completeFun", rt::Value(rt::makeFunction([fun = std::move(complete)](const std::vector<rt::Value>&) {
                  if (fun) fun();
              })));
    utils::Log::print(&owner, fee);
    mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain",
                                                    rt::make<mvc::control::MvcEvent>(u"APP_PAY", rt::Value(data)));
    return true;
}

}  // namespace game::module::vip

#pragma once
// "shop/get": the shop; dispatched on "main" (and on the exchange channel). The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeGetShopEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeGetShopEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeGetShopEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeGetShopEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::exchange

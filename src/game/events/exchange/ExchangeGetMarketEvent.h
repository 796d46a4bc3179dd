#pragma once
// "exchange/get_market": the market trends; dispatched on "main". The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeGetMarketEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeGetMarketEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeGetMarketEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeGetMarketEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::exchange

#pragma once
// "exchange/auto_trade": sell all, then buy all, at a harbour. The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeAutoTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeAutoTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeAutoTradeEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeAutoTradeEvent(std::uint32_t harborId, CallFun fun = nullptr);

    CallFun callFun;
    std::uint32_t harborId = 0;
};

}  // namespace game::events::exchange

#pragma once
// "exchange/trade": a staged deal (the event's data, an ExchangeTradeVO). The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeTradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeTradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeTradeEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeTradeEvent(const rt::Ref<vo::exchange::ExchangeTradeVO>& data, bool autoCD, CallFun fun = nullptr);

    CallFun callFun;
    bool auto_cd = false;
    bool auto_token = true;
    // The deal (the base data).
    rt::Ref<vo::exchange::ExchangeTradeVO> trade() const;
};

}  // namespace game::events::exchange

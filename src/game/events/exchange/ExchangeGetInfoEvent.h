#pragma once
// "exchange/get": the exchange state of the role's harbour. The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeGetInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeGetInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeGetInfoEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeGetInfoEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::exchange

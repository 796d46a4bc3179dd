#pragma once
// "exchange/auto_sell": sell the whole cargo at a harbour. The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeAutoSellEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeAutoSellEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeAutoSellEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeAutoSellEvent(std::uint32_t harborId, CallFun fun = nullptr);

    CallFun callFun;
    std::uint32_t harborId = 0;
    bool auto_cd = true;
    bool auto_token = true;
};

}  // namespace game::events::exchange

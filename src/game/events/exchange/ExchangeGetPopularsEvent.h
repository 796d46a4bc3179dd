#pragma once
// "exchange/get_populars": the populars tab's state of the role's harbour. The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeGetPopularsEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeGetPopularsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeGetPopularsEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeGetPopularsEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::exchange

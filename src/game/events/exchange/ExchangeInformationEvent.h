#pragma once
// "exchange/get_info": the trade information of every known harbour. The function is not kept. The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeInformationEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeInformationEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeInformationEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeInformationEvent(const CallFun& fun = nullptr);

};

}  // namespace game::events::exchange

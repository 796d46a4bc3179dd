#pragma once
// "shop/refresh": a new shelf; dispatched on "main" (and on the exchange channel). The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeShopRefreshEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeShopRefreshEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeShopRefreshEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeShopRefreshEvent(CallFun fun = nullptr);

    CallFun callFun;
};

}  // namespace game::events::exchange

#pragma once
// "shop/purchase": one shelf entry by id; dispatched on "main". The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeShopPurchaseEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeShopPurchaseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeShopPurchaseEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeShopPurchaseEvent(std::uint32_t id, bool autoCD = true, CallFun fun = nullptr);

    std::uint32_t id = 0;
    CallFun callFun;
    bool auto_cd = true;
    bool auto_token = true;
};

}  // namespace game::events::exchange

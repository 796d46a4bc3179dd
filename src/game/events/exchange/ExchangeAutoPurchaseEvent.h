#pragma once
// "exchange/auto_purchase": buy all at a harbour (isPurchasePopulay: the popular goods). The members are read by its command, which builds the
// request's parameters itself; callFun (may be empty) is not one.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::exchange {

class ExchangeAutoPurchaseEvent : public mvc::control::MvcEvent {
    RT_CLASS(ExchangeAutoPurchaseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"exchangeAutoPurchaseEvent";

    using CallFun = std::function<void(bool isSuccess, const rt::Ref<rt::DynObject>& data)>;

    explicit ExchangeAutoPurchaseEvent(std::uint32_t harborId, bool autoCD, CallFun fun = nullptr, bool isPurchasePopulay = false);

    CallFun callFun;
    std::uint32_t harborId = 0;
    bool auto_cd = false;
    bool auto_token = true;
    bool isPurchasePopulay = false;
};

}  // namespace game::events::exchange

#pragma once
// The token purchase: the request "role/purchase_token" (cd_name and n) and the token dialog's
// input (BuyTokenPanel), which also shows the title and the cool-down. Those two stay out of
// the request (registered hidden).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/Forward.h"

namespace game::events::role {

class PurchaseTokenEvent : public mvc::control::MvcEvent {
    RT_CLASS(PurchaseTokenEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PurchaseTokenEvent";

    std::uint32_t n = 1;
    rt::String cd_name;
    rt::Ref<vo::main::CoolDownSimpleVO> coolDown;
    rt::String showTitle;

    PurchaseTokenEvent(const rt::String& showTitle, const rt::String& cd_name,
                       const rt::Ref<vo::main::CoolDownSimpleVO>& value, std::uint32_t num = 1);
};

}  // namespace game::events::role

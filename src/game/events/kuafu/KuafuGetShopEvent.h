#pragma once
// Asks for the champion shop's points ("kuafu/get_shops"); game_id is carried, not sent.
// Dispatched on Constants::MN_KUAFUSHOP.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuGetShopEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuGetShopEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuGetShopEvent";

    rt::String game_id = u"";

    explicit KuafuGetShopEvent(const rt::String& game_id = u"");
};

}  // namespace game::events::kuafu

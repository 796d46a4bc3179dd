#pragma once
// Buying battle props: "corps/purchase_props" with auto_cd. Dispatched on "main".

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corps {

class CorpsPurchasePropsEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsPurchasePropsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsPurchasePropsEvent";

    bool auto_cd = false;

    explicit CorpsPurchasePropsEvent(bool autoCD);
};

}  // namespace game::events::corps

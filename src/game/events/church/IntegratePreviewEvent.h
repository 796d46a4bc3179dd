#pragma once
// What merging two warehouse blessings would give ("items/integrate_blessing_preview"): second_id
// goes out as "role_item_id_1", first_id as "role_item_id_2".
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class IntegratePreviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(IntegratePreviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"IntegratePreviewEvent";

    rt::String first_id = u"";
    rt::String second_id = u"";

    IntegratePreviewEvent(const rt::String& first_id_, const rt::String& second_id_);
};

}  // namespace game::events::church

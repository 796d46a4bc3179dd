#pragma once
// Selects the card of a board cell: "spirit/select_card" (refresh is sent as change_card).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritSelectCardEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritSelectCardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritSelectCardEvent";

    bool refresh = false;
    std::uint32_t lattice = 0;

    explicit SpiritSelectCardEvent(bool refresh = false, std::uint32_t lattice = 0);
};

}  // namespace game::events::fleet::spirit

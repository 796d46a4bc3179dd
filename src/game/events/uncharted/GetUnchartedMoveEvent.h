#pragma once
// One step on the uncharted grid, to the cell (unchartedMoveRow, unchartedMoveCol): "uncharted/move"
// with "row", "col" and "auto_token" (the server may spend gold on a missing step token); on the
// channel Constants::MN_UNCHARTED, sent only while the step lock is open.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class GetUnchartedMoveEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetUnchartedMoveEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getUnchartedMoveEvent";

    std::uint32_t unchartedMoveRow = 0;
    std::uint32_t unchartedMoveCol = 0;
    bool auto_token = false;

    explicit GetUnchartedMoveEvent(std::uint32_t row = 0, std::uint32_t col = 0, bool autoToken = false);
};

}  // namespace game::events::uncharted

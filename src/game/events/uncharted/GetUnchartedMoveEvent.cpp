/*
 * Defines one step on the uncharted grid.
 */
#include "game/events/uncharted/GetUnchartedMoveEvent.h"

namespace game::events::uncharted {

// The registered names are unchartedMoveRow and unchartedMoveCol while the request uses "row" and
// "col", so the names must be mapped when the request is built.
RT_DEFINE_CLASS(GetUnchartedMoveEvent, "game.events.uncharted.GetUnchartedMoveEvent") {
    c.var(u"unchartedMoveRow", &GetUnchartedMoveEvent::unchartedMoveRow)
        .var(u"unchartedMoveCol", &GetUnchartedMoveEvent::unchartedMoveCol)
        .var(u"auto_token", &GetUnchartedMoveEvent::auto_token);
}

GetUnchartedMoveEvent::GetUnchartedMoveEvent(std::uint32_t row, std::uint32_t col, bool autoToken)
    : MvcEvent(EVENT_ID), unchartedMoveRow(row), unchartedMoveCol(col), auto_token(autoToken) {}

}  // namespace game::events::uncharted

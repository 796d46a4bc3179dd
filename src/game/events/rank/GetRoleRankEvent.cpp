/*
 * Registers the page, its size, the name filter and the order of a ranking request.
 */
#include "game/events/rank/GetRoleRankEvent.h"

namespace game::events::rank {

RT_DEFINE_CLASS(GetRoleRankEvent, "game.events.rank.GetRoleRankEvent") {
    c.var(u"pagesize", &GetRoleRankEvent::pagesize)
        .var(u"page", &GetRoleRankEvent::page)
        .var(u"search", &GetRoleRankEvent::search)
        .var(u"order_by", &GetRoleRankEvent::order_by);
}

// pagesize is not an argument and keeps its initial 8.
GetRoleRankEvent::GetRoleRankEvent(std::uint32_t page_, const rt::String& search_, const rt::String& orderBy)
    : MvcEvent(EVENT_ID), page(page_), search(search_), order_by(orderBy) {}

}  // namespace game::events::rank

/*
 * Builds the harbour-list request event. Its class body is empty, so the three flags and the
 * callback are plain C++ members, with no names registered as DiscoverSailEvent does.
 */
#include "game/events/discover/DiscoverGetHarborsEvent.h"

#include <utility>

namespace game::events::discover {

RT_DEFINE_CLASS(DiscoverGetHarborsEvent, "game.events.discover.DiscoverGetHarborsEvent") {}

DiscoverGetHarborsEvent::DiscoverGetHarborsEvent(bool isFromDiscover, bool is_include_scope, bool ignoreCache,
                                                 CallFun fun)
    : MvcEvent(EVENT_ID),
      isFromDiscover(isFromDiscover),
      is_include_scope(is_include_scope),
      ignoreCache(ignoreCache),
      callFun(std::move(fun)) {}

}  // namespace game::events::discover

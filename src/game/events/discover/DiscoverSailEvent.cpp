/*
 * Builds the voyage request and registers its five request fields under the names they travel by.
 * callFun is left unregistered, since it belongs to the client alone.
 */
#include "game/events/discover/DiscoverSailEvent.h"

#include <utility>

#include "rt/DynObject.h"

namespace game::events::discover {

RT_DEFINE_CLASS(DiscoverSailEvent, "game.events.discover.DiscoverSailEvent") {
    c.var(u"scope", &DiscoverSailEvent::scope)
        .var(u"role_map_id", &DiscoverSailEvent::role_map_id)
        .var(u"certain", &DiscoverSailEvent::certain)
        .var(u"auto_cd", &DiscoverSailEvent::auto_cd)
        .var(u"auto_token", &DiscoverSailEvent::auto_token);
}

// auto_token is absent from the initialiser list, so it keeps the true given in the class.
DiscoverSailEvent::DiscoverSailEvent(const rt::String& scope, bool autoCD, const rt::String& roleMapId, bool certain,
                                     CallFun fun)
    : MvcEvent(EVENT_ID), scope(scope), auto_cd(autoCD), role_map_id(roleMapId), certain(certain),
      callFun(std::move(fun)) {}

}  // namespace game::events::discover
